// The driver's answers: one line per command, taps through real hit testing, errors that say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/platform/DriverHost.h"

namespace tw {
namespace {

// These tests talk to the driver as a user would, by sending command lines to a DriverHost that
// SetUp has started on the runtime test assets. Single commands return their answer as text to
// compare. A script file or an input stream instead returns a status and leaves its answers in
// d.out, where the tests count lines. Some tests also reach through d.host to the clips, so the
// next command sees a stage they have changed.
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
  // The waits probe both ends of the range: 86400001 is one past the limit, and
  // 9223372036854774784 is the largest double below 2^63, so it would fit a 64-bit integer and
  // must still be refused.
  struct Case {
    const char* command;
    const char* answer;
  } cases[] = {
      {"tap root.nothing", "error: no clip \"nothing\" in root.nothing"},
      {"print root.tile.nothing", "error: no clip \"nothing\" in root.tile.nothing"},
      {"expect root.tile.frame 2", "error: expect root.tile.frame 2: found 1"},
      {"expect root.tile.colour 2", "error: expect root.tile.colour: root.tile has no field colour"},
      {"wait soon", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait 1.5", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait -1", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait nan", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait 1e300", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait 86400001", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"wait 9223372036854774784", "error: expected wait MS, a whole number of milliseconds from 0 to 86400000"},
      {"tap nan nan", "error: expected tap X Y with finite numbers, found nan nan"},
      {"down inf 0", "error: expected down X Y with finite numbers, found inf 0"},
      {"dance", "error: unknown command dance"},
      {"print flags", "error: no room is running"},
  };
  for (const auto& c : cases) EXPECT_EQ(d.run(c.command), c.answer) << c.command;
  // The clip is hidden directly on the runtime, after the table has run. The tap must then be
  // refused, not answered with whatever else lies at that point.
  d.host.runtime().root()->child("tile").visible = false;
  EXPECT_EQ(d.run("tap root.tile"), "error: root.tile is not visible");
}

TEST_F(DriverTest, AScriptStopsAtItsFirstFailedExpectWithStatusOne) {
  EXPECT_EQ(d.runFile(std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/assets/runtime/failing.txt"), 1);
  std::string out = d.out.str();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;  // nothing after the failure ran
}

TEST_F(DriverTest, APipedSessionGoesOnAfterAMistakeButStopsAtAFailedExpect) {
  // Three answers are due from four lines: the error for dance, the ok for frame 1 and the error
  // for frame 2.
  std::istringstream in("dance\nexpect root.tile.frame 1\nexpect root.tile.frame 2\nprint root\n");
  EXPECT_EQ(d.driver.run(in, false), 1);
  // str() returns a new string on each call, so one copy is kept for begin and end to belong to
  // the same object.
  std::string out = d.out.str();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;  // the print after the failure never ran
}

TEST_F(DriverTest, TheLongestWaitKeepsTheClockWholeAndIsQuickWhenNothingPlays) {
  // With the spinner stopped, the wait has no playing timeline to step through.
  d.host.runtime().root()->child("spinner").stop();
  std::int64_t before = d.host.runtime().now();
  EXPECT_EQ(d.run("wait 86400000"), "ok");
  EXPECT_EQ(d.host.runtime().now(), before + 86400000);
  EXPECT_EQ(d.run("wait 0"), "ok");
}

}  // namespace
}  // namespace tw
