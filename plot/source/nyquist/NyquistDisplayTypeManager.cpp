/*
 * Assembles a Nyquist plot from a curve group inside a Cartesian mediator and a link visitor tied
 * to that mediator, and hands the set to the base.
 */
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
    : CartesianMediatorDisplayTypeManager(doc) {
  // Done in the body because the parts receive `this` in several roles, which needs a constructed
  // base.
  SetParts(MakeParts(doc));
}

DisplayTypeParts NyquistDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  auto mediator = std::make_unique<CartesianCurveMediator>(
      this, &doc, std::make_unique<NyquistCurveGroup>(this, &doc, this));
  // The visitor must be made before the mediator is moved into the parts; after the move, get()
  // would return null.
  auto linkVisitor = std::make_unique<NyquistDataSourceLinkVisitor>(doc, *this, mediator.get());
  DisplayTypeParts parts = MakeCartesianParts(std::move(mediator));
  parts.linkVisitor = std::move(linkVisitor);
  return parts;
}

void NyquistDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitNyquist(*this);
}
