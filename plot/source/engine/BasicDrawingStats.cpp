/*
 * Leaves the statistics unchanged for drawings that arrive at VisitDrawing.
 */
#include "engine/BasicDrawingStats.h"

BasicDrawingStats::~BasicDrawingStats() = default;

void BasicDrawingStats::VisitDrawing(const IPlotDrawing&) {}
