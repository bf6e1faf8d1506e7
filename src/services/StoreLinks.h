// The store pages the game points to: the more-games panel, the promotion tiles, this game's own
// page (where a player rates it) and the house ads' frequency. They are configuration, not
// behaviour; every one is an https link, opened only through the platform's link opener.
#pragma once

#include <cstdint>

namespace tw::settings {

// The maker's other titles on the more-games panel, in tile order: link1 opens element 1. Element 0
// stays empty.
inline constexpr int kMoreGamesTiles = 17;
inline constexpr const char* kMoreGamesLinks[kMoreGamesTiles + 1] = {
    "",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.lanternkeep",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.harbourlight",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.clocktower",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.castlegate",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.moongarden",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.sunkenship",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.attictrunk",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.wintercabin",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.glasshouse",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.oldmill",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.deserttomb",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.nighttrain",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.hauntedlibrary",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.toyshop",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.observatory",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.bakerycellar",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.piratecove",
};

// The promotion tiles, one page each: promo1 opens element 1. Sixteen of the maker's titles, this
// game, and one more title on the eighteenth. Element 0 stays empty.
inline constexpr int kPromotionTiles = 18;
inline constexpr const char* kPromotionLinks[kPromotionTiles + 1] = {
    "",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.lanternkeep",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.harbourlight",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.clocktower",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.castlegate",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.moongarden",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.sunkenship",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.attictrunk",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.wintercabin",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.glasshouse",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.oldmill",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.deserttomb",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.nighttrain",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.hauntedlibrary",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.toyshop",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.observatory",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.bakerycellar",
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.tarnwick",  // this game
    "https://play.google.com/store/apps/details?id=com.tarnwickgames.piratecove",
};

// Which of the maker's titles each promotion tile pictures: the number of its emblem (1 to 17, the
// panel's order), 18 for this game.
inline constexpr int kThisGameEmblem = 18;
inline constexpr int kPromotionEmblems[kPromotionTiles + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, kThisGameEmblem, 17};

// The maker's page in the app store: the closing screen's "try" buttons and escape_btn open it.
inline constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/developer?id=Tarnwick+Games";

// This game's own page: "Rate Now" opens it.
inline constexpr const char* kThisGameStoreLink = "https://play.google.com/store/apps/details?id=com.tarnwickgames.tarnwick";

// The house interstitial comes at most once in this span, as a real network caps it; a call
// inside it shows nothing.
inline constexpr std::int64_t kInterstitialMinGapMs = 3 * 60 * 1000;

}  // namespace tw::settings
