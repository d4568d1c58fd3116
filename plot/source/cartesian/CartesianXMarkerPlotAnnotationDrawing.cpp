/*
 * Draws what the x-markers share in the overlay pass and turns a click on a drawn tag into a hit
 * on its curve. The two halves meet in the view's Plot2DProbe: DrawOverlay empties it and has the
 * mediator fill it while drawing, and ProbeForScreen later looks the clicked pixel up in it. A
 * click is thus answered from what overlay drawing has registered for that view, not from a fresh
 * computation of the crossings.
 */
#include "cartesian/CartesianXMarkerPlotAnnotationDrawing.h"

#include <list>

#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianCursorMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeCurveHit.h"

CartesianXMarkerPlotAnnotationDrawing::CartesianXMarkerPlotAnnotationDrawing(
    long drawingID, CartesianXMarkerPlotAnnotationDataSource* source, IPlotDoc* doc)
    : BaseStageDrawing(drawingID, source, doc), m_pAnnotationSource(source) {}

CartesianXMarkerPlotAnnotationDrawing::~CartesianXMarkerPlotAnnotationDrawing() = default;

AString CartesianXMarkerPlotAnnotationDrawing::GetName() const {
  return L"CartesianXMarkerPlotAnnotationDrawing";
}

AString CartesianXMarkerPlotAnnotationDrawing::GetTypeName() const {
  return L"Renderer for Marker intersection tags";
}

// The result is true on every path: a missing device, context, document or mediator means there is
// nothing to draw, not a failure.
bool CartesianXMarkerPlotAnnotationDrawing::DrawOverlay(IDraw3DDevice* device,
                                                        IPlotRefreshContext* context) {
  IPlotDoc* doc = GetPlotDoc();
  ICartesianCursorMediator* mediator =
      m_pAnnotationSource != nullptr ? m_pAnnotationSource->GetXMarkerMediator() : nullptr;
  if (device == nullptr || context == nullptr || doc == nullptr || mediator == nullptr) return true;
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  if (manager == nullptr) return true;
  // One collection per pass, shared by the tags and the delta-x displays. An x-marker hidden
  // in this view takes its tags and delta-x displays with it.
  std::list<const IPlotDrawing*> xMarkers = CartesianDrawingStats::CollectXMarkerDrawings(*manager);
  xMarkers.remove_if(
      [&](const IPlotDrawing* xMarker) { return !context->IsDrawingVisibleInView(xMarker); });
  // The tags are registered afresh on every pass.
  Plot2DProbe* probe = GetViewProbeData(context);
  // Without this, tags of an earlier pass would still answer clicks at their old places. The probe
  // goes to the intersection call but not to the delta-x call.
  probe->Clear();
  mediator->DrawXMarkerIntersections(device, *context, probe, xMarkers);
  mediator->DrawDeltaXDisplay(device, *context, xMarkers);
  return true;
}

std::unique_ptr<IPlotProbeHit> CartesianXMarkerPlotAnnotationDrawing::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& plotCtxt) {
  IPlotDoc* doc = GetPlotDoc();
  if (doc == nullptr) return nullptr;
  Plot2DProbe* probe = GetViewProbeData(&plotCtxt);
  // Converts x and y in place, so it has to come before the probe lookup, which works on the
  // converted values.
  plotCtxt.ScreenToDevice(device, x, y);
  std::list<ProbeInfo> hits;
  // The tags answer on their drawn pixels only: they are registered where a press names them.
  if (!probe->ProbeScreenCoordinates(device, x, y, 0, hits)) return nullptr;
  // The first hit that leads to a curve visible in this view wins; one that fails a test is passed
  // over for the next.
  for (const ProbeInfo& hit : hits) {
    // A tag's key: the curve drawing's id and the tag's own.
    if (hit.ids.size() != 2) continue;
    const long partID = hit.ids.front();
    if (!KX_ASSERT(partID != id::invalidID)) continue;
    ICurveManager* curves = doc->GetCurveManagerForEdit();
    // Without the manager no later hit could be resolved either, so the search ends here instead
    // of moving on.
    if (curves == nullptr) {
      KX_ASSERT(!ACHAR("Cannot find curve manager"));
      return nullptr;
    }
    ICurveDrawing* pDwg = curves->FindCurveDrawingForEdit(partID);
    if (pDwg == nullptr) {
      KX_ASSERT(!ACHAR("Cannot find curve drawing"));
      continue;
    }
    if (!KX_ASSERT(plotCtxt.IsDrawingVisibleInView(pDwg))) continue;
    return std::make_unique<ProbeCurveHit>(pDwg);
  }
  return nullptr;
}
