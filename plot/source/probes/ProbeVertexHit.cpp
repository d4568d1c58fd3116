/*
 * Answers with the same text as a hit on the curve's line; the indices and the segment tag do not
 * affect it and are there for the visitor.
 */
#include "probes/ProbeVertexHit.h"

#include "plot/ICurveDrawing.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "probes/ProbeCurveHit.h"

ProbeVertexHit::~ProbeVertexHit() = default;

bool ProbeVertexHit::GetTooltip(std::vector<AString>& lines) const {
  return ProbeCurveHit::GetCurveTooltip(m_pCurve, lines);
}

std::unique_ptr<IPlotProbeHit> ProbeVertexHit::Clone() const {
  return std::make_unique<ProbeVertexHit>(*this);
}

void ProbeVertexHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
