// The workshop's props, frame by frame, and the picture-only twins of its props.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom5Props(ClassRegistry& classes);

}  // namespace tw
