#include "services/HouseAds.h"

#include <algorithm>
#include <vector>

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
  // asks again after each tap, so a language picked on the title shows on it at once.
  std::weak_ptr<Clip> weak = banner;
  stage.on(Pointer::Up, "houseBanner.refresh", [weak](PointerEvent&) {
    auto b = weak.lock();
    if (!b) return;
    b->delay(0, [weak] {
      if (auto banner = weak.lock())
        for (const char* name : {"caption", "play"})
          if (auto* label = dynamic_cast<LabelClip*>(banner->findChild(name))) showKey(*label, label->key);
    });
  });
  // Whenever what the stage shows has changed, by a tap or by itself (a step animation ending, a
  // puzzle showing its scene, a new room), the banner looks whether a control has come under it,
  // and steps aside until the band is free again: a finger meant for a control must never land on
  // the ad.
  Runtime& rt = rt_;
  rt_.settled.add("houseBanner.look", [weak, &rt, seen = std::uint64_t(0)]() mutable {
    auto banner = weak.lock();
    if (!banner || rt.drawChanges() == seen) return;
    banner->visible = controlUnder(rt, *banner).empty();
    seen = rt.drawChanges();
  }, lifetimeOf(banner.get()));
}

namespace {

// Where a clip can take a press on the stage: its art, its hit area and its visible children's.
Rect reachOf(const Clip& c) {
  Rect r;
  const Rect own = c.ownBounds();
  if (!own.empty()) r = c.stageMatrix().mapRect(own);
  if (const Symbol* sym = c.symbol(); sym && sym->hitArea) r = r.united(c.stageMatrix().mapRect(*sym->hitArea));
  for (const auto& k : c.children())
    if (k->visible) r = r.united(reachOf(*k));
  return r;
}

Rect overlap(const Rect& a, const Rect& b) {
  const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  return Rect{l, t, std::min(a.right(), b.right()) - l, std::min(a.bottom(), b.bottom()) - t};
}

// The parts of band that clips listening for presses reach into, from the visible tree under c.
void listeningIn(const Clip& c, const Clip& skip, const Rect& band, std::vector<Rect>& out) {
  if (!c.visible || &c == &skip) return;
  if (c.hasListeners(Pointer::Down) || c.hasListeners(Pointer::Click)) {
    const Rect reach = reachOf(c);
    if (reach.intersects(band)) out.push_back(overlap(reach, band));
  }
  for (const auto& k : c.children()) listeningIn(*k, skip, band, out);
}

}  // namespace

std::string HousePrimaryAds::controlUnder(Runtime& rt, Clip& banner) {
  const Rect band = banner.stageBounds();
  // Most views have no listening clip near the band at all: then no point needs testing.
  std::vector<Rect> areas;
  for (const auto& k : rt.stage().children()) listeningIn(*k, banner, band, areas);
  if (areas.empty()) return {};
  const bool wasVisible = banner.visible;
  banner.visible = false;
  std::string found;
  // A finger is far wider than this grid, so no control slips between its points. Only what a
  // finger would reach counts: a control under a cover is no control.
  constexpr double kStepX = 8, kStepY = 6;
  for (const Rect& r : areas) {
    for (double x = r.x + 1; x < r.right() + kStepX - 1 && found.empty(); x += kStepX) {
      for (double y = r.y + 1; y < r.bottom() + kStepY - 1 && found.empty(); y += kStepY) {
        const double px = std::min(x, r.right() - 0.5), py = std::min(y, r.bottom() - 0.5);
        for (Clip* c = rt.hitTest(px, py); c && c != &rt.stage(); c = c->parent()) {
          if (c->hasListeners(Pointer::Down) || c->hasListeners(Pointer::Click)) {
            found = c->name + " at " + std::to_string(static_cast<int>(px)) + "," + std::to_string(static_cast<int>(py));
            break;
          }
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
