/*
 * Resolves the group's sub-view id to a render controller through the provider, on each call and
 * without caching, and reads the camera window from it. GetAxisViewWindow builds on GetViewWindow,
 * which builds on the per-view controller lookup; the overload without a view asks for the
 * sub-view's only controller instead.
 */
#include "cartesian/SingleSubViewCurveGroup.h"

#include "cartesian/CartesianCurveGroupUtil.h"
#include "plot/IPlotSubViewRenderController.h"

SingleSubViewCurveGroup::SingleSubViewCurveGroup(long subViewID, IViewSubViewProvider* subViewOwner)
    : m_subViewID(subViewID), m_pSubViewOwner(subViewOwner) {}

SingleSubViewCurveGroup::~SingleSubViewCurveGroup() = default;

IPlotSubViewRenderController* SingleSubViewCurveGroup::GetSubViewRenderController(
    const IPlotRefreshContext& view) const {
  return CartesianCurveGroupUtil::FindSubViewController(m_pSubViewOwner, m_subViewID, view);
}

IPlotSubViewRenderController* SingleSubViewCurveGroup::GetSubViewRenderController() const {
  return CartesianCurveGroupUtil::FindOnlySubViewController(m_pSubViewOwner, m_subViewID);
}

void SingleSubViewCurveGroup::GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                                            const IPlotRefreshContext& view) const {
  // Set before the lookup, so the early return still hands back the full 0..1 range on both axes.
  x0 = 0.0f;
  x1 = 1.0f;
  y0 = 0.0f;
  y1 = 1.0f;
  IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
  if (controller == nullptr) return;
  // The camera call also fills a z pair, which is dropped here.
  float z0 = 0.0f, z1 = 1.0f;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
}

void SingleSubViewCurveGroup::GetAxisViewWindow(CartesianAxisType axis,
                                                const IPlotRefreshContext& view, double& w0,
                                                double& w1) const {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  GetViewWindow(x0, x1, y0, y1, view);
  // With a window of x 0.2..0.6 and y 0..1, AXIS_X gets 0.2..0.6 and any other axis 0..1.
  w0 = axis == AXIS_X ? x0 : y0;
  w1 = axis == AXIS_X ? x1 : y1;
}
