/*
 * Measures an eye, either from sampled waveforms folded by the unit interval or from a probability
 * grid. The constructors bring the parameters into range, and Compute then fills a grid, doubles
 * it, and rotates it so that the crossing lies a quarter into the window. On that grid it finds
 * crossings, levels, jitter, center and openings in that order, each step using results of earlier
 * ones. Positions are in rows and columns until FillMeasurements turns them into values and times.
 * The grid goes back to one unit interval at the end.
 */
#include "eyedata/EyeDiagramMeasurementsHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramBinData.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/numeric/XBinCharacteristics.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// First and last finite value of the first `count` entries; false when there is none.
bool FiniteEnds(const std::vector<double>& values, std::size_t count, double& first, double& last) {
  std::size_t i = 0;
  while (i < count && !std::isfinite(values[i])) ++i;
  if (i == count) return false;
  // The backward scan needs no lower bound: entry i is finite, so it stops there at the latest.
  std::size_t j = count - 1;
  while (!std::isfinite(values[j])) --j;
  first = values[i];
  last = values[j];
  return true;
}

}  // namespace

// Prepares sampled data. The parameters are adjusted in the helper's own copy, and the later steps
// read that copy.
EyeDiagramMeasurementsHelper::EyeDiagramMeasurementsHelper(const std::vector<double>& xValues,
                                                           const std::vector<double>& yValues,
                                                           const std::vector<char>& orders,
                                                           const EyeMeasurementParams& params)
    : m_data(xValues, yValues, orders), m_params(params) {
  const std::size_t count = m_data.GetNumSamples();
  // The value range of the finite samples.
  double yMin = std::numeric_limits<double>::infinity();
  double yMax = -yMin;
  for (std::size_t i = 0; i < count; ++i) {
    const double y = yValues[i];
    if (!std::isfinite(y)) continue;
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  // Without a finite sample yMin is still above yMax. The resulting NaN carries into the bin
  // height, and IsMeasurable then turns the data down.
  m_yMin = yMin <= yMax ? yMin : kNaN;
  m_yBinHeight = kNaN;
  if (m_params.m_numYBins > 0) m_yBinHeight = (yMax - m_yMin) / m_params.m_numYBins;
  const double ui = m_params.m_unitInterval;
  if (m_params.m_numXBins > 0) m_xBinWidth = ui / m_params.m_numXBins;
  double xFront = 0;
  double xBack = 0;
  if (FiniteEnds(xValues, count, xFront, xBack)) {
    // A start before the first sample (an owner's negative start offset) or an end past the
    // last folds what the samples hold: from the first sample, to the last.
    const double first = std::max(m_params.m_startX, xFront);
    // Rounds the start up to a whole number of unit intervals after the first sample: with the
    // first sample at 0.5, an interval of 1 and a start of 2.3, folding begins at 2.5.
    m_params.m_startX = std::ceil((first - xFront) / ui) * ui + xFront;
    m_params.m_endX = std::min(m_params.m_endX, xBack);
  }
  // A delay matters only modulo the unit interval. fmod keeps the sign, so 2.25 intervals become
  // 0.25 while -0.25 stays negative.
  m_params.m_delay = std::fmod(m_params.GetDelay(), ui);
  // The center is kept modulo two intervals here, matching the doubled grid it is looked up in;
  // the PMF constructor reduces it by one.
  m_params.m_eyeCenter = std::fmod(m_params.m_eyeCenter, 2 * ui);
}

EyeDiagramMeasurementsHelper::EyeDiagramMeasurementsHelper(const std::vector<double>& xValues,
                                                           const std::vector<double>& yValues,
                                                           const std::vector<double>& pmf,
                                                           const EyeMeasurementParams& params)
    : m_data(xValues, yValues, pmf), m_params(params) {
  // front and back must not be called on an empty vector.
  if (xValues.empty() || yValues.empty()) return;
  // Expects rising y values. Falling ones give a negative bin height, which IsMeasurable rejects.
  m_yMin = yValues.front();
  if (m_params.m_numYBins > 0)
    m_yBinHeight = (yValues.back() - yValues.front()) / m_params.m_numYBins;
  KX_ASSERT(m_params.GetUnitInterval() == 1.0);
  const double ui = m_params.m_unitInterval;
  if (m_params.m_numXBins > 0) m_xBinWidth = ui / m_params.m_numXBins;
  // PMF times are in unit intervals, so the window is 0 to 1 whatever start and end the caller
  // passed.
  m_params.m_startX = 0;
  m_params.m_endX = 1;
  m_params.m_delay = std::fmod(m_params.GetDelay(), ui);
  m_params.m_eyeCenter = std::fmod(m_params.m_eyeCenter, ui);
}

// Gives a fractional row, held within 0 and the last row: with a minimum of -1 and a bin height of
// 0.02, the value 0 is at row 50.
double EyeDiagramMeasurementsHelper::YValueToBin(double value) const {
  const double bin = (value - m_yMin) / m_yBinHeight;
  if (bin < 0) return 0;
  if (bin >= m_params.m_numYBins) return m_params.m_numYBins - 1;
  return bin;
}

// Clamps to the columns the grid has at the moment, so a doubled grid accepts times up to two
// intervals. The negated test sends NaN to column 0.
int EyeDiagramMeasurementsHelper::XValueToBin(double time, const EyeDiagramBinData& grid) const {
  const double bin = (time - m_xOrigin) / m_xBinWidth;
  if (!(bin >= 0)) return 0;
  if (bin >= grid.GetNumXBins()) return grid.GetNumXBins() - 1;
  return static_cast<int>(bin);
}

// Counts whole unit intervals only, dropping a partial one at the end: from 1 to 10.7 with an
// interval of 1 there are 9. A start past the end gives 0, not a negative count.
double EyeDiagramMeasurementsHelper::NumFolds(double start) const {
  const double folds = std::floor((m_params.m_endX - start) / m_params.m_unitInterval);
  return folds > 0 ? folds : 0;
}

// Guards the divisions and loops of Compute. Conditions are written as negated comparisons so that
// NaN fails them as well. The first one that fails is logged. The limit on folds applies to
// sampled data and bounds the count before it is cast to long.
bool EyeDiagramMeasurementsHelper::IsMeasurable() const {
  const EyeMeasurementParams& p = m_params;
  const char* why = nullptr;
  if (!std::isfinite(p.m_unitInterval) || !(p.m_unitInterval > 0))
    why = "the unit interval is not a positive number";
  else if (p.m_numXBins <= 0 || p.m_numYBins <= 0)
    why = "the bin counts are not above 0";
  else if (!std::isfinite(m_yBinHeight) || !(m_yBinHeight > 0))
    why = "the value span is 0 or not finite";
  else if (!(p.m_endX > p.m_startX))
    why = "the times span nothing: the last is not after the first";
  else if (m_data.IsPMFData() && !m_data.IsPMFSizeValid())
    why = "the PMF probabilities are not |x| x |y|";
  else if (!m_data.IsPMFData() && p.m_endX > p.m_startX &&
           !((p.m_endX - p.m_startX) / p.m_unitInterval <= kMaxFolds))
    why = "too many unit intervals to fold";
  if (!why) return true;
  VelDebug(0, 0, L"EyeDiagramMeasurementsHelper::Compute: %s", AString::FromUtf8(why).c_str());
  return false;
}

bool EyeDiagramMeasurementsHelper::SetRanges(EyeMeasurementData& data) {
  if (m_params.m_endX <= m_params.m_startX) return false;
  data.SetXRange(m_params.m_startX, m_params.m_endX);
  data.SetYRange(m_yMin, m_yMin + m_params.m_numYBins * m_yBinHeight);
  return true;
}

// Runs the measurement as a chain in which a failed step skips the ones that need its result.
// Cleanup does not depend on that chain: a grid that was doubled is halved again even when a
// measurement fails. autoShift is in columns of the doubled grid, while delay is in the units of
// the x values.
bool EyeDiagramMeasurementsHelper::Compute(EyeMeasurementData& data) {
  MemoryTimeProfilerScope scope(L"EyeDiagramMeasurementsHelper::Compute");
  if (!IsMeasurable()) return false;
  bool ok = SetRanges(data);
  if (!KX_ASSERT(ok)) return false;
  const bool pmf = m_data.IsPMFData();
  const int n = m_params.m_numXBins;
  EyeDiagramBinData& grid = data.GetBinDataForEdit();

  // Bins, widened to two unit intervals.
  bool binsOK = false;
  bool violationsChecked = false;
  const bool hasMask = !pmf && m_params.HasMask();
  if (!pmf) {
    if (hasMask) ok = BuildCentralMaskYLimits(data) && ok;
    // With a manual delay of 0 the folds to be binned are also the folds to be checked, so one
    // pass does both. Otherwise the mask check waits until the delay is known and folds again.
    violationsChecked = hasMask && !m_params.m_autoDelay && m_params.m_delay == 0;
    if (ok) {
      binsOK = PopulateBinsAndComputeMaskViolations(data, true, violationsChecked, 0) &&
               grid.ConvertToBinDataForTwiceUI();
    }
  } else {
    PopulateBinsFromPMFData(data);
    binsOK = ok && grid.ConvertToBinDataForTwiceUI();
  }

  double autoShift = 0;
  ok = binsOK && ComputeAutoDelay(grid, autoShift);
  // Columns times column width gives the delay: 37 columns of 0.01 are 0.37. A manual delay
  // replaces this value, but autoShift is still used to align the grid for measuring.
  const double delay = m_params.m_autoDelay ? m_xBinWidth * autoShift : m_params.m_delay;
  if (hasMask && !violationsChecked)
    ok = ok && PopulateBinsAndComputeMaskViolations(data, false, true, delay);
  if (ok) data.SetXRange(data.GetXMin() + delay, data.GetXMax());

  // Center the crossing a quarter into the window.
  bool shiftOK = ok;
  // The call stands before the && so that the segments are filled even if an earlier step failed.
  if (!pmf) shiftOK = SetEyeSegmentYValuesAndLbIndices(data, delay) && shiftOK;
  // The grid moves by whole columns, while delay keeps the fraction: a shift of 37.6 rotates by 37
  // columns.
  const int shiftColumns = static_cast<int>(autoShift);
  if (shiftOK && shiftColumns != 0) shiftOK = grid.ApplyDelay(shiftColumns);

  Results r{};
  r.delay = delay;
  double c1 = 0, c2 = 0, crossingLow = 0, crossingHigh = 0, center = 0;
  int first = 0, last = 0;
  // Each call relies on the outputs of those before it, so the order matters: crossings, crossing
  // level, eye levels, jitter, center, openings. && stops at the first failure.
  ok = shiftOK && FindCrossings(grid, c1, c2) &&
       FindCrossingLevel(crossingLow, crossingHigh, c1, c2, grid);
  r.crossingRow = (crossingLow + crossingHigh) / 2;
  ok = ok && ComputeEyeLevels(c1, c2, r.l0, r.l1, r.s0, r.s1, grid, r.crossingRow) &&
       ComputeJitter(r.t1, r.t2, r.j1, r.j2, r.p1, r.p2, grid, r.crossingRow) &&
       FindEyeCenter(delay, autoShift, r.t1, r.t2, grid, center) &&
       ComputeEyeOpeningHeight(r.emptyRows, grid, r.crossingRow, center) &&
       ComputeEyeOpeningWidth(r.emptyColumns, first, last, grid, r.crossingRow, center);

  bool riseFallOK = true;
  if (!pmf) {
    riseFallOK = false;
    if (ok) {
      const double h = m_yBinHeight;
      // The threshold levels lie between the two eye levels: with l0 at row 20, l1 at row 80 and a
      // low threshold of 0.2, the level is at row 32, here converted to a value.
      const double y20 = m_yMin + h * (r.l0 + m_params.m_lowThreshold * (r.l1 - r.l0));
      const double y80 = m_yMin + h * (r.l0 + m_params.m_highThreshold * (r.l1 - r.l0));
      // Folds with the automatic shift even under a manual delay, because PopulateRiseFallBins
      // needs the edge in the middle of a fold.
      riseFallOK = ComputeRiseFallTimes(r.rise, r.fall, m_xBinWidth * autoShift, y20, y80);
    }
  } else {
    // A probability grid holds no single edges to time: its rise and fall are not measured.
    r.rise = r.fall = kNaN;
    ok = ok && ComputeInnerEye(first, data, last, r.crossingRow);
  }
  // riseFallOK is left out of this test: an eye whose edges cannot be timed still gets its other
  // measurements, with NaN for rise and fall, although Compute returns false.
  if (ok) FillMeasurements(data, r);

  // A manual delay shows the folds shifted by that delay alone.
  if (!m_params.m_autoDelay && shiftOK) {
    const int twoUI = 2 * n;
    // The grid is already rotated by the automatic shift, so this adds what is missing to reach
    // the manual delay. With 200 columns, a shift of 37 and a delay of 10 columns, t is 173, and
    // 37 + 173 = 210 is the same as 10.
    const int t = static_cast<int>(std::fmod(delay / m_xBinWidth + (twoUI - autoShift), twoUI));
    if (t != 0) {
      shiftOK = grid.ApplyDelay(t);
      EyeDiagramInnerEyeBinData& innerEye = data.GetInnerEyeForEdit();
      // The contour turns with the grid so that it stays on the same cells. One without columns
      // was not set and would fail ApplyDelay's range check.
      if (shiftOK && innerEye.GetNumXBins() > 0) innerEye.ApplyDelay(t);
    }
  }
  if (binsOK) {
    binsOK = grid.ConvertToBinDataForUI();
    data.GetInnerEyeForEdit().ConvertToUI();
  }
  return ok && binsOK && shiftOK && riseFallOK;
}

// Folds the samples once and, as asked, bins them, checks them against the mask, or both. Compute
// may call it twice: first to fill the grid without a delay, then for the mask check alone with
// the delay found from that grid.
bool EyeDiagramMeasurementsHelper::PopulateBinsAndComputeMaskViolations(EyeMeasurementData& data,
                                                                        bool populateBins,
                                                                        bool computeViolations,
                                                                        double delay) {
  if (m_data.IsPMFData()) {
    VelDebug(0, 0, L"PopulateBinsAndComputeMaskViolations should not be called for PMF data");
    return false;
  }
  EyeDiagramBinAccumulator accumulator;
  if (populateBins) {
    accumulator.Initialize(m_params.m_numXBins, m_params.m_numYBins);
    accumulator.BeginSpans();
  }
  const double start = m_params.m_startX + delay;
  const long numFolds = static_cast<long>(NumFolds(start));
  if (!KX_ASSERT(m_data.m_pOrders != 0)) return false;
  // Counting alone takes a fold that keeps rows, not values, and no per-fold value arrays.
  const bool countOnly = populateBins && !computeViolations;
  // FoldHitRows can decline, and then the general fold does the work. The accumulator is started
  // afresh in that case so that hits already added are not counted twice.
  if (!countOnly || !FoldHitRows(accumulator, start, numFolds)) {
    if (countOnly) {  // times that fall back: counted again as the check counts them
      accumulator.Initialize(m_params.m_numXBins, m_params.m_numYBins);
      accumulator.BeginSpans();
    }
    FoldAndCheck(data, accumulator, populateBins, computeViolations, start, numFolds, delay);
  }
  if (populateBins) {
    // Recording started with BeginSpans is resolved before the grid reads the counts. The rise and
    // fall accumulators do not begin spans and are read directly.
    accumulator.ResolveSpans();
    data.GetBinDataForEdit().Initialize(accumulator);
  }
  return true;
}

void EyeDiagramMeasurementsHelper::FoldAndCheck(EyeMeasurementData& data,
                                                EyeDiagramBinAccumulator& accumulator,
                                                bool populateBins, bool computeViolations,
                                                double start, long numFolds, double delay) {
  // One fold's column minima and maxima serve both tasks, so the samples are walked once.
  ForEachFold(start, numFolds, [&](long k, const core::XBinCharacteristics& folded) {
    if (populateBins) {
      AddHitsBetween(accumulator, folded.m_minY, folded.m_maxY);
      accumulator.EndFold();
    }
    if (computeViolations)
      CheckMaskViolations(data.GetMaskViolationsForEdit(), folded.m_minY, static_cast<int>(k), data,
                          delay, folded.m_maxY);
  });
}

// Calls visit once per unit interval with the lowest and highest value in each column. The same
// buffer is refilled for the next fold, so a visitor must not keep references to it.
template <class Visit>
void EyeDiagramMeasurementsHelper::ForEachFold(double start, long numFolds, Visit&& visit) const {
  const unsigned numXBins = static_cast<unsigned>(m_params.m_numXBins);
  const double ui = m_params.m_unitInterval;
  core::XBinCharacteristics folded;
  unsigned cursor = 0;
  for (long k = 0; k < numFolds; ++k) {
    // Computed from k rather than by repeated addition, so rounding errors do not pile up over
    // many folds.
    const double foldStart = start + k * ui;
    const unsigned numXMinMaxVals = core::ComputeXBinCharacteristics(
        folded, m_data.m_xValues, m_data.m_yValues, *m_data.m_pOrders, foldStart, foldStart + ui,
        numXBins, cursor);
    KX_ASSERT(numXMinMaxVals == numXBins);
    visit(k, folded);
  }
}

// Marks, for each column of a fold, the rows from its lowest to its highest value, so a steep edge
// leaves a vertical run of hits and not just two end points.
bool EyeDiagramMeasurementsHelper::AddHitsBetween(EyeDiagramBinAccumulator& accumulator,
                                                  const std::vector<double>& minYData,
                                                  const std::vector<double>& maxYData) const {
  if (!KX_ASSERT(minYData.size() == maxYData.size())) return false;
  const int columns = std::min(static_cast<int>(minYData.size()), accumulator.GetNumXBins());
  const double perRow = 1 / m_yBinHeight;
  for (int x = 0; x < columns; ++x) {
    const double lo = minYData[x];
    const double hi = maxYData[x];
    // A column without a finite minimum and maximum adds no hit.
    if (!std::isfinite(lo) || !std::isfinite(hi)) continue;
    const int minYIndex = LevelRowByProduct(lo, perRow);
    const int maxYIndex = LevelRowByProduct(hi, perRow);
    if (!KX_ASSERT(maxYIndex >= minYIndex)) continue;
    accumulator.AddHits(x, minYIndex, maxYIndex);
  }
  return true;
}

bool EyeDiagramMeasurementsHelper::PopulateBinsFromPMFData(EyeMeasurementData& data) {
  if (!m_data.IsPMFData()) {
    VelDebug(0, 0, L"PopulateBinsFromPMFData should not be called for transient data");
    return false;
  }
  data.GetBinDataForEdit().Interpolate(*m_data.m_pPMF, m_data.m_xValues, m_data.m_yValues,
                                       m_params.m_numXBins, m_params.m_numYBins, m_params.m_yLow,
                                       m_params.m_yHigh);
  return true;
}

bool EyeDiagramMeasurementsHelper::SetEyeSegmentYValuesAndLbIndices(EyeMeasurementData& data,
                                                                    double delay) {
  if (m_data.IsPMFData()) {
    VelDebug(0, 0, L"SetEyeSegmentYValuesAndLbIndices should not be called for PMF data");
    return false;
  }
  const double start = m_params.m_startX + delay;
  if (!KX_ASSERT(m_data.m_pOrders != 0)) return false;
  const unsigned numValues = core::ComputeYValuesAndLbIndices(
      data.GetSegmentYValuesForEdit(), data.GetLbIndicesForEdit(), m_data.m_xValues,
      m_data.m_yValues, *m_data.m_pOrders, start, m_params.m_endX, m_params.m_unitInterval);
  // One more value than whole folds is expected: 9 folds go with 10.
  const double numFolds = NumFolds(start);
  // clang-format off
  KX_ASSERT(numValues == numFolds+1);
  // clang-format on
  return true;
}

// Sums the rows around the crossing into one value per column. With an automatic amplitude the
// crossing is looked for near mid height in a tenth of the rows: of 200 rows, 90 to 109. A given
// amplitude narrows this to a hundredth of the rows around its own row.
void EyeDiagramMeasurementsHelper::GetCrossingBandProfile(const EyeDiagramBinData& binData,
                                                          std::vector<double>& profile) const {
  int row = 0;
  double fraction = 0;
  if (m_params.m_autoCrossingAmplitude) {
    row = m_params.m_numYBins / 2;
    fraction = 0.1;
  } else {
    row = static_cast<int>(YValueToBin(m_params.m_crossingAmplitude));
    fraction = 0.01;
  }
  binData.GetRowBandProfile(profile, row, fraction);
}

// Finds the shift that brings the crossing to column n / 2, a quarter of the doubled window. With
// n = 100, a centroid at 87 gives 37, and one at 20 gives -30, which becomes 170.
bool EyeDiagramMeasurementsHelper::ComputeAutoDelay(const EyeDiagramBinData& binData,
                                                    double& shift) const {
  std::vector<double> profile;
  GetCrossingBandProfile(binData, profile);
  const int n = m_params.m_numXBins;
  const int minRun = static_cast<int>(n * 0.06);
  int first = 0, end = 0;
  // An island has to be at least 6 percent of a unit interval wide. If there is none,
  // FindQuietWindow supplies the range for the centroid.
  if (!FindIsland(profile, 0, minRun, first, end)) FindQuietWindow(profile, first, end);
  double centroid = 0;
  if (!ComputeCentroid(profile, first, end, centroid)) return false;
  shift = centroid - 0.25 * 2 * n;
  // Adding the full window gives the same rotation, and ApplyDelay accepts no negative delay.
  if (shift < 0) shift += 2 * n;
  return true;
}

// Relies on the grid being shifted already: the first crossing then lies around n / 2, well inside
// the first n columns. The second half of the grid repeats the first, so the second crossing is
// exactly n columns later.
bool EyeDiagramMeasurementsHelper::FindCrossings(const EyeDiagramBinData& binData, double& c1,
                                                 double& c2) const {
  std::vector<double> profile;
  GetCrossingBandProfile(binData, profile);
  const int n = m_params.m_numXBins;
  if (!ComputeCentroid(profile, 0, n, c1)) return false;
  KX_ASSERT(binData.IsBinDataForTwiceUI());
  c2 = c1 + n;
  return true;
}

// Finds the row at which the traces cross. A given amplitude is simply converted; otherwise it is
// the centroid of the hits in a narrow band of columns at c1.
bool EyeDiagramMeasurementsHelper::FindCrossingLevel(double& crossingLow, double& crossingHigh,
                                                     double c1, double /*c2*/,
                                                     const EyeDiagramBinData& binData) const {
  if (!m_params.m_autoCrossingAmplitude) {
    crossingLow = crossingHigh = YValueToBin(m_params.m_crossingAmplitude);
    return true;
  }
  std::vector<double> hist;
  binData.GetColumnBandProfile(hist, static_cast<int>(c1), 0.01);
  const int rows = m_params.m_numYBins;
  const int mid = rows / 2;
  const int minRun = static_cast<int>(rows * 0.06);
  int first = 0, end = rows;
  bool straddles = false;
  int from = 0;
  // Walks the islands upward until one contains the middle row: with 100 rows, an island at 10 to
  // 20 is passed over and one at 45 to 55 is taken. An island starting at or above the middle ends
  // the search, since later ones lie higher still. The bound of 100 caps the walk.
  for (int search = 0; search < 100; ++search) {
    int f = 0, e = 0;
    if (!FindIsland(hist, from, minRun, f, e) || f >= mid) break;
    if (f < mid && mid < e) {
      first = f, end = e, straddles = true;
      break;
    }
    from = e;
  }
  // With no island across the middle, the centroid is taken over all rows.
  if (!straddles) first = 0, end = rows;
  KX_ASSERT(binData.IsBinDataForTwiceUI());
  double row = 0;
  const bool found = ComputeCentroid(hist, first, end, row);
  crossingLow = crossingHigh = row;
  return found;
}

// Takes the hits in a window between the crossings and splits them at the crossing row; mean and
// sigma of the lower part give the zero level, those of the upper part the one level. All four
// results are in rows. With crossings at 50 and 150 and a window from 0.25 to 0.75, columns 75 to
// 124 are used.
bool EyeDiagramMeasurementsHelper::ComputeEyeLevels(double c1, double c2, double& l0, double& l1,
                                                    double& s0, double& s1,
                                                    const EyeDiagramBinData& binData,
                                                    double crossingRow) const {
  const double ws = m_params.m_centralWindowStart;
  const double we = m_params.m_centralWindowEnd;
  const int center = static_cast<int>(c1 + (ws + we) * 0.5 * (c2 - c1));
  const int width = static_cast<int>((we - ws) * (c2 - c1));
  std::vector<double> hist;
  binData.GetColumnBandProfile(hist, center, width);
  const int split = static_cast<int>(crossingRow);
  return ComputeWeightedMeanAndSigma(hist, 0, split, l0, s0) &&
         ComputeWeightedMeanAndSigma(hist, split, m_params.m_numYBins, l1, s1);
}

// Reads timing spread from a thin band of rows at the crossing: mean, sigma and full width of the
// hits, in columns. The second crossing repeats the first one's figures because the grid's halves
// are equal.
bool EyeDiagramMeasurementsHelper::ComputeJitter(double& t1, double& t2, double& j1, double& j2,
                                                 double& p1, double& p2,
                                                 const EyeDiagramBinData& binData,
                                                 double crossingRow) const {
  std::vector<double> profile;
  const bool profileOK = binData.GetRowBandProfile(profile, static_cast<int>(crossingRow), 0.01);
  const int n = m_params.m_numXBins;
  int pos = 0, end = n;
  TrimZeros(profile, pos, end);
  // end is exclusive, so hits in columns 44 to 55 give a width of 12.
  p1 = end - pos;
  const bool meanOK = ComputeWeightedMeanAndSigma(profile, pos, end, t1, j1);
  KX_ASSERT(binData.IsBinDataForTwiceUI());
  t2 = t1 + n;
  j2 = j1;
  p2 = p1;
  return profileOK && meanOK;
}

bool EyeDiagramMeasurementsHelper::FindEyeCenter(double delay, double autoShift, double t1,
                                                 double t2, const EyeDiagramBinData& binData,
                                                 double& center) const {
  if (m_params.m_autoEyeCenter) {
    center = (t1 + t2) / 2;
    return true;
  }
  // A given center is moved the same way as the grid, so that it refers to the shifted columns.
  center = XValueToBin(m_params.m_eyeCenter, binData) + XValueToBin(delay, binData) - autoShift;
  KX_ASSERT(binData.IsBinDataForTwiceUI());
  const double twoUI = 2.0 * m_params.m_numXBins;
  center = std::fmod(center, twoUI);
  if (center < 0) center += twoUI;
  // Moves the center by one unit interval into the middle half, which lies between the two
  // crossings. With 200 columns, 170 becomes 70 and 20 becomes 120.
  if (center > 0.75 * twoUI)
    center -= m_params.m_numXBins;
  else if (center < 0.25 * twoUI)
    center += m_params.m_numXBins;
  return true;
}

// Looks up and down from the crossing row in the single column at the center and takes the
// distance between the nearest hits. The integer 1 selects the overload that counts columns.
bool EyeDiagramMeasurementsHelper::ComputeEyeOpeningHeight(double& emptyRows,
                                                           const EyeDiagramBinData& binData,
                                                           double crossingRow,
                                                           double center) const {
  std::vector<double> hist;
  binData.GetColumnBandProfile(hist, static_cast<int>(center), 1);
  int lo = 0, hi = 0;
  FindNearestHits(hist, static_cast<int>(crossingRow), lo, hi);
  emptyRows = hi - lo;
  return true;
}

bool EyeDiagramMeasurementsHelper::ComputeEyeOpeningWidth(double& emptyColumns, int& first,
                                                          int& last,
                                                          const EyeDiagramBinData& binData,
                                                          double crossingRow, double center) const {
  // The single row of the crossing.
  const int row = static_cast<int>(crossingRow);
  std::vector<double> profile(binData.GetNumXBins());
  for (int x = 0; x < binData.GetNumXBins(); ++x) profile[x] = binData.GetValue(x, row);
  int lo = 0, hi = 0;
  FindNearestHits(profile, static_cast<int>(center), lo, hi);
  emptyColumns = hi - lo;
  // The range handed on to ComputeInnerEye excludes the hits themselves: hits at 60 and 140 give
  // columns 61 to 139. If nothing lies between them, both ends become 0.
  first = lo + 1;
  last = hi == 0 ? 0 : hi - 1;
  if (last < first) first = last = 0;
  return true;
}

// Always gives a valid row. A level at the very top computes to the row count itself and goes into
// the last row; NaN and levels at or below the minimum go to row 0.
int EyeDiagramMeasurementsHelper::LevelRow(double level) const {
  const double bin = (level - m_yMin) / m_yBinHeight;
  if (!(bin > 0)) return 0;
  if (bin < m_params.m_numYBins) return static_cast<int>(bin);
  const int yBinInd = bin < m_params.m_numYBins + 1 ? m_params.m_numYBins : m_params.m_numYBins + 1;
  KX_ASSERT(yBinInd == m_params.GetNumYBins());
  return m_params.m_numYBins - 1;
}

// Sorts folds by the direction of their edge, which must be near the middle of the fold, and bins
// each kind separately. A fold that stays on one side belongs to neither and is left out; one that
// fits both tests counts as rising. Columns holding NaN satisfy no comparison.
bool EyeDiagramMeasurementsHelper::PopulateRiseFallBins(EyeDiagramBinAccumulator& rising,
                                                        EyeDiagramBinAccumulator& falling,
                                                        double delay, double y20,
                                                        double y80) const {
  const int n = m_params.m_numXBins;
  rising.Initialize(n, m_params.m_numYBins);
  falling.Initialize(n, m_params.m_numYBins);
  const double start = m_params.m_startX + delay;
  const long numFolds = static_cast<long>(NumFolds(start));
  if (!KX_ASSERT(m_data.m_pOrders != 0)) return false;
  const int half = n / 2;
  ForEachFold(start, numFolds, [&](long, const core::XBinCharacteristics& folded) {
    const std::vector<double>& lo = folded.m_minY;
    const std::vector<double>& hi = folded.m_maxY;
    auto anyIn = [](const std::vector<double>& v, int from, int to, auto pass) {
      for (int c = from; c < to; ++c)
        if (pass(v[c])) return true;
      return false;
    };
    auto below = [y20](double v) { return v <= y20; };
    auto above = [y80](double v) { return v >= y80; };
    // Rising: low in the first half, high in the second; falling the other way round.
    if (anyIn(lo, 0, half, below) && anyIn(hi, half, n, above))
      AddHitsBetween(rising, lo, hi);
    else if (anyIn(hi, 0, half, above) && anyIn(lo, half, n, below))
      AddHitsBetween(falling, lo, hi);
  });
  return true;
}

// Times an edge as the distance between the centroids of its hits at the low and the high level,
// in columns.
bool EyeDiagramMeasurementsHelper::ComputeRiseFallTimes(double& rise, double& fall, double delay,
                                                        double y20, double y80) const {
  // Set first, so an early return leaves both as NaN; they are assigned only after all four
  // centroids are found.
  rise = fall = kNaN;
  EyeDiagramBinAccumulator rising, falling;
  if (!PopulateRiseFallBins(rising, falling, delay, y20, y80)) return false;
  EyeDiagramBinData risingGrid, fallingGrid;
  risingGrid.Initialize(rising);
  fallingGrid.Initialize(falling);
  const int n = m_params.m_numXBins;
  double times[2][2] = {};
  const EyeDiagramBinData* grids[2] = {&risingGrid, &fallingGrid};
  const double levels[2] = {y20, y80};
  std::vector<double> profile;
  for (int g = 0; g < 2; ++g) {
    for (int l = 0; l < 2; ++l) {
      grids[g]->GetRowBandProfile(profile, LevelRow(levels[l]), 0.01);
      if (!ComputeCentroid(profile, 0, n, times[g][l])) return false;
    }
  }
  rise = times[0][1] - times[0][0];
  // Subtracted the other way round because a falling edge meets the high level first, so both
  // times come out positive: high at column 40 and low at 60 give 20.
  fall = times[1][0] - times[1][1];
  return true;
}

// Converts rows and columns to values and times. Levels get the offset y0, whereas differences
// such as amplitude and height are only scaled.
bool EyeDiagramMeasurementsHelper::FillMeasurements(EyeMeasurementData& data,
                                                    const Results& r) const {
  const double h = m_yBinHeight;
  const double w = m_xBinWidth;
  const double y0 = m_yMin;
  const double amplitudeRows = r.l1 - r.l0;
  const double noise = r.s0 + r.s1;
  EyeMeasurements m;
  m.eyeLevelOne = h * r.l1 + y0;
  m.eyeLevelZero = h * r.l0 + y0;
  m.crossingLevel = h * r.crossingRow + y0;
  m.eyeAmplitude = amplitudeRows * h;
  // Three sigmas are taken off at each level: 60 rows of amplitude with sigmas of 2 and 2 leave 48
  // rows. The width below treats the jitter of both crossings alike.
  m.eyeHeight = (amplitudeRows - 3 * noise) * h;
  m.eyeSignalToNoise = noise == 0 ? kNaN : amplitudeRows / noise;
  m.eyeOpeningFactor = amplitudeRows == 0 ? kNaN : (amplitudeRows - noise) / amplitudeRows;
  m.eyeWidth = ((r.t2 - r.t1) - 3 * (r.j1 + r.j2)) * w;
  m.eyeJitterRMS = (r.j1 + r.j2) * 0.5 * w;
  m.eyeJitterPP = (r.p1 + r.p2) * 0.5 * w;
  m.riseTime = r.rise * w;
  m.fallTime = r.fall * w;
  // The part of the amplitude passed between the two thresholds, matching the levels at which the
  // edges were timed. Thresholds of 0.2 and 0.8 give 0.6 of it.
  const double swing =
      (m_params.m_highThreshold - m_params.m_lowThreshold) * (m.eyeLevelOne - m.eyeLevelZero);
  // A time of 0 gives NaN here rather than an infinite slew rate.
  m.riseSlewRate = m.riseTime == 0 || std::isnan(m.riseTime) ? kNaN : swing / m.riseTime;
  m.fallSlewRate = m.fallTime == 0 || std::isnan(m.fallTime) ? kNaN : swing / m.fallTime;
  m.delay = r.delay;
  m.minEyeHeight = r.emptyRows * h;
  m.minEyeWidth = r.emptyColumns * w;
  data.SetMeasurements(m);
  return true;
}
