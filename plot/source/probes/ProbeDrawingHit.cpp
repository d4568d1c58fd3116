/*
 * Carries its tooltip text by value, so the hit and its clones answer without going back to the
 * drawing, which they know by ID only.
 */
#include "probes/ProbeDrawingHit.h"

#include "probes/IPlotProbeHitVisitor.h"

ProbeDrawingHit::ProbeDrawingHit(long drawingID) : m_drawingID(drawingID) {}

ProbeDrawingHit::ProbeDrawingHit(long drawingID, std::vector<AString> lines)
    : m_lines(std::move(lines)), m_drawingID(drawingID) {}

ProbeDrawingHit::ProbeDrawingHit(long drawingID, const AString& line)
    : m_lines{line}, m_drawingID(drawingID) {}

ProbeDrawingHit::~ProbeDrawingHit() = default;

bool ProbeDrawingHit::GetTooltip(std::vector<AString>& lines) const {
  // Replaces the caller's lines; a hit made with an ID alone empties them.
  lines = m_lines;
  return !lines.empty();
}

std::unique_ptr<IPlotProbeHit> ProbeDrawingHit::Clone() const {
  return std::make_unique<ProbeDrawingHit>(*this);
}

void ProbeDrawingHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
