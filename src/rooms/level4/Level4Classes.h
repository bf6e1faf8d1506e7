// Room 4, the kitchen and radio room: the room class level4, its props and its puzzles.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom4Classes(ClassRegistry& classes);

}  // namespace tw
