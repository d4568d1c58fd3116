/*
 * Darkens what a view shows beyond the axis ranges of its curve group. Draw() compares the group's
 * window in this view with its default window and fills a band on each side where the view reaches
 * further. The mask source supplies the group and a switch for each side; the drawing itself
 * stores no geometry, so a zoom or pan needs no rebuild.
 */
#include "cartesian/CartesianRangeMaskDrawing.h"

#include "cartesian/CartesianRangeMaskDataSource.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"

CartesianRangeMaskDrawing::CartesianRangeMaskDrawing(long drawingID,
                                                     CartesianRangeMaskDataSource* source,
                                                     IPlotDoc* doc)
    : BaseStageDrawing(drawingID, source, doc), m_pMaskSource(source) {}

CartesianRangeMaskDrawing::~CartesianRangeMaskDrawing() = default;

AString CartesianRangeMaskDrawing::GetName() const { return L"CartesianMarkerIntersectionDrawing"; }

AString CartesianRangeMaskDrawing::GetTypeName() const {
  return L"Drawing to draw off range items with a mask";
}

ISubViewRenderController* CartesianRangeMaskDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  ICartesianCurveGroup* group = m_pMaskSource->GetCurveGroup();
  // The context is tested before it is dereferenced: the sub-view controller belongs to one view,
  // and without a view there is none to give.
  if (context == nullptr || group == nullptr) return nullptr;
  return group->GetSubViewRenderController(*context);
}

bool CartesianRangeMaskDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* pContext,
                                     bool opaquePass) {
  if (!KX_ASSERT(pContext)) return true;
  IPlotRefreshContext* context = pContext;
  // The mask belongs to the transparent pass.
  if (opaquePass) return true;
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  ICartesianCurveGroup* group = m_pMaskSource->GetCurveGroup();
  if (df == nullptr || group == nullptr) return true;
  float vx0 = 0.0f, vx1 = 1.0f, vy0 = 0.0f, vy1 = 1.0f;
  group->GetViewWindow(vx0, vx1, vy0, vy1, *context);
  double dx0 = 0.0, dx1 = 1.0, dy0 = 0.0, dy1 = 1.0;
  group->GetDefaultViewWindow(dx0, dx1, dy0, dy1);

  VKIRenderContext rc(df);
  rc.Set_AlphaBlendedTransparency(true);
  rc.SetTransparency(kTransparency);
  rc.SetColor(COLORREF(0));
  // Skips a band with no width or height, which also covers a default window lying in reverse
  // order.
  auto band = [&](double x0, double y0, double x1, double y1) {
    if (x1 > x0 && y1 > y0) {
      VKIDrawUtil::DrawRect(df, static_cast<float>(x0), static_cast<float>(y0),
                            static_cast<float>(x1), static_cast<float>(y1), kDepth, 0, false);
    }
  };
  const CartesianRangeMaskDataSource& mask = *m_pMaskSource;
  // The bands above and below span the full view width and so take the corners; left and right
  // fill only dy0 to dy1, so no corner is blended twice. With a default window of 0..1 both ways
  // and a view of x -0.25..1.25, y 0..1.5, the top band is (-0.25, 1)-(1.25, 1.5), the side bands
  // run from y 0 to 1, and there is none below.
  if (mask.m_maskAbove && dy1 < vy1) band(vx0, dy1, vx1, vy1);
  if (mask.m_maskBelow && dy0 > vy0) band(vx0, vy0, vx1, dy0);
  if (mask.m_maskLeft && dx0 > vx0) band(vx0, dy0, dx0, dy1);
  if (mask.m_maskRight && dx1 < vx1) band(dx1, dy0, vx1, dy1);
  return true;
}
