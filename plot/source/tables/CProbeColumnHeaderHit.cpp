/*
 * Represents a hit on a column header, handing the manipulator and movable flag to the base and
 * keeping the table and column for the sort hint.
 */
#include "tables/CProbeColumnHeaderHit.h"

#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CTableDrawing.h"

CProbeColumnHeaderHit::CProbeColumnHeaderHit(IRectDrawingManipulator* manipulator,
                                             CTableDrawing* table, long column, bool movable)
    : ProbeRepositionHit(manipulator, table, false, movable, true),
      m_pTable(table),
      m_column(column) {}

CProbeColumnHeaderHit::~CProbeColumnHeaderHit() = default;

// The flag is read from the table on each call, so the hint follows its current state rather than
// that at the time of the hit.
bool CProbeColumnHeaderHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  if (!m_pTable || !m_pTable->IsColumnHeaderFlagSet(static_cast<int>(m_column))) return false;
  lines.push_back(L"Space Click to sort");
  return true;
}

std::unique_ptr<IPlotProbeHit> CProbeColumnHeaderHit::Clone() const {
  return std::make_unique<CProbeColumnHeaderHit>(*this);
}

void CProbeColumnHeaderHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

IPlotDrawing* CProbeColumnHeaderHit::GetTableDrawing() const { return m_pTable; }
