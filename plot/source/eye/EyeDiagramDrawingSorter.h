#pragma once
// The drawing order of eye plots: the Cartesian order, with the eye and statistical eye curves
// among the header drawings (grids and axes), the composite cloud just before the plain curves,
// and the histogram and mask right after them, below the annotations.
#include "cartesian/CartesianDrawingSorter.h"
#include "eye/IEyeDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API EyeDiagramDrawingSorter : public CartesianDrawingSorter, public IEyeDrawingVisitor {
 public:
  EyeDiagramDrawingSorter();
  ~EyeDiagramDrawingSorter() override;

  // The base order, with the histogram always before the mask (the mask is drawn over it)
  // whichever of the two the view lists first or brings to the front: a loaded plot paints as
  // the saved one did.
  void SortDrawings(DrawingList& drawings, const IPlotDrawing* front) const override;

  // An eye drawing goes to its eye visit, a Cartesian drawing to its Cartesian visit; anything
  // else is reported and left out.
  void VisitDrawing(const IPlotDrawing& drawing) override;

  // --- IEyeDrawingVisitor
  void VisitHistogram(IEyeDrawing& drawing) override;
  void VisitMask(IEyeDrawing& drawing) override;
  void VisitCompositePMF(IEyeDrawing& drawing) override;
  void VisitPMFCurve(IEyeDrawing& drawing) override;
  void VisitEyeCurve(IEyeDrawing& drawing) override;
};
