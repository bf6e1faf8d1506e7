#include "platform/Cues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace tw {

const char* Cues::fileOf(Sfx effect) {
  switch (effect) {
    case Sfx::PickUp: return "pickup";
    case Sfx::Select: return "select";
    case Sfx::Refused: return "refused";
    case Sfx::Turn: return "turn";
    case Sfx::Slide: return "slide";
    case Sfx::Lock: return "lock";
    case Sfx::Solved: return "solved";
    case Sfx::Door: return "door";
    case Sfx::Complete: return "complete";
    case Sfx::Tap: return "tap";
  }
  return "tap";
}

void Cues::play(Sfx effect) {
  if (!soundOn_) return;
  rt_.platform().sound.playEffect(rt_.dataPath(std::string("assets/sounds/") + fileOf(effect) + ".ogg").string());
}

void Cues::refuse(Clip& c) {
  shake(c);
  play(Sfx::Refused);
}

// Two swings either way that die away, the first already out: a head shaken "no".
double Cues::offsetAt(std::int64_t ms) {
  const double k = std::clamp(static_cast<double>(ms) / kShakeMs, 0.0, 1.0);
  return kShakeUnits * std::cos(2 * std::numbers::pi * 2 * k) * (1 - k);
}

void Cues::shake(Clip& c) {
  c.drawOffset = {offsetAt(0), 0};
  for (auto& s : shakes_)
    if (s.clip.lock().get() == &c) {
      s.start = rt_.now();
      return;
    }
  shakes_.push_back({c.weak_from_this(), rt_.now()});
}

bool Cues::shaking(const Clip& c) const {
  return std::any_of(shakes_.begin(), shakes_.end(), [&c](const Shake& s) { return s.clip.lock().get() == &c; });
}

void Cues::glowFor(Clip& c, std::int64_t until) {
  for (auto& l : lit_)
    if (l.clip.lock().get() == &c) {
      l.until = std::max(l.until, until);
      return;
    }
  lit_.push_back({c.weak_from_this(), until, c.glow});
  c.setGlow(Glow{kSolvedGlow, 12, 3, 1});
}

void Cues::solved(Clip& c, int ms) {
  const std::int64_t until = rt_.now() + std::max(ms, 1);
  glowFor(c, until);
  for (const auto& k : c.children())
    if (k->visible) glowFor(*k, until);
  play(Sfx::Solved);
}

void Cues::highlight(Clip& c, bool on) {
  if (on) c.setGlow(Glow{kHeldGlow, 9, 4, 1});
  else c.clearGlow();
}

void Cues::update() {
  const std::int64_t now = rt_.now();
  for (auto it = shakes_.begin(); it != shakes_.end();) {
    auto c = it->clip.lock();
    const std::int64_t t = now - it->start;
    if (!c || t >= kShakeMs) {
      if (c) c->drawOffset = {};
      it = shakes_.erase(it);
      continue;
    }
    c->drawOffset = {offsetAt(t), 0};
    ++it;
  }
  for (auto it = lit_.begin(); it != lit_.end();) {
    auto c = it->clip.lock();
    if (!c || now >= it->until) {
      if (c) c->glow = it->before;
      it = lit_.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace tw
