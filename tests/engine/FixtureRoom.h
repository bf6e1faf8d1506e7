// A small room of the shared engine, made for its tests (tests/engine/fixture/layout): nine scenes,
// twelve items, two close-up panels, seven use rules, one removal and an exit. The room is its
// tables; a fake root stands in for Mainclass and writes down what the room asks of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/RoomEngine.h"
#include "platform/Runtime.h"
#include "shell/RootApi.h"

namespace tw::enginetest {

// The switches that differ between rooms: the fixture is played with either set.
struct Switches {
  PanelSlide slide{1.0, PanelSlide::Out::Left};
  bool clearHighlights = true;
  std::string completionLabel = "escapepage";
  std::vector<CompletionStep> completion{CompletionStep::HideBackbtn, CompletionStep::ShowStopCover,
                                         CompletionStep::HideOptions, CompletionStep::IncFunc, CompletionStep::ScoreFunc};
};
// Like rooms 2 and 3 (the default) and like room 5: half-second slides out to the right,
// highlights kept on the main view, no unlocking, the final score screen.
inline Switches lastRoomSwitches() {
  return {{0.5, PanelSlide::Out::Right}, false, "scorepage",
          {CompletionStep::ShowStopCover, CompletionStep::HideBackbtn, CompletionStep::HideOptions, CompletionStep::ScoreFunc}};
}

inline RoomData fixtureData(const Switches& sw = {}) {
  RoomData d;
  d.room = 2;
  d.items = 12;
  d.zoomarr = {"s1", "s2", "s3", "s43"};
  d.zoomarr1 = {"s6", "s2"};
  d.zoomarr1Scene = "s7";
  d.hotspots = {{"hita", "s1", "s4"}, {"hita1", "s4", "s7"}, {"hitc", "s43", "s5"}};
  d.backLabels = {{"s4", "s1"}, {"s7", "s4"}, {"s5", "s43"}, {"s6", "s7"}};
  d.slide = sw.slide;
  d.clearHighlightsOnMainView = sw.clearHighlights;
  d.completionLabel = sw.completionLabel;
  d.completion = sw.completion;
  d.scenes = {
      // scene  targets  pick-ups           restore lines, in order
      {"bg1", {}, {}, {{"use1", {frame("lamp", 2)}}, {"use2", {frame("chest", 2)}}, {"use3", {frame("chest", 3)}}}},
      {"s1", {1}, {1, 2}, {{"use1", {frame("lamp", 2)}}}},
      {"s2", {}, {3, 4, 5, 6, 7}, {}},
      {"s3", {}, {9, 10, 11, 12}, {}},
      {"s4", {2}, {}, {{"use2", {frame("chest", 2)}}, {"use3", {frame("chest", 3)}}}},
      {"s5", {8}, {}, {{"use6", {frame("gate", 2)}}}},
      {"s6", {}, {}, {}},
      {"s43", {4, 5}, {}, {{"use6", {hide("hitc")}}}},
      {"s7", {7}, {}, {{"use7", {frame("escapeway", 2)}}}},
  };
  d.rules = {
      // rule item target condition effects, in order                                          ad
      {1, 1, 1, "", {frame("lamp", 2), hide("hitobj1")}, Ad::Yes},
      {2, 2, 2, "ph2", {frame("chest", 2), hide("hitobj2")}, Ad::No},
      {3, 2, 2, "ph3", {frame("chest", 3), hide("hitobj2")}, Ad::No},
      {4, 4, 4, "", {hide("hitobj4"), onlyIf("use4 & use5", freefun(1))}, Ad::No},
      {5, 5, 5, "", {hide("hitobj5"), onlyIf("use4 & use5", freefun(1))}, Ad::Yes},
      {6, 8, 8, "", {frame("gate", 2), hide("hitobj8")}, Ad::No},
      {7, 9, 7, "use6", {stopCover(true), frame("escapeway", 2), hide("hitobj7")}, Ad::Yes},
  };
  d.panels = {
      // item panel restore lines on closing                               ending
      {6, 1, {{"ph2", {frame("icon", 2), frame("note", 2)}}}, kept()},
      {7, 2, {{"n8", {frame("icon", 2)}}}, emptied("n8", "a8")},
  };
  d.removals = {{1, "use4 & use5", 3, Ad::Yes}};
  return d;
}

class FixtureRoom : public RoomEngine {
 public:
  explicit FixtureRoom(RoomData d = roomData()) : RoomEngine(std::move(d)) {}
  static RoomData roomData() { return fixtureData(); }
};

// The fixture's props: a still picture with states; a clue whose control sets ph2; a box whose
// lid sets ph3 and opens on item 8; the exit, whose frame 2 completes the room.
struct PropSpec {
  std::string control, flag;
  int pickup = 0;
  bool completes = false;
};

class FixtureProp : public Clip {
 public:
  explicit FixtureProp(PropSpec spec) : spec_(std::move(spec)) {}
  void init() override {
    stop();
    addFrameScript(1, [this] {
      if (spec_.control.empty()) return;
      Clip& c = child(spec_.control);
      c.buttonMode = true;
      c.on(Pointer::Down, this, &FixtureProp::press);
    });
    if (totalFrames() < 2) return;
    addFrameScript(2, [this] {
      RoomApi* room = runningRoom(*this);
      if (!room) return;
      if (spec_.pickup) room->armPickUp(child("object" + std::to_string(spec_.pickup)));
      if (spec_.completes) room->completeRoom();
    });
  }
  void press(PointerEvent&) {
    if (RoomApi* room = runningRoom(*this)) room->flags().set(spec_.flag);
    gotoAndStop(2);
  }

 private:
  PropSpec spec_;
};

// Stands in for Mainclass: makes the room 10 ms after the room screen shows, keeps it as bgClip,
// runs a room timer that counts seconds, and writes down every call the room makes.
class FakeRoot : public Clip, public RootApi {
 public:
  std::vector<std::string> calls;
  int timeCount = 0;
  TimerId tId = 0;

  void init() override {
    runtime().setPathRoot("room", [this] { return bgClip(); });
    addFrameScript("addlevel", [this] {
      stop();
      delay(10, [this] {
        auto made = runtime().create("fixtureroom");
        child("cont_mc").addChild(made);
        room_ = made;
      });
    });
  }
  int lev() const override { return 2; }
  Clip* bgClip() const override {
    auto r = room_.lock();
    return r && r->alive() ? r.get() : nullptr;
  }
  void interAdFun() override { note("interAdFun"); }
  void startRoomTimer(int room) override {
    note("startRoomTimer " + std::to_string(room));
    tId = runtime().clock().every(1000, [this] { ++timeCount; }, lifetime());
  }
  void cancelRoomTimer(int room) override {
    note("cancelRoomTimer " + std::to_string(room));
    runtime().clock().cancel(tId);
  }
  void incFunc() override { note("incFunc"); }
  void scoreFunc(int room) override {
    note("scoreFunc " + std::to_string(room));
    runtime().clock().cancel(tId);
  }
  Clip& ophide() override { return child("ophide"); }
  Clip& options() override { return child("options"); }
  void showLabel(const std::string& label) override {
    note("showLabel " + label);
    gotoAndStop(label);
  }
  bool timerRunning() const { return runtime().clock().running(tId); }
  void describeFields(nlohmann::json& f) const override {
    f["calls"] = calls;
    f["timeCount"] = timeCount;
    f["timerRunning"] = timerRunning();
  }
  // "what@ms", the clock stamped on.
  void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(now())); }

 private:
  std::weak_ptr<Clip> room_;
};

// The fake root and the props; the room itself is registered by the callers below.
inline void registerFixtureParts(ClassRegistry& classes) {
  classes.add<FakeRoot>("FakeRoot");
  auto prop = [&classes](const std::string& name, PropSpec spec) {
    classes.add(name, [spec] { return std::make_shared<FixtureProp>(spec); });
  };
  prop("stillprop", {});
  prop("clueprop", {"clue", "ph2", 0, false});
  prop("boxprop", {"lid", "ph3", 8, false});
  prop("exitprop", {"", "", 0, true});
}

// The fixture with the room's switches set as given.
inline void registerFixture(ClassRegistry& classes, const Switches& sw = {}) {
  registerFixtureParts(classes);
  classes.add("fixtureroom", [sw] { return std::make_shared<FixtureRoom>(fixtureData(sw)); }, roomDecl(fixtureData(sw)));
}

// The fixture registered the way a real room is.
inline void registerFixtureRoom(ClassRegistry& classes) {
  registerFixtureParts(classes);
  registerRoom<FixtureRoom>(classes, "fixtureroom");
}

}  // namespace tw::enginetest
