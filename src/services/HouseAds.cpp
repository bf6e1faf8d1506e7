#include "services/HouseAds.h"

#include "platform/Clip.h"
#include "platform/LinkOpener.h"
#include "platform/Runtime.h"
#include "services/StoreLinks.h"
#include "strings/LabelClip.h"

namespace tw {

// --- Cards ---

bool HouseCards::show(std::function<void()> onClosed) {
  if (showing()) return false;
  auto card = rt_.create("HouseCard");
  if (!card) return false;
  card->name = kName;
  lastTitle_ = lastTitle_ % settings::kMoreGamesTiles + 1;
  const int title = lastTitle_;
  card->child("emblem").gotoAndStop(title);
  Clip& closeBtn = card->child("close_btn");
  closeBtn.visible = false;
  // A second to see what it is, then the way out.
  std::weak_ptr<Clip> weakClose = closeBtn.shared_from_this();
  card->delay(kCloseAfterMs, [weakClose] {
    if (auto c = weakClose.lock()) c->visible = true;
  });
  closeBtn.on(Pointer::Click, "close", [this](PointerEvent&) { close(); });
  card->child("play_btn").on(Pointer::Click, "open", [this, title](PointerEvent&) {
    rt_.platform().links.open(settings::kMoreGamesLinks[title]);
    close();
  });
  rt_.stage().addChild(card);
  card_ = card;
  onClosed_ = std::move(onClosed);
  return true;
}

void HouseCards::close() {
  auto card = card_.lock();
  if (!card) return;
  rt_.stage().removeChild(*card);
  card_.reset();
  auto done = std::move(onClosed_);
  onClosed_ = nullptr;
  if (done) done();
}

// --- Primary network ---

void HousePrimaryAds::showBanner() {
  Clip& stage = rt_.stage();
  if (stage.findChild(kBannerName)) return;
  auto banner = rt_.create("HouseBanner");
  if (!banner) return;
  banner->name = kBannerName;
  banner->child("emblem").gotoAndStop(kBannerTitle);
  banner->on(Pointer::Click, "open", [this](PointerEvent&) { rt_.platform().links.open(settings::kMoreGamesLinks[kBannerTitle]); });
  stage.addChild(banner);
  // Labels take their text when their screen is made, but the banner outlives every screen: it
  // asks again after each tap, so a language picked on the title shows on it at once.
  std::weak_ptr<Clip> weak = banner;
  stage.on(Pointer::Up, "houseBanner.relabel", [weak](PointerEvent&) {
    auto b = weak.lock();
    if (!b) return;
    b->delay(0, [weak] {
      auto banner = weak.lock();
      if (!banner) return;
      for (const char* name : {"caption", "play"})
        if (auto* label = dynamic_cast<LabelClip*>(banner->findChild(name))) showKey(*label, label->key);
    });
  });
}

void HousePrimaryAds::showInterstitial() {
  const std::int64_t now = rt_.now();
  // Like a real network, a request inside the span since the last card simply goes unfilled.
  if (shownOnce_ && now - lastShown_ < settings::kInterstitialMinGapMs) return;
  if (!cards_.show({})) return;
  shownOnce_ = true;
  lastShown_ = now;
}

// --- Secondary network ---

void HouseSecondaryAds::showAd() {
  const bool shown = cards_.show([this] { report(hidden_); });
  if (shown) report(shown_);
}

// The network's events come later on the app's thread, never inside the call that caused them.
void HouseSecondaryAds::report(const std::function<void()>& handler) {
  if (!handler) return;
  rt_.clock().delay(0, handler);
}

}  // namespace tw
