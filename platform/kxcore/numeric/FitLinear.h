#pragma once
// Value at x of the straight line through two points.

namespace geom {
class CPos2D;
}

namespace core {

// A vertical edge (x0 == x1) answers y0.
double fit_linear(double x, double x0, double y0, double x1, double y1);
double fit_linear(double x, const geom::CPos2D& p0, const geom::CPos2D& p1);

}  // namespace core
