#include "platform/Runtime.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>

#include "platform/Clip.h"
#include "platform/Cues.h"
#include "platform/Widgets.h"

namespace tw {

Runtime::Runtime(const Library& library, const ClassRegistry& classes, Platform platform, std::ostream& log)
    : library_(library), classes_(classes), platform_(platform), log_(log), cues_(std::make_unique<Cues>(*this)), stage_(std::make_shared<Clip>()) {
  stage_->attach(*this, nullptr);
  stage_->name = "stage";
  scheduleTick();
}

Runtime::~Runtime() {
  if (stage_) stage_->dispose();
}

std::shared_ptr<Clip> Runtime::instantiate(const std::string& name) {
  const Symbol* sym = library_.find(name);
  if (!sym) sym = library_.findByClass(name);
  if (!sym) {
    fault("no symbol or class \"" + name + "\" in the library");
    return nullptr;
  }
  std::shared_ptr<Clip> clip;
  if (!sym->className.empty()) {
    const ClassRegistry::Entry* entry = classes_.find(sym->className);
    if (!entry) {
      fault("class \"" + sym->className + "\" of symbol " + sym->name + " is not registered");
      return nullptr;
    }
    clip = entry->make();
  } else {
    clip = std::make_shared<Clip>();
  }
  clip->attach(*this, sym);
  return clip;
}

std::shared_ptr<Clip> Runtime::create(const std::string& name) {
  auto clip = instantiate(name);
  if (clip) clip->enterFirstFrame();
  return clip;
}

Clip& Runtime::start(const std::string& rootSymbol) {
  auto root = instantiate(rootSymbol);
  if (!root) return *stage_;
  root->name = "root";
  stage_->addChild(root);
  root->enterFirstFrame();
  afterEvent();
  return *root;
}

Clip* Runtime::root() const { return stage_->children().empty() ? nullptr : stage_->children().front().get(); }

void Runtime::scheduleTick() {
  // Tick k falls on the whole millisecond of k / 30 s, so 30 ticks make exactly one second.
  std::int64_t next = (ticks_ + 1) * 1000 / kFps;
  tickTask_ = clock_.delay(next - clock_.now(), [this] { tick(); });
}

bool Runtime::ticksIdle() const { return !maybePlaying_ && !enterFrame.anyLive() && !tweens_.any() && !cues_->running(); }

std::vector<Prospect> Runtime::prospects() const {
  std::vector<Prospect> out;
  // Only what shows can lead on: a hidden screen's controls cannot be tapped.
  auto walk = [&out](const Clip& c, auto& self) -> void {
    if (!c.visible) return;
    c.prospects(out);
    for (const auto& child : c.children()) self(*child, self);
  };
  if (stage_) walk(*stage_, walk);
  // Likeliest first; within the same odds, in the order the clips said them.
  std::stable_sort(out.begin(), out.end(), [](const Prospect& a, const Prospect& b) { return a.odds < b.odds; });
  return out;
}

std::optional<std::int64_t> Runtime::nextWake() const {
  return ticksIdle() ? clock_.nextDueExcept(tickTask_) : clock_.nextDue();
}

void Runtime::tick() {
  ++ticks_;
  scheduleTick();
  // An idle tick costs nothing: no clip plays, no one listens, nothing moves. The tick itself
  // stays on the clock so that frames keep their exact times when something starts again.
  if (ticksIdle()) return;
  auto plays = [](const std::shared_ptr<Clip>& c) {
    return c->alive() && c->playing_ && c->totalFrames() >= 2 && c->onStage();
  };
  // Timelines are walked only while one may play; a tween or a frame listener alone needs none.
  if (maybePlaying_) {
    // The walk's list is kept between ticks so that a playing scene allocates nothing a tick;
    // it is taken out while in use, as a frame script may run a nested clock step.
    std::vector<std::shared_ptr<Clip>> all;
    all.swap(tickClips_);
    std::function<void(const std::shared_ptr<Clip>&)> collect = [&](const std::shared_ptr<Clip>& c) {
      all.push_back(c);
      for (const auto& k : c->children()) collect(k);
    };
    collect(stage_);
    // A clip that starts to play during this tick (a child its frame made) wakes the next one.
    maybePlaying_ = false;
    for (auto& c : all) {
      if (!plays(c)) continue;
      c->showFrame(c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1);
    }
    for (std::size_t i = 0; !maybePlaying_ && i < all.size(); ++i) maybePlaying_ = plays(all[i]);
    all.clear();  // the clips go now: a removed one must not live on in the list
    tickClips_.swap(all);
  }
  enterFrame.emit();
  tweens_.update();
  cues_->update();
}

void Runtime::advance(std::int64_t ms) {
  clock_.advance(ms, [this] { afterEvent(); });
  tweens_.update();
  cues_->update();
  afterEvent();
}

void Runtime::afterEvent() {
  graveyard_.clear();
  settled.emit();
  for (auto& check : checks_) check();
}

namespace {
Clip* hitIn(Clip& c, Point stagePt, const Affine& parent) {
  // A clip that takes no pointer itself and none for its children answers nothing, whatever lies in it.
  if (!c.visible || (!c.mouseEnabled && !c.mouseChildren)) return nullptr;
  Affine m = parent * c.localMatrix();
  const auto& kids = c.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Clip* hit = hitIn(**it, stagePt, m)) return c.mouseChildren ? hit : (c.mouseEnabled ? &c : nullptr);
  }
  if (c.mouseEnabled && m.invertible() && c.holdsOwn(m.inverse().apply(stagePt))) return &c;
  return nullptr;
}
}  // namespace

Clip* Runtime::hitTest(double x, double y) {
  for (auto it = stage_->children().rbegin(); it != stage_->children().rend(); ++it)
    if (Clip* hit = hitIn(**it, Point{x, y}, Affine{})) return hit;
  return stage_.get();
}

void Runtime::dispatchPointer(Pointer type, Clip* target, double x, double y) {
  if (!target) return;
  // The path is fixed when the event starts and every clip on it is kept alive until it ends.
  std::vector<std::shared_ptr<Clip>> path;
  for (Clip* p = target; p; p = p->parent()) path.push_back(p->shared_from_this());
  PointerEvent e;
  e.type = type;
  e.target = target;
  e.stageX = x;
  e.stageY = y;
  for (auto& c : path)
    if (c->alive()) c->dispatch(e);
}

void Runtime::pointerMove(double x, double y) {
  Clip* t = hitTest(x, y);
  auto over = over_.lock();
  if (over.get() != t) {
    if (over && over->alive()) dispatchPointer(Pointer::Out, over.get(), x, y);
    over_ = t->shared_from_this();
    if (t->alive()) dispatchPointer(Pointer::Over, t, x, y);
  }
  t = hitTest(x, y);
  dispatchPointer(Pointer::Move, t, x, y);
  afterEvent();
}

void Runtime::pointerDown(double x, double y) {
  Clip* t = hitTest(x, y);
  pressed_ = t->shared_from_this();
  {
    PointerEvent e;
    e.type = Pointer::Down;
    e.target = t;
    e.currentTarget = t;
    e.stageX = x;
    e.stageY = y;
    pressing.emit(e);
  }
  dispatchPointer(Pointer::Down, t, x, y);
  afterEvent();
}

void Runtime::pointerUp(double x, double y) {
  Clip* t = hitTest(x, y);
  auto pressed = pressed_.lock();
  pressed_.reset();
  std::shared_ptr<Clip> keep = t->shared_from_this();
  dispatchPointer(Pointer::Up, t, x, y);
  if (pressed.get() == t && t->alive()) dispatchPointer(Pointer::Click, t, x, y);
  afterEvent();
}

void Runtime::takeBackKey(const Clip& window, std::function<void()> onBack) {
  frontWindows_.push_back(FrontWindow{window.shared_from_this(), std::move(onBack)});
}

bool Runtime::keyDown(const KeyEvent& in) {
  KeyEvent e = in;
  if (e.key == Key::Back) {
    // A window is in front while its clip is still on the stage; the ones closed since go.
    std::erase_if(frontWindows_, [](const FrontWindow& w) {
      auto c = w.clip.lock();
      return !c || !c->parent();
    });
    if (!frontWindows_.empty()) {
      auto onBack = frontWindows_.back().onBack;
      if (onBack) onBack();
      afterEvent();
      return true;
    }
  }
  keys.emit(e);
  afterEvent();
  // Unhandled, the back key leaves the app, as the system would.
  if (e.key == Key::Back && !e.defaultPrevented) exit();
  return e.defaultPrevented;
}

void Runtime::activate() {
  activated.emit();
  afterEvent();
}

void Runtime::deactivate() {
  deactivated.emit();
  afterEvent();
}

bool Runtime::processorIsArm() {
#if defined(__arm__) || defined(__aarch64__)
  return true;
#else
  return false;
#endif
}

void Runtime::fault(const std::string& message) {
  if (faultMode_ == FaultMode::Throw) throw LayoutFault(message);
  if (faultsLogged_.insert(message).second) log_ << "layout fault: " << message << '\n';
}

}  // namespace tw
