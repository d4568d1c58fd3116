/*
 * Lists the name and label box of each marker drawing that has a source and a label rectangle with
 * some area, placed in the given view's device pixels.
 */
#include "plot/MarkerLabelListing.h"

#include <algorithm>

#include "engine/CMarkerDrawing.h"
#include "engine/DrawingWalk.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"

std::vector<MarkerLabelRow> ListMarkerLabels(const IPlotDoc& doc, const IPlotRefreshContext& view) {
  std::vector<MarkerLabelRow> rows;
  ForEachDrawingOf<CMarkerDrawing>(doc, [&](const CMarkerDrawing& marker) {
    if (!marker.GetMarkerSource()) return;
    const RECT& label = marker.GetLabelRect();
    if (label.right <= label.left || label.bottom <= label.top) return;
    // Kept in client pixels, y down.
    CRect box(label);
    view.ScreenToDeviceRect(view.GetScreenDevice(), box);
    // Device y runs upward, so the larger y becomes the top: edges at 680 and 700 give top 700 and
    // bottom 680, whichever edge held which.
    rows.push_back({.name = marker.GetMarkerSource()->GetName(),
                    .box = RECT{box.left, std::max(box.top, box.bottom), box.right,
                                std::min(box.top, box.bottom)}});
  });
  return rows;
}
