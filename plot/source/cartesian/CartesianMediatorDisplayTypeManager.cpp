/*
 * Builds the parts of a display type around one curve mediator, then answers queries by forwarding
 * to it. MakeCartesianParts moves the mediator into the parts, and the other methods fetch it back
 * through GetCartesianMediator, so no pointer is kept here. Without a mediator, queries yield
 * null, zero or false and no stock sources are created.
 */
#include "cartesian/CartesianMediatorDisplayTypeManager.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

CartesianMediatorDisplayTypeManager::CartesianMediatorDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {}

DisplayTypeParts CartesianMediatorDisplayTypeManager::MakeCartesianParts(
    std::unique_ptr<CartesianCurveMediator> mediator) {
  DisplayTypeParts parts;
  parts.sorter = std::make_unique<CartesianDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  // The maker needs the raw pointer before the move below, after which get() would return null.
  // With no maker installed, displayTypeProperty keeps its default.
  if (auto make = CartesianPropertyServers::Installed().makeDisplayType)
    parts.displayTypeProperty = make(&GetPlotDoc(), mediator.get());
  parts.mediator = std::move(mediator);
  return parts;
}

CartesianCurveMediator* CartesianMediatorDisplayTypeManager::GetCartesianMediator() const {
  // The cast is unchecked: the parts must hold a CartesianCurveMediator, as those from
  // MakeCartesianParts do.
  return static_cast<CartesianCurveMediator*>(GetPartsMediator());
}

// The result travels as void*, so the caller must cast it back to exactly the pointer type it
// asked for. Bases are converted before the return because a base subobject may lie at another
// address than the mediator.
void* CartesianMediatorDisplayTypeManager::GetInterface(const std::type_info& type) {
  CartesianCurveMediator* mediator = GetCartesianMediator();
  if (type == typeid(ICartesianAxisGridController*))
    return mediator ? mediator->GetAxisGridController() : nullptr;
  if (type == typeid(ICartesianServiceProvider*))
    return mediator ? static_cast<ICartesianServiceProvider*>(mediator) : nullptr;
  if (type == typeid(CartesianCurveMediator*)) return mediator;
  if (type == typeid(BaseCartesianCurveMediator*))
    return mediator ? static_cast<BaseCartesianCurveMediator*>(mediator) : nullptr;
  return nullptr;
}

int CartesianMediatorDisplayTypeManager::GetCoordinateKind() const {
  return GetCartesianMediator() ? GetCoordinateSource()->GetCoordinateKind() : 0;
}

bool CartesianMediatorDisplayTypeManager::GetPlotCoordinateByScreen(
    std::vector<Value>& values, int x, int y, const IPlotRefreshContext& view) const {
  return GetCartesianMediator() &&
         GetCoordinateSource()->GetPlotCoordinateByScreen(values, x, y, view);
}

void CartesianMediatorDisplayTypeManager::DoCreateStockSources() {
  if (CartesianCurveMediator* mediator = GetCartesianMediator()) mediator->CreateStockSources();
}

std::unique_ptr<IPlotSubViewRenderController>
CartesianMediatorDisplayTypeManager::CreateSubViewController(long subViewID, IPlotView& view) {
  // This is a cross-cast: a view that is not also a refresh context gets no controller.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  CartesianCurveMediator* mediator = GetCartesianMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}

const IPlotCoordinate* CartesianMediatorDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(GetCartesianMediator());
}
