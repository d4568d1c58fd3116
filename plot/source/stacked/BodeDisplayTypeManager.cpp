#include "stacked/BodeDisplayTypeManager.h"

#include <algorithm>

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianFamilyDisplayTypeManagerImpl.h"
#include "cartesian/CartesianMediatorFaces.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/names/IIDServer.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeDataSourceLinkVisitor.h"
#include "stacked/StackedPropertyServers.h"

template class MediatorDisplayTypeManager<BodeCurveMediator>;
template class CartesianFamilyDisplayTypeManager<BodeCurveMediator>;

BodeDisplayTypeManager::BodeDisplayTypeManager(IPlotDoc& doc)
    : CartesianFamilyDisplayTypeManager(doc) {
  // The order matters: the link visitor and the property server need the mediator.
  m_sorter = std::make_unique<CartesianDrawingSorter>();
  m_policy = std::make_unique<CartesianMultiSelectionPolicy>();
  m_mediator = std::make_unique<BodeCurveMediator>(this, this, &doc);
  m_linkVisitor = std::make_unique<BodeDataSourceLinkVisitor>(doc, *this, m_mediator.get());
  if (auto make = StackedPropertyServers::Installed().makeBodeDisplayType)
    m_displayTypeProperty = make(&doc, m_mediator.get());
}

BodeDisplayTypeManager::~BodeDisplayTypeManager() {
  // The drawings go first: curve drawings unregister from the mediator as they leave.
  UnlinkAllDataSources();
  ReleaseXMarkerIntersectionSource();
  m_mediator.reset();
  m_policy.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_displayTypeProperty.reset();
}

void BodeDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitBode(*this);
}

void BodeDisplayTypeManager::GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                                                 const IPlotDrawing& drawing) const {
  const IPlotDataSource* source = drawing.GetDataSource();
  std::list<const IPlotDrawing*> all;
  if (source == nullptr || GetDrawings(source->GetID(), all) == 0) {
    out.push_back(&drawing);
    return;
  }
  // By drawing id, the same order on every run.
  all.sort([](const IPlotDrawing* a, const IPlotDrawing* b) {
    return a->GetDrawingID() < b->GetDrawingID();
  });
  out.insert(out.end(), all.begin(), all.end());
}

void* BodeDisplayTypeManager::GetInterface(const std::type_info& type) {
  return GetCartesianMediatorFace(m_mediator.get(), type);
}

void BodeDisplayTypeManager::DoCreateStockSources() {
  if (!KX_ASSERT(m_mediator && "m_mediator")) return;
  m_mediator->CreateStockSources();
  MakeXMarkerIntersectionSource(*this, m_mediator.get());
}
