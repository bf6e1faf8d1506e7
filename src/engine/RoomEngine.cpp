/*
 * Runs a room from its data tables: scenes are labelled frames of the timeline, and the script of
 * each arms the controls on view and runs the lines whose condition holds. init installs those
 * scripts; a tap then reaches a handler that turns the tapped clip's name into a label and jumps
 * there. Flags and the strip belong to the room, not to a scene, so armScene reads the flags to
 * hide again what was taken or used. startGame does its one-time part behind gameStart, and the
 * invariant check reports nothing before that.
 */
#include "engine/RoomEngine.h"

#include <nlohmann/json.hpp>

#include "engine/BackStack.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "shell/RootApi.h"

namespace tw {

RoomEngine* runningRoomEngine(Runtime& rt) {
  auto* root = dynamic_cast<RootApi*>(rt.root());
  return root ? dynamic_cast<RoomEngine*>(root->bgClip()) : nullptr;
}

// Label s43 sits at frame 8, out of sequence, which pushes the labels from s7 on one frame
// further: frame 7 gives s6, frame 9 gives s7. A frame below 1 gives an empty text.
std::string RoomEngine::labelOfFrame(int frame) {
  if (frame == 1) return "bg1";
  if (frame >= 2 && frame <= 7) return "s" + std::to_string(frame - 1);
  if (frame == 8) return "s43";
  if (frame >= 9) return "s" + std::to_string(frame - 2);
  return {};
}

int RoomEngine::frameOfLabel(const std::string& label) {
  if (label == "bg1") return 1;
  // Matched before the number is read, since the general rule below would make 43 + 2 = 45 of it.
  if (label == "s43") return 8;
  // A zero right after the s is refused, so s07 gives 0 and does not pass for s7, whose frame is 7
  // + 2 = 9.
  int n = label.size() > 1 && label[0] == 's' && label[1] != '0' ? numberAfter(label, names::kTile) : 0;
  if (n >= 1 && n <= 6) return n + 1;
  if (n >= 7) return n + 2;
  return 0;
}

// Members initialise in the order of their declaration: strip reads data.items first, then data_
// takes over the tables, and conditions_ is built from data_, so it must stay declared after it.
RoomEngine::RoomEngine(RoomData data)
    : strip(*this, Strip::Names{}, data.items), data_(std::move(data)), conditions_(roomConditions(data_)) {
  // The padding lets the number in a hotspot's name index the list directly: hit1 reads the
  // table's first label.
  zoomarr.push_back("");
  zoomarr.insert(zoomarr.end(), data_.zoomarr.begin(), data_.zoomarr.end());
  zoomarr1.push_back("");
  zoomarr1.insert(zoomarr1.end(), data_.zoomarr1.begin(), data_.zoomarr1.end());
  for (const auto& f : roomFlagNames(data_)) flags_.declare(f);
}

RootApi* RoomEngine::root() const { return attached() ? rootApi(*this) : nullptr; }

bool RoomEngine::holds(const std::string& condition) const {
  return conditions_.holds(
      condition, [this](const std::string& f) { return flags_.get(f); },
      [this](const std::string& error) { runtime().fault("room " + className() + ": " + error); });
}

void RoomEngine::init() {
  flags_.reportTo(&runtime());
  registerInspectors();
  reportProblems();
  // The main view's script is set by frame number and bg1 is skipped in the loop, so that frame
  // gets mainView alone, which arms the bg1 entry itself. A scene whose label the timeline lacks
  // gets no script.
  addFrameScript(1, [this] { mainView(); });
  for (std::size_t i = 0; i < data_.scenes.size(); ++i)
    if (data_.scenes[i].label != "bg1" && hasLabel(data_.scenes[i].label))
      addFrameScript(data_.scenes[i].label, [this, i] { sceneScript(data_.scenes[i]); });
}

void RoomEngine::reportProblems() {
  std::vector<std::string> problems = roomDataProblems(data_);
  if (symbol()) {
    auto layout = roomLayoutProblems(runtime().library(), *symbol(), data_);
    problems.insert(problems.end(), layout.begin(), layout.end());
  }
  if (problems.empty()) return;
  std::string all;
  for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
  runtime().fault("room " + className() + ": " + all);
}

void RoomEngine::registerInspectors() {
  // They look the room up when asked, so they always answer for the room that runs then.
  Runtime* rt = &runtime();
  rt->setInspector("flags", [rt]() -> nlohmann::json {
    Clip* r = rt->root();
    RoomApi* room = r ? runningRoom(*r) : nullptr;
    return room ? room->flags().toJson() : nlohmann::json();
  });
  // The strip is a field of this class and not part of RoomApi, hence the narrower lookup; while a
  // room of another class runs, the answer is null.
  rt->setInspector("strip", [rt]() -> nlohmann::json {
    RoomEngine* room = runningRoomEngine(*rt);
    return room ? room->strip.toJson() : nlohmann::json();
  });
}

void RoomEngine::mainView() {
  stop();
  // The main view has no back control, so what the stack holds here is never used again; without
  // emptying it every round trip through a scene would leave a label behind.
  backArray.clear();
  // Asked for on each return to the main view as well; the gameStart test in startGame keeps the
  // setup from running twice.
  delay(0, [this] { startGame(); });
  arm(child("next_inv"), &RoomEngine::movenext_inv);
  arm(child("prev_inv"), &RoomEngine::moveprev_inv);
  for (std::size_t k = 1; k < zoomarr.size(); ++k) arm(child(numbered(names::kHotspot, static_cast<int>(k))), &RoomEngine::hitfun);
  for (const auto& s : data_.scenes)
    if (s.label == "bg1") armScene(s);
}

// What goes on the stack is the label the tables give for this scene, or bg1 when they name none,
// not the scene the player came from.
void RoomEngine::sceneScript(const Scene& scene) {
  pushBackLabel(backArray, backLabelOf(scene.label), data_.scenes.size());
  arm(child("backbtn"), &RoomEngine::backfun);
  armScene(scene);
}

void RoomEngine::armScene(const Scene& scene) {
  for (int t : scene.targets) {
    Clip& target = child(numbered(names::kTarget, t));
    arm(target, &RoomEngine::hitfunction);
    // One fired rule is enough to hide a target: if rules 2 and 5 both name target 3, use5 alone
    // hides it.
    for (const auto& r : data_.rules)
      if (r.target == t && flags_.get(useFlag(r.rule))) target.visible = false;
  }
  for (int n : scene.pickups) {
    Clip& pickup = child(numbered(names::kPickUp, n));
    arm(pickup, &RoomEngine::addfun);
    if (flags_.get(takenFlag(n))) pickup.visible = false;
  }
  for (const auto& h : data_.hotspots)
    if (h.scene == scene.label) arm(child(h.name), &RoomEngine::hitafun);
  if (scene.label == data_.zoomarr1Scene)
    for (std::size_t k = 1; k < zoomarr1.size(); ++k) arm(child(numbered(names::kZoomHotspot, static_cast<int>(k))), &RoomEngine::hitjfun);
  // Furniture hears a tap without becoming a button: no hand cursor, no tap sound.
  for (const auto& [label, path] : data_.tapBounces)
    if (label.empty() || label == scene.label) at(path).on(Pointer::Down, this, &RoomEngine::bounceFurniture);
  // The lines run last, so their acts find the targets and pick-ups already hidden by the flags
  // and can still change that.
  for (const auto& line : scene.lines)
    if (holds(line.when)) runActs(line.acts, *this);
}

// Climbs from the clip that was hit and stops short of currentTarget. That one carries the Down
// listener armScene gave it, so including it would silence every bounce.
void RoomEngine::bounceFurniture(PointerEvent& e) {
  // A control or a pick-up on the picture answers for itself.
  for (Clip* p = e.target; p && p != e.currentTarget; p = p->parent())
    if (p->buttonMode || p->hasListeners(Pointer::Down) || p->hasListeners(Pointer::Click) || p->hasListeners(Pointer::Up)) return;
  runtime().cues().bounce(*e.currentTarget);
}

void RoomEngine::startGame() {
  RootApi* r = root();
  child("stop_mc").visible = false;
  if (r) r->ophide().visible = false;
  if (data_.clearHighlightsOnMainView) fillnull();
  // What stands above is repeated on each visit to the main view. What follows must run once:
  // recordHomes empties the slots, so a second run would drop the items held.
  if (gameStart) return;
  if (r) r->startRoomTimer(data_.room);
  fillnull();
  child("panel_stop").visible = false;
  dummy = 0;
  strip.recordHomes();
  std::vector<int> inspected;
  for (const auto& p : data_.panels) inspected.push_back(p.item);
  strip.badgeInspectable(inspected);
  gameStart = true;
  for (int n = 1; n <= data_.items; ++n) {
    Clip& icon = strip.icon(n);
    icon.stop();  // an icon's frames are the item's states, never an animation
    arm(icon, &RoomEngine::selectfn);
  }
}

std::string RoomEngine::backLabelOf(const std::string& scene) const {
  for (const auto& [s, back] : data_.backLabels)
    if (s == scene) return back;
  return "bg1";
}

void RoomEngine::showScene(const std::string& label) { gotoAndStop(label); }

void RoomEngine::hitfun(PointerEvent& e) {
  auto k = static_cast<std::size_t>(numberAfter(e.currentTarget->name, names::kHotspot));
  // Number 0 would reach the empty padding entry, and a number past the table has no label; both
  // leave the scene as it is.
  if (k >= 1 && k < zoomarr.size()) gotoAndStop(zoomarr[k]);
}

void RoomEngine::hitjfun(PointerEvent& e) {
  auto k = static_cast<std::size_t>(numberAfter(e.currentTarget->name, names::kZoomHotspot));
  if (k >= 1 && k < zoomarr1.size()) gotoAndStop(zoomarr1[k]);
}

void RoomEngine::hitafun(PointerEvent& e) {
  const std::string& name = e.currentTarget->name;
  const Hotspot* found = nullptr;
  // Several scenes may use one hotspot name. The first match is kept as a fallback, and an entry
  // for the scene on show replaces it: with hita listed for s2 and then s5, a tap in s5 takes the
  // second.
  for (const auto& h : data_.hotspots)
    if (h.name == name && (!found || h.scene == currentLabel())) found = &h;
  if (found) gotoAndStop(found->to);
}

void RoomEngine::backfun(PointerEvent&) {
  if (auto label = popBackLabel(backArray)) gotoAndStop(*label);
}

void RoomEngine::showStopCover(bool shown) { child("stop_mc").visible = shown; }

void RoomEngine::describeFields(nlohmann::json& f) const {
  f["gameStart"] = gameStart;
  f["backArray"] = backArray;
  f["panelvar1"] = panelvar1;
  f["openPanel"] = openPanel;
  f["scount1"] = strip.scount1;
  f["dummy"] = dummy ? nlohmann::json(dummy) : nlohmann::json();
  f["inVar1"] = strip.inVar1;
  f["inVar2"] = strip.inVar2;
  f["inVar3"] = strip.inVar3;
}

std::string RoomEngine::invariantProblem() const {
  if (!gameStart) return {};
  std::string p = strip.invariantProblem();
  if (!p.empty()) return p;
  if (dummy != 0 && !strip.holds(dummy)) return "the selected item " + std::to_string(dummy) + " is not in the strip";
  if (panelvar1 != (openPanel != 0)) return "panelvar1 disagrees with the open panel";
  // Only one direction is a rule: an item in the strip must have its taken flag, while a taken
  // item may have left the strip again.
  for (int n = 1; n <= data_.items; ++n)
    if (strip.holds(n) && !flags_.get(takenFlag(n))) return "item " + std::to_string(n) + " is in the strip untaken";
  return {};
}

// Belongs to the runtime and looks the room up at each run, so it holds no pointer to a room that
// may be gone, and it does nothing while no room of this class runs.
void RoomEngine::addInvariantCheck(Runtime& rt) {
  rt.addCheck([&rt] {
    RoomEngine* room = runningRoomEngine(rt);
    if (!room) return;
    std::string p = room->invariantProblem();
    if (!p.empty()) rt.fault("room " + room->className() + ": " + p);
  });
}

}  // namespace tw
