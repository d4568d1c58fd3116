/*
 * Maps the cells of an eye grid to SI values on the X and Y1 axes, and values back to cells. Both
 * constructors fix the bin counts and the SI range up front, from a curve's own measurement or
 * from the axis details, and the methods then interpolate linearly. Normalized edges also pass
 * through the data transform, which reads the group's axis ranges itself, so a grid reaching
 * beyond them yields edges outside 0..1.
 */
#include "eye/EyeCurveTransform.h"

#include "cartesian/CartesianCurveAggregate.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICurveDrawing.h"

EyeCurveTransform::EyeCurveTransform(const EyeDiagramEyeCurveGroup& group,
                                     const ICurveDrawing& drawing)
    : m_dataTransform(group) {
  CartesianCurveAggregate range;
  m_bHaveCurveData = group.GetCurveData(drawing.GetDrawingID(), range);
  KX_ASSERT(m_bHaveCurveData);
  m_xMinSI = Units::ConvertToSI(range.m_xMin, range.m_xUnit);
  m_xMaxSI = Units::ConvertToSI(range.m_xMax, range.m_xUnit);
  m_yMinSI = Units::ConvertToSI(range.m_yMin, range.m_yUnit);
  m_yMaxSI = Units::ConvertToSI(range.m_yMax, range.m_yUnit);
  const EyeMeasurementData* data = group.GetGroupData().GetEyeData(drawing.GetDrawingID());
  m_bHaveEyeData = data != nullptr;
  if (!KX_ASSERT(m_bHaveEyeData)) return;
  m_numXBins = data->GetBinData().GetNumXBins();
  m_numYBins = data->GetBinData().GetNumYBins();
}

// The caller supplies the grid size, so eye data counts as present without looking up a
// measurement. If either axis lacks details, the ranges stay NaN.
EyeCurveTransform::EyeCurveTransform(const EyeDiagramEyeCurveGroup& group, int numXBins,
                                     int numYBins, CartesianAxisType yAxis, int rangeType)
    : m_dataTransform(group), m_bHaveEyeData(true), m_numXBins(numXBins), m_numYBins(numYBins) {
  const CartesianAxisDetails* x = group.GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* y = group.GetAxisDetails(yAxis);
  m_bHaveCurveData = x != nullptr && y != nullptr;
  if (!m_bHaveCurveData) {
    KX_FAIL("No axis details avaialble in EyeCurveTransform");
    return;
  }
  if (rangeType != CSRT_ORIGINAL && rangeType != CSRT_NICE) {
    VelDebug(0, 0, L"Unknown siRangeType in EyeCurveTransform ctor. Defaulting to CSRT_ORIGINAL");
    rangeType = CSRT_ORIGINAL;
  }
  const bool nice = rangeType == CSRT_NICE;
  m_xMinSI = Units::ConvertToSI(nice ? x->m_niceMin : x->m_dataMin, x->m_dataFut);
  m_xMaxSI = Units::ConvertToSI(nice ? x->m_niceMax : x->m_dataMax, x->m_dataFut);
  m_yMinSI = Units::ConvertToSI(nice ? y->m_niceMin : y->m_dataMin, y->m_dataFut);
  m_yMaxSI = Units::ConvertToSI(nice ? y->m_niceMax : y->m_dataMax, y->m_dataFut);
}

// Over 0 to 2 with 4 bins, index 1 gives 0.5 and index 4 gives 2, the far edge of the last cell,
// which is why the bin count itself is a legal index.
double EyeCurveTransform::CellEdge(int cellIdx, CartesianAxisType axis) const {
  KX_ASSERT(m_bHaveCurveData);
  KX_ASSERT(m_bHaveEyeData);
  if (axis != AXIS_X) {
    KX_ASSERT(axis == AXIS_Y1);
    KX_ASSERT(cellIdx >= 0 && cellIdx <= m_numYBins);
    return m_yMinSI + cellIdx * (m_yMaxSI - m_yMinSI) / m_numYBins;
  }
  KX_ASSERT(cellIdx >= 0 && cellIdx <= m_numXBins);
  return m_xMinSI + cellIdx * (m_xMaxSI - m_xMinSI) / m_numXBins;
}

double EyeCurveTransform::NormalizedCellEdge(int cellIdx, CartesianAxisType axis) const {
  return m_dataTransform.Normalize(CellEdge(cellIdx, axis), axis == AXIS_X ? AXIS_X : AXIS_Y1);
}

// Scaling by one less than the bin count puts the range's maximum in the last cell instead of one
// past it: with 5 bins over 0 to 1, 1.0 gives 4 and 0.5 gives 2. Nothing is clamped, and the value
// must be in SI.
int EyeCurveTransform::CellIndex(double value, CartesianAxisType axis) const {
  KX_ASSERT(m_bHaveCurveData);
  KX_ASSERT(m_bHaveEyeData);
  if (axis != AXIS_X) {
    KX_ASSERT(axis == AXIS_Y1);
    return static_cast<int>((m_numYBins - 1) * (value - m_yMinSI) / (m_yMaxSI - m_yMinSI));
  }
  return static_cast<int>((m_numXBins - 1) * (value - m_xMinSI) / (m_xMaxSI - m_xMinSI));
}
