// The fixture's props, written in the vocabulary as a room writes them. Their shapes are those
// of room 2's props (and of the room 4 and 5 props that need more words), with the same names,
// so each test shows the behaviour a room relies on.
#pragma once

#include "props/PropClip.h"
#include "props/PropScript.h"

namespace tw::test {

using namespace tw::props;

// P, H: pressing seat1 sets ph1 and opens the sofa; frame 2 offers items 1 and 2.
inline const PropScript kSofa = {
    frame(1, {stop(), control("seat1", {.flag = "ph1"})}),
    frame(2, {stop(), pickUp("object1"), pickUp("object2")}),
};

// H shown by the room after a step, and its twin.
inline const PropScript kHolder = {
    frame(1, {stop()}),
    frame(2, {stop(), pickUp("object9"), pickUp("object10")}),
};

// P with a condition, S ending in a room jump.
inline const PropScript kRedButton = {
    frame(1, {stop(), control("buttt", {.when = "use1", .flag = "ph12"})}),
    frame(2, {stop(), showCover(), after(300, {label("s4")})}),
    frame(3, {stop()}),
};

// S with the two 600 ms steps that skip frames, G, H. The step's flag also goes on the room's
// clock so that it holds even when the scene is left during the step.
inline const PropScript kPhotoFrame = {
    frame(1, {stop()}),
    frame(2, {stop(), setLater(600, "ph14"), after(600, {show(5)})}),
    frame(4, {stop(), setLater(600, "ph15"), after(600, {show(6)})}),
    frame(5, {stop(), set("ph14"), hideCover(), hotspot("zoomswap", "s18")}),
    frame(6, {stop(), set("ph15"), hideCover(), hotspot("zoomswap1", "s19")}),
    frame(7, {stop(), pickUp("object5"), pickUp("object6"), pickUp("object7"), pickUp("object8")}),
};

// F played by its own control, going back to frame 2 at its end.
inline const PropScript kStarPuzzle = {
    frame(1, {stop()}),
    frame(2, {stop(), control("hitc", {.playFrom = 3})}),
    frame(3, {set("ph3")}),
    frame(15, {set("ph4")}),
    frame(31, {set("ph5")}),
    frame(52, {set("ph6")}),
    frame(74, {show(2)}),
};

// P, D: each turn plays one segment of brownpot; the first needs item 11 placed.
inline const PropScript kWheel = {
    frame(1, {stop(), control("wh1", {.when = "use11", .flag = "ph18", .drive = Drive{inRoom("brownpot"), {.play = 3}}})}),
    frame(2, {stop(), control("wh2", {.flag = "ph19", .drive = Drive{inRoom("brownpot"), {.play = 9}}})}),
    frame(3, {stop(), control("wh3", {.flag = "ph20", .drive = Drive{inRoom("brownpot"), {.play = 16}}})}),
    frame(4, {stop()}),
};

// F in three segments under the cover, G on the last frame, item 12 shown but not offered.
inline const PropScript kBrownPot = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {showCover()}),
    frame(8, {stop(), hideCover()}),
    frame(9, {showCover()}),
    frame(15, {stop(), hideCover()}),
    frame(16, {showCover()}),
    frame(21, {stop(), hideCover(), hideTaken("object12"), hotspot("botkey", "s10")}),
};

// S whose cover the use rule put up, ending with a pick-up.
inline const PropScript kBottCups = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), pickUp("object13"), hideCover()}),
};

// S that puts up the cover itself on its first step.
inline const PropScript kWoods = {
    frame(1, {stop()}),
    frame(2, {stop(), showCover(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), pickUp("object9"), pickUp("object10"), hideCover()}),
};

// S with the long wait while its own lights play (room 5's boxcupboard).
inline const PropScript kLightBox = {
    frame(1, {stop()}),
    frame(3, {stop(), showCover(), drive(own("s1"), {.play = 2}), drive(own("s2"), {.play = 2}), drive(own("s3"), {.play = 2}),
              after(2200, {show(4)})}),
    frame(4, {stop(), set("ph7"), pickUp("object15"), hideCover()}),
};

// P, A: the clue of a close-up, with a target on its frame 2.
inline const PropScript kCllue = {
    frame(1, {stop(), control("hclue", {.flag = "ph9"})}),
    frame(2, {stop(), target("hitobj10")}),
    frame(3, {stop(), control("join1", {.flag = "ph11"})}),
    frame(4, {stop()}),
};

// X: a fresh draw on frame 1, fixed faces on frame 2.
inline const PropScript kTiles = {
    frame(1, {stop(), randomFaces(1, 9)}),
    frame(2, {stop(), faces({9, 8, 7, 6, 5, 4, 3, 2, 1})}),
};

// T, R: frame 6 falls back to frame 5, which hides the taken items.
inline const PropScript kIcon = {
    frame(1, {stop()}),
    frame(5, {stop(), hideTaken("object6"), hideTaken("object7")}),
    frame(6, {show(5)}),
};

// K, G: the cover follows the flags on frame 3.
inline const PropScript kLamps = {
    frame(1, {stop()}),
    frame(3, {stop(), when("use6", {hideCover()}), when("use7", {showCover()}), hotspot("zoomclue", "s18")}),
};

// C.
inline const PropScript kExit = {
    frame(1, {stop()}),
    frame(2, {stop(), completion()}),
};

// P on the prop itself, D with a condition, into a sibling's child (room 4's coffee maker).
inline const PropScript kMilkButton = {
    frame(1, {stop(), selfControl({.flag = "ph10"})}),
    frame(2, {stop(), when("!ph13", {drive(inParent("maker.t1"), {.play = 2})}),
              when("ph13", {drive(inParent("maker.t1"), {.show = 9})})}),
};
inline const PropScript kCup = {
    frame(1, {stop()}),
    frame(9, {stop(), set("ph13")}),
};

void registerFixtureProps(ClassRegistry& classes);

}  // namespace tw::test
