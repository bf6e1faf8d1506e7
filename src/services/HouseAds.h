// The two ad networks as this game shows them when it runs offline: house ads for the maker's
// other titles, drawn in the game's own style, with no network and nothing collected.
//   - the primary network's banner: a quiet strip in the bottom band of the stage, which the
//     screens keep free of controls (where a room's scene has one there, the banner steps aside
//     while it is there, however it came); a tap opens the title's page;
//   - its interstitial: a full-screen card with a close control that comes after a second; the
//     game under it takes no input while it is up, and it comes at most once in a set span;
//   - the secondary network's ad: the same card, reporting when it comes up and when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace tw {

class Clip;
class Runtime;

// The full-screen cards of both networks: one at a time, each for the next of the maker's titles.
class HouseCards {
 public:
  explicit HouseCards(Runtime& rt) : rt_(rt) {}
  // Puts a card on the stage over everything; onClosed runs when the player closes it or follows
  // its link. False, showing nothing, while another card is up.
  bool show(std::function<void()> onClosed);
  bool showing() const { return !card_.expired(); }

  static constexpr const char* kName = "houseCard";  // its instance name on the stage
  static constexpr std::int64_t kCloseAfterMs = 1000;

 private:
  void close();

  Runtime& rt_;
  std::weak_ptr<Clip> card_;
  std::function<void()> onClosed_;
  int lastTitle_ = 0;
};

class HousePrimaryAds : public PrimaryAds {
 public:
  HousePrimaryAds(Runtime& rt, HouseCards& cards) : rt_(rt), cards_(cards) {}
  void start(const std::string&) override {}  // an offline network has nothing to sign in to
  void showBanner() override;
  void showInterstitial() override;

  static constexpr const char* kBannerName = "houseBanner";
  static constexpr int kBannerTitle = 1;  // the title the banner shows
  // The first control (a clip that listens for presses) under the banner's strip, as "name at
  // x,y"; empty when there is none.
  static std::string controlUnder(Runtime& rt, Clip& banner);

 private:
  Runtime& rt_;
  HouseCards& cards_;
  bool shownOnce_ = false;
  std::int64_t lastShown_ = 0;
};

class HouseSecondaryAds : public SecondaryAds {
 public:
  HouseSecondaryAds(Runtime& rt, HouseCards& cards) : rt_(rt), cards_(cards) {}
  void setLogLevelInfo() override {}
  void setPublisherKey(const std::string&) override {}
  void preload() override {}
  void showAd() override;
  void onAdShown(std::function<void()> handler) override { shown_ = std::move(handler); }
  void onAdHidden(std::function<void()> handler) override { hidden_ = std::move(handler); }

 private:
  void report(const std::function<void()>& handler);

  Runtime& rt_;
  HouseCards& cards_;
  std::function<void()> shown_, hidden_;
};

}  // namespace tw
