// puzzleb5, the colour pairs: eight tiles s1 ... s8, each holding a looping animation s of 80
// frames that runs through four colour phases of 20 frames. The player makes four pairs, each
// once, by pressing a tile in one phase and then a tile in another:
//   pair 1: phase 1 then phase 3;  pair 2: phase 4 then phase 2;
//   pair 3: phase 3 then phase 4;  pair 4: phase 2 then phase 1.
// A first tile whose phase begins a pair not yet made freezes and holds its colour; a wrong
// second tile lets it run on. A made pair stays frozen for good. The tiles only come alive once
// the four pots are in place (use3 ... use6) and the puzzle is not yet solved, and that is
// decided when the puzzle appears: placing the last pot counts from the next visit on.
#pragma once

#include <array>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

class puzzleb5 : public Clip {
 public:
  static constexpr int kTiles = 8;
  static constexpr int kPhaseFrames = 20;
  static constexpr std::array<int, kTiles> kStartFrames{1, 21, 41, 61, 1, 21, 41, 61};
  static constexpr std::array<std::array<int, 2>, 4> kPairs{{{1, 3}, {4, 2}, {3, 4}, {2, 1}}};
  static ClassDecl decl();

  bool count = false;              // a first tile waits for its partner
  int st = 0;                      // that tile
  std::array<bool, 4> pairs{};     // pair 1 ... 4 made
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& tile(int k) { return child("s" + std::to_string(k)); }
  Clip& colours(int k) { return tile(k).child("s"); }
  int phase(int k);  // 1 ... 4, the colour tile k shows now

 private:
  void setUp();
  void press(PointerEvent& e);
  bool beginsOpenPair(int ph) const;
  void freeze(int k);
  void runOn(int k);
  void solve();
};

}  // namespace tw
