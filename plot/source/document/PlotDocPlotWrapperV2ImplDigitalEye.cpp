#include "plot/PlotDocPlotWrapperV2Impl.h"

// The host's other kinds of trace: contour graphs, eye traces and digital traces (records and
// their integer, character and enum signals).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "attributes/DefaultCurveStyle.h"
#include "contour/CContourDataSource.h"
#include "document/PlotDocPlotWrapperV2ImplTraceFill.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/IProgressMonitor.h"
#include "kxcore/records/ParameterType.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"
#include "plot/TraceType.h"

namespace {

const rep::YAxis kDigitalYAxis = static_cast<rep::YAxis>(1);

}  // namespace

// One host request for a digital signal: its kind, texts, values and keys.
struct PlotDocPlotWrapperV2Impl::DigitalSignalFill {
  HostSeriesFill series;
  val::ParameterType kind = val::kIntParam;
  // Integers for integer and enum signals, characters for character signals.
  CurveDataSource::YValues values{};
  const AString* enumName = nullptr;  // enum signals added; updates take the column's
  long traceID = id::invalidID;
  long variationIdx = id::invalidID;
  long itemID = id::invalidID;
  long parentItemID = id::invalidID;
};

// --- Contour graphs

namespace {

// The host's limits and step over the values, for a trace whose levels follow the data: the
// range is the data's within the limits, and the step gives the number of levels. Empty or
// undefined data leave the scaling as it is; so does a count outside the setting's range (none,
// negative or not finite for limits that exclude the data, or more levels than it allows).
// The number of levels the step gives over the range, or -1 when the setting does not admit it.
double HostContourDivisions(double min, double max, double step) {
  if (!(step > 0)) return -1;
  const double count = std::trunc((max - min) / step);
  return SettingRanges::kContourDivisions.Admits(count) ? count : -1;
}

void ApplyHostContourLimits(CAxisScalingSettings& scaling, const std::vector<double>& values,
                            double upper, double lower, double step) {
  if (values.empty()) return;
  double dataMin = 0.0;
  double dataMax = 0.0;
  DataUtil::GetMinMax(values, dataMin, dataMax);
  if (std::isnan(dataMin) || std::isnan(dataMax)) return;
  const double max = std::min(upper, dataMax);
  const double min = std::max(lower, dataMin);
  scaling.SetMinMax(min, max);
  if (const double count = HostContourDivisions(min, max, step); count >= 0)
    scaling.SetNumDivisions(static_cast<unsigned>(count));
}

// A trace that held data before (its curve deleted and added again, or updated) has levels
// that follow the new data while they are automatic: the range, and the number of levels when
// it is still the one the step the trace was last added with (GIVENSTEP) gave the range before.
// A number the user chose stays.
void FollowHostContourLimits(CAxisScalingSettings& scaling, const std::vector<double>& values,
                             double upper, double lower, double step, double givenStep) {
  if (scaling.GetScaleType() != CAxisScalingSettings::kAuto) return;
  const double derived =
      HostContourDivisions(scaling.GetRangeMin(), scaling.GetRangeMax(), givenStep);
  const bool userCount = derived < 0 || static_cast<unsigned>(derived) != scaling.GetNumDivisions();
  const unsigned kept = scaling.GetNumDivisions();
  ApplyHostContourLimits(scaling, values, upper, lower, step);
  if (userCount) scaling.SetNumDivisions(kept);
}

}  // namespace

void PlotDocPlotWrapperV2Impl::MakeContourRenderAttribute(long sourceID, int index) {
  auto made = std::make_unique<CContourCurveRenderAttribute>();
  PlotAttributeManager& attributes = m_document.GetAttributeManager();
  CurveRenderAttribute* held = nullptr;
  attributes.GetExplicitDocAttrib(&held, sourceID);
  const CurveRenderAttribute* userDefault = nullptr;
  if (held) {
    // Settings the id already holds stay, as a sampled curve's do: a loaded plot's (its first
    // data an update), or a trace's pasted from a plot that drew sampled values. Those of
    // another kind of curve become the contour's class: stored over them, the new attribute
    // would only be assigned into the object of the other class, which the contour drawing
    // does not take.
    if (dynamic_cast<CContourCurveRenderAttribute*>(held)) return;
    static_cast<CurveRenderAttribute&>(*made) = *held;
    attributes.RemoveExplicitDocAttrib<CurveRenderAttribute>(sourceID);
  } else if (attributes.GetUserDefaultAttrib(&userDefault, index) && userDefault) {
    static_cast<CurveRenderAttribute&>(*made) = *userDefault;
  } else {
    ApplyDefaultCurveStyle(*made, index);
  }
  CurveRenderAttribute* asCurve = made.release();
  m_document.GetDocAttribServer().SetAttrib(asCurve, sourceID);
}

long PlotDocPlotWrapperV2Impl::AddContourGraph(
    const AString& text1, const AString& yName, const AString& text2, const std::vector<double>& x,
    const std::vector<double>& y, const std::vector<double>& values, Units::FullUnitType yUnit,
    rep::YAxis yAxis, Units::FullUnitType valueUnit, TraceType, double upper, double lower,
    double step, long tag, long traceID, long curveID, bool refresh, IProgressMonitor* monitor) {
  if (RefusesDataKind(DataKind::kContour, traceID, curveID) ||
      RefusesHeldKind(DataKind::kContour, traceID, curveID))
    return -1;
  const long id = m_document.GetCurveDataSourceID(traceID, curveID);
  CContourDataSource* contour = nullptr;
  if (ICurveDataSource* existing = GetCurveForID(id)) {
    // A repeated add refills the source it made before: a second source under the same id
    // would replace the linked one.
    contour = dynamic_cast<CContourDataSource*>(existing);
    if (!KX_ASSERT(contour && "Another kind of trace holds this trace and curve")) return -1;
  } else {
    auto made = std::make_unique<CContourDataSource>(id);
    contour = made.get();
    m_idCurveSrcMap[id] = std::move(made);
  }

  PlotAttributeServer& server = m_document.GetDocAttribServer();
  CurveRenderAttribute* explicitCra = nullptr;
  server.GetExplicitAttrib(&explicitCra, id, 1);
  if (!dynamic_cast<CContourCurveRenderAttribute*>(explicitCra))
    MakeContourRenderAttribute(id, m_curveIndexOf[id] = m_nextCurveIndex++);

  // The host's limits and step set up a new trace's levels. A trace that held data in this
  // session (deleted and added again) keeps what the user chose, and its automatic levels follow
  // the new data. A loaded plot's trace, given its data back, shows the levels it was saved
  // with, as it was drawn.
  bool created = false;
  CContourAttribute* contourAttr = nullptr;
  if (server.GetAttribForEdit(created, &contourAttr, traceID) && contourAttr) {
    if (created && contourAttr->GetScaling().GetScaleType() == CAxisScalingSettings::kAuto)
      ApplyHostContourLimits(contourAttr->GetScalingForEdit(), values, upper, lower, step);
    else if (const ContourHostLimits* given = FindContourHostLimits(traceID); !created && given)
      FollowHostContourLimits(contourAttr->GetScalingForEdit(), values, upper, lower, step,
                              given->step);
  }
  RecordContourHostLimits(traceID, {upper, lower, step});

  if (CurveCartesianAttribute* cca = GetCurveCartesianAttributeForEdit(id)) cca->SetYAxis(yAxis);
  contour->SetContourData(text1, yName, text2, x, y, values, yUnit, valueUnit, tag, monitor);
  contour->SetXName(GridSweepName(traceID));
  LinkFilledSource(contour, refresh);
  return id;
}

void PlotDocPlotWrapperV2Impl::RecordContourHostLimits(long traceID,
                                                       const ContourHostLimits& limits) {
  for (IPlotDoc* doc : m_document.GetDisplayDataManager().GetManagedPlotDocs()) {
    auto* plot =
        doc ? dynamic_cast<PlotDocPlotWrapperV2Impl*>(doc->GetPlotWrapperForEdit()) : nullptr;
    if (plot && plot != this) plot->m_contourHostLimits[traceID] = limits;
  }
  m_contourHostLimits[traceID] = limits;
}

const PlotDocPlotWrapperV2Impl::ContourHostLimits* PlotDocPlotWrapperV2Impl::FindContourHostLimits(
    long traceID) const {
  if (auto own = m_contourHostLimits.find(traceID); own != m_contourHostLimits.end())
    return &own->second;
  for (IPlotDoc* doc : m_document.GetDisplayDataManager().GetManagedPlotDocs()) {
    const auto* plot =
        doc ? dynamic_cast<const PlotDocPlotWrapperV2Impl*>(doc->GetPlotWrapperForEdit()) : nullptr;
    if (!plot || plot == this) continue;
    if (auto held = plot->m_contourHostLimits.find(traceID);
        held != plot->m_contourHostLimits.end())
      return &held->second;
  }
  return nullptr;
}

CContourDataSource* PlotDocPlotWrapperV2Impl::GetContourCurveForUpdate(long traceID, long curveID,
                                                                       bool inPlace) {
  bool isNew = false;
  long id = id::invalidID;
  PrepareForCurveUpdate(isNew, id, traceID, curveID, inPlace);
  if (!isNew) return dynamic_cast<CContourDataSource*>(GetCurveForID(id));
  auto made = std::make_unique<CContourDataSource>(id);
  CContourDataSource* contour = made.get();
  m_idCurveSrcMap[id] = std::move(made);
  // A trace deleted and given again keeps its settings, and its place among the curve styles.
  CurveRenderAttribute* held = nullptr;
  const bool holds = m_document.GetDocAttribServer().GetExplicitAttrib(&held, id, 1) && held;
  const int index = holds ? m_nextCurveIndex : m_nextCurveIndex++;
  MakeContourRenderAttribute(id, index);
  bool created = false;
  CContourAttribute* contourAttr = nullptr;
  m_document.GetDocAttribServer().GetDocAttribForEditFromUserDefault(created, &contourAttr, traceID,
                                                                     index + 1);
  return contour;
}

long PlotDocPlotWrapperV2Impl::UpdateContourGraph(
    long, const AString& text1, const AString& yName, const AString& text2,
    const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& values,
    Units::FullUnitType yUnit, rep::YAxis yAxis, Units::FullUnitType valueUnit, TraceType, long tag,
    bool inPlace, long traceID, long curveID, bool refresh, IProgressMonitor* monitor) {
  if (RefusesDataKind(DataKind::kContour, traceID, curveID)) return -1;
  // Another plot of the report may hold the curve's source with other data: refused as an add
  // is. Updating a curve this plot holds with another kind of data is the caller's fault.
  if (!GetCurveForID(m_document.GetCurveDataSourceID(traceID, curveID, id::invalidID)) &&
      RefusesHeldKind(DataKind::kContour, traceID, curveID))
    return -1;
  CContourDataSource* pcurve = GetContourCurveForUpdate(traceID, curveID, inPlace);
  if (!KX_ASSERT(pcurve)) return -1;
  // Automatic levels follow the new data within the limits and step the host added it with.
  if (const ContourHostLimits* limits = FindContourHostLimits(traceID)) {
    bool created = false;
    CContourAttribute* contourAttr = nullptr;
    if (m_document.GetDocAttribServer().GetAttribForEdit(created, &contourAttr, traceID) &&
        contourAttr)
      FollowHostContourLimits(contourAttr->GetScalingForEdit(), values, limits->upper,
                              limits->lower, limits->step, limits->step);
  }
  pcurve->SetContourData(text1, yName, text2, x, y, values, yUnit, valueUnit, tag, monitor);
  pcurve->SetXName(GridSweepName(traceID));
  if (CurveCartesianAttribute* cca = GetCurveCartesianAttributeForEdit(pcurve->GetID()))
    cca->SetYAxis(yAxis);
  LinkFilledSource(pcurve, refresh);
  if (!inPlace && refresh) DoSynchronize(nullptr);
  return pcurve->GetID();
}

bool PlotDocPlotWrapperV2Impl::GetContourValues(long, double*, double*, double*, double*) {
  KX_FAIL("Contour values cannot be read back through the plot wrapper");
  return false;
}

// --- Eye traces

long PlotDocPlotWrapperV2Impl::AddEyeTrace(const AString& text1, const AString& yName,
                                           const AString& text2, unsigned count, RealIter x,
                                           RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           long tag, bool, int, double, long traceID, long curveID,
                                           bool refresh, IProgressMonitor*) {
  if (RefusesDataKind(DataKind::kTransientEye, traceID, curveID)) return -1;
  return AddTrace(text1, yName, text2, count, x, y, yUnit, yAxis, TRACE_CONTINUOUS, tag, false,
                  traceID, curveID, refresh, nullptr);
}

void PlotDocPlotWrapperV2Impl::MakeEyePMFRenderAttribute(long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  CurveRenderAttribute* held = nullptr;
  if (server.GetExplicitAttrib(&held, sourceID, 1) && held) return;
  const int index = m_nextCurveIndex++;
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  server.GetDocAttribForEditFromUserDefault(created, &cra, sourceID, index);
  if (created && cra) cra->GetLineRenderAttribForEdit().SetWidth(3);
}

long PlotDocPlotWrapperV2Impl::AddEyePMFTrace(const AString& text1, const AString& yName,
                                              const AString& text2, RealIter x, unsigned xCount,
                                              RealIter y, unsigned yCount, RealIter probabilities,
                                              unsigned pCount, Units::FullUnitType yUnit,
                                              rep::YAxis, long tag, long traceID, long curveID,
                                              IProgressMonitor* monitor) {
  if (RefusesDataKind(DataKind::kProbabilityGrid, traceID, curveID) ||
      RefusesHeldKind(DataKind::kProbabilityGrid, traceID, curveID))
    return -1;
  if (monitor) monitor->ShowText(AString(L"Adding curve: ") + yName);
  const long id = m_document.GetCurveDataSourceID(traceID, curveID);
  EyeDiagramPMFDataSource* pmf = nullptr;
  if (ICurveDataSource* existing = GetCurveForID(id)) {
    // A repeated add refills the source it made before: a second source under the same id
    // would replace the linked one.
    pmf = dynamic_cast<EyeDiagramPMFDataSource*>(existing);
    if (!KX_ASSERT(pmf && "Another kind of trace holds this trace and curve")) return -1;
  } else {
    auto made = std::make_unique<EyeDiagramPMFDataSource>(id);
    pmf = made.get();
    pmf->SetCurveID(curveID);
    m_idCurveSrcMap[id] = std::move(made);
    MakeEyePMFRenderAttribute(id);
  }
  pmf->SetPMFData(text1, yName, text2, FirstOf(x, xCount), xCount, FirstOf(y, yCount), yCount,
                  FirstOf(probabilities, pCount), pCount, yUnit, tag, monitor);
  pmf->SetXName(GridSweepName(traceID));
  LinkFilledSource(pmf, false);
  return id;
}

long PlotDocPlotWrapperV2Impl::UpdateEyePMFTrace(long, const AString& text1, const AString& yName,
                                                 const AString& text2, RealIter x, unsigned xCount,
                                                 RealIter y, unsigned yCount,
                                                 RealIter probabilities, unsigned pCount,
                                                 Units::FullUnitType yUnit, rep::YAxis, long tag,
                                                 bool inPlace, long traceID, long curveID,
                                                 IProgressMonitor* monitor) {
  if (RefusesDataKind(DataKind::kProbabilityGrid, traceID, curveID) ||
      RefusesHeldKind(DataKind::kProbabilityGrid, traceID, curveID))
    return -1;
  if (monitor) monitor->ShowText(AString(L"Updating curve: ") + yName);
  bool isNew = false;
  long id = id::invalidID;
  PrepareForCurveUpdate(isNew, id, traceID, curveID, inPlace);
  EyeDiagramPMFDataSource* pPMFCurve = nullptr;
  if (isNew) {
    auto made = std::make_unique<EyeDiagramPMFDataSource>(id);
    pPMFCurve = made.get();
    pPMFCurve->SetCurveID(curveID);
    m_idCurveSrcMap[id] = std::move(made);
    MakeEyePMFRenderAttribute(id);
  } else {
    pPMFCurve = dynamic_cast<EyeDiagramPMFDataSource*>(GetCurveForID(id));
  }
  if (!KX_ASSERT(pPMFCurve)) return -1;
  pPMFCurve->SetPMFData(text1, yName, text2, FirstOf(x, xCount), xCount, FirstOf(y, yCount), yCount,
                        FirstOf(probabilities, pCount), pCount, yUnit, tag, monitor);
  pPMFCurve->SetXName(GridSweepName(traceID));
  LinkFilledSource(pPMFCurve, false);
  return id;
}

void PlotDocPlotWrapperV2Impl::SetEyeDiagramPeriod(long, short, double) {}

// --- Digital records

DigitalRecordDataSource* PlotDocPlotWrapperV2Impl::GetDigitalRecordDataSourceForAddTrace(
    const AString& name, long traceID, long variationIdx, long itemID, long parentItemID) {
  const long id = m_pDigitalMgr->GetCurveDataSourceID(traceID, variationIdx, itemID);
  if (DigitalRecordDataSource* existing = m_pDigitalMgr->GetRecord(id)) return existing;
  DigitalRecordDataSource* record =
      m_pDigitalMgr->CreateRecord(name, traceID, variationIdx, itemID, parentItemID);
  if (!record) return nullptr;
  const int index = m_nextCurveIndex++;
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  m_document.GetDocAttribServer().GetDocAttribForEditFromUserDefault(created, &cra, record->GetID(),
                                                                     index);
  if (created && cra) {
    cra->SetTraceType(TRACE_CONTINUOUS);
    cra->SetCurveSymbolFrequency(1);
    cra->SetShowcurveSymbols(false);
    cra->SetShowArrows(false);
  }
  return record;
}

long PlotDocPlotWrapperV2Impl::AddDigitalRecordTrace(const AString& recordName,
                                                     const AString& yName, const AString& text2,
                                                     long traceID, long variationIdx,
                                                     IProgressMonitor*, long itemID,
                                                     long parentItemID, long tag, bool refresh) {
  if (RefusesDataKind(DataKind::kDigital, traceID, itemID) ||
      RefusesHeldDigitalKind(val::kRecordParam, traceID, variationIdx, itemID))
    return id::invalidID;
  DigitalRecordDataSource* record = GetDigitalRecordDataSourceForAddTrace(
      recordName, traceID, variationIdx, itemID, parentItemID);
  if (!record) return id::invalidID;
  InvalidateAllParentComposites(record->GetID());
  record->SetTraceInfo(yName, text2, tag);
  LinkDataSource(record, refresh);
  return record->GetID();
}

void PlotDocPlotWrapperV2Impl::InvalidateAllParentComposites(long sourceID) {
  long id = sourceID;
  while (DigitalRecordDataSource* parent = m_pDigitalMgr->GetParentRecordForEdit(id)) {
    parent->InvalidateComposite();
    id = parent->GetID();
  }
}

void PlotDocPlotWrapperV2Impl::DeleteRecordAndChildren(long traceID, long variationIdx,
                                                       long itemID) {
  const long id = m_document.GetCurveDataSourceID(traceID, variationIdx, itemID);
  if (id == id::invalidID) {
    KX_FAIL("No record for this trace, variation and item");
    return;
  }
  m_pDigitalMgr->DeleteRecordAndChildren(id);
}

bool PlotDocPlotWrapperV2Impl::DeleteDigitalRecordDetails(long sourceID) {
  if (m_pDigitalMgr->HasNoChildRecords(sourceID)) {
    // Unlinked first: the plot's drawings must not outlive the record they show.
    UnlinkDataSource(m_pDigitalMgr->GetRecord(sourceID), false);
    m_pDigitalMgr->DeleteDigitalRecord(sourceID);
  }
  return true;
}

void PlotDocPlotWrapperV2Impl::DeleteAllDigitalArraysAndRecords() {
  // Records without children first, so that no record is deleted while another still lists it.
  std::vector<DigitalRecordDataSource*> records;
  bool leavesOnly = true;
  while (m_pDigitalMgr->GetAllDigitalRecords(records) > 0) {
    bool deleted = false;
    for (DigitalRecordDataSource* record : records) {
      const long id = record->GetID();
      if (leavesOnly && !m_pDigitalMgr->IsDigitalRecordDeletable(id)) continue;
      UnlinkDataSource(record, false);
      m_pDigitalMgr->DeleteDigitalRecord(id);
      deleted = true;
    }
    // Children that are not deleted with the traces keep their records: the rest go as they are.
    if (!deleted) leavesOnly = false;
  }
}

// --- Digital signals

CurveDataSource* PlotDocPlotWrapperV2Impl::GetDigitalCurveForAddTrace(val::ParameterType paramType,
                                                                      long traceID,
                                                                      long variationIdx,
                                                                      long itemID) {
  const long id = m_pDigitalMgr->GetCurveDataSourceID(traceID, variationIdx, itemID);
  if (ICurveDataSource* existing = GetCurveForID(id)) {
    auto* pCurve = dynamic_cast<CurveDataSource*>(existing);
    if (!KX_ASSERT(pCurve && "Another kind of trace holds this digital item")) return nullptr;
    KX_ASSERT(pCurve->GetYColumn()->GetParameterType() == paramType);
    return pCurve;
  }
  bool newAttribs = false;
  auto* pCurve = dynamic_cast<CurveDataSource*>(DoGetNewCurve(newAttribs, id));
  if (!pCurve) return nullptr;
  // A signal's look starts as a digital one; a look saved with the plot (the signal came back
  // after a load) is the user's and is kept.
  if (CurveRenderAttribute* cra = newAttribs ? GetCurveRenderAttributeForEdit(id) : nullptr) {
    cra->SetTraceType(TRACE_CONTINUOUS);
    cra->SetCurveSymbolFrequency(1);
    cra->SetShowcurveSymbols(false);
    cra->SetShowArrows(false);
  }
  return pCurve;
}

void PlotDocPlotWrapperV2Impl::FillDigitalSignal(CurveDataSource& curve,
                                                 const DigitalSignalFill& fill,
                                                 const AString& enumName) {
  {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve.GetXColumn(), *curve.GetYColumn(),
                                                         fill.series.monitor);
    const AString noName;
    if (fill.kind == val::kEnumParam) {
      curve.SetEnumCurveData(fill.series.count, fill.series.x, noName, Units::knone,
                             std::get<const std::int32_t*>(fill.values), *fill.series.yName,
                             Units::knone, *fill.series.text1, enumName, fill.series.tag,
                             *fill.series.text2, fill.series.monitor);
    } else {
      curve.SetCurveData(fill.series.count, fill.series.x, noName, Units::knone, fill.values,
                         *fill.series.yName, Units::knone, *fill.series.text1, fill.series.tag,
                         *fill.series.text2, fill.series.monitor);
    }
  }
  UpdateCurveAttribs(curve, TRACE_DIGITAL, kDigitalYAxis, false);
}

long PlotDocPlotWrapperV2Impl::DoAddDigitalSignal(const DigitalSignalFill& fill) {
  if (RefusesDataKind(DataKind::kDigital, fill.traceID, fill.itemID) ||
      RefusesHeldDigitalKind(fill.kind, fill.traceID, fill.variationIdx, fill.itemID))
    return id::invalidID;
  if (fill.parentItemID != id::invalidID &&
      !m_pDigitalMgr->IsValidParent(fill.traceID, fill.variationIdx, fill.parentItemID)) {
    switch (fill.kind) {
      case val::kIntParam:
        KX_ASSERT(!"Invalid parent for intSignal child");
        return id::invalidID;
      case val::kCharParam:
        KX_ASSERT(!"Invalid parent for charSignal child");
        return id::invalidID;
      case val::kUnknownParam:
      case val::kDoubleParam:
      case val::kComplexParam:
      case val::kCircleParam:
      case val::kArcParam:
      case val::kRegionParam:
      case val::kRecordParam:
      case val::kEnumParam:
      case val::kNumParamTypes:
        break;
    }
    // An enum signal, and every other kind.
    KX_ASSERT(!"Invalid parent for enumSignal child");
    return id::invalidID;
  }
  const long id = m_pDigitalMgr->GetCurveDataSourceID(fill.traceID, fill.variationIdx, fill.itemID);
  const bool isNew = GetCurveForID(id) == nullptr;
  CurveDataSource* curve =
      GetDigitalCurveForAddTrace(fill.kind, fill.traceID, fill.variationIdx, fill.itemID);
  if (!curve) return id::invalidID;
  ColumnTypeModifier::EnsureColumn(*curve, val::kDoubleParam, fill.kind);
  FillDigitalSignal(*curve, fill, fill.enumName ? *fill.enumName : AString());
  // A repeated add refills the signal; listing it twice under its parent would show it twice.
  if (isNew)
    m_pDigitalMgr->AddChild(fill.traceID, fill.variationIdx, fill.itemID, fill.parentItemID);
  if (fill.parentItemID != id::invalidID) InvalidateAllParentComposites(curve->GetID());
  LinkFilledSource(curve, fill.series.refresh);
  return curve->GetID();
}

CurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForDigitalUpdate(val::ParameterType kind,
                                                                    long traceID, long variationIdx,
                                                                    long itemID) {
  KX_ASSERT(m_initedPlotType == static_cast<int>(kPTDigitalPlot) ||
            m_initedPlotType == static_cast<int>(kPTDataTable));
  const bool bAccumulateMode = GetDisplayDataManager().GetAccumulateMode();
  KX_ASSERT(bAccumulateMode == false);
  const long id = m_pDigitalMgr->GetCurveDataSourceID(traceID, variationIdx, itemID);
  if (ICurveDataSource* existing = GetCurveForID(id))
    return dynamic_cast<CurveDataSource*>(existing);
  return GetDigitalCurveForAddTrace(kind, traceID, variationIdx, itemID);
}

long PlotDocPlotWrapperV2Impl::DoUpdateDigitalSignal(const DigitalSignalFill& fill) {
  if (RefusesDataKind(DataKind::kDigital, fill.traceID, fill.itemID) ||
      RefusesHeldDigitalKind(fill.kind, fill.traceID, fill.variationIdx, fill.itemID))
    return id::invalidID;
  const long traceID = fill.traceID;
  const long variationIdx = fill.variationIdx;
  KX_ASSERT(traceID != id::invalidID);
  KX_ASSERT(variationIdx != id::invalidID);
  CurveDataSource* pcurve = GetCurveForDigitalUpdate(fill.kind, traceID, variationIdx, fill.itemID);
  if (!KX_ASSERT(pcurve)) return -1;
  const long id = pcurve->GetID();
  InvalidateAllParentComposites(id);
  AString enumName;
  if (fill.kind == val::kEnumParam) {
    const auto* pECol = dynamic_cast<const EnumColumn*>(pcurve->GetYColumn());
    if (!KX_ASSERT(pECol)) return id;
    enumName = pECol->GetEnumName();
  }
  FillDigitalSignal(*pcurve, fill, enumName);
  LinkFilledSource(pcurve, fill.series.refresh);
  return id;
}

// --- The host's digital signal forms: one request for the integer, character and enum forms

template <class ValueIter>
PlotDocPlotWrapperV2Impl::DigitalSignalFill PlotDocPlotWrapperV2Impl::SignalFill(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    val::ParameterType kind, ValueIter values, const AString* enumName, long traceID,
    long variationIdx, IProgressMonitor* monitor, long itemID, long parentItemID, long tag,
    bool refresh) {
  return {
      .series = SeriesFillOf(text1, yName, text2, count, FirstOf(x, count), tag, refresh, monitor),
      .kind = kind,
      .values = FirstOf(values, count),
      .enumName = enumName,
      .traceID = traceID,
      .variationIdx = variationIdx,
      .itemID = itemID,
      .parentItemID = parentItemID};
}

long PlotDocPlotWrapperV2Impl::AddIntDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    IntIter values, long traceID, long variationIdx, IProgressMonitor* monitor, long itemID,
    long parentItemID, long tag, bool, bool refresh) {
  return DoAddDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kIntParam, values,
                                       nullptr, traceID, variationIdx, monitor, itemID,
                                       parentItemID, tag, refresh));
}

long PlotDocPlotWrapperV2Impl::AddCharDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    CharIter values, long traceID, long variationIdx, IProgressMonitor* monitor, long itemID,
    long parentItemID, long tag, bool, bool refresh) {
  return DoAddDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kCharParam, values,
                                       nullptr, traceID, variationIdx, monitor, itemID,
                                       parentItemID, tag, refresh));
}

long PlotDocPlotWrapperV2Impl::AddEnumDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    IntIter values, const AString& enumName, long traceID, long variationIdx,
    IProgressMonitor* monitor, long itemID, long parentItemID, long tag, bool, bool refresh) {
  return DoAddDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kEnumParam, values,
                                       &enumName, traceID, variationIdx, monitor, itemID,
                                       parentItemID, tag, refresh));
}

// An update keeps the signal's parent and its enum: the parent item the host passes is not read.
long PlotDocPlotWrapperV2Impl::UpdateIntDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    IntIter values, long traceID, long variationIdx, IProgressMonitor* monitor, long itemID, long,
    long tag, bool, bool refresh) {
  return DoUpdateDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kIntParam, values,
                                          nullptr, traceID, variationIdx, monitor, itemID,
                                          id::invalidID, tag, refresh));
}

long PlotDocPlotWrapperV2Impl::UpdateCharDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    CharIter values, long traceID, long variationIdx, IProgressMonitor* monitor, long itemID, long,
    long tag, bool, bool refresh) {
  return DoUpdateDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kCharParam, values,
                                          nullptr, traceID, variationIdx, monitor, itemID,
                                          id::invalidID, tag, refresh));
}

long PlotDocPlotWrapperV2Impl::UpdateEnumDigitalSignalTrace(
    const AString& text1, const AString& yName, const AString& text2, unsigned count, RealIter x,
    IntIter values, long traceID, long variationIdx, IProgressMonitor* monitor, long itemID, long,
    long tag, bool, bool refresh) {
  return DoUpdateDigitalSignal(SignalFill(text1, yName, text2, count, x, val::kEnumParam, values,
                                          nullptr, traceID, variationIdx, monitor, itemID,
                                          id::invalidID, tag, refresh));
}
