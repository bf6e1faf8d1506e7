// The dial lock: a row of dials z1 ... zD of F faces each. Every press turns one dial a face on,
// the last face going back to face 1, and the lock opens when, after that turn, every dial shows
// its target and the room's guard flags are true at that moment. Once open, the dials go dead,
// the interstitial is asked for at once and the room moves on 300 ms later.
//
// The faces before the first turn are the art's own; the lock only stops the dials there. A lock
// whose presses are taken on a separate layer of hit areas (s1 ... in one holder turning z1 ...
// in another) sets the two layers apart.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

// Where a lock's numbered controls live: the children prefix1, prefix2, ... of holder ("" for the
// lock itself).
struct ControlLayer {
  std::string holder;
  std::string prefix = "z";
};

struct DialLockSpec {
  int faces = 10;                  // F: every dial has faces 1 ... F
  std::vector<int> all;            // target face of each dial, indexed from 1 (all[0] unused)
  std::vector<std::string> gates;  // room flags that must all be true
  PuzzleResult result;             // 300 ms after opening
  ControlLayer dials;              // what shows the faces
  ControlLayer hits;               // what takes the presses (usually the dials themselves)
  // How a lock comes alive and ends. A lock can be armed at once, and only when flags already
  // hold as it appears (a lock in a scene that the room must have opened first: its dials stay
  // dead for that visit, looking so); it can move on later and without an ad.
  int armingDelay = 300;
  std::vector<std::string> armGates{};
  int resultDelay = 300;
  bool ad = true;
  // Whether the result still lands when the player leaves the lock's scene inside the delay (on
  // the room's clock), or goes with the lock (a step of the prop that holds it).
  bool resultOnRoomClock = true;
  // Whether a wrong entry answers: once every dial has been turned, a turn of the last dial that
  // leaves the lock shut shakes it with the refusal sound, as does a right code the room is not
  // ready for. What opens the lock is the same either way.
  bool refuseWrongEntry = false;
};

class DialLock : public Clip {
 public:
  explicit DialLock(DialLockSpec spec = {});  // the default: what a layout fault stands in with
  static ClassDecl declFor(const DialLockSpec& spec);

  std::vector<int> all;
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  int dialCount() const { return static_cast<int>(all.size()) - 1; }
  Clip& dial(int k);

 private:
  void press(PointerEvent& e);
  void armDials();
  void tooEarly(PointerEvent& e);
  bool onTargets();
  bool allTurned() const;
  Clip& hit(int k);
  Clip& layer(const ControlLayer& l) { return l.holder.empty() ? *this : child(l.holder); }
  DialLockSpec spec_;
  std::vector<bool> turned_;  // by dial: turned since the lock appeared
};

}  // namespace tw
