#include "kxcore/numeric/InterpolateWithPeaks.h"

#include <algorithm>
#include <cmath>

#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/FitLinear.h"

namespace core {
namespace {

// More grid points than this per call means the step is meaningless for the range.
constexpr double kMaxGridPoints = 1.0e7;

bool IsExtreme(const std::vector<double>& y, std::size_t i, std::size_t n) {
  if (i == 0 || i + 1 >= n) return false;
  const double prev = y[i - 1], cur = y[i], next = y[i + 1];
  return (cur > prev && cur >= next) || (cur < prev && cur <= next);
}

}  // namespace

bool interpolate_with_peaks(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<char>& flags, double xMin, double xMax, double step,
                            std::vector<double>& outX, std::vector<double>& outY,
                            std::map<unsigned, unsigned>& idxMap) {
  outX.clear();
  outY.clear();
  idxMap.clear();
  const bool sizesAgree = KX_ASSERT(x.size() == y.size());
  const std::size_t n = std::min(x.size(), y.size());
  if (n == 0 || !(xMin <= xMax)) return sizesAgree;

  auto emit = [&](double px, double py, std::size_t sample) {
    idxMap.emplace(static_cast<unsigned>(outX.size()), static_cast<unsigned>(sample));
    outX.push_back(px);
    outY.push_back(py);
  };

  // Samples in range: [lo, hi).
  const auto xEnd = x.begin() + static_cast<std::ptrdiff_t>(n);
  const bool ascending = std::all_of(x.begin(), xEnd, [](double v) { return std::isfinite(v); }) &&
                         std::is_sorted(x.begin(), xEnd);
  std::size_t lo = 0, hi = n;
  if (ascending) {
    lo = static_cast<std::size_t>(std::lower_bound(x.begin(), xEnd, xMin) - x.begin());
    hi = static_cast<std::size_t>(std::upper_bound(x.begin(), xEnd, xMax) - x.begin());
  }
  const bool gridUsable = ascending && std::isfinite(step) && step > 0.0 && std::isfinite(xMin) &&
                          std::isfinite(xMax) && (xMax - xMin) / step < kMaxGridPoints;
  if (!gridUsable) {
    for (std::size_t i = 0; i < n; ++i)
      if (x[i] >= xMin && x[i] <= xMax) emit(x[i], y[i], i);
    return sizesAgree;
  }

  auto keep = [&](std::size_t i) {
    return i == lo || i + 1 == hi || (i < flags.size() && flags[i] != 0) || IsExtreme(y, i, n);
  };

  // Grid limited to the data's own x range, closed by its upper end.
  const double gLo = std::max(xMin, x[0]);
  const double gHi = std::min(xMax, x[n - 1]);
  std::vector<double> grid;
  if (gLo <= gHi) {
    for (double k = std::ceil((gLo - xMin) / step);; k += 1.0) {
      const double g = xMin + k * step;
      if (g > gHi) break;
      grid.push_back(g);
    }
    if (grid.empty() || grid.back() < gHi) grid.push_back(gHi);
  }

  std::size_t s = lo;   // next in-range sample to consider
  std::size_t j = 0;    // next grid point
  std::size_t seg = 0;  // interpolation bracket: x[seg] <= grid point
  for (;;) {
    while (s < hi && !keep(s)) ++s;
    const bool sampleLeft = s < hi;
    const bool gridLeft = j < grid.size();
    if (!sampleLeft && !gridLeft) break;
    if (sampleLeft && (!gridLeft || x[s] <= grid[j])) {
      emit(x[s], y[s], s);
      while (j < grid.size() && grid[j] <= x[s]) ++j;  // the sample stands in for it
      ++s;
      continue;
    }
    const double g = grid[j++];
    while (seg + 1 < n && x[seg + 1] <= g) ++seg;
    const double gy = seg + 1 < n ? fit_linear(g, x[seg], y[seg], x[seg + 1], y[seg + 1]) : y[seg];
    emit(g, gy, seg);
  }
  return sizesAgree;
}

}  // namespace core
