#include "plot/PlotDocPlotWrapperV2Impl.h"

// Set-up and lifetime of the wrapper: the display-type manager of the plot type, the view, the
// links of the curves the wrapper made before the manager existed.
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "datamodel/PlotMessagePoster.h"
#include "engine/PlotKinds.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/ParameterType.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "kxpost/column/Column.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotView.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PlotNameTables.h"
#include "plot/PlotType.h"
#include "plot/TraceType.h"

PlotDocPlotWrapperV2Impl::PlotDocPlotWrapperV2Impl(IPlotDoc& document)
    : m_document(document), m_pDigitalMgr(std::make_unique<DigitalHeirarchyMgr>(&document)) {}

PlotDocPlotWrapperV2Impl::~PlotDocPlotWrapperV2Impl() {
  UnInitialize();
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
  // The view's and the document's blocks are read from a copy of the file's block put right
  // first, when a damaged file carried one away from its place (a block the data manager's
  // read already put right is read as it is).
  std::optional<io::CBlock> putRight;
  if (saved) {
    io::CBlock copy(*saved);
    PlotDisplayDataManager::TakeBackMovedBlocks(copy);
    if (!(copy == *saved)) saved = &putRight.emplace(std::move(copy));
  }
  if (!m_pDisplayMgr) {
    // A plot of another type than its report's plots gets neither a manager nor a view.
    if (FindPlotKind(plotType) != nullptr && !JoinsReportOfItsType(plotType)) return false;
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
  const PlotKindMakers* kind = FindPlotKind(plotType);
  const bool joins = kind == nullptr || JoinsReportOfItsType(plotType);
  if (kind && joins) {
    m_initedPlotType = plotType;
    // The kind's maker hands the new manager over; the wrapper owns it from here.
    m_pDisplayMgr.reset(kind->makeManager(m_document, plotType, m_pDigitalMgr.get()));
  }
  if (!m_pDisplayMgr) {
    m_initedPlotType = -1;
    if (joins) KX_FAIL("No display manager for this plot type");
  }
  DoInitWrapperDoc(saved);
  if (m_pDisplayMgr) {
    m_pDisplayMgr->CreateStockSources();
    m_pAxisController = static_cast<ICartesianAxisGridController*>(
        m_pDisplayMgr->GetInterface(typeid(ICartesianAxisGridController*)));
    RestoreHostAxes(saved);
    LinkAllCurves();
    PostDisplayManagerCreationInit();
  }
}

// The plots of one report share its owner, and the owner answers one plot type for them all:
// the kinds read their own type, what a selection holds and where a curve is laid out from
// that answer. A plot of another type than the report's plots already made is its caller's
// error, and is made no manager rather than one that reads the other kind's answers.
bool PlotDocPlotWrapperV2Impl::JoinsReportOfItsType(int plotType) {
  for (IPlotDoc* doc : GetDisplayDataManager().GetManagedPlotDocs()) {
    const auto* other = dynamic_cast<const PlotDocPlotWrapperV2Impl*>(doc);
    if (other == nullptr || other == this || other->GetInitedPlotType() == plotType) continue;
    KX_FAIL("The plots of a report are of its one plot type");
    return false;
  }
  return true;
}

void PlotDocPlotWrapperV2Impl::LinkAllCurves() {
  // Digital records first.
  std::vector<DigitalRecordDataSource*> records;
  m_pDigitalMgr->GetAllDigitalRecords(records);
  for (DigitalRecordDataSource* record : records) LinkDataSource(record, false);
  for (const auto& [id, curve] : m_idCurveSrcMap) LinkDataSource(curve.get(), false);
  SynchronizeCurveData(true, nullptr);
}

void PlotDocPlotWrapperV2Impl::LinkDataSource(IPlotDataSource* source, bool refresh) {
  if (!source || !m_pDisplayMgr) return;
  m_pDisplayMgr->LinkDataSource(*source);
  if (refresh) SynchronizeCurveData(true, nullptr);
}

void PlotDocPlotWrapperV2Impl::LinkFilledSource(IPlotDataSource* source, bool refresh) {
  if (!source) return;
  GetDisplayDataManager().CurveDataChanged(source->GetID());
  LinkDataSource(source, refresh);
}

void PlotDocPlotWrapperV2Impl::UnlinkDataSource(IPlotDataSource* source, bool refresh) {
  if (!source || !m_pDisplayMgr) return;
  m_pDisplayMgr->UnlinkDataSource(*source);
  if (refresh) SynchronizeCurveData(true, nullptr);
}

namespace {

// Posted when a plot type cannot show the data a host adds; arguments: the trace's name, the
// plot type, the kind of data.
constexpr int kDataKindNotShown = 45195;
// Posted when an eye diagram is given a waveform whose unit interval its owner does not give;
// arguments: the trace's name, the curve.
constexpr int kEyeWithoutPeriod = 45193;
// Posted when the host gives a trace's curve data of another kind than its source holds;
// arguments: the trace's name, the curve, the kind held, the kind given.
constexpr int kCurveHoldsOtherKind = 45171;

const wchar_t* const kDataKindNames[] = {L"real",          L"complex",       L"geometric",
                                         L"contour graph", L"transient eye", L"probability grid",
                                         L"digital"};

}  // namespace

// Whether a plot type shows a kind of data. A contour graph is a grid: rectangular plots hold it
// and the contour kinds draw it; any other kind would draw its values as a curve. A Smith chart
// shows reflection coefficients, so it needs complex values. A statistical eye is built from
// probability grids only, and a probability grid shows on nothing else. An eye diagram folds
// real waveforms. Digital signals and records have rows on a digital plot and a data table
// only. Rectangular plots hold probability grids and digital data too, and draw nothing of
// them. A Bode plot shows responses over frequency: a transient eye waveform is none. A data
// table lists no rows of an eye waveform, nor of circle, region or arc records.
bool PlotDocPlotWrapperV2Impl::PlotTypeShows(int plotType, DataKind kind) {
  using Kind = DataKind;
  if (plotType == kPTNoPlotType) return true;
  switch (kind) {
    case Kind::kContour:
      return plotType == kPTCartesianPlot || plotType == kPTConstellationPlot ||
             plotType == kPTCartesianContourPlot || plotType == kPTSmithContourPlot;
    case Kind::kProbabilityGrid:
      return plotType == kPTPMFEyeDiagramPlot || plotType == kPTCartesianPlot ||
             plotType == kPTConstellationPlot;
    case Kind::kDigital:
      return plotType == kPTDigitalPlot || plotType == kPTDataTable ||
             plotType == kPTCartesianPlot || plotType == kPTConstellationPlot;
    case Kind::kTransientEye:
      return plotType != kPTSmithChartPlot && plotType != kPTBodePlot && plotType != kPTDataTable &&
             plotType != kPTPMFEyeDiagramPlot;
    case Kind::kReal:
      return plotType != kPTSmithChartPlot && plotType != kPTPMFEyeDiagramPlot;
    case Kind::kComplex:
      return plotType != kEyeDiagramPlot && plotType != kPTPMFEyeDiagramPlot;
    case Kind::kGeometric:
      return plotType != kEyeDiagramPlot && plotType != kPTPMFEyeDiagramPlot &&
             plotType != kPTDataTable;
  }
  return false;
}

AString PlotDocPlotWrapperV2Impl::TraceNameForMessage(long traceID) const {
  const IPlotOwner* owner = m_document.GetPlotOwner();
  AString trace = owner ? owner->GetTraceName(traceID) : AString();
  if (trace.empty()) trace = AString::Format(L"trace %ld", traceID);
  return trace;
}

AString PlotDocPlotWrapperV2Impl::GridSweepName(long traceID) const {
  const IPlotOwner* owner = m_document.GetPlotOwner();
  const AString sweep = owner ? owner->GetPrimarySweepName(traceID) : AString();
  return sweep.empty() ? AString(L"x") : sweep;
}

// A polar chart draws a curve's points, joined or not, and sticks from its centre; no bars,
// steps, histograms or digital levels, which need an axis to stand on. A figure type draws
// figures only, and figures need one. No kind draws a phase plane.
bool PlotDocPlotWrapperV2Impl::PlotTypeDraws(int plotType, TraceType type, DataKind kind) {
  if (type == TRACE_PHASE_PLANE) return false;
  if ((kind == DataKind::kGeometric) != IsFigureTraceType(type)) return false;
  const bool polarChart = plotType == kPTPolarPlot || plotType == kPTRadiationPatternPlot ||
                          plotType == kPTSmithChartPlot;
  if (kind == DataKind::kGeometric || !polarChart) return true;
  return type == TRACE_CONTINUOUS || type == TRACE_DISCRETE || type == TRACE_STICK_ZERO;
}

bool PlotDocPlotWrapperV2Impl::RefusesTraceType(TraceType type, DataKind kind, long traceID) const {
  const int plotType = m_pDisplayMgr ? m_initedPlotType : int{kPTNoPlotType};
  if (plotType == kPTNoPlotType || PlotTypeDraws(plotType, type, kind)) return false;
  const bool named = type >= 0 && type < PlotNameTables::kNumTraceTypeNames;
  const AString typeName = named ? PlotNameTables::TraceTypeNames()[type]
                                 : AString::Format(L"%d", static_cast<int>(type));
  PlotUtils::PostMessage(1, kDataKindNotShown, -1,
                         {TraceNameForMessage(traceID), AString::Format(L"%d", plotType),
                          AString(kDataKindNames[static_cast<int>(kind)]) + L" as " + typeName},
                         m_document.GetPlotOwner());
  return true;
}

namespace {

// The kind of data a source of a trace's curve holds, as the host's requests name it: sampled
// values (real, complex or an eye waveform, which one source takes in turn), figures, a
// contour graph or a probability grid.
using DataKind = PlotDocPlotWrapperV2Impl::DataKind;
DataKind HeldKind(const ICurveDataSource& source) {
  if (dynamic_cast<const IContourDataSource*>(&source)) return DataKind::kContour;
  if (dynamic_cast<const EyeDiagramPMFDataSource*>(&source)) return DataKind::kProbabilityGrid;
  const Column* y = source.GetYColumn();
  const val::ParameterType param = y ? y->GetParameterType() : val::kDoubleParam;
  if (param == val::kCircleParam || param == val::kRegionParam || param == val::kArcParam)
    return DataKind::kGeometric;
  return param == val::kComplexParam ? DataKind::kComplex : DataKind::kReal;
}

bool IsSampled(DataKind kind) {
  return kind == DataKind::kReal || kind == DataKind::kComplex || kind == DataKind::kTransientEye;
}

}  // namespace

const ICurveDataSource* PlotDocPlotWrapperV2Impl::GetReportCurveForID(long sourceID) const {
  if (const ICurveDataSource* own = GetCurveForID(sourceID)) return own;
  // The plots of one report share its data manager and so its source ids: a trace's curve is
  // one source of the report, whichever plot holds it.
  for (IPlotDoc* doc : m_document.GetDisplayDataManager().GetManagedPlotDocs()) {
    if (!doc || doc == &m_document) continue;
    const auto* other = dynamic_cast<const PlotDocPlotWrapperV2Impl*>(doc->GetPlotWrapperForEdit());
    if (const ICurveDataSource* held = other ? other->GetCurveForID(sourceID) : nullptr)
      return held;
  }
  return nullptr;
}

bool PlotDocPlotWrapperV2Impl::RefusesHeldKind(DataKind kind, long traceID, long curveID) const {
  const ICurveDataSource* source =
      GetReportCurveForID(m_document.GetCurveDataSourceID(traceID, curveID, id::invalidID));
  if (!source) return false;
  const DataKind held = HeldKind(*source);
  if (held == kind || (IsSampled(held) && IsSampled(kind))) return false;
  PlotUtils::PostMessage(1, kCurveHoldsOtherKind, -1,
                         {TraceNameForMessage(traceID), AString::Format(L"%ld", curveID),
                          AString(kDataKindNames[static_cast<int>(held)]),
                          AString(kDataKindNames[static_cast<int>(kind)])},
                         m_document.GetPlotOwner());
  return true;
}

namespace {

// A digital item's kind as the held-kind message names it.
AString DigitalKindName(val::ParameterType kind) {
  switch (kind) {
    case val::kRecordParam:
      return L"record";
    case val::kCharParam:
      return L"char signal";
    case val::kEnumParam:
      return L"enum signal";
    case val::kUnknownParam:
    case val::kDoubleParam:
    case val::kComplexParam:
    case val::kCircleParam:
    case val::kArcParam:
    case val::kRegionParam:
    case val::kIntParam:
    case val::kNumParamTypes:
      return L"int signal";
  }
  return L"int signal";  // a value outside the enum
}

}  // namespace

val::ParameterType PlotDocPlotWrapperV2Impl::HeldDigitalKind(long sourceID) const {
  // The plots of a report share its source ids: a record another plot of the report made holds
  // the id as much as one of this plot.
  const auto holdsRecord = [sourceID](const PlotDocPlotWrapperV2Impl& plot) {
    return plot.m_pDigitalMgr && plot.m_pDigitalMgr->GetRecord(sourceID) != nullptr;
  };
  if (holdsRecord(*this)) return val::kRecordParam;
  for (IPlotDoc* doc : m_document.GetDisplayDataManager().GetManagedPlotDocs()) {
    if (!doc || doc == &m_document) continue;
    const auto* other = dynamic_cast<const PlotDocPlotWrapperV2Impl*>(doc->GetPlotWrapperForEdit());
    if (other && holdsRecord(*other)) return val::kRecordParam;
  }
  const ICurveDataSource* source = GetReportCurveForID(sourceID);
  const Column* y = source ? source->GetYColumn() : nullptr;
  return y ? y->GetParameterType() : val::kUnknownParam;
}

bool PlotDocPlotWrapperV2Impl::RefusesHeldDigitalKind(val::ParameterType given, long traceID,
                                                      long variationIdx, long itemID) const {
  const val::ParameterType held =
      HeldDigitalKind(m_document.GetCurveDataSourceID(traceID, variationIdx, itemID));
  if (held == val::kUnknownParam || held == given) return false;
  PlotUtils::PostMessage(1, kCurveHoldsOtherKind, -1,
                         {TraceNameForMessage(traceID), AString::Format(L"%ld", itemID),
                          DigitalKindName(held), DigitalKindName(given)},
                         m_document.GetPlotOwner());
  return true;
}

bool PlotDocPlotWrapperV2Impl::RefusesDataKind(DataKind kind, long traceID, long curveID) const {
  // The type the plot was made as: a Smith contour plot's manager answers the Smith chart's.
  const int plotType = m_pDisplayMgr ? m_initedPlotType : int{kPTNoPlotType};
  const IPlotOwner* owner = m_document.GetPlotOwner();
  const bool shown = PlotTypeShows(plotType, kind);
  // An eye diagram folds a waveform at the unit interval the owner gives for its curve.
  double unitInterval = 0.0, offset = 0.0;
  short reserved = 0;
  const bool folded =
      !shown || plotType != kEyeDiagramPlot ||
      (owner && owner->GetEyePeriod(traceID, curveID, unitInterval, offset, reserved));
  if (shown && folded) return false;
  const AString trace = TraceNameForMessage(traceID);
  if (!shown) {
    PlotUtils::PostMessage(
        1, kDataKindNotShown, -1,
        {trace, AString::Format(L"%d", plotType), AString(kDataKindNames[static_cast<int>(kind)])},
        owner);
  } else {
    PlotUtils::PostMessage(1, kEyeWithoutPeriod, -1, {trace, AString::Format(L"%ld", curveID)},
                           owner);
  }
  return true;
}

PlotType PlotDocPlotWrapperV2Impl::GetPlotType() const {
  return m_pDisplayMgr ? static_cast<PlotType>(m_pDisplayMgr->GetPlotType()) : kPTNoPlotType;
}

const DigitalHeirarchyMgr* PlotDocPlotWrapperV2Impl::GetDigitalMgr() const {
  return m_pDigitalMgr.get();
}

void PlotDocPlotWrapperV2Impl::UnInitialize() {
  m_pDisplayMgr.reset();
  m_pAxisController = nullptr;
  DeleteAllTraces(false);
}
