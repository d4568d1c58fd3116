/*
 * Thins a curve in one forward pass. Each stretch of neighbouring samples in the same step is
 * scanned for its extremes and flagged samples, and the chosen indices are then emitted in order.
 * A curve that leaves a step and comes back starts a new stretch, so one step can contribute
 * several times.
 */
#include "kxcore/numeric/InterpolateWithPeaks.h"

#include <algorithm>
#include <cmath>

#include "kxcore/diag/Assert.h"

namespace core {
namespace {

// More steps than this per call means the step is meaningless for the range.
constexpr double kMaxSteps = 1.0e8;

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
  // The negated comparison also catches a NaN limit.
  if (n == 0 || !(xMin <= xMax)) return sizesAgree;

  auto emit = [&](std::size_t sample) {
    // Output indices only rise, so the end is the right hint for each insertion.
    idxMap.emplace_hint(idxMap.end(), static_cast<unsigned>(outX.size()),
                        static_cast<unsigned>(sample));
    outX.push_back(x[sample]);
    outY.push_back(y[sample]);
  };
  const bool stepUsable = std::isfinite(step) && step > 0.0 && std::isfinite(xMin) &&
                          std::isfinite(xMax) && (xMax - xMin) / step < kMaxSteps;
  if (!stepUsable) {
    for (std::size_t i = 0; i < n; ++i)
      if (x[i] >= xMin && x[i] <= xMax) emit(i);
    return sizesAgree;
  }

  const double inverse = 1.0 / step;
  const std::size_t numFlags = std::min(flags.size(), n);
  std::vector<std::size_t> keep;  // one stretch's kept samples, reused
  std::size_t i = 0;
  while (i < n) {
    if (!(x[i] >= xMin && x[i] <= xMax)) {
      ++i;
      continue;
    }
    // One stretch: consecutive samples in range and in the same step [lower, upper].
    const double bucket = std::floor((x[i] - xMin) * inverse);
    const double stepEnd = xMin + (bucket + 1) * step;
    // Rounding can put the step's computed start just above x[i]; taking the smaller keeps the
    // first sample inside its own stretch.
    const double lower = std::max(xMin, std::min(xMin + bucket * step, x[i]));
    // Makes the step's end exclusive: with xMin 0, xMax 10 and step 1, x = 2.3 gives the stretch
    // from 2 to just below 3. A step reaching past xMax ends at xMax inclusive.
    const double upper = stepEnd > xMax ? xMax : std::nextafter(stepEnd, -HUGE_VAL);
    const std::size_t first = i;
    std::size_t minY = i, maxY = i;
    // An undefined first y loses to any defined one.
    double least = std::isnan(y[i]) ? HUGE_VAL : y[i];
    // If every y in the stretch is NaN, neither comparison below succeeds and both extremes stay
    // at the first sample.
    double greatest = std::isnan(y[i]) ? -HUGE_VAL : y[i];
    keep.clear();
    if (i < numFlags && flags[i] != 0) keep.push_back(i);
    // Moves past the first sample untested, so the outer loop advances on every round.
    for (++i; i < n; ++i) {
      const double xi = x[i];
      if (!(xi >= lower && xi <= upper)) break;
      const double yi = y[i];
      if (yi < least) least = yi, minY = i;
      if (yi > greatest) greatest = yi, maxY = i;
      if (i < numFlags && flags[i] != 0) keep.push_back(i);
    }
    keep.push_back(first);
    keep.push_back(minY);
    keep.push_back(maxY);
    keep.push_back(i - 1);
    // The same sample can be chosen more than once: first 4, least 6, greatest 4 and last 9 become
    // 4, 6, 9.
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    for (std::size_t k : keep) emit(k);
  }
  return sizesAgree;
}

}  // namespace core
