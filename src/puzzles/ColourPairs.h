// The colour pairs: T tiles s1 ... sT, each holding a looping animation s that runs through its
// colour phases, a fixed number of frames each. The player makes every pair of the spec once, by
// pressing a tile in the pair's first phase and then a tile in its second. A first tile whose
// phase begins a pair not yet made freezes and holds its colour; a wrong second tile lets it run
// on. A made pair stays frozen for good. The tiles only come alive when the spec's arming flags
// are all true and its solved flag is not, and that is decided when the puzzle appears: a flag set
// while it is on show counts from the next visit on.
//
// Use: a room writes its instance as a ColourPairsSpec and a class of its own (rooms/level2's
// puzzleb5 is the example):
//     class puzzleb5 : public ColourPairs { public: puzzleb5() : ColourPairs(spec()) {} };
//     classes.add<puzzleb5>("puzzleb5", ColourPairs::declFor(spec()));
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct ColourPairsSpec {
  int tiles = 8;                             // s1 ... s<tiles>
  int phases = 4;                            // colour phases of each tile's s, 1 ... phases
  int phaseFrames = 20;                      // frames of one phase
  std::vector<int> startFrames;              // where tile k's colours start, indexed from 1 ([0] unused)
  std::vector<std::array<int, 2>> pairs;     // (first phase, second phase), in the order they are tried
  std::vector<std::string> armingFlags;      // all true for the tiles to come alive
  PuzzleResult result;                       // at once, with the interstitial; result.flag also keeps it unarmed
};

class ColourPairs : public Clip {
 public:
  explicit ColourPairs(ColourPairsSpec spec = {});  // the default: what a layout fault stands in with
  static ClassDecl declFor(const ColourPairsSpec& spec);

  bool count = false;       // a first tile waits for its partner
  int st = 0;               // that tile
  std::vector<bool> pairs;  // pair 1 ... made, from index 0
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  const ColourPairsSpec& spec() const { return spec_; }
  Clip& tile(int k) { return child("s" + std::to_string(k)); }
  Clip& colours(int k) { return tile(k).child("s"); }
  int phase(int k);  // 1 ... the colour phase tile k shows now
  static constexpr int kPairGlowMs = 500;

 private:
  void setUp();
  int startFrame(int k) const;
  void press(PointerEvent& e);
  bool beginsOpenPair(int ph) const;
  void freeze(int k);
  void runOn(int k);
  void solve();
  ColourPairsSpec spec_;
};

}  // namespace tw
