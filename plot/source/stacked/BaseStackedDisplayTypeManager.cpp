#include "stacked/BaseStackedDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMediatorFaces.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/EDockMode.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "stacked/BaseStackedCurveMediator.h"

namespace {

// The axis row of a stacked plot gives its grid and Y axis back to the view when the last
// curve row goes, and the view takes them last: drawn in the order they were made, the grid
// stays under the axes, as in a plot that never had the rows, and as the plot loaded again.
class StackedDrawingSorter : public CartesianDrawingSorter {
 protected:
  bool HeaderInCreationOrder() const override { return true; }
};

}  // namespace

BaseStackedDisplayTypeManager::BaseStackedDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {
  SetParts(MakeStackParts());
}

DisplayTypeParts BaseStackedDisplayTypeManager::MakeStackParts() {
  DisplayTypeParts parts;
  parts.sorter = std::make_unique<StackedDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  parts.curvesLeaveMediatorAsDestroyed = true;
  return parts;
}

BaseStackedCurveMediator* BaseStackedDisplayTypeManager::GetStackMediator() const {
  return static_cast<BaseStackedCurveMediator*>(GetPartsMediator());
}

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

bool BaseStackedDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  if (BaseStackedCurveMediator* mediator = GetStackMediator())
    mediator->SynchronizeForCommand(command);
  return BaseDisplayTypeManager::BroadcastToDrawings(command);
}

bool BaseStackedDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (BaseStackedCurveMediator* mediator = GetStackMediator()) mediator->Synchronize(command);
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

const ICurveMediator* BaseStackedDisplayTypeManager::GetCurveMediator() const {
  KX_ASSERT_TEXT(GetStackMediator(), "GetStackMediator()");
  return GetStackMediator();
}

ICurveMediator* BaseStackedDisplayTypeManager::GetCurveMediatorForEdit() {
  KX_ASSERT_TEXT(GetStackMediator(), "GetStackMediator()");
  return GetStackMediator();
}

void* BaseStackedDisplayTypeManager::GetInterface(const std::type_info& type) {
  BaseStackedCurveMediator* mediator = GetStackMediator();
  if (mediator != nullptr && type == typeid(IStackedRows*))
    return static_cast<IStackedRows*>(mediator);
  return GetCartesianMediatorFace(mediator, type);
}

const ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainer() const {
  return GetStackMediator();
}

ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainerForEdit() {
  return GetStackMediator();
}

std::unique_ptr<IPlotSubViewRenderController>
BaseStackedDisplayTypeManager::CreateSubViewController(long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  BaseStackedCurveMediator* mediator = GetStackMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}

const IPlotCoordinate* BaseStackedDisplayTypeManager::GetCoordinateSource() const {
  return GetStackMediator();
}
