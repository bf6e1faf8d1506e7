// What each screen of the root does when it is shown, in its order, and the handlers that lead
// from one screen to the next; the level-select carousel.

#include "platform/Cues.h"
#include "platform/LinkOpener.h"
#include "platform/NumberedNames.h"
#include "platform/Widgets.h"
#include "services/StoreLinks.h"
#include "shell/Mainclass.h"
#include "shell/ShellSettings.h"

namespace tw {
namespace {

// The carousel strip carries eleven pages, 1000 units apart.
constexpr std::int32_t kLastPage = 10;
// How far the arrows' own guard lets the page go; hiding the arrows keeps it within 0 to 10.
constexpr std::int32_t kPageGuard = 12;
constexpr double kPageWidth = 1000;
constexpr double kStripMoveSeconds = 1;
// A tile rests on frame 1 (locked) until it is opened here: frame 2 shows its room.
constexpr int kTileOpen = 2;
constexpr std::string_view kTilePrefix = "levl";
// The closing screen's check boxes: white text of size 35.
constexpr double kClosingBoxTextSize = 35;
constexpr std::uint32_t kClosingBoxTextColour = 0xFFFFFF;

}  // namespace

void Mainclass::showRateFrame() { child("Rate_mc").child("Rate").gotoAndStop(strloc); }

// --- Title ---

void Mainclass::enterTitle() {
  stop();
  resetfun();
  startfunloc();
  showRateFrame();
  mainAdCallFun();
  child("stopPanel").visible = false;
  child("play_btn").on(Pointer::Down, this, &Mainclass::playfun);
  if (pauseSoundVar) stopAllSounds();
  else startMusic();
  adDisplay = false;
  adCnt = 0;
  adTimer = false;
  runtime().activated.on(this, &Mainclass::onActivate);
  runtime().deactivated.on(this, &Mainclass::onDeactivate);
  stopIdleAds();
  listenForAdEvents();
  child("Rate_mc").on(Pointer::Click, this, &Mainclass::ratefun2);
}

void Mainclass::playfun(PointerEvent&) {
  referstring();
  startIdleAds();
  gotoAndStop("levelpage");
}

// --- Level select ---

Clip& Mainclass::strip() { return child("coml").child("comlevel"); }

void Mainclass::enterLevelSelect() {
  stop();
  referstring();
  child("stopPanel").visible = false;
  child("more_btn").on(Pointer::Click, this, &Mainclass::decorefun);
  strip().x = aa;
  if (cc == 0) child("nextlevel").visible = false;
  if (cc == kLastPage) child("prevlevel").visible = false;
  bigf();
  Clip& tiles = strip();
  // A room still to come keeps its padlock, unlocked or not: its tile opens by itself once the
  // room's class joins the game.
  for (int n = 1; n <= kRooms && n <= progress.selectCnt; ++n) {
    if (!roomExists(n)) continue;
    Clip& tile = tiles.child(numbered(kTilePrefix, n));
    tile.gotoAndStop(kTileOpen);
    tile.buttonMode = true;
    tile.on(Pointer::Down, this, &Mainclass::levelSelected);
  }
}

void Mainclass::levelSelected(PointerEvent& e) {
  const int n = numberAfter(e.currentTarget->name, kTilePrefix);
  if (n < 1 || n > kRooms) return;
  lev_ = n;
  gotoAndStop("addlevel");
}

void Mainclass::armArrows(bool on) {
  Clip& next = child("nextlevel");
  Clip& prev = child("prevlevel");
  if (on) {
    next.on(Pointer::Down, this, &Mainclass::nextfunction);
    prev.on(Pointer::Down, this, &Mainclass::prevlevelfun);
  } else {
    next.off(Pointer::Down, this, &Mainclass::nextfunction);
    prev.off(Pointer::Down, this, &Mainclass::prevlevelfun);
  }
  // The arrows take no press while the strip moves: they look it (darker, busy for a moment), so
  // a tap then reads as ignored, not lost.
  Cues& cues = runtime().cues();
  cues.mute(next, !on);
  cues.mute(prev, !on);
}

void Mainclass::bigf() { armArrows(true); }

void Mainclass::nextfunction(PointerEvent&) {
  // Until the strip has arrived, neither arrow answers.
  armArrows(false);
  if (cc > 0 && cc <= kPageGuard) {
    --cc;
    Clip& s = strip();
    aa = s.x + kPageWidth;
    runtime().tweens().to(s, Prop::X, aa, kStripMoveSeconds, [this] { bigf(); });
  } else {
    bigf();  // no move, so nothing would arm them again
  }
  if (cc == 0) child("nextlevel").visible = false;
  else child("prevlevel").visible = true;
}

void Mainclass::prevlevelfun(PointerEvent&) {
  armArrows(false);
  if (cc >= 0 && cc <= kPageGuard) {
    ++cc;
    Clip& s = strip();
    aa = s.x - kPageWidth;
    runtime().tweens().to(s, Prop::X, aa, kStripMoveSeconds, [this] { bigf(); });
  } else {
    bigf();  // no move, so nothing would arm them again
  }
  if (cc == kLastPage) child("prevlevel").visible = false;
  else child("nextlevel").visible = true;
}

// --- Room ---

void Mainclass::enterRoom() {
  stop();
  referstring();
  delay(10, [this] { startFunc(); });
  Clip& opt = child("options");
  opt.visible = true;
  opt.buttonMode = true;
  opt.on(Pointer::Click, this, &Mainclass::optionsFunc);
  child("stopPanel").visible = false;
}

// --- Level complete ---

void Mainclass::enterLevelComplete() {
  stop();
  referstring();
  runtime().cues().play(Sfx::Complete);
  child("nextbtnn").on(Pointer::Down, this, &Mainclass::nextfunc);
  std::int32_t score = lev_ >= 1 && lev_ <= kRooms ? progress.gameScore[static_cast<std::size_t>(lev_)] : 0;
  child<TextField>("levelscore_txt").setText(std::to_string(score));
  child("Rate_mc").on(Pointer::Click, this, &Mainclass::ratefun2);
  child("more_btn").on(Pointer::Click, this, &Mainclass::decorefun);
  showRateFrame();
}

void Mainclass::nextfunc(PointerEvent&) { gotoAndStop("levelpage"); }

// --- Game complete ---

void Mainclass::enterGameComplete() {
  stop();
  referstring();
  runtime().cues().play(Sfx::Complete);
  totalScrCalculation();
  ClockText t = clockText(overallTime);
  mint = t.mint;
  sec = t.sec;
  child<TextField>("totaltime_mc").setText(t.text());
  totalscr_mc = overallScore;
  child<TextField>("totalscore_mc").setText(std::to_string(totalscr_mc));
  child("nextbtnn1").on(Pointer::Down, this, &Mainclass::nextfunc1);
  removeEventFun();
  child("Rate_mc").on(Pointer::Click, this, &Mainclass::ratefun2);
  child("more_btn").on(Pointer::Click, this, &Mainclass::decorefun);
  showRateFrame();
}

void Mainclass::nextfunc1(PointerEvent&) { gotoAndStop("compage"); }

// --- Closing ---

void Mainclass::enterClosing() {
  stop();
  for (const char* name : {"box1", "box2", "box3"}) {
    auto& box = child<CheckBox>(name);
    TextStyle f = box.format;
    f.size = kClosingBoxTextSize;
    f.color = kClosingBoxTextColour;
    box.setTextFormat(f);
  }
  referstring();
  child("Again_btn").on(Pointer::Down, this, &Mainclass::againfunc);
  child("more_btn").on(Pointer::Click, this, &Mainclass::decorefun);
  child("try_btn").on(Pointer::Click, this, &Mainclass::tryFun);
  child("try_btn2").on(Pointer::Click, this, &Mainclass::tryFun);
  child("Rate_mc").on(Pointer::Click, this, &Mainclass::ratefun2);
  child("rate_btn").on(Pointer::Click, this, &Mainclass::ratefun2);
  child("level_btn").on(Pointer::Click, this, &Mainclass::levelFun);
  showRateFrame();
}

void Mainclass::againfunc(PointerEvent&) {
  final_refresh();
  gotoAndStop("playPage");
}

void Mainclass::levelFun(PointerEvent&) { gotoAndStop("levelpage"); }

void Mainclass::tryFun(PointerEvent&) { runtime().platform().links.open(settings::kDeveloperPage); }

}  // namespace tw
