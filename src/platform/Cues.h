// Cues: how the game answers a tap that changes nothing else. Every room, prop, puzzle kind and
// screen reaches the one Cues of the runtime, `runtime().cues()`, and uses it like this:
//
//   Cues& cues = runtime().cues();
//   cues.refuse(icon);             // a use, a control or an entry refused: the clip shakes for
//                                  //   about 250 ms and the soft "refused" sound plays
//   cues.refuseAt(icon, where, &slot);  // the same, and a trace that outlasts the shake: a red
//                                  //   "no" mark where the finger landed and the slot of the
//                                  //   item in hand flashing red, both fading over about 1 s
//   cues.tapNothing(where);        // a tap that reached nothing: a faint ring grows and fades
//   cues.play(Sfx::Turn);          // one effect; one copy of each kind at a time; silent while
//                                  //   the player has switched sound off; never touches the music
//   cues.solved(grid, 300);        // a puzzle solved: a glow over it and its pieces for the
//                                  //   puzzle's own delay before the room moves on, and "solved"
//   cues.dim(lock, !gatesOpen);    // a puzzle or control that will work later looks not-yet:
//                                  //   veiled in cool grey, with one padlock over it (NotYetLook.h)
//   cues.mute(arrow, busy);        // a control that ignores presses for a moment looks darker
//   cues.highlight(tile, true);    // a piece taken in hand (a held tile) shows it until let go
//   cues.beckon(arrow, true);      // a control with something new behind it pulses until off
//   cues.bounce(sofa);             // a picture that is only furniture, tapped: it hops and settles,
//                                  //   a "yes, that is a sofa" that never reads as a refusal
//
// Cues only draw and sound. They use the display-only parts of a clip (`drawOffset`, `dimmed`,
// `muted`) or a glow on clips whose glow means nothing to the game, so flags, frames, positions,
// the strip, the selection and every timing stay exactly as the game's rules leave them. A clip that
// goes away in the middle of a cue simply takes its cue with it. Marks (the "no" mark, the slot's
// flash, the tap ring) are clips of their own laid over the whole stage, which no tap can reach;
// a library without their symbols (a test's small one) simply shows none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clip.h"

namespace tw {

class Runtime;

// The effects, one file each in assets/sounds (made by scripts/make-sounds).
enum class Sfx { PickUp, Select, Refused, Turn, Slide, Lock, Solved, Door, Complete, Tap };

class Cues {
 public:
  static constexpr int kShakeMs = 250;
  static constexpr double kShakeUnits = 12;  // how far the picture swings either way, in stage units
  static constexpr int kBounceMs = 400;
  static constexpr double kBounceUnits = 10;  // how high the first hop lifts the picture
  static constexpr std::uint32_t kSolvedGlow = 0xFFE9A8;  // warm light
  static constexpr std::uint32_t kHeldGlow = 0xFFFFFF;
  static constexpr std::uint32_t kBeckonGlow = 0xFFE14D;
  static constexpr int kBeckonPeriodMs = 900;
  // A refusal's trace: long enough to be seen after the shake, when the player looks again.
  static constexpr int kTraceMs = 1000;
  static constexpr int kTapRingMs = 500;
  // The marks' symbols.
  static constexpr const char* kRefusedMark = "CueRefusedMark";
  static constexpr const char* kSlotFlash = "CueSlotFlash";
  static constexpr const char* kTapRing = "CueTapRing";

  // Listens to the runtime's `settled`, so that a view left by a tap takes its cues with it before
  // anything is drawn again, not a tick later.
  explicit Cues(Runtime& rt);

  void refuse(Clip& c);  // shake + Sfx::Refused
  // refuse(c), with the "no" mark at the stage point `at` and, when `flash` is given (the strip
  // slot of the item in hand), a red flash over it; both fade out over kTraceMs.
  void refuseAt(Clip& c, Point at, const Clip* flash = nullptr);
  // A faint ring at the stage point `at` that grows and fades over kTapRingMs; no sound.
  void tapNothing(Point at);
  // The marks on the stage now, by symbol: what tests and shots look for.
  int marksShown(const char* symbol) const;
  void shake(Clip& c);   // the shake alone; a clip already shaking starts over
  bool shaking(const Clip& c) const;
  // Up and down, not side to side as a refusal: the picture is already up when the tap lands,
  // drops, hops once more at half the height and settles, over kBounceMs; no sound.
  void bounce(Clip& c);
  bool bouncing(const Clip& c) const;
  // A glow over c and each of its children for ms (the children are a puzzle's tiles or dials,
  // whose own art the glow outlines), then the glows they had before; and Sfx::Solved.
  void solved(Clip& c, int ms);
  void dim(Clip& c, bool dimmed) { c.dimmed = dimmed; }
  void mute(Clip& c, bool muted) { c.muted = muted; }
  void highlight(Clip& c, bool on);
  // A glow over c that swells and fades without end, until beckon(c, false) gives back the glow
  // c had before; switching it on twice keeps one pulse.
  void beckon(Clip& c, bool on);
  bool beckoning(const Clip& c) const;

  void play(Sfx effect);
  // The player's sound switch, set by the root; effects follow it.
  void setSoundOn(bool on) { soundOn_ = on; }
  bool soundOn() const { return soundOn_; }

  static const char* fileOf(Sfx effect);  // "refused"
  // Moves every running cue on to the clock's time; the runtime calls it every tick.
  void update();
  bool running() const { return !shakes_.empty() || !bounces_.empty() || !lit_.empty() || !marks_.empty() || !beckons_.empty(); }

 private:
  struct Shake {
    std::weak_ptr<Clip> clip;
    std::int64_t start;
  };
  struct Lit {
    std::weak_ptr<Clip> clip;
    std::int64_t until;
    std::optional<Glow> before;
  };
  struct Mark {
    std::weak_ptr<Clip> clip;
    const char* symbol;
    std::int64_t start;
    int ms;
    double scale;  // the size the mark's art is drawn at, before its own animation
    // What the finger landed on when a refusal made the mark: the mark belongs to that view and
    // goes when it does. Empty for the tap ring, which belongs to no view.
    std::weak_ptr<Clip> view;
    bool ownsView = false;
  };
  void glowFor(Clip& c, std::int64_t until);
  static double offsetAt(std::int64_t ms);
  static double liftAt(std::int64_t ms);
  void addMark(const char* symbol, Point at, double scale, int ms, const std::shared_ptr<Clip>& view = nullptr);
  static void drawMark(const Mark& m, Clip& c, double k);

  Runtime& rt_;
  bool soundOn_ = true;
  std::vector<Shake> shakes_;
  std::vector<Shake> bounces_;
  std::vector<Lit> lit_;
  std::vector<Mark> marks_;
  std::vector<Lit> beckons_;  // `until` holds when the pulse started
};

}  // namespace tw
