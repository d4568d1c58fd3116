#pragma once

namespace core {

// The part of circle 1 (centre x1, y1, radius r1) that lies inside disc 2: true with the
// start and stop angles (radians, about centre 1, ang1 <= ang2) of that arc; the whole circle
// (0 to 2 pi) when it lies wholly inside; false when no part of it does, when the circles only
// touch, and for a radius that is not positive or any value that is not finite.
bool TwoCirclesIntersect(double x1, double y1, double r1, double x2, double y2, double r2,
                         double& ang1, double& ang2);

}  // namespace core
