/*
 * Runs the dialog in which a function, its arguments and its x range become a new trace
 * characteristic. The choice flows downwards: the category fills the function list, and the
 * function decides the grid's rows and the purpose text. Grid rows are written from property lists
 * and read back by matching row names against fresh template properties, so a row's name is its
 * identity. Adding and saving both read the grid this way, the first ending in a command for the
 * plot's owner, the second in stored defaults. The lists must therefore be filled before the grid
 * is built, and the grid read before it is cleared.
 */
#include "tracechars/TraceCharacteristicsDlg.h"

#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/string/HostStrings.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/dlg/ComboFunctions.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "kxfacekit/grid/CPropGridHandlerMgr.h"
#include "kxfacekit/grid/GridPropVisitors.h"
#include "mfc/dlg/DDX.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotFunctionCatalogue.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotType.h"
#include "tracechardata/AddTraceCharacteristicsCmd.h"
#include "tracechardata/TraceCharacteristicsDefaults.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"
#include "tracechars/GridWithColumnIDs.h"

namespace TCU = TraceCharacteristicsUtils;

// The lists and buttons report through window messages, the grid through control events. The event
// sink passes the row and the column as two longs, which OnGridEdited's signature has to match.
BEGIN_MESSAGE_MAP(TraceCharacteristicsDlg, CResizingDialog)
ON_WM_SIZE()
ON_BN_CLICKED(TraceCharacteristicsDlg::kAddID, OnAdd)
ON_CBN_SELCHANGE(TraceCharacteristicsDlg::kCategoryID, OnCategoryChanged)
ON_CBN_SELCHANGE(TraceCharacteristicsDlg::kFunctionID, OnFunctionChanged)
ON_BN_CLICKED(TraceCharacteristicsDlg::kSaveAsDefaultID, OnSaveAsDefault)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(TraceCharacteristicsDlg, CResizingDialog)
ON_EVENT(TraceCharacteristicsDlg, TraceCharacteristicsDlg::kGridID, CVelmarGrid::kValueChanged,
         OnGridEdited, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// Lower limit for the value and description columns when they are fitted to their contents.
constexpr short kMinimumColumnWidth = 80;
// Gaps around the grid: its left edge, above it (below the purpose) and below it (above "Add").
constexpr int kGridLeft = 10;
constexpr int kGridGap = 15;

CString Narrow(const AString& text) { return CString(text.ToUtf8().c_str()); }

// Yields null as soon as a link of the chain is missing.
IDesignEditorInstance* InstanceOf(const IPlotDisplayDataManager* displayMgr) {
  const IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  return owner ? owner->GetDesignEditorInstance() : nullptr;
}

// Decides whether the eye measurements category is offered at all.
bool IsEyeDiagramType(int plotType) {
  return plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot;
}

}  // namespace

// The column wrapper gets the address of m_grid, which is declared before it and so is built
// earlier and destroyed later.
TraceCharacteristicsDlg::TraceCharacteristicsDlg(IPlotDisplayDataManager* displayMgr, CWnd* parent)
    : CResizingDialog(kDialogID, parent),
      m_pDisplayMgr(displayMgr),
      m_pGridColumns(std::make_unique<GridWithColumnIDs>(this, &m_grid)) {
  // With no instance the edit handlers are still created, with a null project and a null design.
  IDesignEditorInstance* instance = InstanceOf(displayMgr);
  m_pEditHandlers =
      std::make_unique<CPropGridHandlerMgr>(&m_grid, instance ? instance->GetProject() : nullptr,
                                            instance ? instance->GetIDesign() : nullptr);
}

TraceCharacteristicsDlg::~TraceCharacteristicsDlg() = default;

void TraceCharacteristicsDlg::DoDataExchange(CDataExchange* dx) {
  CResizingDialog::DoDataExchange(dx);
  // Attaches the member objects to the dialog's windows. Until the base class's OnInitDialog has
  // triggered this exchange, the grid, the lists and the purpose box have no window.
  DDX_Control(dx, kGridID, m_grid);
  DDX_Control(dx, kCategoryID, m_categoryList);
  DDX_Control(dx, kFunctionID, m_functionList);
  DDX_Control(dx, kPurposeID, m_purpose);
}

BOOL TraceCharacteristicsDlg::OnInitDialog() {
  // Comes first because it attaches the controls that all the following steps use.
  CResizingDialog::OnInitDialog();
  // Adds the sizing border, so that the user can resize the dialog.
  ModifyStyle(0, WS_THICKFRAME);
  SetWindowText("Add Trace Characteristics");
  m_purpose.SetReadOnly(TRUE);
  // The order matters: rows need columns, the function list needs a selected category, and the
  // grid and the purpose need a selected function.
  SetUpColumns();
  FillCategories();
  FillFunctions();
  RebuildGrid();
  UpdatePurpose();
  // The grid is not registered with these controls; OnSize places it between the purpose box and
  // the "Add" button.
  for (UINT id : {kCategoryID, kFunctionID, kPurposeID}) AddControl(id, 1, 0, true);
  for (UINT id : {kAddID, IDOK, kSaveAsDefaultID}) AddControl(id, 3, 2, true);
  return TRUE;
}

// Reads nothing from the grid, so values that were neither added nor saved as defaults are
// dropped.
void TraceCharacteristicsDlg::OnOK() { CResizingDialog::OnOK(); }

// Looked up on each call and null when there is no manager or owner. A non-null result thus also
// proves that the owner exists, which the fill methods rely on.
IPlotFunctionCatalogue* TraceCharacteristicsDlg::Catalogue() const {
  const IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  return owner ? owner->GetFunctionCatalogue() : nullptr;
}

// Null when there is no data manager, so callers test it, or rely on IsRangeShown having done so.
TraceCharacteristicsMgr* TraceCharacteristicsDlg::Mgr() const {
  return m_pDisplayMgr ? m_pDisplayMgr->GetTraceCharacteristicsMgrForEdit() : nullptr;
}

AString TraceCharacteristicsDlg::SelectedText(const CComboBox& list) const {
  const int selected = list.GetCurSel();
  // An empty list, or one without a selection, reports -1. The result is then an empty text, which
  // the callers take as "nothing chosen".
  if (!KX_ASSERT(selected >= 0 && "A list read for its choice has a current entry"))
    return AString();
  CString text;
  list.GetLBText(selected, text);
  return AString::FromUtf8(text.GetString());
}

bool TraceCharacteristicsDlg::IsRangeShown() const {
  const AString category = GetSelectedCategory();
  // True only with a manager present, so code that runs after this check may dereference Mgr().
  return !category.IsEmpty() && Mgr() && TCU::IsRangeApplicable(category, *Mgr());
}

AString TraceCharacteristicsDlg::RowName(long row) const {
  // Reads control column 0 directly, which holds the names because SetUpColumns adds that column
  // first.
  return AString::FromUtf8(m_grid.GetCellText(row, 0).GetString());
}

long TraceCharacteristicsDlg::FindRow(const AString& name) const {
  for (long row = 0; row < m_grid.GetNumRows(); ++row)
    if (m_pGridColumns->GetCellText(row, kNameColumnID).EqualsNoCase(name)) return row;
  return -1;
}

void TraceCharacteristicsDlg::SetUpColumns() {
  GridWithColumnIDs& grid = *m_pGridColumns;
  // All four columns go into group 0, so they start hidden and are shown with a single call.
  auto column = [](long id, unsigned title, short width, bool enabled) {
    return GridColumnDescription{
        .id = id, .group = 0, .title = LoadHostString(title), .width = width, .enabled = enabled};
  };
  // The order of these calls fixes the control's indices. Ids and indices are not the same: the
  // description has id 5 but index 3.
  grid.AddTextColumn(column(kNameColumnID, 1164, 100, false));
  grid.AddMixedColumn(column(kValueColumnID, 1176, 100, true));
  grid.AddMixedColumn(column(kUnitColumnID, 1175, 80, true));
  grid.AddTextColumn(column(kDescriptionColumnID, 1161, 80, false));
  grid.EnableColumn(kDescriptionColumnID, false);
  // Shows the columns that were hidden when added to their group.
  grid.ShowColumns(0, true);
  grid.FitColumnWidth(kValueColumnID, kMinimumColumnWidth);
  grid.FitColumnWidth(kDescriptionColumnID, kMinimumColumnWidth);
}

void TraceCharacteristicsDlg::FillCategories() {
  m_categoryList.ResetContent();
  const IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  const IPlotFunctionCatalogue* catalogue = Catalogue();
  // Past this test the owner is known to exist, since the catalogue came from it.
  if (!catalogue) return;
  std::vector<AString> categories;
  catalogue->GetCategories(categories, owner->GetFunctionListingKind(), owner->GetReportKind());
  const int plotType = owner->GetPlotType();
  int lastAdded = -1;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // The eye measurements category is left out for plots that are not eye diagrams.
    if (categories[i].EqualsNoCase(TCU::kEyeMeasurementsCategory) && !IsEyeDiagramType(plotType))
      continue;
    m_categoryList.AddString(Narrow(categories[i]));
    lastAdded = static_cast<int>(i);
  }
  SetDropWidthToMaxWidthEntry(&m_categoryList);
  // Nothing can be selected in an empty list; the function list and the grid's arguments then stay
  // empty as well.
  if (m_categoryList.GetCount() == 0) return;
  // An eye diagram starts on the category added last, other plots on the first. lastAdded counts
  // in the catalogue's list, but for an eye diagram nothing was skipped, so both counts agree:
  // with 4 categories it is 3, the fourth entry added.
  m_categoryList.SetCurSel(plotType == kEyeDiagramPlot ? lastAdded : 0);
}

void TraceCharacteristicsDlg::FillFunctions() {
  m_functionList.ResetContent();
  const AString category = GetSelectedCategory();
  const IPlotFunctionCatalogue* catalogue = Catalogue();
  // A catalogue exists only with a manager and an owner, so both can be used below without a
  // further test.
  if (category.IsEmpty() || !catalogue) return;
  const IPlotOwner* owner = m_pDisplayMgr->GetIPlotOwner();
  std::vector<AString> names;
  catalogue->GetFunctionNames(names, category, owner->GetFunctionListingKind(),
                              owner->GetReportKind());
  for (const AString& name : names) m_functionList.AddString(Narrow(name));
  SetDropWidthToMaxWidthEntry(&m_functionList);
  // Selects the first function so that the grid and the purpose have something to show.
  if (m_functionList.GetCount() > 0) m_functionList.SetCurSel(0);
}

void TraceCharacteristicsDlg::UpdatePurpose() {
  const AString function = GetSelectedFunction();
  const IPlotFunctionCatalogue* catalogue = Catalogue();
  // The converted text is a temporary that lives until the whole statement ends, so its pointer is
  // valid during the call. Without a function or a catalogue the box is emptied.
  m_purpose.SetWindowText(
      function.IsEmpty() || !catalogue ? "" : Narrow(catalogue->GetPurpose(function)).GetString());
}

void TraceCharacteristicsDlg::ClearRows() {
  // The edit handlers are registered by row number, so they must go together with the rows; one
  // left behind would act on whatever property later lands in that row.
  m_grid.SetNumRows(0);
  m_pEditHandlers->RemoveAllHandlers();
}

// Builds the rows from scratch, with no values carried over; used when the dialog opens.
void TraceCharacteristicsDlg::RebuildGrid() {
  ClearRows();
  FillArgumentRows(nullptr);
  // Range rows appear only for categories to which a range applies, and come below the arguments.
  if (!IsRangeShown()) return;
  TraceCharacteristicsRangeParameters range;
  const AString function = GetSelectedFunction();
  if (!function.IsEmpty()) TraceCharacteristicsDefaults(function, Mgr()).ReadRangeDefaults(range);
  AddRangeRows(range);
}

// Rebuilds the rows after a change of category or function. The lists already show the new choice
// while the grid still holds the old rows, so everything worth keeping has to be read before
// ClearRows.
void TraceCharacteristicsDlg::KeepValuesAndRebuild() {
  const bool rangeShown = IsRangeShown();
  TraceCharacteristicsRangeParameters range;
  if (rangeShown) ReadRangeRows(range);
  const AString function = GetSelectedFunction();
  PropList values(1);
  // Reads the old rows against the new function's arguments, so only names that both functions
  // share are kept. If the old rows are A and B and the new function takes B and C, B's value is
  // carried over and C keeps what the catalogue gives.
  if (!function.IsEmpty()) ReadArgumentRows(function, values);
  ClearRows();
  FillArgumentRows(&values);
  if (!rangeShown) return;
  // Runs after the grid's range was read into the same object, so stored defaults have the last
  // word on the fields they set.
  if (!function.IsEmpty()) TraceCharacteristicsDefaults(function, Mgr()).ReadRangeDefaults(range);
  AddRangeRows(range);
}

void TraceCharacteristicsDlg::FillArgumentRows(const PropList* earlier) {
  const AString function = GetSelectedFunction();
  IPlotFunctionCatalogue* catalogue = Catalogue();
  TraceCharacteristicsMgr* mgr = Mgr();
  if (function.IsEmpty() || !catalogue || !mgr) return;
  PropList args(1);
  catalogue->GetFunctionArgs(function, args);
  // Earlier values replace the catalogue's own before the stored defaults are read, so a stored
  // default is applied on top of a carried value.
  if (earlier) TCU::TakeArgumentValues(args, *earlier, false);
  const bool eyeMeasurement = TCU::IsEyeMeasurementFunction(function, *mgr);
  if (eyeMeasurement)
    args.Clear();
  else
    TraceCharacteristicsDefaults(function, mgr).ReadArgumentDefaults(args);
  AddPropertyRows(args, eyeMeasurement);
}

void TraceCharacteristicsDlg::AddRangeRows(const TraceCharacteristicsRangeParameters& range) {
  // Dereferences the manager untested; callers come here only after IsRangeShown returned true.
  PropList rows(1);
  TCU::AddRangeProps(rows, range, *Mgr(), false);
  AddPropertyRows(rows, false);
}

void TraceCharacteristicsDlg::AddPropertyRows(PropList& props, bool disableValues) {
  GridWithColumnIDs& grid = *m_pGridColumns;
  // New rows go below the existing ones: with 3 rows present and 2 properties, they become rows 3
  // and 4. This lets range rows follow argument rows without either knowing about the other.
  const long first = m_grid.GetNumRows();
  m_grid.SetNumRows(first + static_cast<long>(props.size()));
  for (std::size_t i = 0; i < props.size(); ++i) {
    Property& prop = props[i];
    const long row = first + static_cast<long>(i);
    grid.SetTextCell(row, kNameColumnID, prop.PropertyName());
    // The visitor fills the row's cells in the way the property's type calls for.
    NewPopulateGridPropVisitor(grid, this, row, 0)->Visit(prop);
    // The property rows carry no description of their own.
    grid.SetTextCell(row, kDescriptionColumnID, AString());
    grid.FitColumnWidth(kValueColumnID, kMinimumColumnWidth);
    grid.FitColumnWidth(kDescriptionColumnID, kMinimumColumnWidth);
    // Comes after the visitor has filled the row, so that filling cannot undo it.
    if (disableValues) grid.EnableCell(row, kValueColumnID, false);
    if (CPropGridHandlerMgr::WantsHandler(prop)) {
      // The cast to a reference throws if the property is not a ValueProp, so WantsHandler may
      // accept no other type.
      const auto& value = dynamic_cast<const ValueProp&>(prop).GetValue();
      // Starts as a plain 0 without a unit and then takes over the property's text, so the handler
      // begins with the value as it is shown.
      Value shown(0.0, Units::knone);
      shown.SetValueText(prop.GetValueText());
      // Ties the row's unit cell to its value cell; the kind of unit comes from the property's
      // value, not from the text.
      m_pEditHandlers->AddHandler(row, grid.GetColumnIndex(kUnitColumnID), row,
                                  grid.GetColumnIndex(kValueColumnID),
                                  Units::ConvertToUnitType(value.GetUnits()), shown, 0);
    }
  }
}

void TraceCharacteristicsDlg::OnSize(UINT type, int cx, int cy) {
  // The base class handles the new size first, so the positions read below are the current ones.
  CResizingDialog::OnSize(type, cx, cy);
  ModifyStyle(0, WS_THICKFRAME);
  // A size message can arrive before the grid is attached to its window; there is nothing to place
  // yet.
  if (!m_grid.GetSafeHwnd()) return;
  CWnd* purpose = GetDlgItem(kPurposeID);
  CWnd* add = GetDlgItem(kAddID);
  if (!KX_ASSERT(purpose && add && "The grid is placed between the purpose and the buttons"))
    return;
  CRect purposeRect, addRect, client;
  purpose->GetWindowRect(&purposeRect);
  // GetWindowRect answers in screen coordinates, but MoveWindow expects the dialog's client
  // coordinates.
  ScreenToClient(&purposeRect);
  add->GetWindowRect(&addRect);
  ScreenToClient(&addRect);
  GetClientRect(&client);
  // With the purpose ending at 120, "Add" starting at 400 and a client width of 600, the grid's
  // top is 135, its width 600 - 20 = 580 and its height 400 - 15 - 135 = 250.
  const int top = static_cast<int>(purposeRect.bottom) + kGridGap;
  m_grid.MoveWindow(kGridLeft, top, static_cast<int>(client.Width()) - 2 * kGridLeft,
                    static_cast<int>(addRect.top) - kGridGap - top);
  SetDropWidthToMaxWidthEntry(&m_categoryList);
  SetDropWidthToMaxWidthEntry(&m_functionList);
}

void TraceCharacteristicsDlg::OnCategoryChanged() {
  // Has to run first: the rebuild and the purpose both use the function selected here.
  FillFunctions();
  KeepValuesAndRebuild();
  UpdatePurpose();
}

void TraceCharacteristicsDlg::OnFunctionChanged() {
  KeepValuesAndRebuild();
  UpdatePurpose();
}

void TraceCharacteristicsDlg::OnGridEdited(long row, long column) {
  // The handlers see every edit first, so the range row below is read after they have dealt with
  // it.
  m_pEditHandlers->HandlePropertyControlEdits(row, column, nullptr);
  // Only a change of the range type alters which rows exist; other edits end here.
  if (!RowName(row).EqualsNoCase(TCU::kRangeProp)) return;
  if (column != m_pGridColumns->GetColumnIndex(kValueColumnID)) {
    KX_ASSERT(!"Only the range type is edited in the range row.");
    return;
  }
  OnRangeTypeChanged(TraceCharacteristicsRangeParameters::TypeFromName(
      m_pGridColumns->GetCellText(row, kValueColumnID)));
}

// Adds or removes the start and end rows to suit the range type. Type 1 is the one that has them;
// types 0 and 2 do without.
void TraceCharacteristicsDlg::OnRangeTypeChanged(int type) {
  switch (type) {
    case 0:
    case 2:
      // Each name is searched afresh because a deletion moves later rows up: with start in row 4
      // and end in row 5, deleting row 4 puts the end in row 4. A row that is absent is passed
      // over.
      for (const wchar_t* name : {TCU::kStartOfRangeProp, TCU::kEndOfRangeProp})
        if (const long row = FindRow(name); row >= 0) m_grid.DeleteRow(row);
      return;
    case 1: {
      // The rows are already there, so choosing the same type again keeps the values typed into
      // them.
      if (FindRow(TCU::kStartOfRangeProp) >= 0) return;
      // The two rows belong together; a lone end row is removed, or the addition below would give
      // a second one.
      if (const long end = FindRow(TCU::kEndOfRangeProp); end >= 0) {
        KX_ASSERT(!"An end of range row without a start of range row.");
        m_grid.DeleteRow(end);
      }
      // The range starts as 0 to 1 and is then offered the plot's own x range, so that the new
      // rows open with values that fit the plot.
      TraceCharacteristicsRangeParameters range(1, L"0", L"1");
      TCU::SetRangeToPlotXRange(range, *Mgr());
      PropList rows(1);
      TCU::AddRangeValueProps(rows, range, *Mgr());
      AddPropertyRows(rows, false);
      return;
    }
    default:
      KX_ASSERT(!"The range type is Full, Specified or X Markers.");
  }
}

// Appends to args one property for each grid row that carries the name of one of the function's
// arguments; range rows and unknown names are skipped.
void TraceCharacteristicsDlg::ReadArgumentRows(const AString& functionName, PropList& args) {
  IPlotFunctionCatalogue* catalogue = Catalogue();
  if (!catalogue) return;
  PropList templates(1);
  catalogue->GetFunctionArgs(functionName, templates);
  for (long row = 0; row < m_grid.GetNumRows(); ++row) {
    const Property* arg = templates.FindProp(RowName(row));
    if (!arg) continue;
    // Reads into a clone of the template, so the property has the argument's type and the template
    // list stays unchanged.
    Property& copy = args.AddClone(*arg);
    NewReadGridPropVisitor(*m_pGridColumns, this, row, 1)->Visit(copy);
  }
}

bool TraceCharacteristicsDlg::ReadRangeRows(TraceCharacteristicsRangeParameters& range) {
  TraceCharacteristicsMgr* mgr = Mgr();
  if (!mgr) return false;
  PropList templates(1);
  // The templates come from a type 1 range, the kind with a start and an end, so that those rows
  // are recognised too. For another type the grid has no such rows, and nothing is read for them.
  TCU::AddRangeProps(templates, TraceCharacteristicsRangeParameters(1, L"0", L"1"), *mgr, true);
  PropList read(1);
  for (long row = 0; row < m_grid.GetNumRows(); ++row) {
    const Property* template_ = templates.FindProp(RowName(row));
    if (!template_) continue;
    Property& copy = read.AddClone(*template_);
    NewReadGridPropVisitor(*m_pGridColumns, this, row, 1)->Visit(copy);
  }
  // The result tells whether the values could be applied; it is false as well when there is no
  // manager.
  return TCU::ApplyRangeProps(range, read, *mgr);
}

void TraceCharacteristicsDlg::OnAdd() {
  const AString function = GetSelectedFunction();
  TraceCharacteristicsMgr* mgr = Mgr();
  IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  if (function.IsEmpty() || !mgr || !owner) return;
  PropList args(1);
  ReadArgumentRows(function, args);
  // Begins as type 0 with 0 to 1 as its limits; the grid's range rows are then applied to it.
  TraceCharacteristicsRangeParameters range(0, L"0", L"1");
  // Validation runs only if the rows could be applied. In either failure the posted messages are
  // shown, no command is issued and the dialog stays open for a correction.
  if (!ReadRangeRows(range) || !range.Validate(*mgr)) {
    TCU::ShowPostedMessages();
    return;
  }
  const TraceCharacteristicsParameters definition(AString(), function, args, range);
  // Each press issues a separate command and leaves the grid as it is, so the same function can be
  // added again with changed values.
  owner->ExecuteCommand(new AddTraceCharacteristicsCmd(mgr->MakeCommandContext(), definition, mgr));
}

void TraceCharacteristicsDlg::OnSaveAsDefault() {
  const AString function = GetSelectedFunction();
  if (function.IsEmpty() || !Mgr()) return;
  PropList args(1);
  // Reads the same rows as OnAdd, but issues no command, so the plot does not change.
  ReadArgumentRows(function, args);
  TraceCharacteristicsRangeParameters range(0, L"0", L"1");
  ReadRangeRows(range);
  // Stored for the selected function; the same class reads them back when rows for that function
  // are next built.
  TraceCharacteristicsDefaults(function, Mgr()).WriteDefaults(args, range);
}
