#include "stacked/StackedDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IStackedRows.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDataSourceLinkVisitor.h"
#include "stacked/StackedPropertyServers.h"

StackedDisplayTypeManager::StackedDisplayTypeManager(IPlotDoc& doc)
    : BaseStackedDisplayTypeManager(doc) {
  // The order matters: the link visitor and the property server need the mediator.
  m_sorter = std::make_unique<CartesianDrawingSorter>();
  m_policy = std::make_unique<CartesianMultiSelectionPolicy>();
  m_pCurveMediator = std::make_unique<StackedCurveMediator>(this, this, &doc);
  m_linkVisitor =
      std::make_unique<StackedDataSourceLinkVisitor>(doc, *this, m_pCurveMediator.get());
  if (auto make = StackedPropertyServers::Installed().makeStackedDisplayType)
    m_displayTypeProperty = make(&doc, m_pCurveMediator.get());
}

StackedDisplayTypeManager::~StackedDisplayTypeManager() {
  // The drawings go first: curve drawings leave their stacks as they go.
  UnlinkAllDataSources();
  m_xMarkerIntersectionDS.reset();
  m_pCurveMediator.reset();
  m_policy.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_displayTypeProperty.reset();
}

void StackedDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitStacked(*this);
}

bool StackedDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  if (m_pCurveMediator) m_pCurveMediator->SynchronizeForCommand(command);
  return BaseDisplayTypeManager::BroadcastToDrawings(command);
}

bool StackedDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (m_pCurveMediator) m_pCurveMediator->Synchronize(command);
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

bool StackedDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

const ICurveMediator* StackedDisplayTypeManager::GetCurveMediator() const {
  KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator");
  return m_pCurveMediator.get();
}

ICurveMediator* StackedDisplayTypeManager::GetCurveMediatorForEdit() {
  KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator");
  return m_pCurveMediator.get();
}

void* StackedDisplayTypeManager::GetInterface(const std::type_info& type) {
  StackedCurveMediator* mediator = m_pCurveMediator.get();
  if (mediator == nullptr) return nullptr;
  if (type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(mediator);
  if (type == typeid(ICartesianServiceProvider*))
    return static_cast<ICartesianServiceProvider*>(mediator);
  if (type == typeid(IStackedRows*)) return static_cast<IStackedRows*>(mediator);
  if (type == typeid(BaseCartesianCurveMediator*))
    return static_cast<BaseCartesianCurveMediator*>(mediator);
  return nullptr;
}

void StackedDisplayTypeManager::DoCreateStockSources() {
  if (!KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator")) return;
  m_pCurveMediator->CreateStockSources();
  m_xMarkerIntersectionDS = std::make_unique<CartesianXMarkerPlotAnnotationDataSource>(
      GetPlotDoc().GetDocIDServer().GetNewID(), &GetPlotDoc(), m_pCurveMediator.get());
  LinkDataSource(*m_xMarkerIntersectionDS);
}

// A curve drawing leaves its stack and the legend as it is destroyed.
void StackedDisplayTypeManager::OnRemoveDrawing(const IPlotDrawing&) {}

BaseStackedCurveMediator* StackedDisplayTypeManager::GetStackMediator() const {
  return m_pCurveMediator.get();
}
