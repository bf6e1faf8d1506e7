#include "platform/Cues.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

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

Cues::Cues(Runtime& rt) : rt_(rt) {
  rt_.settled.add("cues.views", [this] { update(); });
}

void Cues::play(Sfx effect) {
  if (!soundOn_) return;
  rt_.platform().sound.playEffect(rt_.dataPath(std::string("assets/sounds/") + fileOf(effect) + ".ogg").string());
}

void Cues::refuse(Clip& c) {
  shake(c);
  play(Sfx::Refused);
}

void Cues::refuseAt(Clip& c, Point at, const Clip* flash) {
  refuse(c);
  // The view the refusal happened in: what lies under the finger, else the refused clip itself.
  Clip* under = rt_.hitTest(at.x, at.y);
  const std::shared_ptr<Clip> view = under && under != &rt_.stage() ? under->shared_from_this() : c.shared_from_this();
  addMark(kRefusedMark, at, 1, kTraceMs, view);
  if (!flash || !flash->onStage()) return;
  // The flash's art is a 100-unit square, laid over the slot's own box.
  const Rect box = flash->stageBounds();
  if (box.empty()) return;
  addMark(kSlotFlash, {box.x + box.w / 2, box.y + box.h / 2}, std::max(box.w, box.h) / 100, kTraceMs, view);
}

void Cues::tapNothing(Point at) { addMark(kTapRing, at, 1, kTapRingMs); }

void Cues::addMark(const char* symbol, Point at, double scale, int ms, const std::shared_ptr<Clip>& view) {
  if (!rt_.library().find(symbol)) return;
  auto clip = rt_.create(symbol);
  if (!clip) return;
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  clip->x = at.x;
  clip->y = at.y;
  rt_.stage().addChild(clip);
  Mark m{clip, symbol, rt_.now(), ms, scale, view, view != nullptr};
  drawMark(m, *clip, 0);
  marks_.push_back(m);
}

// k runs from 0 to 1 over the mark's time.
void Cues::drawMark(const Mark& m, Clip& c, double k) {
  const std::string_view s = m.symbol;
  double size = 1, alpha = 1;
  if (s == kTapRing) {
    // Grows out from under the finger and is gone as it reaches full size.
    size = 0.35 + 0.65 * k;
    alpha = 0.9 * std::pow(1 - k, 1.5);
  } else if (s == kSlotFlash) {
    // Two red beats, dying away.
    alpha = std::sqrt(1 - k) * (0.7 + 0.3 * std::cos(2 * std::numbers::pi * 2 * k));
  } else {
    // Pops in, stands, then fades through the last two thirds.
    size = k < 0.1 ? 0.8 + 2 * k : 1;
    alpha = k < 0.33 ? 1 : 1 - (k - 0.33) / 0.67;
  }
  c.setScale(m.scale * size);
  c.alpha = std::clamp(alpha, 0.0, 1.0);
}

int Cues::marksShown(const char* symbol) const {
  return static_cast<int>(std::count_if(marks_.begin(), marks_.end(), [symbol](const Mark& m) {
    auto c = m.clip.lock();
    return c && c->onStage() && std::string_view(m.symbol) == symbol;
  }));
}

// Two swings either way that die away, the first already out: a head shaken "no".
double Cues::offsetAt(std::int64_t ms) {
  const double k = std::clamp(static_cast<double>(ms) / kShakeMs, 0.0, 1.0);
  return kShakeUnits * std::cos(2 * std::numbers::pi * 2 * k) * (1 - k);
}

void Cues::shake(Clip& c) {
  std::erase_if(bounces_, [&c](const Shake& b) { return b.clip.lock().get() == &c; });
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

// Two hops that die away, the first already up: |cos| lands at a quarter and three quarters.
double Cues::liftAt(std::int64_t ms) {
  const double k = std::clamp(static_cast<double>(ms) / kBounceMs, 0.0, 1.0);
  return -kBounceUnits * std::abs(std::cos(2 * std::numbers::pi * k)) * (1 - k);
}

void Cues::bounce(Clip& c) {
  // A picture still shaking "no" finishes that first; the two never mix into one wobble.
  if (shaking(c)) return;
  c.drawOffset = {0, liftAt(0)};
  for (auto& b : bounces_)
    if (b.clip.lock().get() == &c) {
      b.start = rt_.now();
      return;
    }
  bounces_.push_back({c.weak_from_this(), rt_.now()});
}

bool Cues::bouncing(const Clip& c) const {
  return std::any_of(bounces_.begin(), bounces_.end(), [&c](const Shake& b) { return b.clip.lock().get() == &c; });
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

namespace {
Glow beckonGlow(std::int64_t ms) {
  const double beat = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(ms) / Cues::kBeckonPeriodMs);
  return Glow{Cues::kBeckonGlow, 18, 6, 0.45 + 0.55 * beat};
}
}  // namespace

void Cues::beckon(Clip& c, bool on) {
  auto it = std::find_if(beckons_.begin(), beckons_.end(), [&c](const Lit& b) { return b.clip.lock().get() == &c; });
  if (on == (it != beckons_.end())) return;
  if (on) {
    beckons_.push_back({c.weak_from_this(), rt_.now(), c.glow});
    c.setGlow(beckonGlow(0));
    return;
  }
  c.glow = it->before;
  beckons_.erase(it);
}

bool Cues::beckoning(const Clip& c) const {
  return std::any_of(beckons_.begin(), beckons_.end(), [&c](const Lit& b) { return b.clip.lock().get() == &c; });
}

void Cues::update() {
  const std::int64_t now = rt_.now();
  // A clip taken off its screen is gone for its cue even while something still holds it (the
  // root keeps the room it made after the room screen has gone).
  auto live = [](const std::weak_ptr<Clip>& w) {
    auto c = w.lock();
    return c && c->alive() ? c : nullptr;
  };
  // A picture whose view has gone (another scene, a closed panel, hidden) drops its motion at once:
  // coming back, it stands in its place.
  auto shown = [&live](const std::weak_ptr<Clip>& w) {
    auto c = live(w);
    return c && c->visibleOnStage() ? c : nullptr;
  };
  for (auto it = shakes_.begin(); it != shakes_.end();) {
    auto c = shown(it->clip);
    if (!c) {
      if (auto gone = it->clip.lock()) gone->drawOffset = {};
      it = shakes_.erase(it);
      continue;
    }
    const std::int64_t t = now - it->start;
    if (!c || t >= kShakeMs) {
      if (c) c->drawOffset = {};
      it = shakes_.erase(it);
      continue;
    }
    c->drawOffset = {offsetAt(t), 0};
    ++it;
  }
  for (auto it = bounces_.begin(); it != bounces_.end();) {
    auto c = shown(it->clip);
    if (!c) {
      if (auto gone = it->clip.lock()) gone->drawOffset = {};
      it = bounces_.erase(it);
      continue;
    }
    const std::int64_t t = now - it->start;
    if (!c || t >= kBounceMs) {
      if (c) c->drawOffset = {};
      it = bounces_.erase(it);
      continue;
    }
    c->drawOffset = {0, liftAt(t)};
    ++it;
  }
  for (auto it = marks_.begin(); it != marks_.end();) {
    auto c = live(it->clip);
    const std::int64_t t = now - it->start;
    // A refusal's mark never floats over the next scene.
    const bool viewGone = it->ownsView && !shown(it->view);
    if (!c || t >= it->ms || viewGone) {
      if (c && c->parent()) c->parent()->removeChild(*c);
      it = marks_.erase(it);
      continue;
    }
    drawMark(*it, *c, static_cast<double>(t) / it->ms);
    ++it;
  }
  std::erase_if(beckons_, [&live](const Lit& b) { return !live(b.clip); });
  for (auto& b : beckons_)
    if (auto c = live(b.clip)) c->glow = beckonGlow(now - b.until);
  for (auto it = lit_.begin(); it != lit_.end();) {
    auto c = live(it->clip);
    if (!c || now >= it->until) {
      if (c) c->glow = it->before;
      it = lit_.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace tw
