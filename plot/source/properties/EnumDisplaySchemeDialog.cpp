/*
 * Edits a working copy of an enum display scheme in a grid. The scheme and the enum type are
 * copied in at construction, Refresh writes m_scheme into the grid, and ReadSchemeFromGrid brings
 * the user's edits back after OK or before a save under a name. Between those moments the grid may
 * be ahead of m_scheme. OnInitDialog sets up the resizer and the minimum size that the window
 * message handlers then use.
 */
#include "properties/EnumDisplaySchemeDialog.h"

#include <list>
#include <string>
#include <vector>

#include "kxface/desktop/IDesktop.h"
#include "mfc/dlg/DDX.h"
#include "mfc/menu/CMenu.h"
#include "plot/DialogPositionRegistry.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/SavedEnumDisplayScheme.h"
#include "properties/EnumDisplaySchemeGrid.h"
#include "properties/EnumDisplaySchemeListDialog.h"
#include "properties/EnumDisplaySchemeNameDialog.h"
#include "properties/SchemeDialogFrame.h"

BEGIN_MESSAGE_MAP(EnumDisplaySchemeDialog, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(EnumDisplaySchemeDialog::kCopyFromID, OnCopyFrom)
ON_BN_CLICKED(EnumDisplaySchemeDialog::kSaveAsID, OnSaveAs)
ON_BN_CLICKED(EnumDisplaySchemeDialog::kListSchemesID, OnListSchemes)
END_MESSAGE_MAP()

EnumDisplaySchemeDialog::EnumDisplaySchemeDialog(CWnd* parent) : CDialog(kDialogID, parent) {}

EnumDisplaySchemeDialog::EnumDisplaySchemeDialog(const postp::EnumTypeInfo& type,
                                                 const EnumDisplayScheme& scheme, CWnd* parent)
    : CDialog(kDialogID, parent), m_scheme(scheme), m_enumType(type) {}

EnumDisplaySchemeDialog::~EnumDisplaySchemeDialog() = default;

void EnumDisplaySchemeDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kGridID, m_grid);
}

BOOL EnumDisplaySchemeDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches m_grid to its control, so it has to come
  // before Refresh fills the grid.
  CDialog::OnInitDialog();
  SchemeDialogFrame::MakeResizable(*this);
  // The grid and its frame grow with the dialog; the buttons keep to its bottom edge, OK and
  // Cancel to its bottom right corner.
  using R = CDlgItemResizer;
  m_resizer.Add(this, kTypeNameID, R::kResize, R::kNoSizing);
  m_resizer.Add(this, kSaveAsID, R::kNoSizing, R::kMove);
  m_resizer.Add(this, IDOK, R::kMove, R::kMove);
  m_resizer.Add(this, IDCANCEL, R::kMove, R::kMove);
  m_resizer.Add(this, kListSchemesID, R::kNoSizing, R::kMove);
  m_resizer.Add(this, kCopyFromID, R::kNoSizing, R::kMove);
  m_resizer.Add(this, kGridID, R::kResize, R::kResize);
  m_resizer.Add(this, kGroupBoxID, R::kResize, R::kResize);
  SetDlgItemText(kTypeNameID, m_enumType.GetName().ToUtf8().c_str());
  Refresh();

  // The size is measured before the window is moved, so the minimum comes from the size the dialog
  // opened with and not from a stored one. A dialog that opens 400 wide gets a minimum width of
  // 410, and with no stored position it is widened to the same 410.
  CRect window;
  GetWindowRect(&window);
  m_minTrackWidth = window.Width() + 10;
  m_minTrackHeight = window.Height();
  RECT stored{};
  if (DialogPositionRegistry::ReadDialogPosition(stored, kDialogID))
    MoveWindow(&stored);
  else
    MoveWindow(window.left, window.top, window.Width() + 10, window.Height());
  return TRUE;
}

void EnumDisplaySchemeDialog::Refresh() {
  // The name can stay empty because filling the grid uses only the record's scheme and texts.
  const SavedEnumDisplayScheme record(AString(), m_scheme, m_enumType.GetStringRepresentations());
  EnumDisplaySchemeGrid::FillSchemeGrid(m_grid, record);
}

void EnumDisplaySchemeDialog::OnOK() {
  CDialog::OnOK();
  // The base class may keep the dialog open, and then the working scheme must not change. Ending a
  // modal dialog does not destroy its window at once, so the grid can still be read here.
  if (IsEnded() && GetEndResult() == IDOK) ReadSchemeFromGrid();
}

void EnumDisplaySchemeDialog::ReadSchemeFromGrid() {
  EnumDisplaySchemeGrid::ReadSchemeRows(m_grid, m_enumType, m_scheme);
}

void EnumDisplaySchemeDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  SchemeDialogFrame::MakeResizable(*this);
  // A minimised window has no useful client size, so the controls keep their last layout.
  if (type != SIZE_MINIMIZED) m_resizer.Resize(cx, cy);
}

// Both limits are 0 until OnInitDialog has measured the window.
void EnumDisplaySchemeDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  SchemeDialogFrame::ApplyMinTrackSize(info, m_minTrackWidth, m_minTrackHeight);
}

void EnumDisplaySchemeDialog::OnDestroy() {
  SchemeDialogFrame::StorePosition(*this, kDialogID);
  CDialog::OnDestroy();
}

void EnumDisplaySchemeDialog::OnCopyFrom() {
  std::list<SavedEnumDisplayScheme> fitting;
  FindSavedSchemesForEnumType(fitting, m_enumType);
  CMenu menu;
  menu.CreatePopupMenu();
  // Menu commands start at 1, because TrackPopupMenu answers 0 when nothing is chosen. Each
  // pointer is stored before its entry is appended, so the second scheme gets command 2 and is
  // found at byCommand[1]. The pointers stay valid because the list is not changed after it is
  // filled.
  std::vector<const SavedEnumDisplayScheme*> byCommand;
  for (const SavedEnumDisplayScheme& saved : fitting) {
    byCommand.push_back(&saved);
    menu.AppendMenu(MF_STRING, byCommand.size(), saved.GetName().ToUtf8().c_str());
  }
  if (byCommand.empty()) menu.AppendMenu(MF_STRING | MF_GRAYED, 0, "No matching scheme");
  CRect button;
  if (CWnd* copyFrom = GetDlgItem(kCopyFromID)) copyFrom->GetWindowRect(&button);
  const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(
      TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, button.right, button.top, this));
  if (chosen == 0 || chosen > byCommand.size()) return;
  // This replaces the whole working scheme, and Refresh then overwrites any grid edits that had
  // not been read.
  m_scheme = byCommand[chosen - 1]->GetScheme();
  Refresh();
}

void EnumDisplaySchemeDialog::OnSaveAs() {
  EnumDisplaySchemeNameDialog nameDialog(this);
  if (nameDialog.DoModal() != IDOK) return;
  // The grid is read only once a name has been confirmed, so cancelling the name dialog leaves
  // m_scheme alone. After this the edits stay in m_scheme even if the write fails.
  ReadSchemeFromGrid();
  const SavedEnumDisplayScheme record(nameDialog.GetName(), m_scheme,
                                      m_enumType.GetStringRepresentations());
  if (!WriteSavedScheme(GetEnumDisplayRegistryAccess(), record))
    SchemeDialogFrame::ReportNotSaved(nameDialog.GetName());
}

void EnumDisplaySchemeDialog::OnListSchemes() {
  EnumDisplaySchemeListDialog listDialog(this);
  listDialog.DoModal();
}
