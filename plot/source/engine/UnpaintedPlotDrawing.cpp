/*
 * Supplies the compiled parts of a drawing without graphics: the base gets a null third argument,
 * and screen probes return an empty pointer.
 */
#include "engine/UnpaintedPlotDrawing.h"

#include "plot/IPlotProbeHit.h"

UnpaintedPlotDrawing::UnpaintedPlotDrawing(long drawingID, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr) {}

UnpaintedPlotDrawing::~UnpaintedPlotDrawing() = default;

std::unique_ptr<IPlotProbeHit> UnpaintedPlotDrawing::ProbeForScreen(int, int, CScreen3DDevice*,
                                                                    IPlotRefreshContext&) {
  return nullptr;
}
