// Room 1, the bedroom: its props and its three locks, by their symbol names.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom1Props(ClassRegistry& classes);

}  // namespace tw
