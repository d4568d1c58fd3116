#include "cartesian/CartesianDrawingSorter.h"

#include <algorithm>

#include "cartesian/CartesianHorizScrollerDrawing.h"

CartesianDrawingSorter::CartesianDrawingSorter() = default;

CartesianDrawingSorter::~CartesianDrawingSorter() = default;

void CartesianDrawingSorter::VisitHorizScrollerDrawing(const IPlotDrawing& drawing) {
  AddToHeaderList(drawing);
}

void CartesianDrawingSorter::VisitXMarkerDrawing(const IPlotDrawing& drawing) {
  AddToAnnotationList(drawing);
}

void CartesianDrawingSorter::VisitYAxisDrawing(const IPlotDrawing& drawing) {
  AddToHeaderList(drawing);
}

void CartesianDrawingSorter::VisitXAxisDrawing(const IPlotDrawing& drawing) {
  AddToHeaderList(drawing);
}

void CartesianDrawingSorter::VisitGridDrawing(const IPlotDrawing& drawing) {
  AddToHeaderList(drawing);
}

// The scroller is made when it is first shown, mostly after the graph's axes and grid, and a
// loaded plot makes it before them: drawn after them in every plot, it paints the same where a
// small window makes them meet, however the plot came to show it.
void CartesianDrawingSorter::OrderHeaderDrawings(DrawingList& drawings) const {
  std::stable_partition(drawings.begin(), drawings.end(), [](const IPlotDrawing* drawing) {
    return dynamic_cast<const CartesianHorizScrollerDrawing*>(drawing) == nullptr;
  });
}
