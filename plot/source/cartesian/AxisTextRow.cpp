/*
 * Collects the texts that a plot's Cartesian axis drawings have drawn in one view into a flat list
 * of rows sorted by axis.
 */
#include "plot/AxisTextRow.h"

#include <algorithm>

#include "cartesian/CartesianAxisDrawing.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "engine/DrawingWalk.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"

std::vector<AxisTextRow> ListAxisTexts(const IPlotDoc& doc, const IPlotRefreshContext& view) {
  std::vector<AxisTextRow> rows;
  ForEachDrawingOf<CartesianAxisDrawing>(doc, [&](const CartesianAxisDrawing& axis) {
    const CartesianLineAxisDataSource* source = axis.GetAxisDataSource();
    // A row takes its axis type from the source, so an axis drawing without a source adds no rows.
    if (!source) return;
    for (const CartesianAxisDrawing::DrawnText& text : axis.GetDrawnTexts(view.GetViewID()))
      rows.push_back(
          {.axis = source->GetAxisType(), .text = text.text, .box = text.box, .title = text.title});
  });
  // Axis by axis; each axis keeps its drawing order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AxisTextRow& a, const AxisTextRow& b) { return a.axis < b.axis; });
  return rows;
}
