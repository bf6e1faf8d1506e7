/*
 * Makes a clip that answers presses with a shake and a sound: init() hooks press() to
 * pointer-down, and addOrnament() registers a factory that builds a new instance, with its own tap
 * count.
 */
#include "props/Ornament.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw::props {

void Ornament::init() {
  buttonMode = true;
  on(Pointer::Down, this, &Ornament::press);
}

void Ornament::press(PointerEvent&) {
  ++taps;
  Cues& cues = runtime().cues();
  cues.shake(*this);
  cues.play(Sfx::Tap);
}

void Ornament::describeFields(nlohmann::json& fields) const {
  // The base class writes first, then taps joins them.
  Clip::describeFields(fields);
  fields["taps"] = taps;
}

void addOrnament(ClassRegistry& classes, const std::string& className) {
  classes.add(className, [] { return std::make_shared<Ornament>(); });
}

}  // namespace tw::props
