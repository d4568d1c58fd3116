/*
 * Links a hit on a table body cell to that table's tooltip: the cell id is kept for the lookup,
 * while the base receives the manipulator and the movable flag.
 */
#include "tables/CProbeCellHit.h"

#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CTableDrawing.h"

CProbeCellHit::CProbeCellHit(IRectDrawingManipulator* manipulator, CTableDrawing* table,
                             long cellID, bool movable)
    : ProbeRepositionHit(manipulator, table, false, movable, false),
      m_pTable(table),
      m_cellID(cellID) {}

CProbeCellHit::~CProbeCellHit() = default;

// Without a table it answers false, with the lines already emptied.
bool CProbeCellHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return m_pTable && m_pTable->GetCellTooltip(lines, m_cellID);
}

std::unique_ptr<IPlotProbeHit> CProbeCellHit::Clone() const {
  return std::make_unique<CProbeCellHit>(*this);
}

void CProbeCellHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
