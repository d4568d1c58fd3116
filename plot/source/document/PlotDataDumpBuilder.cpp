/*
 * Copies what a plot shows into plain records for a data dump: the data table, the trace
 * characteristics, the markers and the looks of the curves. GetPlotInfoForDataDump runs the parts
 * in that order on the first document of the data manager, and a failure in the markers ends it
 * with the earlier parts already stored. Delta markers take a detour: their legend table is built
 * under a temporary wide number format and its cell texts are read back. The maker of that table
 * is shared by all builders and can be replaced. GetCurveNameForMarkers stands apart and finds a
 * curve's display name from its trace and curve ids.
 */
#include "document/PlotDataDumpBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "document/CMarkerDataSource.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"
#include "kxpost/datadump/CDataTableForDataDump.h"
#include "kxpost/datadump/CurveAttributesForDataDump.h"
#include "kxpost/datadump/DeltaMarkersForDataDump.h"
#include "kxpost/datadump/MarkersForDataDump.h"
#include "kxpost/datadump/PlotInfoDataDump.h"
#include "kxpost/datadump/SingleMarkersForDataDump.h"
#include "kxpost/datadump/TraceCharsForDataDump.h"
#include "kxpost/datadump/XMarkersForForDataDump.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotNameTables.h"
#include "plot/PlotRenderAttribute.h"
#include "tables/CDeltaMarkerLegendDrawing.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableTextCell.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

constexpr int kDumpNumberWidth = 14;

// A function-local static is made on first use, so the maker can be replaced at any time, even
// before a builder exists. The replacement holds for the whole process.
PlotDataDumpBuilder::DeltaMarkerLegendMaker& Maker() {
  static PlotDataDumpBuilder::DeltaMarkerLegendMaker maker =
      &CDeltaMarkerLegendDrawing::MakeForDataDump;
  return maker;
}

// The plot's number format at width and precision 14 while it lives. An explicit render
// attribute of the plot gets its own values back; without one a temporary explicit attribute
// stands in and goes again, so that neither the saved plot nor a default shared with other
// plots changes.
class DumpNumberFormat {
 public:
  explicit DumpNumberFormat(PlotAttributeManager& manager) : m_manager(manager) {
    PlotRenderAttribute* attribute = nullptr;
    m_hadExplicit = m_manager.GetExplicitDocAttrib(&attribute, id::invalidID);
    if (m_hadExplicit) {
      m_width = attribute->GetFieldWidth();
      m_precision = attribute->GetPrecision();
    } else {
      const PlotRenderAttribute* effective = nullptr;
      // With no attribute in effect nothing has been changed yet, and both flags are false, so the
      // destructor has nothing to undo.
      if (!m_manager.GetDocAttrib(&effective, id::invalidID) || !effective) return;
      // A clone is installed because the attribute in effect may be a default that others read
      // too. It is then fetched again as an explicit attribute, which gives the pointer to write
      // through and shows that it was really added.
      m_manager.SetDocAttrib(effective->CloneAttribute(), id::invalidID);
      m_manager.GetExplicitDocAttrib(&attribute, id::invalidID);
      m_added = attribute != nullptr;
    }
    if (!attribute) return;
    attribute->SetFieldWidth(kDumpNumberWidth);
    attribute->SetPrecision(kDumpNumberWidth);
  }
  ~DumpNumberFormat() {
    if (m_added) {
      m_manager.RemoveExplicitDocAttrib<PlotRenderAttribute>(id::invalidID);
      return;
    }
    // Looked up again instead of keeping the constructor's pointer, which could be stale if the
    // attribute was replaced in between. A plot with width 8 and precision 3 goes to 14 and 14 and
    // comes back to 8 and 3.
    PlotRenderAttribute* attribute = nullptr;
    if (m_hadExplicit && m_manager.GetExplicitDocAttrib(&attribute, id::invalidID)) {
      attribute->SetFieldWidth(m_width);
      attribute->SetPrecision(m_precision);
    }
  }
  // A copy would restore or remove the attribute a second time, and too early for the other
  // object.
  DumpNumberFormat(const DumpNumberFormat&) = delete;
  DumpNumberFormat& operator=(const DumpNumberFormat&) = delete;

 private:
  PlotAttributeManager& m_manager;
  bool m_hadExplicit = false;
  bool m_added = false;
  int m_width = 0;
  int m_precision = 0;
};

}  // namespace

// Keeps a plain pointer without ownership, so the data manager must outlive the builder.
PlotDataDumpBuilder::PlotDataDumpBuilder(PlotDisplayDataManager& dataMgr) : m_pDataMgr(&dataMgr) {}

PlotDataDumpBuilder::~PlotDataDumpBuilder() = default;

// An empty maker is allowed: FillDeltaMarkers then reports success and leaves its record without
// rows.
void PlotDataDumpBuilder::SetDeltaMarkerLegendMaker(DeltaMarkerLegendMaker maker) {
  Maker() = std::move(maker);
}

// The dump is meant for a manager with a single document; where the assert does not stop it, the
// first one is used. Callers have to handle null.
IPlotDoc* PlotDataDumpBuilder::GetDoc() const {
  const std::vector<IPlotDoc*>& allDocs = m_pDataMgr->GetManagedPlotDocs();
  if (allDocs.empty()) return nullptr;
  KX_ASSERT(allDocs.size() == 1);
  return allDocs.front();
}

// True means that values holds at least one entry and that the document has a curve manager and a
// coordinate system, which FillSingleMarkers relies on when it uses both without a check of its
// own. After a false return drawingID may be unchanged.
bool PlotDataDumpBuilder::GetMarkerValues(std::vector<Value>& values, long& drawingID,
                                          const IMarkerDataSource& marker,
                                          const IPlotDoc& doc) const {
  values.clear();
  const ICurveManager* curves = doc.GetCurveManager();
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  if (!curves || !coordinate || !marker.IsAttachedToDrawing()) return false;
  drawingID = curves->GetCurveDrawingID(marker.GetCurveID(), marker.GetCurveDefinition());
  return coordinate->GetValuesAtSweep(values, marker.GetPrimarySweepValue(), drawingID) &&
         !values.empty();
}

namespace {

// At most this many primary sweep values and cells per line are dumped (transposed: lines).
constexpr int kDumpedValues = 50;
constexpr int kDumpedTransposedValues = 40;

// An index outside the table, such as -1 or one equal to count, gives an empty name instead of a
// read past the array.
AString NameOf(const AString* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : AString();
}

CDataTableDataAttributeForDataDump DumpDataAttribute(const IPlotDoc& doc, long id) {
  const CDataTableDataAttribute* attribute = nullptr;
  doc.GetDocAttribServer().GetAttrib(&attribute, id);
  // Stands in when no attribute is found for the id. It is a named local because the reference
  // below may refer to it until the return.
  const CDataTableDataAttribute defaults;
  const CDataTableDataAttribute& a = attribute ? *attribute : defaults;
  CDataTableDataAttributeForDataDump out;
  out.SetComplexFormat(NameOf(PlotNameTables::ComplexFormatNames(),
                              PlotNameTables::kNumComplexFormatNames, a.m_complexFormat));
  out.SetDigitalFormat(NameOf(PlotNameTables::DigitalRepresentationNames(),
                              PlotNameTables::kNumDigitalRepresentationNames,
                              a.m_dataRepresentation));
  out.SetNumberFormat(NameOf(PlotNameTables::NumberFormatNames(),
                             PlotNameTables::kNumNumberFormatNames, a.m_numberFormat),
                      a.m_decimalFieldWidth, a.m_decimalFieldPrecision);
  out.SetPareTo(a.m_pareToType != CDataTableDataAttribute::kParetoNo);
  out.SetPareToValue(a.m_pareToValue.GetValue());
  out.SetMaxValue(a.m_maxValue.GetValue());
  out.SetMinValue(a.m_minValue.GetValue());
  const UnitDefinition* unit = Units::GetUnitDef(a.m_units);
  // No unit and a unit without a definition both give an empty text.
  out.SetUnits(a.m_units == Units::knone || !unit ? AString() : unit->GetUnitString());
  return out;
}

}  // namespace

// The record has the same form for both table directions, so the choices on transposed below must
// agree with each other: the counts, where the sweep starts, the limit and the loop over the
// cells.
void PlotDataDumpBuilder::FillDataTable(CDataTableForDataDump& record, CDataTableDrawing& table) {
  const IPlotDoc& doc = *table.GetPlotDoc();
  const bool transposed = table.IsTransposed();
  const int rows = static_cast<int>(table.GetNumRows());
  const int columns = static_cast<int>(table.GetNumColumns());
  // The heading line is the first row when transposed, the row-number column otherwise.
  record.SetNumRows(transposed ? std::max(rows - 1, 0) : rows);
  // For a table of 11 rows and 4 columns this records 10 by 4 when transposed and 11 by 3
  // otherwise. The lower bound keeps an empty table from giving -1.
  record.SetNumColumns(transposed ? columns : std::max(columns - 1, 0));

  const CDataTableDisplayTypeAttribute* settings = nullptr;
  doc.GetDocAttribServer().GetAttrib(&settings, -1);
  const CDataTableDisplayTypeAttribute defaults;
  const CDataTableDisplayTypeAttribute& s = settings ? *settings : defaults;
  const CTableRenderAttribute& look = s.m_tableRenderAttribute;
  CDataTableAttributeForDataDump attribute;
  attribute.SetBackgroundColor(look.GetBackgroundColor());
  attribute.SetBorderLineColor(look.GetBorderLineColor());
  attribute.SetBorderLineWidth(look.GetBorderLineWidth());
  const LOGFONTA font = look.GetFontAttribute().GetLogFont();
  // A LOGFONT height is negative when it means character height, so the magnitude is stored: -12
  // becomes 12.
  attribute.SetFont(AString::FromUtf8(font.lfFaceName), static_cast<int>(std::abs(font.lfHeight)));
  attribute.SetGridLineColor(look.GetGridLineColor());
  attribute.SetGridLineWidth(look.GetGridLineWidth());
  attribute.SetTranspose(s.m_transposeTable);
  attribute.SetShowGlobalMinMax(s.m_showGlobalMinMax);
  attribute.SetShowLocalMinMax(s.m_showLocalMinMax);
  attribute.SetShowPareTo(s.m_showPareTo);
  attribute.SetShowTraceName(s.m_showTraceName);
  attribute.SetShowSolutionName(s.m_showSolutionName);
  attribute.SetShowVariationKey(s.m_showVariationName);
  attribute.SetNumDataPerPage(s.m_numDataPerPage);
  record.SetTableAttribute(attribute);

  std::vector<ICurveDataSource*> sources;
  table.GetColumnSources(sources);
  std::vector<AString> information;
  for (ICurveDataSource* source : sources) {
    std::vector<AString> lines;
    // The header lines of a curve become one text, with "a" and "b" joined as "a;b". A curve
    // without lines still adds an empty text, which keeps the entries in step with sources.
    table.BuildCurveHeaderLines(lines, *source);
    AString joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) joined += L";";
      joined += lines[i];
    }
    information.push_back(joined);
  }
  record.SetPlotInfoString(information);

  record.SetPrimarySweepName(table.GetPrimarySweepHeaderText());
  const int most = transposed ? kDumpedTransposedValues : kDumpedValues;
  std::vector<double> re;
  std::vector<double> im;
  std::vector<AString> sweep;
  if (CDataTableCurveMediator* mediator = table.GetMediator()) {
    // A transposed table is scrolled along its data, the other form is paged, so the first shown
    // point comes from different places.
    const int first = transposed ? table.GetScrollCoordinator().GetFirstVisibleDataIndex()
                                 : table.GetPageStartIndex();
    // The smaller of the limit and the page counts: 30 rows on a page give at most 30 values, 80
    // rows give 50 when not transposed. A negative start is raised to 0.
    const int read = mediator->GetPrimarySweepValues(re, im, std::max(first, 0),
                                                     std::min(most, table.GetRowsOnCurrentPage()));
    for (int k = 0; k < read; ++k) {
      const auto at = static_cast<std::size_t>(k);
      // An empty im marks a purely real sweep; it must not be indexed then, and the text is made
      // without an imaginary part.
      sweep.push_back(
          table.GetPrimarySweepValueText(re[at], im.empty() ? 0.0 : im[at], !im.empty()));
    }
  }
  record.SetPrimarySweep(sweep);

  // The sweep column comes first, so the attribute of sources[i] is entry i + 1 of the record.
  record.AddDataAttribute(DumpDataAttribute(doc, table.GetPrimarySweepColumnID()));
  for (const ICurveDataSource* source : sources)
    record.AddDataAttribute(DumpDataAttribute(doc, source->GetID()));

  if (transposed) {
    const int fixed = static_cast<int>(table.GetNumFixedColumns());
    // GetCellText takes the column first. Here one table column becomes one line of the record,
    // without its heading in row 0; with one fixed column, x runs from 1 to 40 at most.
    for (int x = fixed; x < columns && x < fixed + kDumpedTransposedValues; ++x) {
      std::vector<AString> line;
      for (int r = 1; r < rows; ++r) line.push_back(table.GetCellText(x, r));
      record.AddColumnData(line);
    }
    return;
  }
  for (int r = static_cast<int>(table.GetNumFixedRows()); r < rows; ++r) {
    std::vector<AString> line;
    // Column 0 holds the row numbers and is left out, so the limit of 50 counts data cells and
    // column 50 is still included.
    for (int c = 1; c < columns && c <= kDumpedValues; ++c) line.push_back(table.GetCellText(c, r));
    record.AddColumnData(line);
  }
}

// Values are stored by characteristic and then by curve; the record wants them by curve. The loop
// turns them round and appends to each curve's list in the order of the names.
TraceCharsForDataDump PlotDataDumpBuilder::MakeTraceCharsRecord() const {
  TraceCharsForDataDump record;
  const TraceCharacteristicsMgr* chars = m_pDataMgr->GetTraceCharacteristicsMgr();
  const IPlotDoc* doc = GetDoc();
  if (!chars) return record;
  std::vector<AString> names;
  std::map<AString, std::vector<AString>> valuesByCurve;
  const TraceCharacteristicsDataMgr& values = chars->GetDataMgr();
  for (const auto& [id, curves] : values.GetValues()) {
    const TraceCharacteristicsDataSource* source = chars->GetDataSource(id);
    // Skipped before the name and the values are added, so that both lists leave out the same
    // characteristic.
    if (!source) continue;
    names.push_back(source->GetName());
    for (const auto& [curveID, computed] : curves) {
      const AString curveName =
          doc && doc->GetCurveManager() ? doc->GetCurveManager()->GetCurveName(curveID) : AString();
      double si = 0.0;
      Units::FullUnitType unit = Units::knone;
      // Every curve computed for keeps one entry per characteristic, the text the legend shows.
      const bool has = values.GetCharacteristicValueInSI(si, unit, id, curveID) &&
                       std::isfinite(si) && std::isfinite(Units::ConvertFromSI(si, unit));
      valuesByCurve[curveName].push_back(
          has ? PlotUtils::ReadoutValueText(Value(si, unit), doc, true)
              : AString(ReadoutText::kNoValue));
    }
  }
  record.SetTraceCharNames(names);
  record.SetTraceCharsValsPerCurve(valuesByCurve);
  return record;
}

// A plot without a data table is no failure: that part of the dump is then not set, and the rest
// goes on.
bool PlotDataDumpBuilder::GetPlotInfoForDataDump(PlotInfoDataDump& dump) const {
  if (const IPlotDoc* doc = GetDoc()) {
    auto* manager = dynamic_cast<const CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager());
    CDataTableCurveMediator* mediator = manager ? manager->GetDataTableMediator() : nullptr;
    if (CDataTableDrawing* table = mediator ? mediator->GetDataTableDrawing() : nullptr) {
      CDataTableForDataDump record;
      FillDataTable(record, *table);
      dump.SetDataTableForDataDump(record);
    }
  }

  dump.SetTraceCharsForDataDump(MakeTraceCharsRecord());

  SingleMarkersForDataDump single;
  DeltaMarkersForDataDump delta;
  // Both parts return true when there is nothing to dump, so false means that existing markers
  // could not be read. The curve looks are then missing from the dump as well.
  if (!FillSingleMarkers(single) || !FillDeltaMarkers(delta)) return false;
  dump.SetMarkersForDataDump(MarkersForDataDump(single, delta, XMarkersForForDataDump()));

  std::vector<CurveAttributesForDataDump> looks;
  if (const IPlotDoc* doc = GetDoc(); doc && doc->GetCurveManager()) {
    const ICurveManager& curves = *doc->GetCurveManager();
    std::vector<long> ids;
    curves.GetAllCurveSourceIDs(ids);
    const bool accumulate = m_pDataMgr->GetAccumulateMode();
    // Accumulated curves are listed only while the accumulate mode is on.
    std::erase_if(ids,
                  [&](long id) { return !accumulate && m_pDataMgr->IsAccumulatedCurveID(id); });
    // Puts the records in id order, independent of the order in which the curve manager gives the
    // ids.
    std::sort(ids.begin(), ids.end());
    for (long id : ids) {
      const CurveRenderAttribute* look = nullptr;
      // A curve without a render attribute gets no record, so the list can be shorter than the
      // number of curves. Readers go by the curve name stored in it, not by position.
      if (!doc->GetDocAttribServer().GetAttrib(&look, id) || !look) continue;
      const LineRenderAttribute& line = look->GetLineRenderAttrib();
      looks.emplace_back(curves.GetCurveName(id), static_cast<int>(line.GetStyle()),
                         static_cast<int>(line.GetWidth()), line.GetColor(),
                         static_cast<int>(look->GetTraceType()),
                         static_cast<int>(look->GetCurveSymbol()), look->GetSymbolColor(),
                         look->GetCurveSymbolFrequency() != 0,
                         static_cast<int>(look->GetShowcurveSymbols()), look->ShowArrows());
    }
  }
  dump.SetCurveAttributesForDataDump(looks);
  return true;
}

bool PlotDataDumpBuilder::FillSingleMarkers(SingleMarkersForDataDump& record) const {
  const MarkerMgr& markers = m_pDataMgr->GetMarkerMgr();
  std::vector<AString> names;
  // Asked before the document, so that a plot without markers succeeds even when there is no
  // document. With markers a missing document is a failure.
  if (markers.GetMarkers(names) == 0) return true;
  const IPlotDoc* doc = GetDoc();
  if (!doc) return false;
  const ICurveManager* curves = doc->GetCurveManager();
  const IPlotCoordinate* coordinate = doc->GetPlotCoordinate();
  std::vector<CartesianCoordinateName> axes;
  if (coordinate) coordinate->GetCoordinateNames(axes);
  for (const AString& name : names) {
    const IMarkerDataSource* marker =
        markers.GetMarkerDataSourceByID(markers.GetMarkerIDByName(name));
    std::vector<Value> values;
    long drawingID = id::invalidID;
    // A marker that is unattached or has no values at its sweep position is left out, and the
    // others are still dumped.
    if (!marker || !GetMarkerValues(values, drawingID, *marker, *doc)) continue;
    const AString curveName = curves->GetCurveName(marker->GetCurveID());
    std::vector<int> indices;
    coordinate->GetCoordinateIndicesForCurve(indices, drawingID);
    // Entry k of indices names the axis of values[k]. With indices 0 and 2, the first value goes
    // under axis 0 and the second under axis 2. An index without an axis keeps its value under an
    // empty name, and the shorter list ends the loop.
    for (std::size_t k = 0; k < indices.size() && k < values.size(); ++k) {
      const int axis = indices[k];
      const AString axisName = axis >= 0 && static_cast<std::size_t>(axis) < axes.size()
                                   ? axes[static_cast<std::size_t>(axis)].m_name
                                   : AString();
      // A marker over a gap has no value: the one text of it, not "nan" with a unit.
      record.AddValue(name, curveName, axisName,
                      ReadoutText::HoldsNoValue(values[k]) ? AString(ReadoutText::kNoValue)
                                                           : values[k].GetValueText());
    }
  }
  return true;
}

bool PlotDataDumpBuilder::FillDeltaMarkers(DeltaMarkersForDataDump& record) const {
  const MarkerMgr& markers = m_pDataMgr->GetMarkerMgr();
  const IMarkerLegendDataSource* legend = markers.GetDeltaMarkerLegend();
  IPlotDoc* doc = GetDoc();
  if (!legend || !doc) return true;

  std::vector<long> listed;
  legend->GetMarkerIDs(listed);
  std::vector<long> shown;
  // Keeps the delta markers whose two ends both have values now. The values themselves are not
  // used here, so one vector serves both ends; GetMarkerValues clears it first.
  for (long id : listed) {
    const auto* delta =
        dynamic_cast<const IDeltaMarkerDataSource*>(m_pDataMgr->GetPlotDataSource(id));
    if (!delta) continue;
    long first = id::invalidID, second = id::invalidID;
    delta->GetMarkerIDs(first, second);
    const IMarkerDataSource* a = markers.GetMarkerDataSourceByID(first);
    const IMarkerDataSource* b = markers.GetMarkerDataSourceByID(second);
    std::vector<Value> values;
    long drawingID = id::invalidID;
    if (a && b && GetMarkerValues(values, drawingID, *a, *doc) &&
        GetMarkerValues(values, drawingID, *b, *doc))
      shown.push_back(id);
  }
  // Returns before the number format is touched, so a plot without usable delta markers keeps its
  // attributes unchanged throughout.
  if (shown.empty()) return true;
  if (!Maker()) return true;

  // Must stay alive until the cells have been read. Being declared before the table, it is
  // destroyed after it, so the plot's own format returns once the table is gone.
  DumpNumberFormat format(doc->GetAttributeManager());
  std::unique_ptr<CTableDrawing> table = Maker()(*doc, *legend, shown);
  if (!table) return false;
  // The cell texts are produced here, under the wide format, and have to exist before the table is
  // read.
  table->RebuildContents();
  ReadDeltaMarkerTable(record, *table);
  return true;
}

void PlotDataDumpBuilder::ReadDeltaMarkerTable(DeltaMarkersForDataDump& record,
                                               CTableDrawing& table) {
  std::vector<AString> headers;
  table.GetHeaderTexts(headers);
  record.SetColumnHeaders(headers);
  const int numColumns = static_cast<int>(table.GetNumColumns());
  for (int r = 0; r < static_cast<int>(table.GetNumRows()); ++r) {
    std::vector<AString> cells;
    for (int c = 0; c < numColumns; ++c) {
      // A missing cell or one that holds no text gives null and is stored as an empty text.
      // Skipping it would move later cells of the row under the wrong header.
      const auto* text = dynamic_cast<const CTableTextCell*>(table.GetCell(c, r));
      cells.push_back(text ? text->GetText() : AString());
    }
    KX_ASSERT(cells.size() == headers.size() && "A delta-marker row has one cell per header");
    record.AddRow(cells);
  }
}

// Goes from the trace and curve ids to the source id, from there to the curve's first definition
// and on to its drawing. If a step finds nothing, the failure is reported and the name is empty.
AString PlotDataDumpBuilder::GetCurveNameForMarkers(long traceID, long curveID) const {
  const IPlotDoc* doc = GetDoc();
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  long sourceID = id::invalidID;
  if (curves) {
    std::vector<long> ids;
    curves->GetAllCurveSourceIDs(ids);
    for (long id : ids) {
      long trace = 0, curve = 0;
      // The two ids count only if the lookup succeeded. The first source that matches both is
      // taken.
      if (m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(trace, curve, id) &&
          trace == traceID && curve == curveID) {
        sourceID = id;
        break;
      }
    }
  }
  std::vector<long> definitions;
  if (curves && sourceID != id::invalidID) curves->GetCurveDefinitions(definitions, sourceID);
  // The list is filled only with a curve manager at hand, so a non-empty one also means that
  // curves may be used here.
  const long drawingID = definitions.empty()
                             ? id::invalidID
                             : curves->GetCurveDrawingID(sourceID, definitions.front());
  if (!curves || drawingID == id::invalidID || !curves->FindCurveDrawing(drawingID)) {
    KX_FAIL("No curve drawing for the curve");
    return AString();
  }
  // Joins the two names, so that a curve "S11" with a definition named "Main" would read "S11 :
  // Main".
  return curves->GetCurveName(sourceID) + L" : " +
         CMarkerDataSource::GetCurveDefinitionName(static_cast<int>(curves->CheckCurve(drawingID)));
}
