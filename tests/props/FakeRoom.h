// A room and a root just big enough for props to run in: the room keeps real flags and writes
// every call a prop makes of it (and of the root) into one log, stamped with the clock.
#pragma once

#include <string>
#include <vector>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/Clip.h"
#include "props/PropScript.h"
#include "shell/RootApi.h"

namespace tw::test {

class FakeRoom : public Clip, public RoomApi {
 public:
  FakeRoom() {
    flags_.declareFamily("n", 1, 15);
    flags_.declareFamily("k", 5, 7);
    flags_.declareFamily("use", 1, 11);
    flags_.declareFamily("ph", 1, 20);
    flags_.declare("opencolors");
  }
  void init() override {
    stop();
    flags_.reportTo(&runtime());
  }

  // "what@ms", the time counted from the last mark().
  std::vector<std::string> calls;
  bool cover = false;
  void mark() {
    t0_ = now();
    calls.clear();
  }
  void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(now() - t0_)); }

  Flags& flags() override { return flags_; }
  Clip& roomClip() override { return *this; }
  void showScene(const std::string& label) override {
    note("showScene " + label);
    gotoAndStop(label);
  }
  void freefun(int n) override { note("freefun" + std::to_string(n)); }
  void removeItem(int item) override { note("removeItem " + std::to_string(item)); }
  void addItem(int item) override { note("addItem " + std::to_string(item)); }
  void showStopCover(bool shown) override {
    cover = shown;
    note(shown ? "cover on" : "cover off");
  }
  // As the interface says: armed as a scene script arms one, hidden at once when already taken.
  void armPickUp(Clip& c) override {
    note("armPickUp " + c.name);
    arm(c, &FakeRoom::addfun);
    if (flags_.get(props::takenFlagOf(c.name))) c.visible = false;
  }
  void armPiece(Clip& c) override {
    note("armPiece " + c.name);
    arm(c, &FakeRoom::addfun);
    if (flags_.get(props::takenFlagOf(c.name))) c.visible = false;
  }
  void armTarget(Clip& c) override {
    note("armTarget " + c.name);
    arm(c, &FakeRoom::hitfunction);
  }
  void tweeningFunc() override { note("tweeningFunc"); }
  void completeRoom() override { note("completeRoom"); }

  void addfun(PointerEvent& e) {
    e.currentTarget->visible = false;
    flags_.set(props::takenFlagOf(e.currentTarget->name));
    note("addfun " + e.currentTarget->name);
  }
  void hitfunction(PointerEvent& e) { note("hitfunction " + e.currentTarget->name); }

 private:
  void arm(Clip& c, void (FakeRoom::*handler)(PointerEvent&)) {
    c.buttonMode = true;
    c.on(Pointer::Down, this, handler);
  }

  Flags flags_;
  std::int64_t t0_ = 0;
};

class FakeRoot : public Clip, public RootApi {
 public:
  int lev() const override { return 2; }
  Clip* bgClip() const override { return findChild("room"); }
  void interAdFun() override { log("interAdFun"); }
  void startRoomTimer(int room) override { log("startRoomTimer " + std::to_string(room)); }
  void cancelRoomTimer(int room) override { log("cancelRoomTimer " + std::to_string(room)); }
  void incFunc() override { log("incFunc"); }
  void scoreFunc(int room) override { log("scoreFunc" + std::to_string(room)); }
  Clip& ophide() override { return child("ophide"); }
  Clip& options() override { return child("options"); }
  void showLabel(const std::string& label) override { log("root shows " + label); }

 private:
  void log(const std::string& what) {
    if (auto* room = dynamic_cast<FakeRoom*>(bgClip())) room->note(what);
  }
};

}  // namespace tw::test
