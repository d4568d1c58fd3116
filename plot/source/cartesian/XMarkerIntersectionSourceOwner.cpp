/*
 * Creates the x-marker intersection source for a display-type manager and keeps a plain pointer to
 * it, while the manager's parts take ownership. The source is stored in the parts before it is
 * linked, so the manager links an object that already has its owner.
 */
#include "cartesian/XMarkerIntersectionSourceOwner.h"

#include <memory>

#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "plot/IPlotDoc.h"

void XMarkerIntersectionSourceOwner::MakeXMarkerIntersectionSource(
    BaseDisplayTypeManager& manager, ICartesianCursorMediator* mediator) {
  DisplayTypeParts* parts = manager.GetPartsForEdit();
  if (!KX_ASSERT(parts && "the manager keeps its parts until it is destroyed")) return;
  IPlotDoc& doc = manager.GetPlotDoc();
  auto source = std::make_unique<CartesianXMarkerPlotAnnotationDataSource>(
      doc.GetIDForStockSource(CartesianXMarkerPlotAnnotationDataSource::kStockName), &doc,
      mediator);
  // Taken before the move, which leaves the local pointer null; the link below needs it.
  m_xMarkerIntersectionDS = source.get();
  parts->xMarkerIntersectionSource = std::move(source);
  manager.LinkDataSource(*m_xMarkerIntersectionDS);
}
