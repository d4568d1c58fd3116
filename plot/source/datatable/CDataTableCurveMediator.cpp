/*
 * Feeds the data table with its columns: each curve drawing added here is built by a curve
 * builder, registered with the two stock sources and given its global value range. Builds,
 * removals and curve data synchronisation invalidate a row filter that is computed again when the
 * row count is next asked for; its row ranges then go to the primary sweep and to the column
 * drawings. Host commands arrive through the two Synchronize methods, which refresh the table or
 * reset column limits and leave change flags in the command's record. The last part turns values
 * into cell text by column attribute and kind. CreateStockDataSources has to run before columns
 * are added, as the stock sources learn of a column only at that moment.
 */
#include "datatable/CDataTableCurveMediator.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

#include "datamodel/PlotItemNames.h"
#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableDrawingStats.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTableRowFilter.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "engine/CurveBuilder.h"
#include "engine/DataUtil.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/id/Ids.h"
#include "kxcore/string/NumberText.h"
#include "kxcore/units/DefaultDoubleFormatScope.h"
#include "kxcore/units/ReadoutText.h"
#include "kxpost/column/Column.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/DataRepresentationType.h"
#include "plot/ENumberFormat.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"

namespace {

// A function-local static exists from its first use, so a module can install its maker while it
// loads, whatever the order of static initialisation. Null means that none is installed.
CDataTableCurveMediator::DigitalBuilderMaker& DigitalMaker() {
  static CDataTableCurveMediator::DigitalBuilderMaker maker = nullptr;
  return maker;
}

const AString kSynchronizeCurveDataScope = L"CDataTableCurveMediator::SynchronizeCurveData";
const AString kSynchronizeScope = L"CDataTableCurveMediator::Synchronize";

// A missing source or Y column counts as kUnknownParam, so callers can switch on the answer
// without null checks of their own.
val::ParameterType KindOfYColumn(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  const Column* y = source ? source->GetYColumn() : nullptr;
  return y ? y->GetParameterType() : val::kUnknownParam;
}

}  // namespace

// The maker is read once per mediator, in the constructor: a mediator made before this call keeps
// the digital builder it has, or its lack of one.
void CDataTableCurveMediator::SetDigitalBuilderMaker(DigitalBuilderMaker maker) {
  DigitalMaker() = maker;
}

CDataTableCurveMediator::CDataTableCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc)
    : BaseCurveMediator(manager, doc), m_builder(std::make_unique<CurveBuilder>()) {
  m_builder->ClearColumnKinds();
  for (int kind : {1, 2, 3, 5, 4}) m_builder->AddColumnKind(kind);
  m_builder->SetOptionFlag(false);
  // Both a null maker and a maker that answers null leave m_digitalBuilder empty. BuildColumn
  // relies on that to clear digital columns.
  if (DigitalBuilderMaker make = DigitalMaker()) {
    m_digitalBuilder = make();
    // A table shows every sample of a signal, not only its value changes.
    if (m_digitalBuilder) {
      m_digitalBuilder->ClearDataReduction();
      m_digitalBuilder->SetDigitalChangesOnly(false);
    }
  }
  // The first column has no builder chosen before it: the generic one, set for real columns.
  m_pCurrentBuilder = m_builder.get();
}

// m_pCurrentBuilder points into one of the two owned builders, so it is cleared before they are
// freed. The drawings are not owned: clearing the list drops the pointers and deletes nothing.
CDataTableCurveMediator::~CDataTableCurveMediator() {
  m_dataTableSource.reset();
  m_primarySweepSource.reset();
  m_pCurrentBuilder = nullptr;
  m_builder.reset();
  m_digitalBuilder.reset();
  m_rowRanges.clear();
  m_drawings.clear();
}

// --- Stock sources

void CDataTableCurveMediator::CreateStockDataSources() {
  // Without an editable document both sources stay null, and most methods below then answer empty
  // or do nothing. Each source is stored in its member before it is linked, so code reached from
  // LinkDataSource already finds it through the getters, and the primary sweep is in place when
  // the table source is linked.
  IPlotDoc* doc = GetPlotDocForEdit();
  if (!doc) return;
  m_primarySweepSource = std::make_unique<CDataTablePrimarySweepDataSource>(
      doc->GetIDForStockSource(GetDataTableItemName(1)));
  if (IDisplayTypeManager* manager = GetDisplayTypeManager())
    manager->LinkDataSource(*m_primarySweepSource);
  m_dataTableSource =
      std::make_unique<CDataTableDataSource>(doc->GetIDForStockSource(GetDataTableItemName(0)));
  if (IDisplayTypeManager* manager = GetDisplayTypeManager())
    manager->LinkDataSource(*m_dataTableSource);
}

void CDataTableCurveMediator::ClearColumnSelection(bool keep) {
  if (CDataTableDrawing* drawing = GetDataTableDrawing()) drawing->ClearColumnSelectionUnless(keep);
}

// --- Columns

void CDataTableCurveMediator::SelectCurveBuilder(const ICurveDrawing& curve) {
  // A kind without a case of its own choice leaves m_pCurrentBuilder at the builder of the column
  // before it. StoreGlobalRange reads the pointer later, so this has to run for the same curve
  // first.
  switch (KindOfYColumn(curve)) {
    case val::kComplexParam:
      // Real and complex columns share the generic builder, so its component sources are set for
      // each column; otherwise a complex column would be built with the setting of the real one
      // before it.
      m_builder->SetComponentSources({0, 1}, {1, 1});
      m_pCurrentBuilder = m_builder.get();
      break;
    case val::kDoubleParam:
      m_builder->SetComponentSources({0, 0}, {0, 1});
      m_pCurrentBuilder = m_builder.get();
      break;
    case val::kIntParam:
    case val::kCharParam:
    case val::kEnumParam:
      // Without a digital builder the pointer still names the previous choice. BuildColumn notices
      // this by comparing it with m_digitalBuilder.
      if (m_digitalBuilder) m_pCurrentBuilder = m_digitalBuilder.get();
      break;
    case val::kUnknownParam:
    case val::kCircleParam:
    case val::kArcParam:
    case val::kRegionParam:
    case val::kRecordParam:
    case val::kNumParamTypes:
      break;
  }
}

void CDataTableCurveMediator::BuildColumn(ICurveDrawing& curve) {
  SelectCurveBuilder(curve);
  // Digital columns without their builder stay empty rather than be built as reals.
  const val::ParameterType kind = KindOfYColumn(curve);
  // Example: an integer column while no maker is installed leaves m_pCurrentBuilder at the generic
  // builder. That differs from the null m_digitalBuilder, so the column is cleared and not built.
  const bool digital = kind == val::kIntParam || kind == val::kCharParam || kind == val::kEnumParam;
  if (m_pCurrentBuilder && (!digital || m_pCurrentBuilder == m_digitalBuilder.get()))
    m_pCurrentBuilder->Build(curve, nullptr, nullptr);
  else
    curve.ClearRenderData();
  // Filtered copies hold values from before this build, and new values can change which rows pass,
  // so the filter is dropped for all columns and not just for this one.
  InvalidateRowFilter();
}

void CDataTableCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  // Listed before it is built, so that the invalidation inside BuildColumn reaches this drawing
  // too. The list has no duplicate check: a curve added twice is counted twice by
  // GetNumManagedCurves.
  m_drawings.push_back(&curve);
  BuildColumn(curve);
  if (m_dataTableSource) m_dataTableSource->AddColumn(curve.GetCurveDataSource());
  m_columnsChanged = true;
  if (m_primarySweepSource && GetPlotDocForEdit())
    m_primarySweepSource->AddCurve(*GetPlotDocForEdit(), curve);
  // Uses the builder that BuildColumn chose for this curve, so it must stay behind that call.
  StoreGlobalRange(curve);
}

void CDataTableCurveMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  BuildColumn(curve);
  StoreGlobalRange(curve);
}

void CDataTableCurveMediator::StoreGlobalRange(ICurveDrawing& curve) {
  auto* column = dynamic_cast<CDataTableCurveDrawing*>(&curve);
  if (!column) return;
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  // The kind is tested first, so the builder is asked for extremes of real columns only. The x
  // extremes are required by the call and then ignored. When any condition fails the range becomes
  // unknown, which also discards a range stored by an earlier build.
  if (KindOfYColumn(curve) == val::kDoubleParam && m_pCurrentBuilder &&
      curve.GetCurveDataSource() &&
      m_pCurrentBuilder->GetMinMax(*curve.GetCurveDataSource(), xMin, xMax, yMin, yMax, nullptr))
    column->SetGlobalRange(yMin, yMax);
  else
    column->SetGlobalRangeUnknown();
}

void CDataTableCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  // Invalidated while the curve is still in m_drawings, so its own filtered columns are dropped
  // along with the others. The list entry goes last; remove() compares pointers and does not
  // delete the drawing.
  InvalidateRowFilter();
  ICurveDataSource* source = curve.GetCurveDataSource();
  if (m_dataTableSource && source) m_dataTableSource->RemoveColumn(source);
  m_columnsChanged = true;
  if (m_primarySweepSource && source && GetPlotDocForEdit())
    m_primarySweepSource->RemoveCurve(*GetPlotDocForEdit(), *source);
  m_drawings.remove(&curve);
}

// --- Synchronisation

void CDataTableCurveMediator::SynchronizeCurveData(IProgressMonitor*) {
  MemoryTimeProfilerScope profile(kSynchronizeCurveDataScope);
  InvalidateRowFilter();
  // The columns are refreshed before the primary sweep is rebuilt, and the table comes last
  // because its rows and columns follow from both.
  if (IDisplayTypeManager* manager = GetDisplayTypeManager()) {
    // Refreshing a column rebuilds it through UpdateCurveDrawing; the list is copied first.
    const std::list<ICurveDrawing*> drawings = m_drawings;
    for (ICurveDrawing* curve : drawings)
      if (const ICurveDataSource* source = curve->GetCurveDataSource())
        manager->RefreshOutput(*source, true);
  }
  // Evaluated ahead of the test below, so the sweep is rebuilt even when m_columnsChanged alone is
  // enough to refresh the table.
  const bool rowsChanged = m_primarySweepSource && GetPlotDocForEdit() &&
                           m_primarySweepSource->Rebuild(*GetPlotDocForEdit());
  // A plot told of a deleted curve only through this synchronisation would keep drawing the
  // table of the columns it had, its rows empty; and a table laid out again before its rows
  // were merged anew (a plot of a shared report synchronised first for its characteristics)
  // would keep the rows of a curve it no longer shows.
  if ((m_columnsChanged || rowsChanged) && m_dataTableSource)
    if (IDisplayTypeManager* manager = GetDisplayTypeManager())
      manager->RefreshOutput(*m_dataTableSource, true);
  m_columnsChanged = false;
  // Tells the next Synchronize that the curve data is new, so with a command it refreshes the
  // table without looking for a reason in the command's record.
  m_curveDataSynchronized = true;
}

// Refreshes the table in three cases: no command, curve data synchronised since the last refresh,
// or a recorded change that concerns the table. True means that a command led to a refresh; the
// call without a command refreshes too but answers false.
bool CDataTableCurveMediator::Synchronize(IVelmarCommand* command) {
  MemoryTimeProfilerScope profile(kSynchronizeScope);
  if (!m_dataTableSource) return false;
  IDisplayTypeManager* manager = GetDisplayTypeManager();
  // Clearing both flags here makes each mark count once: after a refresh, a later command needs a
  // recorded change of its own, or new curve data, to refresh the table again.
  auto refreshTable = [&] {
    if (manager) manager->RefreshOutput(*m_dataTableSource, true);
    m_columnsChanged = false;
    m_curveDataSynchronized = false;
  };
  if (!command) {
    refreshTable();
    return false;
  }
  const IPlotDoc* doc = GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  bool redefined = false;
  if (const rep::IReportDefinitionCmdInfo* report = GetReportDefinitionCmdInfo(command, owner)) {
    std::set<long> added;
    std::set<long> removed;
    report->GetAddedTraceIDs(added, owner->GetID());
    report->GetRemovedTraceIDs(removed, owner->GetID());
    // Only traces that were added or removed count as a redefinition. Traces that merely changed
    // are handled by SynchronizeForCommand.
    redefined = !added.empty() || !removed.empty();
  }
  if (m_curveDataSynchronized) {
    CDataTableDrawing* drawing = GetDataTableDrawing();
    // The width mark is cleared ahead of the refresh, and the find dialog takes its columns after
    // it, when the table source has been refreshed.
    if (redefined && drawing) drawing->ClearColumnWidthsChanged();
    refreshTable();
    if (redefined && drawing) drawing->RefreshFindDialogColumns();
    return true;
  }
  const CPlotVelmarCommandInfo* record = owner ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  if (!record) return false;
  const long ownerID = owner->GetID();
  const IPlotVelmarCommandInfo::OwnerChangeFlags flags = record->GetOwnerChangeFlags(ownerID);
  // This bit alone drops the filter without refreshing the table. SynchronizeForCommand therefore
  // sets kTableChangedBit beside it, which meets the condition below.
  if (flags.test(kRowFilterChangedBit)) InvalidateRowFilter();
  // An edited source of the plot (a column's unit or format, also when undone) is shown anew.
  std::vector<long> edited;
  if (record->HasAddedTraceCharacteristics(ownerID) ||
      record->HasEditedTraceCharacteristics(ownerID) ||
      record->HasDeletedTraceCharacteristics(ownerID) || flags.test(kTableChangedBit) ||
      record->GetAllEditedSources(edited, ownerID) > 0) {
    refreshTable();
    return true;
  }
  return false;
}

// Edits attributes and marks the command's record, while the refresh itself is left to
// Synchronize. Answers whether the limits of at least one column were reset; raising the rows per
// page does not count.
bool CDataTableCurveMediator::SynchronizeForCommand(IVelmarCommand* command) {
  IPlotDoc* doc = GetPlotDocForEdit();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  if (!m_dataTableSource || !owner || !command) return false;
  const long ownerID = owner->GetID();
  bool reset = false;
  if (const rep::IReportDefinitionCmdInfo* report = GetReportDefinitionCmdInfo(command, owner)) {
    std::set<long> traces;
    report->GetChangedTraceIDs(traces, ownerID);
    std::vector<IPlotDataSource*> columns;
    GetColumnSources(columns);
    for (const IPlotDataSource* column : columns) {
      long traceID = 0;
      long curveID = 0;
      // The changed traces come as trace ids but the columns as source ids, so each column is
      // mapped to its trace. Columns without a trace, or whose trace did not change, are skipped.
      if (!doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, column->GetID()) ||
          !traces.contains(traceID))
        continue;
      bool created = false;
      CDataTableDataAttribute* attribute = nullptr;
      if (!doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, column->GetID()) ||
          !attribute)
        continue;
      // Registered with the undo before the first assignment, so that undo can restore the limits
      // and the Pareto choice as they were.
      command->AddObjectToUndo(attribute);
      attribute->SetSpecifyMax(false);
      attribute->SetSpecifyMin(false);
      attribute->m_pareToType = CDataTableDataAttribute::kParetoNo;
      CPlotVelmarCommandInfo* record =
          doc->GetDataModel().GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
      record->AddInfoType(VelmarCommandInfo::kObjectChange);
      record->AddInfoSubType(VelmarCommandInfo::kObjectEdited);
      // Both bits are needed: the first makes Synchronize drop the row filter, the second makes it
      // refresh the table. The second also triggers the page size check that follows the loop.
      record->SetOwnerChangeFlag(ownerID, kRowFilterChangedBit);
      record->SetOwnerChangeFlag(ownerID, kTableChangedBit);
      reset = true;
    }
  }
  // Looked up after the loop because the loop may have just created the record. With
  // kTableChangedBit already set by someone else, the check runs even if no column was reset.
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (record && record->GetOwnerChangeFlags(ownerID).test(kTableChangedBit)) {
    bool created = false;
    CDataTableDisplayTypeAttribute* settings = nullptr;
    CDataTableDrawing* drawing = GetDataTableDrawing();
    if (doc->GetDocAttribServer().GetAttribForEdit(created, &settings, -1) && settings && drawing) {
      // Every extra row must fit on a page beside at least the rows it describes.
      const int extra = drawing->CountExtraRows();
      // The page size is only ever raised: with 5 extra rows a setting of 3 becomes 5, while a
      // setting of 10 stays and adds nothing to the undo.
      if (drawing->GetNumDataPerPage() < extra) {
        command->AddObjectToUndo(settings);
        settings->m_numDataPerPage = extra;
      }
    }
    record->AddInfoType(VelmarCommandInfo::kObjectChange);
    record->AddInfoSubType(VelmarCommandInfo::kObjectEdited);
    // Set whenever the table changed, whether or not the page size was raised above.
    record->SetOwnerChangeFlag(ownerID, kRowsPerPageChangedBit);
  }
  return reset;
}

// --- Queries

Units::FullUnitType CDataTableCurveMediator::GetPrimarySweepUnits() const {
  return m_primarySweepSource ? m_primarySweepSource->GetDisplayUnits() : Units::knone;
}

int CDataTableCurveMediator::GetPrimarySweepValueCount() {
  if (!m_primarySweepSource) return 0;
  // The count depends on the filter, and the filter is computed lazily, so it has to be brought up
  // to date before the source is asked.
  ComputeRowFilter();
  return m_primarySweepSource->GetValueCount(*this);
}

int CDataTableCurveMediator::GetPrimarySweepValues(std::vector<double>& re, std::vector<double>& im,
                                                   int first, int count) {
  // Both lists are emptied, so a caller that reuses its vectors does not read values of an earlier
  // call.
  if (!m_primarySweepSource) {
    re.clear();
    im.clear();
    return 0;
  }
  return m_primarySweepSource->GetValues(re, im, first, count, *this);
}

// Answers a reference, so unlike its neighbours it has no empty answer: call it only once
// CreateStockDataSources has made the primary sweep source.
const Column& CDataTableCurveMediator::GetPrimarySweepColumn() const {
  KX_ASSERT(m_primarySweepSource && "the primary sweep exists once the stock sources do");
  return m_primarySweepSource->GetFullColumn();
}

int CDataTableCurveMediator::GetColumnSources(std::vector<IPlotDataSource*>& out) const {
  if (!m_dataTableSource) {
    out.clear();
    return 0;
  }
  return m_dataTableSource->GetColumnSources(out);
}

// Searches the manager's drawings on every call and keeps no pointer, so a table drawing that was
// replaced is not held on to. Callers must test for null. The cast is needed because the
// statistics collect const pointers while callers change the drawing.
CDataTableDrawing* CDataTableCurveMediator::GetDataTableDrawing() const {
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  if (!manager) return nullptr;
  ISourceDrawingMapper::DrawingMap drawings;
  manager->GetAllDrawings(drawings);
  CDataTableDrawingStats stats;
  stats.CollectStatsFromMap(drawings);
  return const_cast<CDataTableDrawing*>(stats.m_pDataTableDrawing);
}

bool CDataTableCurveMediator::HasRealColumn() const {
  // The primary sweep counts as a column here, so a table whose traces are all complex or digital
  // still has a real column when its sweep is real.
  if (m_primarySweepSource && m_primarySweepSource->IsReal()) return true;
  return std::any_of(m_drawings.begin(), m_drawings.end(), [](const ICurveDrawing* curve) {
    return KindOfYColumn(*curve) == val::kDoubleParam;
  });
}

bool CDataTableCurveMediator::IsRangeFilterActive() {
  // A temporary filter answers the question. Compute is not called, so the stored row ranges and
  // the computation count stay as they are.
  return CDataTableRowFilter(*this).HasRangeLimits();
}

bool CDataTableCurveMediator::IsPareToActive() { return CDataTableRowFilter(*this).HasPareTo(); }

// m_rowRanges keeps its old content, so the ranges must not be read as current until
// ComputeRowFilter has run and found a filter to apply.
void CDataTableCurveMediator::InvalidateRowFilter() {
  m_rowFilterValid = false;
  if (m_primarySweepSource) m_primarySweepSource->Reset();
  for (ICurveDrawing* curve : m_drawings)
    if (auto* column = dynamic_cast<CDataTableCurveDrawing*>(curve)) column->DropFilteredColumns();
}

void CDataTableCurveMediator::ComputeRowFilter() {
  if (m_rowFilterValid) return;
  if (m_primarySweepSource) m_primarySweepSource->Reset();
  for (ICurveDrawing* curve : m_drawings)
    if (auto* column = dynamic_cast<CDataTableCurveDrawing*>(curve)) column->DropFilteredColumns();
  // Marked valid before the work starts: the filter and the columns receive this mediator, and a
  // call back into GetPrimarySweepValueCount would otherwise start the computation again without
  // end. Such a call sees unfiltered columns, since the filtered ones were dropped just above.
  m_rowFilterValid = true;
  ++m_rowFilterComputations;
  CDataTableRowFilter filter(*this);
  // With no filter to apply the columns stay as dropped, which puts the full ones in use. The
  // result still counts as valid, so the next call returns at once.
  if (!filter.Compute()) return;
  // Stored before the sweep and the drawings are told, because they take the row ranges from this
  // mediator.
  m_rowRanges = filter.GetRowRanges();
  if (m_primarySweepSource) m_primarySweepSource->ApplyRowFilter(*this);
  for (ICurveDrawing* curve : m_drawings)
    if (auto* column = dynamic_cast<CDataTableCurveDrawing*>(curve)) column->ApplyRowFilter(*this);
}

// Answers the first column with that source id, in the order the columns were added. A drawing of
// another class gives null, as an unknown id does.
CDataTableCurveDrawing* CDataTableCurveMediator::FindCurveDrawingBySource(long sourceID) const {
  for (ICurveDrawing* curve : m_drawings) {
    const ICurveDataSource* source = curve->GetCurveDataSource();
    if (source && source->GetID() == sourceID) return dynamic_cast<CDataTableCurveDrawing*>(curve);
  }
  return nullptr;
}

CDataTableCurveDrawing* CDataTableCurveMediator::FindCurveDrawingById(long drawingID) const {
  for (ICurveDrawing* curve : m_drawings)
    if (curve->GetDrawingID() == drawingID) return dynamic_cast<CDataTableCurveDrawing*>(curve);
  return nullptr;
}

// --- ICurveDrawingMapper

unsigned CDataTableCurveMediator::GetCurveDefinitions(std::vector<long>& out,
                                                      long curveSourceID) const {
  out.clear();
  // The list holds the single definition 0 for a column of this table and is empty for any other
  // source, so the answer is 1 or 0.
  if (FindCurveDrawingBySource(curveSourceID)) out.push_back(0);
  return static_cast<unsigned>(out.size());
}

long CDataTableCurveMediator::CheckCurve(long curveDrawingID) const {
  return FindCurveDrawingById(curveDrawingID) ? 0 : kNoCurveDefinition;
}

long CDataTableCurveMediator::GetCurveDrawingID(long curveSourceID, long curveDefinition) const {
  const CDataTableCurveDrawing* drawing =
      curveDefinition == 0 ? FindCurveDrawingBySource(curveSourceID) : nullptr;
  // A definition other than 0 is not looked up at all; it gives the invalid id just as an unknown
  // source does.
  return drawing ? drawing->GetDrawingID() : id::invalidID;
}

// --- Cell texts

namespace {

// The text of a cell through the read-out formatter, in the column's unit (its header names it):
// "re+imj", or "(" magnitude " , " angle ")" for a complex value in "Mag Angle" form, the angle
// in degrees; a value that is not there (a gap, either part of a complex value) reads as "no
// value" does everywhere.
AString ValueText(const Value& value, bool magAngle, const ReadoutText::Style& style) {
  // Parameter type 2 is the complex kind. Real values, and complex ones not in "Mag Angle" form,
  // go to the formatter whole.
  if (value.GetParameterType() != 2 || !magAngle) return ReadoutText::Text(value, style, false);
  const std::complex<double> z = value.GetComplexValue();
  // Checked before the parts are formatted, so a gap in one part gives a single "no value" text
  // and not a bracketed pair with an unusable magnitude and angle.
  if (std::isnan(z.real()) || std::isnan(z.imag())) return AString(ReadoutText::kNoValue);
  AString text = L"(";
  text += ReadoutText::Text(std::abs(z), value.GetUnits(), style, false);
  text += L" , ";
  // atan2 answers radians over the full circle, and kDegree is the unit to show them in. For 3+4j
  // the magnitude passed is 5 and the angle 0.927 rad, about 53.13 degrees.
  text += ReadoutText::Text(std::atan2(z.imag(), z.real()), Units::kDegree, style, false);
  text += L")";
  return text;
}

}  // namespace

AString CDataTableCurveMediator::GetCellText(AString& text, const Value& value, long sourceID,
                                             bool convertUnits) const {
  text = AString();
  // The primary sweep is tested first because its display unit comes from its own source, not from
  // a column drawing.
  if (m_primarySweepSource && sourceID == m_primarySweepSource->GetID())
    return FormatValueText(text, value, m_primarySweepSource->GetDisplayUnits(), sourceID,
                           convertUnits);
  const IPlotDoc* doc = GetPlotDoc();
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  const ICurveDataSource* source = curves ? curves->GetCurveSource(sourceID) : nullptr;
  if (!source) return text;
  const Column* y = source->GetYColumn();
  const val::ParameterType kind = y ? y->GetParameterType() : val::kUnknownParam;
  // Digital values are shown by representation and not by unit, so convertUnits has no effect on
  // them.
  if (kind == val::kIntParam || kind == val::kCharParam || kind == val::kEnumParam)
    return FormatDigitalValueText(text, value, kind, sourceID);
  const CDataTableCurveDrawing* drawing = FindCurveDrawingBySource(sourceID);
  // A source without a drawing in this table has no default unit, but a unit set in its attribute
  // still applies in FormatValueText.
  const Units::FullUnitType unit = drawing ? drawing->GetDisplayUnits() : Units::knone;
  return FormatValueText(text, value, unit, sourceID, convertUnits);
}

AString CDataTableCurveMediator::FormatValueText(AString& text, const Value& value,
                                                 Units::FullUnitType defaultUnit, long attributeID,
                                                 bool convertUnits) const {
  text = AString();
  const IPlotDoc* doc = GetPlotDoc();
  const CDataTableDataAttribute* attribute = nullptr;
  // The text was emptied above, so a missing document or attribute reads as an empty cell.
  if (!doc || !doc->GetDocAttribServer().GetAttrib(&attribute, attributeID) || !attribute)
    return text;
  Value shown = value;
  if (convertUnits) {
    // The attribute's unit wins and the default fills in when it has none. The change is made on
    // the copy, so the caller's value keeps its unit; without convertUnits the value is written in
    // the unit it came with.
    const Units::FullUnitType unit =
        attribute->m_units == Units::knone ? defaultUnit : attribute->m_units;
    if (shown.GetUnits() != unit) shown.SetExplicitUnits(unit);
  }
  const bool magAngle = attribute->m_complexFormat == CDataTableDataAttribute::kMagAngle;
  // The column's precision is the formatter's; its field width pads nothing in a cell.
  const ReadoutText::Style style{.precision = attribute->m_decimalFieldPrecision,
                                 .scientific = attribute->m_numberFormat == FORMAT_SCIENTIFIC};
  text = ValueText(shown, magAngle, style);
  return text;
}

int CDataTableCurveMediator::GetDigitalRepresentation(long sourceID) const {
  const IPlotDoc* doc = GetPlotDoc();
  const CDataTableDataAttribute* attribute = nullptr;
  // A representation chosen for the column comes first. kDRT_DEFAULT means that none was chosen,
  // and the kind of the Y column then decides.
  if (doc && doc->GetDocAttribServer().GetAttrib(&attribute, sourceID) && attribute &&
      attribute->m_dataRepresentation != kDRT_DEFAULT)
    return attribute->m_dataRepresentation;
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  const ICurveDataSource* source = curves ? curves->GetCurveSource(sourceID) : nullptr;
  const Column* y = source ? source->GetYColumn() : nullptr;
  const DataRepresentationType resolved =
      DefaultRepresentationOf(y ? y->GetParameterType() : val::kUnknownParam);
  if (resolved != kDRT_DEFAULT) return resolved;
  KX_FAIL("a digital representation is asked for a digital column only");
  // Gives a defined answer for a column that is not digital, should execution continue past the
  // failed check.
  return kDRT_ASCII;
}

// The kind argument is not used: GetDigitalRepresentation finds the kind again from the source. An
// unknown source id gives an empty text.
AString CDataTableCurveMediator::FormatDigitalValueText(AString& text, const Value& value, int,
                                                        long sourceID) const {
  const IPlotDoc* doc = GetPlotDoc();
  const ICurveManager* curves = doc ? doc->GetCurveManager() : nullptr;
  const ICurveDataSource* source = curves ? curves->GetCurveSource(sourceID) : nullptr;
  // A source can only have come from a document, so doc is not null in this branch. The value is
  // cut to an integer before it is formatted.
  text = source ? DigitalSignalValueText(
                      *doc, *source, static_cast<int>(value.GetValue()),
                      static_cast<DataRepresentationType>(GetDigitalRepresentation(sourceID)))
                : AString();
  return text;
}
