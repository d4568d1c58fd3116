/*
 * Rounds by subtracting a half and taking the ceiling: 2.5 gives ceil(2.0) = 2.
 */
#include "eyedata/RoundHalfDown.h"

#include <cmath>

int RoundHalfDown(double value) { return static_cast<int>(std::ceil(value - 0.5)); }
