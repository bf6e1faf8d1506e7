// The fixture room played through the script driver, tap by tap, from its first scene to its
// completion screen (tests/engine/fixture/walkthrough.txt).
#include <gtest/gtest.h>

#include "tests/engine/FixtureStage.h"
#include "tests/platform/DriverHost.h"

namespace tw::enginetest {
namespace {

TEST(Walkthrough, TheFixtureRoomFromItsFirstSceneToItsCompletionScreen) {
  test::DriverHost h(fixtureDir(), registerFixtureRoom, "Main");
  ASSERT_TRUE(h.start()) << h.err.str();
  RoomEngine::addInvariantCheck(h.host.runtime());
  EXPECT_EQ(h.runFile(fixtureDir() / "walkthrough.txt"), 0) << h.out.str();
}

}  // namespace
}  // namespace tw::enginetest
