// What label clips ask of whoever owns the string tables and the chosen language (the game's
// root implements it; a test can put a small one of its own in its place).
//
// Use: a clip that shows a key finds the localiser of its stage with localiser(*this) and asks
//     if (Localiser* loc = localiser(*this)) field.setText(loc->localise("IDS_TR_PLAY="));
// A stage whose root is no localiser (a bare test stage) answers null: the label keeps its text.
#pragma once

#include <string>

namespace tw {

class Clip;

class Localiser {
 public:
  virtual ~Localiser() = default;

  // The text of key (written with its "=") in the chosen language; a key the table lacks gives
  // what the lookup leaves for it.
  virtual std::string localise(const std::string& key) = 0;
  // The room last chosen (1 to 5): the level-complete heading names it.
  virtual int chosenRoom() const = 0;
};

// The localiser at the root of the stage anyClip is on; null when the root is something else.
Localiser* localiser(const Clip& anyClip);

}  // namespace tw
