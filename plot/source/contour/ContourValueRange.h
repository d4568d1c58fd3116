#pragma once
// The smallest and largest defined value of a contour grid (NaN values never chosen).
#include <vector>

// False, with min and max untouched, when no value is defined.
bool ContourValueRange(const std::vector<double>& values, double& min, double& max);
