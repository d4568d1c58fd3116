/*
 * Ties a delta marker's data source to a plot drawing and hands that drawing to visitors.
 */
#include "engine/CDeltaMarkerDrawing.h"

#include "engine/DrawingPropertyServers.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IPlotDrawingVisitor.h"

CDeltaMarkerDrawing::CDeltaMarkerDrawing(const long& drawingID, IDeltaMarkerDataSource* source,
                                         IPlotDoc* doc)
    : UnpaintedPlotDrawing(drawingID, doc), m_pDeltaMarkerSource(source) {
  // Without an installed factory no property server is set here. The factory receives this object
  // while it is still under construction.
  if (auto make = DrawingPropertyServers::Installed().makeDeltaMarker)
    SetPropertyServer(make(doc, source, this));
}

CDeltaMarkerDrawing::~CDeltaMarkerDrawing() = default;

const IPlotDataSource* CDeltaMarkerDrawing::GetDataSource() const { return m_pDeltaMarkerSource; }

void CDeltaMarkerDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDeltaMarkerDrawing(*this);
}
