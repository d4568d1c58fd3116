/*
 * Reads the X and Y1 axis ranges once, at construction, and scales SI values linearly against
 * them. The ranges are a snapshot, so an existing object does not see a later axis change.
 */
#include "eye/EyeDataTransform.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisValueService.h"

EyeDataTransform::EyeDataTransform(const ICartesianAxisValueService& axes) {
  const CartesianAxisDetails* pXDet = axes.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* pYDet = axes.GetAxisDetails(AXIS_Y1);
  if (!KX_ASSERT(pXDet != 0 && pYDet != 0)) return;
  m_xMinSI = Units::ConvertToSI(pXDet->m_dataMinUN, pXDet->m_dataFut);
  m_xMaxSI = Units::ConvertToSI(pXDet->m_dataMaxUN, pXDet->m_dataFut);
  m_yMinSI = Units::ConvertToSI(pYDet->m_dataMinUN, pYDet->m_dataFut);
  m_yMaxSI = Units::ConvertToSI(pYDet->m_dataMaxUN, pYDet->m_dataFut);
  // Normalize divides by these widths, so an empty range is reported here, before the first value
  // is mapped.
  KX_ASSERT(!core::IsZero(m_xMaxSI - m_xMinSI) && "! core::IsZero(m_xMaxSI - m_xMinSI)");
  KX_ASSERT(!core::IsZero(m_yMaxSI - m_yMinSI) && "! core::IsZero(m_yMaxSI - m_yMinSI)");
}

// With a range of -0.2 to 0.8, 0.3 gives 0.5 and 1.3 gives 1.5, since results are not clamped.
double EyeDataTransform::Normalize(double value, CartesianAxisType axisType) const {
  const bool y = axisType == AXIS_Y1;
  KX_ASSERT(axisType == AXIS_X || axisType == AXIS_Y1);
  const double min = y ? m_yMinSI : m_xMinSI;
  const double max = y ? m_yMaxSI : m_xMaxSI;
  return (value - min) / (max - min);
}
