/*
 * Keeps a tree of clips in step with their symbols' timelines. attach binds a clip to its runtime
 * and symbol and has to come first; enterFirstFrame then makes the children of frame 1 and runs
 * the clip's start code, and showFrame later removes and makes children as their spans end and
 * begin. timelineDef_ ties a child to the definition it was made from, and defPlaced_ records
 * which definitions have had their child in the current span. Children added by code have no such
 * tie, so frame changes neither remove nor move them.
 */
#include "platform/Clip.h"

#include <optional>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/DotPath.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace tw {

// A null clip gives an empty pointer, whose lock() returns null. A disposed clip's pointer may
// still lock, but then alive is false, so a holder has to test both.
std::weak_ptr<Lifetime> lifetimeOf(const Clip* clip) { return clip ? clip->lifetime() : std::weak_ptr<Lifetime>{}; }

const char* pointerName(Pointer p) {
  switch (p) {
    case Pointer::Down: return "down";
    case Pointer::Up: return "up";
    case Pointer::Click: return "click";
    case Pointer::Over: return "over";
    case Pointer::Out: return "out";
    case Pointer::Move: return "move";
  }
  return "?";
}

Clip::Clip() : life_(std::make_shared<Lifetime>()) {}

Clip::~Clip() {
  life_->alive = false;
  // A child someone else still holds (the root keeps the room it made after the room screen has
  // gone) outlives this clip: it must not point back at freed memory.
  for (auto& c : children_) c->parent_ = nullptr;
}

// Makes no children; enterFirstFrame does that. sym may be null, as for text fields and check
// boxes, which then have one frame and no timeline.
void Clip::attach(Runtime& rt, const Symbol* sym) {
  runtime_ = &rt;
  symbol_ = sym;
  frame_ = 1;
  defPlaced_.assign(sym ? sym->children.size() : 0, false);
  // Clips with a timeline play from the start, as in the editor, until a script stops them.
  playing_ = totalFrames() > 1;
  if (playing_) rt.wakeTicks();
}

void Clip::play() {
  playing_ = true;
  if (runtime_) runtime_->wakeTicks();
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

std::string Clip::className() const {
  if (symbol_ && !symbol_->className.empty()) return symbol_->className;
  return "Clip";
}

std::int64_t Clip::now() const { return runtime_->now(); }

// The nearest label at or before the current frame: with labels on 1 and 10, frame 7 gives the
// first and frame 12 the second. Before the first label the result is empty.
std::string Clip::currentLabel() const {
  if (!symbol_) return {};
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : symbol_->labels)
    if (f <= frame_ && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  return best;
}

bool Clip::hasLabel(const std::string& label) const { return symbol_ && symbol_->frameOf(label) > 0; }

void Clip::gotoAndStop(int frame) {
  // Set before the frame is shown, so that the frame's own scripts have the last word: one that
  // calls play() leaves the clip playing.
  playing_ = false;
  showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  play();
  showFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  // Frames count from 1, so 0 means an unknown label. The clip then stays on its frame and goes on
  // playing if it was.
  int f = symbol_ ? symbol_->frameOf(label) : 0;
  if (!f) {
    missing("label \"" + label + "\"");
    return;
  }
  gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
  int f = symbol_ ? symbol_->frameOf(label) : 0;
  if (!f) {
    missing("label \"" + label + "\"");
    return;
  }
  gotoAndPlay(f);
}

// Scripts of one frame run in the order they were added. Adding one for the frame on view does not
// run it, but one that init() adds for frame 1 still runs on entry.
void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame].push_back(std::move(script)); }

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  int f = symbol_ ? symbol_->frameOf(label) : 0;
  if (!f) {
    missing("label \"" + label + "\"");
    return;
  }
  addFrameScript(f, std::move(script));
}

// If the fault call returns, the caller gets a placeholder clip, which lets child() and at()
// return a reference even when the name is not found.
Clip& Clip::missing(const std::string& what) {
  runtime_->fault("clip " + (name.empty() ? className() : name) + " (" + className() + ", frame " + std::to_string(frame_) +
                  "): no " + what);
  return runtime_->placeholder<Clip>();
}

// Makes the child of one definition and inserts it at its depth; the caller still has to call
// enterFirstFrame on it. Returns null when the runtime gives no clip for the symbol.
std::shared_ptr<Clip> Clip::makeChild(std::size_t defIndex) {
  const ChildDef& def = symbol_->children[defIndex];
  std::shared_ptr<Clip> c;
  if (def.kind == ChildKind::Symbol) {
    c = runtime_->instantiate(def.symbol);
  } else if (def.kind == ChildKind::Text) {
    auto t = std::make_shared<TextField>();
    t->attach(*runtime_, nullptr);
    t->text = def.text.value;
    t->format = def.text.style;
    t->box = def.text.rect;
    c = t;
  } else {
    auto b = std::make_shared<CheckBox>();
    b->attach(*runtime_, nullptr);
    b->label = def.text.label.empty() ? def.text.value : def.text.label;
    b->format = def.text.style;
    b->box = def.text.rect;
    c = b;
  }
  if (!c) return nullptr;
  c->name = def.name;
  c->x = def.x;
  c->y = def.y;
  c->scaleX = def.scaleX;
  c->scaleY = def.scaleY;
  c->rotation = def.rotation;
  c->alpha = def.alpha;
  c->visible = def.visible;
  // A definition that says nothing leaves the value the clip's class has set.
  if (def.mouseEnabled) c->mouseEnabled = *def.mouseEnabled;
  // Depth follows the symbol's order among the timeline's children; code-added children stay on top.
  // The new child goes before the first timeline child made from a later definition, or after the
  // last timeline child. Children are made mostly in the symbol's order, so the search runs from
  // the top down and usually stops at once: a symbol of thousands of children loads in linear time.
  auto defOf = [this](std::size_t i) -> std::optional<std::size_t> {
    auto it = timelineDef_.find(children_[i].get());
    if (it == timelineDef_.end()) return std::nullopt;
    return it->second;
  };
  std::size_t pos = 0;
  // earlier becomes the topmost child of a lower definition. firstTimeline ends as the lowest of
  // the later ones passed on the way down, and matters only when there is no earlier one.
  std::optional<std::size_t> earlier, firstTimeline;
  for (std::size_t i = children_.size(); i-- > 0;) {
    auto d = defOf(i);
    if (!d) continue;
    if (*d < defIndex) {
      earlier = i;
      break;
    }
    firstTimeline = i;
  }
  if (earlier) {
    pos = *earlier + 1;
    // Code-added children between two timeline children stay below the new one: with T0, X, T2 and
    // definition 1 to place, the search skips X and gives T0, X, T1, T2. With no later timeline
    // child, pos stays right after T0 and X remains on top.
    std::size_t next = pos;
    while (next < children_.size() && !defOf(next)) ++next;
    if (next < children_.size()) pos = next;
  } else if (firstTimeline) {
    pos = *firstTimeline;
  }
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(pos), c);
  c->parent_ = this;
  timelineDef_[c.get()] = defIndex;
  drawChanged();
  return c;
}

void Clip::enterFirstFrame() {
  if (symbol_) {
    for (std::size_t i = 0; i < symbol_->children.size(); ++i) {
      if (!symbol_->children[i].span.covers(1)) continue;
      // Marked before the child is made, so that a frame change set off by the child's own start
      // code does not make it a second time.
      defPlaced_[i] = true;
      auto c = makeChild(i);
      if (c) c->enterFirstFrame();
    }
  }
  applyMotion();
  // The children have entered by now, so init() can reach them by name; the scripts of frame 1
  // come after it.
  init();
  auto it = scripts_.find(1);
  if (it != scripts_.end()) {
    // A copy, because a script may add another to this frame and move the list under the loop. A
    // script may also remove the clip, and the rest are then skipped.
    auto scripts = it->second;
    for (auto& s : scripts)
      if (alive()) s();
  }
}

// Showing the current frame again keeps the children that are there but runs the frame's scripts
// once more. A frame out of range is clamped: 0 shows frame 1, and 99 in a clip of 10 shows frame
// 10.
void Clip::showFrame(int frame) {
  if (!alive()) return;
  frame = std::clamp(frame, 1, totalFrames());
  if (symbol_) {
    // Children whose span leaves go first.
    std::vector<std::shared_ptr<Clip>> leaving;
    // Collected first, since removeChild changes the list this loop walks.
    for (const auto& c : children_) {
      auto it = timelineDef_.find(c.get());
      if (it != timelineDef_.end() && !symbol_->children[it->second].span.covers(frame)) leaving.push_back(c);
    }
    for (auto& c : leaving) removeChild(*c);
    // Outside its span a definition becomes free to be placed again on a later visit. Within the
    // span the mark stays, so a child that code has removed does not come back.
    for (std::size_t i = 0; i < symbol_->children.size(); ++i)
      if (!symbol_->children[i].span.covers(frame)) defPlaced_[i] = false;
    if (frame_ != frame) drawChanged();  // another frame's art
    frame_ = frame;
    // Then the new ones enter, each on its frame 1, depth first.
    for (std::size_t i = 0; i < symbol_->children.size() && alive(); ++i) {
      if (defPlaced_[i] || !symbol_->children[i].span.covers(frame_)) continue;
      defPlaced_[i] = true;
      auto c = makeChild(i);
      if (c) c->enterFirstFrame();
    }
    applyMotion();
  }
  frame_ = frame;
  // Then this clip's own script of the frame.
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto scripts = it->second;
    for (auto& s : scripts)
      if (alive()) s();
  }
}

// Overwrites position, rotation, scale and alpha of every timeline child that has keyframes, so
// values that code sets on such a child last only until the next frame is shown.
void Clip::applyMotion() {
  if (!symbol_) return;
  for (const auto& c : children_) {
    auto it = timelineDef_.find(c.get());
    if (it == timelineDef_.end()) continue;
    const ChildDef& def = symbol_->children[it->second];
    if (def.keys.empty()) continue;
    // Each field is worked out from the keys that set it, as a key may leave others out. The keys
    // have to be in frame order, for the last one at or before frame_ and the first one after it
    // are taken.
    auto value = [&](std::optional<double> Keyframe::*field, double base) {
      const Keyframe* before = nullptr;
      const Keyframe* after = nullptr;
      for (const auto& k : def.keys) {
        if (!(k.*field)) continue;
        if (k.frame <= frame_) before = &k;
        else if (!after) after = &k;
      }
      // With no key for the field the definition's own value holds; before the first key or after
      // the last, the nearest key's value does.
      if (!before && !after) return base;
      if (!before) return *(after->*field);
      if (!after) return *(before->*field);
      // Keys of 10 on frame 1 and 30 on frame 5 give t = 0.25 and the value 15 on frame 2. The
      // divisor is at least 1, because after lies beyond frame_ and before does not.
      double t = double(frame_ - before->frame) / double(after->frame - before->frame);
      return *(before->*field) + (*(after->*field) - *(before->*field)) * t;
    };
    c->x = value(&Keyframe::x, def.x);
    c->y = value(&Keyframe::y, def.y);
    c->rotation = value(&Keyframe::rotation, def.rotation);
    c->scaleX = value(&Keyframe::scaleX, def.scaleX);
    c->scaleY = value(&Keyframe::scaleY, def.scaleY);
    c->alpha = value(&Keyframe::alpha, def.alpha);
  }
}

Clip& Clip::child(std::string_view n) {
  if (Clip* c = findChild(n)) return *c;
  return missing("child \"" + std::string(n) + "\"");
}

Clip* Clip::findChild(std::string_view n) const {
  for (const auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

// Direct children are tried first, then each child's whole branch in turn, so a deep match in an
// earlier branch wins over a shallower one in a later branch.
Clip* Clip::findDescendant(std::string_view n) const {
  for (const auto& c : children_)
    if (c->name == n) return c.get();
  for (const auto& c : children_)
    if (Clip* d = c->findDescendant(n)) return d;
  return nullptr;
}

Clip* Clip::findDescendantOfClass(std::string_view cls) const {
  for (const auto& c : children_)
    if (c->className() == cls) return c.get();
  for (const auto& c : children_)
    if (Clip* d = c->findDescendantOfClass(cls)) return d;
  return nullptr;
}

// Follows the path one name at a time: "a.*b.@C" takes the child a, then a clip named b at any
// depth below it, then one of class C at any depth below that. On a miss, missingName gets the
// segment with its prefix.
Clip* Clip::findAt(std::string_view path, std::string* missingName) const {
  const Clip* at = this;
  for (const auto& seg : dotSegments(path)) {
    const Clip* next = nullptr;
    if (!seg.empty() && seg[0] == '*') next = at->findDescendant(std::string_view(seg).substr(1));
    else if (!seg.empty() && seg[0] == '@') next = at->findDescendantOfClass(std::string_view(seg).substr(1));
    else next = at->findChild(seg);
    if (!next) {
      if (missingName) *missingName = seg;
      return nullptr;
    }
    at = next;
  }
  return const_cast<Clip*>(at);
}

Clip& Clip::at(std::string_view path) {
  std::string gone;
  if (Clip* c = findAt(path, &gone)) return *c;
  if (path.find('.') == std::string_view::npos) return missing("child \"" + gone + "\"");
  return missing("child \"" + gone + "\" on the way to \"" + std::string(path) + "\"");
}

void Clip::addChild(const std::shared_ptr<Clip>& c) { addChildAt(c, children_.size()); }

void Clip::addChildAt(const std::shared_ptr<Clip>& c, std::size_t index) {
  // A clip may not go into itself or into one of its own descendants, which would close the tree
  // into a loop.
  if (!c || c.get() == this || c->contains(*this)) return;
  if (c->parent_) {
    // Moving a clip keeps it alive: take it out of its old place without destroying it.
    Clip* old = c->parent_;
    auto it = std::find(old->children_.begin(), old->children_.end(), c);
    if (it != old->children_.end()) old->children_.erase(it);
    // The old timeline no longer moves or removes the clip. Its definition stays marked as placed
    // there, so no second one is made while the span lasts.
    old->timelineDef_.erase(c.get());
    old->drawChanged();
  }
  // Clamped only now, because a move within the same parent has just shortened the list by one.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), c);
  c->parent_ = this;
  drawChanged();
  if (runtime_) runtime_->wakeTicks();  // a playing clip that joins the stage plays on
}

void Clip::removeChild(Clip& c) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it == children_.end()) return;
  // The list may hold the last reference, so the clip is kept here until it is handed to retire().
  std::shared_ptr<Clip> keep = *it;
  children_.erase(it);
  timelineDef_.erase(&c);
  keep->parent_ = nullptr;
  drawChanged();
  keep->dispose();
  // Released after the event that removed it, so code still running on it stays safe.
  runtime_->retire(std::move(keep));
}

void Clip::removeAllChildren() {
  while (!children_.empty()) removeChild(*children_.back());
}

// Marks the whole branch dead and drops its listeners, but leaves the children in place. A second
// call does nothing, and showFrame returns at once on a disposed clip.
void Clip::dispose() {
  if (!life_->alive) return;
  life_->alive = false;
  playing_ = false;
  for (auto& l : listeners_) l.clear();
  for (auto& c : children_) c->dispose();
}

// Counts a change only when the clip hangs from the stage and every clip above it is visible. With
// ownVisibility the clip's own flag is passed over, so that hiding it counts too.
void Clip::drawChanged(bool ownVisibility) const {
  if (!runtime_) return;
  if (!ownVisibility && !visible) return;
  const Clip* p = this;
  for (; p->parent_; p = p->parent_)
    if (!p->parent_->visible) return;
  if (p == runtime_->stage_.get()) runtime_->drawChanges_++;
}

// A clip contains itself.
bool Clip::contains(const Clip& c) const {
  for (const Clip* p = &c; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

void Clip::on(Pointer type, const std::string& key, std::function<void(PointerEvent&)> fn) {
  listeners_[static_cast<int>(type)].add(key, std::move(fn));
}

void Clip::delay(std::int64_t ms, std::function<void()> fn) { runtime_->clock().delay(ms, std::move(fn), life_); }

Affine Clip::stageMatrix() const {
  Affine m;
  // Stops below the topmost clip, whose own matrix is left out: the result is in that clip's
  // coordinates.
  for (const Clip* p = this; p && p->parent_; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect Clip::ownBounds() const {
  Rect r;
  if (!symbol_) return r;
  for (const auto& a : symbol_->art)
    if (a.span.covers(frame_)) r = r.united(a.rect);
  // The hit area stands in only when the frame shows no art, whereas in holdsOwn it replaces the
  // art altogether.
  if (r.empty() && symbol_->hitArea) r = *symbol_->hitArea;
  return r;
}

bool Clip::holdsOwn(Point local) const {
  if (symbol_ && symbol_->hitArea) return symbol_->hitArea->contains(local);
  if (!symbol_) return ownBounds().contains(local);
  for (const auto& a : symbol_->art)
    if (a.span.covers(frame_) && a.rect.contains(local)) return true;
  return false;
}

// Hidden children add nothing, but the clip's own visible flag is not asked, so a hidden clip
// still has bounds.
Rect Clip::stageBounds() const {
  Rect r = stageMatrix().mapRect(ownBounds());
  if (ownBounds().empty()) r = Rect{};
  for (const auto& c : children_)
    if (c->visible) r = r.united(c->stageBounds());
  return r;
}

bool Clip::onStage() const {
  const Clip* p = this;
  while (p->parent_) p = p->parent_;
  return attached() && p == &runtime_->stage();
}

// Reads only the visible flags, from the clip up to the stage itself; an alpha of 0 still counts
// as visible.
bool Clip::visibleOnStage() const {
  if (!onStage()) return false;
  for (const Clip* p = this; p; p = p->parent_)
    if (!p->visible) return false;
  return true;
}

void Clip::describeFields(nlohmann::json&) const {}

nlohmann::json Clip::describe(const std::string& path) const {
  nlohmann::json j;
  j["path"] = path;
  j["class"] = className();
  j["frame"] = frame_;
  j["label"] = currentLabel();
  j["visible"] = visible;
  j["x"] = x;
  j["y"] = y;
  j["rotation"] = rotation;
  j["alpha"] = alpha;
  j["buttonMode"] = buttonMode;
  j["text"] = displayText();
  Rect b = stageBounds();
  // Two corners rather than a size: 20 wide from x 100 is written as 100 and 120.
  j["bounds"] = {b.x, b.y, b.right(), b.bottom()};
  nlohmann::json fields = nlohmann::json::object();
  describeFields(fields);
  // Runs after describeFields on the same object, so it can add to or replace what the class
  // wrote.
  if (fieldSource_) fieldSource_(fields);
  j["fields"] = fields;
  return j;
}

}  // namespace tw
