// The options (pause) panel of the room screen and its sound toggle. The root opens and closes
// the panel and arms its buttons (OptionsAndSound.cpp); these classes only keep the panel's own
// places and the toggle's two faces.
#pragma once

#include "platform/Clip.h"

namespace tw {

struct ClassDecl;

class OptionsPanel : public Clip {
 public:
  // Off screen above the stage while closed; centred over the room while open.
  static constexpr double kClosedX = 566, kClosedY = -540.15;
  static constexpr double kOpenX = 527.95, kOpenY = 318.95;
  static constexpr double kSlideSeconds = 0.5;

  static ClassDecl declaration();

  // The panel is made anew with every visit of the room screen, and a visit always starts with
  // it closed, however the last one left it.
  void init() override;

  void slideOpen();
  void slideClosed();

 private:
  void slideTo(double x, double y);
};

// The sound button: frame 1 while sound is on, frame 2 while it is off. Its label has the same
// two frames (the action a press performs: "sound off", "sound on") and follows the button.
class SoundToggle : public Clip {
 public:
  static constexpr int kSoundOn = 1, kSoundOff = 2;

  static ClassDecl declaration();

  void init() override;
  // What the driver shows of it: whether the music is heard right now.
  void describeFields(nlohmann::json& fields) const override;

 private:
  void showLabelFrame();
};

}  // namespace tw
