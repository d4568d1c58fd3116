/*
 * Searches a data table for a text, a real value or a complex value, using one dialog object for
 * the whole process. The chosen column and the component boxes set the search mode, which Search
 * reads to pick the entry fields and the table's find method. OnOK continues from a start index
 * and best distance kept between clicks, and ResetSearch puts both back when the column, an entry
 * or a component box changes. Views are held as plain pointers, so ForgetView has to be called
 * before a view goes away.
 */
#include "datatable/CDataTableFindDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>

#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTableView.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxface/dlg/ComboFunctions.h"
#include "kxpost/column/Column.h"
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/DDX.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "win32/WinSystem.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The dialog and its histories live as long as the process.
struct FindDialogState {
  std::unique_ptr<CDataTableFindDlg> dialog;
  std::vector<AString> histories[CDataTableFindDlg::kHistoryCount];
};

// Never destroyed: at the process's end the window library's state may be gone before the
// module's statics, and the dialog's window must not be torn down after it.
FindDialogState& FindState() {
  static FindDialogState* const state = new FindDialogState;
  return *state;
}

AString ComboText(const CComboBox& combo) {
  CString text;
  combo.GetWindowText(text);
  return AString::FromUtf8(text.GetString());
}

bool IsChecked(const CButton& box) { return box.GetCheck() == BST_CHECKED; }

void Show(CWnd& control, bool show) { control.ShowWindow(show ? SW_SHOW : SW_HIDE); }

// Mode from a pair of component boxes: both, only the first, only the second, else none.
int ComponentMode(bool first, bool second) {
  if (first && second) return CDataTableFindDlg::kModeBoth;
  if (first) return CDataTableFindDlg::kModeFirst;
  if (second) return CDataTableFindDlg::kModeSecond;
  return CDataTableFindDlg::kModeNone;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDataTableFindDlg, CDialog)

BEGIN_MESSAGE_MAP(CDataTableFindDlg, CDialog)
ON_CBN_SELCHANGE(CDataTableFindDlg::kLookInID, OnLookInChanged)
ON_BN_CLICKED(CDataTableFindDlg::kRealID, OnRealClicked)
ON_BN_CLICKED(CDataTableFindDlg::kMagID, OnMagClicked)
ON_BN_CLICKED(CDataTableFindDlg::kImagID, OnImagClicked)
ON_BN_CLICKED(CDataTableFindDlg::kAngleID, OnAngleClicked)
ON_CBN_SELCHANGE(CDataTableFindDlg::kFirstID, ResetSearch)
ON_CBN_EDITCHANGE(CDataTableFindDlg::kFirstID, ResetSearch)
ON_CBN_SELCHANGE(CDataTableFindDlg::kSecondID, ResetSearch)
ON_CBN_EDITCHANGE(CDataTableFindDlg::kSecondID, ResetSearch)
ON_CBN_SELCHANGE(CDataTableFindDlg::kValueID, ResetSearch)
ON_CBN_EDITCHANGE(CDataTableFindDlg::kValueID, ResetSearch)
END_MESSAGE_MAP()

CDataTableFindDlg::CDataTableFindDlg(CDataTableView* view, CWnd* parent)
    : CDialog(IDD, parent), m_pView(view), m_bestDistance(DBL_MAX) {
  // The view it is made for is searched too, and loses its highlight when the dialog closes.
  if (view) m_boundViews.insert(view);
}

CDataTableFindDlg::~CDataTableFindDlg() = default;

// --- The process's dialog

CDataTableFindDlg* CDataTableFindDlg::GetFindDialog() { return FindState().dialog.get(); }

// The view matters only when the dialog is first made. An existing dialog is returned with the
// view it has, and SetView is what moves it to another.
CDataTableFindDlg& CDataTableFindDlg::MakeFindDialog(CDataTableView* view) {
  std::unique_ptr<CDataTableFindDlg>& dialog = FindState().dialog;
  if (!dialog) dialog = std::make_unique<CDataTableFindDlg>(view);
  return *dialog;
}

const std::vector<AString>& CDataTableFindDlg::GetHistory(History history) {
  return FindState().histories[history];
}

void CDataTableFindDlg::NotifyFindDialogOfPageChange() {
  if (CDataTableFindDlg* dialog = GetFindDialog()) dialog->ResetSearch();
}

void CDataTableFindDlg::RefreshFindDialogColumns() {
  CDataTableFindDlg* dialog = GetFindDialog();
  // The dialog object outlives its window, so having a dialog does not mean there are controls to
  // fill.
  if (!dialog || !dialog->GetSafeHwnd()) return;
  // Makes MFC use this module's state for the rest of the call, whichever module the caller
  // belongs to.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  dialog->FillColumnList();
}

void CDataTableFindDlg::ForgetView(CDataTableView* view) {
  CDataTableFindDlg* dialog = GetFindDialog();
  if (!dialog) return;
  // The view has to leave the set as well as m_pView, because OnCancel dereferences every view in
  // the set.
  dialog->m_boundViews.erase(view);
  if (dialog->m_pView == view) dialog->SetView(nullptr);
}

void CDataTableFindDlg::ResetForTests() {
  FindDialogState& state = FindState();
  state.dialog.reset();
  for (std::vector<AString>& history : state.histories) history.clear();
}

// --- The dialog

void CDataTableFindDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLookInID, m_lookIn);
  DDX_Control(dx, kAllPagesID, m_allPages);
  DDX_Control(dx, kValueID, m_value);
  DDX_Control(dx, kRealID, m_real);
  DDX_Control(dx, kMagID, m_mag);
  DDX_Control(dx, kFirstID, m_first);
  DDX_Control(dx, kImagID, m_imag);
  DDX_Control(dx, kAngleID, m_angle);
  DDX_Control(dx, kSecondID, m_second);
}

BOOL CDataTableFindDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the controls, so it has to come before the
  // combo boxes are used.
  CDialog::OnInitDialog();
  m_bestDistance = DBL_MAX;
  // The order has to match the History values, because the same index picks both the combo box and
  // its stored entries.
  CComboBox* combos[kHistoryCount] = {&m_value, &m_first, &m_second};
  for (int h = 0; h < kHistoryCount; ++h) {
    CComboBox& combo = *combos[h];
    combo.ResetContent();
    // Each entry goes to the top, so the newest comes first.
    for (const AString& entry : FindState().histories[h])
      combo.InsertString(0, entry.ToUtf8().c_str());
    SetDropWidthToMaxWidthEntry(&combo);
  }
  FillColumnList();
  return TRUE;
}

void CDataTableFindDlg::SetView(CDataTableView* view) {
  if (view == m_pView) return;
  m_pView = view;
  FillColumnList();
  // Views are collected rather than replaced, so that OnCancel can clear the highlight in each one
  // searched since the dialog was last closed. Null is never added.
  if (view) m_boundViews.insert(view);
}

void CDataTableFindDlg::FillColumnList() {
  // Without a window or a view the list keeps what it had. This is also what happens when SetView
  // is given null.
  if (!GetSafeHwnd() || !m_pView) return;
  m_lookIn.ResetContent();
  CDataTableDrawing* drawing = CDataTableDrawing::GetViewDataTableDrawing(*this);
  if (drawing) {
    int item = m_lookIn.AddString(drawing->GetPrimarySweepHeaderText().ToUtf8().c_str());
    // Each entry carries its data source's ID as item data, which GetSelectedColumnID reads back.
    // The position comes from AddString, so the ID stays with its text even if the list is sorted.
    m_lookIn.SetItemData(item, static_cast<DWORD_PTR>(drawing->GetPrimarySweepColumnID()));
    std::vector<ICurveDataSource*> sources;
    drawing->GetColumnSources(sources);
    for (ICurveDataSource* source : sources) {
      std::vector<AString> lines;
      drawing->BuildCurveHeaderLines(lines, *source);
      item = m_lookIn.AddString(CDataTableDrawing::JoinHeaderLines(lines).ToUtf8().c_str());
      m_lookIn.SetItemData(item, static_cast<DWORD_PTR>(source->GetID()));
    }
    m_lookIn.SetCurSel(0);
    // A single drawing selected in the document picks its column.
    std::list<const IPlotDrawing*> selected;
    m_pView->GetPlotDoc().GetSelectionManager().GetCurrentSelection(selected);
    // Exactly one drawing must be selected, and it must have a data source. If that source's ID
    // matches no entry, the first column stays chosen.
    const IPlotDataSource* selectedSource =
        selected.size() == 1 && selected.front() ? selected.front()->GetDataSource() : nullptr;
    if (selectedSource) {
      for (int i = 0; i < m_lookIn.GetCount(); ++i)
        if (static_cast<long>(m_lookIn.GetItemData(i)) == selectedSource->GetID())
          m_lookIn.SetCurSel(i);
    }
  }
  SetDropWidthToMaxWidthEntry(&m_lookIn);
  // SetCurSel sends no change message, so the handler is called directly to bring the mode and the
  // controls in line with the new choice.
  OnLookInChanged();
}

long CDataTableFindDlg::GetSelectedColumnID() const {
  const int selected = m_lookIn.GetCurSel();
  // With nothing chosen in the list the result is invalidID, which callers pass on as a column ID.
  return selected < 0 ? id::invalidID : static_cast<long>(m_lookIn.GetItemData(selected));
}

void CDataTableFindDlg::OnLookInChanged() {
  if (!m_pView) return;
  // The start index and best distance belong to the previous column's search, so they are dropped
  // before the new mode is worked out.
  ResetSearch();
  const long columnID = GetSelectedColumnID();
  IPlotDoc& doc = m_pView->GetPlotDoc();
  bool complex = false;
  const ICurveManager* curves = doc.GetCurveManager();
  // A column ID that belongs to a curve takes its mode from the type of the curve's Y column. An
  // ID with no curve source is treated as the primary sweep, which counts as real when there is no
  // sweep source.
  if (const ICurveDataSource* source = curves ? curves->GetCurveSource(columnID) : nullptr) {
    const Column* column = source->GetYColumn();
    switch (column ? column->GetParameterType() : val::kUnknownParam) {
      case val::kDoubleParam:
        m_searchMode = kModeReal;
        break;
      case val::kIntParam:
      case val::kCharParam:
      case val::kEnumParam:
        m_searchMode = kModeText;
        break;
      case val::kComplexParam:
        complex = true;
        break;
      case val::kUnknownParam:
      case val::kCircleParam:
      case val::kArcParam:
      case val::kRegionParam:
      case val::kRecordParam:
      case val::kNumParamTypes:
        break;
    }
  } else {
    CDataTableDrawing* drawing = CDataTableDrawing::GetViewDataTableDrawing(*this);
    CDataTableCurveMediator* mediator = drawing ? drawing->GetMediator() : nullptr;
    CDataTablePrimarySweepDataSource* sweep =
        mediator ? mediator->GetPrimarySweepSource() : nullptr;
    if (!sweep || sweep->IsReal())
      m_searchMode = kModeReal;
    else
      complex = true;
  }
  // The mode for text and real columns is already set here, so it is kept even without a window;
  // the rest deals with controls only.
  if (!GetSafeHwnd()) return;
  if (!complex) {
    Show(m_value, true);
    for (CWnd* control :
         {static_cast<CWnd*>(&m_first), static_cast<CWnd*>(&m_second), static_cast<CWnd*>(&m_real),
          static_cast<CWnd*>(&m_imag), static_cast<CWnd*>(&m_mag), static_cast<CWnd*>(&m_angle)})
      Show(*control, false);
    return;
  }
  Show(m_first, true);
  Show(m_second, true);
  Show(m_value, false);
  m_real.SetCheck(BST_CHECKED);
  m_mag.SetCheck(BST_CHECKED);
  m_imag.SetCheck(BST_UNCHECKED);
  m_angle.SetCheck(BST_UNCHECKED);
  // SetCheck sends no click message, so the handlers are called directly. They enable the first
  // entry field and disable the second, in line with the boxes just set.
  OnRealClicked();
  OnImagClicked();
  OnMagClicked();
  OnAngleClicked();
  const CDataTableDataAttribute* attribute = nullptr;
  const bool magAngle = doc.GetDocAttribServer().GetAttrib(&attribute, columnID) && attribute &&
                        attribute->m_complexFormat == CDataTableDataAttribute::kMagAngle;
  Show(m_real, !magAngle);
  Show(m_imag, !magAngle);
  Show(m_mag, magAngle);
  Show(m_angle, magAngle);
  const CButton& first = magAngle ? m_mag : m_real;
  const CButton& second = magAngle ? m_angle : m_imag;
  // The mode is worked out again because the handlers above each set it from their own pair, and
  // the last of them used magnitude and angle. Here only the pair that is shown counts, which
  // right after the reset gives kModeFirst.
  const int mode = ComponentMode(IsChecked(first), IsChecked(second));
  if (mode != kModeNone) m_searchMode = mode;
}

void CDataTableFindDlg::ResetSearch() {
  if (!m_pView || !GetSafeHwnd()) return;
  CDataTableDrawing* drawing = CDataTableDrawing::GetViewDataTableDrawing(*this);
  // A search of all pages starts at index 0, and a search of one page at that page's first index.
  // Without a drawing the start is 0 too.
  m_searchStart = IsChecked(m_allPages) || !drawing ? 0 : drawing->GetPageStartIndex();
  m_matchFound = false;
  // The largest double lets the first candidate of a new search beat the stored distance.
  m_bestDistance = DBL_MAX;
}

void CDataTableFindDlg::OnComponentClicked(CButton& box, CButton& partner, CComboBox& combo,
                                           bool first) {
  ResetSearch();
  const bool checked = IsChecked(box);
  combo.EnableWindow(checked);
  // The flag says which place the clicked box has in its pair, so the two states go to
  // ComponentMode in the right order. Checking the imaginary box while the real one is off gives
  // ComponentMode(false, true), which is kModeSecond.
  m_searchMode = first ? ComponentMode(checked, IsChecked(partner))
                       : ComponentMode(IsChecked(partner), checked);
}

void CDataTableFindDlg::OnRealClicked() { OnComponentClicked(m_real, m_imag, m_first, true); }

void CDataTableFindDlg::OnMagClicked() { OnComponentClicked(m_mag, m_angle, m_first, true); }

void CDataTableFindDlg::OnImagClicked() { OnComponentClicked(m_imag, m_real, m_second, false); }

void CDataTableFindDlg::OnAngleClicked() { OnComponentClicked(m_angle, m_mag, m_second, false); }

void CDataTableFindDlg::RememberValue(History history, CComboBox& combo, const AString& text) {
  std::vector<AString>& values = FindState().histories[history];
  // A text already in the history is neither added again nor moved up, so the entries stay in the
  // order of their first use.
  if (std::find(values.begin(), values.end(), text) != values.end()) return;
  values.push_back(text);
  combo.InsertString(0, text.ToUtf8().c_str());
  SetDropWidthToMaxWidthEntry(&combo);
}

bool CDataTableFindDlg::Search(int& index) {
  CDataTableDrawing* drawing = CDataTableDrawing::GetViewDataTableDrawing(*this);
  const bool allPages = IsChecked(m_allPages);
  const long columnID = GetSelectedColumnID();
  const CDataTableDataAttribute* attribute = nullptr;
  const bool magAngle =
      m_pView->GetPlotDoc().GetDocAttribServer().GetAttrib(&attribute, columnID) && attribute &&
      attribute->m_complexFormat == CDataTableDataAttribute::kMagAngle;
  const int mode = m_searchMode;
  AString single;
  AString firstText;
  AString secondText;
  // Only the fields the mode uses are read and remembered. This happens before the number check,
  // so a text that is not a number enters the history too.
  if (mode == kModeReal || mode == kModeText) {
    single = ComboText(m_value);
    RememberValue(kValueHistory, m_value, single);
  }
  if (mode == kModeFirst || mode == kModeBoth) {
    firstText = ComboText(m_first);
    RememberValue(kFirstHistory, m_first, firstText);
  }
  if (mode == kModeSecond || mode == kModeBoth) {
    secondText = ComboText(m_second);
    RememberValue(kSecondHistory, m_second, secondText);
  }
  // With neither component box checked there is nothing to compare, and OnOK treats the result as
  // no match.
  if (mode == kModeNone) return false;
  if (mode == kModeText)
    return drawing && drawing->FindText(index, m_searchStart, single, columnID, allPages);
  if (mode == kModeReal) {
    double number = 0.0;
    if (!single.IsNumber(number)) {
      MessageBeep(MB_ICONEXCLAMATION);
      return false;
    }
    // The best distance is a member and not a local, so it carries over from one click of OK to
    // the next until ResetSearch runs.
    return drawing &&
           drawing->FindRealValue(index, m_bestDistance, m_searchStart, number, columnID, allPages);
  }
  double first = 0.0;
  double second = 0.0;
  // A field has to hold a number only if the mode uses it. With kModeFirst the second value stays
  // 0 and its text is not looked at.
  if ((mode != kModeSecond && !firstText.IsNumber(first)) ||
      (mode != kModeFirst && !secondText.IsNumber(second))) {
    MessageBeep(MB_ICONEXCLAMATION);
    return false;
  }
  std::complex<double> target(first, second);
  if (magAngle) {
    // The target is turned from magnitude and degrees into real and imaginary parts: 2 and 90
    // become about (0, 2). If only the angle is given the magnitude is 1, because a magnitude of 0
    // would lose the angle.
    const double magnitude = mode == kModeSecond ? 1.0 : first;
    const double angle = mode == kModeFirst ? 0.0 : second * kPi / 180.0;
    target = std::complex<double>(magnitude * std::cos(angle), magnitude * std::sin(angle));
  }
  // The two flags after the target say which components count, and the last one is true when they
  // are real and imaginary parts.
  return drawing && drawing->FindComplexValue(index, m_bestDistance, m_searchStart, target,
                                              mode != kModeSecond, mode != kModeFirst, columnID,
                                              allPages, !magAngle);
}

void CDataTableFindDlg::OnOK() {
  if (!m_pView) return;
  CDataTableView& view = *m_pView;
  CDataTableDrawing* drawing = CDataTableDrawing::GetViewDataTableDrawing(*this);
  int index = -1;
  if (Search(index)) {
    if (drawing && view.GetScreenDevice() &&
        drawing->ScrollToFoundCell(*view.GetScreenDevice(), view))
      view.RefreshDrawing(drawing, true);
    // The next click goes on just behind the match: after one at index 12 the search starts at 13.
    m_searchStart = index + 1;
    m_matchFound = true;
  } else {
    MessageBeep(MB_ICONEXCLAMATION);
    // The highlight is cleared only if nothing was found since the last reset. After earlier
    // matches the last one stays marked, and the reset below lets the next click start over.
    if (!m_matchFound && drawing) drawing->ClearFoundCell();
    ResetSearch();
  }
  view.Invalidate();
}

void CDataTableFindDlg::OnCancel() {
  // Only the window goes; the dialog object and the histories stay, and OnInitDialog fills the
  // lists again for the next window.
  DestroyWindow();
  for (CDataTableView* view : m_boundViews) {
    if (CDataTableDrawing* drawing = view->GetDataTableDrawing()) drawing->ClearFoundCell();
    view->Invalidate();
  }
  // Emptied only after the loop has used the views, so that the next opening starts with no views
  // from this one.
  m_boundViews.clear();
  m_pView = nullptr;
}
