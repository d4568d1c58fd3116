/*
 * Asks the curve for its text on each call and keeps only its pointer, so the curve must outlive
 * the hit and its clones.
 */
#include "probes/ProbeCurveHit.h"

#include <vector>

#include "plot/ICurveDrawing.h"
#include "probes/IPlotProbeHitVisitor.h"

ProbeCurveHit::~ProbeCurveHit() = default;

bool ProbeCurveHit::GetCurveTooltip(const ICurveDrawing* curve, std::vector<AString>& lines) {
  if (curve == nullptr) return false;
  lines.clear();
  curve->GetTooltipText(lines);
  // Dropping blanks first lets the answer mean visible text: {"", "A"} gives {"A"} and true, {""}
  // gives false.
  std::erase_if(lines, [](const AString& line) { return line.IsEmpty(); });
  return !lines.empty();
}

bool ProbeCurveHit::GetTooltip(std::vector<AString>& lines) const {
  return GetCurveTooltip(m_pCurve, lines);
}

std::unique_ptr<IPlotProbeHit> ProbeCurveHit::Clone() const {
  return std::make_unique<ProbeCurveHit>(*this);
}

void ProbeCurveHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
