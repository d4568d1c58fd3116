/*
 * Holds the camera as one set of limits, m_limits, which the fit-all getter returns as stored and
 * the current getter returns made square. SetupDrawFun combines the square limits with the
 * laid-out rectangle, and GetViewportOfSubView derives its viewport from the same rectangle
 * through the same helper, so the two agree. Zooming, setting and reading a saved camera check new
 * limits before they replace the old ones. Without a layout attribute there is neither a context
 * nor a viewport.
 */
#include "polar/PolarPlotSubViewController.h"

#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_func.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/PlotSubViewController.h"
#include "polar/PolarPlotSubViewContext.h"

PolarPlotSubViewController::PolarPlotSubViewController(IPlotRefreshContext* view, long subViewID,
                                                       PlotAttributeServer* attrServer)
    : BasePlotSubViewController(subViewID, attrServer), m_pView(view) {}

PolarPlotSubViewController::~PolarPlotSubViewController() = default;

long PolarPlotSubViewController::GetControllerViewID() const {
  return m_pView != nullptr ? m_pView->GetViewID() : id::invalidID;
}

// The context is created with new and not kept here, so it belongs to the caller.
IVelContext* PolarPlotSubViewController::SetupDrawFun(IDraw3DDevice* device) {
  if (device == nullptr || device->GetDrawFun() == nullptr) return nullptr;
  const BasicLayoutAttribute* layout = GetLayoutAttribute();
  if (layout == nullptr) return nullptr;
  float x0, x1, y0, y1, z0, z1;
  // The viewport is square and the context uses these limits unchanged, so they must be the square
  // ones or the circle would be drawn as an ellipse. The depth values are not passed on.
  GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  return new PolarPlotSubViewContext(device, layout->GetLayoutRect(), x0, x1, y0, y1);
}

void PolarPlotSubViewController::GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1,
                                                         float& z0, float& z1) const {
  m_limits.GetLimits(x0, x1, y0, y1);
  z0 = 0.0f;
  z1 = 1.0f;
}

void PolarPlotSubViewController::GetCurrentCameraSettings(float& x0, float& x1, float& y0,
                                                          float& y1, float& z0, float& z1) const {
  GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  // Limits of -0.5..0.5 across and -0.2..0.4 up have ranges 1 and 0.6, so y is widened about 0.1
  // to -0.4..0.6.
  const float xr = x1 - x0, yr = y1 - y0;
  if (yr < xr) {
    const float c = (y0 + y1) / 2.0f;
    y0 = c - xr / 2.0f;
    y1 = c + xr / 2.0f;
  } else {
    const float c = (x0 + x1) / 2.0f;
    x0 = c - yr / 2.0f;
    x1 = c + yr / 2.0f;
  }
}

bool PolarPlotSubViewController::GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const {
  const BasicLayoutAttribute* pBLA = GetLayoutAttribute();
  if (!KX_ASSERT(pBLA)) return false;
  long width = 0, height = 0;
  // A device without a size gives an all-zero viewport, and the result is still true.
  if (device == nullptr || !device->GetDeviceSize(width, height)) width = height = 0;
  const RECT r = PolarPlotSubViewContext::SquareViewport(width, height, pBLA->GetLayoutRect());
  out = CRect(r.left, r.top, r.right, r.bottom);
  return true;
}

void PolarPlotSubViewController::WriteCamera(io::CBlock_func& cam) const {
  io::CBlock_func polCam(L"PolCam");
  // ReadCamera finds the values by position, so this order must match the one there.
  for (float v : {m_limits.x0, m_limits.x1, m_limits.y0, m_limits.y1, m_spare[0], m_spare[1]})
    polCam << static_cast<double>(v);
  cam << polCam;
}

void PolarPlotSubViewController::ReadCamera(io::CBlock_func& cam) {
  KX_ASSERT(m_interactiveDragRefCount == 0);
  KX_ASSERT(m_bInInteractiveDrag == 0);
  io::CBlock_func polCam(L"PolCam");
  cam >> polCam;
  // A missing block is accepted: the camera stays as it is and the found state is reset.
  if (!cam.Found()) {
    cam.ResetFound();
    return;
  }
  // Each value is read at its own place, so that a damaged one moves no other.
  Camera limits = m_limits;
  // The limits take places 0 to 3 and the spares 4 and 5. The limits are read into a copy that
  // replaces m_limits only after the check below, while the spares go straight into their members
  // and stay even when the limits are dropped.
  std::size_t at = 0;
  for (float* limit : {&limits.x0, &limits.x1, &limits.y0, &limits.y1})
    ReadCameraReal(polCam, at++, SavedReal::kLimit, *limit);
  for (float& spare : m_spare) ReadCameraReal(polCam, at++, SavedReal::kSpare, spare);
  // A damaged file must not reach the projection: its camera is dropped, and that is said.
  if (WhySavedUnusable(limits) != nullptr) {
    PostCameraRepaired(L"PolCam", limits, m_limits);
    return;
  }
  m_limits = limits;
}

void PolarPlotSubViewController::SetFitAllCameraSettings(float x0, float x1, float y0, float y1,
                                                         bool fitAll) {
  const Camera camera{x0, x1, y0, y1};
  // With fitAll the check has no effect, because ResetToFitAll overwrites the stored limits at
  // once.
  if (const char* why = WhyUnusable(camera); why && !fitAll) {
    VelDebug(PlotSubViewController::kPlotDebugChannel, 1, L"View window refused: %s\n",
             AString::FromUtf8(why).c_str());
    return;
  }
  m_limits = camera;
  if (fitAll) ResetToFitAll();
}

// The depth range and the last flag are ignored: depth is reported as 0 to 1, and PrepareZoom gets
// true for both its flags whatever the caller passed.
void PolarPlotSubViewController::SetCurrentCameraSettings(float x0, float x1, float y0, float y1,
                                                          float, float, bool) {
  // A refused zoom leaves the old camera in place.
  if (PlotSubViewController::PrepareZoom(x0, x1, y0, y1, true, true))
    m_limits = Camera{x0, x1, y0, y1};
}

void PolarPlotSubViewController::ResetToFitAll() { m_limits = kChartCamera; }

// Null when there is no view or when the view is not an IPlotView.
IPlotView* PolarPlotSubViewController::GetView() const { return dynamic_cast<IPlotView*>(m_pView); }
