/*
 * Builds the drawing state of a sub-view pass on a device's draw function. The drawing
 * constructors go through Setup, which turns a logical viewport and an optional clip into a device
 * rectangle and matching limits, and then Make creates the model-view, viewport and projection
 * contexts. Initialize skips Setup and hands its rectangle and limits to Make unchanged. The
 * contexts live as long as this object.
 */
#include "engine/PlotSubViewContext.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"

namespace {

using viewport_math::kLogicalExtent;

void DeviceSize(const IDraw3DDevice* device, long& width, long& height) {
  width = height = 0;
  if (device == nullptr || !device->GetDeviceSize(width, height)) width = height = 0;
}

// Lies to the right of the device and above its top edge: a width of 800 gives left 810 and right
// 1800.
RECT OffDevice(long width) { return RECT{width + 10, -10, width + 1000, -100}; }

}  // namespace

PlotSubViewContext::PlotSubViewContext() = default;

// Taking the device size as the limits makes one unit one pixel: 800 by 600 gives 0..800 and
// 0..600. Setup narrows these limits when there is a clip.
PlotSubViewContext::PlotSubViewContext(IDraw3DDevice* device, const RECT* clip) {
  long width = 0, height = 0;
  DeviceSize(device, width, height);
  Setup(device, RECT{0, 0, kLogicalExtent, kLogicalExtent}, 0, static_cast<double>(width), 0,
        static_cast<double>(height), clip);
}

PlotSubViewContext::PlotSubViewContext(IDraw3DDevice* device, const RECT& layout, double x0,
                                       double x1, double y0, double y1, const RECT* clip) {
  Setup(device, layout, x0, x1, y0, y1, clip);
}

PlotSubViewContext::PlotSubViewContext(IDraw3DDevice* device, double x0, double x1, double y0,
                                       double y1, const RECT* clip) {
  Setup(device, RECT{0, 0, kLogicalExtent, kLogicalExtent}, x0, x1, y0, y1, clip);
}

// Has to return the object as it is built: the declared destructor suppresses moving and the
// unique_ptr members rule out copying.
PlotSubViewContext PlotSubViewContext::LogicalSpace(IDraw3DDevice* device, const RECT* clip) {
  const auto e = static_cast<double>(kLogicalExtent);
  return PlotSubViewContext(device, 0.0, e, 0.0, e, clip);
}

// The resets fix the order: the model-view, made first, goes last. Left to the members, the
// projection would go before the viewport.
PlotSubViewContext::~PlotSubViewContext() {
  m_viewport.reset();
  m_projection.reset();
  m_modelView.reset();
}

void PlotSubViewContext::Initialize(IDraw3DDevice* device, const RECT& deviceRect, double x0,
                                    double x1, double y0, double y1, double nearVal,
                                    double farVal) {
  // A Make that found no draw function leaves all three pointers null, so Initialize may still be
  // called afterwards.
  if (!KX_ASSERT(!m_modelView && "a sub-view context is initialised once")) return;
  if (!KX_ASSERT(!m_viewport && "a sub-view context has one viewport")) return;
  if (!KX_ASSERT(!m_projection && "a sub-view context has one projection")) return;
  Make(device, deviceRect, x0, x1, y0, y1, nearVal, farVal);
}

void PlotSubViewContext::Setup(IDraw3DDevice* device, const RECT& logicalViewport, double x0,
                               double x1, double y0, double y1, const RECT* clip) {
  long width = 0, height = 0;
  DeviceSize(device, width, height);
  viewport_math::Limits limits{x0, x1, y0, y1};
  RECT deviceRect;
  if (clip == nullptr) {
    deviceRect = viewport_math::LogicalToDeviceRect(width, height, logicalViewport);
  } else {
    KX_ASSERT(logicalViewport.top <= logicalViewport.bottom && "viewport top above its bottom");
    KX_ASSERT(clip->top <= clip->bottom && "clip rectangle top above its bottom");
    // The proportional shrink divides by the viewport's extents: an empty viewport shows
    // nothing, like a clip that misses it.
    if (logicalViewport.left >= logicalViewport.right ||
        logicalViewport.top >= logicalViewport.bottom) {
      deviceRect = OffDevice(width);
    } else {
      deviceRect = viewport_math::ClipViewport(width, height, logicalViewport, *clip, limits);
    }
  }
  const RECT off = OffDevice(width);
  // An off-device rectangle must skip the clamp below, which would pull both its sides back to the
  // device's right edge.
  const bool placedOff = deviceRect.left == off.left && deviceRect.top == off.top &&
                         deviceRect.right == off.right && deviceRect.bottom == off.bottom;
  // A window narrower than the layout's margins places the viewport beyond its right edge: it
  // is held inside the device, where it shows nothing.
  if (!placedOff) {
    deviceRect.left = std::min<long>(deviceRect.left, width);
    deviceRect.right = std::min<long>(deviceRect.right, width);
  }
  Make(device, deviceRect, limits.x0, limits.x1, limits.y0, limits.y1, kNear, kFar);
}

void PlotSubViewContext::Make(IDraw3DDevice* device, const RECT& deviceRect, double x0, double x1,
                              double y0, double y1, double nearVal, double farVal) {
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  // Without a draw function the object stays without contexts, and its destructor has nothing to
  // undo.
  if (!KX_ASSERT(df != nullptr && "a sub-view context needs a render context")) return;
  m_modelView = std::make_unique<VKIModelViewContext>(df, true);
  m_viewport = std::make_unique<VKIViewportContext>(df, deviceRect);
  m_projection =
      std::make_unique<VKIOrthoTransformationContext>(df, x0, x1, y0, y1, nearVal, farVal);
}
