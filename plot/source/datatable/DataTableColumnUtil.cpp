/*
 * Compares, scales and searches column values for the data table. The functions that take a Column
 * hold it loaded through a local context while they read its values, and pick the real or the
 * complex treatment by dynamic_cast. The two nearest-value searches work on plain vectors and can
 * be called for one range after another: the caller passes the same bestDistance along, and
 * AcceptCandidate decides whether a later range improves on it. A result found between two
 * neighbours bypasses that comparison.
 */
#include "datatable/DataTableColumnUtil.h"

#include <cfloat>
#include <cmath>

#include "datatable/CDataTableCurveDrawing.h"
#include "engine/DataUtil.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {

// Larger than any ordinary distance, so the first value with a comparable distance becomes the
// candidate.
constexpr double kNoDistance = DBL_MAX;

// Whether a found candidate at `distance` is as near as the best found before.
bool AcceptCandidate(double distance, double& bestDistance) {
  // A distance equal to the best within the tolerance is accepted too, so of two equally near
  // ranges the one searched later wins.
  if (!(distance < bestDistance) &&
      !core::IsEqual(distance, bestDistance, DataTableColumnUtil::kSweepTolerance, 0.0))
    return false;
  bestDistance = distance;
  return true;
}

// Whether the target lies strictly between the two values.
bool Brackets(double previous, double target, double current) {
  // Covers rising and falling data. Equality with either end does not count, because the searches
  // test for a match before they look for a bracket.
  return (previous < target && target < current) || (previous > target && target > current);
}

// Real and imaginary part, or magnitude and angle in degrees, depending on the flag given to
// ComponentsOf. Two of these can be compared only if both were made with the same flag.
struct ComplexComponents {
  double first;
  double second;
};

ComplexComponents ComponentsOf(const AComplex<double>& value, bool rectangular) {
  if (rectangular) return {value.re, value.im};
  return {DataUtil::Magnitude(value.re, value.im), DataTableColumnUtil::GetAngleInDegrees(value)};
}

}  // namespace

namespace DataTableColumnUtil {

Units::FullUnitType GetNiceUnitsForColumn(const Column& column) {
  const Units::FullUnitType unit = column.GetUnits();
  // Returns before the column is loaded, since no scaling applies to such a unit.
  if (!Units::UsesStandardMetricQualifier(unit)) return unit;
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(column);
  // The range starts inverted, so min > max still holds if no magnitude is found.
  double min = DBL_MAX;
  double max = -DBL_MAX;
  if (const auto* real = dynamic_cast<const DoubleColumn*>(&column)) {
    if (!real->GetRange(min, max)) return unit;
  } else if (const auto* complex = dynamic_cast<const ComplexColumn*>(&column)) {
    GetMagnitudeRange(complex->GetValues(), min, max);
    if (min > max) return unit;
  } else {
    return unit;
  }
  const Units::FullUnitType nice = AxisDisplayPolicy::GetNiceUnits(min, max, unit);
  // The suggested unit is taken only if it accepts metric qualifiers as well; otherwise the column
  // keeps its own.
  return Units::UsesStandardMetricQualifier(nice) ? nice : unit;
}

void GetMagnitudeRange(const std::vector<AComplex<double>>& values, double& min, double& max) {
  min = DBL_MAX;
  max = -DBL_MAX;
  for (const AComplex<double>& v : values) {
    const double magnitude = DataUtil::Magnitude(v.re, v.im);
    // A NaN is skipped, so one undefined value does not hide the range of the others.
    if (std::isnan(magnitude)) continue;
    min = std::fmin(min, magnitude);
    max = std::fmax(max, magnitude);
  }
}

bool IsSameSweepValue(std::size_t b, std::size_t a, const Column& columnA, const Column& columnB) {
  // The indices come in the order b, a while the columns come as A, B. An index below the count
  // also means that A is not empty, which the call of back() below relies on.
  if (b >= columnB.GetCount() || a >= columnA.GetCount()) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(columnA, columnB);
  const auto* realA = dynamic_cast<const DoubleColumn*>(&columnA);
  const auto* realB = dynamic_cast<const DoubleColumn*>(&columnB);
  if (realA && realB) {
    // The scale is a magnitude: a sweep that ends below zero compares as tolerantly as one
    // that ends above it.
    const double scale = std::fabs(realA->GetValues().back());
    // The allowed difference depends on the sweep's last value, not on the two compared: in a
    // sweep ending at 1e9 it is 1e-14 * 1e9 = 1e-5, even near the start.
    return core::IsEqualWithinTolerance(realA->GetValues()[a], realB->GetValues()[b], scale,
                                        kSweepTolerance, 0.0);
  }
  const auto* complexA = dynamic_cast<const ComplexColumn*>(&columnA);
  const auto* complexB = dynamic_cast<const ComplexColumn*>(&columnB);
  if (complexA && complexB) {
    const AComplex<double>& va = complexA->GetValues()[a];
    const AComplex<double>& vb = complexB->GetValues()[b];
    return core::IsEqual(va.re, vb.re, kSweepTolerance, 0.0) &&
           core::IsEqual(va.im, vb.im, kSweepTolerance, 0.0);
  }
  return false;
}

std::vector<double> ConvertValuesFromSI(const std::vector<double>& values,
                                        Units::FullUnitType unit) {
  std::vector<double> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(Units::ConvertFromSI(v, unit));
  return out;
}

double GetAngleInDegrees(const AComplex<double>& value) {
  // atan2 uses the signs of both parts, so the result covers -180 to 180 degrees: 0+1i gives 90
  // and -1+0i gives 180.
  return std::atan2(value.im, value.re) * 180.0 / 3.141592653589793;
}

bool HasLimitInsideData(const CDataTableCurveDrawing& drawing, const IPlotDoc& doc) {
  const IPlotDataSource* source = drawing.GetDataSource();
  const CDataTableDataAttribute* attribute = nullptr;
  if (!source || !doc.GetDocAttribServer().GetAttrib(&attribute, source->GetID()) || !attribute)
    return false;
  double min = 0.0;
  double max = 0.0;
  // An unknown range counts as cut by any limit that is switched on and specified. With data from
  // 0 to 10, a maximum of 8 lies inside and gives true; a maximum of 10 or 12 does not, as the
  // comparison is strict.
  const bool known = drawing.GetGlobalRange(min, max);
  if (attribute->m_specifyMax && attribute->m_maxSpecified &&
      (!known || attribute->m_maxValue.GetValue() < max))
    return true;
  return attribute->m_specifyMin && attribute->m_minSpecified &&
         (!known || attribute->m_minValue.GetValue() > min);
}

bool FindNearestRealValue(int& position, double& bestDistance, const std::vector<double>& values,
                          double target) {
  int candidate = -1;
  double rangeBest = kNoDistance;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    const int at = static_cast<int>(i);
    // The tolerance scales with the larger of the two magnitudes, so the test does not depend on
    // which of them is the target.
    if (core::IsEqualWithinTolerance(target, v, std::fmax(std::fabs(target), std::fabs(v)),
                                     kSweepTolerance, 0.0)) {
      candidate = at;
      rangeBest = 0.0;
      break;
    }
    if (i > 0 && Brackets(values[i - 1], target, v)) {
      // The bracket decides at once and leaves the best distance as it was.
      position = std::fabs(target - values[i - 1]) <= std::fabs(v - target) ? at - 1 : at;
      return true;
    }
    const double distance = std::fabs(target - v);
    // Strictly less, so the first of equally distant values stays the candidate; a NaN distance
    // fails the test and is passed over.
    if (distance < rangeBest) {
      candidate = at;
      rangeBest = distance;
    }
  }
  // Reached after a match or when no neighbours enclose the target. Target 12 in 1, 4, 9 gives
  // index 2 at distance 3, accepted unless an earlier range came closer.
  if (candidate < 0 || !AcceptCandidate(rangeBest, bestDistance)) return false;
  position = candidate;
  return true;
}

bool FindNearestComplexValue(int& position, double& bestDistance,
                             const std::vector<AComplex<double>>& values,
                             const AComplex<double>& target, bool useFirst, bool useSecond,
                             bool rectangular) {
  if ((!useFirst && !useSecond) || values.empty()) return false;
  const ComplexComponents goal = ComponentsOf(target, rectangular);
  // The distance of the used components, always by real and imaginary parts.
  const auto distanceTo = [&](const AComplex<double>& v) {
    const double re = target.re - v.re;
    const double im = target.im - v.im;
    // The sum of squares is used without a root, so bestDistance holds a squared distance here:
    // parts 3 and 4 apart give 25.
    return (useFirst ? re * re : 0.0) + (useSecond ? im * im : 0.0);
  };
  int candidate = -1;
  double rangeBest = kNoDistance;
  int bracket = -1;
  ComplexComponents previous{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int at = static_cast<int>(i);
    const ComplexComponents current = ComponentsOf(values[i], rectangular);
    if (core::IsEqual(goal.first, current.first, kSweepTolerance, 0.0) &&
        core::IsEqual(goal.second, current.second, kSweepTolerance, 0.0)) {
      candidate = at;
      rangeBest = 0.0;
      break;
    }
    if (i > 0) {
      const bool first = useFirst && Brackets(previous.first, goal.first, current.first);
      const bool second = useSecond && Brackets(previous.second, goal.second, current.second);
      // Both components used: only brackets of both at the same place end the scan.
      if ((useFirst && useSecond) ? (first && second) : (first || second)) {
        // The left neighbour's index; the right one is bracket + 1. If the first component goes
        // from 1 to 5 around a goal of 3 but the second is not enclosed, the scan ends here only
        // when the second is unused.
        bracket = at - 1;
        break;
      }
    }
    // Set after the bracket test, which needs the components of the value before this one.
    previous = current;
    const double distance = distanceTo(values[i]);
    if (distance < rangeBest) {
      candidate = at;
      rangeBest = distance;
    }
  }
  if (bracket >= 0) {
    const std::size_t b = static_cast<std::size_t>(bracket);
    // The enclosing pair is found in the chosen components, but the nearer of the two is picked by
    // distanceTo; a tie goes to the left one.
    position = distanceTo(values[b]) <= distanceTo(values[b + 1]) ? bracket : bracket + 1;
    return true;
  }
  if (candidate < 0 || !AcceptCandidate(rangeBest, bestDistance)) return false;
  position = candidate;
  return true;
}

}  // namespace DataTableColumnUtil
