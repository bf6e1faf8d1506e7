// Room 1, the bedroom: the room class level1 and its props.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom1Classes(ClassRegistry& classes);

}  // namespace tw
