// The events the runtime delivers: pointer events that bubble from the clip under the finger to
// the stage, and key events that reach the root.
#pragma once

#include <cstdint>

namespace tw {

class Clip;

enum class Pointer { Down, Up, Click, Over, Out, Move };
constexpr int kPointerKinds = 6;
const char* pointerName(Pointer p);

struct PointerEvent {
  Pointer type = Pointer::Down;
  Clip* target = nullptr;         // the clip under the pointer
  Clip* currentTarget = nullptr;  // the clip whose listener runs now
  double stageX = 0, stageY = 0;
};

enum class Key { Back, Other };

struct KeyEvent {
  Key key = Key::Other;
  int code = 0;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

}  // namespace tw
