#pragma once
// A point (or direction) in the plane.

namespace geom {

class CPos2D {
 public:
  double x = 0.0;
  double y = 0.0;

  constexpr CPos2D() = default;
  constexpr CPos2D(double px, double py) : x(px), y(py) {}

  friend constexpr bool operator==(const CPos2D& a, const CPos2D& b) {
    return a.x == b.x && a.y == b.y;
  }
};

}  // namespace geom
