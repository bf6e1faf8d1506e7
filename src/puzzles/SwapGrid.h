// The swap grid: tiles s1 ... sN whose faces are exchanged two at a time. The first press of a
// pair only remembers its tile (nothing shows it); the second swaps the two faces, so pressing
// one tile twice changes nothing. After every press, first or second, the grid is solved when
// each tile shows its target face and the room's guard flags are true, so a grid put in order
// under a false gate is taken by any one press once the gate opens.
//
// The start is dealt 0 ms after the grid appears, by the game's shuffle or in order. A grid with
// a prescribed sequence of swaps counts the pairs made in that sequence (cnt) and starts over
// from its deal on any other pair; it is solved only at the end of the sequence.
//
// A finger that goes down on one tile and lifts on another has picked both: the lift is the
// second press of the pair, so dragging a tile onto its partner swaps them just as two taps do.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct SwapGridSpec {
  int tiles = 9;
  bool shuffled = true;                       // dealt by generateRandom(1, tiles); else tile K on face K
  std::vector<int> target;                    // face of each tile when solved, indexed from 1
  std::vector<std::pair<int, int>> sequence;  // the swaps to make, in order; empty for any swaps
  std::vector<std::string> gates;             // room flags that must all be true
  PuzzleResult result;                        // 300 ms after solving
};

class SwapGrid : public Clip {
 public:
  static constexpr int kResultDelay = 300;

  explicit SwapGrid(SwapGridSpec spec = {});  // the default: what a layout fault stands in with
  static ClassDecl declFor(const SwapGridSpec& spec);

  bool count = false;       // a first tile waits for its partner
  int st = 0;               // that tile
  int cf1 = 0;              // the face it showed when pressed
  int cnt = 0;              // swaps of the prescribed sequence made so far
  std::vector<int> genarr;  // the deal: tile K started on face genarr[K - 1]
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& tile(int k) { return child("s" + std::to_string(k)); }

 private:
  void deal();
  void press(PointerEvent& e);
  void release(PointerEvent& e);
  void pick(int k);
  void followSequence(int a, int b);
  bool inTargetOrder();
  SwapGridSpec spec_;
  int dragFrom_ = 0;  // the tile whose press began the pair in the gesture still under way
};

}  // namespace tw
