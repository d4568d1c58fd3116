/*
 * Joins two sorters into one drawing order: a visited drawing goes to the contour or the Cartesian
 * side, and the contour drawings are appended after the Cartesian curves.
 */
#include "contour/CCartesianContourDrawingSorter.h"

#include "cartesian/ICartesianDrawing.h"
#include "contour/CContourDrawing.h"

CCartesianContourDrawingSorter::CCartesianContourDrawingSorter() = default;

CCartesianContourDrawingSorter::~CCartesianContourDrawingSorter() = default;

void CCartesianContourDrawingSorter::Reset() {
  CartesianDrawingSorter::Reset();
  ResetContourDrawings();
}

void CCartesianContourDrawingSorter::AppendCurveDrawings(DrawingList& out) const {
  CartesianDrawingSorter::AppendCurveDrawings(out);
  AppendContourDrawings(out);
}

void CCartesianContourDrawingSorter::VisitDrawing(const IPlotDrawing& drawing) {
  // The contour test comes first and returns, so a drawing that is also Cartesian is not visited
  // twice; a drawing of neither kind is ignored.
  if (const auto* contour = dynamic_cast<const CContourDrawing*>(&drawing)) {
    const_cast<CContourDrawing*>(contour)->Accept(static_cast<IContourDrawingVisitor&>(*this));
    return;
  }
  if (const auto* cartesian = dynamic_cast<const ICartesianDrawing*>(&drawing))
    cartesian->Accept(static_cast<ICartesianDrawingVisitor&>(*this));
}
