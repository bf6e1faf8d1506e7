// The study's layout against its code: each prop the room drives stands in each view as the class
// that view needs — the pressable prop where the player acts, the picture-only twin where nothing
// may be pressed. A plain clip or the wrong one of the pair would load, and then play on by
// itself, offer an item twice or lead to a scene from a view that shows it only small.
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/rooms/PropClasses.h"
#include "tests/rooms/level3/Room3Play.h"

namespace tw::room3test {
namespace {

TEST(Room3Layout, EveryPropStandsInEachViewAsTheClassThatViewNeeds) {
  Room3 r;
  ASSERT_TRUE(r.h.host.load()) << r.h.err.str();
  const Library& lib = r.h.host.library();
  test::expectPropClasses(lib, "level3", {
      {"s5", "fishtang", "fishtang"},
      {"bg1", "fishtang", "fishtangTwin"},
      {"s10", "fishtang", "fishtangTwin"},
      {"s7", "phframe", "phframe"},
      {"bg1", "phframe", "phframeTwin"},
      {"s10", "phframe", "phframeTwin"},
      {"s10", "sec_bg", "sec_bg"},
      {"bg1", "sec_bg", "sec_bgTwin"},
      {"s8", "rodboxx", "rodboxx"},
      {"bg1", "rodboxx", "rodboxxTwin"},
      {"s9", "puzzlec2", "puzzlec2"},
      {"s12", "lettercups", "lettercups"},
      {"s24", "lettercups", "lettercups"},
      {"s1", "lettercups", "lettercupsTwin"},
      {"s22", "lettercups", "lettercupsTwin"},
      {"s12", "bulbboxcups", "bulbboxcups"},
      {"s1", "bulbboxcups", "bulbboxcupsTwin"},
      {"s22", "bulbboxcups", "bulbboxcupsTwin"},
      {"s13", "puzzlec3", "puzzlec3"},
      {"s15", "keysbox", "keysbox"},
      {"s14", "keysbox", "keysboxTwin"},
      {"s1", "keysbox", "keysboxTwin"},
      {"s22", "keysbox", "keysboxTwin"},
      {"s25", "puzzlecarrow", "puzzlecarrow"},
      {"s16", "bulbss", "bulbss"},
      {"s22", "bulbss", "bulbssLit"},
      {"s1", "bulbss", "bulbssLitTwin"},
      {"s21", "escapeway", "l3_lock"},
      {"s22", "escapeway", "l3_escapeway"},
      {"s1", "escapeway", "l3_escapeway"},
      {"", "panel1_mc.boxx", "l3_boxx"},
      {"", "panel1_mc.boxx:2.puzzlec1", "puzzlec1"},
      {"", "panel2_mc.holder", "l3_jar"},
      {"", "panel3_mc.tin", "l3_tin"},
      {"", "panel4_mc.note", "l3_note"},
      {"", "panel5_mc", "panel5_mc"},
      {"", "panel5_mc.rods", "rods"},
      {"", "panel6_mc.envelope", "l3_envelope"},
      {"", "panel7_mc.card", "l3_card"},
      {"", "panel8_mc.bulbbox", "l3_bulbbox"},
      {"", "panel8_mc.bulbbox:2.puzzlec4", "puzzlec4"},
  });
}

TEST(Room3Layout, TheCodesReadOnlyInTheCloseUpsThatCountAsLookingAtThem) {
  // Reading a clue's close-up is what a lock waits for, so a wider view that showed the code in
  // full would let a player enter it under the not-yet veil and be ignored: the jars' marks and
  // the torn cards' digits are written only where looking sets the flag.
  Room3 r;
  ASSERT_TRUE(r.h.host.load()) << r.h.err.str();
  const Symbol* room = r.h.host.library().find("level3");
  ASSERT_NE(room, nullptr);
  const std::set<std::string> digitViews = {"s17", "s18", "s20"};  // s20: the lit card's grid numbers
  for (const auto& c : room->children) {
    const std::string view = room->labelOf(c.span.from);
    if (c.kind == ChildKind::Text && !c.text.value.empty() && std::isdigit(static_cast<unsigned char>(c.text.value[0]))) {
      EXPECT_TRUE(digitViews.count(view)) << "digit " << c.text.value << " written in " << view;
    }
    if (c.kind == ChildKind::Symbol && c.symbol == "l3_shelfjars") {
      EXPECT_EQ(view, "s2");
    }
  }
}

}  // namespace
}  // namespace tw::room3test
