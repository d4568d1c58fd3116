/*
 * Finds where zero lies on the X axis or on Y1 and maps it to a position inside the grid. Both
 * queries read the visible part of the normalised range from the camera and leave the arithmetic
 * to PlaceZero. Without a controller the whole range, 0 to 1, counts as visible.
 */
#include "cartesian/ConstellationAxisPositioner.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"
#include "kxcore/units/Units.h"
#include "kxscene/camera/ViewportMath.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/IPlotSubViewRenderController.h"

namespace {

// The position of the axis's zero between lo and hi for the visible part v0..v1 of the
// normalised range; false when the details are missing or a range is empty (the camera's is
// reported by the caller), which would divide by zero.
bool PlaceZero(const ICartesianAxisValueService* group, CartesianAxisType axis, float v0, float v1,
               float lo, float hi, float& out) {
  const CartesianAxisDetails* pAxDet = group != nullptr ? group->GetAxisDetails(axis) : nullptr;
  if (!KX_ASSERT(pAxDet)) return false;
  if (v1 == v0) return false;
  const double span = pAxDet->m_dataMaxUN - pAxDet->m_dataMinUN;
  if (!KX_ASSERT(span != 0.0 && "the axis range is not empty")) return false;
  // Zero means 0 in SI units, converted before it is compared with the range limits, since a unit
  // with an offset does not keep 0 at 0.
  const double zero = Units::ConvertFromSI(0.0, pAxDet->m_dataFut);
  const double n = (zero - pAxDet->m_dataMinUN) / span;
  // For data from -2 to 6, n is 0.25; with all of it visible between 1000 and 9000, the result is
  // 3000. Zoomed to 0.5..1 it would be -3000, which the clamp turns into 1000.
  const float at = static_cast<float>(lo + (n - v0) * (hi - lo) / (v1 - v0));
  out = std::clamp(at, lo, hi);
  return true;
}

}  // namespace

ConstellationAxisPositioner::ConstellationAxisPositioner(const ICartesianAxisValueService* group,
                                                         IPlotSubViewRenderController* controller,
                                                         const RECT& gridRect)
    : m_pGroup(group), m_pController(controller), m_gridRect(gridRect) {}

bool ConstellationAxisPositioner::GetYAxisX(float& x) const {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  if (m_pController != nullptr) m_pController->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // Only reports the empty camera range; PlaceZero then returns false and x stays unchanged.
  if (x1 == x0) KX_FAIL("xMax != xMin");
  return PlaceZero(m_pGroup, AXIS_X, x0, x1, static_cast<float>(m_gridRect.left),
                   static_cast<float>(m_gridRect.right), x);
}

bool ConstellationAxisPositioner::GetXAxisY(float& y) const {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  if (m_pController != nullptr) m_pController->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  if (y1 == y0) KX_FAIL("yMax != yMin");
  // The grid's bottom goes in as the lower bound because y is flipped to point up, and std::clamp
  // needs lo <= hi.
  return PlaceZero(m_pGroup, AXIS_Y1, y0, y1, viewport_math::UpFromBottom(m_gridRect.bottom),
                   viewport_math::UpFromBottom(m_gridRect.top), y);
}
