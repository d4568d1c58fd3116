/*
 * Defines the destructor through which hits and their clones are destroyed.
 */
#include "plot/IPlotProbeHit.h"

IPlotProbeHit::~IPlotProbeHit() = default;
