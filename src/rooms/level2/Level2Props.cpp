// The living room's props, frame by frame, and their picture-only twins for the views in which
// nothing may be pressed (the main view, and "s16" looking back into the room).
#include "rooms/level2/Level2Props.h"

#include "platform/ClassRegistry.h"
#include "props/PropClip.h"

namespace tw {
namespace {

using namespace props;

// sofa ("s1"): the seat lifts and shows items 1 and 2.
const PropScript kSofa = {
    frame(1, {stop(), control("seat1", {.flag = "ph1"})}),
    frame(2, {stop(), pickUp("object1"), pickUp("object2")}),
};

// redbut1 ("s2") works once item 1 sits in its frame; redbut2 ("s3") once item 2 sits in its
// frame and the house is in order. The press puts the cover up and takes the player to the large
// picture frame, whose step takes the cover down again.
const PropScript kRedbut1 = {
    frame(1, {stop(), control("buttt", {.when = "use1", .flag = "ph12"})}),
    frame(2, {stop(), showCover(), after(300, {label("s4")})}),
    frame(3, {stop()}),
};
const PropScript kRedbut2 = {
    frame(1, {stop(), control("buttt1", {.when = "use2 & openhouse", .flag = "ph13"})}),
    frame(2, {stop(), showCover(), after(300, {label("s4")})}),
    frame(3, {stop()}),
};

// A prop that only shows whether its item has been used on it.
// The plaques under the painting: dark, the house lit, both lit; each look stays until the room
// moves it on (left playing, the three looks cycled and the view never stood still).
const PropScript kPlaques = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop()}),
};

const PropScript kUsedState = {
    frame(1, {stop()}),
    frame(2, {stop()}),
};

// The colour box beside the star ("s43"): still and dull until the four pots are planted, lit
// while its colours run, every tile held once the pairs are made, as its close-up shows.
const PropScript kColourbox = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop()}),
};

// photoframe2 ("s3"): with item 2 in it, it holds items 9 and 10.
const PropScript kPhotoframe2 = {
    frame(1, {stop()}),
    frame(2, {stop(), pickUp("object9"), pickUp("object10")}),
};

// photoframe3 ("s4"): each red button starts a 600 ms step that opens one of the two swap grids.
// The step's flag is also put on the room's clock, so that leaving "s4" during the step does not
// lose it: the step is never replayed (ph16, ph17). The second step starts after the first
// step's frame has taken the cover down in the same restore, so it puts the cover up again.
const PropScript kPhotoframe3 = {
    frame(1, {stop()}),
    frame(2, {stop(), showCover(), setLater(600, "ph14"), after(600, {show(5)})}),
    frame(4, {stop(), showCover(), setLater(600, "ph15"), after(600, {show(6)})}),
    frame(5, {stop(), set("ph14"), hideCover(), hotspot("zoomswap", "s18")}),
    frame(6, {stop(), set("ph15"), hideCover(), hotspot("zoomswap1", "s19")}),
    frame(7, {stop(), pickUp("object5"), pickUp("object6"), pickUp("object7"), pickUp("object8")}),
};

// Its copy in the main view runs the same two steps, cover and hotspots aside: the main view
// starts a step when the player got out of "s2" or "s3" before the red button's jump to "s4",
// and the step's flag must then still come, or the swap grid would never open.
const PropScript kPhotoframe3Twin = {
    frame(1, {stop()}),
    frame(2, {stop(), setLater(600, "ph14"), after(600, {show(5)})}),
    frame(4, {stop(), setLater(600, "ph15"), after(600, {show(6)})}),
    frame(5, {stop()}),
    frame(6, {stop()}),
    frame(7, {stop(), hideTaken("object5"), hideTaken("object6"), hideTaken("object7"), hideTaken("object8")}),
};

// starpuz ("s43"): once the colour pairs are made, its own hitc plays the sequence that the dial
// lock of the box asks for; it can be watched again, and the flags it set stay.
const PropScript kStarpuz = {
    frame(1, {stop()}),
    // Once watched to its end, the star keeps its code in the windows: the blank windows over it
    // go, so the last digit stands as long as the first.
    frame(2, {stop(), control("hitc", {.playFrom = 3}), hideTaken("unwatched", "ph6")}),
    frame(3, {set("ph3")}),
    frame(15, {set("ph4")}),
    frame(31, {set("ph5")}),
    frame(52, {set("ph6")}),
    frame(74, {show(2)}),
};

// catpuz ("s7"): item 10 brings out the timing puzzle (frame 2), which leaves item 11 (frame 3).
const PropScript kCatpuz = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object11")}),
};

// wheel ("s8", "s11"): three turns, the first once item 11 sits in the brown pot; each turn plays
// one segment of the pot.
const PropScript kWheel = {
    frame(1, {stop(), control("wh1", {.when = "use11", .flag = "ph18", .drive = Drive{inRoom("brownpot"), {.play = 3}}})}),
    frame(2, {stop(), control("wh2", {.flag = "ph19", .drive = Drive{inRoom("brownpot"), {.play = 9}}})}),
    frame(3, {stop(), control("wh3", {.flag = "ph20", .drive = Drive{inRoom("brownpot"), {.play = 16}}})}),
    frame(4, {stop()}),
};

// brownpot ("s8", "s11"): three segments under the cover; after the last, item 12 shows below the
// pot (taken from "s10", not here) and botkey looks under it.
const PropScript kBrownpot = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {showCover()}),
    frame(8, {stop(), hideCover()}),
    frame(9, {showCover()}),
    frame(15, {stop(), hideCover()}),
    frame(16, {showCover()}),
    frame(21, {stop(), hideCover(), hideTaken("object12"), hotspot("botkey", "s10")}),
};

// brownpot seen from below ("s10").
const PropScript kBrownpotBelow = {
    frame(1, {stop()}),
    frame(20, {stop(), pickUp("object12")}),
};

// bottcups ("s11"): item 12 opens it under the cover the rule put up; 300 ms later item 13.
const PropScript kBottcups = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), pickUp("object13"), hideCover()}),
};

// escapeway ("s16", "bg1"): the open door ends the room.
const PropScript kEscapeway = {
    frame(1, {stop()}),
    frame(2, {stop(), completion()}),
};

// The close-ups. Item 3's clue opens the pots (ph2).
const PropScript kClue3 = {
    frame(1, {stop(), control("clues", {.flag = "ph2"})}),
    frame(2, {stop()}),
};

// Item 4's box: the lid (ph8), the dial lock on frame 2, item 14 once the lock is open.
const PropScript kBox = {
    frame(1, {stop(), control("boxx1", {.flag = "ph8"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object14")}),
};

// Item 9's clue: read it (ph9), put item 15 on it, join the halves (ph11) for the door lock.
const PropScript kCllue = {
    frame(1, {stop(), control("hclue", {.flag = "ph9"})}),
    frame(2, {stop(), target("hitobj10")}),
    frame(3, {stop(), control("join1", {.flag = "ph11"})}),
    frame(4, {stop()}),
};

// Item 14's clue: read it (ph10) and item 15 comes out.
const PropScript kClue14 = {
    frame(1, {stop(), control("hclue1", {.flag = "ph10"})}),
    frame(2, {stop(), pickUp("object15")}),
};

}  // namespace

void registerRoom2Props(ClassRegistry& classes) {
  addProp(classes, "sofa", kSofa);
  addProp(classes, "sofaTwin", twinOf(kSofa));
  addProp(classes, "redbut1", kRedbut1);
  addProp(classes, "redbut1Twin", twinOf(kRedbut1));
  addProp(classes, "redbut2", kRedbut2);
  addProp(classes, "redbut2Twin", twinOf(kRedbut2));
  // the ring round a red button stands still: lit means a press would work now, and only that
  addProp(classes, "l2_readyring", kUsedState);
  addProp(classes, "photoframe1", kUsedState);
  addProp(classes, "photoframe2", kPhotoframe2);
  addProp(classes, "photoframe2Twin", twinOf(kPhotoframe2));
  addProp(classes, "photoframe3", kPhotoframe3);
  addProp(classes, "photoframe3Twin", kPhotoframe3Twin);
  addProp(classes, "l2_p3plaques", kPlaques);
  addProp(classes, "orange1", kUsedState);
  addProp(classes, "green1", kUsedState);
  addProp(classes, "l2_red1", kUsedState);
  addProp(classes, "blue1", kUsedState);
  addProp(classes, "greenpot", kUsedState);
  addProp(classes, "l2_colourbox", kColourbox);
  addProp(classes, "starpuz", kStarpuz);
  addProp(classes, "starpuzTwin", twinOf(kStarpuz));
  addProp(classes, "catpuz", kCatpuz);
  addProp(classes, "catpuzTwin", twinOf(kCatpuz));
  addProp(classes, "wheel", kWheel);
  addProp(classes, "wheelTwin", twinOf(kWheel));
  addProp(classes, "brownpot", kBrownpot);
  addProp(classes, "brownpotBelow", kBrownpotBelow);
  addProp(classes, "brownpotTwin", twinOf(kBrownpot));
  addProp(classes, "bottcups", kBottcups);
  addProp(classes, "bottcupsTwin", twinOf(kBottcups));
  addProp(classes, "l2_escapeway", kEscapeway);
  addProp(classes, "l2_clue3", kClue3);
  addProp(classes, "l2_box", kBox);
  addProp(classes, "cllue", kCllue);
  addProp(classes, "l2_clue14", kClue14);
}

}  // namespace tw
