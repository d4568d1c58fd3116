/*
 * Merges two sorters into one drawing order: polar drawings and contour drawings are kept by
 * separate bases, so resetting and appending must address both.
 */
#include "contour/CSmithContourDrawingSorter.h"

#include "contour/CContourDrawing.h"

CSmithContourDrawingSorter::CSmithContourDrawingSorter() = default;

CSmithContourDrawingSorter::~CSmithContourDrawingSorter() { ResetContourDrawings(); }

void CSmithContourDrawingSorter::Reset() {
  PolarDrawingSorter::Reset();
  ResetContourDrawings();
}

void CSmithContourDrawingSorter::AppendCurveDrawings(DrawingList& out) const {
  PolarDrawingSorter::AppendCurveDrawings(out);
  AppendContourDrawings(out);
}

void CSmithContourDrawingSorter::VisitDrawing(const IPlotDrawing& drawing) {
  if (const auto* contour = dynamic_cast<const CContourDrawing*>(&drawing)) {
    const_cast<CContourDrawing*>(contour)->Accept(static_cast<IContourDrawingVisitor&>(*this));
    // Returning here keeps a contour drawing from also reaching the polar visit.
    return;
  }
  PolarDrawingSorter::VisitDrawing(drawing);
}
