#include "interaction/CBaseMarkerMode.h"

#include "plot/IUIFSM.h"

namespace {
constexpr int kArrowCursor = 4;
constexpr UINT kEscape = 0x1B;
}  // namespace

int CBaseMarkerMode::GetCursorCode() const { return kArrowCursor; }

void CBaseMarkerMode::OnKeyDown(UINT ch, UINT) {
  if (ch != kEscape) return;
  Reset();
  m_pMachine->SetSelectionMode();
}
