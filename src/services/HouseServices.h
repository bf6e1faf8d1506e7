// The game's own offline ad networks and rating prompt, put in front of the platform's offline
// services so that a player sees what the game asks of them. The desktop game always has them;
// the headless driver only when asked (--services), so that scripts written for the bare game
// are not covered by a card.
//
// Built with -DTARNWICK_ADS=OFF the game shows no ad at all: every call still happens and is
// logged, the banner and the cards never come. The rating dialog is not an ad and stays.
#pragma once

#include "platform/Services.h"
#include "services/HouseAds.h"
#include "services/RatingDialog.h"

#ifndef TARNWICK_ADS
#define TARNWICK_ADS 1
#endif

namespace tw {

class Runtime;
class SaveStore;

class HouseServices {
 public:
  static constexpr bool kAdsShown = TARNWICK_ADS != 0;

  // Takes the place of nothing: the offline services go on logging every call, then hand it here.
  HouseServices(Runtime& rt, SaveStore& save, OfflineServices& offline);
  ~HouseServices();
  HouseServices(const HouseServices&) = delete;
  HouseServices& operator=(const HouseServices&) = delete;

 private:
  OfflineServices& offline_;
  HouseCards cards_;
  HousePrimaryAds primary_;
  HouseSecondaryAds secondary_;
  RatingDialog rating_;
};

}  // namespace tw
