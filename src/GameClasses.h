// Every class of the game, registered by the name its symbols give.
#pragma once

namespace tw {
class ClassRegistry;
void registerGameClasses(ClassRegistry& classes);
}  // namespace tw
