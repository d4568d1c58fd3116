#pragma once
// The drawing order of the Smith contour plot: the polar chart's order (grid and circle axis
// with the header group), with the contour drawings among the curves.
#include "contour/CContourDrawingSorter.h"
#include "plot/PlotApi.h"
#include "polar/PolarDrawingSorter.h"

class PLOT_API CSmithContourDrawingSorter : public PolarDrawingSorter,
                                            public CContourDrawingSorter {
 public:
  CSmithContourDrawingSorter();
  ~CSmithContourDrawingSorter() override;

  void Reset() override;
  void AppendCurveDrawings(DrawingList& out) const override;
  // A contour drawing is collected; a polar chart drawing goes to its polar visit; anything
  // else is ignored.
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
