// The kitchen and radio room's props, frame by frame, and their picture-only twins for the main
// view and the views that look at a prop from afar ("s9" and "s11" at the radio, "s21" and "s22"
// at the radar and the picture).
#include "rooms/level4/Level4Props.h"

#include "platform/ClassRegistry.h"
#include "props/PropClip.h"

namespace tw {
namespace {

using namespace props;

// bookstand ("s2"): the cookbook opens in three presses, each arming the next; item 1 lies in
// the hollow of its last page.
const PropScript kBookstand = {
    frame(1, {stop(), control("bstand", {.flag = "ph1"})}),
    frame(2, {stop(), control("bstand1", {.flag = "ph2"})}),
    frame(3, {stop(), control("bstand2", {.flag = "ph3"})}),
    frame(4, {stop(), pickUp("object1")}),
};

// The picture seen close at its side ("s4"): item 1 in its socket frees the slats, and the
// player is taken back in front of the picture with the cover up.
const PropScript kScinarryZoom = {
    frame(1, {stop()}),
    frame(2, {stop(), showCover(), after(300, {label("s3")})}),
};

// The picture ("s3"): frame 2 holds the slat puzzle and takes the cover down; frame 3 is the
// picture made whole.
const PropScript kScinarry = {
    frame(1, {stop()}),
    frame(2, {stop(), hideCover()}),
    frame(3, {stop()}),
};

// The four cupboards: closed, then open with their items.
PropScript cupboard(std::vector<std::string> items) {
  Actions open = {stop()};
  for (auto& n : items) open.push_back(pickUp(n));
  return {frame(1, {stop()}), frame(2, std::move(open))};
}

// The radio ("s10"): item 3 gives it power (frame 2), with its strip of four buttons and its
// signal. A signal that was started and not seen to its end plays again; one that ended stands.
const PropScript kRadio = {
    frame(1, {stop()}),
    frame(2, {stop(), when("ph8 & !ph9", {drive(own("signal"), {.play = 2, .alpha = 1})}),
              when("ph9", {drive(own("signal"), {.show = 6, .alpha = 1})})}),
};
// The radio seen from across the room: the signal stands once the fourth button was pressed.
const PropScript kRadioTwin = {
    frame(1, {stop()}),
    frame(2, {stop(), when("ph8", {drive(own("signal"), {.show = 6, .alpha = 1})})}),
};
// Its buttons, pressed in turn; the fourth starts the signal. A button whose turn has not come
// (dark) or has passed (lit) says no to a press, so only the outlined one looks like it works.
Actions radioFrame(int turn, Actions a) {
  for (int k = 1; k <= 4; ++k)
    if (k != turn) a.push_back(refusal((k < turn ? "done" : "early") + std::to_string(k)));
  return a;
}
const PropScript kRadioButton = {
    frame(1, radioFrame(1, {stop(), control("butt1", {.flag = "ph5"})})),
    frame(2, radioFrame(2, {stop(), control("butt2", {.flag = "ph6"})})),
    frame(3, radioFrame(3, {stop(), control("butt3", {.flag = "ph7"})})),
    frame(4, radioFrame(4, {stop(), control("butt4", {.flag = "ph8", .drive = Drive{inRoom("radio.signal"), {.play = 2, .alpha = 1}}})})),
    frame(5, radioFrame(5, {stop()})),
};
// The signal runs through the code and stands on it.
const PropScript kSignal = {
    frame(1, {stop()}),
    frame(6, {stop(), set("ph9")}),
};

// The television ("s1"): item 8 in front of it (frame 2), its power button switches on the tile
// grid (frame 3); frame 4 is the picture the grid makes.
const PropScript kTv = {
    frame(1, {stop()}),
    frame(2, {stop(), control("remote1", {.flag = "ph17"})}),
    frame(3, {stop()}),
    frame(4, {stop()}),
};

// The radar ("s17"): its drawer opens (frame 3) once both clocks are done; pulled before, it
// stays shut and says so.
const PropScript kRader = {
    frame(1, {stop(), refusal("drawer")}),
    frame(2, {stop(), refusal("drawer")}),
    frame(3, {stop(), pickUp("object9"), pickUp("object10")}),
};

// The back door's top ("s21"): the hooked rope (frame 4) is pulled, the key slides down it in
// four steps under the cover, and lands within reach (frame 9).
const PropScript kEscapewayTop = {
    frame(1, {stop()}),
    frame(4, {stop(), control("exits", {.flag = "ph22"})}),
    frame(5, {stop(), showCover(), after(300, {show(6)})}),
    frame(6, {stop(), after(300, {show(7)})}),
    frame(7, {stop(), after(300, {show(8)})}),
    frame(8, {stop(), after(300, {show(9)})}),
    frame(9, {stop(), pickUp("object14"), hideCover()}),
};
// The door's lock ("s23"): the key turns in two steps, then the whole door is seen again.
const PropScript kEscapewayLock = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {label("s22")})}),
};
// The back door from afar ("s22", "bg1"): the rope, the key taken or not, and the open door that
// ends the room.
const PropScript kEscapeway = {
    frame(1, {stop()}),
    frame(4, {stop()}),
    frame(9, {stop(), hideTaken("object14")}),
    frame(13, {stop(), completion()}),
};

// The coffee maker in item 4's panel: each button lights and fills its cup below, or shows the
// cup full at once when it was filled before.
PropScript coffeeButton(const std::string& flag, const std::string& cup, const std::string& full) {
  const std::string path = "coffemaker." + cup;
  return {
      frame(1, {stop(), selfControl({.flag = flag})}),
      frame(2, {stop(), when("!" + full, {drive(inParent(path), {.play = 2})}), when(full, {drive(inParent(path), {.show = 9})})}),
  };
}
PropScript cup(const std::string& full) { return {frame(1, {stop()}), frame(9, {stop(), set(full)})}; }

// Item 5's panel: the box takes item 2 on its keyhole.
const PropScript kPanel2 = {frame(1, {stop(), target("hitobj3")})};
// The box opens in three steps under the cover and offers items 6 and 7.
const PropScript kWoods = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), after(300, {show(5)})}),
    frame(5, {stop(), pickUp("object6"), pickUp("object7"), hideCover()}),
};

// Item 7's panel: the book takes item 6 on its clasp.
const PropScript kPanel3 = {frame(1, {stop(), target("hitobj4")})};
// The book opens; its magnifier laid on the page reads the code (ph16), lifted it rests again.
const PropScript kBooks = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), hideCover(), control("glass1", {.flag = "ph16"})}),
    frame(4, {stop(), control("glass2", {.frame = 3})}),
};

// Item 11's panel: the caddy's lid lifts on its dial lock, which opens on item 12.
const PropScript kJadies = {
    frame(1, {stop(), control("jaddi", {.flag = "ph19"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object12")}),
};

// Item 10's panel: the folded radar print unfolds on its code.
const PropScript kClue10 = {
    frame(1, {stop(), control("clues1", {.flag = "ph18"})}),
    frame(2, {stop()}),
};

// Item 9's panel: the coil is untied, takes the hook (item 12) and gives the hooked rope.
const PropScript kRopes = {
    frame(1, {stop(), control("rope", {.flag = "ph20"})}),
    frame(2, {stop(), target("hitobj6")}),
    frame(3, {stop(), pickUp("object13")}),
};

// Item 5's icon: frame 5 shows the open box with what is left in it. Closing its panel shows
// frame 6, which falls back to the open box once it was opened, and to the closed box before.
const PropScript kObj5 = {
    frame(1, {stop()}),
    frame(5, {stop(), hideTaken("object6"), hideTaken("object7")}),
    frame(6, {when("use3", {show(5)}), when("!use3", {show(1)})}),
};

// Pictures with several states that only the room or a restore line moves: each frame stands.
PropScript stills(int frames) {
  PropScript s;
  for (int k = 1; k <= frames; ++k) s.push_back(frame(k, {stop()}));
  return s;
}

}  // namespace

void registerRoom4Props(ClassRegistry& classes) {
  addProp(classes, "bookstand", kBookstand);
  addProp(classes, "bookstandTwin", twinOf(kBookstand));
  addProp(classes, "scinarry", kScinarry);
  addProp(classes, "scinarryZoom", kScinarryZoom);
  addProp(classes, "scinarryTwin", twinOf(kScinarry));
  addProp(classes, "keycups", cupboard({"object2", "object3"}));
  addProp(classes, "keycupsTwin", twinOf(cupboard({"object2", "object3"})));
  addProp(classes, "coffeecups", cupboard({"object4"}));
  addProp(classes, "coffeecupsTwin", twinOf(cupboard({"object4"})));
  addProp(classes, "woodcups", cupboard({"object5"}));
  addProp(classes, "woodcupsTwin", twinOf(cupboard({"object5"})));
  addProp(classes, "remotecups", cupboard({"object8"}));
  addProp(classes, "remotecupsTwin", twinOf(cupboard({"object8"})));
  addProp(classes, "radio", kRadio);
  addProp(classes, "radioTwin", kRadioTwin);
  addProp(classes, "l4_radiobutton", kRadioButton);
  addProp(classes, "l4_radiobuttonTwin", twinOf(kRadioButton));
  addProp(classes, "l4_signal", kSignal);
  addProp(classes, "l4_signalTwin", twinOf(kSignal));
  addProp(classes, "tv", kTv);
  addProp(classes, "tvTwin", twinOf(kTv));
  addProp(classes, "rader", kRader);
  addProp(classes, "raderTwin", twinOf(kRader));
  addProp(classes, "l4_escapewayTop", kEscapewayTop);
  addProp(classes, "l4_escapewayLock", kEscapewayLock);
  addProp(classes, "l4_escapeway", kEscapeway);
  addProp(classes, "milk1", coffeeButton("ph10", "t1", "ph13"));
  addProp(classes, "green", coffeeButton("ph11", "t2", "ph14"));
  addProp(classes, "coffee", coffeeButton("ph12", "t3", "ph15"));
  addProp(classes, "l4_cup1", cup("ph13"));
  addProp(classes, "l4_cup2", cup("ph14"));
  addProp(classes, "l4_cup3", cup("ph15"));
  addProp(classes, "l4_panel2", kPanel2);
  addProp(classes, "woods", kWoods);
  addProp(classes, "l4_panel3", kPanel3);
  addProp(classes, "books", kBooks);
  addProp(classes, "jadies", kJadies);
  addProp(classes, "l4_clue10", kClue10);
  addProp(classes, "ropes", kRopes);
  addProp(classes, "l4_obj5", kObj5);
  addProp(classes, "l4_still2", stills(2));
  addProp(classes, "l4_still9", stills(9));
}

}  // namespace tw
