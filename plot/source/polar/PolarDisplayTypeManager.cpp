#include "polar/PolarDisplayTypeManager.h"

#include "engine/MediatorDisplayTypeManagerImpl.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotSubViewRenderController.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDataSourceLinkVisitor.h"
#include "polar/PolarDrawingSorter.h"
#include "polar/PolarMultiSelectionPolicy.h"
#include "polar/PolarPropertyServers.h"

template class MediatorDisplayTypeManager<PolarCurveMediator>;

PolarDisplayTypeManager::PolarDisplayTypeManager(IPlotDoc& doc, int plotType)
    : MediatorDisplayTypeManager(doc), m_plotType(plotType) {
  // The order matters: the link visitor needs the mediator.
  m_policy = std::make_unique<PolarMultiSelectionPolicy>();
  m_sorter = std::make_unique<PolarDrawingSorter>();
  m_mediator = std::make_unique<PolarCurveMediator>(this, &doc, plotType, this);
  m_linkVisitor =
      std::make_unique<PolarDataSourceLinkVisitor>(doc, *this, m_mediator.get(), plotType);
  if (auto make = PolarPropertyServers::Installed().makeDisplayType)
    m_displayTypeProperty = make(&doc, plotType);
}

PolarDisplayTypeManager::~PolarDisplayTypeManager() {
  // The drawings go first: no drawing may outlive the curve group it belongs to.
  UnlinkAllDataSources();
  m_policy.reset();
  m_mediator.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_displayTypeProperty.reset();
}

void PolarDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitPolar(*this);
}

void* PolarDisplayTypeManager::GetInterface(const std::type_info& type) {
  PolarCurveGroup* group = m_mediator ? m_mediator->GetPolarCurveGroup() : nullptr;
  if (type == typeid(ICartesianAxisGridController*))
    return group ? static_cast<ICartesianAxisGridController*>(group) : nullptr;
  if (type == typeid(PolarCurveMediator*)) return m_mediator.get();
  if (type == typeid(IPolarCurveMediator*))
    return m_mediator ? static_cast<IPolarCurveMediator*>(m_mediator.get()) : nullptr;
  return nullptr;
}

void PolarDisplayTypeManager::DoCreateStockSources() {
  if (m_mediator) m_mediator->CreateLegendDataSource();
}

std::unique_ptr<IPlotSubViewRenderController> PolarDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  return m_mediator ? m_mediator->CreateSubViewRenderController(subViewID, view) : nullptr;
}

int PolarDisplayTypeManager::GetCoordinateKind() const {
  return PolarCurveGroup::CoordinateKindOf(m_plotType);
}

bool PolarDisplayTypeManager::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                        const IPlotRefreshContext& view) const {
  return m_mediator && m_mediator->GetPlotCoordinateByScreen(values, x, y, view);
}

const IPlotCoordinate* PolarDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(m_mediator.get());
}
