/*
 * Folds a sampled waveform in one forward pass. Both functions view the input through Samples and
 * walk it with an index i and prev, the last usable sample, interpolating between prev and the
 * next usable one. ComputeXBinCharacteristics keeps a minimum and maximum per column and hands its
 * position on through cursor, while ComputeYValuesAndLbIndices starts at the first sample on each
 * call. Neither goes back, so sample times must rise.
 */
#include "kxcore/numeric/XBinCharacteristics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace core {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Borrows the vectors' storage, so they must outlive it unchanged. Samples beyond the shorter of
// the two value vectors are ignored, and those beyond the end of orders count as not dropped.
struct Samples {
  const double* x;
  const double* y;
  const char* orders;
  std::size_t numOrders;
  std::size_t count;

  Samples(const std::vector<double>& xs, const std::vector<double>& ys,
          const std::vector<char>& flags)
      : x(xs.data()),
        y(ys.data()),
        orders(flags.data()),
        numOrders(flags.size()),
        count(std::min(xs.size(), ys.size())) {}

  bool Usable(std::size_t i) const {
    return std::isfinite(x[i]) && std::isfinite(y[i]) && (i >= numOrders || orders[i] != 0);
  }
  double At(std::size_t p, std::size_t q, double t) const {
    // Two samples at one time would divide by zero, so the later value wins. Otherwise (0, 1) and
    // (2, 5) at t = 0.5 give 1 + 4 * 0.25 = 2.
    if (x[q] == x[p]) return y[q];
    return y[p] + (y[q] - y[p]) * ((t - x[p]) / (x[q] - x[p]));
  }
};

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

}  // namespace

unsigned ComputeXBinCharacteristics(XBinCharacteristics& out, const std::vector<double>& xValues,
                                    const std::vector<double>& yValues,
                                    const std::vector<char>& orders, double foldStart,
                                    double foldEnd, unsigned numXBins, unsigned& cursor) {
  // The minimum starts above the maximum, and a column still in that state at the end was never
  // reached and becomes NaN. An invalid range takes the same way and leaves cursor alone.
  out.m_minY.assign(numXBins, kInf);
  out.m_maxY.assign(numXBins, -kInf);
  const Samples s(xValues, yValues, orders);
  double* lo = out.m_minY.data();
  double* hi = out.m_maxY.data();
  const bool validRange = std::isfinite(foldStart) && std::isfinite(foldEnd) && foldEnd > foldStart;
  if (numXBins > 0 && validRange) {
    const double width = (foldEnd - foldStart) / numXBins;
    const double perTime = numXBins / (foldEnd - foldStart);
    const int lastColumn = static_cast<int>(numXBins) - 1;
    std::size_t i = cursor;
    std::size_t prev = kNone;
    // The last usable sample before the fold gives the waveform at the first edge.
    for (; i < s.count && !(s.x[i] >= foldStart); ++i)
      if (s.Usable(i)) prev = i;
    unsigned edge = 0;
    double edgeTime = foldStart;
    for (; i < s.count; ++i) {
      if (!s.Usable(i)) continue;
      const double t = s.x[i];
      // Handles each edge up to this sample. With edges 0, 1, 2, 3 and samples at -0.5 and 2.2,
      // the second sample settles edges 0, 1 and 2. Multiplying afresh keeps rounding errors from
      // adding up.
      for (; edge <= numXBins && edgeTime <= t; edgeTime = foldStart + ++edge * width) {
        if (prev == kNone && edgeTime != t) continue;
        const double v = prev == kNone ? s.y[i] : s.At(prev, i, edgeTime);
        // An inner edge closes one column and opens the next, so its value counts in both.
        if (edge > 0) {
          lo[edge - 1] = std::min(lo[edge - 1], v);
          hi[edge - 1] = std::max(hi[edge - 1], v);
        }
        if (edge < numXBins) {
          lo[edge] = std::min(lo[edge], v);
          hi[edge] = std::max(hi[edge], v);
        }
      }
      // A sample at or past the end only helps to interpolate the edges.
      if (t >= foldEnd) break;
      // For a fold from 0 to 2 with 4 columns, t = 1.3 gives 2.6, column 2. The clamp catches a
      // product rounded up to numXBins.
      const int column = std::min(static_cast<int>((t - foldStart) * perTime), lastColumn);
      const double v = s.y[i];
      lo[column] = std::min(lo[column], v);
      hi[column] = std::max(hi[column], v);
      prev = i;
    }
    // The next fold starts from the last usable sample before its start.
    const std::size_t next = prev != kNone ? prev : i;
    if (next > cursor) cursor = static_cast<unsigned>(std::min<std::size_t>(next, s.count));
  }
  for (unsigned c = 0; c < numXBins; ++c)
    if (lo[c] > hi[c]) lo[c] = hi[c] = kNaN;
  return numXBins;
}

unsigned ComputeYValuesAndLbIndices(std::vector<double>& yValues, std::vector<unsigned>& lbIndices,
                                    const std::vector<double>& xValues,
                                    const std::vector<double>& yValues_,
                                    const std::vector<char>& orders, double start, double end,
                                    double unitInterval) {
  yValues.clear();
  lbIndices.clear();
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(unitInterval) ||
      !(unitInterval > 0) || end < start)
    return 0;
  const Samples s(xValues, yValues_, orders);
  // Both ends count: 0 to 2.5 in steps of 1 gives floor 2 and thus 3 boundaries.
  const double folds = std::floor((end - start) / unitInterval);
  const std::size_t count = static_cast<std::size_t>(folds) + 1;
  yValues.reserve(count);
  lbIndices.reserve(count);
  std::size_t i = 0;
  std::size_t prev = kNone;
  for (std::size_t k = 0; k < count; ++k) {
    const double b = start + static_cast<double>(k) * unitInterval;
    for (; i < s.count && !(s.x[i] > b); ++i)
      if (s.Usable(i)) prev = i;
    std::size_t next = i;
    while (next < s.count && !s.Usable(next)) ++next;
    double v = kNaN;
    // An exact hit needs no later sample, so a boundary on the last sample still gets its value.
    if (prev != kNone && s.x[prev] == b)
      v = s.y[prev];
    else if (prev != kNone && next < s.count)
      v = s.At(prev, next, b);
    yValues.push_back(v);
    lbIndices.push_back(prev != kNone ? static_cast<unsigned>(prev) : 0u);
  }
  return static_cast<unsigned>(count);
}

}  // namespace core
