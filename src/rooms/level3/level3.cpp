// The study as tables: its scenes and what each one arms and restores, its seven use rules, its
// eight close-up panels, its two removals and its completion. Each table is written in the order
// in which the room applies it, a later restore line winning over an earlier one.
#include "rooms/level3/level3.h"

#include <initializer_list>
#include <string>

namespace tw {
namespace {

// The picture frame over the tank: swung open (ph5), the crank key turned in it (use4), its
// lever pulled (ph6).
Lines pictureLines() {
  return {
      {"ph5", {frame("phframe", 2)}},
      {"use4", {frame("phframe", 4)}},
      {"ph6", {frame("phframe", 6)}},
  };
}

// The bookcase swings aside once the lever is pulled, and stands open once it has swung all the
// way (ph7). Left halfway, it swings again from the start.
Lines passageLines() {
  return {
      {"ph6 & !ph7", {play("sec_bg", 2)}},
      {"ph7", {frame("sec_bg", 15)}},
  };
}

// The two cupboards and the key box of the far side, wherever they stand.
Lines cupboardLines() {
  return {
      {"use5", {frame("lettercups", 4)}},
      {"n11", {frame("lettercups", 5)}},
      {"openletter", {frame("bulbboxcups", 2)}},
      {"n13", {frame("bulbboxcups", 3)}},
  };
}

// A close-up also shows the neighbours of what it looks at, as pictures that agree with the
// room: these lines put them on the frames the flags call for.
Lines tankTwin() { return {{"use1", {frame("fishtang", 5)}}}; }
Lines rodboxTwin() { return {{"openfish", {frame("rodboxx", 2)}}}; }
Lines keysboxTwin() { return {{"openarrows", {frame("keysbox", 2)}}}; }
Lines lampTwin() { return {{"use6", {frame("bulbss", 3)}}}; }
Lines itemsLying(std::initializer_list<int> items) {
  Lines lines;
  for (int n : items) lines.push_back({"n" + std::to_string(n), {hide("object" + std::to_string(n))}});
  return lines;
}

Lines mainViewLines() {
  return Lines{
             // the four things lying about, drawn where they lie until taken
             {"n1", {hide("object1")}},
             {"n3", {hide("object3")}},
             {"n4", {hide("object4")}},
             {"n10", {hide("object10")}},
             {"use1", {frame("fishtang", 5)}},
         } +
         pictureLines() + Lines{{"openfish", {frame("rodboxx", 2)}}} + passageLines();
}

std::vector<Scene> scenes() {
  return {
      // scene  targets  pick-ups  restore lines, in order
      {"bg1", {}, {}, mainViewLines()},
      {"s1",
       {},
       {},
       cupboardLines() + Lines{{"openarrows", {frame("keysbox", 2)}}, {"use6", {frame("bulbss", 3)}}, {"use7", {frame("escapeway", 4)}}}},
      {"s2", {}, {}, Lines{{"", {setFlag("ph1")}}} + pictureLines() + rodboxTwin()},
      {"s3", {}, {1}, rodboxTwin()},
      {"s5", {1}, {}, Lines{{"use1", {hide("hitobj1"), frame("fishtang", 5)}}, {"n4", {hide("object4")}}} + passageLines() + pictureLines()},
      {"s6", {}, {3}, {}},
      {"s43", {}, {4}, tankTwin() + rodboxTwin()},
      {"s7", {}, {}, pictureLines()},
      {"s8", {}, {}, Lines{{"openfish", {hide("hita1"), frame("rodboxx", 2)}}} + tankTwin() + pictureLines() + itemsLying({1, 4})},
      {"s9", {}, {}, rodboxTwin() + itemsLying({1, 4})},
      {"s10", {}, {}, passageLines() + Lines{{"use1", {frame("fishtang", 5)}}} + pictureLines() + Lines{{"n4", {hide("object4")}}} + rodboxTwin() + itemsLying({3})},
      {"s11", {}, {10}, {}},
      {"s12", {}, {}, Lines{{"use5", {frame("lettercups", 4)}}, {"n11", {frame("lettercups", 5)}}, {"openletter", {hide("hita3"), frame("bulbboxcups", 2)}}, {"n13", {frame("bulbboxcups", 3)}}} + keysboxTwin()},
      {"s13", {}, {}, cupboardLines()},
      {"s14", {}, {}, Lines{{"openarrows", {frame("keysbox", 2)}}} + cupboardLines()},
      {"s15", {}, {}, {{"openarrows", {hide("hita8"), frame("keysbox", 2)}}}},
      {"s16", {6}, {}, {{"use6", {hide("hitobj6"), frame("bulbss", 3)}}}},
      {"s17", {}, {}, {{"", {setFlag("ph11")}}}},
      {"s18", {}, {}, {{"", {setFlag("ph12")}}}},
      {"s20", {}, {}, {}},
      {"s21", {7}, {}, Lines{{"use7", {hide("hitobj7"), frame("escapeway", 4)}}} + lampTwin()},
      {"s22", {}, {}, cupboardLines() + Lines{{"openarrows", {frame("keysbox", 2)}}, {"use6", {hide("hita5"), frame("bulbss", 3)}}, {"use7", {hide("hita4"), frame("escapeway", 4)}}}},
      {"s24", {5}, {}, {{"use5", {hide("hitobj5"), frame("lettercups", 4)}}, {"n11", {frame("lettercups", 5)}}, {"openletter", {frame("bulbboxcups", 2)}}, {"n13", {frame("bulbboxcups", 3)}}}},
      {"s25", {}, {}, {}},
  };
}

std::vector<UseRule> rules() {
  return {
      // rule item target condition effects, in order                                          ad
      {1, 2, 1, "", {stopCover(true), frame("fishtang", 2), hide("hitobj1")}, Ad::Yes},
      {2, 4, 2, "", {frame("panel5_mc.rods", 2), hide("panel5_mc.hitobj2")}, Ad::No},
      // the target lives on the rods' frame 2 and goes with it
      {3, 3, 3, "", {frame("panel5_mc.rods", 3)}, Ad::Yes},
      {4, 9, 4, "", {stopCover(true), frame("phframe", 3)}, Ad::Yes},
      {5, 10, 5, "", {stopCover(true), frame("lettercups", 2), hide("hitobj5")}, Ad::No},
      {6, 14, 6, "", {stopCover(true), frame("bulbss", 2), hide("hitobj6")}, Ad::Yes},
      {7, 15, 7, "", {stopCover(true), frame("escapeway", 2), hide("hitobj7")}, Ad::Yes},
  };
}

std::vector<Panel> panels() {
  return {
      // item panel restore lines on closing, in order                                    ending
      // closed over an unsolved lock, the lid goes back on
      {1, 1, {{"ph2", {frame("icon", 1), frame("boxx", 1)}}, {"opencolor", {frame("icon", 2), frame("boxx", 3)}}}, emptied("n2", "a2")},
      {5, 2, {}, emptied("n6", "a6")},
      {6, 3, {{"ph3", {frame("icon", 2)}}}, emptied("n7", "a7")},
      {7, 4, {{"ph4", {frame("icon", 2)}}}, kept()},
      {8, 5, {{"use2", {frame("icon", 2)}}, {"use3", {frame("icon", 3)}}}, emptied("n9", "a9")},
      {11, 6, {{"ph8", {frame("icon", 2)}}}, emptied("n12", "a22")},
      {12, 7, {{"ph9", {frame("icon", 2)}}}, kept()},
      {13, 8, {{"ph10", {frame("icon", 1), frame("bulbbox", 1)}}, {"openbutter", {frame("icon", 2), frame("bulbbox", 3)}}}, emptied("n14", "a14")},
  };
}

}  // namespace

RoomData level3::roomData() {
  RoomData d;
  d.room = 3;
  d.items = 15;
  d.flags = {"opencolor", "openfish", "openletter", "openbutter", "openarrows"};
  d.zoomarr = {"s2", "s3", "s5", "s6", "s43", "s7", "s8", "s10", "s11"};
  d.zoomarr1 = {"s12", "s14", "s17", "s18", "s22", "s22"};
  d.zoomarr1Scene = "s1";
  d.hotspots = {
      {"hita1", "s8", "s9"},   {"hita2", "s12", "s24"}, {"hita3", "s12", "s13"}, {"hita4", "s22", "s21"},
      {"hita5", "s22", "s16"}, {"hita6", "s14", "s15"}, {"hita8", "s15", "s25"},
  };
  // "s4", "s19" and "s23" (frames 5, 21, 25) are bare walls that nothing leads to: the room gives
  // them no script and no back label.
  d.backLabels = {
      {"s1", "s10"},  {"s9", "s8"},   {"s12", "s1"},  {"s14", "s1"},  {"s17", "s1"},  {"s18", "s1"},
      {"s22", "s1"},  {"s13", "s12"}, {"s24", "s12"}, {"s15", "s14"}, {"s16", "s22"}, {"s20", "s22"},
      {"s21", "s22"}, {"s25", "s15"},
  };
  d.slide = {1.0, PanelSlide::Out::Left};
  d.clearHighlightsOnMainView = true;
  d.completionLabel = "escapepage";
  d.completion = {CompletionStep::HideBackbtn, CompletionStep::ShowStopCover, CompletionStep::HideOptions, CompletionStep::IncFunc,
                  CompletionStep::ScoreFunc};
  d.scenes = scenes();
  d.rules = rules();
  d.panels = panels();
  // A target tapped with nothing in hand shakes the thing it lies on, so a socket or a keyhole
  // says "not like this" instead of nothing.
  d.targetPictures = {
      {1, "fishtang"}, {2, "panel5_mc.rods"}, {3, "panel5_mc.rods"}, {4, "phframe"},
      {5, "lettercups"}, {6, "bulbss"}, {7, "escapeway"},
  };
  // Furniture and things only to look at hop at a tap: the room saw the finger, and there is
  // nothing to do with them (the far wall's cupboards and key box open from their own views).
  d.tapBounces = {
      {"bg1", "sideboard"}, {"s5", "sideboard"},     {"s8", "sideboard"},   {"s10", "sideboard"},
      {"s43", "sideboard"}, {"s10", "sec_bg.case"},  {"s2", "jars"},        {"s22", "lettercups"},
      {"s22", "bulbboxcups"}, {"s22", "keysbox"},
  };
  d.removals = {
      // freefun  condition  item  ad
      {1, "openfish", 7, Ad::No},
      {2, "openletter", 12, Ad::No},
  };
  return d;
}

}  // namespace tw
