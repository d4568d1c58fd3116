/*
 * Files the polar grid and the circle axis in the base sorter's header list as each is visited.
 */
#include "polar/PolarDrawingSorter.h"

#include "polar/PolarCircleAxisDrawing.h"
#include "polar/PolarGridDrawing.h"

PolarDrawingSorter::PolarDrawingSorter() = default;

PolarDrawingSorter::~PolarDrawingSorter() = default;

void PolarDrawingSorter::VisitGridDrawing(const PolarGridDrawing& drawing) {
  AddToHeaderList(drawing);
}

void PolarDrawingSorter::VisitCircleAxisDrawing(const PolarCircleAxisDrawing& drawing) {
  AddToHeaderList(drawing);
}
