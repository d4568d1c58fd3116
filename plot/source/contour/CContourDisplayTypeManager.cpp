#include "contour/CContourDisplayTypeManager.h"

#include "contour/CContourMediator.h"
#include "engine/BaseDrawingSorter.h"
#include "engine/MediatorDisplayTypeManagerImpl.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

namespace {

constexpr int kCartesianContourPlot = 7;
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

template class MediatorDisplayTypeManager<CContourMediator>;

CContourDisplayTypeManager::CContourDisplayTypeManager(IPlotDoc& doc, int plotType)
    : MediatorDisplayTypeManager(doc), m_nPlotType(plotType) {}

CContourDisplayTypeManager::~CContourDisplayTypeManager() {
  UnlinkAllDataSources();
  m_mediator.reset();
  m_linkVisitor.reset();
  m_policy.reset();
  m_sorter.reset();
}

void CContourDisplayTypeManager::SetMediator(std::unique_ptr<CContourMediator> mediator) {
  m_mediator = std::move(mediator);
}

void CContourDisplayTypeManager::SetLinkVisitor(std::unique_ptr<IPlotDataSourceVisitor> visitor) {
  m_linkVisitor = std::move(visitor);
}

void CContourDisplayTypeManager::SetMultiSelectionPolicy(
    std::unique_ptr<IMultiSelectionPolicy> policy) {
  m_policy = std::move(policy);
}

void CContourDisplayTypeManager::SetDrawingSorter(std::unique_ptr<BaseDrawingSorter> sorter) {
  m_sorter = std::move(sorter);
}

void CContourDisplayTypeManager::Accept(IDisplayTypeManagerVisitor&) {}

bool CContourDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  long traceID = 0, curveID = 0;
  if (!KX_ASSERT_TEXT(
          GetPlotDoc().GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, curveSourceID),
          "0"))
    return false;
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

void CContourDisplayTypeManager::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                                              const IPlotDrawing* front) const {
  if (m_sorter) m_sorter->SortDrawings(drawings, front);
}

IPlotDataSourceVisitor& CContourDisplayTypeManager::GetLinkVisitor() {
  if (m_linkVisitor) return *m_linkVisitor;
  static NoContourLinkVisitor none;
  return none;
}

const IMultiSelectionPolicy& CContourDisplayTypeManager::GetMultiSelectionPolicy() const {
  if (m_policy) return *m_policy;
  static const NoContourSelectionPolicy none;
  return none;
}

long CContourDisplayTypeManager::GetGraphSubViewID() const {
  return m_mediator ? m_mediator->GetGraphSubViewID() : id::invalidID;
}

// --- IPlotCoordinate

int CContourDisplayTypeManager::GetCoordinateKind() const {
  return m_nPlotType == kCartesianContourPlot ? kCartesianCoordinates : kSmithCoordinates;
}

// --- Drawings and sub-views

std::unique_ptr<IPlotSubViewRenderController> CContourDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  if (!m_mediator || !context) return nullptr;
  return m_mediator->CreateSubViewController(subViewID, *context);
}

const IPlotCoordinate* CContourDisplayTypeManager::GetCoordinateSource() const {
  return m_mediator.get();
}
