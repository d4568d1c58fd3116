/*
 * Interpolates between two points and, as x is not clamped, extends the line beyond them; the
 * point overload forwards.
 */
#include "kxcore/numeric/FitLinear.h"

#include "kxcore/geom/CPos2D.h"

namespace core {

double fit_linear(double x, double x0, double y0, double x1, double y1) {
  if (x1 == x0) return y0;
  return y0 + (y1 - y0) * ((x - x0) / (x1 - x0));
}

double fit_linear(double x, const geom::CPos2D& p0, const geom::CPos2D& p1) {
  return fit_linear(x, p0.x, p0.y, p1.x, p1.y);
}

}  // namespace core
