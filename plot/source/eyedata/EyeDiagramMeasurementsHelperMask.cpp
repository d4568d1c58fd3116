// The mask check of transient eyes and the inner eye of PMF eyes.
#include <algorithm>
#include <limits>

#include "eyedata/EyeDiagramBinData.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/numeric/FitLinear.h"

// Reduces the mask outline to a lowest and highest y per column by walking the edges between
// consecutive points. No edge joins the last point to the first, so a closed outline must repeat
// its first point.
bool EyeDiagramMeasurementsHelper::BuildCentralMaskYLimits(EyeMeasurementData& /*data*/) {
  const std::vector<EyeMeasurementParams::MaskPoint>& points = m_params.m_maskPoints;
  if (points.empty()) return true;
  // One entry per column of the two-unit-interval window in which the mask is drawn and
  // checked (the grid is widened to it only after the first fold pass).
  const int columns = 2 * m_params.m_numXBins;
  constexpr double kMax = std::numeric_limits<double>::max();
  // The inverted pair marks a column that no edge touches; CheckMaskViolations skips it through
  // its low <= high test.
  m_centeralMaskYLimits.assign(columns, {kMax, -kMax});
  EyeDiagramBinData window;
  window.Allocate(columns, 1);
  auto include = [this](int column, double y) {
    std::pair<double, double>& limits = m_centeralMaskYLimits[column];
    limits.first = std::min(limits.first, y);
    limits.second = std::max(limits.second, y);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    EyeMeasurementParams::MaskPoint a = points[i];
    EyeMeasurementParams::MaskPoint b = points[i + 1];
    int ca = XValueToBin(a.first, window);
    int cb = XValueToBin(b.first, window);
    // Points and columns are swapped together, so the interpolation below runs left to right
    // whichever way the outline is drawn.
    if (cb < ca) std::swap(a, b), std::swap(ca, cb);
    // With ca = 3 and cb = 6, columns 4 and 5 are interpolated at their left edges, while 3 and 6
    // take the points' own y. A steep edge with ca == cb skips this loop, and both its ends widen
    // the same column.
    for (int j = ca + 1; j < cb; ++j)
      include(j,
              core::fit_linear(j * m_xBinWidth + m_xOrigin, a.first, a.second, b.first, b.second));
    include(ca, a.second);
    include(cb, b.second);
  }
  return true;
}

// Appends at most one violation for the fold, from the first offending column; the return value is
// false only for mismatched sizes, not for a violation.
bool EyeDiagramMeasurementsHelper::CheckMaskViolations(std::vector<EyeMaskViolation>& out,
                                                       const std::vector<double>& minYData,
                                                       int foldIndex, EyeMeasurementData& /*data*/,
                                                       double delay,
                                                       const std::vector<double>& maxYData) {
  const std::size_t numXBinsPerUI = minYData.size();
  if (!KX_ASSERT(numXBinsPerUI == maxYData.size())) return false;
  const bool central = !m_centeralMaskYLimits.empty();
  // The central limits span the two-unit-interval window: twice the fold's columns.
  if (central &&
      !KX_ASSERT(m_centeralMaskYLimits.size() == 2 * numXBinsPerUI &&
                 "the central mask limits span two unit intervals of the fold's columns"))
    return false;
  const int b = static_cast<int>(numXBinsPerUI);
  const int columns = central ? 2 * b : b;
  for (int i = 0; i < columns; ++i) {
    // The fold is laid twice under the central mask: with b = 4, mask column 5 is compared with
    // fold column 1.
    const int t = i % b;
    const double lo = minYData[t];
    const double hi = maxYData[t];
    int type = -1;
    double value = 0;
    // The limits are the same in every column, so the second lap could only repeat the first.
    if (m_params.m_showLimits && i < b) {
      if (lo < m_params.m_lowerLimit)
        type = EyeMaskViolation::kLower, value = lo;
      else if (hi > m_params.m_upperLimit)
        type = EyeMaskViolation::kUpper, value = hi;
    }
    if (type < 0 && central) {
      const auto [low, high] = m_centeralMaskYLimits[i];
      // Two ranges overlap when each starts no later than the other ends.
      if (low <= high && low <= hi && lo <= high) {
        type = EyeMaskViolation::kCentral;
        // Reports a mask edge if the trace range contains one, else the trace's own low. For a
        // mask of 0.2 to 0.6, a trace of 0.1 to 0.3 gives 0.2, 0.5 to 0.9 gives 0.6, and 0.3 to
        // 0.5 gives 0.3.
        if (lo <= low && low <= hi)
          value = low;
        else if (lo <= high && high <= hi)
          value = high;
        else
          value = lo;
      }
    }
    if (type < 0) continue;
    out.push_back({.x = m_params.m_startX + delay + m_params.m_unitInterval * foldIndex +
                        (m_xOrigin + m_xBinWidth * t),
                   .y = value,
                   .uiIndex = foldIndex,
                   .type = type});
    break;
  }
  return true;
}

// Searches from startRow towards higher rows for upper and towards lower rows for lower. A filled
// startRow is both at once, which is how ComputeInnerEye sees the opening close. For {5, 0, 0, 0,
// 2} and startRow 2, upper is 4 and lower is 0.
bool EyeDiagramMeasurementsHelper::FindColumnBoundaries(unsigned startRow, unsigned numRows,
                                                        unsigned& upper, unsigned& lower,
                                                        const double* column) {
  upper = lower = startRow;
  bool foundUpper = false;
  for (unsigned r = startRow; r < numRows; ++r)
    if (column[r] != 0) {
      upper = r, foundUpper = true;
      break;
    }
  bool foundLower = false;
  // The index is signed so that the loop can end below row 0.
  for (long r = std::min<long>(startRow, static_cast<long>(numRows) - 1); r >= 0; --r)
    if (column[r] != 0) {
      lower = static_cast<unsigned>(r), foundLower = true;
      break;
    }
  return foundUpper && foundLower;
}

// Traces the empty region around crossingRow between columns a and b, then extends it to both
// sides and stores its outline as one contour.
bool EyeDiagramMeasurementsHelper::ComputeInnerEye(int a, EyeMeasurementData& data, int b,
                                                   double crossingRow) {
  MemoryTimeProfilerScope scope(L"EyeDiagramMeasurementsHelper::ComputeInnerEye");
  const EyeDiagramBinData& grid = data.GetBinData();
  const int columns = grid.GetNumXBins();
  const unsigned rows = static_cast<unsigned>(grid.GetNumYBins());
  if (a == b || b + 1 == columns || a == 0) return false;
  if (a < 0 || b >= columns || a > b || !grid.GetBins()) return false;
  auto column = [&](int c) { return grid.GetBins() + static_cast<std::size_t>(c) * rows; };
  using Point = EyeDiagramInnerEyeBinData::Point;
  std::vector<Point> upperList, lowerList;
  const unsigned start = static_cast<unsigned>(std::max(crossingRow, 0.0));
  for (int c = a; c <= b; ++c) {
    unsigned upper = 0, lower = 0;
    // Between a and b a column without both boundaries fails the whole eye; in the sideways growth
    // below it merely ends the growth.
    if (!FindColumnBoundaries(start, rows, upper, lower, column(c))) return false;
    upperList.push_back({c, static_cast<int>(upper)});
    lowerList.push_back({c, static_cast<int>(lower)});
  }
  // Grow the opening sideways while its boundaries have not met.
  while (upperList.front().second != lowerList.front().second && upperList.front().first != 0) {
    const int c = upperList.front().first - 1;
    // The search restarts from the middle of the neighbouring column's opening, so it follows an
    // eye that drifts up or down: boundaries 40 and 20 start the next column at row 30. A column
    // where the two meet is still added, as the tip.
    const unsigned mid = (upperList.front().second + lowerList.front().second) / 2;
    unsigned upper = 0, lower = 0;
    if (!FindColumnBoundaries(mid, rows, upper, lower, column(c))) break;
    upperList.insert(upperList.begin(), {c, static_cast<int>(upper)});
    lowerList.insert(lowerList.begin(), {c, static_cast<int>(lower)});
  }
  while (upperList.back().second != lowerList.back().second &&
         upperList.back().first + 1 != columns) {
    const int c = upperList.back().first + 1;
    const unsigned mid = (upperList.back().second + lowerList.back().second) / 2;
    unsigned upper = 0, lower = 0;
    if (!FindColumnBoundaries(mid, rows, upper, lower, column(c))) break;
    upperList.push_back({c, static_cast<int>(upper)});
    lowerList.push_back({c, static_cast<int>(lower)});
  }
  std::vector<Point> contour = std::move(upperList);
  // The lower boundary is appended right to left, so the points run once around the opening.
  contour.insert(contour.end(), lowerList.rbegin(), lowerList.rend());
  data.GetInnerEyeForEdit().SetContour(contour, grid.IsBinDataForTwiceUI() ? 2 : 1, columns,
                                       grid.GetNumYBins());
  return true;
}
