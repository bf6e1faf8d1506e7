/*
 * Reaches the root's interface by a checked cast from any clip.
 */
#include "shell/RootApi.h"

#include "platform/Clip.h"

namespace tw {

RootApi* rootApi(const Clip& anyClip) { return dynamic_cast<RootApi*>(anyClip.runtime().root()); }

}  // namespace tw
