// The study's props, frame by frame, and their picture-only twins for the views in which nothing
// may be pressed (the main view, the wall with the bookcase, and the far side's wide views).
#include "rooms/level3/Level3Props.h"

#include "platform/ClassRegistry.h"
#include "props/Ornament.h"
#include "props/PropClip.h"

namespace tw {
namespace {

using namespace props;

// fishtang ("s5"): item 2, the net, fishes the jar off the sand in three steps under the cover,
// and the jar (item 5) stands on the cabinet beside the tank.
const PropScript kFishtang = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), after(300, {show(5)})}),
    frame(5, {stop(), pickUp("object5"), hideCover()}),
};

// phframe ("s7"): the brass tab swings the painting open (ph5) on a socket; item 9, the crank
// key, turns in it and a lever springs out; pulling the lever (ph6) takes the player to the
// bookcase wall, where the passage opens.
const PropScript kPhframe = {
    frame(1, {stop(), control("ph1f", {.flag = "ph5"})}),
    frame(2, {stop(), target("hitobj4")}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), control("ppframe", {.flag = "ph6"}), hideCover()}),
    frame(5, {stop(), showCover(), after(300, {label("s10")})}),
    frame(6, {stop()}),
};

// sec_bg ("s10"): the bookcase swings aside on frames 2 to 14; on 15 it stands open and its
// doorway leads to the far side.
const PropScript kSecBg = {
    frame(1, {stop()}),
    frame(15, {stop(), hideCover(), set("ph7"), hotspot("sec_click", "s1")}),
};

// rodboxx ("s8"): the rod cabinet, open once its dial lock is, holds item 8.
const PropScript kRodboxx = {
    frame(1, {stop()}),
    frame(2, {stop(), pickUp("object8")}),
};

// lettercups ("s12", "s24"): item 10 unlocks it; the door opens in two steps under the cover and
// the envelope (item 11) lies inside. Frame 5 is the emptied cupboard.
const PropScript kLettercups = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), pickUp("object11"), hideCover()}),
    frame(5, {stop()}),
};

// bulbboxcups ("s12"): open once its letter lock is, it holds item 13; frame 3 is emptied.
const PropScript kBulbboxcups = {
    frame(1, {stop()}),
    frame(2, {stop(), pickUp("object13")}),
    frame(3, {stop()}),
};

// keysbox ("s15"): its nine tiles show the arrow picture in start order, the order the swap
// grid starts from; open, it holds the door key (item 15).
const PropScript kKeysbox = {
    frame(1, {stop(), faces({1, 2, 3, 4, 5, 6, 7, 8, 9})}),
    frame(2, {stop(), pickUp("object15")}),
};

// bulbss in "s16": item 14 in the socket, the lamps light and the room turns to the far wall.
const PropScript kBulbssSocket = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {label("s22")})}),
};

// bulbss in "s22": lit, they end the lamps' step (the cover comes down) unless the door's step
// is the one arriving, and the card they light up can be looked at. Unlit, the card's frame
// answers a tap with a "no": the card is there, the light is not yet.
const PropScript kBulbssLit = {
    frame(1, {stop(), control("zoomclue", {.when = "use6", .label = "s20"})}),
    frame(2, {stop()}),
    frame(3, {stop(), when("use6", {hideCover()}), when("use7", {showCover()}), hotspot("zoomclue", "s20")}),
};

// escapeway in "s21", the door's lock: item 15 turns in it and the room turns to the far wall.
// Shown turned on entry (use7), it is the room's end like the door itself.
const PropScript kLock = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {label("s22")})}),
    frame(4, {stop(), completion()}),
};

// escapeway in "s22" and "s1": the door, open, ends the room.
const PropScript kEscapeway = {
    frame(1, {stop()}),
    frame(4, {stop(), completion()}),
};

// The close-ups. Item 1's box: the brass lid (ph2) uncovers the colour dials of puzzlec1 on
// frame 2; open, item 2.
const PropScript kBoxx = {
    frame(1, {stop(), control("boxx1", {.flag = "ph2"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object2")}),
};

// Item 5's jar, opened as its panel is first shown: the tin (item 6) comes out at once.
const PropScript kJar = {
    frame(2, {stop(), pickUp("object6")}),
};

// Item 6's tin: its lid (ph3) opens on the folded note (item 7).
const PropScript kTin = {
    frame(1, {stop(), control("bbox", {.flag = "ph3"})}),
    frame(2, {stop(), pickUp("object7")}),
};

// Item 7's note: unfolded (ph4), it shows the rod cabinet's seven digits.
const PropScript kNote = {
    frame(1, {stop(), control("clues", {.flag = "ph4"})}),
    frame(2, {stop()}),
};

// Item 8's panel, the open rod case: the knob's place on the rod is its target.
const PropScript kPanel5 = {
    frame(1, {stop(), target("hitobj2")}),
};

// The rod in item 8's case: with the knob on, the tip's place is the target; with both, the
// crank key (item 9) is whole.
const PropScript kRods = {
    frame(1, {stop()}),
    frame(2, {stop(), target("hitobj3")}),
    frame(3, {stop(), pickUp("object9")}),
};

// Item 11's envelope: opened (ph8), the white card (item 12) slides out.
const PropScript kEnvelope = {
    frame(1, {stop(), control("letter", {.flag = "ph8"})}),
    frame(2, {stop(), pickUp("object12")}),
};

// Item 12's card: turned over (ph9), it shows the name the letter lock asks for.
const PropScript kCard = {
    frame(1, {stop(), control("white", {.flag = "ph9"})}),
    frame(2, {stop()}),
};

// Item 13's bulb box: its lid (ph10) uncovers the digit dials of puzzlec4; open, the bulb (item 14).
const PropScript kBulbbox = {
    frame(1, {stop(), control("bulbbox", {.flag = "ph10"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object14")}),
};

}  // namespace

void registerRoom3Props(ClassRegistry& classes) {
  addProp(classes, "fishtang", kFishtang);
  addProp(classes, "fishtangTwin", twinOf(kFishtang));
  addProp(classes, "phframe", kPhframe);
  addProp(classes, "phframeTwin", twinOf(kPhframe));
  addProp(classes, "sec_bg", kSecBg);
  addProp(classes, "sec_bgTwin", twinOf(kSecBg));
  addProp(classes, "rodboxx", kRodboxx);
  addProp(classes, "rodboxxTwin", twinOf(kRodboxx));
  addProp(classes, "lettercups", kLettercups);
  addProp(classes, "lettercupsTwin", twinOf(kLettercups));
  addProp(classes, "bulbboxcups", kBulbboxcups);
  addProp(classes, "bulbboxcupsTwin", twinOf(kBulbboxcups));
  addProp(classes, "keysbox", kKeysbox);
  addProp(classes, "keysboxTwin", twinOf(kKeysbox));
  addProp(classes, "bulbss", kBulbssSocket);
  addProp(classes, "bulbssLit", kBulbssLit);
  addProp(classes, "bulbssLitTwin", twinOf(kBulbssLit));
  addProp(classes, "l3_lock", kLock);
  addProp(classes, "l3_escapeway", kEscapeway);
  addProp(classes, "l3_boxx", kBoxx);
  addProp(classes, "l3_jar", kJar);
  addProp(classes, "l3_tin", kTin);
  addProp(classes, "l3_note", kNote);
  addProp(classes, "panel5_mc", kPanel5);
  addProp(classes, "rods", kRods);
  addProp(classes, "l3_envelope", kEnvelope);
  addProp(classes, "l3_card", kCard);
  addProp(classes, "l3_bulbbox", kBulbbox);
  // the tank's chest and snail are decoration: a tap wiggles them and nothing more
  addOrnament(classes, "l3_chest");
  addOrnament(classes, "l3_snail");
}

}  // namespace tw
