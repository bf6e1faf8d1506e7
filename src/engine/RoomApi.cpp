/*
 * Finds a room by casting clips to RoomApi; without a root, or with another kind of bgClip, the
 * answer is null.
 */
#include "engine/RoomApi.h"

#include "platform/Clip.h"
#include "shell/RootApi.h"

namespace tw {

RoomApi* runningRoom(const Clip& anyClip) {
  RootApi* root = rootApi(anyClip);
  return root ? dynamic_cast<RoomApi*>(root->bgClip()) : nullptr;
}

RoomApi* roomOf(const Clip& clip) {
  for (Clip* p = clip.parent(); p; p = p->parent())
    if (auto* r = dynamic_cast<RoomApi*>(p)) return r;
  return runningRoom(clip);
}

}  // namespace tw
