// The study's props and their display twins, registered by the class names their symbols give.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom3Props(ClassRegistry& classes);

}  // namespace tw
