// The living room as tables: its scenes and what each one arms and restores, its use rules, its
// four close-up panels, its two removals and its completion. Each table is written in the order
// in which the room applies it, a later restore line winning over an earlier one.
#include "rooms/level2/level2.h"

#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {
namespace {

// The four pots take their items once the clue of item 3 is read; the fourth, whichever it is,
// lets item 3 go.
const char* const kAllPots = "use3 & use4 & use5 & use6";

// The picture frame of "s4" and its copy in the main view. Each red button starts one 600 ms
// step of the frame once only (ph16, ph17); the step's own frame sets ph14 or ph15.
Lines photoframe3Lines() {
  return {
      {"ph12 & !ph16", {setFlag("ph16"), frame("photoframe3", 2)}},
      {"ph14", {frame("photoframe3", 5)}},
      {"openhouse", {frame("photoframe3", 1)}},
      {"ph13 & !ph17", {setFlag("ph17"), frame("photoframe3", 4)}},
      {"ph15", {frame("photoframe3", 6)}},
      {"openred", {frame("photoframe3", 7)}},
      // the plaques on the frame light with each grid put in order: where the player lands
      // after a grid, the frame says what was done and what comes next
      {"openhouse", {frame("photoframe3.plaques", 2)}},
      {"openred", {frame("photoframe3.plaques", 3)}},
  };
}

// The brown pot and its wheel after each turn, wherever the two stand.
Lines wheelLines() {
  return {
      {"ph18", {frame("brownpot", 8), frame("wheel", 2)}},
      {"ph19", {frame("brownpot", 15), frame("wheel", 3)}},
      {"ph20", {frame("brownpot", 21), frame("wheel", 4)}},
  };
}

Lines mainViewLines() {
  return Lines{
             // 1. the sofa and the two items lying in the room
             {"ph1", {frame("sofa", 2)}},
             {"n3", {hide("object3")}},
             {"n4", {hide("object4")}},
             // 2. the small picture frames and their red buttons
             {"use1", {frame("photoframe1", 2), frame("redbut1.ready", 2)}},
             {"ph12", {frame("redbut1", 2), frame("redbut1.ready", 1)}},
             {"use2", {frame("photoframe2", 2)}},
             {"use2 & openhouse", {frame("redbut2.ready", 2)}},
             {"ph13", {frame("redbut2", 2), frame("redbut2.ready", 1)}},
         } +
         photoframe3Lines() +  // 3.
         Lines{
             // 4. the cat and the four pots
             {"use7", {frame("catpuz", 2)}},
             {"openanimals", {frame("catpuz", 3)}},
             {"use3", {frame("orange1", 2)}},
             {"use4", {frame("green1", 2)}},
             {"use5", {frame("red1", 2)}},
             {"use6", {frame("blue1", 2)}},
             // 5. the brown pot and its wheel
             {"use11", {frame("brownpot", 2)}},
         } +
         wheelLines() +
         Lines{
             // 6. the cups, the star, the green pot and the door
             {"use8", {frame("bottcups", 3)}},
             {"opencolors", {frame("starpuz", 2)}},
             {"use9", {frame("greenpot", 2)}},
             {"opendoor", {frame("escapeway", 2)}},
         };
}

std::vector<Scene> scenes() {
  return {
      // scene  targets  pick-ups  restore lines, in order
      {"bg1", {}, {}, mainViewLines()},
      {"s1", {}, {}, {{"ph1", {frame("sofa", 2)}}}},
      {"s2", {1}, {}, {{"use1", {frame("photoframe1", 2), hide("hitobj1"), frame("redbut1.ready", 2)}}, {"ph12", {frame("redbut1", 3), frame("redbut1.ready", 1)}}}},
      {"s3",
       {2},
       {},
       {{"use2", {frame("photoframe2", 2), hide("hitobj2")}},
        {"use2 & openhouse", {frame("redbut2.ready", 2)}},
        {"ph13", {frame("redbut2", 3), frame("redbut2.ready", 1)}}}},
      {"s4", {}, {}, photoframe3Lines()},
      {"s5", {}, {3}, {{"n3", {hide("object3")}}}},
      {"s6",
       {3, 4, 5, 6},
       {},
       {{"use3", {hide("hitobj3"), frame("orange1", 2)}},
        {"use4", {hide("hitobj4"), frame("green1", 2)}},
        {"use5", {hide("hitobj5"), frame("red1", 2)}},
        {"use6", {hide("hitobj6"), frame("blue1", 2)}}}},
      // the colour box shows its close-up's state: lit once the four pots are planted, held once solved
      {"s43", {}, {}, {{kAllPots, {frame("colourbox", 2)}}, {"opencolors", {hide("hitc"), frame("starpuz", 2), frame("colourbox", 3)}}}},
      {"s7", {7}, {}, {{"use7", {hide("hitobj7"), frame("catpuz", 2)}}, {"openanimals", {frame("catpuz", 3)}}}},
      // the green planter stands at the lower right of the sideboard's view, as in the main view
      {"s8", {11}, {}, Lines{{"use8", {frame("bottcups", 3)}}, {"use11", {hide("hitobj11"), frame("brownpot", 2)}}} + wheelLines() + Lines{{"use9", {frame("greenpot", 2)}}}},
      {"s10", {}, {}, {{"ph20", {frame("brownpot", 20)}}}},
      {"s11", {8}, {}, Lines{{"use8", {hide("hitobj8"), frame("bottcups", 3)}}, {"use11", {frame("brownpot", 2)}}} + wheelLines()},
      {"s12", {9}, {}, {{"use9", {frame("greenpot", 2), hide("hitobj9")}}}},
      {"s13", {}, {4}, {{"n4", {hide("object4")}}}},
      {"s15", {}, {}, {}},
      {"s16",
       {},
       {},
       {{"use2", {frame("photoframe2", 2)}},
        {"use2 & openhouse", {frame("redbut2.ready", 2)}},
        {"ph13", {frame("redbut2", 2), frame("redbut2.ready", 1)}},
        {"n3", {hide("object3")}},
        // what stands right of the door in the main view: small frame 1, its button, the box
        {"use1", {frame("photoframe1", 2), frame("redbut1.ready", 2)}},
        {"ph12", {frame("redbut1", 2), frame("redbut1.ready", 1)}},
        {"n4", {hide("object4")}},
        {"use7", {frame("catpuz", 2)}},
        {"openanimals", {frame("catpuz", 3)}},
        {"opendoor", {hide("hita1"), frame("escapeway", 2)}}}},
      {"s18", {}, {}, {}},
      {"s19", {}, {}, {}},
      // until the four pots are planted a veil with the planted pots lies over the still colours
      {"s20", {}, {}, {{kAllPots, {hide("notyet")}}}},
  };
}


void beckonCard(RoomEngine& room) { room.runtime().cues().beckon(room.at("panel3_mc.cllue.join1"), true); }

std::vector<UseRule> rules() {
  return {
      // rule item target condition effects, in order                                          ad
      // rules 1 and 2 also light their red button's ring when the button would now work
      {1, 1, 1, "", {frame("photoframe1", 2), hide("hitobj1"), frame("redbut1.ready", 2)}, Ad::Yes},
      {2, 2, 2, "", {frame("photoframe2", 2), hide("hitobj2"), onlyIf("openhouse", frame("redbut2.ready", 2))}, Ad::No},
      {3, 7, 3, "ph2", {frame("orange1", 2), hide("hitobj3"), onlyIf(kAllPots, freefun(2))}, Ad::No},
      {4, 5, 4, "ph2", {frame("green1", 2), hide("hitobj4"), onlyIf(kAllPots, freefun(2))}, Ad::No},
      {5, 8, 5, "ph2", {frame("red1", 2), hide("hitobj5"), onlyIf(kAllPots, freefun(2))}, Ad::Yes},
      {6, 6, 6, "ph2", {frame("blue1", 2), hide("hitobj6"), onlyIf(kAllPots, freefun(2))}, Ad::No},
      {7, 10, 7, "", {frame("catpuz", 2), hide("hitobj7")}, Ad::Yes},
      {8, 12, 8, "", {stopCover(true), frame("bottcups", 2), hide("hitobj8")}, Ad::No},
      {9, 13, 9, "", {frame("greenpot", 2), hide("hitobj9")}, Ad::Yes},
      // the target lives on cllue's frame 2 and goes with it; the card, the one thing left to
      // press, calls for the finger until it is laid on the sheet (it goes with frame 3)
      {10, 15, 10, "", {frame("panel3_mc.cllue", 3), call(beckonCard)}, Ad::No},
      {11, 11, 11, "", {frame("brownpot", 2), hide("hitobj11")}, Ad::Yes},
  };
}

std::vector<Panel> panels() {
  return {
      // item panel restore lines on closing, in order                                    ending
      {3, 1, {{"ph2", {frame("icon", 2)}}}, kept()},
      // closed over an unsolved lock, the lid goes back on
      {4, 2, {{"ph8", {frame("icon", 1), frame("box", 1)}}, {"opennumber", {frame("icon", 2), frame("box", 3)}}}, emptied("n14", "a14")},
      {9, 3, {{"ph9", {frame("icon", 2)}}, {"use10", {frame("icon", 3)}}, {"ph11", {frame("icon", 4)}}}, kept()},
      {14, 4, {{"ph10", {frame("icon", 2)}}}, emptied("n15", "a15")},
  };
}

}  // namespace

RoomData level2::roomData() {
  RoomData d;
  d.room = 2;
  d.items = 15;
  d.flags = {"openhouse", "openred", "opencolors", "opennumber", "opendoor", "openanimals"};
  d.zoomarr = {"s1", "s2", "s3", "s4", "s5", "s6", "s43", "s7", "s8", "s12", "s13", "s16"};
  d.hotspots = {{"hita", "s8", "s11"},
                {"hita1", "s16", "s15"},
                {"hitc", "s43", "s20"},
                // The door's view shows its neighbours as the main view does; each answers a tap as
                // it does there (hitd<K> goes where the main view's hit<K> goes), so the view that
                // looks like a map of the wall works like one.
                {"hitd2", "s16", "s2"},
                {"hitd3", "s16", "s3"},
                {"hitd5", "s16", "s5"},
                {"hitd8", "s16", "s7"},
                {"hitd11", "s16", "s13"}};
  // "s9", "s14" and "s17" (frames 11, 16, 19) are plain walls that nothing leads to: the room
  // gives them no script and no back label.
  d.backLabels = {{"s11", "s8"}, {"s15", "s16"}, {"s18", "s4"}, {"s19", "s4"}, {"s20", "s43"}};
  d.slide = {1.0, PanelSlide::Out::Left};
  d.clearHighlightsOnMainView = true;
  d.completionLabel = "escapepage";
  d.completion = {CompletionStep::HideBackbtn, CompletionStep::HideOptions, CompletionStep::IncFunc, CompletionStep::ScoreFunc};
  d.scenes = scenes();
  d.rules = rules();
  d.panels = panels();
  d.targetPictures = {
      // target  what it lies on, which shakes its head at an empty hand: the two small frames, the
      // four pots, the carousel's keyhole, the cupboard's lock, the planter, the envelope's place
      // for the sheet, the pot's gear socket
      {1, "photoframe1"}, {2, "photoframe2"}, {3, "orange1"}, {4, "green1"}, {5, "red1"}, {6, "blue1"},
      {7, "catpuz"}, {8, "bottcups"}, {9, "greenpot"}, {10, "panel3_mc.cllue"}, {11, "brownpot"},
  };
  d.tapBounces = {
      // scene  furniture that answers a tap with a bounce, wherever nothing on it answers itself
      {"s1", "sofa"},
      {"s2", "photoframe1"}, {"s2", "redbut1"},
      {"s3", "photoframe2"}, {"s3", "redbut2"},
      {"s4", "photoframe3"},
      {"s6", "orange1"}, {"s6", "green1"}, {"s6", "red1"}, {"s6", "blue1"}, {"s6", "sillcard"},
      {"s43", "starpuz"}, {"s43", "colourbox"},
      {"s7", "catpuz"},
      {"s8", "brownpot"}, {"s8", "wheel"}, {"s8", "bottcups"}, {"s8", "greenpot"},
      {"s10", "brownpot"},
      {"s11", "bottcups"}, {"s11", "brownpot"}, {"s11", "wheel"},
      {"s12", "greenpot"},
      {"s15", "puzzleb4"},  // the lock's plate, with the card engraved on it
      {"s20", "puzzleb5"},  // the board, with its key card painted on
      // the envelope's card, in whatever scene the panel slides in over
      {"", "panel3_mc.cllue"},
      {"s16", "escapeway"}, {"s16", "catpuz"}, {"s16", "photoframe1"}, {"s16", "photoframe2"}, {"s16", "redbut1"}, {"s16", "redbut2"},
  };
  d.removals = {
      // freefun  condition  item  ad
      {1, "opendoor", 9, Ad::Yes},
      {2, kAllPots, 3, Ad::Yes},
  };
  return d;
}

}  // namespace tw
