#include "polar/PolarCurveGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "attributes/PolarLayoutAttribute.h"
#include "datamodel/PlotMessagePoster.h"
#include "engine/CurveBuilder.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotType.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/TraceType.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarPlotSubViewContext.h"

namespace {

// The owner's change flags on which the chart rebuilds its curves.
constexpr unsigned long kRebuildFlags = 0x01 | 0x10;

bool IsChartDataTrace(TraceType type) {
  return type == TRACE_CIRC_DATA || type == TRACE_CIRC_REG || type == TRACE_ARC_DATA;
}

}  // namespace

PolarCurveGroup::PolarCurveGroup(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                                 IViewSubViewProvider* subViews, long subViewID)
    : PolarCurveGroup(manager, doc, plotType, subViews, subViewID,
                      std::make_unique<CurveBuilder>()) {
  SetUpBuilder();
}

PolarCurveGroup::PolarCurveGroup(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                                 IViewSubViewProvider* subViews, long subViewID,
                                 std::unique_ptr<BaseCurveBuilder> builder)
    : m_plotType(plotType),
      m_pDoc(doc),
      m_pDispMgr(manager),
      m_pProbe(std::make_unique<CurveProbe>()),
      m_curveBuilder(std::move(builder)),
      m_subViewID(subViewID),
      m_pSubViewProvider(subViews) {}

PolarCurveGroup::~PolarCurveGroup() {
  if (m_pGridDS && m_pDispMgr != nullptr) m_pDispMgr->UnlinkDataSource(*m_pGridDS);
  m_pGridDS.reset();
  if (m_pCicAxisDS && m_pDispMgr != nullptr) m_pDispMgr->UnlinkDataSource(*m_pCicAxisDS);
  m_pCicAxisDS.reset();
  m_pProbe.reset();
  KX_ASSERT(m_curveBuilder);
  // A shared builder belongs to whoever shares it.
  if (m_curveBuilder && m_curveBuilder->Query()) (void)m_curveBuilder.release();
  m_curveDetails.clear();
}

void PolarCurveGroup::SetUpBuilder() {
  BaseCurveBuilder& b = *m_curveBuilder;
  b.ClearColumnKinds();
  b.AddColumnKind(1);
  b.AddColumnKind(2);
  b.ResetNormalization();
  b.WholeCurveInterpolationOff();
  if (m_plotType == kPTPolarPlot || m_plotType == kPTSmithChartPlot) {
    // Circle, region and arc data.
    b.AddColumnKind(3);
    b.AddColumnKind(5);
    b.AddColumnKind(4);
  }
  // A radiation pattern carries its angle in the imaginary and its magnitude in the real part;
  // the others their phase and magnitude.
  if (m_plotType == kPTRadiationPatternPlot)
    b.SetComponentSources({.m_component = 1, .m_column = 1}, {.m_component = 0, .m_column = 1});
  else
    b.SetComponentSources({.m_component = 3, .m_column = 1}, {.m_component = 2, .m_column = 1});
}

double PolarCurveGroup::AngleScaleOf(const ICurveDataSource& source) const {
  if (m_plotType != kPTRadiationPatternPlot) return 1.0;
  const Units::FullUnitType unit = source.GetYUnits();
  // A part is scaled alone: a unit's offset belongs to the real part only.
  const double scale = Units::ConvertToSI(1.0, unit) - Units::ConvertToSI(0.0, unit);
  return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void PolarCurveGroup::ReadAnglesOf(const ICurveDataSource& source) {
  if (m_plotType != kPTRadiationPatternPlot || !m_curveBuilder) return;
  const Units::FullUnitType unit = source.GetYUnits();
  const bool scales = AngleScaleOf(source) != 1.0 && Units::GetUnitDef(unit) != nullptr;
  m_curveBuilder->SetConvertUnits(scales);
  m_curveBuilder->SetXUnit(scales ? unit : Units::knone);
  m_curveBuilder->SetYUnit(Units::knone);
}

// --- ICurveGroup

IPlotSubViewRenderController* PolarCurveGroup::GetSubViewRenderController(
    const IPlotRefreshContext& view) const {
  if (m_pSubViewProvider == nullptr) return nullptr;
  std::map<long, IPlotSubViewRenderController*> byView;
  m_pSubViewProvider->GetSubViewControllersBySubView(byView, m_subViewID);
  auto it = byView.find(view.GetViewID());
  if (it != byView.end()) return it->second;
  // A view asked before its first paint (a read-out, a probe) gets its controller now, with the
  // camera saved for it, as its paint would make it.
  auto* plotView = dynamic_cast<IPlotView*>(const_cast<IPlotRefreshContext*>(&view));
  return plotView != nullptr
             ? m_pSubViewProvider->GetOrCreateSubViewController(*plotView, m_subViewID)
             : nullptr;
}

void PolarCurveGroup::GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                                    const IPlotRefreshContext& view) const {
  x0 = -1.0f;
  x1 = 1.0f;
  y0 = -1.0f;
  y1 = 1.0f;
  IPlotSubViewRenderController* controller = GetSubViewRenderController(view);
  if (controller == nullptr) {
    KX_ASSERT(!"No SubViewRenderController defined");
    return;
  }
  float z0 = 0.0f, z1 = 1.0f;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
}

const CurveProbe* PolarCurveGroup::GetCurveProbe() const {
  KX_ASSERT(m_pProbe);
  return m_pProbe.get();
}

CurveProbe* PolarCurveGroup::GetCurveProbeForEdit() {
  KX_ASSERT(m_pProbe);
  return m_pProbe.get();
}

void PolarCurveGroup::AddCurve(ICurveDrawing* curve) {
  AddCurveToData(curve);
  m_bNeedsCurveRebuild = true;
  if (m_pProbe) m_pProbe->ClearProbe();
}

void PolarCurveGroup::RemoveCurve(ICurveDrawing* curve) {
  if (curve == nullptr || m_curveDetails.erase(curve->GetDrawingID()) == 0) return;
  m_bNeedsCurveRebuild = true;
  if (m_pProbe) m_pProbe->ClearProbe();
}

void PolarCurveGroup::AddCurveToData(ICurveDrawing* curve) {
  if (!KX_ASSERT(curve && "a curve to add")) return;
  PolarCurveDetails details;
  details.m_pCurveDrawing = curve;
  const ICurveDataSource* source = curve->GetCurveDataSource();
  if (!IsChartDataTrace(curve->GetCurveAttributeValue()) && source != nullptr && m_curveBuilder) {
    ReadAnglesOf(*source);
    double xMin = details.m_xMin, xMax = details.m_xMax;
    double yMin = details.m_yMin, yMax = details.m_yMax;
    if (m_curveBuilder->GetMinMax(*source, xMin, xMax, yMin, yMax, nullptr)) {
      details.m_xMin = xMin;
      details.m_xMax = xMax;
      details.m_yMin = yMin;
      details.m_yMax = yMax;
    }
  }
  m_curveDetails[curve->GetDrawingID()] = details;
  m_bNeedsCurveRebuild = true;
}

void PolarCurveGroup::EnsureValid(int) {
  if (m_bNeedsCurveRebuild) Rebuild();
}

int PolarCurveGroup::GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
  out.clear();
  for (const auto& [id, details] : m_curveDetails) out.push_back(details.m_pCurveDrawing);
  return static_cast<int>(out.size());
}

int PolarCurveGroup::GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) {
  out.clear();
  for (const auto& [id, details] : m_curveDetails) out.push_back(details.m_pCurveDrawing);
  return static_cast<int>(out.size());
}

ICurveDrawing* PolarCurveGroup::GetCurveDrawing(long drawingID) const {
  auto it = m_curveDetails.find(drawingID);
  return it != m_curveDetails.end() ? it->second.m_pCurveDrawing : nullptr;
}

ICurveDrawing* PolarCurveGroup::GetCurveDrawingForSource(long sourceID) const {
  for (const auto& [id, details] : m_curveDetails) {
    const ICurveDataSource* source = details.m_pCurveDrawing->GetCurveDataSource();
    if (source != nullptr && source->GetID() == sourceID) return details.m_pCurveDrawing;
  }
  return nullptr;
}

void PolarCurveGroup::GetDefaultViewWindow(double& x0, double& x1, double& y0, double& y1) const {
  x0 = -1.0;
  x1 = 1.0;
  y0 = -1.0;
  y1 = 1.0;
}

bool PolarCurveGroup::Synchronize(IVelmarCommand* command) {
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record =
      command != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  bool refreshed = false;
  if (record != nullptr) {
    const long ownerID = owner != nullptr ? owner->GetID() : m_pDoc->GetDataModel().GetOwnerID();
    // The owner's rebuild flags, or a radial axis edit (a flag of the grid source that keeps
    // the rho settings) rebuild the chart.
    if ((record->GetOwnerChangeFlags(ownerID).to_ulong() & kRebuildFlags) != 0 ||
        (m_pGridDS && record->GetSourceChangeFlags(m_pGridDS->GetID(), ownerID).any()))
      Rebuild();
    std::vector<long> listed, ids;
    for (auto get :
         {&CPlotVelmarCommandInfo::GetCreatedMarkers,
          &CPlotVelmarCommandInfo::GetCreatedDeltaMarkers,
          &CPlotVelmarCommandInfo::GetCreatedXMarkers, &CPlotVelmarCommandInfo::GetAllEditedSources,
          &CPlotVelmarCommandInfo::GetAllDeletedSources}) {
      (record->*get)(ids, ownerID);
      listed.insert(listed.end(), ids.begin(), ids.end());
    }
    for (long id : listed) {
      const ICurveDrawing* curve = GetCurveDrawingForSource(id);
      if (curve == nullptr || curve->GetCurveDataSource() == nullptr) continue;
      m_pDoc->RefreshOutput(*curve->GetCurveDataSource(), false);
      refreshed = true;
    }
  }
  if (m_bNeedsCurveRebuild) Rebuild();
  return refreshed;
}

// --- ICartesianAxisGridController: the operations a host should never send a polar chart.

void PolarCurveGroup::SetAxisScale(CartesianAxisType, ECartesianAxisScale, bool) {
  KX_ASSERT_TEXT(!"a polar chart has no axis scale to set", "0");
}

void PolarCurveGroup::SetAxisRange(CartesianAxisType axis, double, double, bool) {
  if (m_pDoc) PlotUtils::RefuseHostAxisRange(*m_pDoc, axis);
}

void PolarCurveGroup::SetXAxisViewWindow(EViewWindowMode, double) {
  KX_ASSERT_TEXT(!"a polar chart has no X view window", "0");
}

void PolarCurveGroup::SetAxisDivisions(CartesianAxisType, long first, long second) {
  KX_ASSERT_TEXT(!(first > 0 && second > 0), "0");
}

// --- Stock sources and attributes

void PolarCurveGroup::CreateStockSources() {
  if (!KX_ASSERT(m_pDoc != nullptr && "a curve group has a document")) return;
  PlotAttributeServer& server = m_pDoc->GetDocAttribServer();
  // A second creation would leave the first sources linked and lost.
  if (KX_ASSERT(m_pCicAxisDS == 0)) {
    m_pCicAxisDS = std::make_unique<PolarCircleAxisDataSource>(
        m_pDoc->GetIDForStockSource(L"CircleAxis"), &server, m_plotType);
    bool created = false;
    PolarCircleAxisAttribute* pAxisAttrib = nullptr;
    server.GetAttribForEdit(created, &pAxisAttrib, m_pCicAxisDS->GetID());
    if (KX_ASSERT(pAxisAttrib)) {
      pAxisAttrib->SetPlotType(m_plotType);
      // A loaded chart keeps the division counts it was saved with.
      if (created) {
        pAxisAttrib->SetMajorDivCount(m_plotType == kPTSmithChartPlot ? 36 : 12);
        pAxisAttrib->SetMinorDivCount(m_plotType == kPTSmithChartPlot ? 5 : 6);
      }
    }
    if (m_pDispMgr != nullptr) m_pDispMgr->LinkDataSource(*m_pCicAxisDS);
  }
  if (KX_ASSERT(m_pGridDS == 0)) {
    m_pGridDS = std::make_unique<PolarGridDataSource>(m_pDoc->GetIDForStockSource(L"PolarGrid"),
                                                      &server, m_plotType);
    bool created = false;
    PolarGridAttribute* pGridAttrib = nullptr;
    server.GetAttribForEdit(created, &pGridAttrib, m_pGridDS->GetID());
    if (KX_ASSERT(pGridAttrib)) pGridAttrib->SetPlotType(m_plotType);
    PolarPlotRenderAttribute* pPPRA = nullptr;
    server.GetAttribForEdit(created, &pPPRA, id::invalidID);
    // The plot type's grid families are the start of a new chart; a loaded chart keeps the
    // switches it was saved with.
    if (KX_ASSERT(pPPRA) && created) {
      if (m_plotType == kPTSmithChartPlot) {
        pPPRA->SetShowCircleGrid(false);
        pPPRA->SetShowAngleGrid(false);
      } else if (m_plotType == kPTPolarPlot) {
        pPPRA->SetShowCircleGrid(true);
        pPPRA->SetShowAngleGrid(true);
      }
    }
    if (m_pDispMgr != nullptr) m_pDispMgr->LinkDataSource(*m_pGridDS);
  }
}

const PolarRhoAxisAttribute* PolarCurveGroup::GetRhoAxisAttribute() const {
  if (!KX_ASSERT(m_pGridDS) || m_pDoc == nullptr) return nullptr;
  const PolarRhoAxisAttribute* rhoAxisAttrib = nullptr;
  m_pDoc->GetDocAttribServer().GetAttrib(&rhoAxisAttrib, m_pGridDS->GetID());
  KX_ASSERT(rhoAxisAttrib);
  if (rhoAxisAttrib == nullptr || !m_rhoData) return rhoAxisAttrib;
  // Another plot of the report may have given the shared settings its own curves' range since:
  // this chart reads them with its own.
  if (m_rhoShown)
    m_rhoShown->Assign(rhoAxisAttrib);
  else
    m_rhoShown.reset(rhoAxisAttrib->CloneAttribute());
  ApplyRhoDataRange(*m_rhoShown);
  return m_rhoShown.get();
}

PolarRhoAxisAttribute* PolarCurveGroup::GetRhoAxisAttributeForEdit() {
  if (!KX_ASSERT(m_pGridDS) || m_pDoc == nullptr) return nullptr;
  bool created = false;
  PolarRhoAxisAttribute* rhoAxisAttrib = nullptr;
  m_pDoc->GetDocAttribServer().GetAttribForEdit(created, &rhoAxisAttrib, m_pGridDS->GetID());
  KX_ASSERT(rhoAxisAttrib);
  if (rhoAxisAttrib != nullptr) ApplyRhoDataRange(*rhoAxisAttrib);
  return rhoAxisAttrib;
}

void PolarCurveGroup::ApplyRhoDataRange(PolarRhoAxisAttribute& rho) const {
  if (m_rhoData)
    rho.SetDataRange(m_rhoData->min, m_rhoData->max, m_rhoData->unit, m_rhoData->divisions);
}

const PolarCircleAxisAttribute* PolarCurveGroup::GetCircleAxisAttribute() const {
  if (!KX_ASSERT(m_pCicAxisDS) || m_pDoc == nullptr) return nullptr;
  const PolarCircleAxisAttribute* cicAxisAttrib = nullptr;
  m_pDoc->GetDocAttribServer().GetAttrib(&cicAxisAttrib, m_pCicAxisDS->GetID());
  KX_ASSERT(cicAxisAttrib);
  return cicAxisAttrib;
}

bool PolarCurveGroup::GetRhoGridRadii(std::vector<double>& minor,
                                      std::vector<double>& major) const {
  minor.clear();
  major.clear();
  const PolarRhoAxisAttribute* rho = GetRhoAxisAttribute();
  if (rho == nullptr) return false;
  double min = 0.0, max = 1.0, spacing = 0.2;
  rho->GetRhoRange(min, max);
  rho->GetTickSpacing(spacing);
  int minorDivs = rho->GetNumMinorDivisions();
  // One division draws no minors, as the setting allows.
  KX_ASSERT(minorDivs >= 1);
  minorDivs = std::max(minorDivs, 1);
  // A range or spacing that a user or a saved plot set to 0, a sliver or nothing readable
  // draws no circles.
  double n = 1.0 / DataUtil::FractionOfSpan(spacing, min, max);
  // A finite spacing so much wider than the range that their ratio underflows still draws the
  // centre and the outer circle, as any spacing wider than the range does.
  if (n == 0.0 && std::isfinite(spacing) && max > min) n = std::numeric_limits<double>::min();
  if (!std::isfinite(n) || !(spacing > 0.0) || !(n > 0.0)) return false;
  if (n > kMaxRhoRadii) return false;
  // Majors so close that the minors between them would pass the limit are drawn without them.
  if (n * minorDivs > kMaxRhoRadii) minorDivs = 1;
  const int b = static_cast<int>(n);
  const double step = 1.0 / n;
  const double fine = step / minorDivs;
  const int stop = static_cast<int>((1.0 - step * b) / fine) + b * minorDivs + 1;
  for (int i = 0; i < stop; ++i) {
    const double h = i * fine;
    if (h >= 1.0) break;
    if (i % minorDivs == 0)
      major.push_back(h);
    else if (h < 0.98)
      minor.push_back(h);
  }
  if (major.empty() || major.back() < 0.95)
    major.push_back(1.0);
  else
    major.back() = 1.0;
  return true;
}

// --- Rebuilding

void PolarCurveGroup::Rebuild() {
  ComputeAutoRhoRange();
  BuildCurves();
  m_bNeedsCurveRebuild = false;
}

void PolarCurveGroup::ComputeAutoRhoRange() {
  PolarRhoAxisAttribute* rho = GetRhoAxisAttributeForEdit();
  if (rho == nullptr) return;
  // The last curve's range goes with it: an emptied chart is drawn, and switched to automatic,
  // as a new or loaded one.
  if (m_curveDetails.empty()) rho->ResetDataRange();
  double manualMin = 0.0, manualMax = 1.0;
  bool manual = false;
  if (rho->GetRhoRange(manualMin, manualMax)) {
    // A manual range this chart cannot draw (a damaged file: every edit refuses one) is said
    // and gives way to the data's.
    std::vector<AString> args;
    const int problem = rho->ManualRangeProblem(m_plotType != kPTRadiationPatternPlot, args);
    manual = problem == 0;
    if (!manual) {
      PlotUtils::PostMessage(1, problem, -1, args, nullptr);
      rho->SetAutoMode(true);
    }
  }
  // The data's range is the data's under a manual range too (a chart whose curves reach past
  // its range is framed): the one the curves hold now, not the one they held when the range
  // was set, which a saved chart loaded again never had. A manual range keeps its units.
  Units::FullUnitType manualUnits = Units::knone;
  rho->GetManualUnits(manualUnits);
  const auto apply = [&] {
    ApplyRhoDataRange(*rho);
    if (manual) rho->SetManualUnits(manualUnits);
  };
  if (m_curveDetails.empty()) {
    // A chart without curves shows the axis's own start, whatever curves it showed before:
    // the same chart whichever syncs ran while it had them.
    m_rhoData = RhoDataRange{0.0, 1.0, Units::knone, 5};
    apply();
    return;
  }
  double min = m_curveDetails.begin()->second.m_yMin;
  double max = m_curveDetails.begin()->second.m_yMax;
  for (const auto& [id, details] : m_curveDetails) {
    min = std::min(min, details.m_yMin);
    max = std::max(max, details.m_yMax);
  }
  int majorDivs = rho->GetNumDivisions();
  int minorDivs = 5;
  AxisDisplayPolicy::GetNiceAxisEndValues(AXIS_X, min, max, majorDivs, minorDivs);
  if (m_plotType == kPTSmithChartPlot) {
    min = std::min(min, 0.0);
    max = std::max(max, 1.0);
  }
  if (m_plotType != kPTRadiationPatternPlot) {
    m_rhoData = RhoDataRange{min, max, Units::knone, 5};
    apply();
    return;
  }
  // A radiation pattern's rings stand at the nice values of its gains (-30, -25 .. 5 dB, not
  // -30, -23 .. 5), and their labels name the gains' unit where the curves share one.
  Units::FullUnitType unit = Units::knone;
  bool first = true;
  for (const auto& [id, details] : m_curveDetails) {
    const ICurveDataSource* source =
        details.m_pCurveDrawing ? details.m_pCurveDrawing->GetCurveDataSource() : nullptr;
    const Units::FullUnitType own = source ? source->GetYUnits() : Units::knone;
    unit = first || own == unit ? own : Units::knone;
    first = false;
  }
  // The ring values stay in SI: a unit that would scale them (mV) is not named.
  if (Units::ConvertToSI(1.0, unit) != 1.0 || Units::ConvertToSI(0.0, unit) != 0.0)
    unit = Units::knone;
  m_rhoData = RhoDataRange{min, max, unit, majorDivs - 1};
  apply();
}

void PolarCurveGroup::BuildCurves() {
  if (m_curveDetails.empty() || !m_curveBuilder) return;
  double min = 0.0, max = 1.0;
  Units::FullUnitType unit = Units::knone;
  if (const PolarRhoAxisAttribute* rho = GetRhoAxisAttribute()) {
    rho->GetRhoRange(min, max);
    rho->GetDisplayUnits(unit);
  }
  if (m_plotType == kPTRadiationPatternPlot)
    m_curveBuilder->SetPolarSliceTransform(min, max);
  else
    m_curveBuilder->SetPolarTransform(max);
  // A kind that reduces no data (the Smith contour plot) keeps its builder's lists whole.
  if (m_pSubViewProvider != nullptr &&
      (m_pDispMgr == nullptr || m_pDispMgr->SupportsDataReduction()))
    m_curveBuilder->SetupDataReduction(*m_pSubViewProvider, m_subViewID);
  for (const auto& [id, details] : m_curveDetails) {
    if (const ICurveDataSource* source = details.m_pCurveDrawing->GetCurveDataSource())
      ReadAnglesOf(*source);
    m_curveBuilder->Build(*details.m_pCurveDrawing, m_pProbe.get(), nullptr);
  }
}

std::unique_ptr<IVelContext> PolarCurveGroup::CreateSubViewContext(IDraw3DDevice* device,
                                                                   const IPlotRefreshContext& view,
                                                                   bool chartUnits) const {
  if (m_pDoc == nullptr || !m_pGridDS) return nullptr;
  const long gridID = m_pDoc->GetDrawingIDForSource(*m_pGridDS, id::invalidID);
  if (gridID == id::invalidID || m_pDoc->GetDrawingByID(gridID) == nullptr) return nullptr;
  const PolarLayoutAttribute* pPLA = nullptr;
  if (PlotAttributeServer* server = view.GetViewAttrServer()) server->GetAttrib(&pPLA, gridID);
  if (!KX_ASSERT(pPLA)) return nullptr;
  const RECT rect = pPLA->GetPolarCircleRect(false);
  float x0 = -1.0f, x1 = 1.0f, y0 = -1.0f, y1 = 1.0f;
  GetViewWindow(x0, x1, y0, y1, view);
  PolarPlotSubViewContext::Limits limits{x0, x1, y0, y1};
  if (!chartUnits) limits = PolarPlotSubViewContext::CameraLimitsToRect(limits, rect);
  return std::make_unique<PolarPlotSubViewContext>(device, rect, limits.x0, limits.x1, limits.y0,
                                                   limits.y1);
}
