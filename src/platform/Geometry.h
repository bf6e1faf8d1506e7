// Points, rectangles and 2D affine transforms in stage units.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  // Half open: the left and top edges belong to the rectangle, the right and bottom do not, so a
  // point on the seam of two adjoining rectangles falls in just one.
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  // An empty rectangle adds nothing wherever it lies; otherwise a default Rect would drag the
  // union to the origin.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return Rect{l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  // Rectangles that only share an edge do not meet.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then rotates, then moves. With rotation 90 and scale 1 at the origin, (1, 0) goes to
  // (0, 1).
  static Affine of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return Affine{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // The right factor acts first, so a parent's transform goes on the left.
  Affine operator*(const Affine& m) const {  // this after m
    return Affine{a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                  a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double det() const { return a * d - b * c; }
  bool invertible() const { return std::abs(det()) > 1e-12; }
  Affine inverse() const {
    double k = det();
    // A flattened transform has no inverse; this one sends each point to (0, 0), so ask
    // invertible() first.
    if (std::abs(k) < 1e-12) return Affine{0, 0, 0, 0, 0, 0};
    double ia = d / k, ib = -b / k, ic = -c / k, id = a / k;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The upright box around the four mapped corners: a 10 by 10 square turned 45 degrees gives
  // about 14.14 by 14.14.
  Rect mapRect(const Rect& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return Rect{l, t, rr - l, bb - t};
  }
};

}  // namespace tw
