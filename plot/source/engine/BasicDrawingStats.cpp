#include "plot/BasicDrawingStats.h"

BasicDrawingStats::~BasicDrawingStats() = default;

void BasicDrawingStats::VisitDrawing(const IPlotDrawing&) {}
