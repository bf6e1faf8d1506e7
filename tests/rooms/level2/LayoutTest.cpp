// The living room's layout against its code: the library loads with every name the tables and
// the props reach, and each prop the room drives stands in each view as the class that view
// needs — the pressable prop where the player acts, the picture-only twin where nothing may be
// pressed. A plain clip or the wrong one of the pair would load, and then play on by itself or
// offer an item twice.
#include <string>

#include <gtest/gtest.h>

#include "platform/Library.h"
#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

// The class of the instance at path ("panel2_mc.box.puzzleb3") below the symbol, the first name
// on the room's frame `where` (empty: any frame), the next ones on the frame given after a colon
// ("catpuz:2.puzzlemovedog").
std::string classAt(const Library& lib, const Symbol* sym, const std::string& where, const std::string& path) {
  int frame = where.empty() ? 0 : sym->frameOf(where);
  std::size_t start = 0;
  while (sym) {
    std::size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int next = 0;
    if (auto colon = part.find(':'); colon != std::string::npos) {
      next = std::stoi(part.substr(colon + 1));
      part = part.substr(0, colon);
    }
    const ChildDef* found = nullptr;
    for (const auto& c : sym->children)
      if (c.name == part && (frame == 0 || c.span.covers(frame))) found = &c;
    if (!found) return "(no " + part + ")";
    sym = lib.find(found->symbol);
    if (!sym) return "(no symbol " + found->symbol + ")";
    if (dot == std::string::npos) return sym->className.empty() ? "(a plain clip)" : sym->className;
    start = dot + 1;
    frame = next;
  }
  return "(nothing)";
}

TEST(Room2Layout, EveryPropStandsInEachViewAsTheClassThatViewNeeds) {
  Room2 r;
  ASSERT_TRUE(r.h.host.load()) << r.h.err.str();
  const Library& lib = r.h.host.library();
  const Symbol* room = lib.findByClass("level2");
  ASSERT_NE(room, nullptr);
  struct Where {
    const char* scene;
    const char* path;
    const char* cls;
  };
  const Where cases[] = {
      {"s1", "sofa", "sofa"},
      {"bg1", "sofa", "sofaTwin"},
      {"s2", "photoframe1", "photoframe1"},
      {"bg1", "photoframe1", "photoframe1"},
      {"s2", "redbut1", "redbut1"},
      {"bg1", "redbut1", "redbut1Twin"},
      {"s3", "photoframe2", "photoframe2"},
      {"bg1", "photoframe2", "photoframe2Twin"},
      {"s16", "photoframe2", "photoframe2Twin"},
      {"s3", "redbut2", "redbut2"},
      {"bg1", "redbut2", "redbut2Twin"},
      {"s16", "redbut2", "redbut2Twin"},
      {"s4", "photoframe3", "photoframe3"},
      {"bg1", "photoframe3", "photoframe3Twin"},
      {"s6", "orange1", "orange1"},
      {"s6", "green1", "green1"},
      {"s6", "red1", "l2_red1"},
      {"s6", "blue1", "blue1"},
      {"bg1", "orange1", "orange1"},
      {"bg1", "green1", "green1"},
      {"bg1", "red1", "l2_red1"},
      {"bg1", "blue1", "blue1"},
      {"s43", "starpuz", "starpuz"},
      {"bg1", "starpuz", "starpuzTwin"},
      {"s7", "catpuz", "catpuz"},
      {"s7", "catpuz:2.puzzlemovedog", "puzzlemovedog"},
      {"bg1", "catpuz", "catpuzTwin"},
      {"s16", "catpuz", "catpuzTwin"},
      {"s8", "wheel", "wheel"},
      {"s11", "wheel", "wheel"},
      {"bg1", "wheel", "wheelTwin"},
      {"s8", "brownpot", "brownpot"},
      {"s11", "brownpot", "brownpot"},
      {"s10", "brownpot", "brownpotBelow"},
      {"bg1", "brownpot", "brownpotTwin"},
      {"s11", "bottcups", "bottcups"},
      {"s8", "bottcups", "bottcupsTwin"},
      {"bg1", "bottcups", "bottcupsTwin"},
      {"s12", "greenpot", "greenpot"},
      {"s8", "greenpot", "greenpot"},
      {"bg1", "greenpot", "greenpot"},
      {"s16", "escapeway", "l2_escapeway"},
      {"bg1", "escapeway", "l2_escapeway"},
      {"s18", "puzzleb1", "puzzleb1"},
      {"s19", "puzzleb2", "puzzleb2"},
      {"s15", "puzzleb4", "puzzleb4"},
      {"s20", "puzzleb5", "puzzleb5"},
      {"", "panel1_mc.clue3", "l2_clue3"},
      {"", "panel2_mc.box", "l2_box"},
      {"", "panel2_mc.box:2.puzzleb3", "puzzleb3"},
      {"", "panel3_mc.cllue", "cllue"},
      {"", "panel4_mc.clue14", "l2_clue14"},
  };
  for (const auto& c : cases) EXPECT_EQ(classAt(lib, room, c.scene, c.path), c.cls) << c.path << " in \"" << c.scene << "\"";
}

}  // namespace
}  // namespace tw::room2test
