#pragma once
// The walk of a plot's drawings that the listings of what a picture shows share.
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"

// Calls fn with each drawing of the plot that is a T, source by source in id order; nothing
// before the plot has a display-type manager.
template <class T, class Fn>
void ForEachDrawingOf(const IPlotDoc& doc, Fn&& fn) {
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (manager == nullptr) return;
  ISourceDrawingMapper::DrawingMap bySource;
  manager->GetAllDrawings(bySource);
  for (const auto& [id, drawings] : bySource)
    for (const IPlotDrawing* drawing : drawings)
      if (const auto* wanted = dynamic_cast<const T*>(drawing)) fn(*wanted);
}
