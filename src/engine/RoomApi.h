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
};

// The running room as RoomApi, reached through the root's bgClip; null when no room runs.
RoomApi* runningRoom(const Clip& anyClip);

}  // namespace tw
