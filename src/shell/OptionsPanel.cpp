#include "shell/OptionsPanel.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Sound.h"

namespace tw {

ClassDecl OptionsPanel::declaration() {
  ClassDecl d;
  d.children.push_back({"", {"closeOp", "menuBtn", "levelSelectBtn", "sound", "walk_mc"}});
  return d;
}

void OptionsPanel::init() {
  x = kClosedX;
  y = kClosedY;
}

void OptionsPanel::slideOpen() { slideTo(kOpenX, kOpenY); }

void OptionsPanel::slideClosed() { slideTo(kClosedX, kClosedY); }

void OptionsPanel::slideTo(double tx, double ty) {
  // A new slide replaces one still under way, so a quick close-and-open ends where it should.
  runtime().tweens().to(*this, Prop::X, tx, kSlideSeconds);
  runtime().tweens().to(*this, Prop::Y, ty, kSlideSeconds);
}

ClassDecl SoundToggle::declaration() {
  ClassDecl d;
  d.minFrames = 2;
  d.children.push_back({"", {"label"}});
  return d;
}

void SoundToggle::init() {
  // The root picks the face; the button never plays through its frames by itself.
  stop();
  addFrameScript(kSoundOn, [this] { showLabelFrame(); });
  addFrameScript(kSoundOff, [this] { showLabelFrame(); });
}

void SoundToggle::showLabelFrame() {
  if (Clip* label = findChild("label")) label->gotoAndStop(currentFrame());
}

void SoundToggle::describeFields(nlohmann::json& f) const { f["musicPlaying"] = runtime().platform().sound.musicPlaying(); }

}  // namespace tw
