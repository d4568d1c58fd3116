/*
 * Gives reflection hits their shared defaults: no tooltip, and a visit through the visitor's
 * BaseProbeReflectionHit overload.
 */
#include "plot/BaseProbeReflectionHit.h"

#include "probes/IPlotProbeHitVisitor.h"

BaseProbeReflectionHit::~BaseProbeReflectionHit() = default;

bool BaseProbeReflectionHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

void BaseProbeReflectionHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
