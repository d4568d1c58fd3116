#include "plot/AxisTextRow.h"

#include <algorithm>

#include "cartesian/CartesianAxisDrawing.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"

std::vector<AxisTextRow> ListAxisTexts(const IPlotDoc& doc, const IPlotRefreshContext& view) {
  std::vector<AxisTextRow> rows;
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (!manager) return rows;
  ISourceDrawingMapper::DrawingMap bySource;
  manager->GetAllDrawings(bySource);
  for (const auto& [id, drawings] : bySource) {
    for (const IPlotDrawing* drawing : drawings) {
      const auto* axis = dynamic_cast<const CartesianAxisDrawing*>(drawing);
      const CartesianLineAxisDataSource* source = axis ? axis->GetAxisDataSource() : nullptr;
      if (!source) continue;
      for (const CartesianAxisDrawing::DrawnText& text : axis->GetDrawnTexts(view.GetViewID()))
        rows.push_back({.axis = source->GetAxisType(),
                        .text = text.text,
                        .box = text.box,
                        .title = text.title});
    }
  }
  // Axis by axis; each axis keeps its drawing order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AxisTextRow& a, const AxisTextRow& b) { return a.axis < b.axis; });
  return rows;
}
