// The data table's structure: its columns and rows in both layouts, header texts and units,
// the extra items, the found cell and the plot's commands.
#include "datatable/CDataTableDrawing.h"

#include <algorithm>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawingForPrinting.h"
#include "datatable/CDataTableDrawingStats.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTablePrimarySweepDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "datatable/IDataTableDrawingVisitor.h"
#include "engine/CurveUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/Property.h"
#include "kxpost/column/Column.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "tables/CMultiLineTextCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/CTableValueCell.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

namespace {

const AString kGlobalMin = L"Global Min";
const AString kGlobalMax = L"Global Max";
const AString kLocalMin = L"Local Min";
const AString kLocalMax = L"Local Max";
const AString kPareTo = L"Pare To";

// " [" unit "]", or nothing for unit 90 and a unit without definition.
AString UnitSuffix(Units::FullUnitType unit) {
  const UnitDefinition* definition = unit == Units::knone ? nullptr : Units::GetUnitDef(unit);
  if (!definition) return AString();
  AString text = L" [";
  text += definition->GetUnitString();
  text += L"]";
  return text;
}

// An integer, character or enum signal of a digital trace.
bool IsDigitalSignal(const ICurveDataSource& source) {
  const Column* y = source.GetYColumn();
  const val::ParameterType kind = y ? y->GetParameterType() : val::kUnknownParam;
  return kind == val::kIntParam || kind == val::kCharParam || kind == val::kEnumParam;
}

// A column record of the table: the four layout fields are 0, known, 2, 0 or 0, 0, sortKind, 0.
TableColumnDescription Record(std::vector<AString> lines, long id, bool widthKnown, int sortKind,
                              bool curve) {
  TableColumnDescription record;
  record.m_headerLines = std::move(lines);
  record.m_bSortable = false;
  record.m_bSecondHeader = widthKnown;
  record.m_sortKind = sortKind;
  record.m_headerOrderSort = 0;
  record.m_columnID = static_cast<int>(id);
  record.m_bCurveColumn = curve;
  return record;
}

}  // namespace

CDataTableDrawing::CDataTableDrawing(long id, CDataTableDataSource& source, IPlotDoc& doc)
    : CTableDrawing(id, &doc, nullptr, 0, true, false, true, true, nullptr),
      m_pSource(&source),
      m_foundColumnID(id::invalidID) {
  SetRowNumberColumn(true);
  SetLargeTableLimits(true);
  SetDropShadow(false);
  SetDrawWhenEmpty(true);
  SetGridLinesSpanTable(false);
  SetUserColumnOrder(true);
  ClearUserMovable();
  SetWholeTableRegion(false);
  // One coordinator serves both directions. The drawing owns it, while the base receives plain
  // pointers that the destructor has to clear again.
  m_pScrollCoordinator = std::make_unique<CDataTableScrollCoordinator>(this);
  SetVerticalRowScrollCoordinator(m_pScrollCoordinator.get());
  SetHorizColumnScrollCoordinator(m_pScrollCoordinator.get());
}

CDataTableDrawing::~CDataTableDrawing() {
  // The engine must not reach the coordinator while it goes.
  SetVerticalRowScrollCoordinator(nullptr);
  SetHorizColumnScrollCoordinator(nullptr);
}

const IPlotDataSource* CDataTableDrawing::GetDataSource() const { return m_pSource; }

void CDataTableDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  // The general visit of a data table visitor leads back here; its own visit is called directly.
  if (auto* table = dynamic_cast<IDataTableDrawingVisitor*>(&visitor))
    table->VisitDataTableDrawing(*this);
  else
    visitor.VisitDrawing(*this);
}

// --- Settings and helpers

const CDataTableDisplayTypeAttribute& CDataTableDrawing::GetSettings() const {
  // The display attribute is asked for with ID -1, where column attributes use a source ID. With
  // no document or no stored attribute the static defaults stand in, so callers get a usable
  // reference in either case.
  const CDataTableDisplayTypeAttribute* attribute = nullptr;
  if (GetPlotDoc()) GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, -1);
  static const CDataTableDisplayTypeAttribute kDefaults;
  return attribute ? *attribute : kDefaults;
}

const CDataTableDataAttribute* CDataTableDrawing::GetDataAttribute(long id) const {
  const CDataTableDataAttribute* attribute = nullptr;
  if (GetPlotDoc()) GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, id);
  return attribute;
}

int CDataTableDrawing::GetNumDataPerPage() const {
  // An out-of-range value is replaced by the default instead of being clamped. The result has to
  // be at least 1, because ScrollToFoundCell divides by it.
  const int stored = GetSettings().m_numDataPerPage;
  return stored < 1 || stored > CDataTableDisplayTypeAttribute::kMaxDataPerPage
             ? CDataTableDisplayTypeAttribute::kDefaultDataPerPage
             : stored;
}

bool CDataTableDrawing::IsTransposed() const { return GetSettings().m_transposeTable; }

CDataTableCurveMediator* CDataTableDrawing::GetMediator() const {
  IPlotDoc* doc = GetPlotDoc();
  // Each step may come back empty: no document, a display manager of another type, or a manager
  // whose parts are released. Callers must therefore test the result.
  auto* manager =
      doc ? dynamic_cast<CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager()) : nullptr;
  return manager ? manager->GetDataTableMediator() : nullptr;
}

const TraceCharacteristicsMgr* CDataTableDrawing::GetCharacteristics() const {
  const IPlotDoc* doc = GetPlotDoc();
  return doc ? doc->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
}

CDataTableCurveDrawing* CDataTableDrawing::FindCurveDrawing(long sourceID) const {
  const CDataTableCurveMediator* mediator = GetMediator();
  return mediator ? mediator->FindCurveDrawingBySource(sourceID) : nullptr;
}

const ICurveDataSource* CDataTableDrawing::FindColumnSource(long id) const {
  std::vector<ICurveDataSource*> sources;
  GetColumnSources(sources);
  for (const ICurveDataSource* source : sources)
    if (source->GetID() == id) return source;
  return nullptr;
}

int CDataTableDrawing::GetColumnSources(std::vector<ICurveDataSource*>& out) const {
  out.clear();
  std::vector<IPlotDataSource*> sources;
  m_pSource->GetColumnSources(sources);
  // The ascending order of positions carries over. Sources that are not curve sources are dropped,
  // so the count can be smaller than the number of linked columns.
  for (IPlotDataSource* source : sources)
    if (auto* curve = dynamic_cast<ICurveDataSource*>(source)) out.push_back(curve);
  return static_cast<int>(out.size());
}

int CDataTableDrawing::GetNumDataRows() const {
  CDataTableCurveMediator* mediator = GetMediator();
  return mediator ? mediator->GetPrimarySweepValueCount() : 0;
}

long CDataTableDrawing::GetPrimarySweepColumnID() const {
  const CDataTableCurveMediator* mediator = GetMediator();
  return mediator && mediator->GetPrimarySweepSource() ? mediator->GetPrimarySweepSource()->GetID()
                                                       : id::invalidID;
}

int CDataTableDrawing::GetPageStartIndex() const {
  return m_pScrollCoordinator->GetPageStartIndex();
}

unsigned CDataTableDrawing::GetNumFixedColumns() const {
  // The normal layout fixes the row number column and the primary sweep column. The transposed one
  // fixes the header column and a column for each extra item: 3 extra items give 4 fixed columns
  // and 1 fixed row, against 2 columns and 3 rows in the normal layout.
  return IsTransposed() ? 1u + static_cast<unsigned>(m_extraItemCount) : 2u;
}

unsigned CDataTableDrawing::GetNumFixedRows() const {
  return IsTransposed() ? 1u : static_cast<unsigned>(m_extraItemCount);
}

const CTableRenderAttribute* CDataTableDrawing::GetTableRenderAttribute(
    IPlotRefreshContext*) const {
  return &GetSettings().m_tableRenderAttribute;
}

// --- Texts and units

Units::FullUnitType CDataTableDrawing::GetColumnDisplayUnits(const ICurveDataSource& source) const {
  // The unit in the column's attribute wins; knone there means no choice and falls through to the
  // unit of the curve's drawing.
  const CDataTableDataAttribute* attribute = GetDataAttribute(source.GetID());
  if (attribute && attribute->m_units != Units::knone) return attribute->m_units;
  const CDataTableCurveDrawing* drawing = FindCurveDrawing(source.GetID());
  return drawing ? drawing->GetDisplayUnits() : Units::knone;
}

Units::FullUnitType CDataTableDrawing::GetPrimarySweepDisplayUnits() const {
  const CDataTableCurveMediator* mediator = GetMediator();
  if (!mediator || !mediator->GetPrimarySweepSource()) return Units::knone;
  const CDataTableDataAttribute* attribute = GetDataAttribute(GetPrimarySweepColumnID());
  if (attribute && attribute->m_units != Units::knone) return attribute->m_units;
  return mediator->GetPrimarySweepUnits();
}

AString CDataTableDrawing::GetPrimarySweepUnitSuffix() const {
  return UnitSuffix(GetPrimarySweepDisplayUnits());
}

AString CDataTableDrawing::GetPrimarySweepHeaderText() const {
  std::vector<ICurveDataSource*> sources;
  AString text;
  // The sweep's name is asked for through the first column's curve, so it can depend on the column
  // order. Without columns just the unit suffix remains.
  if (GetColumnSources(sources) > 0 && GetPlotDoc())
    text = GetPlotDoc()->GetPrimarySweepName(sources.front()->GetID());
  text += GetPrimarySweepUnitSuffix();
  return text;
}

void CDataTableDrawing::BuildCurveHeaderLines(std::vector<AString>& lines,
                                              ICurveDataSource& source) const {
  lines.clear();
  const IPlotDoc* doc = GetPlotDoc();
  long traceID = 0;
  long curveID = 0;
  long subID = 0;
  // The lines are already cleared here, so a source that the document can't resolve to a trace
  // gets an empty header.
  if (!doc ||
      !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, source.GetID()))
    return;
  const CDataTableDisplayTypeAttribute& settings = GetSettings();
  if (settings.m_showTraceName) {
    const IPlotOwner* owner = doc->GetPlotOwner();
    // The signals of one digital trace share its name: each column names its own signal, as
    // the digital legend names it.
    AString name;
    if (owner && IsDigitalSignal(source)) name = owner->GetSignalName(traceID, curveID, subID);
    if (name.empty() && owner) name = owner->GetTraceName(traceID);
    // The unit is part of the name line, so hiding the trace name hides the unit too.
    name += UnitSuffix(GetColumnDisplayUnits(source));
    lines.push_back(name);
  }
  // An empty solution name still takes a line here, whereas an empty variation key adds none.
  if (settings.m_showSolutionName) lines.push_back(source.GetSolutionName());
  const AString& key = source.GetVariationText();
  if (settings.m_showVariationName && !key.IsEmpty())
    lines.push_back(CurveUtil::VariationKeyText(doc, key));
}

AString CDataTableDrawing::JoinHeaderLines(const std::vector<AString>& lines) {
  // An empty line (a trace without a solution name) adds no separator of its own.
  AString text;
  for (const AString& line : lines) {
    if (line.IsEmpty()) continue;
    // The separator goes in just when text is already there: "Gain", "" and "Setup1" become "Gain
    // : Setup1".
    if (!text.IsEmpty()) text += L" : ";
    text += line;
  }
  return text;
}

AString CDataTableDrawing::GetTraceCharacteristicLabel(long id) const {
  const TraceCharacteristicsMgr* manager = GetCharacteristics();
  const TraceCharacteristicsDataSource* source = manager ? manager->GetDataSource(id) : nullptr;
  // A characteristic that went away since the table was built has no label.
  if (!KX_ASSERT_TEXT(source != nullptr, "0")) return AString();
  TraceCharacteristicsParameters parameters;
  source->GetParameters(parameters);
  AString label = parameters.GetName();
  PropList args;
  parameters.GetFunctionArgs(args);
  // Arguments follow in parentheses: a name XAt with values 3 and 5 reads XAt(3, 5), and a
  // characteristic without arguments keeps its bare name.
  if (args.empty()) return label;
  label += L"(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) label += L", ";
    label += args[i].GetValueText();
  }
  label += L")";
  return label;
}

// The transposed layout makes its extra columns in the order of this list, and GetExtraRowLabel
// indexes the same list. With the global pair and Pare To active and characteristics 12 and 7
// present, it reads Global Min, Global Max, Pare To, 7, 12. It is worked out afresh on each call,
// so it can differ from m_extraItemCount until CountExtraRows runs again.
void CDataTableDrawing::ListExtraItems(std::vector<ExtraItem>& items) const {
  items.clear();
  const CDataTableDisplayTypeAttribute& settings = GetSettings();
  CDataTableCurveMediator* mediator = GetMediator();
  const auto add = [&](ExtraItemKind kind, const AString& label, long id) {
    items.push_back(ExtraItem{kind, label, id});
  };
  // The global pair needs a real column and the local pair an active range filter; the setting
  // alone adds nothing.
  if (mediator && settings.m_showGlobalMinMax && mediator->HasRealColumn()) {
    add(ExtraItemKind::kGlobalMin, kGlobalMin, id::invalidID);
    add(ExtraItemKind::kGlobalMax, kGlobalMax, id::invalidID);
  }
  if (mediator && settings.m_showLocalMinMax && mediator->IsRangeFilterActive()) {
    add(ExtraItemKind::kLocalMin, kLocalMin, id::invalidID);
    add(ExtraItemKind::kLocalMax, kLocalMax, id::invalidID);
  }
  if (mediator && settings.m_showPareTo && mediator->IsPareToActive())
    add(ExtraItemKind::kPareTo, kPareTo, id::invalidID);
  if (const TraceCharacteristicsMgr* manager = GetCharacteristics()) {
    std::vector<long> ids;
    manager->GetAllIDs(ids);
    std::sort(ids.begin(), ids.end());
    for (long id : ids) add(ExtraItemKind::kCharacteristic, GetTraceCharacteristicLabel(id), id);
  }
}

int CDataTableDrawing::CountExtraRows() {
  std::vector<ExtraItem> items;
  // Stores the count from which GetNumFixedRows, GetNumFixedColumns and ScrollToFoundCell find the
  // first data cell. It has to follow changes in the list, or those offsets point at the wrong
  // cell.
  ListExtraItems(items);
  m_extraItemCount = static_cast<int>(items.size());
  return m_extraItemCount;
}

AString CDataTableDrawing::GetExtraRowLabel(long& id, int index) const {
  // The ID is reset first, so an index out of range leaves invalidID with an empty label. Items
  // such as Global Min also give invalidID, but with their label.
  id = id::invalidID;
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  if (index < 0 || index >= static_cast<int>(items.size())) return AString();
  id = items[static_cast<std::size_t>(index)].id;
  return items[static_cast<std::size_t>(index)].label;
}

// --- Structure

void CDataTableDrawing::RebuildTable() {
  std::vector<ICurveDataSource*> sources;
  if (GetColumnSources(sources) == 0) {
    SetColumnDescriptions(std::vector<TableColumnDescription>(), false);
    return;
  }
  // The count must be current before either layout is built: BuildTable adds it to the row total,
  // and the transposed layout takes its fixed columns from it.
  CountExtraRows();
  if (IsTransposed())
    BuildTransposedTable();
  else
    BuildTable();
}

void CDataTableDrawing::BuildTable() {
  std::vector<TableColumnDescription> records;
  // The row number column isn't described here, so this record becomes table column 1 and the
  // first curve column 2.
  records.push_back(
      Record({GetPrimarySweepHeaderText()}, GetPrimarySweepColumnID(), true, 2, false));
  std::vector<ICurveDataSource*> sources;
  GetColumnSources(sources);
  for (ICurveDataSource* source : sources) {
    std::vector<AString> lines;
    BuildCurveHeaderLines(lines, *source);
    records.push_back(Record(std::move(lines), source->GetID(), true, 2, true));
  }
  SetColumnDescriptions(records, false);
  // The extra items come first and then the values of the current page: 3 extra items and 40
  // values give 43 rows, with data from row 3 on.
  SetNumRows(static_cast<unsigned>(GetRowsOnCurrentPage() + m_extraItemCount));
  FillCells(false);
}

void CDataTableDrawing::BuildTransposedTable() {
  std::list<TableColumnDescription> records;
  // Columns run header texts, extra items, values of the page; rows run primary sweep, then
  // curves. With 2 extra items, 10 values and 3 curves the table has 13 columns and 4 rows.
  records.push_back(Record({AString()}, id::invalidID, false, 0, false));
  std::vector<ExtraItem> items;
  ListExtraItems(items);
  for (const ExtraItem& item : items)
    records.push_back(Record({item.label}, item.id, false, 0, false));
  const int values = GetRowsOnCurrentPage();
  for (int i = 0; i < values; ++i) records.push_back(Record({}, id::invalidID, false, 2, false));
  SetColumnDescriptionsFromList(records, false);
  std::vector<ICurveDataSource*> sources;
  SetNumRows(static_cast<unsigned>(GetColumnSources(sources) + 1));
  FillCellsTransposed(false);
}

const IPlotDataSource* CDataTableDrawing::GetCellDataSource(int column, int row) const {
  // The cell's ID is tried as the primary sweep, then as a curve column, then as a trace
  // characteristic; the first match wins. An ID of -1 marks a cell without a source.
  const long id = GetCellID(column, row);
  if (id == -1) return nullptr;
  const CDataTableCurveMediator* mediator = GetMediator();
  if (mediator && mediator->GetPrimarySweepSource() && id == GetPrimarySweepColumnID())
    return mediator->GetPrimarySweepSource();
  if (const ICurveDataSource* source = FindColumnSource(id)) return source;
  const TraceCharacteristicsMgr* manager = GetCharacteristics();
  return manager ? manager->GetDataSource(id) : nullptr;
}

const IPlotDataSource* CDataTableDrawing::GetColumnDataSource(int column) const {
  const long id = GetColumnID(column);
  // Transposed columns stand for values or extra items, so the ID is looked up among the
  // characteristics; the curves are rows there.
  if (IsTransposed()) {
    const TraceCharacteristicsMgr* manager = GetCharacteristics();
    return manager && id != id::invalidID ? manager->GetDataSource(id) : nullptr;
  }
  const CDataTableCurveMediator* mediator = GetMediator();
  if (column == 1) return mediator ? mediator->GetPrimarySweepSource() : nullptr;
  return id == id::invalidID ? nullptr : FindColumnSource(id);
}

bool CDataTableDrawing::IsColumnShown(int column, const VisibilityMap& shown) const {
  // Transposed columns don't stand for traces, so the visibility map doesn't apply to them. In the
  // normal layout the fixed columns stay shown, and a column whose ID is missing from the map
  // counts as hidden.
  if (IsTransposed() || column < static_cast<int>(GetNumFixedColumns())) return true;
  const long id = GetColumnID(column);
  if (id == id::invalidID) return false;
  const auto it = shown.find(id);
  return it != shown.end() && it->second;
}

AString CDataTableDrawing::GetCellText(int column, int row) const {
  CTableCell* cell = GetCell(column, row);
  // A value cell holds a number that is formatted for its ID and place; a text cell answers its
  // text as it stands. Another kind of cell, or no cell, gives an empty text.
  if (auto* value = dynamic_cast<CTableValueCell*>(cell))
    return GetValueCellText(value->GetValue(), value->GetID(), column, row);
  if (auto* text = dynamic_cast<CTableTextCell*>(cell)) return text->GetText();
  return AString();
}

// --- The found cell

void CDataTableDrawing::SetFoundCell(long columnID, int dataIndex) {
  // The data index counts values across all pages and leaves out the extra items. An invalid
  // column ID or a negative index means that there is no found cell.
  m_foundColumnID = columnID;
  m_foundDataIndex = dataIndex;
}

void CDataTableDrawing::ClearFoundCell() { SetFoundCell(id::invalidID, -1); }

bool CDataTableDrawing::IsCellHighlighted(int column, int row) const {
  if (m_foundColumnID == id::invalidID || m_foundDataIndex < 0) return false;
  const IPlotDataSource* source = GetCellDataSource(column, row);
  if (!source || source->GetID() != m_foundColumnID) return false;
  const bool transposed = IsTransposed();
  // Turns a data cell's place on the page into a data index. With 50 values per page, page 2 and 3
  // extra rows, row 8 of the normal layout is 8 + 100 - 3 = 105.
  const int index = (transposed ? column : row) + GetNumDataPerPage() * GetCurrentPage() -
                    static_cast<int>(transposed ? GetNumFixedColumns() : GetNumFixedRows());
  return index == m_foundDataIndex;
}

bool CDataTableDrawing::ScrollToFoundCell(IDraw3DDevice& device, IPlotRefreshContext& context) {
  if (m_foundDataIndex < 0) return false;
  bool changed = false;
  const int perPage = GetNumDataPerPage();
  // Pages count from 0: index 105 with 50 per page lies on page 2 at offset 5.
  const int page = m_foundDataIndex / perPage;
  const int offset = m_foundDataIndex % perPage;
  if (page != GetCurrentPage()) {
    m_pScrollCoordinator->SetCurrentPage(page, false);
    changed = true;
  }
  // Position 0 is the primary sweep and curve i has position i + 1, in either layout.
  int position = -1;
  if (m_foundColumnID == GetPrimarySweepColumnID()) {
    position = 0;
  } else {
    std::vector<ICurveDataSource*> sources;
    GetColumnSources(sources);
    for (std::size_t i = 0; i < sources.size(); ++i)
      if (sources[i]->GetID() == m_foundColumnID) position = static_cast<int>(i) + 1;
  }
  const bool transposed = IsTransposed();
  // With 3 extra items, the second curve and offset 5 land at row 8, column 3 in the normal
  // layout, after the row number and sweep columns; transposed, they land at row 2, column 9.
  const int row = transposed ? position : m_extraItemCount + offset;
  const int column = transposed ? static_cast<int>(GetNumFixedColumns()) + offset : position + 1;
  CTableLayout layout;
  // Without a screen layout nothing can be measured, but a page change already made must still be
  // reported.
  if (!GetScreenLayout(layout, &device, &context)) return changed;
  const int fixedRows = static_cast<int>(GetNumFixedRows());
  const int fixedColumns = static_cast<int>(GetNumFixedColumns());
  int height = 0;
  layout.GetRowHeight(height, row);
  RECT rowRect;
  const int top = m_pScrollCoordinator->GetTopRow();
  layout.GetRowRect(rowRect, top, row);
  // Top minus bottom is the visible height, as y grows upwards here. Less than the full height
  // means that the row is cut off or out of view.
  if (rowRect.top - rowRect.bottom < height) {
    // A row below the top one is brought to about the middle: row 40 with 20 rows fitting gives
    // top row 30. The lower limit keeps the scroll start out of the fixed rows, and a row above
    // the top becomes the top itself.
    const int newTop =
        top < row ? std::max(row - layout.GetNumRowsFitting(row, false) / 2, fixedRows) : row;
    m_pScrollCoordinator->SetTopRow(newTop);
    changed = true;
  }
  if (column >= fixedColumns) {
    int width = 0;
    const bool known = layout.GetColumnWidth(width, column, false) && width > 0;
    const int first = m_pScrollCoordinator->GetFirstColumn();
    RECT columnRect;
    layout.GetColumnRect(columnRect, first, column, IsClipLastColumn(), false);
    // A column of unknown or zero width can't be shown to be in view, so it is scrolled to as
    // well.
    if (!(known && columnRect.right - columnRect.left >= width)) {
      int newFirst = column;
      // Only the normal layout moving right keeps columns before the target: column 10 with 6
      // fitting gives 7. Otherwise the target becomes the first scrolling column.
      if (!transposed && first < column)
        newFirst = std::max(column - layout.GetNumColumnsFitting(column, false) / 2, fixedColumns);
      m_pScrollCoordinator->SetFirstColumn(newFirst);
      changed = true;
    }
  }
  return changed;
}

// --- Commands and selection

bool CDataTableDrawing::OnUpdateCommand(IVelmarCommand* command) {
  IPlotDoc* doc = GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  if (!owner || !command) return false;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return false;
  const long ownerID = owner->GetID();
  const IPlotVelmarCommandInfo::OwnerChangeFlags flags = record->GetOwnerChangeFlags(ownerID);
  // A scroll reset doesn't count as handling the command: true is answered after a header refresh
  // and in no other case.
  if (flags.test(kScrollResetBit)) {
    m_pScrollCoordinator->ResetScroll();
    ClearColumnSelectionUnless(false);
  }
  if (flags.test(kHeadersChangedBit)) {
    std::vector<long> ids;
    if (record->GetAllEditedSources(ids, ownerID) > 0) {
      RefreshHeadersForSources(ids);
      RefreshFindDialogColumns();
      return true;
    }
  }
  if (flags.test(kForgetColumnWidthsBit)) ClearColumnWidthsChanged();
  return false;
}

// Puts new texts into the existing header cells instead of rebuilding the table. Where the headers
// sit depends on the layout: down column 0 when transposed, in the column header cells otherwise.
// An ID that matches no header changes nothing.
void CDataTableDrawing::RefreshHeadersForSources(const std::vector<long>& ids) {
  const bool transposed = IsTransposed();
  for (long id : ids) {
    if (transposed) {
      // The primary sweep is the top row in this layout, so its header is cell (0, 0) and the
      // curves' headers start at row 1.
      if (id == GetCellID(0, 0)) {
        if (auto* cell = dynamic_cast<CTableTextCell*>(GetCell(0, 0)))
          cell->SetText(GetPrimarySweepHeaderText());
        continue;
      }
      for (int r = 1; r < static_cast<int>(GetNumRows()); ++r) {
        auto* cell = dynamic_cast<CMultiLineTextCell*>(GetCell(0, r));
        const auto* source = dynamic_cast<const ICurveDataSource*>(GetCellDataSource(0, r));
        if (!cell || !source || cell->GetID() != id) continue;
        std::vector<AString> lines;
        BuildCurveHeaderLines(lines, const_cast<ICurveDataSource&>(*source));
        cell->SetLines(lines);
      }
      continue;
    }
    if (id == GetColumnID(1)) {
      if (CTableHeaderCell* header = GetColumnHeaderCell(1))
        header->SetHeaderLines({GetPrimarySweepHeaderText()});
    }
    for (int c = 1; c < static_cast<int>(GetNumColumns()); ++c) {
      const auto* source = dynamic_cast<const ICurveDataSource*>(GetColumnDataSource(c));
      CTableHeaderCell* header = GetColumnHeaderCell(c);
      if (!source || !header || GetColumnID(c) != id) continue;
      std::vector<AString> lines;
      BuildCurveHeaderLines(lines, const_cast<ICurveDataSource&>(*source));
      header->SetHeaderLines(lines);
    }
  }
}

void CDataTableDrawing::DeselectColumns() {
  IPlotDoc* doc = GetPlotDoc();
  if (!doc) return;
  ISelectionManager& selection = doc->GetSelectionManager();
  // Curves go first in one call. What is still selected is then searched for the primary sweep's
  // drawing, which is taken out by itself, so other selected items are left alone.
  selection.RemoveAllCurvesFromSelection();
  std::list<const IPlotDrawing*> selected;
  selection.GetCurrentSelection(selected);
  CDataTableDrawingStats stats;
  stats.CollectStats(selected);
  if (stats.m_pPrimarySweepDrawing)
    selection.RemoveFromSelection(std::list<const IPlotDrawing*>{stats.m_pPrimarySweepDrawing});
}
