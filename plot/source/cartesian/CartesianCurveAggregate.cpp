/*
 * Starts a curve's bounds as NaN and judges whether the measured ones can be shown on its axes. A
 * record whose ends were never filled in is therefore not valid.
 */
#include "cartesian/CartesianCurveAggregate.h"

#include <limits>

#include "kxcore/numeric/Tolerance.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/LineAxisRenderAttribute.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

CartesianCurveAggregate::CartesianCurveAggregate()
    : m_yAxis(AXIS_Y1),
      m_xUnit(Units::knone),
      m_yUnit(Units::knone),
      m_xMin(kNaN),
      m_xMax(kNaN),
      m_xSmallestPositive(kNaN),
      m_yMin(kNaN),
      m_yMax(kNaN),
      m_ySmallestPositive(kNaN) {}

bool CartesianCurveAggregate::IsValid(const LineAxisRenderAttribute& xAxis,
                                      const LineAxisRenderAttribute& yAxis) const {
  if (!core::IsValid(m_xMin) || !core::IsValid(m_xMax) || !core::IsValid(m_yMin) ||
      !core::IsValid(m_yMax))
    return false;
  // The ends are known to be usable here, so the logarithmic policy never sees NaN. It judges the
  // two ends alone; the smallest positive value plays no part.
  if (xAxis.GetAxisScale() == AXIS_LOGARTHMIC &&
      !AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(m_xMin, m_xMax))
    return false;
  if (yAxis.GetAxisScale() == AXIS_LOGARTHMIC &&
      !AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(m_yMin, m_yMax))
    return false;
  return true;
}
