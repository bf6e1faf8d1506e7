// Link opening: which links pass the check, and that xdg-open gets the link as its one argument, no shell.
#include "platform/LinkOpener.h"
#include "platform/desktop/SystemLinkOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tw {
namespace {

// A table of links goes through linkFault, SystemLinkOpener and RecordingLinkOpener, and all three
// must agree on which are accepted. The system opener is given a spawn function that only records
// its arguments, so no browser starts, and refusals are counted as lines on an error stream. The
// last test alone starts real programs.
long lines(const std::ostringstream& s) {
  const std::string t = s.str();
  return std::count(t.begin(), t.end(), '\n');
}

TEST(LinkOpenerTest, OnlyPlainHttpsLinksReachXdgOpenAsOneArgument) {
  const std::string path2048 = "https://example.com/" + std::string(2048 - 20, 'a');
  const struct {
    std::string url;
    bool accepted;
  } cases[] = {
      {"https://www.youtube.com/watch?v=abc_12-Z&t=3#x", true},
      {"https://apps.example.com:443/app/id123?mt=8&q=%20", true},
      {"https://example.com", true},
      {path2048, true},
      {path2048 + "a", false},
      {"", false},
      {"http://example.com/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://exa mple.com/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nxdg-open file:///etc/passwd", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"https://ex\xc3\xa4mple.com/", false},
      {"https://x;rm -rf /", false},
      {"https://x;rm", false},
      {"https://x`id`", false},
      {"https://user@evil.example/", false},
      {"https://-x.example/", false},
      {"https://example.com:/", false},
      {"https://example.com:80a/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url.substr(0, 60));
    // Declared inside the loop, so the counts below belong to this link alone.
    std::vector<std::vector<std::string>> spawned;
    std::ostringstream err;
    SystemLinkOpener system(
        [&spawned](const std::vector<std::string>& argv) {
          spawned.push_back(argv);
          // Spawning succeeds here every time, so a false from open can come only from the link
          // check.
          return true;
        },
        err);
    EXPECT_EQ(system.open(c.url), c.accepted);
    EXPECT_EQ(linkFault(c.url).has_value(), !c.accepted);
    if (c.accepted) {
      ASSERT_EQ(spawned.size(), 1u);
      // The link must arrive whole as the second entry, with characters such as & and ? untouched.
      EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.url}));
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_TRUE(spawned.empty());
      EXPECT_EQ(lines(err), 1) << err.str();  // one line even when the link holds a newline
    }

    std::ostringstream recErr;
    RecordingLinkOpener recording(recErr);
    EXPECT_EQ(recording.open(c.url), c.accepted);
    EXPECT_EQ(recording.opened(), c.accepted ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(lines(recErr), c.accepted ? 0 : 1);
  }
}

TEST(LinkOpenerTest, SpawnThatFailsIsReportedAndAnsweredFalse) {
  std::ostringstream err;
  // The link itself is good, so both the false and the error line must come from the failed spawn.
  SystemLinkOpener opener([](const std::vector<std::string>&) { return false; }, err);
  EXPECT_FALSE(opener.open("https://example.com/"));
  EXPECT_EQ(lines(err), 1);
}

TEST(LinkOpenerTest, RealSpawnStartsProgramsFromPathAndReportsMissingOnes) {
  // The program true ignores its arguments, so success here means only that it was found on the
  // path and started.
  EXPECT_TRUE(SystemLinkOpener::spawnDetached({"true", "https://example.com/"}));
  EXPECT_FALSE(SystemLinkOpener::spawnDetached({"tw-no-such-program-anywhere", "https://example.com/"}));
  // An empty list has no program name to start, so it must be answered with false.
  EXPECT_FALSE(SystemLinkOpener::spawnDetached({}));
}

}  // namespace
}  // namespace tw
