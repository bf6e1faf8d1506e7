// Room 3, the study: the room class level3, its puzzles, its props and their display twins.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom3Classes(ClassRegistry& classes);

}  // namespace tw
