/*
 * Assembles the working parts of a stacked plot and hands them to the base class. The mediator is
 * the centre: the link visitor and the optional property server point to it, while the parts
 * structure owns it. Stock sources are made later, through the mediator.
 */
#include "stacked/StackedDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IStackedRows.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDataSourceLinkVisitor.h"
#include "stacked/StackedPropertyServers.h"

StackedDisplayTypeManager::StackedDisplayTypeManager(IPlotDoc& doc)
    : BaseStackedDisplayTypeManager(doc) {
  // This manager is passed to its own parts as manager, sub-view provider and source manipulator,
  // which works because its base classes are already constructed.
  SetParts(MakeParts(doc));
}

DisplayTypeParts StackedDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts = MakeStackParts();
  auto mediator = std::make_unique<StackedCurveMediator>(this, this, &doc);
  parts.linkVisitor = std::make_unique<StackedDataSourceLinkVisitor>(doc, *this, mediator.get());
  // The factory is optional; when none is installed, displayTypeProperty stays as MakeStackParts
  // left it.
  if (auto make = StackedPropertyServers::Installed().makeStackedDisplayType)
    parts.displayTypeProperty = make(&doc, mediator.get());
  // Moved last, since the visitor and the property server take their pointer from the local one.
  // The mediator object itself stays at the same address, so those pointers remain good.
  parts.mediator = std::move(mediator);
  return parts;
}

StackedCurveMediator* StackedDisplayTypeManager::GetStackedMediator() const {
  // The cast relies on MakeParts, which puts a StackedCurveMediator into the parts; a null pointer
  // stays null.
  return static_cast<StackedCurveMediator*>(GetPartsMediator());
}

void StackedDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitStacked(*this);
}

void StackedDisplayTypeManager::DoCreateStockSources() {
  StackedCurveMediator* mediator = GetStackedMediator();
  if (!KX_ASSERT_TEXT(mediator,
                      "A stacked plot has its stacked mediator to make the stock sources"))
    return;
  mediator->CreateStockSources();
  MakeXMarkerIntersectionSource(*this, mediator);
}
