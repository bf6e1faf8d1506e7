// The living room's props and their display twins, registered by the class names their symbols
// give.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom2Props(ClassRegistry& classes);

}  // namespace tw
