/*
 * Turns a button press on a tree box into a toggle of the stored legend node; with a null legend
 * the press does nothing.
 */
#include "tables/CProbeTreeNodeHit.h"

#include "tables/CDigitalLegendDrawing.h"

CProbeTreeNodeHit::~CProbeTreeNodeHit() = default;

std::unique_ptr<IPlotProbeHit> CProbeTreeNodeHit::Clone() const {
  return std::make_unique<CProbeTreeNodeHit>(*this);
}

bool CProbeTreeNodeHit::GetCursorCode(int& cursor) const {
  cursor = kCursor;
  return true;
}

void CProbeTreeNodeHit::OnButtonDown(int, int, unsigned int, IPlotRefreshContext& context) {
  if (m_pLegend) m_pLegend->ToggleTreeItem(m_node, context);
}
