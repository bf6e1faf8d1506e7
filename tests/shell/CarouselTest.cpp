// The level-select carousel and its tiles: where the strip stands, which arrows show, presses
// during a move, which rooms the unlock count opens, and which room the tile in view lists ahead.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Library.h"
#include "platform/Runtime.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

struct Strip {
  int cc;
  double x;
  bool next, prev;  // arrows visible
};

Strip strip(DriverHost& h) {
  auto root = rootState(h);
  double x = printed(h, "root.coml.comlevel")["x"].get<double>();
  EXPECT_DOUBLE_EQ(root["aa"].get<double>(), x) << "at rest the strip stands at aa";
  return Strip{root["cc"].get<int>(), x, printed(h, "root.nextlevel")["visible"].get<bool>(),
               printed(h, "root.prevlevel")["visible"].get<bool>()};
}

void press(DriverHost& h, const std::string& arrow) {
  play(h, "tap root." + arrow);
  play(h, "wait 1000");
}

TEST(Carousel, PagesAndArrowsFromFirstToLastAndBack) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  struct Row {
    const char* arrow;  // pressed before the row is checked; null for the first visit
    Strip want;
  };
  const Row rows[] = {
      {nullptr, {0, 51, false, true}},
      {"prevlevel", {1, -949, true, true}},
      {"prevlevel", {2, -1949, true, true}},
      {"nextlevel", {1, -949, true, true}},
      {"nextlevel", {0, 51, false, true}},
  };
  for (const Row& r : rows) {
    if (r.arrow) press(*h, r.arrow);
    Strip s = strip(*h);
    SCOPED_TRACE(r.arrow ? r.arrow : "first visit");
    EXPECT_EQ(s.cc, r.want.cc);
    EXPECT_DOUBLE_EQ(s.x, r.want.x);
    EXPECT_EQ(s.next, r.want.next);
    EXPECT_EQ(s.prev, r.want.prev);
  }
  for (int i = 0; i < 10; ++i) press(*h, "prevlevel");
  Strip last = strip(*h);
  EXPECT_EQ(last.cc, 10);
  EXPECT_DOUBLE_EQ(last.x, 51 - 10000);
  EXPECT_TRUE(last.next);
  EXPECT_FALSE(last.prev) << "no page beyond 10";
  EXPECT_EQ(h->run("tap root.prevlevel").rfind("error: root.prevlevel is not visible", 0), 0u);
}

TEST(Carousel, PressesDuringTheOneSecondMoveAreIgnored) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  // The arrows look as they answer: muted through the move, so an ignored press reads.
  Clip& root = *h->host.runtime().root();
  auto muted = [&root] { return std::pair<bool, bool>(root.child("nextlevel").muted, root.child("prevlevel").muted); };
  EXPECT_EQ(muted(), std::pair(false, false));
  play(*h, "tap root.prevlevel");
  play(*h, "wait 500");
  EXPECT_DOUBLE_EQ(printed(*h, "root.coml.comlevel")["x"].get<double>(), 51 - 500) << "half way";
  EXPECT_EQ(muted(), std::pair(true, true));
  play(*h, "tap root.prevlevel");
  play(*h, "tap root.nextlevel");
  play(*h, "wait 499");
  EXPECT_EQ(rootState(*h)["cc"], 1);
  EXPECT_EQ(muted(), std::pair(true, true));
  play(*h, "wait 1");
  Strip s = strip(*h);
  EXPECT_EQ(s.cc, 1);
  EXPECT_DOUBLE_EQ(s.x, -949);
  EXPECT_EQ(muted(), std::pair(false, false));
  // Once it has arrived the arrows answer again.
  press(*h, "prevlevel");
  EXPECT_EQ(strip(*h).cc, 2);
}

// Two pages on, a trip into a room and back: the carousel reopens where it was.
TEST(Carousel, PageSurvivesATripIntoARoom) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  press(*h, "prevlevel");
  press(*h, "prevlevel");
  enterRoom(*h, 3);
  EXPECT_EQ(rootState(*h)["lev"], 3);
  finishRoom(*h);
  play(*h, "tap root.nextbtnn");
  Strip s = strip(*h);
  EXPECT_EQ(s.cc, 2);
  EXPECT_DOUBLE_EQ(s.x, -1949);
  EXPECT_TRUE(s.next);
  EXPECT_TRUE(s.prev);
}

TEST(Carousel, TilesFollowTheUnlockCount) {
  struct Row {
    double selectCnt;  // stored; 0 for a new install
    int open;          // tiles 1 to open show their room
  };
  for (const Row& r : {Row{0, 4}, Row{5, 5}}) {
    SCOPED_TRACE("selectCnt " + std::to_string(r.selectCnt));
    auto h = shellHost();
    if (r.selectCnt > 0) h->host.save().open("Ostrel").setReal("selectCnt", r.selectCnt);
    ASSERT_TRUE(h->start()) << h->err.str();
    toLevelSelect(*h);
    for (int n = 1; n <= 5; ++n) {
      auto tile = printed(*h, "root.coml.comlevel.levl" + std::to_string(n));
      bool open = n <= r.open;
      EXPECT_EQ(tile["frame"], open ? 2 : 1) << "tile " << n;
      EXPECT_EQ(tile["buttonMode"], open) << "tile " << n;
    }
    // Tile 5 on page 4: locked, a press leaves the screen as it is.
    showPage(*h, 4);
    play(*h, "tap root.coml.comlevel.levl5");
    EXPECT_EQ(rootState(*h)["label"], r.open >= 5 ? "addlevel" : "levelpage");
  }
}

// What the level select lists as next: the tile in view, when open, lists the room it starts, as
// a clip the root makes, and the tap starts a room of exactly that symbol.
TEST(Carousel, TheOpenTileInViewListsItsRoomAhead) {
  struct Row {
    double selectCnt;
    int page;
    int room;  // listed; 0: none (a locked tile)
  };
  for (const Row& r : {Row{0, 0, 1}, Row{0, 2, 3}, Row{0, 4, 0}, Row{5, 4, 5}}) {
    SCOPED_TRACE("selectCnt " + std::to_string(r.selectCnt) + ", page " + std::to_string(r.page));
    auto h = shellHost();
    if (r.selectCnt > 0) h->host.save().open("Ostrel").setReal("selectCnt", r.selectCnt);
    ASSERT_TRUE(h->start()) << h->err.str();
    toLevelSelect(*h);
    showPage(*h, r.page);
    Runtime& rt = h->host.runtime();
    const Clip& root = *rt.root();
    std::vector<const Symbol*> rooms;
    for (const auto& p : rt.prospects())
      if (p.clip == &root && p.adds) rooms.push_back(p.adds);
    if (!r.room) {
      EXPECT_TRUE(rooms.empty());
      continue;
    }
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0], rt.library().findByClass("level" + std::to_string(r.room)));
    play(*h, "tap root.coml.comlevel.levl" + std::to_string(r.room));
    play(*h, "wait 10");
    ASSERT_NE(rt.pathRoot("room"), nullptr);
    EXPECT_EQ(rt.pathRoot("room")->symbol(), rooms[0]);
  }
}

}  // namespace
}  // namespace tw::test
