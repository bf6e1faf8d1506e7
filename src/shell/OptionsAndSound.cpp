// The background music, and the hook of the room screen's options button.
#include "platform/Sound.h"
#include "shell/Mainclass.h"

namespace tw {

// The pause panel opens here; it comes with the panel's own clips.
void Mainclass::optionsFunc(PointerEvent&) {}

// One looping copy of the theme, from its start; a copy already playing is replaced.
void Mainclass::startMusic() { runtime().platform().sound.playMusic(runtime().dataPath("assets/music/theme.ogg").string()); }

void Mainclass::stopAllSounds() { runtime().platform().sound.stopAll(); }

}  // namespace tw
