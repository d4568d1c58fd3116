/*
 * Supplies a table drawing with what its marker rows need: the listed items, cell texts with their
 * export values, dimming, highlighting and the reaction to host commands. The part attaches itself
 * to the table on construction and detaches on destruction. The legend source holds marker ids,
 * which are resolved through the document's data model at each query, so the items follow the
 * current data. Each item's id is matched against the id in a cell, which leads from a table
 * position back to its marker. Synchronize is called on the table when a command changed something
 * it shows.
 */
#include "tables/CBaseLegendDrawing.h"

#include <algorithm>
#include <cmath>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IHighlightManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CProbeLegendMarkerHit.h"
#include "tables/CTableCell.h"
#include "tables/CTableTextCell.h"

namespace {

// Edited-source flags (values 0x80, 0x10 and 2) and owner flags (8, 4 and 0x4000) that change
// what the marker tables show.
constexpr std::size_t kSourceRebuildBits[] = {7, 4, 1};
// Bit positions as flags.test takes them, not masks: position 3 is value 8, position 2 is 4 and
// position 14 is 0x4000.
constexpr std::size_t kOwnerRebuildBits[] = {3, 2, 14};
// The size limits of both tables, logical units.
constexpr int kMaxSize = 4000;
constexpr int kMinSize = 1000;

}  // namespace

CBaseLegendDrawing::CBaseLegendDrawing(CTableDrawing& table,
                                       IMarkerLegendDataSource* markerLegendSource)
    : m_table(table), m_pMarkerLegendSource(markerLegendSource) {
  m_table.SetItemRows(this);
}

// The table outlives its part while it is taken down: it answers its own hooks from here on.
CBaseLegendDrawing::~CBaseLegendDrawing() { m_table.SetItemRows(nullptr); }

const IPlotDataSource* CBaseLegendDrawing::GetDataSource() const { return m_pMarkerLegendSource; }

// --- Items

void CBaseLegendDrawing::GetListedItems(std::vector<const IBaseMarkerDataSource*>& items) const {
  // Cleared before the early return, so without a document or a legend source the caller gets an
  // empty list.
  items.clear();
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc || !m_pMarkerLegendSource) return;
  std::vector<long> ids;
  m_pMarkerLegendSource->GetMarkerIDs(ids);
  const IPlotDisplayDataManager& data = doc->GetDataModel();
  for (long id : ids) {
    // An id that resolves to nothing, or to a source that is no marker, is skipped without a gap.
    // With ids 5, 9 and 12 where 9 is gone, marker 12 has index 1, not 2.
    if (const auto* item = dynamic_cast<const IBaseMarkerDataSource*>(data.GetPlotDataSource(id)))
      items.push_back(item);
  }
}

const IBaseMarkerDataSource* CBaseLegendDrawing::GetMarker(int index) const {
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  // The index counts the resolved items, not the ids in the legend source, so a valid position in
  // the id list can still be out of range here.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    KX_FAIL("!ACHAR(\"Internal error\")");
    return nullptr;
  }
  return items[static_cast<std::size_t>(index)];
}

// The cell's id decides, not the row number, so the result does not depend on how rows are
// ordered. A cell whose id is no listed item's gives null.
const IPlotDataSource* CBaseLegendDrawing::GetCellItem(int column, int row) const {
  const CTableCell* cell = m_table.GetCell(column, row);
  if (!cell) return nullptr;
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  for (const IBaseMarkerDataSource* item : items) {
    if (item->GetID() == cell->GetID()) return item;
  }
  return nullptr;
}

// A hit is made just for an id that is still listed; the hit refers to the table, this part and
// the item.
std::unique_ptr<IPlotProbeHit> CBaseLegendDrawing::CreateItemHit(long id) {
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  for (const IBaseMarkerDataSource* item : items) {
    if (item->GetID() == id) return std::make_unique<CProbeLegendMarkerHit>(&m_table, this, item);
  }
  return nullptr;
}

// With a selection that counts for the table, a cell stays undimmed if its own item is selected or
// if a curve it belongs to is. A cell without an item has no curves to match, so it is dimmed.
bool CBaseLegendDrawing::IsItemCellDimmed(int row, int column) const {
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc || !m_table.HasSelectedContent()) return false;
  const IPlotDataSource* item = GetCellItem(column, row);
  const ISelectionManager& selection = doc->GetSelectionManager();
  if (item && selection.IsAnyDrawingSelected(*item)) return false;
  // A marker belongs to its curve; a delta marker to the curves of both its markers.
  std::vector<long> curves;
  if (const auto* marker = dynamic_cast<const IMarkerDataSource*>(item)) {
    curves.push_back(marker->GetCurveID());
  } else if (const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(item)) {
    long first = id::invalidID;
    long second = id::invalidID;
    // Both ids start out invalid, and an id the marker manager does not find adds no curve. Two
    // markers on one curve list it twice, which does not change the search below.
    delta->GetMarkerIDs(first, second);
    const IMarkerMgr& markers = doc->GetDataModel().GetMarkerMgr();
    for (long id : {first, second}) {
      if (const IMarkerDataSource* m = markers.GetMarkerDataSourceByID(id))
        curves.push_back(m->GetCurveID());
    }
  }
  std::list<const IPlotDrawing*> selected;
  selection.GetCurrentSelection(selected);
  for (const IPlotDrawing* drawing : selected) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    // Selected drawings that are not curves, or curves without a data source, give null here and
    // cannot keep the cell undimmed.
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    if (source && std::find(curves.begin(), curves.end(), source->GetID()) != curves.end())
      return false;
  }
  return true;
}

// --- Shared pieces of the two tables

int CBaseLegendDrawing::GetSweepColumn(long curveSourceID) const {
  // The result counts from 1, and 0 means that no column fits. With the names Freq and Time, a
  // curve swept over "time" gets 2, since case is ignored.
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc) return 0;
  const AString sweep = doc->GetPrimarySweepName(curveSourceID);
  std::vector<AString> names;
  GetSweepNames(names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].EqualsNoCase(sweep)) return static_cast<int>(i) + 1;
  }
  return 0;
}

void CBaseLegendDrawing::MakeCenteredNotAvailable(AString& text) const {
  // Every read-out says "no value" the one way, whatever the number format.
  text = ReadoutText::kNoValue;
}

AString CBaseLegendDrawing::ValueCellText(const Value* value) const {
  // A null value is the way callers ask for the "no value" text, so it is a normal input here.
  if (!value) {
    AString text;
    MakeCenteredNotAvailable(text);
    return text;
  }
  return PlotUtils::ReadoutValueText(*value, m_table.GetPlotDoc(), true);
}

void CBaseLegendDrawing::AddValueTextCell(int column, int row, const Value* value, long id,
                                          const AString& unit) {
  AString text = ValueCellText(value);
  // The unit follows a real read-out only: "3.2" becomes "3.2GHz" with the unit "GHz", while the
  // "no value" text stays bare.
  if (value != nullptr && text != ReadoutText::kNoValue) text += unit;
  // The result tells whether the cell was stored and at which position, so the lookup below goes
  // by the returned column and row and not by the arguments.
  const CTableDrawing::AddCellResult added = m_table.AddTextCell(column, row, text, id);
  if (!added.filed || value == nullptr) return;
  if (auto* cell = dynamic_cast<CTableTextCell*>(m_table.GetCell(added.column, added.row)))
    cell->SetExportValue(*value, unit);
}

// For text the caller has already formatted: the cell shows that text but exports the value
// itself, so the two have to describe the same quantity.
void CBaseLegendDrawing::AddShownValueCell(int column, int row, const AString& text,
                                           const Value& value, long id) {
  const CTableDrawing::AddCellResult added = m_table.AddTextCell(column, row, text, id);
  if (!added.filed) return;
  if (auto* cell = dynamic_cast<CTableTextCell*>(m_table.GetCell(added.column, added.row)))
    cell->SetExportValue(value);
}

// Builds a printf format from the document's render attribute. Width 10 and precision 3 give
// "%10.3f", or "%10.3E" in scientific notation. Without the attribute both numbers are 0 and the
// result is "%0.0f", which prints no decimals.
AString CBaseLegendDrawing::GetNumberFormat() const {
  const PlotRenderAttribute* render = nullptr;
  if (m_table.GetPlotDoc())
    m_table.GetPlotDoc()->GetDocAttribServer().GetAttrib(&render, id::invalidID);
  const unsigned width = render ? static_cast<unsigned>(render->GetFieldWidth()) : 0;
  const unsigned precision = render ? static_cast<unsigned>(render->GetPrecision()) : 0;
  AString format = AString::Format(L"%%%u.%u", width, precision);
  format += render && render->GetUseScientificNotation() ? L"E" : L"f";
  return format;
}

// --- Host commands and highlight

bool CBaseLegendDrawing::UpdateForCommand(IVelmarCommand* command) {
  IPlotDoc* doc = m_table.GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  // The record's changes are asked for by owner id, so without an owner, or for a command that has
  // no plot record, the table is left as it is.
  if (!record || !owner) return false;
  const long ownerID = owner->GetID();
  // The tests run from markers to edited sources, then the owner, and last the legend source
  // itself; the first that applies ends the search.
  const auto rebuild = [&] {
    std::vector<long> ids;
    if (record->GetCreatedMarkers(ids, ownerID) + record->GetEditedMarkers(ids, ownerID) +
            record->GetDeletedMarkers(ids, ownerID) >
        0)
      return true;
    // The three calls above used the list as scratch space for their counts. It is emptied so that
    // the loop sees edited sources alone and no marker ids.
    ids.clear();
    record->GetAllEditedSources(ids, ownerID);
    for (long id : ids) {
      const auto flags = record->GetSourceChangeFlags(id, ownerID);
      for (std::size_t bit : kSourceRebuildBits)
        if (flags.test(bit)) return true;
    }
    const auto ownerFlags = record->GetOwnerChangeFlags(ownerID);
    for (std::size_t bit : kOwnerRebuildBits)
      if (ownerFlags.test(bit)) return true;
    const long own = m_pMarkerLegendSource ? m_pMarkerLegendSource->GetID() : id::invalidID;
    return record->IsSourceEdited(own, ownerID) || record->IsSourceDeleted(own, ownerID);
  };
  // False tells the caller that the table was not rebuilt, and true that Synchronize has already
  // run.
  if (!rebuild()) return false;
  m_table.Synchronize();
  return true;
}

bool CBaseLegendDrawing::IsItemRowShown(int row, const VisibilityMap& shown) const {
  // The first column's cell stands for the whole row: its id names the item whose markers are
  // tested, and a row without such an id counts as not shown.
  const CTableCell* cell = m_table.GetCell(0, row);
  if (!cell || cell->GetID() == id::invalidID) return false;
  const std::vector<long> markers = GetRowMarkerIDs(cell->GetID());
  // Every marker of the row has to be in the map and visible. For a row with markers 4 and 7, a
  // map that holds only 4 as true gives false. The empty list is tested apart because all_of is
  // true for an empty range.
  return !markers.empty() && std::all_of(markers.begin(), markers.end(), [&shown](long id) {
    const auto it = shown.find(id);
    return it != shown.end() && it->second;
  });
}

void CBaseLegendDrawing::GetItemSizeConstraints(RectSizeConstraints& constraints) const {
  // Drops whatever limits the caller's object held, so just the four set here apply.
  constraints.ClearAll();
  constraints.SetMaxX(kMaxSize, true);
  constraints.SetMaxY(kMaxSize, true);
  constraints.SetMinX(kMinSize, true);
  constraints.SetMinY(kMinSize, true);
}

// Collects the distinct sweep names in the order in which the curves first bring them: Time, Freq,
// Time gives Time and Freq. GetSweepColumn numbers its columns by this order, so changing it moves
// the values to other columns.
int CBaseLegendDrawing::GetSweepNames(std::vector<AString>& names) const {
  names.clear();
  const IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc) return 0;
  for (long curve : GetSweepCurveIDs()) {
    const AString name = doc->GetPrimarySweepName(curve);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return static_cast<int>(names.size());
}

// Draws nothing and reports success, so a highlight pass that ends here is not taken as failed.
bool CBaseLegendDrawing::DrawMarkerHighlight(IDraw3DDevice*, IPlotRefreshContext*,
                                             IInterfaceQueriable*) {
  return true;
}

bool CBaseLegendDrawing::DrawItemsHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context) {
  IPlotDoc* doc = m_table.GetPlotDoc();
  if (!doc) return true;
  const CDrawingHighlightContext::Items& items =
      doc->GetHighlightManager().GetHighlightDrawingContext().GetItems();
  // Highlight entries are keyed by drawing, and the drawing is the table, not this part. Without
  // an entry the marker highlight gets a null detail object and has to cope with it.
  const auto it = items.find(&m_table);
  return DrawMarkerHighlight(device, context, it == items.end() ? nullptr : it->second.get());
}

void CBaseLegendDrawing::FillInPlotNumberFormat(const std::function<void()>& fill) const {
  // The default number format is shared by everything that uses Units, so it is replaced just
  // while fill runs and then put back. Values that fill turns into text with the default format
  // thus follow the plot's width and precision.
  const AString previous = Units::SetDefaultDoubleFormat(GetNumberFormat());
  fill();
  Units::SetDefaultDoubleFormat(previous);
}

// Goes from a marker to its curve's drawing in two steps: the curve id and definition give a
// drawing id, which is then looked up directly or, failing that, among the source's drawings. A
// detached marker has no drawing and gives null.
const ICurveDrawing* CBaseLegendDrawing::FindCurveDrawingOf(const IMarkerDataSource& marker) const {
  IPlotDoc* doc = m_table.GetPlotDoc();
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  if (!curves || !marker.IsAttachedToDrawing()) return nullptr;
  const long drawingID =
      curves->GetCurveDrawingID(marker.GetCurveID(), marker.GetCurveDefinition());
  if (drawingID == id::invalidID) return nullptr;
  if (const ICurveDrawing* curve = curves->FindCurveDrawing(drawingID)) return curve;
  // Kinds whose curve manager does not look drawings up by id still list them by source.
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  std::list<const IPlotDrawing*> drawings;
  if (manager) manager->GetDrawings(marker.GetCurveID(), drawings);
  for (const IPlotDrawing* drawing : drawings) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    // One source can have several drawings, so being a curve is not enough; the drawing id picks
    // the one the marker sits on.
    if (curve && drawing->GetDrawingID() == drawingID) return curve;
  }
  return nullptr;
}

// Divides the value by the curve's visual Y scale and keeps its units: 10 at a factor of 2 gives
// 5.
Value CBaseLegendDrawing::ScaleByCurve(const Value& value, const ICurveDrawing& curve) const {
  const ICurveManager* curves =
      m_table.GetPlotDoc() ? m_table.GetPlotDoc()->GetCurveManager() : nullptr;
  const auto* mediator = dynamic_cast<const BaseCartesianCurveMediator*>(
      curves ? curves->GetCurveContainer() : nullptr);
  double factor = 1.0;
  // Without a Cartesian mediator or a scale for this curve the value passes unchanged, and so it
  // does for a factor of 0, which cannot be divided by.
  if (!mediator || !mediator->GetVisualYScale(factor, curve) || factor == 0.0) return value;
  // Parameter type 2 takes the complex path, so the real and imaginary parts are both divided;
  // GetValue would hand on a single real number.
  if (value.GetParameterType() == 2)
    return Value(value.GetComplexValue() / factor, value.GetUnits());
  return Value(value.GetValue() / factor, value.GetUnits());
}

bool CBaseLegendDrawing::GetAttributeKey(IPlotRefreshContext* context,
                                         const PlotAttributeServer*& server, int& coordinateKind,
                                         long& sourceID) const {
  const IPlotDoc* doc = m_table.GetPlotDoc();
  const IPlotCoordinate* coordinate = doc ? doc->GetPlotCoordinate() : nullptr;
  // The view's attribute server comes first, and the document's steps in when there is no context
  // or the view has none.
  server = context ? context->GetViewAttrServer() : nullptr;
  if (!server && doc) server = &doc->GetDocAttribServer();
  // On false the coordinate kind and source id are left as the caller passed them, although the
  // server may already be set, so the outputs count only after true.
  if (!server || !coordinate || !GetMarkerLegendSource()) return false;
  coordinateKind = coordinate->GetCoordinateKind();
  sourceID = GetMarkerLegendSource()->GetID();
  return true;
}
