// The lap clock: a needle dragged round a clock face. The needle bigneedle1 carries its tip hita;
// six zones hit1 ... hit5 and scr lie round the face in the order of a lap. A drag that starts
// on the needle follows the finger anywhere on the stage until it is lifted, so a finger that
// slips off the thin needle keeps turning it, and a mouse does the same. Each move first tests
// where the tip stood before the move against the zones, in lap order, then turns the needle to
// the finger. The tip passing all six zones in order is one lap; a zone out of turn is ignored,
// so turning back never undoes progress. The lap count shows in wh_tx1.
//
// When the clock has made its laps while its gate is open it sets its flag and counts no more.
// Whenever a clock finishes, the pair test runs: once every flag of the pair is true the needle
// goes dead and the room moves on. Several clocks can share one pair: the last one done opens it.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct LapClockSpec {
  int laps = 1;
  // Degrees added to the finger's angle: the needle is drawn pointing (360 - offset) degrees
  // clockwise from the x axis at rotation 0, so that it points at the finger.
  int offset = 0;
  std::string gate;               // no zone counts before this room flag is true
  std::string flag;               // set when this clock has made its laps
  std::vector<std::string> pair;  // when all are true, the clocks are solved
  PuzzleResult result;            // applied at once by the clock that completes the pair
};

class LapClock : public Clip {
 public:
  static constexpr int kZones = 6;

  explicit LapClock(LapClockSpec spec = {});  // the default: what a layout fault stands in with
  static ClassDecl decl();

  int cnt = 0;          // zones of the current lap passed, 0 to 5
  int countk = 0;       // laps made
  bool count1 = false;  // this clock is done and counts no more laps
  bool dragging = false;
  bool solved = false;

  // The needle's rotation for a finger at (x, y) in the clock's own coordinates: the angle to
  // the nearest whole degree (halves upward) plus the offset, within -180 ... 180.
  static double needleRotation(double x, double y, int offset);

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& needle() { return child("bigneedle1"); }

 private:
  void down(PointerEvent& e);
  void move(PointerEvent& e);
  void up(PointerEvent& e);
  void passZones();
  void showProgress();
  void lapMade();
  void pairTest();
  void endDrag();
  Clip& zone(int i);  // 0 ... 5: hit1 ... hit5, scr

  LapClockSpec spec_;
  std::string stageKey_;  // this clock's own keys for its stage listeners
};

}  // namespace tw
