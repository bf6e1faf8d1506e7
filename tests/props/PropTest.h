// The fixture room on the stage, with helpers to enter its scenes, tap controls through real hit
// testing and let the clock run. A table makes a fresh world for each case, since flags only grow.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"
#include "tests/props/FakeRoom.h"
#include "tests/props/FixtureProps.h"

namespace tw::test {

class PropWorld {
 public:
  explicit PropWorld(const std::string& name = "props") : s(name) {
    s.classes.add<FakeRoot>("FakeRoot");
    s.classes.add<FakeRoom>("FakeRoom");
    registerFixtureProps(s.classes);
    if (!s.library.load(TARNWICK_SOURCE_DIR "/tests/props/fixture"))
      for (const auto& e : s.library.errors()) ADD_FAILURE() << e;
    Clip& root = s.start("Root");
    room = dynamic_cast<FakeRoom*>(root.findChild("room"));
  }

  // Shows a scene as the room's scene script would, and lets its 0 ms work run.
  void enter(const std::string& label) {
    room->gotoAndStop(label);
    s.rt().advance(0);
  }
  Clip& prop(const std::string& name) { return room->child(name); }
  Clip& part(const std::string& propName, const std::string& child) { return prop(propName).child(child); }
  void wait(std::int64_t ms) { s.rt().advance(ms); }
  // A finger on the middle of the clip, through hit testing, as a player would press it.
  void tap(Clip& c) {
    ASSERT_TRUE(c.visibleOnStage()) << c.name << " cannot be tapped";
    Rect b = c.stageBounds();
    s.tapAt(b.x + b.w / 2, b.y + b.h / 2);
  }
  bool flag(const std::string& f) { return room->flags().get(f); }
  void set(const std::string& f) { room->flags().set(f); }

  TestStage s;
  FakeRoom* room = nullptr;
};

class PropTest : public ::testing::Test, public PropWorld {};

}  // namespace tw::test
