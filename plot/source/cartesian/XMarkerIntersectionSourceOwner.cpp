#include "cartesian/XMarkerIntersectionSourceOwner.h"

#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/names/IIDServer.h"
#include "plot/IPlotDoc.h"

XMarkerIntersectionSourceOwner::XMarkerIntersectionSourceOwner() = default;

XMarkerIntersectionSourceOwner::~XMarkerIntersectionSourceOwner() = default;

void XMarkerIntersectionSourceOwner::MakeXMarkerIntersectionSource(
    BaseDisplayTypeManager& manager, ICartesianCursorMediator* mediator) {
  IPlotDoc& doc = manager.GetPlotDoc();
  m_xMarkerIntersectionDS = std::make_unique<CartesianXMarkerPlotAnnotationDataSource>(
      doc.GetDocIDServer().GetNewID(), &doc, mediator);
  manager.LinkDataSource(*m_xMarkerIntersectionDS);
}

void XMarkerIntersectionSourceOwner::ReleaseXMarkerIntersectionSource() {
  m_xMarkerIntersectionDS.reset();
}
