// How every room, the first one included, hands over once its exit is open: 300 ms after the
// exit's completion frame the room's tweeningFuncN cancels its timer, and 500 ms after that the
// root shows its next screen. 800 ms in all, whatever the room.
#pragma once

#include <string>

namespace tw {

class Clip;
class RoomApi;

// The completion's tail: 300 ms from now, the room's tweeningFuncN.
void tweeningFuncSoon(Clip& room, RoomApi& api);
// tweeningFuncN: cancels the timer of room n (a second cancel does nothing); 500 ms later the root
// shows label.
void tweeningFuncOf(Clip& room, int n, const std::string& label);

}  // namespace tw
