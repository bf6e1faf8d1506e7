// The real root and its real layout, played through the script driver, with small stand-in
// rooms registered as level1 ... level5: each starts its timer as a room does, counts presses on
// its "poke" control, and on "finish" completes the way a room's completion clip does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "shell/RootApi.h"
#include "shell/ShellClasses.h"
#include "tests/platform/DriverHost.h"

namespace tw::test {

template <int N>
class FixtureRoom : public Clip {
 public:
  int pokes = 0;

  void init() override {
    // A room starts its timer once it is on the stage, a moment after it is made.
    delay(0, [this] {
      if (RootApi* root = rootApi(*this)) root->startRoomTimer(N);
    });
    child("finish").on(Pointer::Down, this, &FixtureRoom::finish);
    child("poke").on(Pointer::Down, this, &FixtureRoom::poke);
  }
  void describeFields(nlohmann::json& f) const override { f["pokes"] = pokes; }

  void poke(PointerEvent&) { ++pokes; }
  void finish(PointerEvent&) {
    RootApi* root = rootApi(*this);
    if (N < 5) root->incFunc();
    root->scoreFunc(N);
    root->cancelRoomTimer(N);
    root->options().visible = false;
    delay(800, [root] { root->showLabel(N < 5 ? "escapepage" : "scorepage"); });
  }
};

inline void registerShellWithFixtureRooms(ClassRegistry& classes) {
  registerShellClasses(classes);
  classes.add<FixtureRoom<1>>("level1");
  classes.add<FixtureRoom<2>>("level2");
  classes.add<FixtureRoom<3>>("level3");
  classes.add<FixtureRoom<4>>("level4");
  classes.add<FixtureRoom<5>>("level5");
}

inline std::filesystem::path sourcePath(const std::string& relative) { return std::filesystem::path(TARNWICK_SOURCE_DIR) / relative; }

// The shell's own layout folder and the fixture rooms' symbols; saveDir empty for a new install.
inline std::unique_ptr<DriverHost> shellHost(const std::filesystem::path& saveDir = {}) {
  return std::make_unique<DriverHost>(sourcePath("src/shell"), registerShellWithFixtureRooms, "Main", 1,
                                      std::vector<std::filesystem::path>{sourcePath("tests/shell/fixture")}, saveDir);
}

// Runs one driver command and fails the test when it answers with an error.
inline std::string play(DriverHost& h, const std::string& command) {
  std::string answer = h.run(command);
  EXPECT_EQ(answer.rfind("error", 0), std::string::npos) << command << " -> " << answer << "\n" << h.err.str();
  return answer;
}

inline nlohmann::json printed(DriverHost& h, const std::string& what) {
  return nlohmann::json::parse(play(h, "print " + what), nullptr, false);
}

inline nlohmann::json rootState(DriverHost& h) { return printed(h, "root"); }

// From the start of the app to the title screen: the preloader's 100 frames and its second.
inline void toTitle(DriverHost& h) { play(h, "wait 4500"); }

inline void toLevelSelect(DriverHost& h) {
  toTitle(h);
  play(h, "tap root.play_btn");
}

// Moves the carousel to a page, one arrow press and one second per page.
inline void showPage(DriverHost& h, int page) {
  for (int step = 0; step <= 10; ++step) {
    int cc = rootState(h)["cc"].get<int>();
    if (cc == page) return;
    play(h, cc < page ? "tap root.prevlevel" : "tap root.nextlevel");
    play(h, "wait 1000");
  }
  ADD_FAILURE() << "the carousel never reached page " << page;
}

// Into room N from the level-select screen: tile N is on page N - 1.
inline void enterRoom(DriverHost& h, int n) {
  showPage(h, n - 1);
  play(h, "tap root.coml.comlevel.levl" + std::to_string(n));
  play(h, "wait 10");
}

// Finishes the running room and lets the root show its end screen.
inline void finishRoom(DriverHost& h) {
  play(h, "tap room.finish");
  play(h, "wait 800");
}

}  // namespace tw::test
