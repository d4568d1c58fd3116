#include "stacked/BaseStackedDisplayTypeManager.h"

#include "kxcore/id/Ids.h"
#include "plot/EDockMode.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "stacked/BaseStackedCurveMediator.h"

BaseStackedDisplayTypeManager::BaseStackedDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {}

BaseStackedDisplayTypeManager::~BaseStackedDisplayTypeManager() = default;

int BaseStackedDisplayTypeManager::GetDefaultLegendDockMode() const { return DM_LEFT; }

void BaseStackedDisplayTypeManager::GetDisallowedLegendDockModes(std::set<int>& modes) const {
  modes.clear();
  modes.insert(DM_NONE);
}

bool BaseStackedDisplayTypeManager::IsLegendTransposed(const ILegendDataSource&) const {
  return false;
}

long BaseStackedDisplayTypeManager::GetStackSubViewID(long stackID) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator ? mediator->GetStackSubViewID(stackID) : id::invalidID;
}

const ICurveDrawingMapper* BaseStackedDisplayTypeManager::GetCurveDrawingMapper() const {
  return GetStackMediator();
}

const ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainer() const {
  return GetStackMediator();
}

ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainerForEdit() {
  return GetStackMediator();
}

bool BaseStackedDisplayTypeManager::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                                     long curveDrawingID) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetValuesAtSweep(values, sweep, curveDrawingID);
}

bool BaseStackedDisplayTypeManager::GetScreenYOfZero(double& y, long curveDrawingID) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetScreenYOfZero(y, curveDrawingID);
}

bool BaseStackedDisplayTypeManager::GetScreenCoordinateByPlot(
    int& x, int& y, const std::vector<Value>& values, long curveDrawingID,
    const IPlotRefreshContext& view) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

bool BaseStackedDisplayTypeManager::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                          const IPlotRefreshContext& view,
                                                          bool allowOutside) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}

int BaseStackedDisplayTypeManager::GetCoordinateNames(
    std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator ? mediator->GetCoordinateNames(names) : 0;
}

int BaseStackedDisplayTypeManager::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                                long curveDrawingID) const {
  indices.clear();
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator ? mediator->GetCoordinateIndicesForCurve(indices, curveDrawingID) : 0;
}

bool BaseStackedDisplayTypeManager::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                                       unsigned& component,
                                                       long curveDrawingID) const {
  points.clear();
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetCurveDataPoints(points, component, curveDrawingID);
}

bool BaseStackedDisplayTypeManager::GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                                                         const std::vector<Value>& point) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator && mediator->GetSweepValueAtPoint(sweep, curveDrawingID, point);
}

std::unique_ptr<IPlotSubViewRenderController>
BaseStackedDisplayTypeManager::CreateSubViewController(long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  BaseStackedCurveMediator* mediator = GetStackMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}
