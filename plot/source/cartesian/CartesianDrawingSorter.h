#pragma once
// The drawing order of the Cartesian family: scroller, axes and grid go with the header group
// (below curves and annotations), the scroller last of them; x-markers go with the annotations,
// and an x-marker that is the front drawing is drawn right after them.
#include "cartesian/BaseCartesianDrawingVisitor.h"
#include "engine/BaseDrawingSorter.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianDrawingSorter : public BaseDrawingSorter,
                                        public BaseCartesianDrawingVisitor {
 public:
  CartesianDrawingSorter();
  ~CartesianDrawingSorter() override;

  void VisitHorizScrollerDrawing(const IPlotDrawing& drawing) override;
  void VisitXMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitYAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitXAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitGridDrawing(const IPlotDrawing& drawing) override;

 protected:
  void OrderHeaderDrawings(DrawingList& drawings) const override;
};
