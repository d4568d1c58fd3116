/*
 * Carries a hit grid line as plain values: its end points, index and orientation are fixed at
 * construction, while the table is only pointed to, so a clone refers to the same table.
 */
#include "tables/CProbeGridLineHit.h"

#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CTableDrawing.h"

CProbeGridLineHit::CProbeGridLineHit(CTableDrawing* table, long index, int x0, int y0, int x1,
                                     int y1, bool vertical, bool headerLine)
    : m_pTable(table),
      m_x0(x0),
      m_y0(y0),
      m_x1(x1),
      m_y1(y1),
      m_index(index),
      m_bVertical(vertical),
      m_bHeaderLine(headerLine) {}

CProbeGridLineHit::~CProbeGridLineHit() = default;

bool CProbeGridLineHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> CProbeGridLineHit::Clone() const {
  return std::make_unique<CProbeGridLineHit>(*this);
}

void CProbeGridLineHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

IPlotDrawing* CProbeGridLineHit::GetTableDrawing() const { return m_pTable; }

// Asks the table at the time of the call; without a table the answer is false.
bool CProbeGridLineHit::IsWholeTableSelection() const {
  return m_pTable && m_pTable->IsWholeTableRegion();
}
