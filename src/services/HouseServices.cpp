/*
 * Builds both ad networks over one shared card holder, plus the rating dialog, and presents them
 * to the offline services for this object's lifetime.
 */
#include "services/HouseServices.h"

#include "platform/SaveStore.h"

namespace tw {

HouseServices::HouseServices(Runtime& rt, SaveStore& save, OfflineServices& offline)
    : offline_(offline),
      cards_(rt),
      primary_(rt, cards_),
      secondary_(rt, cards_),
      rating_(rt, save.open(RatingDialog::kRecord)) {
  if constexpr (kAdsShown) offline_.present(&primary_, &secondary_, &rating_);
  else offline_.present(nullptr, nullptr, &rating_);
}

// The destructor body runs before the members are destroyed, so the pointers are withdrawn while
// their objects still exist.
HouseServices::~HouseServices() { offline_.present(nullptr, nullptr, nullptr); }

}  // namespace tw
