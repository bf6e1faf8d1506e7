// The kitchen and radio room as tables: its scenes and what each one arms and restores, its eight
// use rules, its six close-up panels, its three removals and its completion. Each table is
// written in the order in which the room applies it, a later restore line winning.
#include "rooms/level4/level4.h"


namespace tw {
namespace {

// The radio and its strip of buttons, wherever the radio stands.
Lines radioLines() {
  return {
      {"use2", {frame("radio", 2)}},
      {"ph5", {frame("radio.button", 2)}},
      {"ph6", {frame("radio.button", 3)}},
      {"ph7", {frame("radio.button", 4)}},
      {"ph8", {frame("radio.button", 5)}},
  };
}

Lines bookstandLines() {
  return {
      {"ph1", {frame("bookstand", 2)}},
      {"ph2", {frame("bookstand", 3)}},
      {"ph3", {frame("bookstand", 4)}},
  };
}

Lines pictureLines() {
  return {
      {"use1", {frame("scinarry", 2)}},
      {"opennature", {frame("scinarry", 3)}},
  };
}

Lines tvLines() {
  return {
      {"use5", {frame("tv", 2)}},
      {"ph17", {frame("tv", 3)}},
      {"openscinary", {frame("tv", 4)}},
  };
}

const char* const kClocksDone = "ph49 & ph50";

Lines radarLines() { return {{kClocksDone, {frame("rader", 3)}}}; }

Lines exitLines() {
  return {
      {"use7", {frame("escapeway", 4)}},
      {"ph22", {frame("escapeway", 9)}},
  };
}

Lines mainViewLines() {
  return Lines{{"n11", {hide("object11")}}} + bookstandLines() + pictureLines() +
         Lines{{"opennumber", {frame("keycups", 2)}}} + radioLines() +
         Lines{
             {"openlevel", {frame("coffeecups", 2)}},
             {"opencoffee", {frame("woodcups", 2)}},
             {"opencolors", {frame("remotecups", 2)}},
         } +
         radarLines() + tvLines() + exitLines() + Lines{{"use8", {frame("escapeway", 13)}}};
}

std::vector<Scene> scenes() {
  return {
      // scene  targets  pick-ups  restore lines, in order
      {"bg1", {}, {}, mainViewLines()},
      {"s1", {5}, {}, Lines{{"use5", {hide("hitobj5"), frame("tv", 2)}}, {"ph17", {frame("tv", 3)}}, {"openscinary", {frame("tv", 4)}}}},
      {"s2", {}, {}, bookstandLines()},
      {"s3", {}, {}, {{"use1", {hide("hita1"), frame("scinarry", 2)}}, {"opennature", {frame("scinarry", 3)}}}},
      {"s4", {1}, {}, {{"use1", {hide("hitobj1"), frame("scinarry", 2)}}}},
      // looking at the postcard on the fridge is what the picture's slats wait for
      {"s43", {}, {}, {{"", {setFlag("ph4")}}}},
      {"s7", {}, {}, {{"opennumber", {hide("hita2"), frame("keycups", 2)}}}},
      {"s8", {}, {}, {}},
      {"s9", {}, {}, radioLines()},
      {"s10", {2}, {}, Lines{{"use2", {hide("hitobj2"), frame("radio", 2)}}} + radioLines()},
      {"s11", {}, {}, radioLines() + Lines{{"openlevel", {hide("hita4"), frame("coffeecups", 2)}}}},
      {"s12", {}, {}, {}},
      {"s13", {}, {}, {{"opencoffee", {hide("hita5"), frame("woodcups", 2)}}}},
      {"s14", {}, {}, {}},
      {"s15", {}, {}, {{"opencolors", {hide("hita6"), frame("remotecups", 2)}}}},
      {"s16", {}, {}, {}},
      {"s17", {}, {}, {{kClocksDone, {hide("hita7"), frame("rader", 3)}}}},
      {"s18", {}, {}, {}},
      {"s19", {}, {11}, {}},
      {"s21", {7}, {}, radarLines() + Lines{{"use7", {hide("hitobj7"), frame("escapeway", 4)}}, {"ph22", {frame("escapeway", 9)}}}},
      {"s22",
       {},
       {},
       pictureLines() + Lines{{"n11", {hide("object11"), hide("hit11")}}} + radarLines() + exitLines() +
           Lines{{"use8", {hide("hita9"), frame("escapeway", 13)}}}},
      {"s23", {8}, {}, {}},
  };
}

std::vector<UseRule> rules() {
  return {
      // rule item target condition effects, in order                                               ad
      {1, 1, 1, "", {frame("scinarry", 2), hide("hitobj1")}, Ad::Yes},
      {2, 3, 2, "", {frame("radio", 2), hide("hitobj2")}, Ad::Yes},
      {3, 2, 3, "", {stopCover(true), frame("panel2_mc.woods", 2), hide("panel2_mc.hitobj3")}, Ad::Yes},
      {4, 6, 4, "", {stopCover(true), frame("panel3_mc.books", 2), hide("panel3_mc.hitobj4")}, Ad::No},
      {5, 8, 5, "", {frame("tv", 2), hide("hitobj5")}, Ad::Yes},
      // the target lives on the rope's frame 2 and goes with it
      {6, 12, 6, "", {frame("panel6_mc.ropes", 3)}, Ad::No},
      {7, 13, 7, "", {frame("escapeway", 4), hide("hitobj7")}, Ad::Yes},
      {8, 14, 8, "", {stopCover(true), frame("escapeway", 2), hide("hitobj8")}, Ad::No},
  };
}

std::vector<Panel> panels() {
  return {
      // item panel restore lines on closing, in order                                      ending
      {4,
       1,
       {{"ph10", {frame("icon.red1", 2)}},
        {"ph11", {frame("icon.red2", 2)}},
        {"ph12", {frame("icon.red3", 2)}},
        {"ph13", {frame("icon.t1", 9)}},
        {"ph14", {frame("icon.t2", 9)}},
        {"ph15", {frame("icon.t3", 9)}}},
       kept()},
      {5, 2, {{"use3", {frame("icon", 5)}}, {"!(n6 & n7)", {frame("icon", 6)}}}, emptied("n6 & n7", "a6")},
      {7, 3, {{"use4", {frame("icon", 3), frame("books", 3)}}}, kept()},
      // closed over the lock, the caddy's lid goes back down and its dials start afresh
      {11, 4, {{"ph19", {frame("icon", 1), frame("jadies", 1)}}, {"openjadi", {frame("icon", 2), frame("jadies", 3)}}}, emptied("n12", "a12")},
      {10, 5, {{"ph18", {frame("icon", 2)}}}, kept()},
      {9, 6, {{"ph20", {frame("icon", 2)}}, {"use6", {frame("icon", 3)}}}, emptied("n13", "a13")},
  };
}

}  // namespace

RoomData level4::roomData() {
  RoomData d;
  d.room = 4;
  d.items = 14;
  d.flags = {"opennature", "opennumber", "openlevel", "opencoffee", "opencolors", "openscinary", "openjadi"};
  d.zoomarr = {"s1", "s2", "s3", "s43", "s7", "s9", "s11", "s13", "s15", "s17", "s19", "s22"};
  d.hotspots = {
      {"hita1", "s3", "s4"},   {"hita2", "s7", "s8"},   {"hita3", "s9", "s10"},
      {"hita4", "s11", "s12"}, {"hita5", "s13", "s14"}, {"hita6", "s15", "s16"},
      {"hita7", "s17", "s18"}, {"hita8", "s22", "s21"}, {"hita9", "s22", "s23"},
      // the door's neighbours in "s22" lead where they lead from the main view
      {"hit3", "s22", "s3"},   {"hit11", "s22", "s19"}, {"hit10", "s22", "s17"},
  };
  // "s5", "s6" and "s20" (frames 6, 7, 22) are plain walls that nothing leads to: the room gives
  // them no script.
  d.backLabels = {{"s4", "s3"},   {"s8", "s7"},   {"s10", "s9"},  {"s12", "s11"}, {"s14", "s13"},
                  {"s16", "s15"}, {"s18", "s17"}, {"s21", "s22"}, {"s23", "s22"}};
  d.slide = {0.5, PanelSlide::Out::Right};
  d.clearHighlightsOnMainView = false;
  d.completionLabel = "escapepage";
  d.completion = {CompletionStep::ShowStopCover, CompletionStep::HideBackbtn, CompletionStep::HideOptions,
                  CompletionStep::IncFunc, CompletionStep::ScoreFunc};
  d.scenes = scenes();
  d.rules = rules();
  d.panels = panels();
  d.removals = {
      // freefun  condition  item  ad
      {1, "opencoffee", 4, Ad::No},
      {2, "opencolors", 7, Ad::No},
      {3, "openjadi", 10, Ad::No},
  };
  // A target tapped with nothing in hand shakes the thing it lies on, so a socket, a hatch or a
  // keyhole says "not like this" instead of nothing; the key on its nail swings, out of reach.
  d.targetPictures = {
      // target  what it lies on
      {1, "scinarry"}, {2, "radio"}, {3, "panel2_mc.woods"}, {4, "panel3_mc.books"},
      {5, "tv"}, {6, "panel6_mc.ropes"}, {7, "escapeway.keyhigh"}, {8, "escapeway"},
  };
  return d;
}

}  // namespace tw
