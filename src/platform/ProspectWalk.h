// What may show next (Prospect.h), walked as the frame that shows it would draw it, so that a
// backend can make those pictures ahead: a clip on another frame shows its own art there, keeps
// the children that live on both frames as they stand and makes the others anew on their frame 1
// (small props on each of their first frames too, as the scene's entry may put them on any); a
// clip at another place (a close-up panel sliding in) is walked there, shown even if hidden now.
// A backend says what walking a clip and placing a symbol's pictures mean for it.
#pragma once

#include <vector>

#include "platform/Clip.h"
#include "platform/Geometry.h"
#include "platform/Library.h"
#include "platform/Prospect.h"

namespace tw {

class ProspectWalk {
 public:
  // Frames of a prop walked ahead besides the one it starts on (a long animation is not worth it).
  static constexpr int kFramesAhead = 12;

  virtual ~ProspectWalk() = default;
  // out: stage units to output pixels.
  void walk(const std::vector<Prospect>& prospects, const Affine& out);

 protected:
  // A clip as it stands, everything in it included, under m; evenHidden: walked though hidden now.
  virtual void standing(const Clip& c, const Affine& m, bool evenHidden) = 0;
  // The pictures of sym's frame under m; smallOnly: only those far smaller than the output (a prop's
  // later frames: its big pictures are made only for the frame it starts on).
  virtual void pictures(const Symbol& sym, int frame, const Affine& m, bool smallOnly) = 0;

 private:
  void onFrame(const Clip& c, int frame, const Affine& m);
  void fresh(const Library& lib, const Symbol& sym, const Affine& m, int depth);
};

}  // namespace tw
