// What one symbol file of the library says: the timeline, its art, its children and their motion.
// docs/layout-format.md describes the file format.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tw {

struct FrameSpan {
  int from = 1, to = 1;
  bool covers(int f) const { return f >= from && f <= to; }
};

struct ArtPiece {
  std::string file;  // absolute path of the SVG
  FrameSpan span;
  Rect rect;  // where the picture's viewBox is drawn, in the clip's coordinates
  // Made once at its own size and stretched to whatever size it is drawn at (a bar that grows),
  // instead of being made anew at every size.
  bool stretch = false;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 24;
  std::uint32_t color = 0x000000;
  Align align = Align::Left;
  bool bold = false;
  bool wrap = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextDef {
  Rect rect;
  TextStyle style;
  std::string value;
  std::string label;  // check boxes: the text beside the box
};

// A motion keyframe: the values a child has on one frame of its parent; in between they are
// interpolated linearly, as an animation editor does.
struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, rotation, scaleX, scaleY, alpha;
};

enum class ChildKind { Symbol, Text, CheckBox };

struct ChildDef {
  std::string name;
  ChildKind kind = ChildKind::Symbol;
  std::string symbol;  // for ChildKind::Symbol
  TextDef text;        // for Text and CheckBox
  FrameSpan span;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<bool> mouseEnabled;
  std::vector<Keyframe> keys;
};

struct Symbol {
  std::string name;
  std::string className;  // empty: a plain clip
  std::string file;       // the symbol file, for messages
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<ArtPiece> art;
  std::vector<ChildDef> children;
  std::optional<Rect> hitArea;

  std::string labelOf(int frame) const {
    for (const auto& [l, f] : labels)
      if (f == frame) return l;
    return {};
  }
  int frameOf(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
  }
};

}  // namespace tw
