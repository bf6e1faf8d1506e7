// Room 5, the workshop: the room class level5, its puzzles, its props and their display twins.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom5Classes(ClassRegistry& classes);

}  // namespace tw
