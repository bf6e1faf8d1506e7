// The options (pause) panel of the room screen and the background music.
#include "platform/Cues.h"
#include "platform/LinkOpener.h"
#include "platform/Sound.h"
#include "shell/Mainclass.h"
#include "shell/OptionsPanel.h"
#include "shell/ShellSettings.h"

namespace tw {

void Mainclass::optionsFunc(PointerEvent&) {
  const std::string label = currentLabel();
  // Every opening asks for an ad.
  interAdFun();
  auto& panel = child<OptionsPanel>("optionsPanel");
  child("stopPanel").visible = true;
  panel.slideOpen();
  panel.child("closeOp").on(Pointer::Click, this, &Mainclass::closeOptionsPanel);
  // The room's clock stands still while the player is in here.
  cancelRoomTimer(lev_);
  if (label == "addlevel") {
    Clip& menu = panel.child("menuBtn");
    menu.buttonMode = true;
    menu.on(Pointer::Click, this, &Mainclass::menuFunc);
  }
  Clip& sound = panel.child("sound");
  sound.buttonMode = true;
  sound.on(Pointer::Click, this, &Mainclass::muteFunc);
  panel.child("walk_mc").on(Pointer::Click, this, &Mainclass::walkFun);
  Clip& levels = panel.child("levelSelectBtn");
  levels.buttonMode = true;
  levels.on(Pointer::Click, this, &Mainclass::optionsLevSel);
  sound.gotoAndStop(soundVar ? SoundToggle::kSoundOff : SoundToggle::kSoundOn);
}

void Mainclass::closeOptionsPanel(PointerEvent&) {
  // A fresh one-second timer: the part-second before the opening is dropped. A second press
  // while the panel slides away finds the timer running and starts none.
  startRoomTimer(lev_);
  child("stopPanel").visible = false;
  child<OptionsPanel>("optionsPanel").slideClosed();
}

// Leaving through the panel leaves the room's timer stopped and its time so far in memory; the
// room counts on from there at its next start. The panel stays where it is: the room screen
// makes a new, closed one at its next visit.
void Mainclass::menuFunc(PointerEvent&) {
  if (Clip& cover = child("stopPanel"); cover.visible) cover.visible = false;
  // The title screen starts the music again from its beginning when sound is on.
  stopAllSounds();
  gotoAndStop("playPage");
}

void Mainclass::optionsLevSel(PointerEvent&) {
  if (Clip& cover = child("stopPanel"); cover.visible) cover.visible = false;
  gotoAndStop("levelpage");
}

void Mainclass::muteFunc(PointerEvent&) {
  Clip& sound = child("optionsPanel").child("sound");
  if (sound.currentFrame() == SoundToggle::kSoundOn) {
    pauseSoundVar = true;
    sound.gotoAndStop(SoundToggle::kSoundOff);
    stopAllSounds();
    soundVar = true;
    runtime().cues().setSoundOn(false);
  } else {
    pauseSoundVar = false;
    sound.gotoAndStop(SoundToggle::kSoundOn);
    startMusic();
    soundVar = false;
    runtime().cues().setSoundOn(true);
  }
}

void Mainclass::walkFun(PointerEvent&) {
  if (lev_ < 1 || lev_ > kRooms) return;
  runtime().platform().links.open(settings::kWalkthroughLinks[lev_]);
}

// One looping copy of the theme, from its start; a copy already playing is replaced. While sound
// is switched off nothing starts it.
void Mainclass::startMusic() {
  if (pauseSoundVar) return;
  runtime().platform().sound.playMusic(runtime().dataPath(bgmObj).string());
  bgSoundChannel = true;
}

void Mainclass::stopAllSounds() {
  runtime().platform().sound.stopAll();
  bgSoundChannel = false;
}

}  // namespace tw
