#include "props/PropClip.h"

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/ClassRegistry.h"
#include "platform/Cues.h"
#include "platform/RandomSource.h"
#include "platform/Runtime.h"
#include "puzzles/PuzzleRoom.h"
#include "puzzles/randomNumber.h"

namespace tw::props {

PropClip::PropClip(std::shared_ptr<const PropScript> script) : script_(std::move(script)) {}

void PropClip::init() {
  for (const FrameScript& f : *script_) {
    readConditions(f.actions);
    addFrameScript(f.frame, [this, &f] { run(f.actions); });
  }
}

// A condition that does not read is a fault of the room's content, found when the prop is made.
void PropClip::readConditions(const Actions& actions) {
  auto read = [this](const Cond& text) {
    Condition c;
    std::string error;
    if (!c.parse(text, &error)) runtime().fault("prop " + name + " (" + className() + "): " + error);
    conditions_.emplace(&text, std::move(c));
  };
  for (const Action& a : actions) {
    if (const auto* w = std::get_if<act::When>(&a.v)) {
      read(w->cond);
      readConditions(w->then);
    } else if (const auto* arm = std::get_if<act::Arm>(&a.v)) {
      read(arm->control.when);
    } else if (const auto* later = std::get_if<act::After>(&a.v)) {
      readConditions(later->then);
    }
  }
}

namespace {

// The labels a frame's actions may have the room show, at once, after a delay or on a press.
void jumpsOf(const Actions& actions, std::vector<const std::string*>& out) {
  for (const Action& a : actions) {
    if (const auto* l = std::get_if<act::Label>(&a.v)) out.push_back(&l->label);
    else if (const auto* arm = std::get_if<act::Arm>(&a.v)) {
      if (!arm->control.label.empty()) out.push_back(&arm->control.label);
    } else if (const auto* later = std::get_if<act::After>(&a.v)) {
      jumpsOf(later->then, out);
    } else if (const auto* w = std::get_if<act::When>(&a.v)) {
      jumpsOf(w->then, out);
    }
  }
}

}  // namespace

void PropClip::prospects(std::vector<Prospect>& out) const {
  RoomApi* r = roomOf(*this);
  if (!r) return;
  const Clip& roomClip = r->roomClip();
  std::vector<const std::string*> now, later;
  for (const FrameScript& f : *script_) jumpsOf(f.actions, f.frame == currentFrame() ? now : later);
  for (const std::string* label : now) addLabelProspect(roomClip, *label, Prospect::Odds::Near, out);
  for (const std::string* label : later) addLabelProspect(roomClip, *label, Prospect::Odds::Later, out);
}

RoomApi* PropClip::room() {
  return roomOf(*this);
}

RoomApi* PropClip::needRoom(const char* what) {
  RoomApi* r = room();
  if (!r) runtime().fault("prop " + name + " (" + className() + ", frame " + std::to_string(currentFrame()) + "): " + what + " needs a room");
  return r;
}

void PropClip::run(const Actions& actions) {
  for (const Action& a : actions) {
    if (!alive()) return;  // the room left the prop's scene: nothing more runs on it
    std::visit([this](const auto& x) { perform(x); }, a.v);
  }
}

bool PropClip::holds(RoomApi& r, const Cond& cond) {
  auto it = conditions_.find(&cond);
  if (it == conditions_.end()) return false;
  return it->second.eval([&r](const std::string& flag) { return r.flags().get(flag); });
}

Clip* PropClip::resolve(RoomApi& r, const PropPath& p) {
  Clip* from = p.from == From::Own ? this : p.from == From::Parent ? parent() : &r.roomClip();
  Clip* at = from && !p.path.empty() ? from->findAt(p.path) : nullptr;
  if (!at)
    runtime().fault("prop " + name + " (" + className() + ", frame " + std::to_string(currentFrame()) + "): no prop \"" + p.path +
                    "\" to drive");
  return at;
}

void PropClip::apply(RoomApi& r, const Drive& d) {
  Clip* c = resolve(r, d.prop);
  if (!c) return;
  if (d.move.alpha) c->alpha = *d.move.alpha;
  if (d.move.play) c->gotoAndPlay(d.move.play);
  else if (d.move.show) c->gotoAndStop(d.move.show);
}

void PropClip::perform(const act::Stop&) { stop(); }
void PropClip::perform(const act::Show& a) { gotoAndStop(a.frame); }
void PropClip::perform(const act::PlayFrom& a) { gotoAndPlay(a.frame); }

void PropClip::perform(const act::After& a) {
  const int from = currentFrame();
  const Actions* then = &a.then;  // lives in the script, which lives as long as the prop
  // A step that the room has overtaken (the prop shown on another frame meanwhile) is over.
  delay(a.ms, [this, from, then] {
    if (currentFrame() == from) run(*then);
  });
}

void PropClip::perform(const act::SetFlag& a) {
  if (RoomApi* r = needRoom("a flag")) r->flags().set(a.flag);
}

void PropClip::perform(const act::SetLater& a) {
  RoomApi* r = needRoom("a flag");
  if (!r) return;
  // On the room's clock, so leaving the scene does not lose the step's flag.
  r->roomClip().delay(a.ms, [r, flag = a.flag] { r->flags().set(flag); });
}

void PropClip::perform(const act::Cover& a) {
  if (RoomApi* r = needRoom("the cover")) r->showStopCover(a.shown);
}

void PropClip::perform(const act::PickUp& a) {
  RoomApi* r = needRoom("a pick-up");
  if (!r) return;
  // The room arms it as its scene script arms one, hiding it at once when already taken.
  Clip& c = child(a.name);
  if (a.piece) r->armPiece(c);
  else r->armPickUp(c);
}

void PropClip::perform(const act::HideTaken& a) {
  RoomApi* r = needRoom("a taken item");
  if (!r) return;
  Clip& c = child(a.name);
  if (a.takenFlag.empty()) {
    runtime().fault("prop " + name + " (" + className() + "): \"" + a.name + "\" names no item");
    return;
  }
  if (r->flags().get(a.takenFlag)) c.visible = false;
}

void PropClip::perform(const act::Target& a) {
  if (RoomApi* r = needRoom("a target")) r->armTarget(child(a.name));
}

void PropClip::perform(const act::Arm& a) {
  Clip& c = a.name.empty() ? static_cast<Clip&>(*this) : child(a.name);
  c.buttonMode = true;
  c.on(Pointer::Down, this, &PropClip::press);
  armed_[a.name] = Armed{&a.control, currentFrame()};
}

void PropClip::press(PointerEvent& e) {
  const std::string key = e.currentTarget == this ? std::string() : e.currentTarget->name;
  auto it = armed_.find(key);
  if (it == armed_.end()) return;
  const Armed armed = it->second;
  const Control& c = *armed.control;
  RoomApi* r = needRoom("a control");
  if (!r) return;
  // A control pressed before its condition stays as it is, armed; the prop shakes its head and a
  // "no" mark stays where it was pressed, so that the player knows the press was taken and the
  // thing wants something first.
  if (c.onlyRefuses || !holds(*r, c.when)) {
    runtime().cues().refuseAt(*this, {e.stageX, e.stageY});
    return;
  }
  runtime().cues().play(c.drive ? Sfx::Turn : Sfx::Tap);
  if (!c.flag.empty()) r->flags().set(c.flag);
  if (c.drive) apply(*r, *c.drive);
  if (!alive()) return;
  if (!c.label.empty()) r->showScene(c.label);
  else if (c.playFrom) gotoAndPlay(c.playFrom);
  else gotoAndStop(c.frame ? c.frame : armed.frame + 1);
}

void PropClip::perform(const act::Label& a) {
  if (RoomApi* r = needRoom("a room label")) r->showScene(a.label);
}

void PropClip::perform(const act::DriveProp& a) {
  if (RoomApi* r = needRoom("a driven prop")) apply(*r, a.drive);
}

void PropClip::perform(const act::Faces& a) {
  // A random arrangement is drawn anew on every showing of the frame.
  const std::vector<int> shown = a.fixed.empty() ? randomNumber::generateRandom(a.lo, a.hi, runtime().platform().random) : a.fixed;
  for (int k = 1; k <= a.tiles(); ++k) {
    Clip& tile = child("s" + std::to_string(k));
    if (static_cast<std::size_t>(k) <= shown.size()) tile.gotoAndStop(shown[static_cast<std::size_t>(k) - 1]);
    tile.buttonMode = false;
  }
}

void PropClip::perform(const act::Complete&) {
  if (RoomApi* r = needRoom("the completion")) r->completeRoom();
}

void PropClip::perform(const act::When& a) {
  RoomApi* r = needRoom("a condition");
  if (r && holds(*r, a.cond)) run(a.then);
}

// The same not-yet look a puzzle gives its controls, so a picture of a board and the board agree.
void PropClip::perform(const act::DimUntil& a) {
  std::vector<Clip*> shown;
  for (const auto& n : a.names) shown.push_back(&child(n));
  dimUntilGatesOpen(*this, shown, a.gates);
}

void addProp(ClassRegistry& classes, const std::string& className, PropScript script) {
  ClassDecl decl = propDecl(script);
  auto shared = std::make_shared<const PropScript>(std::move(script));
  classes.add(className, [shared] { return std::make_shared<PropClip>(shared); }, std::move(decl));
}

}  // namespace tw::props
