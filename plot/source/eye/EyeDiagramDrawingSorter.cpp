/*
 * Places eye drawings in the Cartesian sorter's lists through the eye visits and corrects the
 * order of mask and histogram once the base has sorted. An eye drawing and a Cartesian one are
 * told apart in VisitDrawing, which serves as the target for both kinds of visit.
 */
#include "eye/EyeDiagramDrawingSorter.h"

#include <algorithm>

#include "eye/EyeDiagramHistogramDrawing.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "eye/IEyeDrawing.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDrawing.h"

namespace {

// The reference cast throws std::bad_cast for an eye drawing that is not a plot drawing, so the
// lists receive no null.
const IPlotDrawing& SortedDrawingOf(IEyeDrawing& drawing) {
  return dynamic_cast<const IPlotDrawing&>(drawing);
}

}  // namespace

EyeDiagramDrawingSorter::EyeDiagramDrawingSorter() = default;

EyeDiagramDrawingSorter::~EyeDiagramDrawingSorter() = default;

void EyeDiagramDrawingSorter::SortDrawings(DrawingList& drawings, const IPlotDrawing* front) const {
  CartesianDrawingSorter::SortDrawings(drawings, front);
  const auto mask = std::find_if(drawings.begin(), drawings.end(), [](const IPlotDrawing* d) {
    return dynamic_cast<const EyeDiagramMaskDrawing*>(d) != nullptr;
  });
  const auto histogram = std::find_if(drawings.begin(), drawings.end(), [](const IPlotDrawing* d) {
    return dynamic_cast<const EyeDiagramHistogramDrawing*>(d) != nullptr;
  });
  // Also when either is the drawing brought to the front (a histogram just shown is): which one
  // came last is not saved, so a loaded plot could not paint them the same.
  if (mask == drawings.end() || histogram == drawings.end() ||
      std::distance(drawings.begin(), mask) > std::distance(drawings.begin(), histogram))
    return;
  // The pointer is copied, inserted behind the histogram, and only then is the old entry erased:
  // grid, mask, curve, histogram becomes grid, curve, histogram, mask. This needs a list whose
  // iterators survive an insertion.
  const IPlotDrawing* maskDrawing = *mask;
  drawings.insert(std::next(histogram), maskDrawing);
  drawings.erase(mask);
}

void EyeDiagramDrawingSorter::VisitDrawing(const IPlotDrawing& drawing) {
  if (!AcceptEyeOrCartesian(drawing, *this, *this)) KX_ASSERT_TEXT(false, "0");
}

void EyeDiagramDrawingSorter::VisitHistogram(IEyeDrawing& drawing) {
  AddToLateList(SortedDrawingOf(drawing));
}

void EyeDiagramDrawingSorter::VisitMask(IEyeDrawing& drawing) {
  AddToLateList(SortedDrawingOf(drawing));
}

void EyeDiagramDrawingSorter::VisitCompositePMF(IEyeDrawing& drawing) {
  AddToStageZeroList(SortedDrawingOf(drawing));
}

void EyeDiagramDrawingSorter::VisitPMFCurve(IEyeDrawing& drawing) {
  AddToHeaderList(SortedDrawingOf(drawing));
}

void EyeDiagramDrawingSorter::VisitEyeCurve(IEyeDrawing& drawing) {
  AddToHeaderList(SortedDrawingOf(drawing));
}
