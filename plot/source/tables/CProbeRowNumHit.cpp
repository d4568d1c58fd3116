/*
 * Carries the table and row of a hit on a row number to a visitor; Accept picks the overload for
 * this type, and Clone copies the table pointer without copying the table.
 */
#include "tables/CProbeRowNumHit.h"

#include "probes/IPlotProbeHitVisitor.h"
#include "tables/CTableDrawing.h"

CProbeRowNumHit::CProbeRowNumHit(IRectDrawingManipulator* manipulator, CTableDrawing* table,
                                 long row)
    : ProbeRepositionHit(manipulator, table, false, false, false), m_pTable(table), m_row(row) {}

CProbeRowNumHit::~CProbeRowNumHit() = default;

std::unique_ptr<IPlotProbeHit> CProbeRowNumHit::Clone() const {
  return std::make_unique<CProbeRowNumHit>(*this);
}

void CProbeRowNumHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
