#pragma once
// Continuous angle: the phase of each value, unwrapped so that consecutive outputs never jump
// by more than pi. One output per input of the range [first, last].
#include <cstddef>
#include <vector>

#include "kxcore/numeric/AComplex.h"

namespace core {

// Real values have the phase 0 (>= 0) or pi (< 0). Output in radians, starting from the
// principal phase of values[first]. A NaN gives a NaN output and the unwrapping carries on from
// the last defined value. A range outside the vector is reported and leaves `out` empty.
void Cang(const std::vector<double>& values, std::size_t first, std::size_t last,
          std::vector<double>& out);
void Cang(const std::vector<AComplex<double>>& values, std::size_t first, std::size_t last,
          std::vector<double>& out);

}  // namespace core
