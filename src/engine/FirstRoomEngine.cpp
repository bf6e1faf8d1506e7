/*
 * Turns the room's tables into frame scripts, pointer handlers and flag changes. init hangs
 * mainView on frame 2 and sceneEntry on the other listed scenes; each entry arms its controls
 * through armScene, whose lines then go to runActs. Conditions are judged by holds against flags_,
 * so a flag set by one act can decide what a later entry arms. The way back between scenes is kept
 * in backArray, which the main view empties. startGame does its main setup once, and until then
 * invariantProblem reports nothing.
 */
#include "engine/FirstRoomEngine.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ActRunner.h"
#include "engine/BackStack.h"
#include "engine/RoomEnd.h"
#include "engine/RoomEngine.h"
#include "engine/RoomNames.h"
#include "platform/Cues.h"
#include "platform/LinkOpener.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/RootApi.h"
#include "shell/ShellSettings.h"

namespace tw {

// Null when the root is no RootApi, when it holds no room, or when the room on view is of another
// class, so callers have to test the result.
FirstRoomEngine* runningFirstRoom(Runtime& rt) {
  auto* root = dynamic_cast<RootApi*>(rt.root());
  return root ? dynamic_cast<FirstRoomEngine*>(root->bgClip()) : nullptr;
}

int FirstRoomEngine::frameOfLabel(const std::string& label) {
  // Refuses a leading zero, so one scene has one spelling: "s1" gives 2, "s20" gives 21, while
  // "s05" and "s21" give 0, which means no scene. The limit of 20 is fixed here and does not
  // follow the tables' scenes.
  int k = label.size() > 1 && label[0] == 's' && label[1] != '0' ? numberAfter(label, names::kTile) : 0;
  return k >= 1 && k <= 20 ? k + 1 : 0;
}

FirstRoomEngine::FirstRoomEngine(FirstRoomData data)
    : totalObjects(data.items), strip(*this, Strip::Names{"panel_mc", "ref"}, data.items),
      data_(std::move(data)),
      conditions_(firstRoomConditions(data_)) {
  for (const auto& f : firstRoomFlagNames(data_)) flags_.declare(f);
}

RootApi* FirstRoomEngine::root() const { return attached() ? rootApi(*this) : nullptr; }

bool FirstRoomEngine::holds(const std::string& condition) const {
  return conditions_.holds(
      condition, [this](const std::string& f) { return flags_.get(f); },
      [this](const std::string& error) { runtime().fault("room " + className() + ": " + error); });
}

void FirstRoomEngine::init() {
  flags_.reportTo(&runtime());
  registerInspectors();
  reportProblems();
  // Frame 1 has no script: the new room plays on to the main view.
  addFrameScript(2, [this] { mainView(); });
  // The script keeps a reference into data_, so sceneTables must not be changed after init. "s1"
  // is left out because mainView arms it itself.
  for (const auto& s : data_.sceneTables)
    if (s.label != "s1" && hasLabel(s.label)) addFrameScript(s.label, [this, &s] { sceneEntry(s); });
  if (totalFrames() >= 22)
    addFrameScript(22, [this] {
      runtime().platform().sound.stopAll();
      gotoAndPlay("startpage");
    });
}

void FirstRoomEngine::reportProblems() {
  std::vector<std::string> problems = firstRoomDataProblems(data_);
  if (symbol()) {
    auto layout = firstRoomLayoutProblems(runtime().library(), *symbol(), data_);
    problems.insert(problems.end(), layout.begin(), layout.end());
  }
  if (problems.empty()) return;
  std::string all;
  for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
  runtime().fault("room " + className() + ": " + all);
}

void FirstRoomEngine::registerInspectors() {
  // The inspectors keep the runtime and look the room up at each call, so they do not hold on to a
  // room that has been replaced.
  Runtime* rt = &runtime();
  rt->setInspector("flags", [rt]() -> nlohmann::json {
    Clip* r = rt->root();
    RoomApi* room = r ? runningRoom(*r) : nullptr;
    return room ? room->flags().toJson() : nlohmann::json();
  });
  rt->setInspector("strip", [rt]() -> nlohmann::json {
    if (FirstRoomEngine* first = runningFirstRoom(*rt)) return first->strip.toJson();
    if (RoomEngine* room = runningRoomEngine(*rt)) return room->strip.toJson();
    return nlohmann::json();
  });
}

void FirstRoomEngine::arm(Clip& c, void (FirstRoomEngine::*h)(PointerEvent&)) {
  c.buttonMode = true;
  c.on(Pointer::Down, this, h);
}

// --- Scenes and the back control ---

const FirstScene* FirstRoomEngine::sceneNamed(const std::string& label) const {
  for (const auto& s : data_.sceneTables)
    if (s.label == label) return &s;
  return nullptr;
}

void FirstRoomEngine::mainView() {
  stop();
  // Runs at each return to the main view: old back steps are dropped, so previousFrame has nothing
  // left to pop here. startGame is called each time too and guards its own one-time part.
  backArray.clear();
  delay(0, [this] { startGame(); });
  arm(child("next_inv"), &FirstRoomEngine::movenext_inv);
  arm(child("prev_inv"), &FirstRoomEngine::moveprev_inv);
  arm(child("bck_btn"), &FirstRoomEngine::previousFrame);
  changeFrame("s1");
  for (int k = 1; k <= data_.hotspots; ++k) arm(child(numbered(names::kHotspot, k)), &FirstRoomEngine::hitfun);
  if (const FirstScene* s = sceneNamed("s1")) armScene(*s);
}

void FirstRoomEngine::sceneEntry(const FirstScene& scene) {
  stop();
  changeFrame(scene.label);
  // Every scene leads back to the main view, however the player got there.
  pushBackLabel(backArray, "s1", static_cast<std::size_t>(data_.scenes));
  armScene(scene);
}

void FirstRoomEngine::armScene(const FirstScene& scene) {
  for (const Press& p : scene.presses) {
    Clip* control = &at(p.control);
    const std::string key = "press:" + p.control;
    // Judged on entry only: a flag set while the scene is on view disarms the press at the next
    // entry. The key names this one handler, so off can take away what an earlier visit put there.
    if (!p.disarmedWhen.empty() && holds(p.disarmedWhen)) {
      control->buttonMode = false;
      control->off(Pointer::Down, key);
      continue;
    }
    control->buttonMode = true;
    const Press* press = &p;
    control->on(Pointer::Down, key, [this, press, control, key](PointerEvent&) {
      // Lasts until the scene is entered again, when the press is armed anew unless disarmedWhen
      // holds.
      if (press->once) {
        control->buttonMode = false;
        control->off(Pointer::Down, key);
      }
      at(press->prop).gotoAndStop(press->frame);
    });
  }
  for (int t : scene.targets) arm(child(numbered(names::kTarget, t)), &FirstRoomEngine::leaveObject);
  for (int n : scene.offers) armPickUp(child(room1PickUp(n)));
  if (scene.playAgain) arm(child("playag_btn"), &FirstRoomEngine::playagfun);
  // Each condition is judged just before its own acts, so a line sees the flags that earlier lines
  // have set.
  for (const auto& line : scene.lines)
    if (holds(line.when)) runActs(line.acts, *this);
}

void FirstRoomEngine::changeFrame(const std::string& label) { child("bck_btn").visible = label != "s1"; }

void FirstRoomEngine::hitfun(PointerEvent& e) {
  int k = numberAfter(e.currentTarget->name, names::kHotspot);
  // Hotspot K leads to scene K + 1: hit1 shows "s2" and hit19 shows "s20".
  if (k >= 1 && k <= data_.hotspots) gotoAndStop(numbered(names::kTile, k + 1));
}

void FirstRoomEngine::previousFrame(PointerEvent&) {
  if (auto label = popBackLabel(backArray)) gotoAndStop(*label);
}

void FirstRoomEngine::playagfun(PointerEvent&) {
  runtime().platform().sound.stopAll();
  gotoAndPlay("hom");
}

void FirstRoomEngine::walkfun(PointerEvent&) { runtime().platform().links.open(settings::kWalkthroughLinks[data_.room]); }

void FirstRoomEngine::startGame() {
  RootApi* r = root();
  if (r) r->ophide().visible = false;
  fillnull();
  // What stands above runs on every visit to the main view; below is done once, or a return would
  // record the strip's homes again and restart the timer.
  if (gameStart) return;
  if (r) r->startRoomTimer(data_.room);
  child("stopAction_mc").visible = false;
  child("panelStop_mc").visible = false;
  arm(child("walk1_mc"), &FirstRoomEngine::walkfun);
  gameStart = true;
  dummyObject = 0;
  strip.recordHomes();
  std::vector<int> inspected;
  for (const auto& p : data_.panels) inspected.push_back(p.item);
  strip.badgeInspectable(inspected);
  for (int n = 1; n <= data_.items; ++n) {
    Clip& icon = strip.icon(n);
    // An icon's frames are the item's states: the strip has been playing them since the room
    // was made, a frame before the main view.
    icon.gotoAndStop(1);
    arm(icon, &FirstRoomEngine::takeObject);
  }
}

// --- Completion ---

void FirstRoomEngine::completeRoom() {
  // Set before anything else happens, so a second call cannot count or score the room twice.
  if (completing_) return;
  completing_ = true;
  runtime().cues().play(Sfx::Door);
  stop();
  child("stopAction_mc").visible = true;
  child("bck_btn").visible = false;
  if (RootApi* r = root()) {
    r->options().visible = false;
    r->incFunc();
    r->scoreFunc(data_.room);
  }
  tweeningFuncSoon(*this, *this);
}

void FirstRoomEngine::tweeningFunc() { tweeningFuncOf(*this, data_.room, data_.completionLabel); }

// --- Acts ---

void FirstRoomEngine::runActs(const std::vector<Act>& acts, Clip& base, int icon) {
  tw::runActs(*this,
              {[this](const std::string& c) { return holds(c); },
               [this](const Act&) { runtime().fault("room " + className() + ": the first room runs no shared-engine calls"); }},
              acts, {base, strip, icon});
}

void FirstRoomEngine::showStopCover(bool shown) { child("panelStop_mc").visible = shown; }

void FirstRoomEngine::freefun(int n) {
  // The guard is set before the item is removed, so a further call stops here. An empty
  // freefunWhen holds at the first call.
  if (n != 1 || flags_.get("fr1") || !holds(data_.freefunWhen)) return;
  flags_.set("fr1");
  removeItem(data_.freefunItem);
}

void FirstRoomEngine::describeFields(nlohmann::json& f) const {
  f["gameStart"] = gameStart;
  f["totalObjects"] = totalObjects;
  f["dummyObject"] = dummyObject ? nlohmann::json(dummyObject) : nlohmann::json();
  f["stageFixed"] = stageFixed;
  f["backArray"] = backArray;
  f["scount1"] = strip.scount1;
  f["cnlt"] = cnlt;
  for (const auto& p : data_.panels) f[numbered(names::kRoom1Lock, p.item)] = locked(p.item);
  std::vector<int> open;
  for (const auto& [item, locks] : claims_) open.push_back(item);
  f["openPanels"] = open;
}

std::string FirstRoomEngine::invariantProblem() const {
  if (!gameStart) return {};
  std::string p = strip.invariantProblem();
  if (!p.empty()) return p;
  if (dummyObject != 0 && !strip.holds(dummyObject)) return "the selected item " + std::to_string(dummyObject) + " is not in the strip";
  for (int n = 1; n <= data_.items; ++n)
    if (strip.holds(n) && !flags_.get(room1TakenFlag(n))) return "item " + std::to_string(n) + " is in the strip untaken";
  // Only items already taken are judged: a visible icon must then belong to an item the strip
  // still holds. The first problem found is the one returned.
  for (int n = 1; n <= data_.items; ++n) {
    const Clip* icon = strip.findIcon(n);
    if (icon && icon->visible && !strip.holds(n) && gameStart && flags_.get(room1TakenFlag(n)))
      return "the icon of item " + std::to_string(n) + " shows although the item has left the strip";
  }
  return {};
}

void FirstRoomEngine::addInvariantCheck(Runtime& rt) {
  rt.addCheck([&rt] {
    FirstRoomEngine* room = runningFirstRoom(rt);
    if (!room) return;
    std::string p = room->invariantProblem();
    if (!p.empty()) rt.fault("room " + room->className() + ": " + p);
  });
}

}  // namespace tw
