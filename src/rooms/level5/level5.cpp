// The workshop as tables: its scenes and what each one arms and restores, its use rules, its six
// close-up panels, its four removals and its completion. Each table is written in the order in
// which the room applies it, a later restore line winning over an earlier one.
#include "rooms/level5/level5.h"

#include <nlohmann/json.hpp>

#include "platform/Widgets.h"

namespace tw {
namespace {

// The two small cabinets under the bench, wherever they are seen.
Lines bulbcupsLines() { return {{"use1", {frame("bulbcups", 4)}}, {"n4", {frame("bulbcups", 5)}}}; }
Lines wheelcupsLines() { return {{"use3", {frame("wheelcups", 4)}}, {"k7", {frame("wheelcups", 5)}}}; }
// The lit board cabinet and the ring machine on the far wall.
Lines boxcupboardLines() { return {{"openglow & !ph7", {frame("boxcupboard", 3)}}, {"ph7", {frame("boxcupboard", 4)}}}; }
Lines roundrotLines() { return {{"use5", {frame("roundrot", 3)}}, {"openround", {frame("roundrot", 4)}}}; }
// The bell machine: each fitted piece rings its bell again on every visit.
Lines wheelpuzzLines() {
  return {
      {"use6", {frame("wheelpuzz.bell1", 2)}},
      {"use7", {frame("wheelpuzz.bell2", 2)}},
      {"use8", {frame("wheelpuzz.bell3", 2)}},
      {"use6 & use7 & use8", {frame("wheelpuzz", 2)}},
      {"openwheels", {frame("wheelpuzz", 3)}},
  };
}

Lines mainViewLines() {
  return Lines{
             {"n1", {hide("object1")}},
             {"n2", {hide("object2")}},
         } +
         bulbcupsLines() + wheelcupsLines() +
         Lines{
             {"use2", {frame("lamp", 3)}},
             {"n8", {hide("object8")}},
             {"n7", {hide("object7")}},
             {"opennumber", {frame("cupboard1", 2)}},
         } +
         boxcupboardLines() + roundrotLines() + wheelpuzzLines() + Lines{{"use4", {frame("escapeway", 4)}}};
}

// What a view shows of its neighbours: every wide view and close-up is the main view seen
// closer, so the props beside the one it is about stand in it too, as picture-only twins, and
// follow the same flags as in the main view.
Lines seen(const std::vector<std::string>& props) {
  Lines out;
  for (const auto& p : props) {
    if (p == "object1") out = out + Lines{{"n1", {hide("object1")}}};
    else if (p == "object2") out = out + Lines{{"n2", {hide("object2")}}};
    else if (p == "object7") out = out + Lines{{"n7", {hide("object7")}}};
    else if (p == "object8") out = out + Lines{{"n8", {hide("object8")}}};
    else if (p == "cupboard1") out = out + Lines{{"opennumber", {frame("cupboard1", 2)}}};
    else if (p == "lamp") out = out + Lines{{"use2", {frame("lamp", 3)}}};
    else if (p == "bulbcups") out = out + bulbcupsLines();
    else if (p == "wheelcups") out = out + wheelcupsLines();
    else if (p == "boxcupboard") out = out + boxcupboardLines();
    else if (p == "roundrot") out = out + roundrotLines();
    else if (p == "wheelpuzz") out = out + wheelpuzzLines();
  }
  return out;
}

std::vector<Scene> scenes() {
  return {
      // scene  targets  pick-ups  restore lines, in order: the neighbours first, then the
      // scene's own lines
      {"bg1", {}, {}, mainViewLines()},
      {"s1", {}, {}, seen({"object7", "roundrot", "boxcupboard", "lamp", "bulbcups"}) +
                         Lines{{"n1", {hide("object1")}}, {"opennumber", {frame("cupboard1", 2)}}, {"n8", {hide("object8")}}}},
      {"s2", {}, {1}, seen({"cupboard1", "object7"})},
      {"s3", {}, {}, seen({"boxcupboard", "object2", "wheelpuzz"}) + bulbcupsLines() + wheelcupsLines()},
      {"s4", {1}, {}, seen({"boxcupboard", "wheelcups"}) + Lines{{"use1", {hide("hitobj1"), frame("bulbcups", 4)}}, {"n4", {frame("bulbcups", 5)}}}},
      {"s5", {3}, {}, seen({"object2"}) + Lines{{"use3", {hide("hitobj3"), frame("wheelcups", 4)}}, {"k7", {frame("wheelcups", 5)}}} + bulbcupsLines()},
      // the lamp seen close, alone on its wall: no neighbour to restore
      {"s6", {2}, {}, {{"use2", {hide("hitobj2"), frame("lamp", 3)}}}},
      {"s43", {}, {}, {}},
      {"s8", {}, {2}, seen({"bulbcups", "wheelcups"})},
      // the cupboard fills the frame; only the edges of the door and the pinboard show beside it
      {"s9", {}, {}, {{"opennumber", {hide("hita5"), frame("cupboard1", 2)}}}},
      {"s10", {}, {}, {}},
      {"s11", {}, {}, seen({"object1", "cupboard1", "roundrot", "boxcupboard"}) + Lines{{"n7", {hide("object7")}}}},
      {"s12", {}, {7}, seen({"object1", "cupboard1", "roundrot"})},
      {"s13", {}, {}, seen({"bulbcups"}) + boxcupboardLines()},
      {"s14", {5}, {}, seen({"object7", "lamp"}) + Lines{{"use5", {hide("hitobj5"), frame("roundrot", 3)}}, {"openround", {frame("roundrot", 4)}}}},
      {"s15", {}, {8}, {}},
      {"s17",
       {6, 7, 8},
       {},
       {{"use6", {frame("wheelpuzz.bell1", 2), hide("hitobj6")}},
        {"use7", {frame("wheelpuzz.bell2", 2), hide("hitobj7")}},
        {"use8", {frame("wheelpuzz.bell3", 2), hide("hitobj8")}},
        {"use6 & use7 & use8", {frame("wheelpuzz", 2)}},
        {"openwheels", {frame("wheelpuzz", 3)}}}},
      {"s18", {4}, {}, seen({"cupboard1", "object8"}) + Lines{{"use4", {hide("hitobj4")}}}},
      {"s19",
       {},
       {},
       seen({"lamp", "bulbcups"}) + Lines{{"n1", {hide("object1")}}, {"opennumber", {frame("cupboard1", 2)}}} + boxcupboardLines() +
           roundrotLines() + Lines{{"n8", {hide("object8")}}, {"n7", {hide("object7")}}, {"use4", {hide("hita7"), frame("escapeway", 4)}}}},
  };
}

level5* workshop(RoomEngine& r) { return dynamic_cast<level5*>(&r); }

// Item 5 on a bell: fitted only once all three pieces are gathered. The third bell opens the
// wheels; the last piece fitted takes the item out of the strip.
UseRule bellRule(int rule, int target, const std::string& bell) {
  return {rule,
          level5::kStackedItem,
          target,
          "ggvar",
          {call([](RoomEngine& r) {
             if (auto* w = workshop(r)) w->spendPiece();
           }),
           frame("wheelpuzz." + bell, 2), hide("hitobj" + std::to_string(target)),
           onlyIf("use6 & use7 & use8", frame("wheelpuzz", 2)), onlyIf("use6 & use7 & use8", ad()),
           call([](RoomEngine& r) {
             if (auto* w = workshop(r); w && w->ggcout == 0) r.removeItem(level5::kStackedItem);
           })},
          Ad::No,
          false};
}

std::vector<UseRule> rules() {
  return {
      // rule item target condition effects, in order                                            ad
      {1, 3, 1, "", {stopCover(true), frame("bulbcups", 2), hide("hitobj1")}, Ad::Yes},
      {2, 4, 2, "", {stopCover(true), frame("lamp", 2), hide("hitobj2")}, Ad::Yes},
      {3, 11, 3, "", {stopCover(true), frame("wheelcups", 2), hide("hitobj3")}, Ad::Yes},
      {4, 13, 4, "", {stopCover(true), frame("escapeway", 2), hide("hitobj4")}, Ad::Yes},
      {5, 10, 5, "", {stopCover(true), frame("roundrot", 2), hide("hitobj5")}, Ad::Yes},
      bellRule(6, 6, "bell1"),
      bellRule(7, 7, "bell2"),
      bellRule(8, 8, "bell3"),
  };
}

std::vector<Panel> panels() {
  return {
      // item panel restore lines on closing, in order                                     ending
      {1, 1, {{"ph1", {frame("icon", 2)}}}, emptied("n3", "a3")},
      {6, 2, {{"ph2", {frame("icon", 2)}}}, kept()},
      {7, 3, {{"ph3", {frame("icon", 2)}}}, kept()},
      {8, 4, {{"ph4", {frame("icon", 2)}}}, kept()},
      // closed over an unsolved tap sequence, the lid goes back on; the icon's frame 3 falls
      // back to frame 2 at once, hiding what has been taken out of it
      {9, 5, {{"ph5", {frame("icon", 1), frame("boxx", 1)}}, {"opengear", {frame("icon", 3), frame("boxx", 3)}}}, emptied("n10 & k6", "a10")},
      {12, 6, {{"ph6", {frame("icon", 2)}}}, kept()},
  };
}

}  // namespace

RoomData level5::roomData() {
  RoomData d;
  d.room = 5;
  d.items = 13;
  d.flags = {"opennumber", "opengear", "openglow", "openround", "openwheels", "k5", "k6", "k7", "ggvar"};
  d.zoomarr = {"s1", "s3", "s6", "s8", "s11", "s13", "s14", "s17", "s19"};
  d.hotspots = {{"hita", "s3", "s4"},   {"hita1", "s3", "s5"},  {"hita2", "s1", "s2"},  {"hita3", "s1", "s9"},
                {"hita4", "s1", "s15"}, {"hita5", "s9", "s10"}, {"hita6", "s11", "s12"}, {"hita7", "s19", "s18"}};
  // "s7", "s16" and "s20" (frames 9, 18, 22) are reached by nothing in the workshop: plain walls
  // with no script and no back label.
  d.backLabels = {{"s2", "s1"}, {"s9", "s1"},   {"s15", "s1"}, {"s4", "s3"},   {"s5", "s3"},
                  {"s43", "s6"}, {"s10", "s9"}, {"s12", "s11"}, {"s18", "s19"}};
  d.slide = {0.5, PanelSlide::Out::Right};
  d.clearHighlightsOnMainView = false;
  d.stackedItem = kStackedItem;
  d.completionLabel = "scorepage";
  // The last room unlocks nothing: no incFunc.
  d.completion = {CompletionStep::ShowStopCover, CompletionStep::HideBackbtn, CompletionStep::HideOptions, CompletionStep::ScoreFunc};
  d.scenes = scenes();
  d.rules = rules();
  d.panels = panels();
  d.removals = {
      // freefun  condition  item
      {1, "opengear", 6, Ad::No},
      {2, "openglow", 7, Ad::No},
      {3, "openround", 8, Ad::No},
      {4, "openwheels", 12, Ad::No},
  };
  d.targetPictures = {
      // target  what it lies on: the keyhole's cabinet, the lamp's socket, the bolted cabinet, the
      // door's handle plate, the ring machine's crank socket, the bells' empty axles
      {1, "bulbcups"}, {2, "lamp"}, {3, "wheelcups"}, {4, "escapeway"}, {5, "roundrot"},
      {6, "wheelpuzz.bell1"}, {7, "wheelpuzz.bell2"}, {8, "wheelpuzz.bell3"},
  };
  return d;
}

void level5::addfun1(PointerEvent& e) {
  // The piece is hidden, its k flag set and item 5 put in the strip (its one slot, claimed by the
  // first piece only); then the count.
  RoomEngine::addfun1(e);
  ++ggcout;
  if (ggcout == 3) flags().set("ggvar");
  showCount();
}

void level5::spendPiece() {
  --ggcout;
  showCount();
}

void level5::showCount() { strip.icon(kStackedItem).child<TextField>("wheel_txt").setText(std::to_string(ggcout)); }

void level5::describeFields(nlohmann::json& fields) const {
  RoomEngine::describeFields(fields);
  fields["ggcout"] = ggcout;
}

}  // namespace tw
