#include "engine/CDeltaMarkerDrawing.h"

#include "engine/DrawingPropertyServers.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotProbeHit.h"

CDeltaMarkerDrawing::CDeltaMarkerDrawing(const long& drawingID, IDeltaMarkerDataSource* source,
                                         IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr), m_pDeltaMarkerSource(source) {
  if (auto make = DrawingPropertyServers::Installed().makeDeltaMarker)
    SetPropertyServer(make(doc, source, this));
}

CDeltaMarkerDrawing::~CDeltaMarkerDrawing() = default;

bool CDeltaMarkerDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

const IPlotDataSource* CDeltaMarkerDrawing::GetDataSource() const { return m_pDeltaMarkerSource; }

void CDeltaMarkerDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDeltaMarkerDrawing(*this);
}

std::unique_ptr<IPlotProbeHit> CDeltaMarkerDrawing::ProbeForScreen(int, int, CScreen3DDevice*,
                                                                   IPlotRefreshContext&) {
  return nullptr;
}
