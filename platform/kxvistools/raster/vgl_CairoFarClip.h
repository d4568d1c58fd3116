#pragma once
// Shared by the rasteriser's primitives (vgl_CairoDrawFun*.cpp): whether a point is near
// enough for cairo, and segments and polygons clipped to that square in double precision.
#include <cmath>
#include <cstddef>
#include <vector>

namespace vgl_cairo {

// Points farther out than this are clipped in double precision before cairo sees them, which
// keeps its fixed-point arithmetic in range when a zoomed view projects points far away.
constexpr double kFar = 1.0e5;

template <class T>
bool IsNear(const T& p) {
  return std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar;
}

// Liang-Barsky: clips the segment a-b to the square of half-size kFar; false when outside.
template <class T>
bool ClipSegment(T& a, T& b) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x + kFar, kFar - a.x, a.y + kFar, kFar - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const T a0 = a;
  b = {a0.x + t1 * dx, a0.y + t1 * dy};
  a = {a0.x + t0 * dx, a0.y + t0 * dy};
  return true;
}

// Sutherland-Hodgman against the same square.
template <class T>
std::vector<T> ClipPolygon(const T* p, int n) {
  std::vector<T> poly(p, p + n);
  for (int edge = 0; edge < 4; ++edge) {
    auto inside = [edge](const T& v) {
      switch (edge) {
        case 0:
          return v.x >= -kFar;
        case 1:
          return v.x <= kFar;
        case 2:
          return v.y >= -kFar;
        default:
          return v.y <= kFar;
      }
    };
    auto cross = [edge](const T& a, const T& b) {
      const double bound = (edge % 2 == 0) ? -kFar : kFar;
      const double t = edge < 2 ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
      return T{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    std::vector<T> out;
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const T& cur = poly[k];
      const T& prev = poly[(k + poly.size() - 1) % poly.size()];
      if (inside(cur)) {
        if (!inside(prev)) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (inside(prev)) {
        out.push_back(cross(prev, cur));
      }
    }
    poly.swap(out);
    if (poly.empty()) break;
  }
  return poly;
}

}  // namespace vgl_cairo
