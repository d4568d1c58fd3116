/*
 * Drags x-markers with the mouse and draws the X differences between neighbouring ones.
 * BeginXMarkerDrag records where mouse and marker started, DragXMarker redraws the marker at each
 * step without changing the data, and EndXMarkerDrag sends the final X value to the x-marker
 * manager as an edit. All three rely on the recorded start values, so a drag must begin before it
 * is moved or ended. While the dragging flag is set, the difference display is drawn in
 * exclusive-or mode, which lets a step remove it by drawing it again.
 */
#include "cartesian/BaseCartesianXMarkerMediator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/core/CRect.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeUtil.h"

ICartesianServiceProvider::~ICartesianServiceProvider() = default;
ICartesianCursorMediator::~ICartesianCursorMediator() = default;

namespace {

// The plot-wide attributes live under this id.
constexpr long kPlotWideID = -1;
// The module's "Command execution error, see details in message window".
constexpr int kCommandErrorMessage = 45305;

CartesianXMarkerDrawing* AsXMarkerDrawing(IPlotDrawing* drawing) {
  return dynamic_cast<CartesianXMarkerDrawing*>(drawing);
}

// Null when the view has no attribute server or the server has no such attribute, so callers must
// check.
const CartesianXMarkerGlobalRenderAttribute* GlobalAttribute(const IPlotRefreshContext& view) {
  const PlotAttributeServer* server = view.GetViewAttrServer();
  const CartesianXMarkerGlobalRenderAttribute* attribute = nullptr;
  if (server) server->GetAttrib(&attribute, kPlotWideID);
  return attribute;
}

// The pixel where a drag that started at startMouseX over a marker at startScreenX has got to.
int DraggedPixel(double startScreenX, int startMouseX, int mouseX) {
  // Keeps the distance between mouse and marker: a marker at 100 gripped at 103 goes to 120 when
  // the mouse reaches 123.
  return static_cast<int>(startScreenX - startMouseX + mouseX);
}

}  // namespace

BaseCartesianXMarkerMediator::BaseCartesianXMarkerMediator(IPlotDoc* doc, BaseCurveMediator* owner)
    : m_pDoc(doc), m_pOwner(owner) {}

BaseCartesianXMarkerMediator::~BaseCartesianXMarkerMediator() = default;

// Snapping to a curve's data point is tried first, the plain axis conversion second. NaN marks "no
// value yet" and is also the answer when both fail, so callers test for a finite result.
double BaseCartesianXMarkerMediator::ScreenToXValue(int pixel, const ICartesianCurveGroup& group,
                                                    IPlotRefreshContext& view) const {
  double x = std::numeric_limits<double>::quiet_NaN();
  const CartesianXMarkerGlobalRenderAttribute* pXGRA = GlobalAttribute(view);
  KX_ASSERT(pXGRA);
  if (pXGRA && pXGRA->GetSnapToV()) {
    // An owner that is no snap engine simply leaves x to the axis conversion.
    if (auto* snap = dynamic_cast<IPlotSnapEngine*>(m_pOwner)) {
      const CPlotSnappedData snapped = ProbeUtil::FindNearestHitInX(pixel, view, snap);
      std::vector<Value> values;
      // Only a hit on a data point that yields exactly two values counts; the first of them is
      // taken as X.
      if (snapped.m_kind == CPlotSnappedData::kCurveDataPoint && snapped.GetValues(values) == 2)
        x = values[0].GetValue();
    }
  }
  if (std::isnan(x)) {
    double si = 0;
    if (group.ScreenToSI(pixel, AXIS_X, view.GetScreenDevice(), view, si)) x = si;
  }
  return x;
}

int BaseCartesianXMarkerMediator::ClampToPlotRect(int pixel, const ICartesianCurveGroup& group,
                                                  const IPlotRefreshContext& view) const {
  CRect rect;
  group.GetGroupLayoutRect(rect, view);
  view.LogicalToScreenRect(view.GetScreenDevice(), rect);
  // std::clamp needs its lower bound not to exceed the upper, and the conversion to screen
  // coordinates may have swapped the edges.
  rect.NormalizeRect();
  return std::clamp(pixel, static_cast<int>(rect.left), static_cast<int>(rect.right));
}

std::list<const IPlotDrawing*> BaseCartesianXMarkerMediator::CollectXMarkerDrawings() const {
  const IDisplayTypeManager* manager = m_pDoc ? m_pDoc->GetDisplayTypeManager() : nullptr;
  return manager ? CartesianDrawingStats::CollectXMarkerDrawings(*manager)
                 : std::list<const IPlotDrawing*>();
}

void BaseCartesianXMarkerMediator::BeginXMarkerDrag(IPlotDrawing* xMarker, int mouseX,
                                                    IPlotRefreshContext& view) {
  CartesianXMarkerDrawing* drawing = AsXMarkerDrawing(xMarker);
  if (!KX_ASSERT(drawing && "An x-marker drag moves an x-marker drawing")) return;
  drawing->BeginDragMode();
  m_bDragging = true;
  m_dragStartMouseX = mouseX;
  ICartesianCurveGroup* pCurveGroup = GetCurveGroupForXMarker(xMarker);
  if (KX_ASSERT(pCurveGroup)) {
    // The marker's own pixel is kept apart from the mouse's, because the grip is seldom exactly on
    // the marker's line.
    double screenX = 0;
    const bool bOk = pCurveGroup->SIToScreen(drawing->GetDisplayedXValue().GetValue(), AXIS_X,
                                             view.GetScreenDevice(), view, screenX);
    KX_ASSERT(bOk);
    if (bOk) m_dragStartScreenX = screenX;
  }
  // Comes after the drag mode and the start values are set, so that the views redraw with the drag
  // state complete.
  if (m_pDoc) m_pDoc->RefreshAllViews(false, true);
}

bool BaseCartesianXMarkerMediator::DragXMarker(IPlotDrawing* xMarker, int mouseX,
                                               IPlotRefreshContext& view) {
  CartesianXMarkerDrawing* drawing = AsXMarkerDrawing(xMarker);
  ICartesianCurveGroup* pCurveGroup = GetCurveGroupForXMarker(xMarker);
  if (!KX_ASSERT(pCurveGroup) || !drawing) return false;
  // Clamped so that a mouse beyond the plot holds the marker at its edge.
  const int pixel = ClampToPlotRect(DraggedPixel(m_dragStartScreenX, m_dragStartMouseX, mouseX),
                                    *pCurveGroup, view);
  const double x = ScreenToXValue(pixel, *pCurveGroup, view);
  // Leaves before anything is drawn, so the pictures of the previous step stay whole for the next
  // one to remove.
  if (!std::isfinite(x)) return false;

  CScreen3DDevice* device = view.GetScreenDevice();
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return false;
  VKIRenderContext rc(df);
  rc.Set_FrontBufferDrawing(true);
  rc.Set_ZBuffering(false);
  rc.Set_XORDrawMode(true);
  const std::list<const IPlotDrawing*> xMarkers = CollectXMarkerDrawings();
  // Each picture drawn a second time in exclusive-or mode removes the first: the display and
  // the marker of the previous step go, those of the new place come.
  DrawDeltaXDisplay(device, view, xMarkers);
  drawing->DrawDraggedXMarker(device, &view);
  df->Flush();
  // The removal must come before this line and the new drawing after it: a picture repeated at
  // another place would not cancel the first. The units carry over, since only the number changes.
  drawing->SetDragValue(Value(x, drawing->GetDragValue().GetUnits()));
  drawing->DrawDraggedXMarker(device, &view);
  DrawDeltaXDisplay(device, view, xMarkers);
  df->Flush();
  return true;
}

void BaseCartesianXMarkerMediator::EndXMarkerDrag(IPlotDrawing* xMarker, int mouseX,
                                                  IPlotRefreshContext& view, bool cancelled) {
  CartesianXMarkerDrawing* drawing = AsXMarkerDrawing(xMarker);
  // Cleared ahead of every return, so that a cancelled drag also puts the difference display back
  // to normal drawing.
  m_bDragging = false;
  if (drawing) drawing->EndDragMode();
  const int pixel = DraggedPixel(m_dragStartScreenX, m_dragStartMouseX, mouseX);
  // The pixel is cut to a whole number, so a drag that never moved from 100.4 gives 100 and
  // differs by 0.4. Anything under one pixel therefore counts as no move, and neither it nor a
  // cancelled drag edits the x-marker.
  if (std::abs(pixel - m_dragStartScreenX) < 1.0 || cancelled) return;
  ICartesianCurveGroup* pCurveGroup = GetCurveGroupForXMarker(xMarker);
  if (!KX_ASSERT(pCurveGroup) || !drawing) return;
  // Computed afresh from the final mouse position, not taken from the last drag step.
  const double x = ScreenToXValue(ClampToPlotRect(pixel, *pCurveGroup, view), *pCurveGroup, view);
  const CartesianXMarkerDataSource* source = drawing->GetXMarkerDataSource();
  if (std::isfinite(x) && source && m_pDoc) {
    IPlotDisplayDataManager& dataMgr = m_pDoc->GetDataModel();
    AString error;
    const VelmarCommandError result =
        dataMgr.GetXMarkerMgrForEdit().EditCartesianXMarker(error, source->GetName(), x);
    // A refused edit leaves the x-marker where it was; the user hears why.
    if (result != velmar_cmd::kSuccess && !error.empty())
      PlotUtils::PostMessage(2, kCommandErrorMessage, -1, {error}, dataMgr.GetIPlotOwner());
  }
  // Reached after a refused edit as well, so the views are redrawn from the data whatever the
  // outcome.
  if (m_pDoc) m_pDoc->RefreshAllViews(true, false);
}

void BaseCartesianXMarkerMediator::DrawXMarkerIntersections(
    IDraw3DDevice* device, IPlotRefreshContext& view, Plot2DProbe* probe,
    const std::list<const IPlotDrawing*>& xMarkers) {
  // Emptied before the kind's own drawing receives the probe, so that no entries of the previous
  // drawing remain.
  if (probe) probe->Clear();
  DrawKindXMarkerIntersections(device, view, xMarkers, probe);
}

void BaseCartesianXMarkerMediator::DrawDeltaXDisplay(
    IDraw3DDevice* device, IPlotRefreshContext& view,
    const std::list<const IPlotDrawing*>& xMarkers) {
  const CartesianXMarkerGlobalRenderAttribute* pXGlobalRA = GlobalAttribute(view);
  if (!KX_ASSERT(pXGlobalRA)) return;
  const PlotAttributeServer* server = view.GetViewAttrServer();
  const PlotRenderAttribute* plot = nullptr;
  if (server) server->GetAttrib(&plot, kPlotWideID);
  // A difference needs two x-markers, and the display can be switched off for the whole plot.
  if (!plot || !pXGlobalRA->GetShow() || xMarkers.size() < 2) return;
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  VKIRenderContext rc(df);
  // DragXMarker calls this once before and once after changing the value; the first call removes
  // the old display only in this mode.
  if (m_bDragging) rc.Set_XORDrawMode(true);
  std::vector<const CartesianXMarkerDrawing*> sorted;
  for (const IPlotDrawing* d : xMarkers)
    if (const auto* x = dynamic_cast<const CartesianXMarkerDrawing*>(d)) sorted.push_back(x);
  // Sorted by current X, because a dragged marker may have passed another and so have new
  // neighbours. Markers at the same X keep their collected order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CartesianXMarkerDrawing* a, const CartesianXMarkerDrawing* b) {
                     return a->GetCurrentX() < b->GetCurrentX();
                   });
  // Pairs each marker with the next: positions 1, 4 and 9 give the differences 1 to 4 and 4 to 9.
  // Writing i + 1 < size avoids the unsigned wrap that size - 1 would have on an empty list.
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
    sorted[i]->DrawDeltaX(device, &view, *sorted[i + 1], m_bDragging);
}
