/*
 * Fills a table with one row per marker. RebuildContents gathers the markers, lays out the columns
 * as name, sweeps and coordinate quantities, and records in m_tableColumnOf where each quantity
 * landed; the row fillers place their values through that map, so it must be complete before they
 * run. A marker attached to a curve gets its values from the plot's coordinate at its sweep value,
 * while a free one supplies its own two, which coordinate kind 2 extends through the active view.
 * The marker attribute, chosen by coordinate kind, decides which columns appear and how the table
 * is rendered.
 */
#include "tables/CMarkerLegendDrawing.h"

#include <cmath>
#include <optional>
#include <set>

#include "attributes/CBodeMarkerRenderAttribute.h"
#include "attributes/CCartesianMarkerRenderAttribute.h"
#include "attributes/CNyquistMarkerRenderAttribute.h"
#include "attributes/CPolarMarkerRenderAttribute.h"
#include "attributes/CSmithMarkerRenderAttribute.h"
#include "attributes/MarkerColumn.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerHighlightData.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "tables/CDeltaMarkerLegendDrawing.h"
#include "tables/CMarkerNameCell.h"
#include "tables/TablePropertyServers.h"

namespace {

// The server looks the attribute up by the pointer's type, so T selects the kind searched for. The
// result is handed back as the common base and stays null if the server sets nothing.
template <class T>
const CMarkerRenderAttribute* Lookup(const PlotAttributeServer& server, long id) {
  const T* attribute = nullptr;
  server.GetAttribute(&attribute, id);
  return attribute;
}

// Returned as a list because the name is where RebuildContents starts its columns: it is column 0,
// where the row fillers put the name cell.
std::vector<TableColumnDescription> NameColumn() {
  TableColumnDescription name;
  name.m_headerLines = {L"Name"};
  name.m_bSortable = true;
  name.m_sortKind = 1;
  return {name};
}

TableColumnDescription NumericColumn(const AString& title) {
  TableColumnDescription column;
  column.m_headerLines = {title};
  column.m_bSortable = true;
  column.m_sortKind = 2;
  return column;
}

TableColumnDescription NumericColumn(MarkerColumn column) {
  return NumericColumn(MarkerColumnName(column));
}

// The column of a quantity the plot's coordinate services name, and whether the attribute shows
// it. Every quantity they name is a marker column: another text is a fault of the service.
std::optional<MarkerColumn> ShownColumn(const CMarkerRenderAttribute& attribute,
                                        const AString& quantity) {
  const std::optional<MarkerColumn> column = MarkerColumnOf(quantity);
  if (!KX_ASSERT(column && "the coordinate services name marker columns")) return std::nullopt;
  if (!attribute.IsColumnShown(*column)) return std::nullopt;
  return column;
}

// The marker table of a marker legend source, or its delta-marker table, made for the generic
// link visitor.
std::unique_ptr<IPlotDrawing> MakeMarkerLegendDrawing(IMarkerLegendDataSource& source,
                                                      IPlotDoc& doc) {
  const long id = doc.GetDrawingIDForSource(source, id::invalidID);
  if (source.IsDeltaMarkerLegend())
    return std::make_unique<CDeltaMarkerLegendDrawing>(id, &source, &doc);
  return std::make_unique<CMarkerLegendDrawing>(id, &source, &doc);
}

// The link visitor sits below the tables; the makers are installed when the module loads.
const bool kMakerInstalled = [] {
  BaseDataSourceLinkVisitor::SetMarkerLegendDrawingMaker(&MakeMarkerLegendDrawing);
  return true;
}();

}  // namespace

CMarkerLegendDrawing::CMarkerLegendDrawing(long drawingID,
                                           IMarkerLegendDataSource* markerLegendSource,
                                           IPlotDoc* doc)
    : CTableDrawing(drawingID, doc, nullptr, 0, kColumnLinesAreHandles, kRowLinesAreHandles,
                    kFirstColumnFixed, kAllRowLines, nullptr),
      CBaseLegendDrawing(*this, markerLegendSource) {
  // PutValue drops values for column -1, so until RebuildContents has laid out columns no quantity
  // has a place.
  m_tableColumnOf.fill(-1);
  if (auto make = TablePropertyServers::Installed().makeMarkerTable)
    SetPropertyServer(make(doc, markerLegendSource, this));
  // During construction this call reaches this class's own RebuildContents, even when the object
  // being built is of a derived class.
  RebuildContents();
}

CMarkerLegendDrawing::~CMarkerLegendDrawing() = default;

void CMarkerLegendDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitMarkerLegendDrawing(*this);
}

// Each coordinate kind keeps its marker settings in an attribute class of its own, so the kind
// must match the plot's. An unknown kind gives null, as does a source without such an attribute.
const CMarkerRenderAttribute* CMarkerLegendDrawing::FindMarkerAttribute(
    const PlotAttributeServer& server, int coordinateKind, long sourceID) {
  switch (coordinateKind) {
    case 0:
      return Lookup<CCartesianMarkerRenderAttribute>(server, sourceID);
    case 1:
      return Lookup<CPolarMarkerRenderAttribute>(server, sourceID);
    case 2:
      return Lookup<CSmithMarkerRenderAttribute>(server, sourceID);
    case 3:
      return Lookup<CNyquistMarkerRenderAttribute>(server, sourceID);
    case 4:
      return Lookup<CBodeMarkerRenderAttribute>(server, sourceID);
    default:
      return nullptr;
  }
}

const CMarkerRenderAttribute* CMarkerLegendDrawing::GetMarkerAttribute(
    IPlotRefreshContext* context) const {
  const PlotAttributeServer* server = nullptr;
  int kind = 0;
  long sourceID = 0;
  // GetAttributeKey fills server, kind and sourceID; they are used only when it succeeds, so the
  // server isn't dereferenced while null.
  return GetAttributeKey(context, server, kind, sourceID)
             ? FindMarkerAttribute(*server, kind, sourceID)
             : nullptr;
}

const CTableRenderAttribute* CMarkerLegendDrawing::GetTableRenderAttribute(
    IPlotRefreshContext* context) const {
  const CMarkerRenderAttribute* attribute = GetMarkerAttribute(context);
  // Falls back to the default table attribute, so drawing code can ask for fonts and margins even
  // when the marker attribute can't be found.
  return attribute ? &attribute->GetTableAttribute() : CTableRenderAttribute::GetDefault();
}

// --- Rows and columns

void CMarkerLegendDrawing::CollectMarkers(std::vector<const IMarkerDataSource*>& markers) const {
  // The order collected here becomes the row order. Items that are not IMarkerDataSource are
  // passed over, and so is an attached marker whose curve drawing can't be found; a free marker
  // needs no curve and stays.
  markers.clear();
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  for (const IBaseMarkerDataSource* item : items) {
    const auto* marker = dynamic_cast<const IMarkerDataSource*>(item);
    if (!marker) continue;
    if (marker->IsAttachedToDrawing() && !FindCurveDrawingOf(*marker)) continue;
    markers.push_back(marker);
  }
}

std::set<long> CMarkerLegendDrawing::GetSweepCurveIDs() const {
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  // A set, so several markers on one curve yield its ID once. Free markers add nothing.
  std::set<long> curves;
  for (const IBaseMarkerDataSource* item : items) {
    const auto* marker = dynamic_cast<const IMarkerDataSource*>(item);
    if (marker && marker->IsAttachedToDrawing()) curves.insert(marker->GetCurveID());
  }
  return curves;
}

void CMarkerLegendDrawing::RebuildContents() {
  const IPlotDoc* doc = GetPlotDoc();
  const IPlotCoordinate* coordinate = doc ? doc->GetPlotCoordinate() : nullptr;
  const CMarkerRenderAttribute* attribute = GetMarkerAttribute();
  // The coordinate, the attribute, the coordinate names and at least one marker must all be at
  // hand before any column or row is changed.
  if (!coordinate || !attribute) return;
  std::vector<CartesianCoordinateName> names;
  if (coordinate->GetCoordinateNames(names) == 0) return;
  std::vector<const IMarkerDataSource*> markers;
  CollectMarkers(markers);
  if (markers.empty()) return;

  const int kind = coordinate->GetCoordinateKind();
  std::vector<TableColumnDescription> columns = NameColumn();
  std::vector<AString> sweeps;
  // Sweep columns follow the name directly: two sweeps take columns 1 and 2, and the first
  // quantity shown then lands in column 3.
  if (attribute->GetShowPrimarySweep() && GetSweepNames(sweeps) > 0) {
    for (const AString& sweep : sweeps) columns.push_back(NumericColumn(sweep));
  }
  // The values go into their columns by the marker column's id, whatever the headers read (a
  // sweep may be named as a coordinate is).
  m_tableColumnOf.fill(-1);
  const auto addColumn = [&](MarkerColumn column) {
    // The index is taken before the push, when the list's size equals the new column's position. A
    // quantity named twice keeps its first position.
    int& at = m_tableColumnOf[static_cast<std::size_t>(column)];
    if (at < 0) at = static_cast<int>(columns.size());
    columns.push_back(NumericColumn(column));
  };
  // Kinds other than 0 show the named quantities in the service's order. Kind 0 uses only the
  // first name, for x, and a fixed Y column that doesn't depend on a name. The front name exists
  // because an empty list returned earlier.
  if (kind != 0) {
    for (const CartesianCoordinateName& name : names) {
      if (const auto column = ShownColumn(*attribute, name.m_name)) addColumn(*column);
    }
  } else {
    if (const auto x = ShownColumn(*attribute, names.front().m_name)) addColumn(*x);
    if (attribute->IsColumnShown(MarkerColumn::kY)) addColumn(MarkerColumn::kY);
  }
  // Columns and row count come before the cells, which are added by column and row index.
  SetColumnDescriptions(columns, false);
  SetNumRows(static_cast<unsigned>(markers.size()));
  FillInPlotNumberFormat([&] {
    // Row i belongs to markers[i]. Attached and free markers share the same columns but find their
    // values in different ways.
    for (std::size_t i = 0; i < markers.size(); ++i) {
      const int row = static_cast<int>(i);
      if (markers[i]->IsAttachedToDrawing()) {
        FillAttachedRow(*markers[i], row, *attribute);
      } else {
        FillFreeRow(*markers[i], row, *attribute);
      }
    }
  });
}

void CMarkerLegendDrawing::PutValue(int column, int row, const Value* value, long id) {
  // A negative column means the quantity isn't shown, so callers needn't check first. A null value
  // isn't dropped here; it goes on to AddValueTextCell.
  if (column < 0) return;
  AddValueTextCell(column, row, value, id);
}

int CMarkerLegendDrawing::TableColumnOf(MarkerColumn column) const {
  return m_tableColumnOf[static_cast<std::size_t>(column)];
}

void CMarkerLegendDrawing::PutValue(MarkerColumn column, int row, const Value* value, long id) {
  PutValue(TableColumnOf(column), row, value, id);
}

// Puts the name, the sweep value and the curve's coordinate values into one row. Each stage needs
// the one before: without a curve the row gets nothing, and without coordinate indices it ends
// after the sweep.
void CMarkerLegendDrawing::FillAttachedRow(const IMarkerDataSource& marker, int row,
                                           const CMarkerRenderAttribute& attribute) {
  const ICurveDrawing* curve = FindCurveDrawingOf(marker);
  if (!curve) return;
  const long id = marker.GetID();
  AddCell(0, row, std::make_unique<CMarkerNameCell>(row, 0, &marker));
  if (attribute.GetShowPrimarySweep()) {
    // A number typed without a unit stands in the unit of the curve's sweep.
    Value sweep = marker.GetPrimarySweepValue();
    const ICurveDataSource* source = curve->GetCurveDataSource();
    if (sweep.GetUnits() == Units::knone && source) sweep.SetExplicitUnits(source->GetXUnits());
    // The column belongs to the curve's sweep, so markers on curves with different sweeps can fill
    // different columns.
    PutValue(GetSweepColumn(marker.GetCurveID()), row, &sweep, id);
  }
  const IPlotCoordinate& coordinate = *GetPlotDoc()->GetPlotCoordinate();
  std::vector<int> indices;
  if (coordinate.GetCoordinateIndicesForCurve(indices, curve->GetDrawingID()) == 0) return;
  std::vector<CartesianCoordinateName> names;
  coordinate.GetCoordinateNames(names);
  std::vector<Value> values;
  const bool read =
      coordinate.GetValuesAtSweep(values, marker.GetPrimarySweepValue(), curve->GetDrawingID());
  // Null when the read failed or gave fewer values than asked for. The pointer leads into the
  // local list, so it holds only within this call.
  const auto valueAt = [&](std::size_t k) -> const Value* {
    return read && k < values.size() ? &values[k] : nullptr;
  };
  if (coordinate.GetCoordinateKind() != 0) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
      // The k-th value belongs to the name at indices[k], not to the k-th name. With indices 2 and
      // 0, the first value goes under the third name and the second under the first; an index
      // outside the names is skipped.
      const int p = indices[k];
      if (p < 0 || static_cast<std::size_t>(p) >= names.size()) continue;
      const AString& name = names[static_cast<std::size_t>(p)].m_name;
      if (const auto column = ShownColumn(attribute, name)) PutValue(*column, row, valueAt(k), id);
    }
    return;
  }
  // Over a gap of the data the marker still stands at its known sweep value.
  Value knownX = marker.GetPrimarySweepValue();
  const ICurveDataSource* source = curve->GetCurveDataSource();
  if (knownX.GetUnits() == Units::knone && source) knownX.SetExplicitUnits(source->GetXUnits());
  if (!names.empty()) {
    if (const auto x = ShownColumn(attribute, names.front().m_name))
      PutValue(*x, row, read ? valueAt(0) : &knownX, id);
  }
  if (attribute.IsColumnShown(MarkerColumn::kY)) {
    const Value* y = valueAt(1);
    // A digital curve shows its value as text in the signal's representation. An empty text means
    // there is none, and the scaled number below is used.
    const AString digital = y ? DigitalValueText(*curve, *y) : AString();
    if (!digital.IsEmpty()) {
      const int column = TableColumnOf(MarkerColumn::kY);
      // The cell shows the text but also receives the unscaled value it was made from.
      if (column >= 0) AddShownValueCell(column, row, digital, *y, id);
      return;
    }
    const Value scaled = y ? ScaleByCurve(*y, *curve) : Value();
    // Without a y value null is passed, not the empty Value above, so that a gap isn't handed on
    // as a number.
    PutValue(MarkerColumn::kY, row, y ? &scaled : nullptr, id);
  }
}

AString CMarkerLegendDrawing::DigitalValueText(const ICurveDrawing& curve,
                                               const Value& value) const {
  const IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = curve.GetCurveDataSource();
  if (!doc || !source || !std::isfinite(value.GetValue())) return AString();
  const CurveDigitalAttribute* digital = nullptr;
  doc->GetDocAttribServer().GetAttrib(&digital, source->GetID());
  // Without a digital attribute for the curve, the default representation applies.
  const DataRepresentationType representation =
      digital ? digital->GetDataRepresentation(curve) : kDRT_DEFAULT;
  return DigitalSignalValueText(*doc, *source, static_cast<int>(std::lround(value.GetValue())),
                                representation);
}

// A free marker has no curve to read, so its own sweep pair is all there is to show. Kind 0 takes
// the pair as x and y, kind 2 derives further quantities from it, and other kinds keep just the
// name cell.
void CMarkerLegendDrawing::FillFreeRow(const IMarkerDataSource& marker, int row,
                                       const CMarkerRenderAttribute& attribute) {
  AddCell(0, row, std::make_unique<CMarkerNameCell>(row, 0, &marker));
  const IPlotCoordinate& coordinate = *GetPlotDoc()->GetPlotCoordinate();
  std::vector<CartesianCoordinateName> names;
  if (coordinate.GetCoordinateNames(names) == 0) return;
  const long id = marker.GetID();
  const Value x = marker.GetPrimarySweepValue();
  const Value y = marker.GetSecondarySweepValue();
  switch (coordinate.GetCoordinateKind()) {
    case 0:
      if (const auto column = ShownColumn(attribute, names.front().m_name))
        PutValue(*column, row, &x, id);
      if (attribute.IsColumnShown(MarkerColumn::kY)) PutValue(MarkerColumn::kY, row, &y, id);
      break;
    case 2:
      // A free Smith marker is read through the active view; without one it has only its name.
      if (!GetPlotDoc()->GetActiveView(false)) break;
      {
        // The first two quantities are the marker's own pair, entered as stored and not after the
        // trip through the screen.
        for (std::size_t k = 0; k < 2 && k < names.size(); ++k) {
          if (const auto column = ShownColumn(attribute, names[k].m_name))
            PutValue(*column, row, k == 0 ? &x : &y, id);
        }
        std::vector<Value> mapped;
        // This leaves the switch, so the pair entered above stays in the row when the mapping
        // fails.
        if (!MapThroughActiveView(mapped, *GetPlotDoc(), x, y)) break;
        // Both lists are matched by index from 2 on, as 0 and 1 are already filled. With five
        // names and four mapped values, only 2 and 3 are entered.
        for (std::size_t k = 2; k < names.size() && k < mapped.size(); ++k) {
          if (const auto column = ShownColumn(attribute, names[k].m_name))
            PutValue(*column, row, &mapped[k], id);
        }
      }
      break;
    default:
      break;
  }
}

// Gets the full set of quantities for a point by converting it to a screen position and back. The
// position is held in whole numbers, so the result describes that screen point and can differ
// slightly from the exact pair.
bool CMarkerLegendDrawing::MapThroughActiveView(std::vector<Value>& out, const IPlotDoc& doc,
                                                const Value& x, const Value& y) {
  const BasePlotView* view = doc.GetActiveView(false);
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  if (view == nullptr || coordinate == nullptr) return false;
  int sx = 0, sy = 0;
  // The order matters: sx and sy are valid for the second call only once the first has succeeded.
  return coordinate->GetScreenCoordinateByPlot(sx, sy, {x, y}, id::invalidID, *view) &&
         coordinate->GetPlotCoordinateByScreen(out, sx, sy, *view);
}

// --- Views

std::vector<long> CMarkerLegendDrawing::GetRowMarkerIDs(long itemID) const { return {itemID}; }

// Highlights the name cell of each listed marker found in this table. IDs without a name cell here
// are passed over, and the result is true if at least one highlight was drawn.
bool CMarkerLegendDrawing::DrawMarkerHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                               IInterfaceQueriable* highlightData) {
  const IMarkerHighlightData* data = IMarkerHighlightData::Query(highlightData);
  if (!data) return false;
  bool drawn = false;
  for (long id : data->GetMarkerIDs()) {
    std::vector<CTableCell*> cells;
    FindCellsById(cells, id);
    for (CTableCell* cell : cells) {
      if (auto* name = dynamic_cast<CMarkerNameCell*>(cell)) {
        // DrawHighlight stands before the "||" so that it runs for each marker; the other way
        // round, nothing would be drawn after the first success.
        drawn = name->DrawHighlight(device, context, *this) || drawn;
        // One name cell per marker is enough; the marker's value cells share its ID and need no
        // highlight of their own.
        break;
      }
    }
  }
  return drawn;
}
