// An ornament: a thing in a scene that looks as if it might matter (a chest in a fish tank, a
// snail on the sand) but that no step of the room uses. A tap on it answers with a small wiggle
// and the tap sound, so the player learns at once that it was heard and that there is nothing
// more to it, and it changes nothing the game reads.
#pragma once

#include <string>

#include "platform/Clip.h"

namespace tw {

class ClassRegistry;

namespace props {

class Ornament : public Clip {
 public:
  void init() override;
  int taps = 0;  // how often it has answered, for tests and prints

  void describeFields(nlohmann::json& fields) const override;

 private:
  void press(PointerEvent& e);
};

// Registers className as an ornament; its symbol names the class and draws the thing itself.
void addOrnament(ClassRegistry& classes, const std::string& className);

}  // namespace props
}  // namespace tw
