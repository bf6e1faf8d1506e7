// The shell's settings: the ad-network identifiers and the walkthrough videos. They are
// configuration, not behaviour; the offline services only log the identifiers. The store pages
// are in services/StoreLinks.h.
#pragma once

namespace tw::settings {

// The primary network's publisher id: 32 hexadecimal digits.
inline constexpr const char* kPrimaryAdsPublisherId = "7a3f0c5e9b2d4186a0e4c3b1f5d2e7a9";
// The secondary network's publisher key, in the 8-4-4-4-12 form.
inline constexpr const char* kSecondaryAdsPublisherKey = "3c9e1a7b-52d4-4f08-9b6e-0d1c2a3e4f5b";
// The walkthrough video of each room, opened from the options panel; element 0 stays empty so
// that room N reads element N.
inline constexpr const char* kWalkthroughLinks[] = {
    "",
    "https://www.youtube.com/results?search_query=Tarnwick+escape+room+1+walkthrough",
    "https://www.youtube.com/results?search_query=Tarnwick+escape+room+2+walkthrough",
    "https://www.youtube.com/results?search_query=Tarnwick+escape+room+3+walkthrough",
    "https://www.youtube.com/results?search_query=Tarnwick+escape+room+4+walkthrough",
    "https://www.youtube.com/results?search_query=Tarnwick+escape+room+5+walkthrough",
};

}  // namespace tw::settings
