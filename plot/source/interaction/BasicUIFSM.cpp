#include "plot/BasicUIFSM.h"

namespace {

// The cursor kind of the arrow (any kind the cursor manager does not name).
constexpr int kArrowCursor = 0;

}  // namespace

BasicUIFSM::BasicUIFSM(IPlotView& view, ISelectionManager&, ISourceDrawingMapper*, IPlotSnapEngine*)
    : m_view(view) {}

BasicUIFSM::~BasicUIFSM() = default;

void BasicUIFSM::OnMouseMove(int, int) {}

void BasicUIFSM::OnLButtonUp(int, int) {}

void BasicUIFSM::OnLButtonDown(int, int, UINT) {}

void BasicUIFSM::OnMouseWheel(int, int, short, UINT) {}

void BasicUIFSM::OnLButtonDblClk(int, int) {}

void BasicUIFSM::OnKeyDown(UINT, UINT) {}

void BasicUIFSM::AddContextMenuItems(CMenu*) {}

int BasicUIFSM::GetCursorType(IPlotDoc&) const { return kArrowCursor; }

void BasicUIFSM::MoveTo(int, int) {}

void BasicUIFSM::OnKey(UINT, UINT) {}

void BasicUIFSM::Reset() {}

void BasicUIFSM::SetSelectionMode() {}

void BasicUIFSM::SetMarkerMode() {}

void BasicUIFSM::SetDeltaMarkerMode() {}

IUIInteractor* BasicUIFSM::GetCurrentMode() { return this; }
