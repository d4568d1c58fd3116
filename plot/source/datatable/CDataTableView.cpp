/*
 * Connects a data table plot to the window system: context menu, wheel, find dialog, clipboard and
 * printing. The scroll, reset, copy and print handlers fetch the table drawing anew through
 * GetDataTableDrawing, check it for null and leave the work to it. A print job runs in a fixed
 * order: OnBeginPrinting has the table start printing and sets the last page, OnPrint selects a
 * page before the base prints it, and OnEndPrinting ends the job. Without a printing drawing the
 * page count is 0.
 */
#include "datatable/CDataTableView.h"

#include <cstring>
#include <string>

#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableDrawingForPrinting.h"
#include "datatable/CDataTableFindDlg.h"
#include "datatable/CDataTableLayoutManager.h"
#include "engine/PlotMenuCommandIds.h"
#include "kxcore/diag/Assert.h"
#include "kxface/menu/MenuFunctions.h"
#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CPrintInfo.h"
#include "mfc/menu/CMenu.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "win32/WinClipboard.h"
#include "win32/WinMenu.h"

namespace {

// The host's command left alone in the "&Edit" popup's submenu.
constexpr UINT kHostLoneCommand = 41054;
const char* const kMarkerMenuText = "&Marker";

void InsertModuleMenu(CMenu* target, UINT id, int& pos) {
  CMenu menu;
  if (target && menu.LoadMenu(id)) InsertMenuItemsIntoBaseMenu(target, &menu, pos, true);
}

void AppendModuleMenu(CMenu* target, UINT id) {
  int pos = target->GetMenuItemCount();
  InsertModuleMenu(target, id, pos);
}

// The position of the item with this text among the menu's own items; -1 when none has it.
int FindItemByText(const CMenu& menu, const char* text) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    CString item;
    menu.GetMenuString(static_cast<UINT>(pos), item, MF_BYPOSITION);
    if (item == text) return pos;
  }
  return -1;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDataTableView, BasePlotView)

BEGIN_MESSAGE_MAP(CDataTableView, BasePlotView)
ON_COMMAND(CDataTableView::kCmdFind, OnFind)
ON_COMMAND(CDataTableView::kCmdResetColumnSequence, OnResetColumnSequence)
ON_COMMAND(CDataTableView::kCmdCopyPage, OnCopyPage)
END_MESSAGE_MAP()

CDataTableView::CDataTableView(IPlotDoc& doc) : BasePlotView(doc) {
  MakeStateMachine(doc);
  m_pLayoutManager = std::make_unique<CDataTableLayoutManager>(doc, *this);
}

CDataTableView::~CDataTableView() {
  // The state machine and layout manager go first, while the base view still exists. ForgetView is
  // there so that the shared find dialog does not keep a pointer to a destroyed view.
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
  CDataTableFindDlg::ForgetView(this);
}

CDataTableDrawing* CDataTableView::GetDataTableDrawing() const {
  auto* manager = dynamic_cast<CDataTableDisplayTypeManager*>(GetPlotDoc().GetDisplayTypeManager());
  CDataTableCurveMediator* mediator = manager ? manager->GetDataTableMediator() : nullptr;
  return mediator ? mediator->GetDataTableDrawing() : nullptr;
}

IPlotDrawingLayoutManager& CDataTableView::DoGetLayoutManager() { return *m_pLayoutManager; }

void CDataTableView::DoUpdatePlotContextMenu(CMenu* menu) {
  BasePlotView::DoUpdatePlotContextMenu(menu);
  if (!menu) return;
  // Makes MFC look up menu resources in this module rather than the host's. It holds until the
  // method returns, so it must come before the menus are loaded.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (CMenu* edit = FindMenuContainingID(menu, plotmenu::kEditPlaceHolder)) {
    AppendModuleMenu(edit, plotmenu::kSeparator);
    AppendModuleMenu(edit, plotmenu::kDataTable);
  }
  AppendModuleMenu(menu, plotmenu::kDataTableColumn);
  if (const int marker = FindItemByText(*menu, kMarkerMenuText); marker >= 0) {
    menu->DeleteMenu(static_cast<UINT>(marker), MF_BYPOSITION);
    CleanupSeparators(menu);
  }
  if (CMenu* host = FindMenuContainingID(menu, kHostLoneCommand)) {
    // Deleting from the bottom keeps the positions still to be visited valid. For A, B, X, C, D
    // with X the command to keep, positions 4 and 3 go first, then position 0 twice, leaving X
    // alone.
    for (int pos = host->GetMenuItemCount() - 1; pos > FindMenuPosWithID(host, kHostLoneCommand);
         --pos)
      host->DeleteMenu(static_cast<UINT>(pos), MF_BYPOSITION);
    while (FindMenuPosWithID(host, kHostLoneCommand) > 0) host->DeleteMenu(0, MF_BYPOSITION);
  }
}

void CDataTableView::HandleMouseWheel(int, int, short delta, unsigned) {
  CDataTableDrawing* table = GetDataTableDrawing();
  if (!table) return;
  // A full notch of 120 gives -2. Multiplying before dividing keeps half a notch, 60, as -1, while
  // 30 truncates to 0.
  const int drag = (-2 * static_cast<int>(delta)) / 120;
  table->ScrollByThumbDrag(drag, GetScreenDevice(), this);
  if (table->CanDragScrollThumb(GetScreenDevice(), this))
    RefreshDrawing(table, true);
  else
    Invalidate();
}

void CDataTableView::OnFind() {
  CDataTableFindDlg& dialog = CDataTableFindDlg::MakeFindDialog(this);
  // The dialog is bound to this view before its window is created; a window that already exists is
  // only rebound and shown again.
  dialog.SetView(this);
  if (!dialog.GetSafeHwnd()) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    dialog.Create(CDataTableFindDlg::IDD, nullptr);
  }
  dialog.ShowWindow(SW_SHOW);
}

void CDataTableView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  BasePlotView::OnActivateView(activate, activated, deactivated);
  CDataTableFindDlg* dialog = CDataTableFindDlg::GetFindDialog();
  if (activate && dialog && dialog->GetSafeHwnd()) dialog->SetView(this);
}

void CDataTableView::OnResetColumnSequence() {
  CDataTableDrawing* table = GetDataTableDrawing();
  if (!table) return;
  table->ResetColumnLayout(this, GetScreenDevice());
  Invalidate();
}

void CDataTableView::OnCopyPage() {
  CDataTableDrawing* table = GetDataTableDrawing();
  if (!table) return;
  const std::string text = table->BuildPageText(*this, GetScreenDevice()).ToUtf8();
  // One byte more than the text holds the terminating null that CF_TEXT requires, and
  // SetClipboardData needs movable memory.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, text.size() + 1);
  if (!memory) return;
  if (void* bytes = GlobalLock(memory)) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
  }
  // The window handle matters: EmptyClipboard makes that window the clipboard's owner, and without
  // an owner SetClipboardData fails.
  if (!OpenClipboard(GetSafeHwnd())) {
    GlobalFree(memory);
    return;
  }
  // The clipboard owns the memory only once it took it.
  if (!EmptyClipboard() || !SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}

// --- Printing

void CDataTableView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  BasePlotView::OnBeginPrinting(dc, info);
  CDataTableDrawing* table = GetDataTableDrawing();
  IDraw3DDevice* printer = GetPrinterDevice();
  if (!table || !printer) return;
  table->BeginPrinting(*printer, *this);
  if (!info) return;
  // The count comes from the printing drawing, so it has to be asked for after BeginPrinting.
  const int pages = GetNumPagesForPrinting();
  const UINT to = info->GetToPage();
  // With 7 pages, an end page of 3 gives 3, while 20 or an open range gives 7.
  info->SetMaxPage(to == kNoToPage ? static_cast<UINT>(pages)
                                   : std::min(static_cast<UINT>(pages), to));
}

void CDataTableView::OnPrint(CDC* dc, CPrintInfo* info) {
  CDataTableDrawing* table = GetDataTableDrawing();
  CDataTableDrawingForPrinting* printing = table ? table->GetPrintingDrawing() : nullptr;
  if (!printing) return;
  if (info) printing->SetPrinterPage(static_cast<int>(info->m_nCurPage));
  BasePlotView::OnPrint(dc, info);
}

void CDataTableView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  BasePlotView::OnEndPrinting(dc, info);
  // Ended after the base call, so the table's printing state is still there while the base
  // finishes the job.
  if (CDataTableDrawing* table = GetDataTableDrawing()) table->EndPrinting();
}

int CDataTableView::GetNumPagesForPrinting() {
  CDataTableDrawing* table = GetDataTableDrawing();
  CDataTableDrawingForPrinting* printing = table ? table->GetPrintingDrawing() : nullptr;
  return printing ? printing->GetNumPrinterPages() : 0;
}
