/*
 * Hands a header drawing's pointer to a visitor; clones share the pointer and do not own the
 * drawing.
 */
#include "probes/ProbeHeaderHit.h"

#include "probes/IPlotProbeHitVisitor.h"

ProbeHeaderHit::~ProbeHeaderHit() = default;

bool ProbeHeaderHit::GetTooltip(std::vector<AString>& lines) const {
  // Lines from an earlier hit must not survive in a reused vector.
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> ProbeHeaderHit::Clone() const {
  return std::make_unique<ProbeHeaderHit>(*this);
}

void ProbeHeaderHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
