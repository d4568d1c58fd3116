// The table's model: columns and their header cells, cells, row numbers, sorting, the column
// order, selection of columns and the scroll coordinators.
#include "tables/CTableDrawing.h"

#include <algorithm>
#include <numeric>

#include "attributes/CTableColumnAttribute.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/VelmarNameServerCompare.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/EDockMode.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "tables/CColumnRectManipulator.h"
#include "tables/CDummyHorizColumnScrollCoordinator.h"
#include "tables/CMultiLineTextCell.h"
#include "tables/CTableBitmapCell.h"
#include "tables/CTableCurveHeaderCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/CTableValueCell.h"
#include "tables/DummyVerticalRowScrollCoordinator.h"

CTableDrawing::CTableDrawing(long drawingID, IPlotDoc* doc,
                             std::unique_ptr<IPlotPropertyServer> server, int anchor,
                             bool columnLinesAreHandles, bool rowLinesAreHandles,
                             bool firstColumnFixed, bool allRowLines,
                             IVerticalRowScrollCoordinator* rowScroll)
    : BasePlotDrawing(drawingID, doc, std::move(server)),
      RectManipulatorMixin(this, this),
      m_anchor(anchor),
      m_bColumnLinesAreHandles(columnLinesAreHandles),
      m_bRowLinesAreHandles(rowLinesAreHandles),
      m_bFirstColumnFixed(firstColumnFixed),
      m_bAllRowLines(allRowLines) {
  // A coordinator passed in is borrowed and must outlive its use here. Without one the table owns
  // a dummy, so later code calls m_pRowScroll without a null test. Column scrolling starts on an
  // owned dummy in both cases.
  if (rowScroll) {
    m_pRowScroll = rowScroll;
  } else {
    m_ownedRowScroll = std::make_unique<DummyVerticalRowScrollCoordinator>();
    m_pRowScroll = m_ownedRowScroll.get();
  }
  m_ownedColumnScroll = std::make_unique<CDummyHorizColumnScrollCoordinator>();
  m_pColumnScroll = m_ownedColumnScroll.get();
  // A fixed first column does not scroll, so the scrolling columns start at 1.
  m_pColumnScroll->SetFirstVisibleColumn(firstColumnFixed ? 1 : 0);
  m_pColumnManipulator = std::make_unique<CColumnRectManipulator>(this);
}

CTableDrawing::~CTableDrawing() = default;

bool CTableDrawing::DrawOverlayWithLayout(IDraw3DDevice* device, const CTableLayout& layout,
                                          IPlotRefreshContext* context) {
  return DrawTable(device, layout, context);
}

bool CTableDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool) {
  // This pass runs the layout handling with a callback that paints nothing. The table itself is
  // painted in the overlay pass, where DrawOverlay hands the layout on to DrawTable.
  return m_screenLayouts.DrawWithLayout(device, context, [](const CTableLayout&) { return true; });
}

bool CTableDrawing::DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) {
  return m_screenLayouts.DrawWithLayout(device, context, [&](const CTableLayout& layout) {
    return DrawOverlayWithLayout(device, layout, context);
  });
}

std::unique_ptr<IVelContext> CTableDrawing::CreateDrawContext(IDraw3DDevice* device,
                                                              IPlotRefreshContext*) {
  return MakeLaidOutDrawContext(device);
}

std::unique_ptr<IPlotProbeHit> CTableDrawing::ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                             IPlotRefreshContext& context) {
  return m_screenLayouts.ProbeForScreen(x, y, device, context);
}

void CTableDrawing::SetNeedsRebuild() {
  // Synchronize clears the layouts only under some conditions, so they are cleared here in every
  // case, and after the rebuild so that none made for the old cells remains.
  Synchronize();
  m_screenLayouts.Clear();
}

int CTableDrawing::GetDockMode() const { return DM_NONE; }

TableItemRows::~TableItemRows() = default;

bool CTableDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    int unused) {
  if (m_pItemRows != nullptr) return m_pItemRows->DrawItemsHighlighted(device, context);
  return BasePlotDrawing::DrawHighlighted(device, context, unused);
}

bool CTableDrawing::OnUpdateCommand(IVelmarCommand* command) {
  if (m_pItemRows != nullptr) return m_pItemRows->UpdateForCommand(command);
  return BasePlotDrawing::OnUpdateCommand(command);
}

bool CTableDrawing::NeedsUpdateForCommand(IVelmarCommand* command) {
  // The same test serves every synchronisation: the table follows the command whichever way
  // it went, undo and redo included, which do not update the drawings first.
  if (m_pItemRows != nullptr) return OnUpdateCommand(command);
  return BasePlotDrawing::NeedsUpdateForCommand(command);
}

// --- Defaults of the operations subclasses fill in.

const IPlotDataSource* CTableDrawing::GetCellObject(int column, int row) const {
  return m_pItemRows != nullptr ? m_pItemRows->GetCellItem(column, row) : nullptr;
}

const IPlotDataSource* CTableDrawing::GetColumnObject(int) const { return nullptr; }

const CTableRenderAttribute* CTableDrawing::GetTableRenderAttribute(
    IPlotRefreshContext* context) const {
  const CTableRenderAttribute* attribute = nullptr;
  const IPlotDataSource* source = GetDataSource();
  const long id = source ? source->GetID() : GetDrawingID();
  // A view's attribute server replaces the document's rather than coming before it: when it has
  // nothing for this id the default is used, and the document is not asked here. Callers such as
  // CTableBitmapCell::GetWidth dereference the result without a null test, so the default has to
  // exist.
  if (context && context->GetViewAttrServer()) {
    context->GetViewAttrServer()->GetAttrib(&attribute, id);
  } else if (GetPlotDoc()) {
    GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, id);
  }
  return attribute ? attribute : CTableRenderAttribute::GetDefault();
}

bool CTableDrawing::DescribeDataSource(std::vector<AString>&, long) const { return false; }

int CTableDrawing::FindCellsById(std::vector<CTableCell*>& cells, long id) const {
  for (const auto& [row, rowCells] : m_cells) {
    for (const auto& [column, cell] : rowCells) {
      if (cell->GetID() == id) cells.push_back(cell.get());
    }
  }
  return static_cast<int>(cells.size());
}

void CTableDrawing::FormatCellValue(AString& text, const Value&, long, int, int) const {
  text = AString();
}

unsigned CTableDrawing::GetNumFixedColumns() const {
  // The row number column comes on top of a fixed first column only when the table is not
  // transposed: both give 2, or 1 when transposed. Row numbers alone give 1 in either orientation.
  if (!m_bFirstColumnFixed) return m_bRowNumberColumn ? 1 : 0;
  return m_bRowNumberColumn && !IsTransposed() ? 2 : 1;
}

bool CTableDrawing::IsCellDimmed(int row, int column) const {
  return m_pItemRows != nullptr && m_pItemRows->IsItemCellDimmed(row, column);
}

bool CTableDrawing::IsCellObjectVisible(int, int) const { return true; }

bool CTableDrawing::IsRowShown(int row, const VisibilityMap& shown) const {
  return m_pItemRows == nullptr || m_pItemRows->IsItemRowShown(row, shown);
}

void CTableDrawing::GetSizeConstraints(RectSizeConstraints& constraints, const CTableLayout&,
                                       IDraw3DDevice*, IPlotRefreshContext*) {
  if (m_pItemRows != nullptr) m_pItemRows->GetItemSizeConstraints(constraints);
}

bool CTableDrawing::IsColumnShown(int, const VisibilityMap&) const { return true; }

int CTableDrawing::MaxCellWidthInColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                        int column) {
  int width = 0;
  for (auto& [row, rowCells] : m_cells) {
    const auto it = rowCells.find(column);
    if (it != rowCells.end()) width = std::max(width, it->second->GetWidth(device, context, *this));
  }
  return width;
}

int CTableDrawing::GetNumRowsFitting(const CTableLayout& layout, int fromRow, bool forward) const {
  return layout.GetNumRowsFitting(fromRow, forward);
}

int CTableDrawing::GetNumShownRows(const CTableLayout& layout) const {
  int shown = 0;
  for (int r = 0; r < static_cast<int>(m_numRows); ++r) {
    int height = 0;
    if (layout.GetRowHeight(height, r) && height > 0) ++shown;
  }
  return shown;
}

bool CTableDrawing::ShowsScrollBars(IDraw3DDevice*) const { return true; }

bool CTableDrawing::AdjustOverlayRect(RECT&, const OverlayLayoutAttribute&,
                                      IPlotRefreshContext*) const {
  return false;
}

bool CTableDrawing::IsRowMarkedShown(int row) const {
  // The mark of a whole row is kept on its cell in column 0, so a row without that cell counts as
  // not shown and SetRowMarkedShown has nothing to mark.
  const CTableCell* cell = GetCell(0, row);
  return cell && cell->IsShown();
}

void CTableDrawing::SyncRowLayouts(CTableLayout&, bool&, RECT&, const OverlayLayoutAttribute*,
                                   IDraw3DDevice*, IPlotRefreshContext*, int) {}

bool CTableDrawing::GetMaxFloatingSize(SIZE& size) const {
  size.cx = 5000;
  size.cy = 7500;
  return true;
}

bool CTableDrawing::IsCellHighlighted(int, int) const { return false; }

bool CTableDrawing::IsCellEnabled(int, int) const { return true; }

// --- The model.

void CTableDrawing::SetNumRows(unsigned n) {
  // Changes the count alone, without adding or removing cells. ApplySort refuses to work until the
  // number of rows in m_cells equals it.
  m_numRows = n;
  if (GetPlotDoc()) {
    GetPlotDoc()->InvalidateLayoutInAllViews(std::list<const IPlotDrawing*>{this}, false, false);
  }
}

void CTableDrawing::DeleteAllCells() {
  m_cells.clear();
  // RebuildContents has to set the count again, since FillRowNumbers and ApplySort depend on it.
  m_numRows = 0;
  m_bLayoutReset = true;
}

void CTableDrawing::DeleteAllHeaderCells() {
  m_headerCells.clear();
  m_bLayoutReset = true;
}

std::unique_ptr<CTableHeaderCell> CTableDrawing::MakeHeaderCell(
    const TableColumnDescription& description, int column, bool curveHeaderSymbols) const {
  std::unique_ptr<CTableHeaderCell> header;
  if (description.m_bCurveColumn) {
    header = std::make_unique<CTableCurveHeaderCell>(description, column, description.m_columnID,
                                                     curveHeaderSymbols);
  } else {
    header = std::make_unique<CTableHeaderCell>(description, column, description.m_columnID);
  }
  header->SetShown(description.m_bSecondHeader);
  return header;
}

// Stores the new descriptions first, then moves each old header whose description is equal to its
// new column and makes cells just for the rest. A column that only changed place thus keeps its
// header object and sort direction; old headers that match nothing are destroyed when the map is
// replaced.
template <class Container>
void CTableDrawing::RebuildHeaderCells(const Container& descriptions, bool curveHeaderSymbols,
                                       bool withRowNumbers) {
  m_columnDescriptions.clear();
  if (descriptions.empty()) {
    DeleteAllHeaderCells();
    return;
  }
  int column = 0;
  // The row number column takes position 0 and shifts the others by one, so three descriptions
  // become columns 1 to 3. SetColumnDescriptionsFromList leaves it out, and its descriptions start
  // at 0.
  if (withRowNumbers && m_bRowNumberColumn && !IsTransposed()) {
    TableColumnDescription numbers;
    numbers.m_headerLines.assign(1, AString());
    numbers.m_sortKind = 2;
    numbers.m_columnID = -1;
    m_columnDescriptions[column++] = numbers;
  }
  for (const TableColumnDescription& description : descriptions) {
    m_columnDescriptions[column++] = description;
  }
  if (m_bLargeTableLimits) {
    DeleteAllHeaderCells();  // the subclass makes its own
    return;
  }
  std::map<int, std::unique_ptr<CTableHeaderCell>> rebuilt;
  for (const auto& [i, description] : m_columnDescriptions) {
    auto same = std::find_if(m_headerCells.begin(), m_headerCells.end(), [&](const auto& entry) {
      return entry.second->GetDescription() == description;
    });
    if (same != m_headerCells.end()) {
      same->second->SetColumn(i);
      rebuilt[i] = std::move(same->second);
      // The emptied entry has to go: a later search would dereference its null pointer. It also
      // means that of two equal descriptions the second cannot claim the same cell.
      m_headerCells.erase(same);
    } else {
      rebuilt[i] = MakeHeaderCell(description, i, curveHeaderSymbols);
    }
  }
  m_headerCells = std::move(rebuilt);
}

void CTableDrawing::SetColumnDescriptions(const std::vector<TableColumnDescription>& descriptions,
                                          bool curveHeaderSymbols) {
  RebuildHeaderCells(descriptions, curveHeaderSymbols, true);
}

void CTableDrawing::SetColumnDescriptionsFromList(
    const std::list<TableColumnDescription>& descriptions, bool curveHeaderSymbols) {
  RebuildHeaderCells(descriptions, curveHeaderSymbols, false);
}

void CTableDrawing::CreateColumnHeaderCell(int column) {
  const auto it = m_columnDescriptions.find(column);
  if (it == m_columnDescriptions.end() || m_headerCells.count(column)) return;
  // The curve-header argument is not known here; the column's curve symbol shows.
  m_headerCells[column] = MakeHeaderCell(it->second, column, true);
}

CTableDrawing::AddCellResult CTableDrawing::AddCell(int column, int row,
                                                    std::unique_ptr<CTableCell> cell) {
  // Indexing makes the row entry before the check, so even a refused cell can leave a row in
  // m_cells, which ApplySort counts. The cell already at a place stays, and the caller learns of
  // the refusal from the last field.
  CellRow& cells = m_cells[row];
  if (!cell || cells.count(column)) return {column, row, false};  // a refused cell dies here
  cells[column] = std::move(cell);
  return {column, row, true};
}

CTableDrawing::AddCellResult CTableDrawing::AddTextCell(int column, int row, const AString& text,
                                                        long id) {
  return AddCell(column, row, std::make_unique<CTableTextCell>(text, row, column, id));
}

CTableDrawing::AddCellResult CTableDrawing::AddValueCell(int column, int row, const Value& value,
                                                         long id) {
  return AddCell(column, row, std::make_unique<CTableValueCell>(value, row, column, id));
}

CTableDrawing::AddCellResult CTableDrawing::AddMultiLineTextCell(int column, int row,
                                                                 const std::vector<AString>& lines,
                                                                 long id) {
  return AddCell(column, row, std::make_unique<CMultiLineTextCell>(lines, row, column, id));
}

CTableDrawing::AddCellResult CTableDrawing::AddBitmapCell(int column, int row, int bitmapID,
                                                          long id) {
  return AddCell(column, row, std::make_unique<CTableBitmapCell>(bitmapID, row, column, id));
}

CTableDrawing::CellRow& CTableDrawing::GetRowCells(int row) { return m_cells[row]; }

bool CTableDrawing::IsColumnMarkedShown(int column) const {
  const CTableHeaderCell* header = GetColumnHeaderCell(column);
  return header && header->IsShown();
}

void CTableDrawing::SetColumnMarkedShown(int column, bool shown) {
  if (CTableHeaderCell* header = GetColumnHeaderCell(column)) header->SetShown(shown);
}

void CTableDrawing::SetRowMarkedShown(int row, bool shown) {
  CellRow& cells = m_cells[row];
  const auto it = cells.find(0);
  if (it != cells.end()) it->second->SetShown(shown);
}

CTableCell* CTableDrawing::GetCell(int column, int row) const {
  // The arguments are column then row, but the map is keyed by row first, and the cell
  // constructors take row before column as well.
  const auto r = m_cells.find(row);
  if (r == m_cells.end()) return nullptr;
  const auto c = r->second.find(column);
  return c == r->second.end() ? nullptr : c->second.get();
}

void CTableDrawing::RemoveCell(int column, int row) {
  const auto r = m_cells.find(row);
  if (r != m_cells.end()) r->second.erase(column);
}

long CTableDrawing::GetCellID(int column, int row) const {
  const CTableCell* cell = GetCell(column, row);
  return cell ? cell->GetID() : -1;
}

CTableHeaderCell* CTableDrawing::GetColumnHeaderCell(int column) const {
  const auto it = m_headerCells.find(column);
  return it == m_headerCells.end() ? nullptr : it->second.get();
}

long CTableDrawing::GetColumnID(int column) const {
  const CTableHeaderCell* header = GetColumnHeaderCell(column);
  return header ? header->GetID() : id::invalidID;
}

void CTableDrawing::SetColumnID(int column, long id) {
  if (CTableHeaderCell* header = GetColumnHeaderCell(column)) header->SetID(id);
}

bool CTableDrawing::IsColumnHeaderFlagSet(int column) const {
  const CTableHeaderCell* header = GetColumnHeaderCell(column);
  return header && header->IsSortable();
}

int CTableDrawing::FindColumnByHeaderText(const AString& text) const {
  // Headers are visited by rising column, so the lowest match wins. No match gives 0, the same
  // answer as a match in column 0.
  for (const auto& [column, header] : m_headerCells) {
    if (header->GetHeaderText() == text) return column;
  }
  return 0;
}

void CTableDrawing::GetHeaderTexts(std::vector<AString>& texts) const {
  for (const auto& [column, header] : m_headerCells) texts.push_back(header->GetHeaderText());
}

bool CTableDrawing::IsColumnSelected(int index) const {
  return std::find(m_selectedColumns.begin(), m_selectedColumns.end(), index) !=
         m_selectedColumns.end();
}

void CTableDrawing::SelectRow(int row, bool ctrl) {
  if (ctrl) {
    if (IsRowSelected(row))
      m_selectedRows.remove(row);
    else
      m_selectedRows.push_back(row);
    return;
  }
  if (IPlotDoc* doc = GetPlotDoc()) doc->GetSelectionManager().ClearSelectionList();
  m_selectedRows.assign(1, row);
}

bool CTableDrawing::IsRowSelected(int row) const {
  return std::find(m_selectedRows.begin(), m_selectedRows.end(), row) != m_selectedRows.end();
}

void CTableDrawing::ClearColumnSelectionUnless(bool keep) {
  if (!keep) m_selectedColumns.clear();
}

void CTableDrawing::PruneColumnSelection() {
  const int fixed = static_cast<int>(GetNumFixedColumns());
  if (IsTransposed() && fixed > 0) {
    m_selectedColumns.remove_if([fixed](int index) { return index >= fixed; });
  } else {
    m_selectedColumns.clear();
  }
}

void CTableDrawing::OnColumnHeaderClick(int column, IDraw3DDevice* device,
                                        IPlotRefreshContext* context, bool extend) {
  // Header clicks change the column selection only in a transposed table with row numbers.
  // Clicking a fixed column empties the list first, so there even an extending click ends with
  // that column alone.
  if (m_bRowNumberColumn && IsTransposed()) {
    if (column < static_cast<int>(GetNumFixedColumns())) {
      m_selectedColumns.clear();
    } else {
      OnColumnSelectionChanged();
    }
    if (extend) {
      if (IsColumnSelected(column)) {
        m_selectedColumns.remove(column);
      } else {
        m_selectedColumns.push_back(column);
      }
    } else {
      m_selectedColumns.assign(1, column);
    }
  }
  CTableHeaderCell* clicked = GetColumnHeaderCell(column);
  if (!clicked || !clicked->IsSortable()) return;
  // Worked out before the loop resets each header, since the clicked one is reset too. Unsorted
  // and descending both lead to ascending, ascending to descending.
  const int next = clicked->GetSortState() == CTableHeaderCell::kSortAscending
                       ? CTableHeaderCell::kSortDescending
                       : CTableHeaderCell::kSortAscending;
  for (auto& [c, header] : m_headerCells) header->SetSortState(CTableHeaderCell::kUnsorted);
  clicked->SetSortState(next);
  if (!ApplySort()) return;
  // ApplySort only writes the new row numbers into the cells; until the map is keyed anew, GetCell
  // would still find each cell at its old row.
  RekeyRowsAfterSort();
  // Laying the view out again gives every row its measured height at its new place and
  // registers the probe regions anew.
  if (context) LayoutForScreen(device ? device : context->GetScreenDevice(), context);
}

bool CTableDrawing::IsColumnObjectSelected(int column) const {
  const IPlotDataSource* object = GetColumnObject(column);
  return object && GetPlotDoc() &&
         GetPlotDoc()->GetSelectionManager().IsAnyDrawingSelected(*object);
}

bool CTableDrawing::HasSelectedContent() const {
  if (!GetPlotDoc()) return false;
  const ISelectionManager& selection = GetPlotDoc()->GetSelectionManager();
  for (const auto& [column, header] : m_headerCells) {
    for (int row = 0; row < static_cast<int>(m_numRows); ++row) {
      const IPlotDataSource* object = GetCellObject(column, row);
      if (object && selection.IsAnyDrawingSelected(*object)) return true;
    }
  }
  return selection.IsAnyCurveSelected();
}

void CTableDrawing::SetVerticalRowScrollCoordinator(IVerticalRowScrollCoordinator* coordinator) {
  // Read before the reset, which destroys the old coordinator when the table owns it, then given
  // to the new one so that the view keeps its top row. For the same reason the coordinator passed
  // in must not be the table's own dummy.
  const int topRow = m_pRowScroll->GetTopRowIdx();
  m_ownedRowScroll.reset();
  if (coordinator) {
    m_pRowScroll = coordinator;
  } else {
    m_ownedRowScroll = std::make_unique<DummyVerticalRowScrollCoordinator>();
    m_pRowScroll = m_ownedRowScroll.get();
  }
  m_pRowScroll->SetTopRow(topRow);
}

void CTableDrawing::SetHorizColumnScrollCoordinator(IHorizColumnScrollCoordinator* coordinator) {
  const int first = m_pColumnScroll->GetFirstVisibleColumn();
  m_ownedColumnScroll.reset();
  if (coordinator) {
    m_pColumnScroll = coordinator;
  } else {
    m_ownedColumnScroll = std::make_unique<CDummyHorizColumnScrollCoordinator>();
    m_pColumnScroll = m_ownedColumnScroll.get();
  }
  m_pColumnScroll->SetFirstVisibleColumn(first);
}

bool CTableDrawing::IsMovable() const { return GetDockMode() == DM_NONE && m_bUserMovable; }

void CTableDrawing::SetRowNumbering(int firstNumberedRow, int firstRowNumber) {
  m_firstNumberedRow = firstNumberedRow;
  m_firstRowNumber = firstRowNumber;
}

// The order maps a column to its display place, so this direction searches for the value and
// MapColumnToDisplayColumn indexes directly. With an order of 2, 0, 1, display place 0 is column
// 1, and column 0 is shown at place 2. With an empty order, or a position out of range, the input
// is returned as it is.
int CTableDrawing::MapDisplayColumnToColumn(int position) const {
  if (!m_bUserColumnOrder || IsTransposed()) return position;
  std::vector<int> order;
  BuildColumnOrder(order);
  const auto it = std::find(order.begin(), order.end(), position);
  return it == order.end() ? position : static_cast<int>(it - order.begin());
}

int CTableDrawing::MapColumnToDisplayColumn(int column) const {
  if (!m_bUserColumnOrder || IsTransposed()) return column;
  std::vector<int> order;
  BuildColumnOrder(order);
  return column >= 0 && column < static_cast<int>(order.size()) ? order[column] : column;
}

int CTableDrawing::StoredColumnPosition(long id) const {
  if (id == id::invalidID || !GetPlotDoc()) return -1;
  const CTableColumnAttribute* attribute = nullptr;
  if (!GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, id) || !attribute) return -1;
  return attribute->m_columnSequence;
}

long CTableDrawing::ColumnIDOf(int column) const {
  // The header's id comes first because SetColumnID changes it there and not in the description.
  // The description serves when header cells are absent, as RebuildHeaderCells leaves them under
  // m_bLargeTableLimits.
  if (GetColumnHeaderCell(column)) return GetColumnID(column);
  const auto description = m_columnDescriptions.find(column);
  return description == m_columnDescriptions.end() ? id::invalidID : description->second.m_columnID;
}

int CTableDrawing::StoredColumnWidth(int column) const {
  const long id = ColumnIDOf(column);
  if (id == id::invalidID || !GetPlotDoc()) return -1;
  const CTableColumnAttribute* attribute = nullptr;
  if (!GetPlotDoc()->GetDocAttribServer().GetAttrib(&attribute, id) || !attribute) return -1;
  return attribute->m_columnWidth;
}

// Entry i receives the display place of column i; an empty result means the natural order. Four
// columns, the first without an id, the second stored at 5, the third without a position and the
// fourth at 2, start as 0, 5, -1, 2. The third goes behind the largest place as 6, and ranking
// turns 0, 5, 6, 2 into 0, 2, 3, 1.
void CTableDrawing::BuildColumnOrder(std::vector<int>& order) const {
  order.clear();
  if (!m_bUserColumnOrder && IsTransposed()) return;
  const int columns = static_cast<int>(GetNumColumns());
  order.assign(static_cast<std::size_t>(columns), -1);
  bool stored = false;
  for (int i = 0; i < columns; ++i) {
    const long id = ColumnIDOf(i);
    if (id == id::invalidID) {
      order[i] = i;
      continue;
    }
    const int position = StoredColumnPosition(id);
    if (position == -1) continue;
    stored = true;
    // When two columns store the same position the first one keeps it; the other stays at -1 and
    // is placed at the end.
    if (std::find(order.begin(), order.end(), position) == order.end()) order[i] = position;
  }
  if (!stored) {
    order.clear();
    return;
  }
  int next = *std::max_element(order.begin(), order.end());
  for (int& entry : order) {
    if (entry == -1) entry = ++next;
  }
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // A clash can still arise when a column without an id takes its own index after another column
  // has claimed it, such as column 0 stored at 2 and column 2 without an id. The order is then
  // given up for the natural one.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    order.clear();
    return;
  }
  // With duplicates ruled out, an entry's index in the sorted copy is its unique rank, which
  // closes gaps and gives places from 0 to the column count less one.
  for (int& entry : order) {
    entry =
        static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), entry) - sorted.begin());
  }
}

bool CTableDrawing::HasStoredColumnPositions() const {
  if (!m_bUserColumnOrder && IsTransposed()) return false;
  for (int i = 0; i < static_cast<int>(GetNumColumns()); ++i) {
    if (StoredColumnPosition(ColumnIDOf(i)) != -1) return true;
  }
  return false;
}

// Rebuilds in a fixed order: the old cells go first, RebuildContents fills the table, then come
// row numbers and sorting. The numbers are written before the sort and move with their rows, so a
// row numbered 3 still shows 3 after sorting puts it first.
void CTableDrawing::Synchronize() {
  DeleteAllCells();
  // Deleted headers cannot be reused by RebuildHeaderCells, so their sort direction goes with
  // them; they are kept when the user has resized columns.
  if (!m_bUserResizedColumns && HasStoredColumnPositions()) DeleteAllHeaderCells();
  RebuildContents();
  FillRowNumbers();
  if (ApplySort()) RekeyRowsAfterSort();
  // The stored positions are looked up again because the rebuild may have changed the columns.
  // With resized columns or stored positions the layouts stay, and SetNeedsRebuild clears them
  // itself.
  if (!m_bUserResizedColumns && !HasStoredColumnPositions()) {
    m_screenLayouts.Clear();
  }
}

void CTableDrawing::FillRowNumbers() {
  if (!m_bRowNumberColumn || IsTransposed()) return;
  // With a first numbered row of 2 and a first number of 1, row 2 shows 1 and row 5 shows 4; rows
  // before the first numbered one are left alone.
  for (int r = m_firstNumberedRow; r < static_cast<int>(m_numRows); ++r) {
    const AString text = AString::Format(L"%d", m_firstRowNumber + (r - m_firstNumberedRow));
    if (auto* cell = dynamic_cast<CTableTextCell*>(GetCell(0, r))) {
      cell->SetText(text);
    } else if (!GetCell(0, r)) {
      AddTextCell(0, r, text, -1);
    }
    // A cell of another kind in the number column keeps its place and shows no number.
  }
}

// Works out where each row belongs and writes that number into its cells, but leaves m_cells keyed
// by the old rows, so a true result must be followed by RekeyRowsAfterSort. Each false return
// comes before the first change.
bool CTableDrawing::ApplySort() {
  // The new numbers run from 0 up without gaps, so a row with no entry in the map would have no
  // place among them.
  if (m_numRows != m_cells.size()) return false;
  const auto sorted = std::find_if(m_headerCells.begin(), m_headerCells.end(), [](const auto& e) {
    return e.second->IsSortable() && e.second->GetSortState() != CTableHeaderCell::kUnsorted;
  });
  if (sorted == m_headerCells.end()) return false;
  const int column = sorted->first;
  const CTableHeaderCell& header = *sorted->second;
  struct Key {
    int row;
    AString text;
    bool numeric;
    double number;
  };
  std::vector<Key> keys;
  // Keys are gathered in the present row order, and the stable sorts keep that order between equal
  // keys, so in an ascending sort an earlier order by another column still shows within ties.
  for (const auto& [row, cells] : m_cells) {
    const auto it = cells.find(column);
    const auto* text =
        it == cells.end() ? nullptr : dynamic_cast<CTableTextCell*>(it->second.get());
    if (!text) return false;  // only text cells sort
    Key key{row, text->GetText(), false, 0.0};
    key.numeric = key.text.IsNumber(key.number);
    keys.push_back(key);
  }
  const int kind = header.GetSortKind();
  // The header-order value asks the header cell for its own order; headers order by text.
  const bool numericKind = header.GetDescription().m_headerOrderSort == 0 && kind != 0 && kind != 1;
  // Texts that are not numbers go behind the numbers and keep their order among themselves; only
  // the front part is sorted by value.
  if (numericKind) {
    std::stable_partition(keys.begin(), keys.end(), [](const Key& k) { return k.numeric; });
    const auto firstText =
        std::find_if(keys.begin(), keys.end(), [](const Key& k) { return !k.numeric; });
    std::stable_sort(keys.begin(), firstText,
                     [](const Key& a, const Key& b) { return a.number < b.number; });
  } else if (kind == 1 && header.GetDescription().m_headerOrderSort == 0) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      return VelmarNameServerCompare::Compare(a.text, b.text) < 0;
    });
  } else {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.text < b.text; });
  }
  const int ordered = numericKind
                          ? static_cast<int>(std::count_if(keys.begin(), keys.end(),
                                                           [](const Key& k) { return k.numeric; }))
                          : static_cast<int>(keys.size());
  const bool descending = header.GetSortState() == CTableHeaderCell::kSortDescending;
  for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
    // Descending mirrors only the ordered part. Texts 10, 2, x, 7 in rows 0 to 3 sort by number to
    // 2, 7, 10, x, with three ordered; descending, row 0 stays 0, row 3 becomes 1, row 1 becomes 2
    // and the x goes to 3. Equal keys also swap their order.
    const int number = k >= ordered ? k : descending ? ordered - 1 - k : k;
    for (auto& [c, cell] : m_cells[keys[k].row]) cell->SetRow(number);
  }
  return true;
}

void CTableDrawing::RekeyRowsAfterSort() {
  std::map<int, CellRow> rekeyed;
  // A second map is filled because new numbers can equal keys of rows not yet moved, as when rows
  // 0 and 1 change places.
  for (auto& [row, cells] : m_cells) {
    // ApplySort gives the cells of a row one number, so the first cell speaks for the row; a row
    // without cells keeps its key.
    const int key = cells.empty() ? row : cells.begin()->second->GetRow();
    rekeyed[key] = std::move(cells);
  }
  m_cells = std::move(rekeyed);
}
