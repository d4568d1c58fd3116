/*
 * Ties each source to one mediator's curve group, ignoring which source is asked about.
 */
#include "cartesian/CartesianMediatorDataSourceLinkVisitor.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"

// The mediator is kept as a plain pointer and not owned, so it must outlive the lookups made
// through this visitor.
CartesianMediatorDataSourceLinkVisitor::CartesianMediatorDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CartesianCurveMediator* mediator,
    bool xMarkers)
    : BaseCartesianDataSourceLinkVisitor(doc, manipulator, mediator, xMarkers ? mediator : nullptr),
      m_pCartesianMediator(mediator) {}

CartesianMediatorDataSourceLinkVisitor::~CartesianMediatorDataSourceLinkVisitor() = default;

ICurveGroup* CartesianMediatorDataSourceLinkVisitor::GetCurveGroupForSource(
    const IPlotDataSource&) {
  return m_pCartesianMediator != nullptr ? m_pCartesianMediator->GetCurveGroup() : nullptr;
}
