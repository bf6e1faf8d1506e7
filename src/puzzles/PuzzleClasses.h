// The puzzle classes (puzzleb1 ... and the rest), by their symbol names.
#pragma once

namespace tw {
class ClassRegistry;
void registerPuzzleClasses(ClassRegistry& classes);
}  // namespace tw
