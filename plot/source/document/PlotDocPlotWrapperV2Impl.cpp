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
#include "kxcore/records/ParameterType.h"

PlotDocPlotWrapperV2Impl::PlotDocPlotWrapperV2Impl(IPlotDoc& document) : m_document(document) {
  // The digital record hierarchy joins here when digital plots are built.
}

PlotDocPlotWrapperV2Impl::~PlotDocPlotWrapperV2Impl() {
  UnInitialize();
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
  // Digital records first, then the curve sources in ascending id order, are linked here once
  // the trace operations make them; none exist yet.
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

// Curve sources are made by the trace operations; until they exist the map stays empty and
// deleting all traces only forgets the accumulate history.
void PlotDocPlotWrapperV2Impl::DeleteAllTraces(bool) {
  m_accumulateHistory.clear();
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
val::ParameterType PlotDocPlotWrapperV2Impl::GetTraceYParamType(long, long, long) { return val::kUnknownParam; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, ComplexIter, CircleIter, RegionIter, ArcIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, RealIter, CircleIter, RegionIter, ArcIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, ComplexIter, ComplexIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, ComplexIter, RealIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, RealIter, ComplexIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddTrace(const AString&, const AString&, const AString&, unsigned, RealIter, RealIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, ComplexIter, CircleIter, RegionIter, ArcIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, RealIter, CircleIter, RegionIter, ArcIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, ComplexIter, ComplexIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, ComplexIter, RealIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, RealIter, ComplexIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateTrace(long, const AString&, const AString&, const AString&, unsigned, RealIter, RealIter, Units::FullUnitType, rep::YAxis, TraceType, long, bool, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddContourGraph(const AString&, const AString&, const AString&, const std::vector<double>&, const std::vector<double>&, const std::vector<double>&, Units::FullUnitType, rep::YAxis, Units::FullUnitType, TraceType, double, double, double, long, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateContourGraph(long, const AString&, const AString&, const AString&, const std::vector<double>&, const std::vector<double>&, const std::vector<double>&, Units::FullUnitType, rep::YAxis, Units::FullUnitType, TraceType, long, bool, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddEyeTrace(const AString&, const AString&, const AString&, unsigned, RealIter, RealIter, Units::FullUnitType, rep::YAxis, long, bool, int, double, long, long, bool, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::AddEyePMFTrace(const AString&, const AString&, const AString&, RealIter, unsigned, RealIter, unsigned, RealIter, unsigned, Units::FullUnitType, rep::YAxis, long, long, long, IProgressMonitor*) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateEyePMFTrace(long, const AString&, const AString&, const AString&, RealIter, unsigned, RealIter, unsigned, RealIter, unsigned, Units::FullUnitType, rep::YAxis, long, bool, long, long, IProgressMonitor*) { return -1; }
int PlotDocPlotWrapperV2Impl::UpdatePlot(int, int, IProgressMonitor*) { return 0; }
bool PlotDocPlotWrapperV2Impl::InsertContextMenu(CMenu&, std::vector<CCmdTarget*>&, int, const CPoint&) { return false; }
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
void PlotDocPlotWrapperV2Impl::SetAccumulateOption(bool, short) {}
void PlotDocPlotWrapperV2Impl::SetAxisAutoScale(short, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetAxisRescaleInfo(short, double, double, long, long) {}
void PlotDocPlotWrapperV2Impl::GetAxisRescaleInfo(short, double*, double*, long*, long*, bool*, bool*) {}
void PlotDocPlotWrapperV2Impl::SetGridsVisibility(bool, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, long, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceValidity(long, bool, bool) {}
void PlotDocPlotWrapperV2Impl::SetTraceType(long, short, bool) {}
void PlotDocPlotWrapperV2Impl::SetSpecialTraceInfo(long, short, long, bool) {}
bool PlotDocPlotWrapperV2Impl::DeleteTrace(long, bool) { return false; }
void PlotDocPlotWrapperV2Impl::AddRightMenuItem(long, const AString&) {}
short PlotDocPlotWrapperV2Impl::SetLabel(short, short, const AString&, long, long) { return 0; }
short PlotDocPlotWrapperV2Impl::SetTag(short, short, short, short, long, long, long, long, short) { return 0; }
void PlotDocPlotWrapperV2Impl::UpdateRightMenuItem(long, const AString&, short) {}
bool PlotDocPlotWrapperV2Impl::GetContourValues(long, double*, double*, double*, double*) { return false; }
void PlotDocPlotWrapperV2Impl::SetEyeDiagramPeriod(long, short, double) {}
void PlotDocPlotWrapperV2Impl::DoSynchronize(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::DoUpdate(IVelmarCommand*) {}
void PlotDocPlotWrapperV2Impl::OnExitInPlaceEditModeOfReportOnEditor() {}
long PlotDocPlotWrapperV2Impl::AddDigitalRecordTrace(const AString&, const AString&, const AString&, long, long, IProgressMonitor*, long, long, long, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::AddIntDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, IntIter, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::AddCharDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, CharIter, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::AddEnumDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, IntIter, const AString&, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateIntDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, IntIter, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateCharDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, CharIter, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
long PlotDocPlotWrapperV2Impl::UpdateEnumDigitalSignalTrace(const AString&, const AString&, const AString&, unsigned, RealIter, IntIter, long, long, IProgressMonitor*, long, long, long, bool, bool) { return -1; }
void PlotDocPlotWrapperV2Impl::DeleteRecordAndChildren(long, long, long) {}
