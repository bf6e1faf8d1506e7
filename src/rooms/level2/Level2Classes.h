// Room 2, the living room: the room class level2, its props and the display twins of its props.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom2Classes(ClassRegistry& classes);

}  // namespace tw
