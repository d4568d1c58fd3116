/*
 * A dynamic cast looks for the Cartesian interface, and a drawing that has it is handed this same
 * visitor.
 */
#include "cartesian/BaseCartesianDrawingVisitor.h"

#include "cartesian/ICartesianDrawing.h"
#include "plot/IPlotDrawing.h"

BaseCartesianDrawingVisitor::~BaseCartesianDrawingVisitor() = default;

void BaseCartesianDrawingVisitor::VisitDrawing(const IPlotDrawing& drawing) {
  if (const auto* cartesian = dynamic_cast<const ICartesianDrawing*>(&drawing))
    cartesian->Accept(*this);
}
