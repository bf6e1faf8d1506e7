// The kitchen and radio room's props, its panels' props and the icon that keeps its resting
// frame, with the picture-only twins for the views in which nothing may be pressed.
#pragma once

namespace tw {

class ClassRegistry;

void registerRoom4Props(ClassRegistry& classes);

}  // namespace tw
