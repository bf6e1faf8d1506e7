#include "services/MoreGamesPanel.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/LinkOpener.h"

namespace tw {
namespace {

// One press moves the list by one tile, 162 units, in half a second.
constexpr double kStep = 162;
constexpr double kMoveSeconds = 0.5;
// How far each arrow lets the list go, and where, judged before the move, it has reached its end.
constexpr double kUpGuard = -1000, kUpLast = -900;
constexpr double kDownGuard = 1030, kDownLast = 1000;
// The arrows call for a press: 1.2 times their size over half a second and back, then a rest.
constexpr double kPulsePeak = 1.2, kPulseSeconds = 0.5, kPulseRest = 0.2;
// The list window in the panel's coordinates, and half a tile's height.
constexpr double kWindowTop = -274, kWindowBottom = 212, kTileHalf = 75;

std::string tileName(int n) { return "link" + std::to_string(n); }

}  // namespace

ClassDecl MoreGamesPanel::declaration() {
  ClassDecl d;
  std::vector<std::string> names = {"clip_mc", "up_mc", "down_mc", "close_mc"};
  for (int n = 1; n <= settings::kMoreGamesTiles; ++n) names.push_back("clip_mc." + tileName(n) + ".emblem");
  d.children.push_back({"1", names});
  return d;
}

void MoreGamesPanel::init() {
  stop();
  addFrameScript(1, [this] { setUp(); });
}

void MoreGamesPanel::setUp() {
  movePanVar = false;
  for (int n = 0; n <= settings::kMoreGamesTiles; ++n) linkArray[static_cast<std::size_t>(n)] = settings::kMoreGamesLinks[n];
  Clip& list = child("clip_mc");
  child("up_mc").on(Pointer::Down, this, &MoreGamesPanel::upFun);
  child("down_mc").on(Pointer::Down, this, &MoreGamesPanel::downFun);
  for (int n = 1; n <= settings::kMoreGamesTiles; ++n) {
    Clip& tile = list.child(tileName(n));
    tile.child("emblem").gotoAndStop(n);  // the title's picture
    tile.on(Pointer::Down, this, &MoreGamesPanel::linkAddFun);
  }
  child("close_mc").on(Pointer::Down, this, &MoreGamesPanel::closeBtnFun);
  // The arrows pulse without end while the sheet is up; parked below the screen nobody sees them,
  // and a pulse there would keep the game drawing on every screen that holds the sheet.
  pulseArrows(y < kClosedY);
  child("down_mc").visible = false;
  showTilesNear(list.y);
}

void MoreGamesPanel::move(double by) {
  Clip& list = child("clip_mc");
  movePanVar = true;
  const double target = list.y + by;
  showTilesNear(target);
  std::weak_ptr<Lifetime> life = lifetime();
  runtime().tweens().to(list, Prop::Y, target, kMoveSeconds, [this, life, target] {
    if (auto l = life.lock(); !l || !l->alive) return;
    movePanVar = false;
    showTilesNear(target);
  });
}

void MoreGamesPanel::upFun(PointerEvent&) {
  const double y = child("clip_mc").y;
  if (!(y > kUpGuard) || movePanVar) return;
  child("down_mc").visible = true;
  move(-kStep);
  if (y < kUpLast) {
    child("down_mc").visible = true;
    child("up_mc").visible = false;
  }
}

void MoreGamesPanel::downFun(PointerEvent&) {
  const double y = child("clip_mc").y;
  if (!(y < kDownGuard) || movePanVar) return;
  child("up_mc").visible = true;
  move(kStep);
  if (y > kDownLast) {
    child("down_mc").visible = false;
    child("up_mc").visible = true;
  }
}

int MoreGamesPanel::tileNumber(const std::string& name) {
  if (name.size() < 5 || name.compare(0, 4, "link") != 0) return 0;
  // link1 ... link9 end in one digit, link10 ... link17 in two.
  const std::string digits = name.size() == 5 ? name.substr(4) : name.substr(name.size() - 2);
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void MoreGamesPanel::linkAddFun(PointerEvent& e) {
  const int n = tileNumber(e.currentTarget->name);
  if (n < 1 || n > settings::kMoreGamesTiles) return;
  runtime().platform().links.open(linkArray[static_cast<std::size_t>(n)]);
}

void MoreGamesPanel::closeBtnFun(PointerEvent&) { slideTo(kClosedY); }

void MoreGamesPanel::slideTo(double targetY) {
  const bool parks = targetY >= kClosedY;
  if (!parks) pulseArrows(true);
  // The completion belongs to this clip (Tweens::to): a sheet gone with its screen never hears it.
  runtime().tweens().to(*this, Prop::Y, targetY, kSlideSeconds, [this, parks] {
    if (parks) pulseArrows(false);
  });
}

void MoreGamesPanel::pulseArrows(bool on) {
  if (on == pulsing_) return;
  pulsing_ = on;
  for (const char* arrow : {"up_mc", "down_mc"}) {
    if (on) runtime().tweens().pulse(child(arrow), Prop::Scale, kPulsePeak, kPulseSeconds, kPulseRest);
    else runtime().tweens().stopPulse(child(arrow), Prop::Scale);
  }
}

void MoreGamesPanel::showTilesNear(double otherY) {
  Clip& list = child("clip_mc");
  auto meets = [](double listY, const Clip& tile) {
    const double c = listY + tile.y;
    return c + kTileHalf > kWindowTop && c - kTileHalf < kWindowBottom;
  };
  for (int n = 1; n <= settings::kMoreGamesTiles; ++n) {
    Clip& tile = list.child(tileName(n));
    tile.visible = meets(list.y, tile) || meets(otherY, tile);
  }
}

void MoreGamesPanel::describeFields(nlohmann::json& f) const {
  f["movePanVar"] = movePanVar;
  f["linkArray"] = linkArray;
}

}  // namespace tw
