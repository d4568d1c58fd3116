/*
 * Ties a hit on a legend's marker row to the legend and the marker, neither of which it owns, and
 * gives the base the legend's table as the drawing to move.
 */
#include "tables/CProbeLegendMarkerHit.h"

#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CBaseLegendDrawing.h"

CProbeLegendMarkerHit::CProbeLegendMarkerHit(IRectDrawingManipulator* manipulator,
                                             CBaseLegendDrawing* legend,
                                             const IPlotDataSource* marker)
    : ProbeRepositionHit(manipulator, legend ? &legend->GetTable() : nullptr, false, true, false),
      m_pLegend(legend),
      m_pMarker(marker) {}

CProbeLegendMarkerHit::~CProbeLegendMarkerHit() = default;

bool CProbeLegendMarkerHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> CProbeLegendMarkerHit::Clone() const {
  return std::make_unique<CProbeLegendMarkerHit>(*this);
}

void CProbeLegendMarkerHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

// Without a legend to ask, hovering counts as highlighting; otherwise the legend's current flag
// decides.
bool CProbeLegendMarkerHit::IsHighlightOnHover() const {
  return !m_pLegend || m_pLegend->GetHighlightOnHover();
}
