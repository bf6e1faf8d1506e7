// The driver's answers: one line per command, taps through real hit testing, errors that say why.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/DriverHost.h"

namespace tw {
namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.start()) << d.err.str(); }
  test::DriverHost d{std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/assets/runtime", {}};
};

TEST_F(DriverTest, ATapReachesWhatAFingerWouldEvenUnderACover) {
  EXPECT_EQ(d.run("tap root.tile"), "ok root.tile");
  EXPECT_EQ(d.run("tap root.under"), "ok root.cover");
  EXPECT_EQ(d.run("tap 5 5"), "ok root");
}

TEST_F(DriverTest, PathsFindByNameAnywhereOrByClass) {
  auto j = nlohmann::json::parse(d.run("print *ring"));
  EXPECT_EQ(j["path"], "*ring");
  EXPECT_EQ(j["class"], "Clip");
  j = nlohmann::json::parse(d.run("print @CheckBox"));
  EXPECT_EQ(j["text"], "a check box");
  EXPECT_EQ(j["fields"]["selected"], false);
}

TEST_F(DriverTest, ErrorsSayWhy) {
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {"tap root.nothing", "error: no clip \"nothing\" in root.nothing"},
      {"print root.tile.nothing", "error: no clip \"nothing\" in root.tile.nothing"},
      {"expect root.tile.frame 2", "error: expect root.tile.frame 2: found 1"},
      {"expect root.tile.colour 2", "error: expect root.tile.colour: root.tile has no field colour"},
      {"wait soon", "error: expected wait MS"},
      {"dance", "error: unknown command dance"},
      {"print flags", "error: no room is running"},
  };
  for (const auto& c : cases) EXPECT_EQ(d.run(c.command), c.answer) << c.command;
  d.host.runtime().root()->child("tile").visible = false;
  EXPECT_EQ(d.run("tap root.tile"), "error: root.tile is not visible");
}

TEST_F(DriverTest, AScriptStopsAtItsFirstFailedExpectWithStatusOne) {
  EXPECT_EQ(d.runFile(std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/assets/runtime/failing.txt"), 1);
  std::string out = d.out.str();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;  // nothing after the failure ran
}

}  // namespace
}  // namespace tw
