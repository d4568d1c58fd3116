/*
 * Gives draggable hits their shared defaults: no tooltip, and a visit through the visitor's
 * BaseProbeDraggableHit overload.
 */
#include "plot/BaseProbeDraggableHit.h"

#include "probes/IPlotProbeHitVisitor.h"

BaseProbeDraggableHit::~BaseProbeDraggableHit() = default;

bool BaseProbeDraggableHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

void BaseProbeDraggableHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
