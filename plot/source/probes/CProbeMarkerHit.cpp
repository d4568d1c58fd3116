#include "probes/CProbeMarkerHit.h"

#include "probes/IPlotProbeHitVisitor.h"

CProbeMarkerHit::~CProbeMarkerHit() = default;

bool CProbeMarkerHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> CProbeMarkerHit::Clone() const {
  return std::make_unique<CProbeMarkerHit>(*this);
}

void CProbeMarkerHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
