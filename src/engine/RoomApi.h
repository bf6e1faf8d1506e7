// What props and puzzles may ask of the running room. RoomEngine implements it; a puzzle finds
// the room through the root's bgClip.
#pragma once

#include <string>

namespace tw {

class Clip;
class Flags;

class RoomApi {
 public:
  virtual ~RoomApi() = default;

  virtual Flags& flags() = 0;
  virtual Clip& roomClip() = 0;
  virtual void showScene(const std::string& label) = 0;  // the room shows one of its labels
  virtual void freefun(int n) = 0;                        // freefun1 ... freefun4
  virtual void removeItem(int item) = 0;                  // hide obj<N>, free its slot, close the gap
  virtual void addItem(int item) = 0;                     // take item N into the strip (addfun's work)
  virtual void showStopCover(bool shown) = 0;             // stop_mc, the cover during animations
  // What a prop arms on its controls: a pick-up object<N> runs the room's addfun, a target
  // hitobj<T> the room's hitfunction, exactly as if the scene script had armed them.
  virtual void armPickUp(Clip& pickup) = 0;
  virtual void armTarget(Clip& target) = 0;
  // A wheel piece wheels<K> of the room's stacked item: a pointer-down runs the room's addfun1.
  virtual void armPiece(Clip& piece) = 0;
  // The room's tweeningFuncN, which the exit's completion frame calls 300 ms after it is shown:
  // cancels the room timer; 500 ms later the root shows its next screen.
  virtual void tweeningFunc() = 0;
  // The whole completion of the room's own table: its steps at once, tweeningFunc 300 ms later.
  virtual void completeRoom() {}
};

// The running room as RoomApi, reached through the root's bgClip; null when no room runs.
RoomApi* runningRoom(const Clip& anyClip);
// The room a clip stands in: the nearest room above it in the display tree, else the running room.
// A puzzle in a close-up panel is made with its room, before the root holds the room as bgClip.
RoomApi* roomOf(const Clip& clip);

}  // namespace tw
