// Which parts of the output a frame must paint again, worked out from what the last frame painted
// and what this one paints: each a list of pictures in painting order, each picture with a key
// that names everything that decides its pixels (what it shows, where, in which colour). Pictures
// of both frames are matched in order (the shortest edit between the two lists); the boxes of
// those that came, went, changed or changed places are the damage. Outside it, every pixel is
// covered by the same pictures in the same order in both frames, so it is already right.
// A picture that comes out differently when painted through a clip rectangle (a software
// renderer's scaled or turned copies start their sampling afresh at the clip's edge) is never cut
// by one: a damaged rectangle that reaches into it grows to hold it whole.
// No SDL here: plain geometry, tested on its own.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// Whole output pixels, x0 <= x < x1 and y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool meets(const PixelRect& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
  bool holds(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  PixelRect joined(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// One picture as a frame paints it.
struct PaintedBox {
  std::uint64_t key = 0;  // equal keys: the same pixels painted in the same place
  PixelRect box;          // every output pixel it may touch
  bool clipsExactly = true;  // painted through a clip rectangle, it paints inside it what it paints unclipped
};

struct Damage {
  std::vector<PixelRect> rects;  // to paint again, none overlapping; empty: the frame is unchanged
  bool whole = false;            // the whole output (one rect of it); cheaper than the pieces
};

// Past this many pictures come, gone or changed, the frame is painted whole: a new scene.
constexpr int kMaxEdits = 96;
// Damage above this share of the output is painted whole: one clear and one pass cost less.
constexpr double kWholeShare = 0.6;

Damage damageBetween(const std::vector<PaintedBox>& before, const std::vector<PaintedBox>& now, int outW, int outH);

// Builds the key of a picture out of the values that decide its pixels.
class PaintKey {
 public:
  PaintKey& add(std::uint64_t v);
  PaintKey& add(double v);
  PaintKey& add(int v) { return add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  PaintKey& add(const void* p) { return add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

}  // namespace tw
