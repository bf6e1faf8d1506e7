#include "engine/RoomApi.h"

#include "platform/Clip.h"
#include "shell/RootApi.h"

namespace tw {

RoomApi* runningRoom(const Clip& anyClip) {
  RootApi* root = rootApi(anyClip);
  return root ? dynamic_cast<RoomApi*>(root->bgClip()) : nullptr;
}

}  // namespace tw
