// The parts of a frame to paint again; see Damage.h.
#include "platform/sdl/Damage.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace tw {
namespace {

// splitmix64's finaliser: every bit of the input moves every bit of the output.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Marks the pictures of `a` and of `b` that the shortest edit from a to b keeps (Myers' greedy
// walk along diagonals, remembering each round's furthest reach to walk back). False when it
// takes more than kMaxEdits edits.
bool keptInOrder(const std::vector<PaintedBox>& a, const std::vector<PaintedBox>& b, std::vector<char>& keptA, std::vector<char>& keptB) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  keptA.assign(a.size(), 0);
  keptB.assign(b.size(), 0);
  const int most = std::min(kMaxEdits, n + m);
  const int off = most + 1;
  std::vector<int> v(static_cast<std::size_t>(2 * most + 3), 0);
  std::vector<std::vector<int>> rounds;
  int found = -1;
  for (int d = 0; d <= most && found < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[static_cast<std::size_t>(off + k - 1)] < v[static_cast<std::size_t>(off + k + 1)]))
                  ? v[static_cast<std::size_t>(off + k + 1)]
                  : v[static_cast<std::size_t>(off + k - 1)] + 1;
      int y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)].key == b[static_cast<std::size_t>(y)].key) {
        ++x;
        ++y;
      }
      v[static_cast<std::size_t>(off + k)] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
    rounds.push_back(v);
  }
  if (found < 0) return false;
  int x = n, y = m;
  for (int d = found; d >= 0; --d) {
    const int k = x - y;
    int startX = 0, startY = 0;  // where this round's diagonal run began
    int prevX = 0, prevY = 0;
    if (d == 0) {
      startX = startY = 0;
    } else {
      const std::vector<int>& pv = rounds[static_cast<std::size_t>(d - 1)];
      const bool down = k == -d || (k != d && pv[static_cast<std::size_t>(off + k - 1)] < pv[static_cast<std::size_t>(off + k + 1)]);
      const int prevK = down ? k + 1 : k - 1;
      prevX = pv[static_cast<std::size_t>(off + prevK)];
      prevY = prevX - prevK;
      startX = down ? prevX : prevX + 1;
      startY = startX - k;
    }
    for (int i = startX, j = startY; i < x && j < y; ++i, ++j) {
      keptA[static_cast<std::size_t>(i)] = 1;
      keptB[static_cast<std::size_t>(j)] = 1;
    }
    x = prevX;
    y = prevY;
  }
  return true;
}

// Joins rectangles that overlap (or lie so close that one pass over both costs no more).
void joinOverlapping(std::vector<PixelRect>& rects) {
  constexpr long long kSlack = 64 * 64;  // a rectangle's own cost, in pixels: a pass over every picture
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect u = rects[i].joined(rects[j]);
        if (rects[i].meets(rects[j]) || u.area() <= rects[i].area() + rects[j].area() + kSlack) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
      }
  }
}

}  // namespace

PixelRect PixelRect::joined(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return PixelRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PaintKey& PaintKey::add(std::uint64_t v) {
  h_ = mix(h_ ^ mix(v));
  return *this;
}

PaintKey& PaintKey::add(double v) { return add(std::bit_cast<std::uint64_t>(v)); }

Damage damageBetween(const std::vector<PaintedBox>& before, const std::vector<PaintedBox>& now, int outW, int outH) {
  Damage out;
  const PixelRect all{0, 0, std::max(outW, 0), std::max(outH, 0)};
  if (all.empty()) return out;
  auto whole = [&] {
    out.rects.assign(1, all);
    out.whole = true;
    return out;
  };
  std::vector<char> keptBefore, keptNow;
  if (!keptInOrder(before, now, keptBefore, keptNow)) return whole();
  std::vector<PixelRect> rects;
  auto damage = [&](const PixelRect& r) {
    PixelRect c{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, all.x1), std::min(r.y1, all.y1)};
    if (!c.empty()) rects.push_back(c);
  };
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!keptBefore[i]) damage(before[i].box);
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!keptNow[i]) damage(now[i].box);
  if (rects.empty()) return out;
  // A picture that must not be cut by a clip: the rectangles reaching into it take it whole,
  // which may reach into another such picture, and so on.
  for (bool grew = true; grew;) {
    joinOverlapping(rects);
    grew = false;
    for (auto& r : rects)
      for (const auto& p : now) {
        if (p.clipsExactly || !r.meets(p.box) || r.holds(p.box)) continue;
        PixelRect c{std::max(p.box.x0, 0), std::max(p.box.y0, 0), std::min(p.box.x1, all.x1), std::min(p.box.y1, all.y1)};
        if (r.holds(c)) continue;
        r = r.joined(c);
        grew = true;
      }
  }
  long long area = 0;
  for (const auto& r : rects) area += r.area();
  if (static_cast<double>(area) > kWholeShare * static_cast<double>(all.area())) return whole();
  out.rects = std::move(rects);
  return out;
}

}  // namespace tw
