/*
 * Lets a probe on a legend's curve entry act as a handle for moving the table, and offers the
 * curve's text as a tooltip. It holds plain pointers to the legend and the curve and owns neither,
 * so both must outlive the hit and its clones.
 */
#include "tables/ProbeLegendCurveHit.h"

#include "plot/IPlotDataSource.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/ICurveLegend.h"

ProbeLegendCurveHit::ProbeLegendCurveHit(IRectDrawingManipulator* manipulator, ICurveLegend* legend,
                                         const IPlotDataSource* curve, bool movable)
    : ProbeRepositionHit(manipulator, legend ? &legend->GetTable() : nullptr, false, movable,
                         false),
      m_pLegend(legend),
      m_pCurve(curve) {}

ProbeLegendCurveHit::~ProbeLegendCurveHit() = default;

bool ProbeLegendCurveHit::GetTooltip(std::vector<AString>& lines) const {
  if (!m_pLegend || !m_pCurve) return false;
  const long id = m_pCurve->GetID();
  std::vector<CTableCell*> cells;
  // The count is tested first, because front() on an empty list is undefined.
  if (m_pLegend->GetTable().FindCellsById(cells, id) == 0 || !cells.front()->IsTruncated())
    return false;
  // A tooltip needs text: a curve whose lines are all switched off since it was drawn has none.
  const std::size_t before = lines.size();
  return m_pLegend->GetTable().GetCellTooltip(lines, id) && lines.size() > before;
}

std::unique_ptr<IPlotProbeHit> ProbeLegendCurveHit::Clone() const {
  return std::make_unique<ProbeLegendCurveHit>(*this);
}

void ProbeLegendCurveHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

bool ProbeLegendCurveHit::IsHighlightCurveOnHover() const {
  // Without a legend to ask, the curve is highlighted.
  return !m_pLegend || m_pLegend->GetHighlightCurveOnHover();
}
