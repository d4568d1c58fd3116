#include "eye/EyeDiagramDrawingSorter.h"

#include "eye/IEyeDrawing.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDrawing.h"

namespace {

const IPlotDrawing& SortedDrawingOf(IEyeDrawing& drawing) {
  return dynamic_cast<const IPlotDrawing&>(drawing);
}

}  // namespace

EyeDiagramDrawingSorter::EyeDiagramDrawingSorter() = default;

EyeDiagramDrawingSorter::~EyeDiagramDrawingSorter() = default;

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
