/*
 * Stores the rectangle left for the plot as the sub-view's layout attribute in the view's
 * attribute server.
 */
#include "support/samplekind/SampleLayoutManager.h"

#include <memory>

#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "support/samplekind/SampleCurveMediator.h"

SampleLayoutManager::SampleLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context)
    : BaseLayoutManager(doc, context) {}

SampleLayoutManager::~SampleLayoutManager() = default;

bool SampleLayoutManager::LayoutOtherDrawings(IDraw3DDevice*, const DrawingList&, int left, int top,
                                              int right, int bottom, IPlotRefreshContext* context) {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  // Without a context or a server there is nowhere to keep the viewport, so false is returned and
  // nothing changes.
  if (!server) return false;
  auto viewport = std::make_unique<BasicLayoutAttribute>();
  viewport->SetLayoutRect(RECT{left, top, right, bottom});
  // release() gives up ownership, leaving the attribute to the server.
  server->SetAttrib(viewport.release(), SampleCurveMediator::kSubViewID);
  return true;
}
