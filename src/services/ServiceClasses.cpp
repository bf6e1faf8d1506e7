/*
 * Hands the registry three clip classes, each under a string equal to its C++ class name and with
 * its own static declaration().
 */
#include "services/ServiceClasses.h"

#include "platform/ClassRegistry.h"
#include "services/MoreGamesPanel.h"
#include "services/PromotionTiles.h"

namespace tw {

void registerServiceClasses(ClassRegistry& classes) {
  classes.add<MoreGamesPanel>("MoreGamesPanel", MoreGamesPanel::declaration());
  classes.add<PromoTile>("PromoTile", PromoTile::declaration());
  classes.add<EscapeLinkClip>("EscapeLinkClip", EscapeLinkClip::declaration());
}

}  // namespace tw
