/*
 * Supplies the visitor's destructor and a row-number Visit that does nothing, so visitors may
 * leave it out.
 */
#include "probes/IPlotProbeHitVisitor.h"

IPlotProbeHitVisitor::~IPlotProbeHitVisitor() = default;

void IPlotProbeHitVisitor::Visit(CProbeRowNumHit&) {}
