#include "contour/CContourDisplayTypeManager.h"

#include "contour/CContourMediator.h"
#include "engine/BaseDrawingSorter.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotType.h"

namespace {

constexpr int kCartesianCoordinates = 0;
constexpr int kSmithCoordinates = 2;

// What a manager answers before its kind made its parts: nothing is linked, everything may be
// selected alone.
class NoContourLinkVisitor : public IPlotDataSourceVisitor {
 public:
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
  void VisitHeader(IPlotHeaderDataSource&) override {}
  void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
  void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
  void VisitMarker(IMarkerDataSource&) override {}
  void VisitLegend(ILegendDataSource&) override {}
  void VisitCurve(ICurveDataSource&) override {}
  void VisitStage(IStageDataSource&) override {}
  void VisitNote(INoteDataSource&) override {}
};

class NoContourSelectionPolicy : public IMultiSelectionPolicy {
 public:
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing&) const override {
    return false;
  }
};

}  // namespace

CContourDisplayTypeManager::CContourDisplayTypeManager(IPlotDoc& doc, int plotType)
    : BaseDisplayTypeManager(doc), m_nPlotType(plotType) {}

CContourDisplayTypeManager::~CContourDisplayTypeManager() {
  UnlinkAllDataSources();
  m_pMediator.reset();
  m_pLinkVisitor.reset();
  m_pMultiSelectionPolicy.reset();
  m_pDrawingSorter.reset();
}

void CContourDisplayTypeManager::SetMediator(std::unique_ptr<CContourMediator> mediator) {
  m_pMediator = std::move(mediator);
}

void CContourDisplayTypeManager::SetLinkVisitor(std::unique_ptr<IPlotDataSourceVisitor> visitor) {
  m_pLinkVisitor = std::move(visitor);
}

void CContourDisplayTypeManager::SetMultiSelectionPolicy(
    std::unique_ptr<IMultiSelectionPolicy> policy) {
  m_pMultiSelectionPolicy = std::move(policy);
}

void CContourDisplayTypeManager::SetDrawingSorter(std::unique_ptr<BaseDrawingSorter> sorter) {
  m_pDrawingSorter = std::move(sorter);
}

void CContourDisplayTypeManager::Accept(IDisplayTypeManagerVisitor&) {}

bool CContourDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  if (m_pMediator) m_pMediator->SynchronizeForCommand(command);
  return BaseDisplayTypeManager::BroadcastToDrawings(command);
}

bool CContourDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (m_pMediator) m_pMediator->Synchronize(command);
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

bool CContourDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  long traceID = 0, curveID = 0;
  if (!KX_ASSERT_TEXT(
          GetPlotDoc().GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveSourceID),
          "0"))
    return false;
  return BaseDisplayTypeManager::IsCurveReducible(curveSourceID);
}

void CContourDisplayTypeManager::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                                              const IPlotDrawing* front) const {
  if (m_pDrawingSorter) m_pDrawingSorter->SortDrawings(drawings, front);
}

const ICurveDrawingMapper* CContourDisplayTypeManager::GetCurveDrawingMapper() const {
  return m_pMediator.get();
}

IPlotDataSourceVisitor& CContourDisplayTypeManager::GetLinkVisitor() {
  if (m_pLinkVisitor) return *m_pLinkVisitor;
  static NoContourLinkVisitor none;
  return none;
}

const IMultiSelectionPolicy& CContourDisplayTypeManager::GetMultiSelectionPolicy() const {
  if (m_pMultiSelectionPolicy) return *m_pMultiSelectionPolicy;
  static const NoContourSelectionPolicy none;
  return none;
}

const ICurveMediator* CContourDisplayTypeManager::GetCurveMediator() const {
  return m_pMediator.get();
}

ICurveMediator* CContourDisplayTypeManager::GetCurveMediatorForEdit() { return m_pMediator.get(); }

const ICurveMediator* CContourDisplayTypeManager::GetCurveContainer() const {
  return m_pMediator.get();
}

ICurveMediator* CContourDisplayTypeManager::GetCurveContainerForEdit() { return m_pMediator.get(); }

long CContourDisplayTypeManager::GetGraphSubViewID() const {
  return m_pMediator ? m_pMediator->GetGraphSubViewID() : id::invalidID;
}

// --- IPlotCoordinate

int CContourDisplayTypeManager::GetCoordinateKind() const {
  return m_nPlotType == kPTCartesianContourPlot ? kCartesianCoordinates : kSmithCoordinates;
}

// --- Drawings and sub-views

void CContourDisplayTypeManager::OnRemoveDrawing(const IPlotDrawing& drawing) {
  if (!m_pMediator) return;
  if (auto* curve = dynamic_cast<ICurveDrawing*>(const_cast<IPlotDrawing*>(&drawing)))
    m_pMediator->RemoveCurveDrawing(*curve);
}

std::unique_ptr<IPlotSubViewRenderController> CContourDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  if (!m_pMediator || !context) return nullptr;
  return m_pMediator->CreateSubViewController(subViewID, *context);
}

const IPlotCoordinate* CContourDisplayTypeManager::GetCoordinateSource() const {
  return m_pMediator.get();
}
