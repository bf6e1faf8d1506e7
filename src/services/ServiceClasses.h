#pragma once

namespace tw {

class ClassRegistry;

// The cross-promotion clips the screens place: the more-games panel, the promotion tiles and the
// developer-page button's holder.
void registerServiceClasses(ClassRegistry& classes);

}  // namespace tw
