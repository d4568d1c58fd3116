#include "cartesian/CartesianDrawingSorter.h"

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
