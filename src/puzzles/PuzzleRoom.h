// What every puzzle kind does with the running room and the root: read its guard flags, ask for
// the interstitial, and move the room on once solved. A puzzle reaches the room only through the
// root's bgClip, so the same kinds serve every room.
#pragma once

#include <string>
#include <vector>

#include "platform/Clip.h"

namespace tw {

class RoomApi;

// What a solved puzzle does to the room, in this order: its flag, a freefunN that drops the spent
// item, a scene of the room, a frame of one of the room's props (a path of child names from the
// room clip, "panel2_mc", "box"). Each part is optional.
struct PuzzleResult {
  std::string flag;
  int freefun = 0;
  std::string scene;
  std::vector<std::string> prop;
  int propFrame = 0;
};

// The index a control's instance name carries after its first letter ("s7" gives 7, "z12"
// gives 12); 0 when the rest is not a number.
int instanceIndex(const std::string& name);

// Every named flag of the running room is true; false without a room.
bool gatesOpen(const Clip& puzzle, const std::vector<std::string>& gates);

void askForAd(const Clip& puzzle);

// A puzzle that takes presses before its gate opens looks not-yet: `controls` are drawn dimmed
// while a gate flag is false, and brighten the moment the last one turns true, even while the
// puzzle is on show (its clue may be found in a close-up over it). Drawing only.
void dimUntilGatesOpen(Clip& puzzle, const std::vector<Clip*>& controls, const std::vector<std::string>& gates);
void applyResult(RoomApi& room, const PuzzleResult& result);
void applyResultNow(const Clip& puzzle, const PuzzleResult& result);
// Scheduled on the room clip, not the puzzle: the result must still land when the player leaves
// the puzzle's scene inside the delay, since the puzzle is solved and its inputs are gone.
void applyResultLater(const Clip& puzzle, const PuzzleResult& result, int ms);

// A control that takes presses shows the hand and has the handler; disarming takes both away.
template <class T>
void arm(Clip& control, T* puzzle, void (T::*press)(PointerEvent&)) {
  control.buttonMode = true;
  control.on(Pointer::Down, puzzle, press);
}
template <class T>
void disarm(Clip& control, T* puzzle, void (T::*press)(PointerEvent&)) {
  control.buttonMode = false;
  control.off(Pointer::Down, puzzle, press);
}

// Instance names of a numbered family: ("z", 4) gives z1 ... z4.
std::vector<std::string> numberedNames(const std::string& prefix, int count);
// The frames that prefix1 ... prefix<count> of holder show (0 for one that is missing), for the
// script driver's prints.
std::vector<int> framesOf(const Clip* holder, const std::string& prefix, int count);

}  // namespace tw
