/*
 * Assembles the parts of the Bode display type and passes requests on to its mediator. The
 * constructor builds the parts once; the mediator among them then makes the stock sources and
 * sub-view controllers and answers coordinate queries. Selection is worked out here, so that
 * picking a trace in one half picks it in both.
 */
#include "stacked/BodeDisplayTypeManager.h"

#include <algorithm>

#include "cartesian/CartesianDrawingSorter.h"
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

BodeDisplayTypeManager::BodeDisplayTypeManager(IPlotDoc& doc) : BaseDisplayTypeManager(doc) {
  SetParts(MakeParts(doc));
}

DisplayTypeParts BodeDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts;
  parts.sorter = std::make_unique<CartesianDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  // Made before the link visitor and the property, which both take its raw pointer. This manager
  // serves as display type manager and as sub-view provider.
  auto mediator = std::make_unique<BodeCurveMediator>(this, this, &doc);
  parts.linkVisitor = std::make_unique<BodeDataSourceLinkVisitor>(doc, *this, mediator.get());
  // The factory is optional; without one the property part is left as it was constructed.
  if (auto make = StackedPropertyServers::Installed().makeBodeDisplayType)
    parts.displayTypeProperty = make(&doc, mediator.get());
  // Moved last because the local pointer is null afterwards; the raw pointers handed out above
  // still point to the same object.
  parts.mediator = std::move(mediator);
  return parts;
}

BodeCurveMediator* BodeDisplayTypeManager::GetBodeMediator() const {
  // The cast is unchecked and relies on MakeParts installing a BodeCurveMediator.
  return static_cast<BodeCurveMediator*>(GetPartsMediator());
}

void BodeDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitBode(*this);
}

void BodeDisplayTypeManager::GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                                                 const IPlotDrawing& drawing) const {
  const IPlotDataSource* source = drawing.GetDataSource();
  std::list<const IPlotDrawing*> all;
  // Both halves' drawings share the source, so the lookup finds the pair. A drawing without a
  // source, or with none registered, is selected alone.
  if (source == nullptr || GetDrawings(source->GetID(), all) == 0) {
    out.push_back(&drawing);
    return;
  }
  // By drawing id, the same order on every run.
  all.sort([](const IPlotDrawing* a, const IPlotDrawing* b) {
    // Ids 12 and 7 come out as 7, 12, appended after what the list already holds.
    return a->GetDrawingID() < b->GetDrawingID();
  });
  out.insert(out.end(), all.begin(), all.end());
}

void* BodeDisplayTypeManager::GetInterface(const std::type_info& type) {
  return GetCartesianMediatorFace(GetBodeMediator(), type);
}

void BodeDisplayTypeManager::DoCreateStockSources() {
  BodeCurveMediator* mediator = GetBodeMediator();
  if (!KX_ASSERT(mediator && "mediator")) return;
  mediator->CreateStockSources();
  MakeXMarkerIntersectionSource(*this, mediator);
}

std::unique_ptr<IPlotSubViewRenderController> BodeDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  // A view that is no refresh context gives null here, and the caller then gets no controller.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  BodeCurveMediator* mediator = GetBodeMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}

const IPlotCoordinate* BodeDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(GetBodeMediator());
}
