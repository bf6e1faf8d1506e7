// The shell's classes (the root, the preloader, the screens' own clips), by their symbol names.
#pragma once

namespace tw {
class ClassRegistry;
void registerShellClasses(ClassRegistry& classes);
}  // namespace tw
