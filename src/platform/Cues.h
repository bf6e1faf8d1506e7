// Cues: how the game answers a tap that changes nothing else. Every room, prop, puzzle kind and
// screen reaches the one Cues of the runtime, `runtime().cues()`, and uses it like this:
//
//   Cues& cues = runtime().cues();
//   cues.refuse(icon);             // a use, a control or an entry refused: the clip shakes for
//                                  //   about 250 ms and the soft "refused" sound plays
//   cues.play(Sfx::Turn);          // one effect; one copy of each kind at a time; silent while
//                                  //   the player has switched sound off; never touches the music
//   cues.solved(grid, 300);        // a puzzle solved: a glow over it and its pieces for the
//                                  //   puzzle's own delay before the room moves on, and "solved"
//   cues.dim(lock, !gatesOpen);    // a puzzle or control that will work later looks not-yet
//   cues.highlight(tile, true);    // a piece taken in hand (a held tile) shows it until let go
//
// Cues only draw and sound. They use the display-only parts of a clip (`drawOffset`, `dimmed`)
// or a glow on clips whose glow means nothing to the game, so flags, frames, positions, the
// strip, the selection and every timing stay exactly as the game's rules leave them. A clip that
// goes away in the middle of a cue simply takes its cue with it.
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
  static constexpr std::uint32_t kSolvedGlow = 0xFFE9A8;  // warm light
  static constexpr std::uint32_t kHeldGlow = 0xFFFFFF;

  explicit Cues(Runtime& rt) : rt_(rt) {}

  void refuse(Clip& c);  // shake + Sfx::Refused
  void shake(Clip& c);   // the shake alone; a clip already shaking starts over
  bool shaking(const Clip& c) const;
  // A glow over c and each of its children for ms (the children are a puzzle's tiles or dials,
  // whose own art the glow outlines), then the glows they had before; and Sfx::Solved.
  void solved(Clip& c, int ms);
  void dim(Clip& c, bool dimmed) { c.dimmed = dimmed; }
  void highlight(Clip& c, bool on);

  void play(Sfx effect);
  // The player's sound switch, set by the root; effects follow it.
  void setSoundOn(bool on) { soundOn_ = on; }
  bool soundOn() const { return soundOn_; }

  static const char* fileOf(Sfx effect);  // "refused"
  // Moves every running cue on to the clock's time; the runtime calls it every tick.
  void update();
  bool running() const { return !shakes_.empty() || !lit_.empty(); }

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
  void glowFor(Clip& c, std::int64_t until);
  static double offsetAt(std::int64_t ms);

  Runtime& rt_;
  bool soundOn_ = true;
  std::vector<Shake> shakes_;
  std::vector<Lit> lit_;
};

}  // namespace tw
