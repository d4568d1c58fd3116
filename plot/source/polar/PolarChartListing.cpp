/*
 * Reports what a polar chart shows as plain data. GetPolarChartListing goes from the display type
 * manager to its mediator and on to the polar curve group, and takes the grid radii, angle texts
 * and curve extents from there. ListPolarAngleLabels instead walks a document's drawings and
 * returns the angle labels recorded for one view.
 */
#include "plot/PolarChartListing.h"

#include "engine/BaseDisplayTypeManager.h"
#include "engine/DrawingWalk.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCircleAxisDrawing.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDisplayTypeManager.h"

bool GetPolarChartListing(IDisplayTypeManager& manager, PolarChartListing& out) {
  // Reset first, so a caller that gets false is left with an empty listing and no stale data.
  out = PolarChartListing();
  // The polar family's mediator, or that of another kind drawn on a polar chart.
  const IPolarCurveMediator* mediator = nullptr;
  if (auto* polar = dynamic_cast<PolarDisplayTypeManager*>(&manager))
    mediator = polar->GetPolarMediator();
  else if (auto* other = dynamic_cast<BaseDisplayTypeManager*>(&manager))
    mediator = dynamic_cast<const IPolarCurveMediator*>(other->GetCurveMediator());
  const PolarCurveGroup* group = mediator != nullptr ? mediator->GetPolarCurveGroup() : nullptr;
  if (group == nullptr) return false;
  out.plotType = group->GetPlotType();
  // Without a grid source the radii and the rho attribute keep their reset state; the angle texts
  // likewise need a circle axis source.
  if (group->GetGridDataSource() != nullptr) {
    group->GetRhoGridRadii(out.minorRadii, out.majorRadii);
    out.rho = group->GetRhoAxisAttribute();
  }
  const PolarCircleAxisAttribute* axis =
      group->GetCircleAxisDataSource() != nullptr ? group->GetCircleAxisAttribute() : nullptr;
  // A non-null attribute implies a circle axis source, which was tested just above, so the call
  // through it needs no second test.
  if (axis != nullptr)
    group->GetCircleAxisDataSource()->BuildAngleTexts(out.angleTexts, axis->GetMajorDivCount());
  for (const auto& [id, details] : group->GetCurveDetails()) {
    const ICurveDataSource* source = details.m_pCurveDrawing->GetCurveDataSource();
    // A curve without a source is still listed, under source ID 0.
    out.curves.push_back({.drawingID = id,
                          .sourceID = source != nullptr ? source->GetID() : 0,
                          .xMin = details.m_xMin,
                          .xMax = details.m_xMax,
                          .yMin = details.m_yMin,
                          .yMax = details.m_yMax});
  }
  return true;
}

std::vector<PolarChartLabel> ListPolarAngleLabels(const IPlotDoc& doc,
                                                  const IPlotRefreshContext& view) {
  std::vector<PolarChartLabel> labels;
  // Labels of several circle axes end up in one list, in the order of the walk.
  ForEachDrawingOf<PolarCircleAxisDrawing>(doc, [&](const PolarCircleAxisDrawing& axis) {
    for (const PolarCircleAxisDrawing::DrawnLabel& label : axis.GetDrawnLabels(view.GetViewID()))
      labels.push_back({label.text, label.box});
  });
  return labels;
}
