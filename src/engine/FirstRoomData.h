// What the first room is made of, written as tables that read like its design: the scenes with
// their presses, targets, offered items and restore lines; the extra steps of some pick-ups; the
// seven close-up panels with their lock flags; the use rules keyed by item, target, scene and
// panel state. The acts and lines are the shared engine's (RoomData.h); paths start at the room,
// and in a panel's lines "icon" is the panel's item in the strip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RoomData.h"

namespace tw {

class FirstRoomEngine;

// A control the scene's entry arms: a pointer-down shows frame `frame` of `prop` (both dot paths
// from the room). Armed unless `disarmedWhen` holds; `once` disarms it after its first press.
struct Press {
  std::string control;
  std::string prop;
  int frame = 2;
  std::string disarmedWhen{};
  bool once = false;
};

// A scene ("s1" is the main view): what its entry arms and restores, in this order: presses,
// targets hitobj<T> (armed with leaveObject), offered items sobj<N>_mc (hidden once t<N>), lines.
struct FirstScene {
  std::string label;
  std::vector<Press> presses{};
  std::vector<int> targets{};
  std::vector<int> offers{};
  std::vector<Line> lines{};
  bool playAgain = false;  // playag_btn stands here, armed with playagfun
};

// What a pick-up does beyond taking its item: lock flags it frees, and whether it takes the
// blocker down (a pick-up inside an open panel frees the scene while the panel stays).
struct PickUpSteps {
  int item = 0;
  std::vector<int> clearLocks{};
  bool hideBlocker = false;
};

// The close-up panel of item `item`: the child `panel` with its close control `close`. Opening
// sets its own lock p<item> and `otherLocks`, then runs `onOpen`; closing runs `onClose` (a later
// line wins), then shows the icon again unless `keptHiddenWhen` holds, or, the first time
// `removedWhen` holds (guard `guard`), takes the item out of the strip.
struct FirstPanel {
  int item = 0;
  std::string panel;
  std::string close;
  std::vector<int> otherLocks{};
  std::vector<Act> onOpen{};
  std::vector<Line> onClose{};
  std::string keptHiddenWhen{};
  std::string removedWhen{};
  std::string guard{};
  std::function<void(FirstRoomEngine&)> alsoOnClose{};  // what no act says (the keypad's reset)
};

enum class PanelState { Any, Open, Closed };

// A use rule: with item `item` selected, a press on hitobj<target> fires it when the scene on
// view is `scene` (empty: any), the panel state is `panel`, `when` holds and, if named, the prop
// `frameOf` shows frame `frameIs`. It sets its flags and runs its effects in order, removes its
// item, then asks for the ad.
struct FirstRule {
  int rule = 0;
  int item = 0;
  int target = 0;
  std::string scene{};
  PanelState panel = PanelState::Any;
  std::string when{};
  std::vector<Act> effects{};
  Ad ad = Ad::No;
  std::string frameOf{};
  int frameIs = 0;
};

struct FirstRoomData {
  int room = 1;
  int items = 20;
  int hotspots = 19;  // hit1 ... hit19 on the main view; hit<K> shows "s" + (K + 1)
  int scenes = 20;    // "s1" ... "s20" on frames 2 ... 21
  std::vector<std::string> flags{};  // the room's own, besides t1-20, h1-20 and the panel guards
  std::vector<FirstScene> sceneTables{};
  std::vector<PickUpSteps> pickUps{};
  std::vector<FirstPanel> panels{};
  std::vector<FirstRule> rules{};
  // freefun1: once `freefunWhen` holds (guard fr1), `freefunItem` leaves the strip.
  std::string freefunWhen{};
  int freefunItem = 0;
  double slideSeconds = 0.5;
  std::string completionLabel = "escapepage";
};

}  // namespace tw
