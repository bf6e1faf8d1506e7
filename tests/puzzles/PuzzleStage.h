// The puzzles on a small stage of their own: a fake root that counts interstitials, a fake room
// with flags that records what the puzzles ask of it, and the fixture symbols of
// tests/puzzles/fixture, played through the script driver's real taps and clock.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "puzzles/DialLock.h"
#include "rooms/level2/Room2Puzzles.h"
#include "puzzles/SwapGrid.h"
#include "shell/RootApi.h"
#include "tests/platform/DriverHost.h"

namespace tw::test::puzzle {

class FakeRoom : public Clip, public RoomApi {
 public:
  FakeRoom() {
    flags_.declareFamily("ph", 1, 20);
    flags_.declareFamily("use", 1, 10);
    for (const char* f : {"openhouse", "openred", "opennumber", "opendoor", "opencolors", "openanimals", "opentest"})
      flags_.declare(f);
  }
  void init() override {
    flags_.reportTo(&runtime());
    stop();
    child("panel2_mc").child("box").stop();
    child("catpuz").stop();
  }
  Flags& flags() override { return flags_; }
  Clip& roomClip() override { return *this; }
  void showScene(const std::string& label) override { scenes.emplace_back(label, now()); }
  void freefun(int n) override { freefuns.push_back(n); }
  void removeItem(int) override {}
  void addItem(int) override {}
  void showStopCover(bool) override {}
  void armPickUp(Clip&) override {}
  void armTarget(Clip&) override {}
  void armPiece(Clip&) override {}
  void tweeningFunc() override {}

  std::vector<std::pair<std::string, std::int64_t>> scenes;  // label, when
  std::vector<int> freefuns;

 private:
  Flags flags_;
};

class FakeRoot : public Clip, public RootApi {
 public:
  int lev() const override { return 2; }
  Clip* bgClip() const override { return findChild("room"); }
  void interAdFun() override { ads.push_back(now()); }
  void startRoomTimer(int) override {}
  void cancelRoomTimer(int) override {}
  void incFunc() override {}
  void scoreFunc(int) override {}
  Clip& ophide() override { return *this; }
  Clip& options() override { return *this; }
  void showLabel(const std::string&) override {}

  std::vector<std::int64_t> ads;  // when each interstitial was asked for
};

// The two other forms of the kinds, as later rooms use them: a lock turned through a separate
// layer of hit areas (s1 ... in puz turn z1 ... in puzz), and a grid that starts in order and
// must be solved by a prescribed sequence of swaps.
inline DialLockSpec layeredLockSpec() {
  return {4, {0, 1, 4, 4}, {}, {"opentest", 0, "", {"catpuz"}, 3}, {"puzz", "z"}, {"puz", "s"}};
}
inline SwapGridSpec sequenceGridSpec() { return {3, false, {0, 2, 3, 1}, {{1, 2}, {2, 3}}, {"ph1"}, {"opentest", 0, "s9", {}, 0}}; }

inline void registerFixtureClasses(ClassRegistry& classes) {
  registerRoom2Puzzles(classes);
  classes.add<FakeRoot>("FakeRoot");
  classes.add<FakeRoom>("FakeRoom");
  classes.add("LayeredLock", [] { return std::make_shared<DialLock>(layeredLockSpec()); }, DialLock::declFor(layeredLockSpec()));
  classes.add("SequenceGrid", [] { return std::make_shared<SwapGrid>(sequenceGridSpec()); }, SwapGrid::declFor(sequenceGridSpec()));
}

class PuzzleStage {
 public:
  explicit PuzzleStage(std::uint64_t seed = 1)
      : host(std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/puzzles/fixture", registerFixtureClasses, "Main", seed) {
    started = host.start();
    if (!started) ADD_FAILURE() << "the fixture library is refused:\n" << host.err.str();
  }

  Runtime& rt() { return host.host.runtime(); }
  FakeRoot& root() { return dynamic_cast<FakeRoot&>(*rt().root()); }
  FakeRoom& room() { return root().child<FakeRoom>("room"); }
  Clip& puzzle() { return room().child("puzzle"); }
  template <class T>
  T& puzzle() {
    return room().child<T>("puzzle");
  }
  Clip& part(const std::string& path) { return puzzle().at(path); }
  int frameOf(const std::string& path) { return part(path).currentFrame(); }

  // A visit of the scene that holds a puzzle: it is made anew.
  void visit(const std::string& label) {
    room().gotoAndStop("none");
    room().gotoAndStop(label);
  }
  void wait(std::int64_t ms) { rt().advance(ms); }
  void tap(const std::string& path) {
    const std::string answer = host.run("tap room.puzzle." + path);
    EXPECT_EQ(answer.substr(0, 2), "ok") << path << ": " << answer;
  }
  void taps(const std::string& path, int n) {
    for (int i = 0; i < n; ++i) tap(path);
  }
  void set(const std::vector<std::string>& flags) {
    for (const auto& f : flags) room().flags().set(f);
  }
  bool flag(const std::string& f) { return room().flags().get(f); }

  DriverHost host;
  bool started = false;
};

}  // namespace tw::test::puzzle
