#include "probes/ProbeCurveHit.h"

#include "plot/ICurveDrawing.h"
#include "probes/IPlotProbeHitVisitor.h"

ProbeCurveHit::~ProbeCurveHit() = default;

bool ProbeCurveHit::GetTooltip(std::vector<AString>& lines) const {
  if (m_pCurve == nullptr) return false;
  lines.clear();
  m_pCurve->GetTooltipText(lines);
  return !lines.empty();
}

std::unique_ptr<IPlotProbeHit> ProbeCurveHit::Clone() const {
  return std::make_unique<ProbeCurveHit>(*this);
}

void ProbeCurveHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
