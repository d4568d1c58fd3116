#include "plot/PlotDocPlotWrapperV2Impl.h"

#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotView.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotKinds.h"
#include <algorithm>
#include <memory>
#include "stacked/DigitalHeirarchyMgr.h"
#include "kxcore/records/ParameterType.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "interaction/DefaultCurveStyle.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/TraceType.h"

PlotDocPlotWrapperV2Impl::PlotDocPlotWrapperV2Impl(IPlotDoc& document)
    : m_document(document), m_pDigitalMgr(new DigitalHeirarchyMgr(&document)) {}

PlotDocPlotWrapperV2Impl::~PlotDocPlotWrapperV2Impl() {
  UnInitialize();
  delete m_pDigitalMgr;
  m_pDigitalMgr = nullptr;
  m_idCurveSrcMap.clear();
  m_accumulateHistory.clear();
}

void* PlotDocPlotWrapperV2Impl::GetInterface(const std::type_info&) { return nullptr; }

long PlotDocPlotWrapperV2Impl::GetWrapperID() const {
  std::list<IPlotView*> views;
  if (auto* doc = dynamic_cast<const PlotDoc*>(this)) doc->GetPlotViews(views);
  if (views.empty()) return id::invalidID;
  KX_ASSERT(views.size() == 1);
  return views.front()->GetViewID();
}

bool PlotDocPlotWrapperV2Impl::InitPlot(CWnd* parent, int plotType, CString name,
                                        const io::CBlock* saved, const CRect* restoreDim) {
  KX_ASSERT(m_pDisplayMgr == 0);
  if (!m_pDisplayMgr) {
    SetPlotType(plotType, saved);
    SetDesignName(name, false);
  }
  if (!DoCreateDisplayView(parent, plotType, name, saved, restoreDim)) return false;
  if (m_pDisplayMgr) m_pDisplayMgr->CreateCoordinateBar(parent);

  IPlotOwner* owner = GetDisplayDataManager().GetIPlotOwner();
  IDesktop* desktop = GetGlobalIDesktop();
  IUIService* ui = desktop ? desktop->GetUIService() : nullptr;
  if (owner && ui) {
    IDesignEditorInstance* instance = owner->GetDesignEditorInstance();
    ui->UpdateContext(VelmarCommandContext(instance ? instance->GetProject() : nullptr, nullptr,
                                           instance, owner->GetName()));
  }
  return true;
}

void PlotDocPlotWrapperV2Impl::SetPlotType(long plotType) {
  SetPlotType(static_cast<int>(plotType), nullptr);
}

void PlotDocPlotWrapperV2Impl::SetPlotType(int plotType, const io::CBlock* saved) {
  if (m_pDisplayMgr) {
    KX_ASSERT(!"A display manager already exists");
    return;
  }
  if (const PlotKindMakers* kind = FindPlotKind(plotType)) {
    m_initedPlotType = plotType;
    m_pDisplayMgr = kind->makeManager(m_document, plotType, m_pDigitalMgr);
  }
  if (!m_pDisplayMgr) {
    m_initedPlotType = -1;
    KX_ASSERT(0);
  }
  DoInitWrapperDoc(saved);
  if (m_pDisplayMgr) {
    m_pDisplayMgr->CreateStockSources();
    m_pAxisController = static_cast<ICartesianAxisGridController*>(
        m_pDisplayMgr->GetInterface(typeid(ICartesianAxisGridController*)));
    LinkAllCurves();
    PostDisplayManagerCreationInit();
  }
}

void PlotDocPlotWrapperV2Impl::LinkAllCurves() {
  // Digital records first. Record objects come with the digital plots; until then the
  // hierarchy holds none (the link of each joins with DigitalRecordDataSource).
  std::vector<DigitalRecordDataSource*> records;
  m_pDigitalMgr->GetAllDigitalRecords(records);
  KX_ASSERT(records.empty());
  for (const auto& entry : m_idCurveSrcMap) LinkDataSource(entry.second, false);
  SynchronizeCurveData(true, nullptr);
}

void PlotDocPlotWrapperV2Impl::LinkDataSource(IPlotDataSource* source, bool refresh) {
  if (!source || !m_pDisplayMgr) return;
  m_pDisplayMgr->LinkDataSource(*source);
  if (refresh) SynchronizeCurveData(true, nullptr);
}

void PlotDocPlotWrapperV2Impl::UnlinkDataSource(IPlotDataSource* source, bool refresh) {
  if (!source || !m_pDisplayMgr) return;
  m_pDisplayMgr->UnlinkDataSource(*source);
  if (refresh) SynchronizeCurveData(true, nullptr);
}

PlotType PlotDocPlotWrapperV2Impl::GetPlotType() const {
  return m_pDisplayMgr ? static_cast<PlotType>(m_pDisplayMgr->GetPlotType()) : kPTNoPlotType;
}

const DigitalHeirarchyMgr* PlotDocPlotWrapperV2Impl::GetDigitalMgr() const { return m_pDigitalMgr; }

void PlotDocPlotWrapperV2Impl::UnInitialize() {
  delete m_pDisplayMgr;
  m_pDisplayMgr = nullptr;
  m_pAxisController = nullptr;
  DeleteAllTraces(false);
}

int PlotDocPlotWrapperV2Impl::GetActiveCurveDataSourceIDs(std::vector<long>& out) const {
  for (const auto& entry : m_idCurveSrcMap) out.push_back(entry.first);
  return static_cast<int>(out.size());
}

unsigned PlotDocPlotWrapperV2Impl::GetAllCurveDataSources(
    std::list<const ICurveDataSource*>& out) const {
  out.clear();
  for (const auto& entry : m_idCurveSrcMap) out.push_back(entry.second);
  return static_cast<unsigned>(out.size());
}


// Operations whose behaviour is built with later steps answer neutrally until then: -1 for
// a source id, false, 0, or nothing.

bool PlotDocPlotWrapperV2Impl::AddXAxis(const AString&, Units::FullUnitType, bool) { return false; }
void PlotDocPlotWrapperV2Impl::SetAxisName(short, CString, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisLogScale(short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisLinearScale(short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisScientificNotation(short, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisSide(short, short, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisUnitInfo(short, short, short, Units::FullUnitType, bool) {}
void PlotDocPlotWrapperV2Impl::AddGrid(short, float*, long) {}
void PlotDocPlotWrapperV2Impl::GetGridsVisibility(bool*, bool*, bool*) {}
void PlotDocPlotWrapperV2Impl::SetXAxisViewWindow(EViewWindowMode, double) {}
void PlotDocPlotWrapperV2Impl::FitXAxisViewWindow() {}
void PlotDocPlotWrapperV2Impl::SetDesignName(const CString&, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceState(long, int, long, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceLineStyle(long, int, int, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceLineColor(long, unsigned long, bool) {}
void PlotDocPlotWrapperV2Impl::Move(RECT*, int) {}
val::ParameterType PlotDocPlotWrapperV2Impl::GetTraceYParamType(long, long, long) {
  return val::kUnknownParam;
}
long PlotDocPlotWrapperV2Impl::AddContourGraph(const AString&, const AString&, const AString&,
                                               const std::vector<double>&,
                                               const std::vector<double>&,
                                               const std::vector<double>&, Units::FullUnitType,
                                               rep::YAxis, Units::FullUnitType, TraceType, double,
                                               double, double, long, long, long, bool,
                                               IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateContourGraph(long, const AString&, const AString&,
                                                  const AString&, const std::vector<double>&,
                                                  const std::vector<double>&,
                                                  const std::vector<double>&, Units::FullUnitType,
                                                  rep::YAxis, Units::FullUnitType, TraceType, long,
                                                  bool, long, long, bool, IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddEyeTrace(const AString&, const AString&, const AString&, unsigned,
                                           RealIter, RealIter, Units::FullUnitType, rep::YAxis,
                                           long, bool, int, double, long, long, bool,
                                           IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddEyePMFTrace(const AString&, const AString&, const AString&,
                                              RealIter, unsigned, RealIter, unsigned, RealIter,
                                              unsigned, Units::FullUnitType, rep::YAxis, long, long,
                                              long, IProgressMonitor*) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateEyePMFTrace(long, const AString&, const AString&,
                                                 const AString&, RealIter, unsigned, RealIter,
                                                 unsigned, RealIter, unsigned, Units::FullUnitType,
                                                 rep::YAxis, long, bool, long, long,
                                                 IProgressMonitor*) {
  return -1;
}
int PlotDocPlotWrapperV2Impl::UpdatePlot(int, int, IProgressMonitor*) { return 0; }
bool PlotDocPlotWrapperV2Impl::InsertContextMenu(CMenu&, std::vector<CCmdTarget*>&, int,
                                                 const CPoint&) {
  return false;
}
void PlotDocPlotWrapperV2Impl::IsCommandEnabled(long, int*, int*) {}
void PlotDocPlotWrapperV2Impl::PlotMenuCommand(long) {}
void PlotDocPlotWrapperV2Impl::MarkPlotDirty(bool) {}
void PlotDocPlotWrapperV2Impl::UpdatePlot(bool, IProgressMonitor*) {}
void PlotDocPlotWrapperV2Impl::DisplayArrow(bool) {}
void PlotDocPlotWrapperV2Impl::GetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotInfo(wchar_t**) {}
void PlotDocPlotWrapperV2Impl::SetPlotTitle(const AString&, bool) {}
void PlotDocPlotWrapperV2Impl::SetPlotProperty(short, long, wchar_t**) {}
void PlotDocPlotWrapperV2Impl::UpdatePlotOptions() {}
void PlotDocPlotWrapperV2Impl::SetAxisAutoScale(short, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisRescaleInfo(short, double, double, long, long) {}
void PlotDocPlotWrapperV2Impl::GetAxisRescaleInfo(short, double*, double*, long*, long*, bool*,
                                                  bool*) {}
void PlotDocPlotWrapperV2Impl::SetGridsVisibility(bool, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, long, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetSpecialTraceInfo(long, short, long, bool) {}
void PlotDocPlotWrapperV2Impl::AddRightMenuItem(long, const AString&) {}
short PlotDocPlotWrapperV2Impl::SetLabel(short, short, const AString&, long, long) { return 0; }
short PlotDocPlotWrapperV2Impl::SetTag(short, short, short, short, long, long, long, long, short) {
  return 0;
}
void PlotDocPlotWrapperV2Impl::UpdateRightMenuItem(long, const AString&, short) {}
bool PlotDocPlotWrapperV2Impl::GetContourValues(long, double*, double*, double*, double*) {
  return false;
}
void PlotDocPlotWrapperV2Impl::SetEyeDiagramPeriod(long, short, double) {}
void PlotDocPlotWrapperV2Impl::DoSynchronize(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::DoUpdate(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::OnExitInPlaceEditModeOfReportOnEditor() {}
long PlotDocPlotWrapperV2Impl::AddDigitalRecordTrace(const AString&, const AString&, const AString&,
                                                     long, long, IProgressMonitor*, long, long,
                                                     long, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddIntDigitalSignalTrace(const AString&, const AString&,
                                                        const AString&, unsigned, RealIter, IntIter,
                                                        long, long, IProgressMonitor*, long, long,
                                                        long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddCharDigitalSignalTrace(const AString&, const AString&,
                                                         const AString&, unsigned, RealIter,
                                                         CharIter, long, long, IProgressMonitor*,
                                                         long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::AddEnumDigitalSignalTrace(const AString&, const AString&,
                                                         const AString&, unsigned, RealIter,
                                                         IntIter, const AString&, long, long,
                                                         IProgressMonitor*, long, long, long, bool,
                                                         bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateIntDigitalSignalTrace(const AString&, const AString&,
                                                           const AString&, unsigned, RealIter,
                                                           IntIter, long, long, IProgressMonitor*,
                                                           long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateCharDigitalSignalTrace(const AString&, const AString&,
                                                            const AString&, unsigned, RealIter,
                                                            CharIter, long, long, IProgressMonitor*,
                                                            long, long, long, bool, bool) {
  return -1;
}
long PlotDocPlotWrapperV2Impl::UpdateEnumDigitalSignalTrace(const AString&, const AString&,
                                                            const AString&, unsigned, RealIter,
                                                            IntIter, long, long, IProgressMonitor*,
                                                            long, long, long, bool, bool) {
  return -1;
}
void PlotDocPlotWrapperV2Impl::DeleteRecordAndChildren(long, long, long) {}

// --- Trace updates and accumulation

// One host request's data: the columns as plain arrays (complex X already reduced to its real
// parts) and the Y kind they fill.
struct PlotDocPlotWrapperV2Impl::TraceFill {
  const AString* text1;
  const AString* yName;
  const AString* text2;
  unsigned count;
  const double* x;
  val::ParameterType yKind;  // 1 real, 2 complex, 0 circle family (chosen by the trace type)
  const double* yReal;
  const AComplex<double>* yComplex;
  const CircleParam* circles;
  const RegionParam* regions;
  const ArcParam* arcs;
  Units::FullUnitType yUnit;
  rep::YAxis yAxis;
  TraceType type;
  long tag;
  long traceID;
  long curveID;
  bool refresh;
  bool loadInterpolation;
  IProgressMonitor* monitor;
};

namespace {


// Pointer to the first of count elements, or null for an empty range. Takes the address
// without dereferencing: the ranges of the unused circle families may be empty.
template <class It>
auto FirstOf(It it, unsigned count) -> decltype(std::to_address(it)) {
  return count ? std::to_address(it) : nullptr;
}

std::vector<double> RealParts(IPlotWrapperV2::ComplexIter x, unsigned count) {
  std::vector<double> out;
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i, ++x) out.push_back(x->Real());
  return out;
}

bool IsCircleFamily(TraceType type) {
  return type == TRACE_CIRC_DATA || type == TRACE_CIRC_REG || type == TRACE_ARC_DATA;
}

val::ParameterType CircleKind(TraceType type) {
  switch (type) {
    case TRACE_CIRC_DATA: return val::kCircleParam;
    case TRACE_CIRC_REG: return val::kRegionParam;
    case TRACE_ARC_DATA: return val::kArcParam;
    default: return val::kDoubleParam;
  }
}

}  // namespace

const ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForID(long sourceID) const {
  auto it = m_idCurveSrcMap.find(sourceID);
  return it == m_idCurveSrcMap.end() ? nullptr : it->second;
}

ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForID(long sourceID) {
  auto it = m_idCurveSrcMap.find(sourceID);
  return it == m_idCurveSrcMap.end() ? nullptr : it->second;
}

ICurveDataSource* PlotDocPlotWrapperV2Impl::DoGetNewCurve(bool& newAttribs, long curveSrcID) {
  newAttribs = false;
  auto* curve = new CurveDataSource(curveSrcID, &GetDisplayDataManager());
  if (!KX_ASSERT(m_idCurveSrcMap.find(curveSrcID) == m_idCurveSrcMap.end())) {
    // Never replace (and leak) a live curve under the same id.
    delete curve;
    return GetCurveForID(curveSrcID);
  }
  m_idCurveSrcMap[curveSrcID] = curve;

  PlotAttributeServer& server = m_document.GetDocAttribServer();
  CurveRenderAttribute* explicitCra = nullptr;
  if (server.GetExplicitAttrib(&explicitCra, curveSrcID, 1) && explicitCra) return curve;

  newAttribs = true;
  const int index = m_nextCurveIndex++;
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  server.GetDocAttribForEditFromUserDefault(created, &cra, curveSrcID, index);
  if (created && cra && m_initedPlotType == 5) cra->GetLineRenderAttribForEdit().SetWidth(1);
  return curve;
}

ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForAddTrace(bool& isNew, long traceID,
                                                                long curveID) {
  const long id = m_document.GetCurveDataSourceID(traceID, curveID, id::invalidID);
  isNew = false;
  if (ICurveDataSource* existing = GetCurveForID(id)) return existing;
  isNew = true;
  bool newAttribs = false;
  return DoGetNewCurve(newAttribs, id);
}

void PlotDocPlotWrapperV2Impl::PrepareForCurveUpdate(bool& isNew, long& sourceID, long traceID,
                                                     long curveID, bool inPlace) {
  bool on = false;
  int depth = 0;
  GetDisplayDataManager().GetAccumulateOption(on, depth);
  isNew = false;
  sourceID = m_document.GetCurveDataSourceID(traceID, curveID);
  if (!GetCurveForID(sourceID)) {
    isNew = true;
    return;
  }
  if (inPlace || !on) return;

  // The new id first: when the data manager cannot give one (no document is managed yet),
  // the curve is refilled in place and nothing earlier is dropped.
  const long newID =
      GetDisplayDataManager().UpdateCurveDataSourceIDForAccumulate(traceID, curveID, sourceID);
  if (newID == id::invalidID || GetCurveForID(newID)) return;

  std::deque<long>& history = m_accumulateHistory[{traceID, curveID}];
  while (!history.empty() &&
         history.size() >= static_cast<unsigned>(depth - 1)) {
    const long earliest = history.back();
    history.pop_back();
    VelDebug(0, 0, L"Deleting earliest accumulated curve for trcID(%d), curveID(%d)",
             static_cast<int>(traceID), static_cast<int>(curveID));
    DeleteTrace(earliest, false);
  }
  m_accumulateHistory[{traceID, curveID}].push_front(sourceID);
  isNew = true;
  sourceID = newID;
}

ICurveDataSource* PlotDocPlotWrapperV2Impl::GetCurveForUpdate(bool& isNew, long traceID,
                                                              long curveID, bool inPlace) {
  long sourceID = id::invalidID;
  PrepareForCurveUpdate(isNew, sourceID, traceID, curveID, inPlace);
  ICurveDataSource* pCurve = nullptr;
  if (isNew) {
    bool newAttribs = false;
    pCurve = DoGetNewCurve(newAttribs, sourceID);
  } else {
    pCurve = GetCurveForID(sourceID);
  }
  KX_ASSERT(pCurve);
  return pCurve;
}

bool PlotDocPlotWrapperV2Impl::GetTraceTypeFromCurveRenderAttribute(TraceType& type, long traceID,
                                                                    long curveID) {
  const long id = m_document.GetCurveDataSourceID(traceID, curveID);
  CurveRenderAttribute* cra = nullptr;
  if (!m_document.GetDocAttribServer().GetExplicitAttrib(&cra, id, 1) || !cra) return false;
  type = cra->GetTraceType();
  return true;
}

CurveRenderAttribute* PlotDocPlotWrapperV2Impl::GetCurveRenderAttributeForEdit(long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  if (server.GetAttribForEdit(created, &cra, sourceID) && cra) return cra;
  cra = new CurveRenderAttribute;
  const int i = m_nextCurveIndex++;
  cra->GetLineRenderAttribForEdit().SetColor(GetDefaultCurveColor(i, true));
  cra->SetCurveSymbol(GetDefaultCurveSymbol(i));
  cra->SetSymbolColor(GetDefaultCurveColor(i, false));
  server.SetAttrib(cra, sourceID);
  return cra;
}

CurveCartesianAttribute* PlotDocPlotWrapperV2Impl::GetCurveCartesianAttributeForEdit(
    long sourceID) {
  PlotAttributeServer& server = m_document.GetDocAttribServer();
  bool created = false;
  CurveCartesianAttribute* cca = nullptr;
  if (server.GetAttribForEdit(created, &cca, sourceID) && cca) return cca;
  cca = new CurveCartesianAttribute;
  cca->SetYAxis(static_cast<rep::YAxis>(1));
  server.SetAttrib(cca, sourceID);
  return cca;
}

void PlotDocPlotWrapperV2Impl::UpdateCurveAttribs(const ICurveDataSource& source, TraceType type,
                                                  rep::YAxis yAxis, bool refresh) {
  SetTraceType(source.GetID(), static_cast<short>(type), refresh);
  if (CurveCartesianAttribute* cca = GetCurveCartesianAttributeForEdit(source.GetID()))
    cca->SetYAxis(yAxis);
}

void PlotDocPlotWrapperV2Impl::CloneAttributesFrom(const ICurveDataSource& from,
                                                   const ICurveDataSource& to) {
  m_document.GetDocAttribServer().CloneAttribsForID(from.GetID(), to.GetID());
}

unsigned PlotDocPlotWrapperV2Impl::LoadInterpolationData(CurveDataSource* source, long traceID,
                                                         long curveID) {
  if (!source) return 0;
  if (m_initedPlotType != 1 && m_initedPlotType != 5 && m_initedPlotType != 21 &&
      m_initedPlotType != 24) {
    source->ClearInterpolationData();
    return 0;
  }
  IPlotOwner* owner = GetDisplayDataManager().GetIPlotOwner();
  if (!owner) return 0;
  if (owner->GetInterpolationSweepName(traceID, 0).CompareNoCase(
          owner->GetPrimarySweepName(traceID)) != 0)
    return 0;
  long first = 0;
  long inclusiveEndIdx = -1;
  Column* col = owner->GetInterpolationColumn(traceID, curveID, true, first, inclusiveEndIdx);
  if (!col || first < 0 || inclusiveEndIdx < first) return 0;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  std::vector<char> interpVec;
  if (auto* chars = dynamic_cast<const CharColumn*>(col)) {
    interpVec = chars->GetValues();
  } else {
    std::vector<double> values;
    col->GetDoubleValues(values);
    for (double v : values) interpVec.push_back(static_cast<char>(v));
  }
  const unsigned count = static_cast<unsigned>(inclusiveEndIdx - first + 1);
  if (KX_ASSERT(interpVec.size() >= static_cast<std::size_t>(inclusiveEndIdx) + 1))
    source->SetInterpolationData(count, interpVec.data() + first);
  return count;
}

// Fills the columns of the kind the trace type asks for; false (nothing filled) for a circle
// request whose type is not of the circle family.
bool PlotDocPlotWrapperV2Impl::FillCurve(CurveDataSource& curve, const TraceFill& fill,
                                         TraceType type) {
  const unsigned nCount = fill.count;
  if (fill.loadInterpolation) {
    const unsigned interpCount = LoadInterpolationData(&curve, fill.traceID, fill.curveID);
    // Flags that do not match the points would be read against the wrong samples.
    if (!KX_ASSERT(interpCount == 0 || interpCount == nCount)) curve.ClearInterpolationData();
  }
  val::ParameterType yKind = fill.yKind;
  if (yKind == val::kUnknownParam) {
    yKind = CircleKind(type);
    ColumnTypeModifier::EnsureColumn(curve, val::kDoubleParam, yKind);
    if (!IsCircleFamily(type)) return false;
  } else {
    ColumnTypeModifier::EnsureColumn(curve, val::kDoubleParam, yKind);
  }

  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve.GetXColumn(), *curve.GetYColumn(),
                                                       fill.monitor);
  const AString noName;
  switch (yKind) {
    case val::kDoubleParam:
      curve.SetCurveData(nCount, fill.x, noName, Units::knone, fill.yReal, *fill.yName, fill.yUnit,
                         *fill.text1, fill.tag, *fill.text2, fill.monitor);
      break;
    case val::kComplexParam:
      curve.SetCurveData(nCount, fill.x, noName, Units::knone, fill.yComplex, *fill.yName,
                         fill.yUnit, *fill.text1, fill.tag, *fill.text2, fill.monitor);
      break;
    case val::kCircleParam:
      curve.SetCurveData(nCount, fill.x, noName, Units::knone, fill.circles, *fill.yName,
                         fill.yUnit, *fill.text1, fill.tag, *fill.text2, fill.monitor);
      break;
    case val::kRegionParam:
      curve.SetCurveData(nCount, fill.x, noName, Units::knone, fill.regions, *fill.yName,
                         fill.yUnit, *fill.text1, fill.tag, *fill.text2, fill.monitor);
      break;
    case val::kArcParam:
      curve.SetCurveData(nCount, fill.x, noName, Units::knone, fill.arcs, *fill.yName, fill.yUnit,
                         *fill.text1, fill.tag, *fill.text2, fill.monitor);
      break;
    default:
      return false;
  }
  UpdateCurveAttribs(curve, type, fill.yAxis, false);
  return true;
}

long PlotDocPlotWrapperV2Impl::DoAddTrace(const TraceFill& fill) {
  bool isNew = false;
  ICurveDataSource* found = GetCurveForAddTrace(isNew, fill.traceID, fill.curveID);
  auto* curve = dynamic_cast<CurveDataSource*>(found);
  TraceType type = fill.type;
  if (found && !isNew) {
    TraceType stored = type;
    const bool craExists = GetTraceTypeFromCurveRenderAttribute(stored, fill.traceID, fill.curveID);
    KX_ASSERT(craExists);
    if (craExists) type = stored;
  }
  if (!curve) return -1;
  const long id = curve->GetID();
  if (!FillCurve(*curve, fill, type)) {
    DeleteTrace(id, fill.refresh);
    KX_ASSERT(0);
    return -1;
  }
  LinkDataSource(curve, fill.refresh);
  return id;
}

long PlotDocPlotWrapperV2Impl::DoUpdateTrace(long hostSourceID, const TraceFill& fill,
                                             bool inPlace) {
  if (fill.yKind == val::kUnknownParam && !IsCircleFamily(fill.type)) return -1;
  bool isNew = false;
  auto* curve =
      dynamic_cast<CurveDataSource*>(GetCurveForUpdate(isNew, fill.traceID, fill.curveID, inPlace));
  KX_ASSERT(curve);
  if (!curve) return -1;
  TraceType type = fill.type;
  TraceType stored = type;
  if (GetTraceTypeFromCurveRenderAttribute(stored, fill.traceID, fill.curveID)) type = stored;
  const long id = curve->GetID();
  if (!FillCurve(*curve, fill, type)) {
    KX_ASSERT(0);
    if (id != hostSourceID) {
      DeleteTrace(id, fill.refresh);
      return -1;
    }
  }
  LinkDataSource(curve, fill.refresh);
  if (!inPlace && fill.refresh) DoSynchronize(nullptr);
  return id;
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        CircleIter circles, RegionIter regions, ArcIter arcs,
                                        Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool flag, long traceID,
                                        long curveID, bool refresh, IProgressMonitor*) {
  const std::vector<double> xr = RealParts(x, count);
  return AddTrace(text1, yName, text2, count, xr.begin(), circles, regions, arcs, yUnit, yAxis,
                  type, tag, flag, traceID, curveID, refresh, nullptr);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        CircleIter circles, RegionIter regions, ArcIter arcs,
                                        Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID,
                                        long curveID, bool refresh, IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kUnknownParam,
                       nullptr, nullptr, FirstOf(circles, count), FirstOf(regions, count),
                       FirstOf(arcs, count), yUnit, yAxis, type, tag, traceID, curveID, refresh,
                       false, monitor};
  return DoAddTrace(fill);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  const std::vector<double> xr = RealParts(x, count);
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(xr.begin(), count),
                       val::kComplexParam, nullptr, FirstOf(y, count), nullptr, nullptr, nullptr,
                       yUnit, yAxis, type, tag, traceID, curveID, refresh, false, monitor};
  return DoAddTrace(fill);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, ComplexIter x,
                                        RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  const std::vector<double> xr = RealParts(x, count);
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(xr.begin(), count),
                       val::kDoubleParam, FirstOf(y, count), nullptr, nullptr, nullptr, nullptr,
                       yUnit, yAxis, type, tag, traceID, curveID, refresh, false, monitor};
  return DoAddTrace(fill);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        ComplexIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kComplexParam,
                       nullptr, FirstOf(y, count), nullptr, nullptr, nullptr, yUnit, yAxis, type,
                       tag, traceID, curveID, refresh, false, monitor};
  return DoAddTrace(fill);
}

long PlotDocPlotWrapperV2Impl::AddTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        RealIter y, Units::FullUnitType yUnit, rep::YAxis yAxis,
                                        TraceType type, long tag, bool, long traceID, long curveID,
                                        bool refresh, IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kDoubleParam,
                       FirstOf(y, count), nullptr, nullptr, nullptr, nullptr, yUnit, yAxis, type,
                       tag, traceID, curveID, refresh, true, monitor};
  return DoAddTrace(fill);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, ComplexIter x, CircleIter circles,
                                           RegionIter regions, ArcIter arcs,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool flag, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor*) {
  const std::vector<double> xr = RealParts(x, count);
  return UpdateTrace(sourceID, text1, yName, text2, count, xr.begin(), circles, regions, arcs,
                     yUnit, yAxis, type, tag, flag, inPlace, traceID, curveID, refresh, nullptr);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, RealIter x, CircleIter circles,
                                           RegionIter regions, ArcIter arcs,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kUnknownParam,
                       nullptr, nullptr, FirstOf(circles, count), FirstOf(regions, count),
                       FirstOf(arcs, count), yUnit, yAxis, type, tag, traceID, curveID, refresh,
                       false, monitor};
  return DoUpdateTrace(sourceID, fill, inPlace);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, ComplexIter x, ComplexIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  const std::vector<double> xr = RealParts(x, count);
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(xr.begin(), count),
                       val::kComplexParam, nullptr, FirstOf(y, count), nullptr, nullptr, nullptr,
                       yUnit, yAxis, type, tag, traceID, curveID, refresh, false, monitor};
  return DoUpdateTrace(sourceID, fill, inPlace);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, ComplexIter x, RealIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  const std::vector<double> xr = RealParts(x, count);
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(xr.begin(), count),
                       val::kDoubleParam, FirstOf(y, count), nullptr, nullptr, nullptr, nullptr,
                       yUnit, yAxis, type, tag, traceID, curveID, refresh, false, monitor};
  return DoUpdateTrace(sourceID, fill, inPlace);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, RealIter x, ComplexIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kComplexParam,
                       nullptr, FirstOf(y, count), nullptr, nullptr, nullptr, yUnit, yAxis, type,
                       tag, traceID, curveID, refresh, false, monitor};
  return DoUpdateTrace(sourceID, fill, inPlace);
}

long PlotDocPlotWrapperV2Impl::UpdateTrace(long sourceID, const AString& text1,
                                           const AString& yName, const AString& text2,
                                           unsigned count, RealIter x, RealIter y,
                                           Units::FullUnitType yUnit, rep::YAxis yAxis,
                                           TraceType type, long tag, bool, bool inPlace,
                                           long traceID, long curveID, bool refresh,
                                           IProgressMonitor* monitor) {
  const TraceFill fill{&text1, &yName, &text2, count, FirstOf(x, count), val::kDoubleParam,
                       FirstOf(y, count), nullptr, nullptr, nullptr, nullptr, yUnit, yAxis, type,
                       tag, traceID, curveID, refresh, true, monitor};
  return DoUpdateTrace(sourceID, fill, inPlace);
}

void PlotDocPlotWrapperV2Impl::SetTraceType(long sourceID, short type, bool refresh) {
  if (type >= 0 && type <= 13 && type != TRACE_PHASE_PLANE) {
    if (CurveRenderAttribute* cra = GetCurveRenderAttributeForEdit(sourceID))
      cra->SetTraceType(static_cast<TraceType>(type));
  } else {
    KX_ASSERT(!ACHAR("Unusable curve type ignored"));
  }
  if (refresh) DoRefreshViews();
}

void PlotDocPlotWrapperV2Impl::ForgetAccumulatedID(long sourceID) {
  // Entries stay, even when emptied: the accumulate step holds its history while it deletes.
  for (auto& entry : m_accumulateHistory) std::erase(entry.second, sourceID);
}

bool PlotDocPlotWrapperV2Impl::DeleteTrace(long curveid, bool refresh) {
  // Records are deleted with DeleteRecordAndChildren; their details join with the digital plots.
  KX_ASSERT(!m_pDigitalMgr->IsDigitalRecord(curveid));
  auto it = m_idCurveSrcMap.find(curveid);
  if (it != m_idCurveSrcMap.end()) {
    ICurveDataSource* source = it->second;
    UnlinkDataSource(source, false);
    m_pDigitalMgr->RemoveChild(curveid);
    m_idCurveSrcMap.erase(it);
    delete source;
  } else {
    KX_ASSERT(0);
  }
  // A deleted curve no longer counts against the accumulate depth.
  ForgetAccumulatedID(curveid);
  if (refresh) SynchronizeCurveData(true, nullptr);
  return true;
}

void PlotDocPlotWrapperV2Impl::DeleteAllTraces(bool refresh) {
  if (!m_idCurveSrcMap.empty()) {
    ISelectionManager& selection = m_document.GetSelectionManager();
    if (selection.IsAnyCurveSelected()) {
      selection.RemoveAllCurvesFromSelection();
      selection.OnSelectionChanged();
    }
    while (!m_idCurveSrcMap.empty()) DeleteTrace(m_idCurveSrcMap.begin()->first, false);
  }
  // Digital record sources are unlinked and deleted here once the digital plots make them.
  if (refresh) SynchronizeCurveData(true, nullptr);
  m_accumulateHistory.clear();
  KX_ASSERT(m_idCurveSrcMap.size() == 0);
}

void PlotDocPlotWrapperV2Impl::SetAccumulateOption(bool on, short depth) {
  if (depth <= 0) {
    KX_ASSERT(!ACHAR("Negative or zero depth make it a no-op"));
    return;
  }
  PlotDisplayDataManager& dataMgr = GetDisplayDataManager();
  if (dataMgr.GetAccumulateMode() && !on) {
    DeleteAllAccumulatedCurves();
    DoRefreshViews();
  }
  dataMgr.SetAccumulateOption(on, depth);
}

void PlotDocPlotWrapperV2Impl::DeleteAllAccumulatedCurves() {
  std::vector<long> ids;
  for (const auto& entry : m_accumulateHistory)
    ids.insert(ids.end(), entry.second.begin(), entry.second.end());
  for (long id : ids) DeleteTrace(id, true);
  m_accumulateHistory.clear();
}

bool PlotDocPlotWrapperV2Impl::IsAccumulatedCurve(long traceID, long curveID,
                                                  long sourceID) const {
  auto it = m_accumulateHistory.find({traceID, curveID});
  if (it == m_accumulateHistory.end()) return false;
  return std::find(it->second.begin(), it->second.end(), sourceID) != it->second.end();
}
