#include "plot/MarkerLabelListing.h"

#include <algorithm>

#include "engine/CMarkerDrawing.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"

std::vector<MarkerLabelRow> ListMarkerLabels(const IPlotDoc& doc, const IPlotRefreshContext& view) {
  std::vector<MarkerLabelRow> rows;
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (!manager) return rows;
  ISourceDrawingMapper::DrawingMap bySource;
  manager->GetAllDrawings(bySource);
  for (const auto& [id, drawings] : bySource) {
    for (const IPlotDrawing* drawing : drawings) {
      const auto* marker = dynamic_cast<const CMarkerDrawing*>(drawing);
      if (!marker || !marker->GetMarkerSource()) continue;
      const RECT& label = marker->GetLabelRect();
      if (label.right <= label.left || label.bottom <= label.top) continue;
      // Kept in client pixels, y down.
      CRect box(label);
      view.ScreenToDeviceRect(view.GetScreenDevice(), box);
      rows.push_back({.name = marker->GetMarkerSource()->GetName(),
                      .box = RECT{box.left, std::max(box.top, box.bottom), box.right,
                                  std::min(box.top, box.bottom)}});
    }
  }
  return rows;
}
