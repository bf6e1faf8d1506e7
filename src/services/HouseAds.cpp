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
  // The back key closes the card once its close control shows, and does nothing before: the app
  // under the card must not hear it (its exit panel would open behind the card).
  rt_.takeBackKey(*card, [this, weakClose] {
    if (auto c = weakClose.lock(); c && c->visible) close();
  });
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
  // asks again after each tap, so a language picked on the title shows on it at once. A tap is
  // also what brings a new screen or scene, so that is when it looks whether a control has come
  // under it: then it steps aside until the band is free again. It looks twice, once the tap's
  // handlers are done and once a new room has been made and has shown its first scene.
  std::weak_ptr<Clip> weak = banner;
  Runtime& rt = rt_;
  auto refresh = [weak, &rt] {
    auto banner = weak.lock();
    if (!banner) return;
    for (const char* name : {"caption", "play"})
      if (auto* label = dynamic_cast<LabelClip*>(banner->findChild(name))) showKey(*label, label->key);
    banner->visible = controlUnder(rt, *banner).empty();
  };
  stage.on(Pointer::Up, "houseBanner.refresh", [weak, refresh](PointerEvent&) {
    auto b = weak.lock();
    if (!b) return;
    b->delay(0, refresh);
    b->delay(kSecondLookMs, refresh);
  });
}

std::string HousePrimaryAds::controlUnder(Runtime& rt, Clip& banner) {
  const bool wasVisible = banner.visible;
  const Rect r = banner.stageBounds();
  banner.visible = false;
  std::string found;
  // A finger is far wider than this grid, so no control slips between its points.
  constexpr double kStepX = 8, kStepY = 6;
  for (double x = r.x + 1; x < r.right() && found.empty(); x += kStepX) {
    for (double y = r.y + 1; y < r.bottom() && found.empty(); y += kStepY) {
      for (Clip* c = rt.hitTest(x, y); c && c != &rt.stage(); c = c->parent()) {
        if (c->hasListeners(Pointer::Down) || c->hasListeners(Pointer::Click)) {
          found = c->name + " at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
          break;
        }
      }
    }
  }
  banner.visible = wasVisible;
  return found;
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
