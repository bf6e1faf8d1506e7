// The workshop's props, frame by frame, and their picture-only twins for the views in which
// nothing may be pressed: the main view, the bench seen whole ("s3") and from the lamp ("s6"),
// the door side of the room ("s19").
#include "rooms/level5/Level5Props.h"

#include "platform/ClassRegistry.h"
#include "props/PropClip.h"
#include "rooms/level5/Level5Puzzles.h"

namespace tw {
namespace {

using namespace props;

// bulbcups ("s4"): the key (item 3) turned, the cabinet opens in two steps under the cover the
// rule put up, on the bulb (item 4); frame 5 is the empty cabinet.
const PropScript kBulbcups = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), pickUp("object4"), hideCover()}),
    frame(5, {stop()}),
};

// lamp ("s6"): the bulb (item 4) screwed in, it lights 300 ms later; the lit shade opens its
// close-up "s43".
const PropScript kLamp = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), hideCover(), hotspot("zoomno", "s43")}),
};

// wheelcups ("s5"): the bolt undone with the spanner (item 11), the door swings open in two
// steps on the third wheel piece; frame 5 is the empty cabinet.
const PropScript kWheelcups = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), piece("wheels7"), hideCover()}),
    frame(5, {stop()}),
};

// cupboard1 ("s9"): opened by its dial lock, it holds the first wheel piece and item 6.
const PropScript kCupboard1 = {
    frame(1, {stop()}),
    frame(2, {stop(), piece("wheels5"), pickUp("object6")}),
};

// boxcupboard ("s13"): frame 1 holds the lit-order puzzle; solved, its nine lights run for
// 2200 ms under the cover and the doors open on item 9. Under the buttons the board says what it
// waits for, each part lit once it is there: the battery's power gauge (lit once it is carried)
// and the corner of its blueprint (lit once the blueprint is read).
std::vector<Action> lightsOn() {
  std::vector<Action> a;
  for (int k = 1; k <= 9; ++k) a.push_back(drive(own("s" + std::to_string(k)), {.play = 2}));
  return a;
}
PropScript boxcupboard() {
  std::vector<Action> lit{stop(), showCover()};
  for (auto& a : lightsOn()) lit.push_back(a);
  lit.push_back(after(2200, {show(4)}));
  return {
      frame(1, {stop(), dimUntil({"n2"}, {"bay"}), dimUntil({"ph3"}, {"plan"})}),
      frame(2, {stop()}),
      frame(3, lit),
      frame(4, {stop(), set("ph7"), pickUp("object9"), hideCover()}),
  };
}

// The board seen from further off: its buttons are pictures of the puzzle's own buttons, dim
// exactly while the puzzle in the close-up is.
PropScript boxcupboardTwin() {
  PropScript twin = twinOf(boxcupboard());
  std::vector<std::string> buttons;
  for (int k = 1; k <= 9; ++k) buttons.push_back("b" + std::to_string(k));
  twin.front().actions.push_back(dimUntil(puzzleeglow::spec().gates, buttons));
  return twin;
}

// roundrot ("s14"): the crank (item 10) fitted, it turns for 300 ms and the ring puzzle comes up
// (frame 3); solved, the machine's hatch opens on items 11 and 12.
const PropScript kRoundrot = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), hideCover()}),
    frame(4, {stop(), pickUp("object11"), pickUp("object12")}),
};

// The ring machine seen from further off: its open plate shows the rings where the close-up
// starts them, not lined up, and dim exactly while the puzzle's rings are.
PropScript roundrotTwin() {
  PropScript twin = twinOf(kRoundrot);
  twin.at(2).actions.push_back(dimUntil(puzzleeround::spec().gates, {"band1", "band2", "band3"}));
  return twin;
}

// wheelpuzz ("s17"): the bell machine. Its colour wheels open once the three bells have rung
// (frame 2); solved, its drawer holds item 13.
const PropScript kWheelpuzz = {
    // The glass over the wheels takes the taps until the bells have rung; the machine shakes its
    // head at them (the condition cannot hold while frame 1 shows).
    frame(1, {stop(), control("shutter", {.when = "use6 & use7 & use8"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object13")}),
};

// The bells: a fitted wheel piece rings its bell in 300 ms steps under the cover, and the last
// step lights the wheels' level lamps. Once the wheels are solved the machine has opened and the
// wheels have gone, so a bell replayed on a later visit lights nothing.
PropScript bell(int lastFrame, int levelsFrame) {
  PropScript s{frame(1, {stop()})};
  for (int f = 2; f < lastFrame; ++f) {
    std::vector<Action> a{stop()};
    if (f == 2) a.push_back(showCover());
    a.push_back(after(300, {show(f + 1)}));
    s.push_back(frame(f, a));
  }
  s.push_back(frame(lastFrame, {stop(), hideCover(), when("!openwheels", {drive(inParent("colorspuz.levels"), {.show = levelsFrame})})}));
  return s;
}
// In the main view a rung bell simply stands rung.
PropScript bellTwin(int lastFrame) {
  PropScript s{frame(1, {stop()}), frame(2, {show(lastFrame)})};
  s.push_back(frame(lastFrame, {stop()}));
  return s;
}

// escapeway: the door close-up ("s18") opens in two steps once the handle (item 13) is in and
// takes the player to "s19"; there, and in the main view, its frame 4 ends the game.
const PropScript kEscapeway = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {label("s19")})}),
    frame(4, {stop(), completion()}),
};

// The close-ups. The pot of item 1: tipped out (ph1), it gives the key, item 3.
const PropScript kPot = {
    frame(1, {stop(), control("flpot", {.flag = "ph1"})}),
    frame(2, {stop(), pickUp("object3")}),
};

// The clue cards of items 7, 8 and 12: unfolded, they show their clue (ph3, ph4, ph6). Item 6's
// note is the living room's own clue prop, which sets ph2.
PropScript clue(const std::string& control, const std::string& flag) {
  return {
      frame(1, {stop(), props::control(control, {.flag = flag})}),
      frame(2, {stop()}),
  };
}

// The tool box of item 9: its lid (ph5) shows the tap sequence; solved, the box is open on item
// 10 and the second wheel piece.
const PropScript kBoxx = {
    frame(1, {stop(), control("box", {.flag = "ph5"})}),
    frame(2, {stop()}),
    frame(3, {stop(), pickUp("object10"), piece("wheels6")}),
};

// The icon of item 9: frame 2 is the open box with what is still in it; frame 3 falls back to it.
const PropScript kObj9 = {
    frame(1, {stop()}),
    frame(2, {stop(), hideTaken("object10"), hideTaken("wheels6")}),
    frame(3, {hideTaken("object10"), hideTaken("wheels6"), show(2)}),
};

}  // namespace

void registerRoom5Props(ClassRegistry& classes) {
  addProp(classes, "bulbcups", kBulbcups);
  addProp(classes, "bulbcupsTwin", twinOf(kBulbcups));
  addProp(classes, "lamp", kLamp);
  addProp(classes, "lampTwin", twinOf(kLamp));
  addProp(classes, "wheelcups", kWheelcups);
  addProp(classes, "wheelcupsTwin", twinOf(kWheelcups));
  addProp(classes, "cupboard1", kCupboard1);
  addProp(classes, "cupboard1Twin", twinOf(kCupboard1));
  addProp(classes, "boxcupboard", boxcupboard());
  addProp(classes, "boxcupboardTwin", boxcupboardTwin());
  addProp(classes, "roundrot", kRoundrot);
  addProp(classes, "roundrotTwin", roundrotTwin());
  addProp(classes, "wheelpuzz", kWheelpuzz);
  addProp(classes, "wheelpuzzTwin", twinOf(kWheelpuzz));
  addProp(classes, "bell1", bell(6, 2));
  addProp(classes, "bell2", bell(6, 3));
  addProp(classes, "bell3", bell(7, 3));
  addProp(classes, "bell1Twin", bellTwin(6));
  addProp(classes, "bell2Twin", bellTwin(6));
  addProp(classes, "bell3Twin", bellTwin(7));
  addProp(classes, "l5_escapeway", kEscapeway);
  addProp(classes, "l5_pot", kPot);
  addProp(classes, "l5_clue7", clue("sclue", "ph3"));
  addProp(classes, "l5_clue8", clue("arrowclue", "ph4"));
  addProp(classes, "l5_clue12", clue("colorclue", "ph6"));
  addProp(classes, "l5_boxx", kBoxx);
  addProp(classes, "l5_obj9", kObj9);
  // The colour wheels' lamp, which the bells set; left to itself it would run through its frames.
  addProp(classes, "l5_levels", stillFrames(3));
}

}  // namespace tw
