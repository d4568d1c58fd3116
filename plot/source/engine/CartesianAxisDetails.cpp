/*
 * Gives an axis its default limits and re-expresses the stored values when the data unit changes.
 */
#include "plot/CartesianAxisDetails.h"

#include <limits>

#include "kxcore/numeric/Tolerance.h"

CartesianAxisDetails::CartesianAxisDetails()
    : m_axisType(AXIS_X),
      m_name(L"X"),
      m_dataFut(Units::knone),
      m_dataMinUN(0.1),
      m_dataMaxUN(1.0),
      m_dataMin(0.0),
      m_dataMax(1.0),
      m_smallestPositive(std::numeric_limits<double>::quiet_NaN()),
      m_niceFut(Units::knone),
      m_niceFormat(FORMAT_AUTO),
      m_fieldWidth(3),
      m_fieldPrecision(2),
      m_niceMin(0.1),
      m_niceMax(1.0),
      m_tickSpacing(1.0),
      m_logMin(1.0),
      m_logMax(10.0),
      m_logRangeValid(true),
      m_hostRange(false) {}

void CartesianAxisDetails::ChangeDataUnit(Units::FullUnitType unit) {
  const Units::FullUnitType from = m_dataFut;
  // Goes through SI, so no pair of units needs a factor of its own: 5 in millimetres becomes 0.005
  // in metres and then 0.5 in centimetres. Values that core::IsValid rejects stay as they are.
  auto convert = [&](double& value) {
    if (core::IsValid(value)) value = Units::ConvertFromSI(Units::ConvertToSI(value, from), unit);
  };
  for (double* value : {&m_dataMinUN, &m_dataMaxUN, &m_niceMin, &m_niceMax, &m_logMin, &m_logMax,
                        &m_dataMin, &m_dataMax, &m_smallestPositive, &m_tickSpacing})
    convert(*value);
  m_dataFut = unit;
}
