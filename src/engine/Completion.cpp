// The end of a room: the exit's completion frame freezes it, the root records progress and the
// score (which stops the room's time there and then), and 800 ms later the root moves on.
#include "engine/RoomEnd.h"
#include "engine/RoomEngine.h"
#include "platform/Cues.h"
#include "shell/RootApi.h"

namespace tw {

void RoomEngine::completeRoom() {
  // Reached once per room clip; a scene script showing the completion frame again does nothing.
  if (completing_) return;
  completing_ = true;
  runtime().cues().play(Sfx::Door);
  RootApi* r = root();
  for (CompletionStep step : data_.completion) {
    switch (step) {
      case CompletionStep::HideBackbtn:
        if (Clip* back = findChild("backbtn")) back->visible = false;
        break;
      case CompletionStep::ShowStopCover: showStopCover(true); break;
      case CompletionStep::HideOptions:
        if (r) r->options().visible = false;
        break;
      case CompletionStep::IncFunc:
        if (r) r->incFunc();
        break;
      case CompletionStep::ScoreFunc:
        if (r) r->scoreFunc(data_.room);
        break;
    }
  }
  tweeningFuncSoon(*this, *this);
}

void RoomEngine::tweeningFunc() { tweeningFuncOf(*this, data_.room, data_.completionLabel); }

}  // namespace tw
