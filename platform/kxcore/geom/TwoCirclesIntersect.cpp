#include "kxcore/geom/TwoCirclesIntersect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

bool TwoCirclesIntersect(double x1, double y1, double r1, double x2, double y2, double r2,
                         double& ang1, double& ang2) {
  for (double v : {x1, y1, r1, x2, y2, r2})
    if (!std::isfinite(v)) return false;
  if (!(r1 > 0.0) || !(r2 > 0.0)) return false;
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::hypot(dx, dy);
  if (d + r1 <= r2) {  // circle 1 wholly inside disc 2
    ang1 = 0.0;
    ang2 = 2.0 * std::numbers::pi;
    return true;
  }
  if (d >= r1 + r2 || d + r2 <= r1) return false;  // apart, touching, or disc 2 inside circle 1
  // The arc of circle 1 inside disc 2 is centred on the direction to centre 2; its half angle
  // follows from the law of cosines in the triangle of the two centres and a crossing point.
  const double c = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1), -1.0, 1.0);
  const double half = std::acos(c);
  const double dir = std::atan2(dy, dx);
  ang1 = dir - half;
  ang2 = dir + half;
  return true;
}

}  // namespace core
