// The plot view's message map and input routing: what the 3D view library takes and what goes
// to the plot kind's UI controller, plus the note, accumulate and new-window commands.
#include "engine/PlotMenuCommandIds.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/view/View3DCommands.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/wnd/CFrameWnd.h"
#include "plot/BasePlotView.h"
#include "plot/CursorManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IUIFSM.h"
#include "plot/IUIInteractor.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"

namespace {

constexpr UINT kCmdPageSetup = 57605;
constexpr UINT kCmdNewWindow = 57648;
// A note placed from the context menu keeps this far from the right and bottom edges.
constexpr int kMaxNoteLogical = 9500;

}  // namespace

BEGIN_MESSAGE_MAP(BasePlotView, BasicDocBased3DView)
ON_WM_CONTEXTMENU()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SIZE()
ON_COMMAND(plotcmd::kCopyImage, OnCopyImage)
ON_COMMAND(plotcmd::kAddNote, OnAddNote)
ON_COMMAND(plotcmd::kAccumulate, OnToggleAccumulate)
ON_UPDATE_COMMAND_UI(plotcmd::kAccumulate, OnUpdateAccumulate)
ON_UPDATE_COMMAND_UI(kCmdPageSetup, OnUpdatePageSetup)
ON_WM_SETCURSOR()
ON_COMMAND(kCmdNewWindow, OnNewWindow)
END_MESSAGE_MAP()

void BasePlotView::OnLButtonDown(UINT flags, CPoint point) {
  if (!IsLayoutValid()) return;
  m_lastMousePoint = CPoint(-1, -1);
  // In the 3D view library's zoom or pan mode a press starts that library's drag, which the
  // moves and the release then follow; every other press is the state machine's.
  const UINT mode = GetDragMode();
  const bool libraryDrag = mode == view3d::kCmdDragZoom || mode == view3d::kCmdDragPan;
  if (!IsInNormalState() || GetColorKeyHit(point) || libraryDrag) {
    CView3D::OnLButtonDown(flags, point);
    return;
  }
  GetUIController().OnLButtonDown(point.x, point.y, flags);
}

void BasePlotView::OnLButtonUp(UINT flags, CPoint point) {
  m_lastMousePoint = CPoint(-1, -1);
  if (!IsInNormalState() || GetColorKeyHit(point)) {
    CView3D::OnLButtonUp(flags, point);
    return;
  }
  GetUIController().OnLButtonUp(point.x, point.y);
}

void BasePlotView::OnMouseMove(UINT flags, CPoint point) {
  if (!IsLayoutValid() || point == m_lastMousePoint) return;
  m_lastMousePoint = point;
  OnMouseMove2(flags, point, false);
  // Only the active view updates the coordinate read-out; every view shows what is under the
  // mouse.
  if (m_bCoordinateReadOut && m_doc.IsActiveView(this))
    m_doc.SetScreenXYToCoordinateBar(point.x, point.y, *this, m_doc.GetPlotCoordinate());
  if (IsInNormalState()) GetUIController().OnMouseMove(point.x, point.y);
}

void BasePlotView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (!IsLayoutValid()) return;
  m_lastMousePoint = CPoint(-1, -1);
  if (!IsInNormalState()) {
    CView3D::OnKeyDown(ch, repeat, flags);
    return;
  }
  if (!ProcessKey(ch, repeat, flags)) GetUIController().OnKeyDown(ch, flags);
}

void BasePlotView::OnKeyUp(UINT, UINT, UINT) {
  if (IsLayoutValid()) m_lastMousePoint = CPoint(-1, -1);
}

BOOL BasePlotView::OnMouseWheel(UINT flags, short delta, CPoint screenPoint) {
  CPoint client = screenPoint;
  if (GetSafeHwnd()) ScreenToClient(&client);
  GetUIController().OnMouseWheel(client.x, client.y, delta, flags);
  return CView3D::OnMouseWheel(flags, delta, screenPoint);
}

void BasePlotView::OnLButtonDblClk(UINT flags, CPoint point) {
  if (!IsLayoutValid()) return;
  m_lastMousePoint = CPoint(-1, -1);
  if (!OnButtonDblClick(flags | MK_LBUTTON, point))
    GetUIController().OnLButtonDblClk(point.x, point.y);
}

void BasePlotView::OnSize(UINT type, int cx, int cy) {
  m_lastMousePoint = CPoint(-1, -1);
  if (cx != 0 && cy != 0) InvalidateLayout(false);
  CView3D::OnSize(type, cx, cy);
  NotifyDesktop();
}

BOOL BasePlotView::OnSetCursor(CWnd*, UINT, UINT) {
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  if (GetSafeHwnd()) ScreenToClient(&cursor);
  if (IsInteracting()) return TRUE;
  CursorManager::Instance().SetCursorForType(GetUIFSM().GetCursorCode(), &m_doc);
  return TRUE;
}

void BasePlotView::OnAddNote() {
  CPoint at = m_lastRightClick;
  m_lastRightClick = CPoint(0, 0);
  if (at.x > kMaxNoteLogical) at.x = kMaxNoteLogical;
  if (at.y > kMaxNoteLogical) at.y = kMaxNoteLogical;
  m_doc.AddNote(at);
}

void BasePlotView::OnToggleAccumulate() { m_doc.ToggleAccumulateMode(); }

void BasePlotView::OnUpdateAccumulate(CCmdUI* cmdUI) {
  cmdUI->SetCheck(m_doc.GetAccumulateMode() ? 1 : 0);
}

void BasePlotView::OnUpdatePageSetup(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }

void BasePlotView::OnNewWindow() {
  IPlotOwner* owner = m_doc.GetPlotOwner();
  if (owner && owner->RefusesNewWindow()) return;
  CFrameWnd* frame = GetParentFrame();
  if (!frame) {
    KX_FAIL("a new window needs the view's parent frame");
    return;
  }
  frame->SendMessage(kCmdNewWindow, 0, 0);
}
