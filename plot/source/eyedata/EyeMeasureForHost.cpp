/*
 * Measures an eye from plain vectors and returns plain results. The input is checked first, then
 * turned into parameters for either a probability grid or a sampled waveform, and the helper fills
 * a measurement record that Collect copies out.
 */
#include "plot/EyeMeasureForHost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"
#include "eyedata/EyeMeasurementType.h"

namespace {

// The most unit intervals a waveform measured for the host is folded into.
constexpr double kMaxFolds = 1e6;

void Collect(const EyeMeasurementData& data, EyeMeasureForHostResult& result) {
  result.results = eye::GetNamedResults(data.GetMeasurements());
  // The order must match EyeMaskViolation::Type, whose value is the index; a value outside 0 to 2
  // becomes "?".
  static const char* const kTypes[] = {"Lower", "Upper", "Central"};
  for (const EyeMaskViolation& v : data.GetMaskViolations())
    result.violations.push_back(
        {v.x, v.y, v.uiIndex, v.type >= 0 && v.type < 3 ? kTypes[v.type] : "?"});
  const EyeDiagramBinData& grid = data.GetBinData();
  result.numXBins = grid.GetNumXBins();
  result.numYBins = grid.GetNumYBins();
  // Without bins the grid stays empty although the two sizes are set. The cast widens the product
  // before it can overflow an int.
  if (grid.GetBins())
    result.grid.assign(grid.GetBins(), grid.GetBins() + static_cast<std::size_t>(result.numXBins) *
                                                            result.numYBins);
}

}  // namespace

// False means rejected input, with the reason in error. True only says that the measurement was
// attempted; result.measured tells whether it succeeded.
bool MeasureEyeForHost(const EyeMeasureForHostInput& in, EyeMeasureForHostResult& result,
                       std::string& error) {
  result = EyeMeasureForHostResult();
  if (in.x.empty() || in.y.empty()) {
    error = "the eye has no samples";
    return false;
  }
  EyeMeasurementData data;
  if (in.isPMF) {
    if (in.pmf.size() != in.x.size() * in.y.size()) {
      error = "the probabilities are not |x| x |y|";
      return false;
    }
    // The probability eye is measured over a time span of 0 to 1 with a unit interval of 1.
    EyeMeasurementParams params(in.numXBins, in.numYBins, 0, 1, 1.0, in.autoDelay, in.delay);
    params.SetYWindow(in.y.front(), in.y.back());
    params.SetCrossingAmplitude(in.autoCrossing, in.crossing);
    params.SetEyeCenter(in.autoCenter, in.center);
    EyeDiagramMeasurementsHelper helper(in.x, in.y, in.pmf, params);
    result.measured = helper.Compute(data);
  } else {
    if (in.x.size() != in.y.size()) {
      error = "the times and values differ in count";
      return false;
    }
    // The waveform is folded once a unit interval: a unit interval so short against the
    // waveform's span that the folds could not be counted (a denormal one) folds nothing.
    const double folds = (in.x.back() - in.x.front()) / in.unitInterval;
    // Written as a negation so that NaN is rejected too. It also returns before the quotient above
    // is used, which a zero interval would make infinite or NaN.
    if (!(in.unitInterval >= std::numeric_limits<double>::min())) {
      error = "the unit interval is no positive number a division can take (a denormal one)";
      return false;
    }
    // A span of 1e-6 with an interval of 1e-10 makes 1e4 folds and passes; 1e-13 makes 1e7 and is
    // refused.
    if (!std::isfinite(folds) || folds > kMaxFolds) {
      error = "the unit interval is too short for the waveform's span (more than 1e6 folds)";
      return false;
    }
    const std::vector<char> orders(in.x.size(), 1);
    EyeMeasurementParams params(in.numXBins, in.numYBins, in.x.front(), in.x.back(),
                                in.unitInterval, in.autoDelay, in.delay);
    params.SetCrossingAmplitude(in.autoCrossing, in.crossing);
    params.SetEyeCenter(in.autoCenter, in.center);
    if (!in.maskPoints.empty() || in.showLimits)
      params.SetMask(in.maskPoints, in.showLimits, in.lowerLimit, in.upperLimit);
    EyeDiagramMeasurementsHelper helper(in.x, in.y, orders, params);
    result.measured = helper.Compute(data);
  }
  Collect(data, result);
  return true;
}
