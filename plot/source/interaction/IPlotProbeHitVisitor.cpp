/*
 * The visit of a CProbeRowNumHit does nothing here; the destructor is defined out of line.
 */
#include "plot/IPlotProbeHitVisitor.h"

IPlotProbeHitVisitor::~IPlotProbeHitVisitor() = default;

void IPlotProbeHitVisitor::Visit(CProbeRowNumHit&) {}
