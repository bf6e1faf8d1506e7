// The root's construction, its state as the driver prints it, the room host, the room timers and
// the exit confirmation on the back key.
#include "shell/Mainclass.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/NumberedNames.h"
#include "platform/SaveStore.h"
#include "platform/Services.h"
#include "platform/Cues.h"
#include "platform/Sound.h"
#include "shell/ShellSettings.h"
#include "strings/StringTable.h"

namespace tw {
namespace {

constexpr std::int32_t kLanguages = 33;

// The exit-confirm panel's place while it asks, and where it waits, out of sight, in between.
constexpr double kExitPanelX = 618.6, kExitPanelY = 295.05, kExitPanelParkedY = 1500;

bool isLanguageName(const std::string& s) {
  for (int i = 1; i <= kLanguages; ++i)
    if (languages()[static_cast<std::size_t>(i)].name == s) return true;
  return false;
}

}  // namespace

ClassDecl Mainclass::declaration() {
  ClassDecl d;
  d.minFrames = 8;
  d.labels = {"playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"};
  // The back key may come on any screen: the exit panel is on all eight.
  for (const char* f : {"1", "2"}) d.children.push_back({f, {"stopPanel", "gamesClose_mc"}});
  d.children.push_back({"playPage", {"stopPanel", "gamesClose_mc", "play_btn", "Rate_mc", "combobox", "langbox", "title1"}});
  d.children.push_back({"levelpage", {"stopPanel", "gamesClose_mc", "coml", "nextlevel", "prevlevel", "more_btn", "gamesPanel_mc"}});
  d.children.push_back({"addlevel", {"stopPanel", "gamesClose_mc", "cont_mc", "options", "ophide", "optionsPanel"}});
  d.children.push_back({"escapepage", {"stopPanel", "gamesClose_mc", "nextbtnn", "levelscore_txt", "Rate_mc", "more_btn", "gamesPanel_mc"}});
  d.children.push_back(
      {"scorepage", {"stopPanel", "gamesClose_mc", "nextbtnn1", "totaltime_mc", "totalscore_mc", "Rate_mc", "more_btn",
                          "gamesPanel_mc"}});
  d.children.push_back({"compage",
                        {"stopPanel", "gamesClose_mc", "Again_btn", "level_btn", "try_btn", "try_btn2", "rate_btn", "box1",
                         "box2", "box3", "Rate_mc", "more_btn", "gamesPanel_mc"}});
  return d;
}

void Mainclass::init() {
  addFrameScript(1, [this] { enterPreloader(); });
  addFrameScript("playPage", [this] { enterTitle(); });
  addFrameScript("levelpage", [this] { enterLevelSelect(); });
  addFrameScript("addlevel", [this] { enterRoom(); });
  addFrameScript("escapepage", [this] { enterLevelComplete(); });
  addFrameScript("scorepage", [this] { enterGameComplete(); });
  addFrameScript("compage", [this] { enterClosing(); });

  runtime().platform().primaryAds.start(settings::kPrimaryAdsPublisherId);
  if (onStage()) initFun2();
  else runtime().enterFrame.on(this, &Mainclass::waitForStage);
  runtime().keepAwake();
  runtime().keys.on(this, &Mainclass::handleKeys);
  runtime().pressing.on(this, &Mainclass::tapCue);
  runtime().cues().setSoundOn(!pauseSoundVar);
  child("stopPanel").visible = false;
  record_ = &runtime().platform().save.open("Ostrel");
  loadStringTables();
  readStoredValues();

  // The driver's "room" is the running room.
  runtime().setPathRoot("room", [this]() -> Clip* { return bgClip(); });
}

void Mainclass::waitForStage() {
  if (!onStage()) return;
  runtime().enterFrame.off(this, &Mainclass::waitForStage);
  initFun2();
}

void Mainclass::initFun2() {
  if (stageReady_) return;
  stageReady_ = true;
  runtime().keepAwake();
  // Top left, each axis stretched to fill the screen, interactive full screen.
  runtime().setupStage();
}

void Mainclass::readStoredValues() {
  const SaveRecord& r = *record_;
  if (auto v = r.getInt("strloc"); v && *v >= 1 && *v <= kLanguages) strloc = *v;
  if (auto v = r.getText("loc1"); v && isLanguageName(*v)) loc1 = *v;
  if (auto v = r.getInt("loc2"); v && *v >= 1 && *v <= kLanguages) loc2 = *v;
  progress.load(r);
}

void Mainclass::enterPreloader() { stop(); }

void Mainclass::describeFields(nlohmann::json& f) const {
  auto opt = [](const auto& o) { return o ? nlohmann::json(*o) : nlohmann::json(nullptr); };
  Clock& clock = runtime().clock();
  f["lev"] = lev_;
  f["cc"] = cc;
  f["aa"] = aa;
  f["bgClip"] = bgClip() ? nlohmann::json(bgClip()->className()) : nlohmann::json(nullptr);
  f["selectCnt"] = progress.selectCnt;
  for (int n = 1; n <= kRooms; ++n) {
    std::string k = std::to_string(n);
    f["timeCount" + k] = progress.timeCount[static_cast<std::size_t>(n)];
    f["gameScore" + k] = progress.gameScore[static_cast<std::size_t>(n)];
    f["tId" + k] = clock.running(tId[static_cast<std::size_t>(n)]);
  }
  f["overallScore"] = overallScore;
  f["overallTime"] = overallTime;
  f["totalscr_mc"] = totalscr_mc;
  f["mint"] = mint;
  f["sec"] = sec;
  f["strloc"] = strloc;
  f["loc1"] = opt(loc1);
  f["loc2"] = opt(loc2);
  f["getstring1"] = opt(getstring1);
  f["getstring7"] = opt(getstring7);
  f["commanString1"] = opt(commanString1);
  f["commanString2"] = opt(commanString2);
  f["soundVar"] = soundVar;
  f["pauseSoundVar"] = pauseSoundVar;
  f["bgSoundChannel"] = bgSoundChannel;
  f["adCallVar"] = adCallVar;
  f["adId"] = clock.running(adId);
  f["adCnt"] = adCnt;
  f["adDisplay"] = adDisplay;
  f["adTimer"] = adTimer;
}

// --- The room host ---

std::string Mainclass::roomClassName(int n) { return numbered("level", n); }

bool Mainclass::roomExists(int n) const { return runtime().classes().find(roomClassName(n)) != nullptr; }

Clip* Mainclass::bgClip() const { return bgClip_ && bgClip_->alive() ? bgClip_.get() : nullptr; }

void Mainclass::startFunc() {
  // The room screen may have been left within the 10 ms: then there is nowhere to put a room.
  Clip* cont = findChild("cont_mc");
  if (!cont) return;
  auto room = runtime().create(roomClassName(lev_));
  if (!room) return;
  bgClip_ = room;
  child("stopPanel").visible = false;
  // One room at a time, always a new one.
  cont->removeAllChildren();
  cont->addChild(room);
  room->x = 0;
  room->y = 0;
}

// --- Room timers and scores ---

void Mainclass::startRoomTimer(int room) {
  if (room < 1 || room > kRooms) return;
  TimerId& id = tId[static_cast<std::size_t>(room)];
  // A room never counts twice as fast.
  if (runtime().clock().running(id)) return;
  id = runtime().clock().every(1000, [this, room] { timerFunc(room); }, lifetime());
}

void Mainclass::cancelRoomTimer(int room) {
  if (room < 1 || room > kRooms) return;
  runtime().clock().cancel(tId[static_cast<std::size_t>(room)]);
}

void Mainclass::timerFunc(int room) { progress.tick(room); }

void Mainclass::incFunc() { progress.merge(lev_, *record_); }

void Mainclass::scoreFunc(int room) {
  cancelRoomTimer(room);
  progress.score(room);
}

void Mainclass::final_refresh() { progress.reload(*record_); }

void Mainclass::totalScrCalculation() {
  overallScore = progress.totalScore();
  overallTime = progress.totalTime();
}

// --- Back key and exit confirmation ---

void Mainclass::tapCue(PointerEvent& e) {
  Clip* room = bgClip();
  // Whether anything between the finger and the room will hear the press: a hotspot, a target,
  // a pick-up, an icon, a prop's control, a puzzle's piece.
  bool heard = false;
  for (Clip* p = e.target; p && p != this; p = p->parent()) {
    if (room && p == room) {
      // A tap on a room that reaches nothing at all still answers, softly and without a sound,
      // where the finger landed: the game saw it, there is just nothing there.
      if (!heard) runtime().cues().tapNothing({e.stageX, e.stageY});
      return;
    }
    heard = heard || p->hasListeners(Pointer::Down) || p->hasListeners(Pointer::Click) || p->hasListeners(Pointer::Up);
    if (p->buttonMode) {
      runtime().cues().play(Sfx::Tap);
      return;
    }
  }
}

void Mainclass::handleKeys(KeyEvent& e) {
  if (e.key != Key::Back) return;
  Clip& panel = child("gamesClose_mc");
  // A fade still running from the last "no" must not carry the panel off again.
  runtime().tweens().to(panel, Prop::Alpha, 1, 0);
  panel.alpha = 1;
  panel.visible = true;
  panel.x = kExitPanelX;
  panel.y = kExitPanelY;
  panel.child("yes_btn").on(Pointer::Down, this, &Mainclass::yesFunclose1);
  panel.child("no_btn").on(Pointer::Down, this, &Mainclass::noFunclose1);
  // The system must not close the app by itself: the panel asks first.
  e.preventDefault();
}

void Mainclass::yesFunclose1(PointerEvent&) {
  stopAllSounds();
  runtime().exit();
}

void Mainclass::noFunclose1(PointerEvent&) {
  Clip& panel = child("gamesClose_mc");
  std::weak_ptr<Clip> weak = panel.shared_from_this();
  runtime().tweens().to(panel, Prop::Alpha, 0, 0.7, [weak] {
    if (auto p = weak.lock()) {
      p->visible = false;
      p->y = kExitPanelParkedY;
    }
  });
}

// --- Focus ---

void Mainclass::onActivate() {
  if (!pauseSoundVar) startMusic();
  adTimer = false;
}

void Mainclass::onDeactivate() {
  stopAllSounds();
  adTimer = true;
}

void Mainclass::handleActivate() {
  runtime().platform().rating.countLaunch();
  runtime().keepAwake();
}

}  // namespace tw
