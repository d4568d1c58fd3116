#include "stacked/BaseStackedDisplayTypeManager.h"

#include "kxcore/id/Ids.h"
#include "plot/EDockMode.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "stacked/BaseStackedCurveMediator.h"

BaseStackedDisplayTypeManager::BaseStackedDisplayTypeManager(IPlotDoc& doc)
    : OwnedPartsDisplayTypeManager<BaseDisplayTypeManager>(doc) {}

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
