/*
 * Merges the cameras of a sub-view in all views into one visible range, then derives from it the
 * magnification and the pixel column count that data reduction works with. Reduction is enabled
 * only once each extent proves usable. With no view at all, the unit range at ratio 1 stands in
 * until a layout arrives.
 */
#include "engine/DataReductionConfig.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

#include "kxcore/diag/Assert.h"
#include "kxscene/view/CView3D.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IViewSubViewProvider.h"

double DataReductionConfig::ViewportWidth(const IPlotSubViewRenderController& controller) {
  auto* view = dynamic_cast<CView3D*>(controller.GetView());
  CRect viewport;
  // The layout is tested first, so no viewport is asked for without one.
  if (!controller.HasLayout() ||
      !controller.GetViewportOfSubView(viewport, view ? view->GetScreenDevice() : nullptr))
    return 0.0;
  return std::max(0.0, static_cast<double>(viewport.right - viewport.left));
}

void DataReductionConfig::Compute(IViewSubViewProvider& provider, long subViewID) {
  Clear();
  m_pixelColumns = 0.0;
  m_awaitsLayout = false;
  std::map<long, IPlotSubViewRenderController*> controllers;
  provider.GetSubViewControllersBySubView(controllers, subViewID);
  if (controllers.empty()) {
    m_enabled = true;
    m_awaitsLayout = true;
    m_visibleXMin = m_visibleYMin = 0.0;
    m_visibleXMax = m_visibleYMax = 1.0;
    m_ratio = 1.0;
    return;
  }
  bool first = true;
  // The densest view's device pixels per unit of X; 0 once a view cannot tell.
  double pixelsPerX = 0.0;
  bool viewportsKnown = true;
  float minDelX = 0, minDelY = 0, bbXMin = 0, bbXMax = 0, bbYMin = 0, bbYMax = 0;
  for (const auto& [viewID, controller] : controllers) {
    if (controller == nullptr) continue;
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
    controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
    const double pixels = ViewportWidth(*controller);
    // One view that cannot tell its width gives up the column count for all, as it could be the
    // densest.
    viewportsKnown = viewportsKnown && pixels > 0.0 && x1 > x0;
    if (viewportsKnown) pixelsPerX = std::max(pixelsPerX, pixels / (double{x1} - double{x0}));
    if (first) {
      minDelX = x1 - x0, minDelY = y1 - y0;
      bbXMin = x0, bbXMax = x1, bbYMin = y0, bbYMax = y1;
      first = false;
      continue;
    }
    minDelX = std::min(minDelX, x1 - x0);
    minDelY = std::min(minDelY, y1 - y0);
    bbXMin = std::min(bbXMin, x0);
    bbXMax = std::max(bbXMax, x1);
    bbYMin = std::min(bbYMin, y0);
    bbYMax = std::max(bbYMax, y1);
  }
  const float bbWidth = bbXMax - bbXMin, bbHeight = bbYMax - bbYMin;
  bool usable = KX_ASSERT(std::fabs(bbWidth) >= DBL_MIN && "visible width not zero");
  // KX_ASSERT stands before `usable` so that each extent is checked even after another has failed.
  // If only null controllers were found, the extents are still 0 and end here too.
  usable = KX_ASSERT(std::fabs(bbHeight) >= DBL_MIN && "visible height not zero") && usable;
  usable = KX_ASSERT(std::fabs(minDelX) >= DBL_MIN && "camera width not zero") && usable;
  usable = KX_ASSERT(std::fabs(minDelY) >= DBL_MIN && "camera height not zero") && usable;
  if (!usable) return;
  m_enabled = true;
  m_visibleXMin = bbXMin;
  m_visibleXMax = bbXMax;
  m_visibleYMin = bbYMin;
  m_visibleYMax = bbYMax;
  const float ratioX = bbWidth / minDelX, ratioY = bbHeight / minDelY;
  // Cameras over X from 0 to 1 and from 0.25 to 0.5 have a union of 1 and a smallest width of
  // 0.25, so ratioX is 4. If the second view is 800 pixels wide and the densest, it has 3200
  // pixels per unit, and m_pixelColumns becomes 3200.
  m_ratio = std::max(ratioX, ratioY);
  if (viewportsKnown) m_pixelColumns = pixelsPerX * (double{bbXMax} - double{bbXMin});
  m_awaitsLayout = !viewportsKnown;
}
