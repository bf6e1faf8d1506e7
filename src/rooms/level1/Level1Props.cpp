// The bedroom's props, frame by frame, and its three locks: the letter grid on the mirror, the
// phone's keypad and the two dial locks (the bag's and the little box's).
#include "rooms/level1/Level1Props.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/FirstRoomEngine.h"
#include "platform/ClassRegistry.h"
#include "platform/Cues.h"
#include "platform/NumberedNames.h"
#include "platform/Widgets.h"
#include "props/PropClip.h"
#include "puzzles/DialLock.h"

namespace tw {
namespace {

using namespace props;

// A prop that only shows a state the room sets: still on every frame.
PropScript still(int frames) {
  PropScript s;
  for (int f = 1; f <= frames; ++f) s.push_back(frame(f, {stop()}));
  return s;
}

// A press shows frame 2, which records it and may offer an item.
PropScript pressOnce(const std::string& flag, const std::string& offer = {}) {
  Actions second{stop(), set(flag)};
  if (!offer.empty()) second.push_back(pickUp(offer));
  return {frame(1, {stop()}), frame(2, second)};
}

const PropScript kPillow = pressOnce("rh", "sobj4_mc");
const PropScript kLamp = pressOnce("lh", "sobj5_mc");
const PropScript kDust = pressOnce("bo", "sobj11_mc");
const PropScript kRock = pressOnce("phone", "sobj12_mc");
const PropScript kShoe = pressOnce("nu");
const PropScript kDrawer = pressOnce("sh");

// The wardrobe: the room arms the left door; every part opened arms the next one.
const PropScript kWardrobe = {
    frame(1, {stop()}),
    frame(2, {stop(), set("dress1"), control("dr2_mc", {.frame = 3})}),
    frame(3, {stop(), set("dress2"), control("dr3_mc", {.frame = 4})}),
    frame(4, {stop(), set("dress3"), control("dr4_mc", {.frame = 5})}),
    frame(5, {stop(), set("dress4"), pickUp("sobj8_mc")}),
};

// The cat eats the treat (frame 3) and leaves the cushion it slept on.
const PropScript kCat = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), set("cat"), pickUp("sobj7_mc")}),
};

// Asleep, the cat stirs under a finger (a wiggle and a soft sound) and sleeps on: it is the bowl
// beside it that wants something.
class SleepingCat : public PropClip {
 public:
  SleepingCat() : PropClip(std::make_shared<const PropScript>(kCat)) {}
  void init() override {
    PropClip::init();
    on(Pointer::Down, this, &SleepingCat::stir);
  }
  void stir(PointerEvent&) {
    if (currentFrame() > 2) return;
    runtime().cues().shake(*this);
    runtime().cues().play(Sfx::Tap);
  }
};

// The toy box, unscrewed by item 16, opens in two steps.
const PropScript kBox = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), set("pom"), pickUp("sobj17_mc")}),
};

// The rug: turned back (frame 5) it shows the hatch and its keyhole; frame 6 the open hatch,
// where a second holder keeps item 18 for a player who left before taking it.
const PropScript kMat = {
    frame(1, {stop()}), frame(2, {stop()}), frame(3, {stop()}), frame(4, {stop()}),
    frame(5, {stop(), set("mat"), target("hitobj3"), hideTaken("hitobj3", "h15")}),
    frame(6, {stop()}),
};
const PropScript kMatLock = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), after(300, {show(5)})}),
    frame(5, {stop(), set("pomx1"), pickUp("sobj18_mc")}),
};
// The main view's rug and hatch: pictures that keep the flags' state.
const PropScript kMatView = {
    frame(1, {stop()}), frame(2, {stop()}), frame(3, {stop()}), frame(4, {stop()}),
    frame(5, {stop(), set("mat")}),
    frame(6, {stop()}),
};
const PropScript kMatLockView = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), after(300, {show(5)})}),
    frame(5, {stop(), set("pomx1")}),
};

// The shape-sorter toy ("poms"): with its three blocks in, it opens and gives item 19.
const PropScript kPoms = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), set("fin"), pickUp("sobj19_mc")}),
};

// Until its picture card (item 7) has been found the toy takes no block, and it looks it: dim,
// as a control that will work later. The card can only be found elsewhere, so its look is set
// when the toy is made, on every visit.
class SorterToy : public PropClip {
 public:
  SorterToy() : PropClip(std::make_shared<const PropScript>(kPoms)) {}
  void init() override {
    PropClip::init();
    RoomApi* r = room();
    runtime().cues().dim(*this, r && !r->flags().get("t7"));
  }
};

// The mirror in the main view: its frame 3 is the solved grid.
const PropScript kMirror = {
    frame(1, {stop()}),
    frame(2, {stop()}),
    frame(3, {stop(), set("mirror"), pickUp("sobj3_mc")}),
};

// The treat tin of item 4: the coin goes in its slot (target 1), and it opens on item 6.
const PropScript kTinPanel = {
    frame(1, {stop(), target("hitobj1")}),
    frame(2, {stop(), pickUp("sobj6_mc")}),
};
// The jewel box panel of item 10 and the box in it, which the little key opens.
const PropScript kJewelPanel = {
    frame(1, {stop(), target("hitobj5")}),
};
const PropScript kJewelBox = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), pickUp("sobj14_mc"), hideCover()}),
};
// The library's picture of the jewel box: the same four frames, without the cover.
const PropScript kJewelPicture = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), pickUp("sobj14_mc")}),
};

// The little box of item 11: its dials open it, and it gives item 13.
const PropScript kDialBox = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), pickUp("sobj13_mc")}),
};

// The bag in "s10": its dials open it, and it gives item 9.
const PropScript kBag = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), set("loli"), pickUp("sobj9_mc")}),
};

// The music box of item 1: three sockets in turn, then the lid's lock. Every socket and the
// lock's keyhole take a try from the first frame on, so a gem out of turn or the key too early
// is refused where the player put it; the rules still take each one only in its turn.
const Actions kMusicBoxTargets{target("hitobj9"), target("hitobj10"), target("hitobj11"), target("hitobj12")};
Actions musicBoxFrame() {
  Actions a{stop()};
  a.insert(a.end(), kMusicBoxTargets.begin(), kMusicBoxTargets.end());
  return a;
}
const PropScript kMusicBox = {
    frame(1, musicBoxFrame()),
    frame(2, musicBoxFrame()),
    frame(3, musicBoxFrame()),
    frame(4, {stop(), showCover(), after(300, {show(5)})}),
    frame(5, {stop(), hideCover()}),
};
const PropScript kFinalBox = {
    frame(1, {stop(), hideCover(), target("hitobj12")}),
    frame(2, {stop(), showCover(), after(200, {show(11)})}),
    frame(11, {stop(), after(200, {show(12)})}),
    frame(12, {stop(), pickUp("sobj20_mc"), hideCover()}),
};

const PropScript kHolder2 = {frame(1, {stop(), pickUp("sobj2_mc")})};
const PropScript kHolder1516 = {frame(1, {stop(), pickUp("sobj15_mc"), pickUp("sobj16_mc")})};
const PropScript kHolder18 = {frame(1, {stop(), pickUp("sobj18_mc")})};

const PropScript kDoor = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), after(300, {show(4)})}),
    frame(4, {stop(), completion()}),
};

// --- The letter grid on the mirror ---

// Six presses on the letters of the note's word solve it; a press on another letter does
// nothing, and nothing is ever unmarked. Only once the note has been read (moih).
const PropScript kLetterGrid = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), set("mirror"), pickUp("sobj3_mc")}),
};
const std::vector<int> kGridTargets{2, 5, 7, 8, 11, 13};
constexpr std::string_view kCell = "l";  // l<n>: cell n of the grid
constexpr int kGridCells = 14;

class LetterGrid : public PropClip {
 public:
  LetterGrid() : PropClip(std::make_shared<const PropScript>(kLetterGrid)) {}
  int count = 1;

  void init() override {
    PropClip::init();
    pwdfun1();
  }
  void pwdfun1() {
    for (int n = 1; n <= kGridCells; ++n) {
      Clip& cell = child(numbered(kCell, n));
      cell.stop();
      cell.buttonMode = true;
      cell.on(Pointer::Down, this, &LetterGrid::correctfun1);
    }
  }
  void correctfun1(PointerEvent& e) {
    RoomApi* r = room();
    if (!r || r->flags().get("mirror")) return;
    Clip& cell = *e.currentTarget;
    int n = numberAfter(cell.name, kCell);
    // Before the note, and on a letter that is not in its word, the tile shakes its head and a
    // "no" mark stays where the finger landed, as every refusal in the game leaves one.
    if (!r->flags().get("moih") || std::find(kGridTargets.begin(), kGridTargets.end(), n) == kGridTargets.end()) {
      runtime().cues().refuseAt(cell, {e.stageX, e.stageY});
      return;
    }
    ++count;
    cell.gotoAndStop(2);
    runtime().cues().play(Sfx::Tap);
    if (count == 7) {
      r->removeItem(2);
      runtime().cues().solved(*this, 300);
      gotoAndStop(2);
    }
  }
  void describeFields(nlohmann::json& fields) const override;
};

void LetterGrid::describeFields(nlohmann::json& fields) const { fields["count"] = count; }

ClassDecl letterGridDecl() {
  ClassDecl d = propDecl(kLetterGrid);
  std::vector<std::string> cells;
  for (int n = 1; n <= kGridCells; ++n) cells.push_back("l" + std::to_string(n));
  d.children.push_back({"1", cells});
  return d;
}

// --- The phone's keypad ---

// Nine digit keys, a clear key and the display. Four digits at most; the right number, once
// the shoe has shown it (nu), calls (frame 2) and the message comes (frame 3). Frame 4 starts the
// keypad over.
const PropScript kKeypad = {
    frame(1, {stop()}),
    frame(2, {stop(), after(300, {show(3)})}),
    frame(3, {stop(), set("pho1")}),
    frame(4, {show(1)}),
};
const char* const kPhoneCode = "7384";
constexpr std::string_view kKey = "g";  // g<d>: the key of digit d

class PhoneKeypad : public PropClip {
 public:
  PhoneKeypad() : PropClip(std::make_shared<const PropScript>(kKeypad)) {}

  void init() override {
    PropClip::init();
    addFrameScript(1, [this] { armKeys(); });
  }
  void armKeys() {
    if (currentFrame() != 1) return;
    for (int d = 1; d <= 9; ++d) {
      Clip& key = child(numbered(kKey, d));
      key.buttonMode = true;
      key.on(Pointer::Down, this, &PhoneKeypad::digit);
    }
    Clip& clr = child("clr");
    clr.buttonMode = true;
    clr.on(Pointer::Down, this, &PhoneKeypad::clear);
  }
  void digit(PointerEvent& e) {
    auto* r = dynamic_cast<FirstRoomEngine*>(room());
    if (!r) return;
    // Four digits is all the window holds: a fifth key wants the clear key first; it shakes and
    // leaves its "no" mark.
    if (r->cnlt >= 4) {
      runtime().cues().refuseAt(*e.currentTarget, {e.stageX, e.stageY});
      return;
    }
    ++r->cnlt;
    runtime().cues().play(Sfx::Tap);
    auto& text = child<TextField>("swp_txt");
    text.setText(text.text + std::to_string(numberAfter(e.currentTarget->name, kKey)));
    if (r->flags().get("nu") && text.text == kPhoneCode) {
      r->flags().set("c9");
      runtime().cues().play(Sfx::Solved);
      gotoAndStop(2);
    }
  }
  void clear(PointerEvent&) {
    auto* r = dynamic_cast<FirstRoomEngine*>(room());
    if (r) r->cnlt = 0;
    child<TextField>("swp_txt").setText("");
    runtime().cues().play(Sfx::Tap);
  }
};

ClassDecl keypadDecl() {
  ClassDecl d = propDecl(kKeypad);
  std::vector<std::string> keys{"clr", "swp_txt"};
  for (int k = 1; k <= 9; ++k) keys.push_back("g" + std::to_string(k));
  d.children.push_back({"1", keys});
  return d;
}

// --- The two dial locks ---

// The bag's three dials show 1 to 4. They turn only if the drawer's card was found before the
// bag came into view; otherwise they stay dim for the visit. Solved, the bag opens 400 ms later.
DialLockSpec bagDials() {
  DialLockSpec s;
  s.faces = 4;
  s.all = {0, 4, 3, 2};
  s.result.prop = {"bag_mc"};
  s.result.propFrame = 2;
  s.dials = {"", "g"};
  s.hits = {"", "g"};
  s.armingDelay = 0;
  s.armGates = {"sh"};
  s.resultDelay = 400;
  s.ad = false;
  s.resultOnRoomClock = false;
  return s;
}

// The little box's four dials show a heart, a star, a moon and a sun; they always turn, but the
// box opens only once the phone has shown the order (pho1).
DialLockSpec boxDials() {
  DialLockSpec s;
  s.faces = 4;
  s.all = {0, 1, 2, 3, 4};
  s.gates = {"pho1"};
  s.result.flag = "cluee";
  s.result.freefun = 1;
  s.result.prop = {"pan2_mc", "lock4_mc"};
  s.result.propFrame = 2;
  s.dials = {"", "g"};
  s.hits = {"", "g"};
  s.armingDelay = 0;
  s.resultDelay = 400;
  s.ad = false;
  return s;
}

}  // namespace

void registerRoom1Props(ClassRegistry& classes) {
  addProp(classes, "l1_pillow", kPillow);
  // The main view's pillow and bag only show the state the room sets: a fresh room has them shut.
  addProp(classes, "l1_pillowView", still(2));
  addProp(classes, "l1_bagView", still(3));
  addProp(classes, "l1_lamp", kLamp);
  addProp(classes, "l1_dust", kDust);
  addProp(classes, "l1_rock", kRock);
  addProp(classes, "l1_shoe", kShoe);
  addProp(classes, "l1_drawer", kDrawer);
  addProp(classes, "l1_wardrobe", kWardrobe);
  classes.add<SleepingCat>("l1_cat", propDecl(kCat));
  addProp(classes, "l1_box", kBox);
  addProp(classes, "l1_mat", kMat);
  addProp(classes, "l1_matlock", kMatLock);
  addProp(classes, "l1_matView", kMatView);
  addProp(classes, "l1_matlockView", kMatLockView);
  classes.add<SorterToy>("l1_poms", propDecl(kPoms));
  addProp(classes, "l1_pom", still(2));
  addProp(classes, "l1_mirror", kMirror);
  addProp(classes, "l1_tinPanel", kTinPanel);
  addProp(classes, "l1_jewelPanel", kJewelPanel);
  addProp(classes, "l1_jewelBox", kJewelBox);
  addProp(classes, "sobj10", kJewelPicture);
  addProp(classes, "l1_dialBox", kDialBox);
  addProp(classes, "l1_bag", kBag);
  addProp(classes, "l1_musicBox", kMusicBox);
  addProp(classes, "l1_finalBox", kFinalBox);
  addProp(classes, "l1_holder2", kHolder2);
  addProp(classes, "l1_holder1516", kHolder1516);
  addProp(classes, "l1_holder18", kHolder18);
  addProp(classes, "l1_door", kDoor);
  addProp(classes, "l1_cell", still(2));
  classes.add<LetterGrid>("l1_letterGrid", letterGridDecl());
  classes.add<PhoneKeypad>("l1_phone", keypadDecl());
  classes.add("l1_bagDials", [] { return std::make_shared<DialLock>(bagDials()); }, DialLock::declFor(bagDials()));
  classes.add("l1_boxDials", [] { return std::make_shared<DialLock>(boxDials()); }, DialLock::declFor(boxDials()));
}

}  // namespace tw
