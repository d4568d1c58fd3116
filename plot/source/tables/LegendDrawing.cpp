/*
 * Fills a table with the curves of a legend source and the values of the plot's trace
 * characteristics, and fits its rows to the plot rows beside it. RebuildContents picks one of two
 * builders, which share the lookups for curve lines, axis names and characteristic cells. The
 * chosen orientation stays in m_bTransposed, and the show tests and the row sync read it later, so
 * it has to match the cells last built. Cells carry the id of the curve or characteristic they
 * stand for, and tooltips, hits and visibility work from these ids. Work common to curve legends
 * is passed on to m_part.
 */
#include "tables/LegendDrawing.h"

#include <algorithm>
#include <cmath>

#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "cartesian/BaseCartesianCurveMediator.h"
#include "datamodel/ILegendDataSource.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/Property.h"
#include "plot/BasePlotView.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "tables/CLegendSymbolTextCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/TablePropertyServers.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

namespace {

// A curve's scale factor within this of 1 (absolute and relative) counts as no scaling.
constexpr double kUnitScaleTolerance = 1e-14;

// The legend drawing of a legend source, made for the generic link visitor.
std::unique_ptr<IPlotDrawing> MakeLegendDrawing(ILegendDataSource& source, IPlotDoc& doc) {
  return std::make_unique<LegendDrawing>(doc.GetDrawingIDForSource(source, 0), &source, &doc,
                                         nullptr, false, false, true, true);
}

// The link visitor sits below the tables; the legend's maker is installed when the module
// loads.
const bool kMakerInstalled = [] {
  // The constant exists for this initializer's side effects: both hooks are set during static
  // initialization, before a link visitor or view in this module's use can need them.
  BaseDataSourceLinkVisitor::SetLegendDrawingMaker(&MakeLegendDrawing);
  // The views probe the tables on their own (a marker mode's press that placed nothing).
  BasePlotView::SetTableDrawingTest([](const IPlotDrawing& drawing) {
    // The cast accepts every class derived from CTableDrawing, so the views' test covers other
    // tables as well as legends.
    return dynamic_cast<const CTableDrawing*>(&drawing) != nullptr;
  });
  return true;
}();

}  // namespace

LegendDrawing::LegendDrawing(long drawingID, ILegendDataSource* legendSource, IPlotDoc* doc,
                             IVerticalRowScrollCoordinator* rowScroll, bool columnLinesAreHandles,
                             bool rowLinesAreHandles, bool firstColumnFixed, bool allRowLines)
    : CTableDrawing(drawingID, doc, nullptr, 1, columnLinesAreHandles, rowLinesAreHandles,
                    firstColumnFixed, allRowLines, rowScroll),
      m_part(*this, legendSource) {
  // The maker is optional, and without one no property server is set here. It receives this, so it
  // is called in the body, once the table base and m_part are constructed.
  if (auto make = TablePropertyServers::Installed().makeLegend)
    SetPropertyServer(make(doc, legendSource, this));
}

LegendDrawing::~LegendDrawing() = default;

const IPlotDataSource* LegendDrawing::GetDataSource() const { return m_part.GetLegendSource(); }

void LegendDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitLegendDrawing(*this);
}

// --- Lookups

void LegendDrawing::GetCharacteristics(
    std::vector<const ITraceCharacteristicsDataSource*>& sources) const {
  // Cleared before any early return, so a caller without a document or manager gets an empty list
  // and not its old entries.
  sources.clear();
  const TraceCharacteristicsMgr* manager =
      GetPlotDoc() ? GetPlotDoc()->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
  if (!manager) return;
  std::vector<long> ids;
  manager->GetAllIDs(ids);
  // Both builders take their characteristic order from this list. Sorting by id keeps that order
  // the same from one rebuild to the next, whatever order the manager lists the ids in.
  std::sort(ids.begin(), ids.end());
  for (long id : ids) {
    // An id for which the manager has no data source is skipped, so the result holds no null
    // pointers and the builders can dereference each entry.
    if (const TraceCharacteristicsDataSource* source = manager->GetDataSource(id)) {
      sources.push_back(source);
    }
  }
}

BaseCartesianCurveMediator* LegendDrawing::FindCartesianMediator() const {
  auto* manager = GetPlotDoc()
                      ? dynamic_cast<BaseDisplayTypeManager*>(GetPlotDoc()->GetDisplayTypeManager())
                      : nullptr;
  if (!manager) return nullptr;
  // The result is null when the plot's curve mediator is not a cartesian one. The callers take
  // null as a plain case: no Y axis column, an empty axis name and no scale text.
  return dynamic_cast<BaseCartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
}

bool LegendDrawing::HasSeveralYAxes() const {
  const BaseCartesianCurveMediator* mediator = FindCartesianMediator();
  if (!mediator) return false;
  bool severalOnOne = false;
  // The call on the left fills severalOnOne, which the right side then reads, so the two operands
  // must keep this order. Both must hold: several axes in use alone do not bring up the axis
  // names.
  return mediator->GetNumUsedYAxes(severalOnOne) > 1 && severalOnOne;
}

AString LegendDrawing::GetYAxisName(const ICurveDataSource& curve) const {
  const BaseCartesianCurveMediator* mediator = FindCartesianMediator();
  return mediator ? mediator->GetYAxisNameForSource(curve) : AString();
}

AString LegendDrawing::GetScaleText(const ICurveDataSource& curve) const {
  const BaseCartesianCurveMediator* mediator = FindCartesianMediator();
  double factor = 1.0;
  if (!mediator || !mediator->GetVisualYScaleForSource(factor, curve)) return AString();
  const double difference = std::fabs(factor - 1.0);
  // The tolerance grows with the factor but never drops below the absolute one. A factor of 1 +
  // 5e-15 differs by less than 1e-14 and gives no text, while a factor of 2 differs by 1 and is
  // written after the trace name.
  if (difference <= kUnitScaleTolerance ||
      difference <= kUnitScaleTolerance * std::max(std::fabs(factor), 1.0)) {
    return AString();
  }
  // The factor is a number the user reads as any other on the plot: the one read-out text.
  return L" x " + ReadoutText::Number(factor, PlotUtils::GetReadoutStyle(GetPlotDoc()));
}

AString LegendDrawing::GetCharacteristicTitle(const ITraceCharacteristicsDataSource& source) {
  TraceCharacteristicsParameters parameters;
  source.GetParameters(parameters);
  PropList args(1);
  parameters.GetFunctionArgs(args);
  AString title = parameters.GetName();
  if (args.empty()) return title;
  title += L"(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) title += L", ";
    title += args[i].GetValueText();
  }
  title += L")";
  return title;
}

AString LegendDrawing::GetCharacteristicTitle(long id) const {
  const TraceCharacteristicsMgr* manager =
      GetPlotDoc() ? GetPlotDoc()->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
  const TraceCharacteristicsDataSource* source = manager ? manager->GetDataSource(id) : nullptr;
  // A missing document or manager ends here as well as an unknown id, since both leave source
  // null.
  if (!source) {
    KX_FAIL("A trace characteristic's title is asked for an id the plot has");
    return AString();
  }
  return GetCharacteristicTitle(*source);
}

void LegendDrawing::AddCharacteristicCell(int column, int row,
                                          const ITraceCharacteristicsDataSource& characteristic,
                                          const ICurveDataSource& curve) {
  const TraceCharacteristicsMgr* manager =
      GetPlotDoc() ? GetPlotDoc()->GetDataModel().GetTraceCharacteristicsMgr() : nullptr;
  double si = 0.0;
  Units::FullUnitType unit = Units::knone;
  // A measurement without a value (an eye without edges, the ratio of a noise-free eye) reads
  // "-", not a number it does not have.
  if (!manager ||
      !manager->GetDataMgr().GetCharacteristicValueInSI(si, unit, characteristic.GetID(),
                                                        curve.GetID(), GetPlotDoc()) ||
      !std::isfinite(si) || !std::isfinite(Units::ConvertFromSI(si, unit))) {
    AddTextCell(column, row, ReadoutText::kNoValue, curve.GetID());
    return;
  }
  // The text and the export carry the plot's own value, in the unit its axis shows.
  const AddCellResult added =
      AddTextCell(column, row, FormatCharacteristicNumber(si, unit), curve.GetID());
  // The cell is fetched back at the position the add reports, not at the one asked for. When
  // nothing was filed there is no cell to give the export value to.
  if (!added.filed) return;
  if (auto* cell = dynamic_cast<CTableTextCell*>(GetCell(added.column, added.row)))
    cell->SetExportValue(Value(si, unit));
}

AString LegendDrawing::FormatCharacteristicNumber(double si, Units::FullUnitType unit) const {
  // The value is in the unit its axis shows: the unit is named, as on the axis.
  return PlotUtils::ReadoutValueText(Value(si, unit), GetPlotDoc(), true);
}

// --- Curve lines

void LegendDrawing::GetCurveLines(std::vector<AString>& lines,
                                  const ICurveDataSource& curve) const {
  const LegendRenderAttribute* attribute = m_part.GetLegendAttribute();
  IPlotDoc* doc = GetPlotDoc();
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  // Without a render attribute there is no telling which lines are switched on, so the caller's
  // list stays as it was.
  if (!attribute || !doc) return;
  if (!doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curve.GetID())) {
    // A source outside the trace table (an eye trace) still names its row.
    if (attribute->GetShowTraceName())
      lines.push_back(!curve.GetTraceName().empty()
                          ? curve.GetTraceName()
                          : AString::Format(L"Source %ld", curve.GetID()));
    // Leaves before the scale text and the solution and variation lines, so such a source gets at
    // most its one name line.
    return;
  }
  if (attribute->GetShowTraceName()) {
    IPlotOwner* owner = doc->GetPlotOwner();
    AString name = owner ? owner->GetTraceName(traceID) : AString();
    // A trace the owner does not name (digital signals, eye traces) still gets a row that
    // says which curve it is: the name its source carries, else its trace id.
    if (name.empty()) name = curve.GetTraceName();
    if (name.empty()) name = AString::Format(L"Trace %ld", traceID);
    // Added after the name fallbacks, so a curve named only by its trace id shows its scaling as
    // well.
    name += GetScaleText(curve);
    lines.push_back(name);
  }
  // Runs even when the trace name is switched off; the attribute is handed on to decide about
  // these lines.
  CurveLegendPart::AppendSolutionAndVariation(lines, curve, *attribute, doc);
}

// --- Contents

void LegendDrawing::RebuildContents() {
  const IDisplayTypeManager* manager =
      GetPlotDoc() ? GetPlotDoc()->GetDisplayTypeManager() : nullptr;
  ILegendDataSource* source = m_part.GetLegendSource();
  // Worked out afresh on each rebuild and set before the builder runs. With no display type
  // manager or no legend source the legend falls back to one row per curve.
  m_bTransposed = manager && source && manager->IsLegendTransposed(*source);
  if (m_bTransposed) {
    BuildTransposedTable();
  } else {
    BuildRowTable();
  }
}

// Column 0 holds the curve lines, column 1 the Y axis when it is needed, and the characteristics
// follow. The columns are described first, then the rows are counted, then the cells are filed by
// column and row.
void LegendDrawing::BuildRowTable() {
  std::vector<const ICurveDataSource*> curves;
  m_part.GetCurves(curves);
  std::vector<const ITraceCharacteristicsDataSource*> characteristics;
  GetCharacteristics(characteristics);
  const bool yAxis = HasSeveralYAxes();

  std::vector<TableColumnDescription> columns;
  TableColumnDescription info;
  info.m_headerLines = {L"Curve Info"};
  columns.push_back(info);
  if (yAxis) {
    TableColumnDescription axis;
    axis.m_headerLines = {L"Y Axis"};
    axis.m_bSortable = true;
    columns.push_back(axis);
  }
  for (const ITraceCharacteristicsDataSource* characteristic : characteristics) {
    TableColumnDescription column;
    column.m_headerLines = {GetCharacteristicTitle(*characteristic)};
    column.m_bSortable = true;
    column.m_bSecondHeader = true;
    columns.push_back(column);
  }
  SetColumnDescriptions(columns, false);
  // The first free column after the optional Y axis. With the axis shown, three characteristics
  // take columns 2, 3 and 4; without it, 1, 2 and 3. The ids below and the cells further down must
  // use the same offset.
  const int firstCharacteristic = yAxis ? 2 : 1;
  for (std::size_t i = 0; i < characteristics.size(); ++i) {
    SetColumnID(firstCharacteristic + static_cast<int>(i), characteristics[i]->GetID());
  }
  SetNumRows(static_cast<unsigned>(curves.size()));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int row = static_cast<int>(i);
    const ICurveDataSource& curve = *curves[i];
    std::vector<AString> lines;
    GetCurveLines(lines, curve);
    // The cell carries the curve's id, which is what IsRowShown reads from column 0 to decide
    // whether the row is shown.
    AddCell(0, row, std::make_unique<CLegendSymbolTextCell>(lines, row, 0, curve.GetID(), true));
    if (yAxis) AddTextCell(1, row, GetYAxisName(curve), curve.GetID());
    for (std::size_t k = 0; k < characteristics.size(); ++k) {
      AddCharacteristicCell(firstCharacteristic + static_cast<int>(k), row, *characteristics[k],
                            curve);
    }
  }
  if (yAxis) {
    if (CTableHeaderCell* header = GetColumnHeaderCell(1)) {
      header->SetSortState(CTableHeaderCell::kSortAscending);
    }
  }
}

// Column 0 holds the row titles and curve i stands in column 1 + i. The curve lines move into the
// column headers, and an optional first row names the Y axes, pushing the characteristics down by
// one.
void LegendDrawing::BuildTransposedTable() {
  std::vector<const ICurveDataSource*> curves;
  m_part.GetCurves(curves);
  std::vector<const ITraceCharacteristicsDataSource*> characteristics;
  GetCharacteristics(characteristics);
  const bool yAxis = HasSeveralYAxes();
  std::vector<AString> axisNames;
  if (yAxis) {
    std::vector<std::pair<AString, const ICurveDataSource*>> byAxis;
    for (const ICurveDataSource* curve : curves) byAxis.emplace_back(GetYAxisName(*curve), curve);
    // Brings curves of one axis side by side, and the stable sort keeps their source order within
    // it. Curves a, b, c on axes Y2, Y1, Y2 become b, a, c.
    std::stable_sort(byAxis.begin(), byAxis.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The curves are refilled in step with axisNames, so one index serves both lists. The headers,
    // the axis row and the values below all rely on this new order.
    curves.clear();
    for (const auto& [name, curve] : byAxis) {
      axisNames.push_back(name);
      curves.push_back(curve);
    }
  }

  std::vector<TableColumnDescription> columns;
  TableColumnDescription info;
  info.m_headerLines = {L"Curve Info"};
  info.m_bSecondHeader = true;
  columns.push_back(info);
  for (const ICurveDataSource* curve : curves) {
    TableColumnDescription column;
    GetCurveLines(column.m_headerLines, *curve);
    column.m_bSecondHeader = true;
    column.m_sortKind = 2;
    // IsColumnShown reads this id back to decide whether the curve's column is shown, as column
    // 0's cell id does for a row in the other layout.
    column.m_columnID = static_cast<int>(curve->GetID());
    column.m_bCurveColumn = true;
    columns.push_back(column);
  }
  SetColumnDescriptions(columns, true);
  const int shift = yAxis ? 1 : 0;
  // The count includes the axis row: three characteristics make four rows with it and three
  // without.
  SetNumRows(static_cast<unsigned>(characteristics.size()) + shift);
  if (yAxis) {
    // The label stands for neither a curve nor a characteristic, so it gets -1 in place of a
    // source's id.
    AddTextCell(0, 0, L"Y Axis", -1);
    for (std::size_t i = 0; i < curves.size(); ++i) {
      AddTextCell(1 + static_cast<int>(i), 0, axisNames[i], curves[i]->GetID());
    }
  }
  for (std::size_t j = 0; j < characteristics.size(); ++j) {
    // Moves past the axis row when there is one, so the first characteristic lands in row 1, else
    // in row 0.
    const int row = static_cast<int>(j) + shift;
    const ITraceCharacteristicsDataSource& characteristic = *characteristics[j];
    // Only the title cell carries the characteristic's id; the value cells beside it carry the id
    // of their curve.
    AddTextCell(0, row, GetCharacteristicTitle(characteristic), characteristic.GetID());
    for (std::size_t i = 0; i < curves.size(); ++i) {
      AddCharacteristicCell(1 + static_cast<int>(i), row, characteristic, *curves[i]);
    }
  }
}

// --- Table hooks

bool LegendDrawing::DescribeDataSource(std::vector<AString>& lines, long sourceID) const {
  // Looks for the curve among the objects of column 0, skipping rows whose object is no curve.
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    const auto* curve = dynamic_cast<const ICurveDataSource*>(GetCellObject(0, row));
    if (curve && curve->GetID() == sourceID) {
      // Appended: the curve-row tooltip keeps whatever its caller put in front.
      GetCurveLines(lines, *curve);
      // True means that the curve was found, even when all its lines are switched off and nothing
      // was appended. A caller that needs text has to compare the list's size.
      return true;
    }
  }
  return false;
}

std::unique_ptr<IPlotProbeHit> LegendDrawing::CreateCellHit(long id) {
  // A curve's id gives a hit that knows the curve. When the part has none for this id, the table's
  // general cell hit is used.
  if (std::unique_ptr<IPlotProbeHit> hit = m_part.CreateCurveHit(id, *this)) return hit;
  return CTableDrawing::CreateCellHit(id);
}

bool LegendDrawing::IsRowShown(int row, const VisibilityMap&) const {
  // Rows of the transposed table are characteristics or the axis names, so hiding a curve takes
  // away a column and no row.
  if (m_bTransposed) return true;
  const CTableCell* cell = GetCell(0, row);
  return (cell ? cell->GetID() : -1) != id::invalidID;
}

bool LegendDrawing::IsColumnShown(int column, const VisibilityMap&) const {
  // The counterpart of IsRowShown: curves are columns only in the transposed table, and its column
  // 0 holds the row titles, which must stay.
  if (!m_bTransposed || column == 0) return true;
  return GetColumnID(column) != id::invalidID;
}

void LegendDrawing::SyncRowLayouts(CTableLayout& layout, bool& useRect, RECT& rect,
                                   const OverlayLayoutAttribute* overlay, IDraw3DDevice*,
                                   IPlotRefreshContext* context, int dockMode) {
  // Only a legend docked at the left or right stands beside the plot rows. On this and the other
  // early returns the layout, useRect and rect are left untouched.
  if (dockMode != DM_LEFT && dockMode != DM_RIGHT) return;
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const DockableLegendSyncLayoutAttribute* sync = nullptr;
  // The sync attribute is looked up under this drawing's id, so each legend follows its own
  // heights. Without one the table keeps its natural layout.
  if (!server || !server->GetAttribute(&sync, GetDrawingID()) || !sync) return;
  if (m_bTransposed) {
    KX_FAIL("!\"Require non transposed table for syncing row layouts\"");
    return;
  }
  int oldWidth = 0;
  int oldHeight = 0;
  // Taken before any height changes, because FinishRowSync needs the width the table had before
  // the sync.
  layout.GetTableSize(oldWidth, oldHeight);
  int synced = 0;
  if (sync->GetSyncedHeight(synced)) {
    // The stacked layout measured it in the view's pixels, as the layout is.
    const int adjustedHeight = synced;
    int oldHdrHt = 0;
    if (layout.GetHeaderHeight(oldHdrHt)) {
      // Syncing is expected only to enlarge: a header measured taller than the synced height would
      // lose room for its text.
      KX_ASSERT(oldHdrHt <= adjustedHeight);
    } else {
      KX_FAIL("A synchronised legend has a header height to widen");
    }
    layout.SetHeaderHeight(adjustedHeight, false);
  }
  std::vector<const ICurveDataSource*> curves;
  m_part.GetCurves(curves);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    int curveCellOverrideHeight = 0;
    if (!sync->GetCurveCellHeight(static_cast<int>(curves[i]->GetID()), curveCellOverrideHeight)) {
      // A curve with no synced height keeps the row height the layout already gave it.
      continue;
    }
    // A synced cell counts both its own top pixel and the next row's; the table's rows follow
    // one another without sharing a pixel, so a row takes the plot rows' pitch.
    const int rowHeight = std::max(0, curveCellOverrideHeight - 1);
    int oldRowHeight = 0;
    if (layout.GetRowHeight(oldRowHeight, static_cast<int>(i))) {
      KX_ASSERT(oldRowHeight <= rowHeight);
    } else {
      KX_FAIL("A synchronised legend row has a height to widen");
    }
    layout.SetRowHeight(static_cast<int>(i), rowHeight, false);
  }
  // Called even when no height was overridden, since it also receives the rectangle and the
  // overlay placement to finish.
  CurveLegendPart::FinishRowSync(layout, oldWidth, useRect, rect, overlay, *sync);
}

int LegendDrawing::GetMaxRowHeight(const CTableLayout& layout, IPlotRefreshContext*,
                                   IDraw3DDevice*) const {
  int highest = 0;
  for (int row = 0; row < static_cast<int>(layout.m_numRows); ++row) {
    int height = 0;
    // Rows for which the layout has no height do not count. Heights of 18, 30 and 24 give 30.
    if (layout.GetRowHeight(height, row)) highest = std::max(highest, height);
  }
  return highest;
}
