/*
 * Ties the scripts of the fixture header to the class names that symbol layouts use. PropWorld
 * calls it before loading its layouts, so the classes are known by then.
 */
#include "tests/props/FixtureProps.h"

#include "platform/ClassRegistry.h"

namespace tw::test {

void registerFixtureProps(ClassRegistry& classes) {
  addProp(classes, "sofa", kSofa);
  // A twin is derived from its holder's script, so a change to kSofa reaches both classes.
  addProp(classes, "sofaTwin", twinOf(kSofa));
  addProp(classes, "holder", kHolder);
  addProp(classes, "holderTwin", twinOf(kHolder));
  addProp(classes, "redbut1", kRedButton);
  addProp(classes, "photoframe3", kPhotoFrame);
  addProp(classes, "starpuz", kStarPuzzle);
  addProp(classes, "wheel", kWheel);
  addProp(classes, "brownpot", kBrownPot);
  addProp(classes, "bottcups", kBottCups);
  addProp(classes, "woods", kWoods);
  addProp(classes, "lightbox", kLightBox);
  addProp(classes, "cllue", kCllue);
  addProp(classes, "tiles", kTiles);
  addProp(classes, "icon", kIcon);
  addProp(classes, "lamps", kLamps);
  addProp(classes, "escapeway", kExit);
  addProp(classes, "milk", kMilkButton);
  addProp(classes, "cup", kCup);
}

}  // namespace tw::test
