/*
 * Forwards drawings that are also polar drawings to their own visit, and drops the others.
 */
#include "polar/BasePolarDrawingVisitor.h"

#include "plot/IPlotDrawing.h"
#include "polar/IPolarDrawing.h"

BasePolarDrawingVisitor::~BasePolarDrawingVisitor() = default;

void BasePolarDrawingVisitor::VisitDrawing(const IPlotDrawing& drawing) {
  if (const auto* polar = dynamic_cast<const IPolarDrawing*>(&drawing)) polar->Accept(*this);
}
