#include "nyquist/NyquistDisplayTypeManager.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "nyquist/NyquistCurveGroup.h"
#include "nyquist/NyquistDataSourceLinkVisitor.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

NyquistDisplayTypeManager::NyquistDisplayTypeManager(IPlotDoc& doc)
    : MediatorDisplayTypeManager(doc) {
  m_sorter = std::make_unique<CartesianDrawingSorter>();
  m_policy = std::make_unique<CartesianMultiSelectionPolicy>();
  m_mediator = std::make_unique<CartesianCurveMediator>(
      this, &doc, std::make_unique<NyquistCurveGroup>(this, &doc, this));
  m_linkVisitor = std::make_unique<NyquistDataSourceLinkVisitor>(doc, *this, m_mediator.get());
  if (auto make = CartesianPropertyServers::Installed().makeDisplayType)
    m_displayTypeProperty = make(&doc, m_mediator.get());
}

NyquistDisplayTypeManager::~NyquistDisplayTypeManager() {
  // The drawings go first: curve drawings unregister from the mediator as they leave.
  UnlinkAllDataSources();
  m_displayTypeProperty.reset();
  m_policy.reset();
  m_mediator.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
}

void NyquistDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitNyquist(*this);
}

void* NyquistDisplayTypeManager::GetInterface(const std::type_info& type) {
  if (type == typeid(ICartesianAxisGridController*))
    return m_mediator ? m_mediator->GetAxisGridController() : nullptr;
  if (type == typeid(ICartesianServiceProvider*))
    return m_mediator ? static_cast<ICartesianServiceProvider*>(m_mediator.get()) : nullptr;
  if (type == typeid(CartesianCurveMediator*)) return m_mediator.get();
  if (type == typeid(BaseCartesianCurveMediator*))
    return m_mediator ? static_cast<BaseCartesianCurveMediator*>(m_mediator.get()) : nullptr;
  return nullptr;
}

const IPlotCoordinate* NyquistDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(m_mediator.get());
}

bool NyquistDisplayTypeManager::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                          const IPlotRefreshContext& view) const {
  return m_mediator && GetCoordinateSource()->GetPlotCoordinateByScreen(values, x, y, view);
}

void NyquistDisplayTypeManager::DoCreateStockSources() {
  if (m_mediator) m_mediator->CreateStockSources();
}

std::unique_ptr<IPlotSubViewRenderController> NyquistDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  if (!m_mediator || !context) return nullptr;
  return m_mediator->CreateSubViewRenderController(subViewID, *context);
}
