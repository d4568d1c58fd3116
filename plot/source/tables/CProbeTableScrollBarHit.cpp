/*
 * Records the table, scroll bar part and value of a hit and hands them to a visitor through
 * Accept; a clone points at the same table, which the hit does not own.
 */
#include "tables/CProbeTableScrollBarHit.h"

#include "probes/IPlotProbeHitVisitor.h"

CProbeTableScrollBarHit::CProbeTableScrollBarHit(CTableDrawing* table, int part, long value)
    : m_pTable(table), m_part(part), m_value(value) {}

CProbeTableScrollBarHit::~CProbeTableScrollBarHit() = default;

bool CProbeTableScrollBarHit::GetTooltip(std::vector<AString>&) const { return false; }

std::unique_ptr<IPlotProbeHit> CProbeTableScrollBarHit::Clone() const {
  return std::make_unique<CProbeTableScrollBarHit>(*this);
}

void CProbeTableScrollBarHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
