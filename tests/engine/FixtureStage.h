// The fixture room running on a test stage: the fixture's symbols, its classes, the invariant
// check after every event, and taps that land where a finger would.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/FixtureRoom.h"
#include "tests/platform/TestStage.h"

namespace tw::enginetest {

inline std::filesystem::path fixtureDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/engine/fixture"; }

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class FixtureStage {
 public:
  explicit FixtureStage(const Switches& sw = {}) : s("engine") {
    registerFixture(s.classes, sw);
    for (const auto& f : std::filesystem::directory_iterator(fixtureDir() / "layout"))
      if (!s.library.addFromText(readFile(f.path()), f.path().string(), f.path().parent_path()))
        for (const auto& e : s.library.errors()) ADD_FAILURE() << e;
    s.start("Main");
    RoomEngine::addInvariantCheck(s.rt());
    advance(20);  // the root makes the room after 10 ms; startGame 0 ms after the main view
  }

  Runtime& rt() { return s.rt(); }
  FakeRoot& root() { return static_cast<FakeRoot&>(*rt().root()); }
  RoomEngine& room() { return *runningRoomEngine(rt()); }
  Clip& at(const std::string& path) {
    Clip* c = &room();
    std::size_t start = 0;
    while (true) {
      std::size_t dot = path.find('.', start);
      c = &c->child(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
      if (dot == std::string::npos) return *c;
      start = dot + 1;
    }
  }
  void advance(std::int64_t ms) { rt().advance(ms); }
  // A finger's tap at the middle of the clip: whatever lies on top there takes it.
  void tap(Clip& c) {
    Rect b = c.stageBounds();
    s.tapAt(b.x + b.w / 2, b.y + b.h / 2);
  }
  void tap(const std::string& path) { tap(at(path)); }
  void take(int item) { room().addItem(item); }
  void takeAll(int from, int to) {
    for (int n = from; n <= to; ++n) take(n);
  }
  void select(int item) { tap("inventory.obj" + std::to_string(item)); }
  void show(const std::string& label) { room().showScene(label); }
  // The room's use of one item on one target, as the player does it.
  void use(int item, const std::string& target) {
    select(item);
    tap(target);
  }
  std::vector<int> slots() {
    std::vector<int> held;
    for (int k = 1; k <= Strip::kSlots && room().strip.free[k]; ++k) held.push_back(room().strip.objId[k]);
    return held;
  }
  bool lit(const std::string& path) { return at(path).glow.get().has_value(); }

  test::TestStage s;
};

}  // namespace tw::enginetest
