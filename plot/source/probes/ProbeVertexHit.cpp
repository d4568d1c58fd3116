#include "probes/ProbeVertexHit.h"

#include "plot/ICurveDrawing.h"
#include "probes/IPlotProbeHitVisitor.h"

ProbeVertexHit::~ProbeVertexHit() = default;

bool ProbeVertexHit::GetTooltip(std::vector<AString>& lines) const {
  if (m_pCurve == nullptr) return false;
  lines.clear();
  m_pCurve->GetTooltipText(lines);
  return !lines.empty();
}

std::unique_ptr<IPlotProbeHit> ProbeVertexHit::Clone() const {
  return std::make_unique<ProbeVertexHit>(*this);
}

void ProbeVertexHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
