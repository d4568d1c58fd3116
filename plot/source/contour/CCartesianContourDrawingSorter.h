#pragma once
// The drawing order of the Cartesian contour plot: the Cartesian order, with the contour
// drawings among the curves.
#include "cartesian/CartesianDrawingSorter.h"
#include "contour/CContourDrawingSorter.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianContourDrawingSorter : public CartesianDrawingSorter,
                                                public CContourDrawingSorter {
 public:
  CCartesianContourDrawingSorter();
  ~CCartesianContourDrawingSorter() override;

  void Reset() override;
  void AppendCurveDrawings(DrawingList& out) const override;
  // A contour drawing is collected; a Cartesian drawing goes to its Cartesian visit.
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
