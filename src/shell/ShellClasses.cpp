#include "shell/ShellClasses.h"

#include "platform/ClassRegistry.h"

namespace tw {

void registerShellClasses(ClassRegistry& classes) { (void)classes; }

}  // namespace tw
