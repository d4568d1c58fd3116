/*
 * Scans the values once and writes the results only after a number has been found.
 */
#include "contour/ContourValueRange.h"

#include <cmath>

bool ContourValueRange(const std::vector<double>& values, double& min, double& max) {
  bool found = false;
  double lo = 0.0, hi = 0.0;
  for (double v : values) {
    if (std::isnan(v)) continue;
    // The found flag, not the 0.0 start, admits the first number: NaN, 5, 3 gives lo 3 and hi 5.
    if (!found || v < lo) lo = v;
    if (!found || v > hi) hi = v;
    found = true;
  }
  if (found) {
    min = lo;
    max = hi;
  }
  return found;
}
