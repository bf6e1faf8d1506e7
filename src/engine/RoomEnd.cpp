#include "engine/RoomEnd.h"

#include "engine/RoomApi.h"
#include "platform/Clip.h"
#include "shell/RootApi.h"

namespace tw {
namespace {

// From the completion frame to tweeningFunc, and from there to the root's next screen.
constexpr std::int64_t kTweeningDelay = 300;
constexpr std::int64_t kScreenDelay = 500;

}  // namespace

void tweeningFuncSoon(Clip& room, RoomApi& api) {
  room.delay(kTweeningDelay, [&api] { api.tweeningFunc(); });
}

void tweeningFuncOf(Clip& room, int n, const std::string& label) {
  if (RootApi* r = room.attached() ? rootApi(room) : nullptr) r->cancelRoomTimer(n);
  room.delay(kScreenDelay, [&room, label] {
    if (RootApi* r = rootApi(room)) r->showLabel(label);
  });
}

}  // namespace tw
