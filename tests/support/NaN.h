#pragma once
// The quiet NaN the tests feed where a value is missing or undefined.
#include <limits>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
