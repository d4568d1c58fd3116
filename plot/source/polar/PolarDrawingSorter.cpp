#include "polar/PolarDrawingSorter.h"

PolarDrawingSorter::PolarDrawingSorter() = default;

PolarDrawingSorter::~PolarDrawingSorter() = default;

// Not yet: the chart's drawings are told apart by their polar visitor face once they exist
// («polar charts drawn»); until then every drawing of no base kind is a chart drawing.
void PolarDrawingSorter::VisitDrawing(const IPlotDrawing& drawing) { AddToHeaderList(drawing); }
