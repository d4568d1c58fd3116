#include "plot/XMarkerTagRow.h"

#include <list>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupMarkerOp.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"

std::vector<XMarkerTagRow> ListXMarkerTags(IPlotDoc& doc, IPlotRefreshContext& view) {
  std::vector<XMarkerTagRow> rows;
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  auto* mediator = manager
                       ? dynamic_cast<CartesianCurveMediator*>(manager->GetCurveContainerForEdit())
                       : nullptr;
  CartesianCurveGroup* group = mediator ? mediator->GetCurveGroup() : nullptr;
  if (group == nullptr) return rows;
  const std::list<const IPlotDrawing*> xMarkers =
      CartesianDrawingStats::CollectXMarkerDrawings(*manager);
  std::vector<XMarkerIntersection> records;
  if (!CartesianCurveGroupMarkerOp(*group).LayoutXMarkerIntersections(
          records, view.GetScreenDevice(), xMarkers, &view))
    return rows;
  for (const XMarkerIntersection& record : records) {
    const CartesianXMarkerDataSource* source = record.m_pDrawing->GetXMarkerDataSource();
    for (const XMarkerIntersectionTag& tag : record.m_tags) {
      const ICurveDrawing* curve = group->GetCurveDrawing(tag.m_curveDrawingID);
      rows.push_back({.xMarker = source ? source->GetName() : AString(),
                      .curve = curve ? curve->GetName() : AString(),
                      .text = tag.m_text,
                      .side = tag.m_side,
                      .box = tag.m_box,
                      .shown = tag.m_bShown});
    }
  }
  return rows;
}
