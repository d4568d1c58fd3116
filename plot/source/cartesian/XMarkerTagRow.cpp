/*
 * Lists the x-marker tags of a document's Cartesian plot as flat rows for one view. The document's
 * manager leads to the curve mediator, the mediator to its curve groups, and each Cartesian group
 * with curves lays out its crossings with the collected x-markers. Rows come out by group, then by
 * record, then by tag, and tags that are not shown are listed too, with their flag.
 */
#include "plot/XMarkerTagRow.h"

#include <list>
#include <vector>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupMarkerOp.h"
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
  auto* mediator =
      manager ? dynamic_cast<BaseCartesianCurveMediator*>(manager->GetCurveContainerForEdit())
              : nullptr;
  // No manager or no Cartesian mediator gives an empty list, the same answer as a plot without
  // tags.
  if (mediator == nullptr) return rows;
  std::vector<ICurveGroup*> groups;
  mediator->GetMediatorBase().GetAllCurveGroups(groups);
  const std::list<const IPlotDrawing*> xMarkers =
      CartesianDrawingStats::CollectXMarkerDrawings(*manager);
  // Each group the x-markers cross (the gain half, then the phase half of a Bode plot).
  for (ICurveGroup* member : groups) {
    auto* group = dynamic_cast<CartesianCurveGroup*>(member);
    // A group without curves (a stacked plot's X axis row) has no crossings to tag.
    if (group == nullptr || group->GetNumCurves() == 0) continue;
    std::vector<XMarkerIntersection> records;
    // One group's failed layout also discards the rows gathered from earlier groups, so the caller
    // never gets a partial list.
    if (!CartesianCurveGroupMarkerOp(*group).LayoutXMarkerIntersections(
            records, view.GetScreenDevice(), xMarkers, &view))
      return {};
    for (const XMarkerIntersection& record : records) {
      const CartesianXMarkerDataSource* source = record.m_pDrawing->GetXMarkerDataSource();
      for (const XMarkerIntersectionTag& tag : record.m_tags) {
        // The tag keeps only the drawing id, so the name is looked up in the same group; a failed
        // lookup leaves the name empty but keeps the row.
        const ICurveDrawing* curve = group->GetCurveDrawing(tag.m_curveDrawingID);
        rows.push_back({.xMarker = source ? source->GetName() : AString(),
                        .curve = curve ? curve->GetName() : AString(),
                        .text = tag.m_text,
                        .side = tag.m_side,
                        .box = tag.m_box,
                        .shown = tag.m_bShown});
      }
    }
  }
  return rows;
}
