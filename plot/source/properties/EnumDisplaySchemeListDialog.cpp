/*
 * Lists the names of the saved schemes, previews one of them in a read-only grid and deletes the
 * selected ones. Filling the list, changing the selection and deleting all end in RefreshGrid,
 * which sets the grid and the Delete button from the current selection. The schemes themselves are
 * not kept between calls: they are read afresh each time, and the name in the list is the only
 * link to a saved scheme.
 */
#include "properties/EnumDisplaySchemeListDialog.h"

#include <algorithm>
#include <list>
#include <vector>

#include "mfc/dlg/DDX.h"
#include "plot/DialogPositionRegistry.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/SavedEnumDisplayScheme.h"
#include "properties/EnumDisplaySchemeGrid.h"
#include "properties/SchemeDialogFrame.h"

BEGIN_MESSAGE_MAP(EnumDisplaySchemeListDialog, CDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_GETMINMAXINFO()
ON_LBN_SELCHANGE(EnumDisplaySchemeListDialog::kNameListID, OnSelectionChanged)
ON_BN_CLICKED(EnumDisplaySchemeListDialog::kDeleteID, OnDeleteSelected)
END_MESSAGE_MAP()

namespace {

// GetSelCount answers a negative number on an error, so the count is held at zero before it sizes
// the vector. An error then looks like an empty selection.
std::vector<int> SelectedNameIndices(const CListBox& list) {
  const int count = list.GetSelCount();
  std::vector<int> selected(static_cast<std::size_t>(std::max(0, count)));
  if (count > 0) list.GetSelItems(count, selected.data());
  return selected;
}

// FillList puts the names in as UTF-8, and this converts them back.
AString ListText(const CListBox& list, int index) {
  CString text;
  list.GetText(index, text);
  return AString::FromUtf8(text.GetString());
}

}  // namespace

EnumDisplaySchemeListDialog::EnumDisplaySchemeListDialog(CWnd* parent)
    : CDialog(kDialogID, parent) {}

EnumDisplaySchemeListDialog::~EnumDisplaySchemeListDialog() = default;

void EnumDisplaySchemeListDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kGridID, m_grid);
  DDX_Control(dx, kNameListID, m_nameList);
}

BOOL EnumDisplaySchemeListDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SchemeDialogFrame::MakeResizable(*this);
  // The list and the grid grow with the dialog; the buttons keep to its bottom edge.
  using R = CDlgItemResizer;
  m_resizer.Add(this, kLabelID, R::kNoSizing, R::kNoSizing);
  m_resizer.Add(this, IDCANCEL, R::kMove, R::kMove);
  m_resizer.Add(this, kDeleteID, R::kNoSizing, R::kMove);
  m_resizer.Add(this, kNameListID, R::kNoSizing, R::kResize);
  m_resizer.Add(this, kGridID, R::kResize, R::kResize);
  // The names must be in the list before their widths are measured below.
  FillList();

  // The list scrolls across as far as its widest name.
  std::vector<std::string> names;
  for (int i = 0; i < m_nameList.GetCount(); ++i) names.push_back(ListText(m_nameList, i).ToUtf8());
  m_nameList.SetHorizontalExtent(SchemeDialogFrame::WidestText(m_nameList, names));

  // Measured before the stored position is applied, so a dialog that was stored larger can still
  // be shrunk to its opening size.
  CRect window;
  GetWindowRect(&window);
  m_minTrackWidth = window.Width();
  m_minTrackHeight = window.Height();
  RECT stored{};
  if (DialogPositionRegistry::ReadDialogPosition(stored, kDialogID)) MoveWindow(&stored);
  return TRUE;
}

void EnumDisplaySchemeListDialog::FillList() {
  m_nameList.ResetContent();
  std::list<SavedEnumDisplayScheme> saved;
  ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
  for (const SavedEnumDisplayScheme& scheme : saved)
    m_nameList.AddString(scheme.GetName().ToUtf8().c_str());
  // Resetting the list dropped the selection, so the first name is selected anew. Selecting from
  // code sends no LBN_SELCHANGE, so RefreshGrid has to be called directly; with an empty list that
  // call hides the grid and disables Delete.
  if (m_nameList.GetCount() > 0) m_nameList.SetSel(0, TRUE);
  RefreshGrid();
}

void EnumDisplaySchemeListDialog::RefreshGrid() {
  // The rows are cleared first so that the previous scheme does not remain on show when the name
  // is no longer found.
  m_grid.SetNumRows(0);
  const std::vector<int> selected = SelectedNameIndices(m_nameList);
  CWnd* deleteButton = GetDlgItem(kDeleteID);
  if (!selected.empty()) {
    if (deleteButton) deleteButton->EnableWindow(TRUE);
    // With several names selected only the last one reported is previewed: for the indices 0, 2
    // and 5 the grid shows the scheme at 5.
    const AString shown = ListText(m_nameList, selected.back());
    std::list<SavedEnumDisplayScheme> saved;
    ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
    m_grid.ShowWindow(SW_SHOW);
    const auto found = std::find_if(saved.begin(), saved.end(), [&](const auto& scheme) {
      return scheme.GetName().EqualsNoCase(shown);
    });
    // A name deleted elsewhere meanwhile leaves the grid empty.
    if (found != saved.end()) EnumDisplaySchemeGrid::FillSchemeGrid(m_grid, *found);
  } else {
    m_grid.ShowWindow(SW_HIDE);
    if (deleteButton) deleteButton->EnableWindow(FALSE);
  }
  // FillSchemeGrid locks only the value and contribution columns; a preview must not be editable
  // at all.
  m_grid.MakeReadOnly();
  UpdateData(FALSE);
}

void EnumDisplaySchemeListDialog::OnSelectionChanged() { RefreshGrid(); }

void EnumDisplaySchemeListDialog::OnDeleteSelected() {
  const std::vector<int> selected = SelectedNameIndices(m_nameList);
  if (selected.empty()) return;
  // One question covers the whole selection, and any answer but yes leaves every scheme in place.
  if (!SchemeDialogFrame::AskYesNoWarning(L"Delete saved schemes permanently?")) return;
  std::vector<AString> names;
  // All names are copied out before the first deletion, while the indices still fit the list.
  // FillList then reads the saved schemes again, so a scheme that could not be deleted reappears.
  for (const int index : selected) names.push_back(ListText(m_nameList, index));
  for (const AString& name : names) DeleteSavedScheme(GetEnumDisplayRegistryAccess(), name);
  FillList();
}

void EnumDisplaySchemeListDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  SchemeDialogFrame::MakeResizable(*this);
  // Minimising is skipped so that the controls are not laid out for an empty client area.
  if (type != SIZE_MINIMIZED) m_resizer.Resize(cx, cy);
}

void EnumDisplaySchemeListDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  SchemeDialogFrame::ApplyMinTrackSize(info, m_minTrackWidth, m_minTrackHeight);
}

void EnumDisplaySchemeListDialog::OnDestroy() {
  // The position is stored before the base handler runs, under the same ID that OnInitDialog reads
  // it back with.
  SchemeDialogFrame::StorePosition(*this, kDialogID);
  CDialog::OnDestroy();
}
