/*
 * Turns values into phases and removes the full turns between neighbours. Both Cang overloads
 * supply just a phase function; the shared Unwrap template checks the range and adds up the
 * reduced differences.
 */
#include "kxcore/numeric/Cang.h"

#include <cmath>
#include <numbers>

#include "kxcore/diag/Assert.h"

namespace core {
namespace {

template <class V, class PhaseFn>
void Unwrap(const std::vector<V>& values, std::size_t first, std::size_t last,
            std::vector<double>& out, PhaseFn phase) {
  out.clear();
  if (!KX_ASSERT(first <= last && last < values.size())) return;
  out.reserve(last - first + 1);
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  bool havePrev = false;
  double prevRaw = 0.0;
  double prevOut = 0.0;
  for (std::size_t i = first; i <= last; ++i) {
    const double raw = phase(values[i]);
    // Leaves before prevRaw is updated, so the next difference is taken from the last defined
    // phase.
    if (std::isnan(raw)) {
      out.push_back(raw);
      continue;
    }
    if (!havePrev) {
      prevOut = raw;
      havePrev = true;
    } else {
      double d = raw - prevRaw;
      // From raw 3.0 to -3.0, d is -6.0; one turn is added, giving about 0.283, so the output goes
      // on to 3.283.
      d -= kTwoPi * std::round(d / kTwoPi);  // into [-pi, pi]
      prevOut += d;
    }
    prevRaw = raw;
    out.push_back(prevOut);
  }
}

}  // namespace

void Cang(const std::vector<double>& values, std::size_t first, std::size_t last,
          std::vector<double>& out) {
  Unwrap(values, first, last, out, [](double v) {
    if (std::isnan(v)) return v;
    // A sign change is exactly half a turn, which round takes away from zero: 1, -1, 1 gives 0,
    // -pi, 0.
    return v < 0.0 ? std::numbers::pi : 0.0;
  });
}

void Cang(const std::vector<AComplex<double>>& values, std::size_t first, std::size_t last,
          std::vector<double>& out) {
  Unwrap(values, first, last, out, [](const AComplex<double>& v) {
    if (std::isnan(v.re) || std::isnan(v.im)) return std::nan("");
    return std::atan2(v.im, v.re);
  });
}

}  // namespace core
