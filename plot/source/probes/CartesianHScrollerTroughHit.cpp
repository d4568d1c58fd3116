/*
 * Forwards clicks on the scroller's trough to the scroller, with x alone and a request to refresh;
 * without a scroller they do nothing.
 */
#include "plot/CartesianHScrollerTroughHit.h"

#include "plot/ICartesianHorizScrollerImpl.h"

CartesianHScrollerTroughHit::~CartesianHScrollerTroughHit() = default;

std::unique_ptr<IPlotProbeHit> CartesianHScrollerTroughHit::Clone() const {
  return std::make_unique<CartesianHScrollerTroughHit>(*this);
}

bool CartesianHScrollerTroughHit::GetCursorCode(int& cursor) const {
  cursor = kCursor;
  return true;
}

void CartesianHScrollerTroughHit::OnButtonDown(int x, int, unsigned int,
                                               IPlotRefreshContext& context) {
  if (m_pScroller != nullptr) m_pScroller->ClickTrough(x, context, true);
}

// Windows can send a double-click message in place of the second button-down, so a quick second
// click has to act here as well.
void CartesianHScrollerTroughHit::OnDoubleClick(int x, int, IPlotRefreshContext& context) {
  if (m_pScroller != nullptr) m_pScroller->ClickTrough(x, context, true);
}
