#include "stacked/StackedDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/EDockMode.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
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

IPlotPropertyServer* StackedDisplayTypeManager::GetDisplayTypeProperty() {
  return m_displayTypeProperty.get();
}

int StackedDisplayTypeManager::GetDefaultLegendDockMode() const { return DM_LEFT; }

void StackedDisplayTypeManager::GetDisallowedLegendDockModes(std::set<int>& modes) const {
  modes.clear();
  modes.insert(DM_NONE);
}

bool StackedDisplayTypeManager::IsLegendTransposed(const ILegendDataSource&) const { return false; }

bool StackedDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

void StackedDisplayTypeManager::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                                             const IPlotDrawing* front) const {
  m_sorter->SortDrawings(drawings, front);
}

const ICurveDrawingMapper* StackedDisplayTypeManager::GetCurveDrawingMapper() const {
  return m_pCurveMediator.get();
}

IPlotDataSourceVisitor& StackedDisplayTypeManager::GetLinkVisitor() { return *m_linkVisitor; }

const IMultiSelectionPolicy& StackedDisplayTypeManager::GetMultiSelectionPolicy() const {
  return *m_policy;
}

const ICurveMediator* StackedDisplayTypeManager::GetCurveMediator() const {
  KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator");
  return m_pCurveMediator.get();
}

ICurveMediator* StackedDisplayTypeManager::GetCurveMediatorForEdit() {
  KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator");
  return m_pCurveMediator.get();
}

const ICurveMediator* StackedDisplayTypeManager::GetCurveContainer() const {
  return m_pCurveMediator.get();
}

ICurveMediator* StackedDisplayTypeManager::GetCurveContainerForEdit() {
  return m_pCurveMediator.get();
}

void* StackedDisplayTypeManager::GetInterface(const std::type_info& type) {
  StackedCurveMediator* mediator = m_pCurveMediator.get();
  if (mediator == nullptr) return nullptr;
  if (type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(mediator);
  if (type == typeid(ICartesianServiceProvider*))
    return static_cast<ICartesianServiceProvider*>(mediator);
  if (type == typeid(BaseCartesianCurveMediator*))
    return static_cast<BaseCartesianCurveMediator*>(mediator);
  return nullptr;
}

bool StackedDisplayTypeManager::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                                 long curveDrawingID) const {
  return m_pCurveMediator && m_pCurveMediator->GetValuesAtSweep(values, sweep, curveDrawingID);
}

bool StackedDisplayTypeManager::GetScreenYOfZero(double& y, long curveDrawingID) const {
  return m_pCurveMediator && m_pCurveMediator->GetScreenYOfZero(y, curveDrawingID);
}

bool StackedDisplayTypeManager::GetScreenCoordinateByPlot(int& x, int& y,
                                                          const std::vector<Value>& values,
                                                          long curveDrawingID,
                                                          const IPlotRefreshContext& view) const {
  return m_pCurveMediator &&
         m_pCurveMediator->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

bool StackedDisplayTypeManager::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                      const IPlotRefreshContext& view,
                                                      bool allowOutside) const {
  return m_pCurveMediator &&
         m_pCurveMediator->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}

int StackedDisplayTypeManager::GetCoordinateNames(
    std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  return m_pCurveMediator ? m_pCurveMediator->GetCoordinateNames(names) : 0;
}

int StackedDisplayTypeManager::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                            long curveDrawingID) const {
  indices.clear();
  return m_pCurveMediator ? m_pCurveMediator->GetCoordinateIndicesForCurve(indices, curveDrawingID)
                          : 0;
}

bool StackedDisplayTypeManager::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                                   unsigned& component, long curveDrawingID) const {
  points.clear();
  return m_pCurveMediator &&
         m_pCurveMediator->GetCurveDataPoints(points, component, curveDrawingID);
}

bool StackedDisplayTypeManager::GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                                                     const std::vector<Value>& point) const {
  return m_pCurveMediator && m_pCurveMediator->GetSweepValueAtPoint(sweep, curveDrawingID, point);
}

long StackedDisplayTypeManager::GetStackSubViewID(long stackID) const {
  if (!m_pCurveMediator) return id::invalidID;
  return m_pCurveMediator->GetStackSubViewID(stackID);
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

std::unique_ptr<IPlotSubViewRenderController> StackedDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  if (!m_pCurveMediator || !context) return nullptr;
  return m_pCurveMediator->CreateSubViewRenderController(subViewID, *context);
}
