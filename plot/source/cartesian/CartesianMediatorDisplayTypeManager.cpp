#include "cartesian/CartesianMediatorDisplayTypeManager.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianFamilyDisplayTypeManagerImpl.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

template class MediatorDisplayTypeManager<CartesianCurveMediator>;
template class CartesianFamilyDisplayTypeManager<CartesianCurveMediator>;

CartesianMediatorDisplayTypeManager::CartesianMediatorDisplayTypeManager(IPlotDoc& doc)
    : CartesianFamilyDisplayTypeManager(doc) {
  m_sorter = std::make_unique<CartesianDrawingSorter>();
  m_policy = std::make_unique<CartesianMultiSelectionPolicy>();
}

CartesianMediatorDisplayTypeManager::~CartesianMediatorDisplayTypeManager() = default;

void CartesianMediatorDisplayTypeManager::MakeDisplayTypeProperty() {
  if (auto make = CartesianPropertyServers::Installed().makeDisplayType)
    m_displayTypeProperty = make(&GetPlotDoc(), m_mediator.get());
}

void CartesianMediatorDisplayTypeManager::ReleaseParts() {
  m_displayTypeProperty.reset();
  m_policy.reset();
  m_mediator.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
}

void* CartesianMediatorDisplayTypeManager::GetInterface(const std::type_info& type) {
  if (type == typeid(ICartesianAxisGridController*))
    return m_mediator ? m_mediator->GetAxisGridController() : nullptr;
  if (type == typeid(ICartesianServiceProvider*))
    return m_mediator ? static_cast<ICartesianServiceProvider*>(m_mediator.get()) : nullptr;
  if (type == typeid(CartesianCurveMediator*)) return m_mediator.get();
  if (type == typeid(BaseCartesianCurveMediator*))
    return m_mediator ? static_cast<BaseCartesianCurveMediator*>(m_mediator.get()) : nullptr;
  return nullptr;
}

int CartesianMediatorDisplayTypeManager::GetCoordinateKind() const {
  return m_mediator ? GetCoordinateSource()->GetCoordinateKind() : 0;
}

bool CartesianMediatorDisplayTypeManager::GetPlotCoordinateByScreen(
    std::vector<Value>& values, int x, int y, const IPlotRefreshContext& view) const {
  return m_mediator && GetCoordinateSource()->GetPlotCoordinateByScreen(values, x, y, view);
}

void CartesianMediatorDisplayTypeManager::DoCreateStockSources() {
  if (m_mediator) m_mediator->CreateStockSources();
}
