// The one runner of the acts that restore lines, use rules and panel lines hold, for both room
// engines: the acts mean the same in every room, only where a condition is read and what a room's
// own step may do differ, and those the engine hands in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RoomData.h"

namespace tw {

class Clip;
class RoomApi;
class Strip;

// Where an act's paths start: `base` (the room, or an open panel), and a leading "icon" names
// the strip's icon of `item` (a panel's own item; 0: no path names "icon").
struct ActSite {
  Clip& base;
  Strip& strip;
  int item = 0;
};

struct ActRules {
  std::function<bool(const std::string&)> holds;  // the room's conditions on its flags
  std::function<void(const Act&)> call;           // a room's own step (Act::Kind::Call)
};

void runActs(RoomApi& room, const ActRules& rules, const std::vector<Act>& acts, const ActSite& at);

// The clip a path of an act names from `at`; a missing name is a layout fault of the room.
Clip& actClip(const ActSite& at, const std::string& path);

}  // namespace tw
