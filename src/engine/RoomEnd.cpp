#include "engine/RoomEnd.h"

#include "engine/RoomApi.h"
#include "platform/Clip.h"
#include "shell/RootApi.h"

namespace tw {

void tweeningFuncSoon(Clip& room, RoomApi& api) {
  room.delay(300, [&api] { api.tweeningFunc(); });
}

void tweeningFuncOf(Clip& room, int n, const std::string& label) {
  if (RootApi* r = room.attached() ? rootApi(room) : nullptr) r->cancelRoomTimer(n);
  room.delay(500, [&room, label] {
    if (RootApi* r = rootApi(room)) r->showLabel(label);
  });
}

}  // namespace tw
