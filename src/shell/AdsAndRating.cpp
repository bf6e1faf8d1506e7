// What the root asks of the two ad networks and the rating prompt, and when: the one-time set-up,
// the idle-ad cadence, the rating button and the end of the game.
#include "platform/Services.h"
#include "services/MoreGamesPanel.h"
#include "shell/Mainclass.h"
#include "shell/ShellSettings.h"

namespace tw {
namespace {

constexpr std::int64_t kIdleTickMs = 3000;
// An idle player sees an ad every tenth counted tick: 27 to 30 s after the last touch.
constexpr std::int32_t kTicksPerAd = 10;

}  // namespace

void Mainclass::interAdFun() { runtime().platform().primaryAds.showInterstitial(); }

void Mainclass::mainAdCallFun() {
  if (adCallVar) return;
  adCallVar = true;
  Platform& p = runtime().platform();
  p.primaryAds.showBanner();
  p.rating.create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                  "Don't ask again", 0, 6, 0);
  if (Runtime::processorIsArm()) runtime().activated.on(this, &Mainclass::handleActivate);
  p.secondaryAds.setLogLevelInfo();
  p.secondaryAds.setPublisherKey(settings::kSecondaryAdsPublisherKey);
  p.secondaryAds.preload();
}

void Mainclass::startIdleAds() {
  Clock& clock = runtime().clock();
  clock.cancel(adId);
  adId = clock.every(kIdleTickMs, [this] { adCallFun(); }, lifetime());
  runtime().stage().on(Pointer::Down, this, &Mainclass::checkClickFun);
}

void Mainclass::stopIdleAds() {
  runtime().clock().cancel(adId);
  runtime().stage().off(Pointer::Down, this, &Mainclass::checkClickFun);
}

void Mainclass::listenForAdEvents() {
  // The network outlives the root: its reports must find the root still there.
  std::weak_ptr<Lifetime> life = lifetime();
  SecondaryAds& ads = runtime().platform().secondaryAds;
  ads.onAdShown([this, life] {
    if (auto l = life.lock(); l && l->alive) adDisplay = true;
  });
  ads.onAdHidden([this, life] {
    if (auto l = life.lock(); l && l->alive) adDisplay = false;
  });
}

void Mainclass::adCallFun() {
  if (adDisplay || adTimer) return;
  ++adCnt;
  if (adCnt % kTicksPerAd == 0) runtime().platform().secondaryAds.showAd();
}

void Mainclass::checkClickFun(PointerEvent&) { adCnt = 0; }

void Mainclass::ratefun2(PointerEvent&) { rateFun(); }

void Mainclass::rateFun() {
  RatingPrompt& rating = runtime().platform().rating;
  if (!rating.isRated()) rating.showPrompt("Rate This App", "Please rate my app!");
}

void Mainclass::removeEventFun() {
  runtime().activated.off(this, &Mainclass::onActivate);
  runtime().deactivated.off(this, &Mainclass::onDeactivate);
  stopIdleAds();
  rateFun();
}

void Mainclass::decorefun(PointerEvent&) {
  child<MoreGamesPanel>("gamesPanel_mc").slideTo(MoreGamesPanel::kOpenY);
}

}  // namespace tw
