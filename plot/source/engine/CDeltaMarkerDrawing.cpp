#include "engine/CDeltaMarkerDrawing.h"

#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotProbeHit.h"

CDeltaMarkerDrawing::CDeltaMarkerDrawing(const long& drawingID, IDeltaMarkerDataSource* source,
                                         IPlotDoc* doc)
    // Not yet: the delta marker's property server comes with the property pages
    // («note and marker servers»); until then it offers none.
    : BasePlotDrawing(drawingID, doc, nullptr), m_pDeltaMarkerSource(source) {}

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
