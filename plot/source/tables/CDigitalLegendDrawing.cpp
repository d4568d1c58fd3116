/*
 * Shows a legend as a two-column table, where each row holds a whole tree of records and the text
 * cell beside it shows their values. RebuildContents makes the rows from the legend source and the
 * record hierarchy, and DrawTable refreshes the value texts before each drawing. Vertical
 * scrolling counts the visible lines of the trees, not table rows, while m_columnScroller handles
 * the sideways scrolling of each column. Probing takes several steps: RegisterProbeRegions only
 * sets a flag, the next overlay drawing on a screen device registers the tree regions, and
 * MakeProbeHit looks them up.
 */
#include "tables/CDigitalLegendDrawing.h"

#include <algorithm>
#include <functional>
#include <list>
#include <numeric>

#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "datamodel/ILegendDataSource.h"
#include "engine/IVerticalRowScrollCoordinator.h"
#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ITreeStateCoordinator.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeRepositionHit.h"
#include "tables/CProbeTreeNodeHit.h"
#include "tables/CTableTextCellForTree.h"
#include "tables/CTableTreeCell.h"
#include "tables/CTableTreeItem.h"
#include "tables/TableProbeRegionKind.h"
#include "tables/TablePropertyServers.h"

namespace {

constexpr int kTreeColumn = 0;
constexpr int kDataColumn = 1;
constexpr int kCurveSortKind = 3;
constexpr int kDataSortKind = 0;

// Puts a colon between lines but none before the first or after the last: "A" and "B" give "A:B",
// and an empty list gives an empty text.
AString JoinLines(const std::vector<AString>& lines) {
  AString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += L":";
    text += lines[i];
  }
  return text;
}

}  // namespace

CDigitalLegendDrawing::CDigitalLegendDrawing(long drawingID, ILegendDataSource* legendSource,
                                             IPlotDoc* doc,
                                             ITreeStateCoordinator* treeStateMediator,
                                             IVerticalRowScrollCoordinator* rowScroll)
    : CTableDrawing(drawingID, doc, nullptr, 1, true, false, false, false, rowScroll),
      m_part(*this, legendSource),
      m_pTreeStateMediator(treeStateMediator) {
  // The factory is optional; without one, no property server is set here.
  if (auto make = TablePropertyServers::Installed().makeLegend)
    SetPropertyServer(make(doc, legendSource, this));
  // RegisterTreeRegions adds finer regions for the boxes, names and texts inside the cells, and
  // MakeProbeHit reads those.
  SetCellsProbeable(false);
  // The last column stretches to the table's right edge.
  SetClipLastColumn(false);
}

CDigitalLegendDrawing::~CDigitalLegendDrawing() = default;

const IPlotDataSource* CDigitalLegendDrawing::GetDataSource() const {
  return m_part.GetLegendSource();
}

void CDigitalLegendDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitLegendDrawing(*this);
}

// The hit for a curve takes precedence; the table's ordinary cell hit is used only when the id
// yields none.
std::unique_ptr<IPlotProbeHit> CDigitalLegendDrawing::CreateCellHit(long id) {
  if (std::unique_ptr<IPlotProbeHit> hit = m_part.CreateCurveHit(id, *this)) return hit;
  return CTableDrawing::CreateCellHit(id);
}

// --- Lookups

const DigitalHeirarchyMgr* CDigitalLegendDrawing::Hierarchy() const {
  return GetPlotDoc() ? GetPlotDoc()->GetDigitalMgr() : nullptr;
}

// Looks in the record hierarchy first and then among the curves, so a record wins if both know the
// id. Null when there is no document or neither knows it; callers must test for that.
const ICurveDataSource* CDigitalLegendDrawing::ItemSource(long id) const {
  if (const DigitalHeirarchyMgr* hierarchy = Hierarchy()) {
    if (const DigitalRecordDataSource* record = hierarchy->GetRecord(id)) return record;
  }
  const ICurveManager* curves = GetPlotDoc() ? GetPlotDoc()->GetCurveManager() : nullptr;
  return curves ? curves->GetCurveSource(id) : nullptr;
}

// GetCell takes the column before the row. The cast gives null for a cell of another type, and
// callers skip such rows.
CTableTreeCell* CDigitalLegendDrawing::GetTreeCell(int row) const {
  return dynamic_cast<CTableTreeCell*>(GetCell(kTreeColumn, row));
}

CTableTextCellForTree* CDigitalLegendDrawing::GetTextCell(int row) const {
  return dynamic_cast<CTableTextCellForTree*>(GetCell(kDataColumn, row));
}

// --- Curve lines

void CDigitalLegendDrawing::GetCurveLines(std::vector<AString>& lines,
                                          const ICurveDataSource& curve) const {
  // Lines are appended to what the caller passes in. Without a document, or when the curve's id
  // can't be resolved into trace, curve and sub ids, nothing is added.
  IPlotDoc* doc = GetPlotDoc();
  long traceID = 0;
  long curveID = 0;
  long subID = 0;
  if (!doc ||
      !doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, curve.GetID())) {
    return;
  }
  const LegendRenderAttribute* attribute = m_part.GetLegendAttribute();
  if (!attribute) attribute = LegendRenderAttribute::GetDefault();
  if (!attribute) return;
  if (attribute->GetShowTraceName()) {
    const DigitalHeirarchyMgr* hierarchy = Hierarchy();
    // A digital legend lives only in plots that own a record hierarchy.
    if (!KX_ASSERT_TEXT(hierarchy != nullptr, "0")) return;
    const IPlotOwner* owner = doc->GetPlotOwner();
    // Having a parent decides the source of the name: a child takes its signal name, looked up by
    // all three ids, while an item at the top starts from the trace name.
    const bool child = hierarchy->GetParentID(curve.GetID()) != id::invalidID;
    AString name;
    if (owner) {
      name = child ? owner->GetSignalName(traceID, curveID, subID) : owner->GetTraceName(traceID);
    }
    // A record at the top is named as the hierarchy names it (the name the host gave the
    // record), not by its trace.
    const DigitalRecordDataSource* record = child ? nullptr : hierarchy->GetRecord(curve.GetID());
    // An empty record name doesn't replace the trace name found above.
    if (record != nullptr && !record->GetRecordName().empty()) name = record->GetRecordName();
    lines.push_back(name);
  }
  CurveLegendPart::AppendSolutionAndVariation(lines, curve, *attribute, GetPlotDoc());
}

AString CDigitalLegendDrawing::GetItemText(const ICurveDataSource& item) const {
  std::vector<AString> lines;
  GetCurveLines(lines, item);
  return JoinLines(lines);
}

// False means only that the id is unknown. A known source returns true even if it contributed no
// lines.
bool CDigitalLegendDrawing::DescribeDataSource(std::vector<AString>& description,
                                               long sourceID) const {
  const ICurveDataSource* curve = ItemSource(sourceID);
  if (!curve) return false;
  GetCurveLines(description, *curve);
  return true;
}

// Searches by tree contents, so the id of a nested item finds the tree cell of the row it sits in.
// The result is the size of the list, including cells the caller had already put there.
int CDigitalLegendDrawing::FindCellsById(std::vector<CTableCell*>& cells, long id) const {
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    CTableTreeCell* tree = GetTreeCell(row);
    if (tree && tree->ContainsItem(id)) cells.push_back(tree);
  }
  return static_cast<int>(cells.size());
}

// --- Contents

CTableTreeItem CDigitalLegendDrawing::BuildTree(const ICurveDataSource& item) const {
  // Builds the node and, by recursion, everything below it. The hierarchy is used without a test,
  // so it must exist, which RebuildContents checks before calling. The recursion ends at items
  // without children, so the hierarchy must not contain a cycle.
  CTableTreeItem node;
  node.m_id = item.GetID();
  node.m_name = GetItemText(item);
  std::vector<long> children;
  Hierarchy()->GetChildIDs(children, item.GetID(), false);
  for (const long id : children) {
    // A child without a source is left out together with its descendants.
    if (const ICurveDataSource* child = ItemSource(id))
      node.m_children.push_back(BuildTree(*child));
  }
  return node;
}

void CDigitalLegendDrawing::RebuildContents() {
  const DigitalHeirarchyMgr* hierarchy = Hierarchy();
  std::vector<long> curveIDs;
  if (GetLegendSource()) GetLegendSource()->GetCurveIDs(curveIDs);
  if (curveIDs.empty() || !hierarchy) {
    // The last trace gone, the legend is the empty one a plot without traces shows: no columns
    // left to lay out and draw a scroll bar for.
    SetColumnDescriptions({}, false);
    SetNumRows(0);
    return;
  }
  TableColumnDescription curveColumn;
  curveColumn.m_headerLines = {L"Curve"};
  curveColumn.m_sortKind = kCurveSortKind;
  TableColumnDescription dataColumn;
  dataColumn.m_headerLines = {L"Data"};
  dataColumn.m_sortKind = kDataSortKind;
  SetColumnDescriptions({curveColumn, dataColumn}, false);
  // The sources are gathered first because the number of rows must be known before any cell is
  // added.
  std::vector<const ICurveDataSource*> items;
  for (const long id : curveIDs) {
    // Items with a parent get no row of their own, since BuildTree places them inside their
    // parent's tree. For ids 10, 11 and 12, with 11 a child of 10, there are two rows: 10, which
    // contains 11, and 12.
    if (hierarchy->GetParentID(id) != id::invalidID) continue;
    if (const ICurveDataSource* item = ItemSource(id)) items.push_back(item);
  }
  SetNumRows(static_cast<unsigned>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int row = static_cast<int>(i);
    const long id = items[i]->GetID();
    auto tree = std::make_unique<CTableTreeCell>(BuildTree(*items[i]), row, kTreeColumn, id,
                                                 m_pTreeStateMediator);
    // The plain pointer is taken before the move below empties the unique_ptr; the text cell needs
    // it to refer to its tree.
    CTableTreeCell* treeCell = tree.get();
    AddCell(kTreeColumn, row, std::move(tree));
    AddCell(kDataColumn, row,
            std::make_unique<CTableTextCellForTree>(row, kDataColumn, treeCell, id));
  }
}

// --- Tree lines and the shared vertical scroll

std::vector<int> CDigitalLegendDrawing::VisibleLineHeights() const {
  // Flattens the trees into one list, in row order, with one height for each visible line. Two
  // rows showing three lines and one line give four entries, and the index into this list is what
  // the scrolling methods use as a row number.
  std::vector<int> heights;
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    const CTableTreeCell* tree = GetTreeCell(row);
    if (!tree) continue;
    std::vector<long> ids;
    tree->GetVisibleItemIds(ids);
    for (const long id : ids) heights.push_back(tree->GetItemHeight(id));
  }
  return heights;
}

int CDigitalLegendDrawing::GetNumRowsFitting(const CTableLayout& layout, int fromRow,
                                             bool forward) const {
  int header = 0;
  layout.GetHeaderHeight(header);
  // The y axis points up, so the height is top minus bottom. A header taller than the table makes
  // this negative, and then nothing fits.
  const long available = (layout.m_rect.top - layout.m_rect.bottom) - header;
  if (available < 0) return 0;
  const std::vector<int> heights = VisibleLineHeights();
  const int n = static_cast<int>(heights.size());
  int taken = 0;
  long sum = 0;
  const int step = forward ? 1 : -1;
  // Going forward, the count starts with line fromRow itself; going backward, with the line before
  // it. For heights 20, 20, 30 and 45 available, forward from 0 gives 2, since a third line would
  // need 70, and backward from 3 gives 1, since 30 + 20 exceeds 45. A starting point outside the
  // list gives 0.
  for (int i = forward ? fromRow : fromRow - 1; i >= 0 && i < n; i += step) {
    if (sum + heights[i] > available) break;
    sum += heights[i];
    ++taken;
  }
  return taken;
}

int CDigitalLegendDrawing::GetHierarchyRowCount() const {
  const std::vector<int> heights = VisibleLineHeights();
  const int top = std::clamp(GetVerticalRowScrollCoordinator().GetTopRowIdx(), 0,
                             static_cast<int>(heights.size()));
  return std::accumulate(heights.begin(), heights.begin() + top, 0);
}

// Counts visible tree lines, in the same unit as GetNumRowsFitting, so a collapsed tree
// contributes fewer than an expanded one.
int CDigitalLegendDrawing::GetNumShownRows(const CTableLayout&) const {
  return static_cast<int>(VisibleLineHeights().size());
}

int CDigitalLegendDrawing::MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                                            IPlotRefreshContext* context,
                                            const OverlayLayoutAttribute* overlay) {
  // Lines without a plot row to follow take the cell font's line height.
  if (CTableTreeCell* tree = GetTreeCell(row)) {
    const int fallback = tree->GetDefaultRowHeight(*this, context, device);
    std::vector<long> ids;
    tree->GetVisibleItemIds(ids);
    for (const long id : ids)
      if (tree->GetItemHeight(id) == 0) tree->SetItemHeight(id, fallback);
  }
  // The base measures last, when the visible lines with height 0 have been given the fallback.
  // Heights already set, for instance by SyncRowLayouts, are left as they are.
  return CTableDrawing::MeasureRowHeight(layout, row, device, context, overlay);
}

void CDigitalLegendDrawing::SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                                           const OverlayLayoutAttribute* overlay,
                                           IDraw3DDevice* device, IPlotRefreshContext* context,
                                           int dockMode) {
  // Heights are matched only when the legend is docked at the left or right; with any other dock
  // mode the layout stays untouched.
  if (dockMode != DM_LEFT && dockMode != DM_RIGHT) return;
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const DockableLegendSyncLayoutAttribute* sync = nullptr;
  if (!server || !server->GetAttribute(&sync, GetDrawingID()) || !sync) return;
  // The width is read before any height changes, because FinishRowSync is given the old one at the
  // end.
  int oldWidth = 0;
  int oldHeight = 0;
  layout.GetTableSize(oldWidth, oldHeight);
  int synced = 0;
  int header = 0;
  if (sync->GetSyncedHeight(synced) && layout.GetHeaderHeight(header))
    layout.SetHeaderHeight(synced, false);
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    CTableTreeCell* tree = GetTreeCell(row);
    if (!tree) continue;
    std::vector<long> ids;
    tree->GetVisibleItemIds(ids);
    for (const long id : ids) {
      // A synced cell counts both its own top pixel and the next row's; a line follows the one
      // above it, so it takes the rows' pitch.
      int height = 0;
      // A synced height of 25 becomes 24. A synced height of 0 stays 0 instead of turning into -1,
      // and MeasureRowHeight treats 0 as not yet set. Lines without a synced height keep the one
      // they have.
      if (sync->GetCurveCellHeight(static_cast<int>(id), height))
        tree->SetItemHeight(id, std::max(0, height - 1));
    }
    // Comes after the loop over the lines, so that the row takes its height from a tree whose
    // lines have been updated.
    layout.SetRowHeight(row, tree->GetHeight(device, context, *this), false);
  }
  CurveLegendPart::FinishRowSync(layout, oldWidth, useRect, rect, overlay, *sync);
}

// Compares the default line heights of the trees, not the current heights of their rows, which
// grow with the number of visible lines. Without any tree the result is 0. The cast is needed
// because GetDefaultRowHeight takes a table that isn't const.
int CDigitalLegendDrawing::GetMaxRowHeight(const CTableLayout&, IPlotRefreshContext* context,
                                           IDraw3DDevice* device) const {
  int highest = 0;
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    if (const CTableTreeCell* tree = GetTreeCell(row)) {
      highest = std::max(highest, tree->GetDefaultRowHeight(
                                      const_cast<CDigitalLegendDrawing&>(*this), context, device));
    }
  }
  return highest;
}

// --- Column content scrolling

int CDigitalLegendDrawing::MaxCellWidthInColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                                int column) {
  int widest = 0;
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    CTableCell* cell = GetCell(column, row);
    if (!cell) continue;
    // Text cells beside a tree are asked for the width of their content, other cells for their
    // ordinary cell width.
    auto* text = dynamic_cast<CTableTextCellForTree*>(cell);
    widest = std::max(widest, text ? text->GetContentWidth(device, context, *this)
                                   : cell->GetWidth(device, context, *this));
  }
  return widest;
}

bool CDigitalLegendDrawing::ResizeColumn(int column, int delta, IDraw3DDevice* device,
                                         IPlotRefreshContext* context) {
  const bool resized = CTableDrawing::ResizeColumn(column, delta, device, context);
  // Clamping has to follow the resize: a wider column leaves less to scroll, so the old offset may
  // now be too large.
  m_columnScroller.ClampOffset(column, device, context, *this);
  return resized;
}

bool CDigitalLegendDrawing::ScrollLeftOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                                long region) {
  return m_columnScroller.ScrollLeft(device, context, static_cast<int>(region), *this);
}

bool CDigitalLegendDrawing::ScrollRightOneColumn(IDraw3DDevice* device,
                                                 IPlotRefreshContext* context, long region) {
  return m_columnScroller.ScrollRight(device, context, static_cast<int>(region), *this);
}

bool CDigitalLegendDrawing::ScrollPageLeft(IDraw3DDevice* device, IPlotRefreshContext* context,
                                           long region) {
  return m_columnScroller.PageLeft(device, context, static_cast<int>(region), *this);
}

// Returns true whatever PageRight did, unlike the page-left counterpart, which passes on the
// scroller's result.
bool CDigitalLegendDrawing::ScrollPageRight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                            long region) {
  m_columnScroller.PageRight(device, context, static_cast<int>(region), *this);
  return true;
}

bool CDigitalLegendDrawing::DragHorizontalThumb(int dx, IDraw3DDevice* device,
                                                IPlotRefreshContext* context, long region) {
  m_columnScroller.DragThumb(dx, device, context, static_cast<int>(region), *this);
  return true;
}

// The column is identified by comparing left and right edges exactly, so the given rectangle must
// have the edges that the layout reports for its column. Top and bottom play no part in the match.
// If no column matches, the result is an empty rectangle.
RECT CDigitalLegendDrawing::GetHorizontalThumbRect(const RECT& rect, const CTableLayout& layout,
                                                   IPlotRefreshContext* context) const {
  auto& self = const_cast<CDigitalLegendDrawing&>(*this);
  for (int column = 0; column < static_cast<int>(GetNumColumns()); ++column) {
    RECT r;
    layout.GetColumnRect(r, 0, column, IsClipLastColumn(), true);
    if (r.left != rect.left || r.right != rect.right) continue;
    IDraw3DDevice* device = context ? context->GetScreenDevice() : nullptr;
    return m_columnScroller.ComputeScrollBarRect(rect, layout, column, device, context, self);
  }
  return RECT{};
}

void CDigitalLegendDrawing::DrawBodyRows(IVerticalRowScrollCoordinator& rowScroll,
                                         IDraw3DDevice* device, const CTableLayout&,
                                         IPlotRefreshContext* context) {
  m_columnScroller.DrawColumns(rowScroll, device, context, *this);
}

// --- Values at the x-marker

void CDigitalLegendDrawing::FillValueTexts(IDraw3DDevice* device, IPlotRefreshContext* context) {
  IPlotDoc* doc = GetPlotDoc();
  ICurveManager* curves = doc ? doc->GetCurveManagerForEdit() : nullptr;
  // The curve container may not offer intersection values. The map then stays empty and the rows
  // below are still processed, each receiving an empty set of texts.
  auto* service = curves
                      ? dynamic_cast<IXCursorIntersectionValue*>(curves->GetCurveContainerForEdit())
                      : nullptr;
  const IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  std::map<long, AString> values;
  if (service && context) service->GetXCursorIntersectionValues(values, device, *context);
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    if (GetRowCells(row).size() != 2) continue;
    CTableTreeCell* tree = GetTreeCell(row);
    CTableTextCellForTree* text = GetTextCell(row);
    if (!tree || !text) continue;
    std::map<long, AString> texts;
    std::vector<long> ids;
    tree->GetVisibleItemIds(ids);
    // The hidden items keep their texts too: a collapse changes no value.
    std::vector<long> all;
    // A std::function is used because the lambda has to call itself by name to walk down the tree.
    const std::function<void(const CTableTreeItem&)> collect = [&](const CTableTreeItem& item) {
      all.push_back(item.m_id);
      for (const CTableTreeItem& child : item.m_children) collect(child);
    };
    collect(tree->GetItems());
    // The items are sources; the values are keyed by the drawing the plot made for each.
    for (const long id : all) {
      std::list<const IPlotDrawing*> drawings;
      if (manager) manager->GetDrawings(id, drawings);
      // The first drawing with a value decides the text. If source 7 has drawings 31 and 32 and
      // only 32 has a value, item 7 gets that one; an item with no match has no entry.
      for (const IPlotDrawing* drawing : drawings) {
        const auto it = values.find(drawing->GetDrawingID());
        if (it == values.end()) continue;
        texts[id] = it->second;
        break;
      }
    }
    text->SetTexts(texts);
  }
}

bool CDigitalLegendDrawing::DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                                      IPlotRefreshContext* context) {
  // The texts must be filled before the base draws the cells, so that the values shown belong to
  // this drawing.
  FillValueTexts(device, context);
  return CTableDrawing::DrawTable(device, layout, context);
}

// --- Probing

void CDigitalLegendDrawing::RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe) {
  // The tree regions are only marked as due here. DrawOverlayWithLayout registers them once the
  // table has been drawn.
  CTableDrawing::RegisterProbeRegions(layout, probe);
  m_bRegionsDirty = true;
}

void CDigitalLegendDrawing::RegisterTreeRegions(const CTableLayout& layout, Plot2DProbe& probe) {
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    // Every row holds its tree cell and the text cell beside it.
    if (!KX_ASSERT_TEXT(
            GetRowCells(row).size() >= 2,
            "Every row of the digital legend holds its tree cell and the text cell beside it"))
      continue;
    // The region kind is what MakeProbeHit later tells apart by the first id: boxes lead to a tree
    // node hit, while names and value texts share one kind and so lead to the same cell hit.
    if (CTableTreeCell* tree = GetTreeCell(row)) {
      tree->RegisterBoxRects(kTreeBoxRegion, probe);
      tree->RegisterNameRects(kCellRegion, probe);
    }
    if (CTableTextCellForTree* text = GetTextCell(row)) text->RegisterTextRects(kCellRegion, probe);
  }
  m_columnScroller.RegisterScrollBarRegions(layout, probe, *this);
}

bool CDigitalLegendDrawing::DrawOverlayWithLayout(IDraw3DDevice* device, const CTableLayout& layout,
                                                  IPlotRefreshContext* context) {
  CTableLayout screen;
  // The screen layout is preferred, and the one passed in serves only if there is none. The table,
  // the scroll bars and the regions must all use the same choice, or hits would not match what is
  // drawn.
  const bool onScreen = GetScreenLayout(screen, device, context);
  const bool drawn = DrawTable(device, onScreen ? screen : layout, context);
  m_columnScroller.DrawScrollBars(onScreen ? screen : layout, device, context, *this);
  const bool screenDevice = device && device->GetDeviceType() == IDraw3DDevice::kScreenDevice;
  // The flag is cleared only when the regions have really been registered. A drawing on another
  // kind of device leaves it set for the next screen drawing.
  if (m_bRegionsDirty && context && screenDevice) {
    RegisterTreeRegions(onScreen ? screen : layout, *GetViewProbeData(context));
    m_bRegionsDirty = false;
  }
  return drawn;
}

// Tries the candidates in a fixed order: column scroll bars, tree boxes, names and value texts,
// the table's own parts, and finally the legend as a whole. A null result means a missing context,
// device or screen layout, or a point outside the drawn frame.
std::unique_ptr<IPlotProbeHit> CDigitalLegendDrawing::MakeProbeHit(int x, int y,
                                                                   IDraw3DDevice* device,
                                                                   const std::list<ProbeInfo>& hits,
                                                                   IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!context || !device || !GetScreenLayout(layout, device, context)) return nullptr;
  // The scroll bars of the columns win over what lies under them, on their own pixels.
  if (std::unique_ptr<IPlotProbeHit> hit =
          m_columnScroller.ProbeScrollBars(hits, x, y, layout, device, *context, *this))
    return hit;
  // Nothing else is drawn outside the frame.
  if (GetDrawnPartAt(x, y, device, *context) == DrawnPart::kNone) return nullptr;
  // Copies are converted because both systems are needed: the tree regions are probed in device
  // coordinates, while ProbeTable below still gets the original x and y.
  int dx = x;
  int dy = y;
  context->ScreenToDevice(device, dx, dy);
  const RECT& R = layout.m_rect;
  if (dx >= R.left && dx <= R.right && dy <= R.top && dy >= R.bottom) {
    Plot2DProbe* probe = GetViewProbeData(context);
    for (int column = 0; column < static_cast<int>(GetNumColumns()); ++column) {
      // The sub view must stay alive while the probe runs, which is why it is held in a variable
      // that isn't otherwise used. It is released at the end of each pass, before the next column
      // gets its own.
      const std::unique_ptr<PlotSubViewContext> clip =
          m_columnScroller.CreateColumnSubViewContext(column, layout, device, context, *this);
      std::list<ProbeInfo> found;
      if (!probe->ProbeScreenCoordinates(device, dx, dy, kProbeTolerance, found)) continue;
      if (!KX_ASSERT_TEXT(found.size() > 0,
                          "A probe that hit the digital legend's column reports what it hit"))
        continue;
      // Boxes get a complete pass of their own, so a box wins over a name or text at the same
      // point, whatever the order of the list. The size test guards the access to ids[1], which
      // holds the item.
      for (const ProbeInfo& region : found) {
        if (region.type != kGfxProbeTriangle || region.ids.size() < 2) continue;
        if (region.ids[0] == kTreeBoxRegion)
          return std::make_unique<CProbeTreeNodeHit>(this, region.ids[1]);
      }
      for (const ProbeInfo& region : found) {
        if (region.type != kGfxProbeTriangle || region.ids.size() < 2) continue;
        if (region.ids[0] == kCellRegion) {
          if (std::unique_ptr<IPlotProbeHit> hit = CreateCellHit(region.ids[1])) return hit;
        }
      }
    }
  }
  if (std::unique_ptr<IPlotProbeHit> hit = ProbeTable(x, y, device, hits, context)) return hit;
  // The rest of the frame and of what it holds names the legend, which a press does not move.
  return std::make_unique<ProbeRepositionHit>(this, this, false, IsMovable(), false);
}

// --- Expanding and collapsing

void CDigitalLegendDrawing::ToggleTreeItem(long itemID, IPlotRefreshContext& context) {
  // Without a mediator there is no expanded state to change, so nothing happens.
  if (!m_pTreeStateMediator) return;
  const bool expanded = m_pTreeStateMediator->IsRecordExpanded(itemID);
  const bool wasResized = HaveColumnWidthsChanged();
  // The flag is raised around both layouts so that the column widths survive the toggle, and its
  // previous value is put back afterwards. Leaving it raised would make the columns count as
  // resized by the toggle alone.
  SetColumnWidthsChanged(true);
  IDraw3DDevice* screen = context.GetScreenDevice();
  // This first layout still sees the old tree, so it has to run before the mediator changes the
  // state.
  LayoutForScreen(screen, &context);
  if (expanded) {
    m_pTreeStateMediator->CollapseRecord(itemID);
  } else {
    m_pTreeStateMediator->ExpandRecord(itemID);
  }
  // The rows are as tall as their trees: the new tree needs a new layout, the widths kept.
  LayoutForScreen(screen, &context);
  SetColumnWidthsChanged(wasResized);
  // The refresh comes last, when the new layout is ready and the flag has been restored.
  if (GetPlotDoc()) GetPlotDoc()->RefreshAllViews(false, true);
}
