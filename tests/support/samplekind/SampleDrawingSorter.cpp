/*
 * Sends drawings that reach the generic visit to the header list.
 */
#include "support/samplekind/SampleDrawingSorter.h"

SampleDrawingSorter::~SampleDrawingSorter() = default;

void SampleDrawingSorter::VisitDrawing(const IPlotDrawing& drawing) { AddToHeaderList(drawing); }
