/*
 * Turns a clip's instance name into an index shared by the store-link and emblem tables: init()
 * works it out once, and later clicks use the stored number. The second clip needs no index, as
 * its button has one fixed page.
 */
#include "services/PromotionTiles.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/LinkOpener.h"
#include "platform/NumberedNames.h"
#include "services/StoreLinks.h"

namespace tw {
namespace {

constexpr std::string_view kPrefix = "promo";
// The one tile of the eighteen that shows itself as a button.
constexpr int kButtonTile = 18;

}  // namespace

ClassDecl PromoTile::declaration() {
  ClassDecl d;
  d.children.push_back({"1", {"emblem"}});
  return d;
}

int PromoTile::tileNumber(const std::string& name) {
  if (name.rfind(kPrefix, 0) != 0) return 0;
  const int n = numberAfter(name, kPrefix);
  // Both tables end at element 18, so promo19 gives 0, and tile 0 neither sets an emblem nor opens
  // a page.
  return n <= settings::kPromotionTiles ? n : 0;
}

void PromoTile::init() {
  tile = tileNumber(name);
  if (tile == kButtonTile) buttonMode = true;
  else stop();
  // Frame and tile number differ at the end: promo17 shows frame 18, promo18 frame 17.
  if (tile > 0) child("emblem").gotoAndStop(settings::kPromotionEmblems[tile]);
  on(Pointer::Click, this, &PromoTile::openPage);
}

void PromoTile::openPage(PointerEvent&) {
  if (tile > 0) runtime().platform().links.open(settings::kPromotionLinks[tile]);
}

void PromoTile::describeFields(nlohmann::json& f) const { f["tile"] = tile; }

ClassDecl EscapeLinkClip::declaration() {
  ClassDecl d;
  d.children.push_back({"1", {"escape_btn"}});
  return d;
}

void EscapeLinkClip::init() { child("escape_btn").on(Pointer::Click, this, &EscapeLinkClip::openDeveloperPage); }

void EscapeLinkClip::openDeveloperPage(PointerEvent&) { runtime().platform().links.open(settings::kDeveloperPage); }

}  // namespace tw
