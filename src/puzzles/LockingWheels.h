// Wheels that lock in turn: hit areas z1 ... zW each turn the face clip s<k> in the holder
// puz<k> one face on (the last face going back to the first). After every turn the wheels are
// tested in order: wheel k locks when it shows its target face, the wheel before it is locked
// and the guard flags are true; its holder then shows its locked frame 2 and its hit area goes
// dead. A wheel already on its face when the one before it locks locks in the same press, so one
// press can lock several. The result follows a while after the last wheel locks.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct LockingWheelsSpec {
  int faces = 5;
  std::vector<int> target;  // face of each wheel, indexed from 1 (target[0] unused)
  std::vector<std::string> gates;
  int resultDelay = 2000;
  PuzzleResult result;  // with the interstitial
};

class LockingWheels : public Clip {
 public:
  static constexpr int kArmingDelay = 300;

  explicit LockingWheels(LockingWheelsSpec spec = {});
  static ClassDecl declFor(const LockingWheelsSpec& spec);

  std::vector<bool> locked;  // count1 ... countW, indexed from 0
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  int wheels() const { return static_cast<int>(spec_.target.size()) - 1; }
  Clip& face(int k) { return child("puz" + std::to_string(k)).child("s" + std::to_string(k)); }

 private:
  void press(PointerEvent& e);
  void lock(int k);
  LockingWheelsSpec spec_;
};

}  // namespace tw
