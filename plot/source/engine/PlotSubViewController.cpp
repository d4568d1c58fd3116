/*
 * Keeps the two cameras of a plot sub-view, the current one and the fit-all one, and turns the
 * current one into a drawing context over the sub-view's layout rectangle. New limits, whether set
 * by a caller or read from a saved block, are checked before they replace the held ones, so a
 * refused camera leaves the previous one in place. Fit-all is the fallback: ResetToFitAll copies
 * it over the current camera, and reading does the same when the saved current camera is unusable.
 */
#include "plot/PlotSubViewController.h"

#include <algorithm>
#include <cfloat>

#include "datamodel/SavedNumberExchange.h"
#include "engine/DataUtil.h"
#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotView.h"

PlotSubViewController::PlotSubViewController(long subViewID, PlotAttributeServer* attrServer,
                                             ICurveGroup* curveGroup, IPlotView* view,
                                             bool maintainAspectRatio)
    : BasePlotSubViewController(subViewID, attrServer),
      m_bMaintainAspectRatio(maintainAspectRatio),
      m_pCurveGroup(curveGroup),
      m_pView(view) {}

PlotSubViewController::~PlotSubViewController() = default;

// The view may be null, in which case the invalid id stands in for it.
long PlotSubViewController::GetControllerViewID() const {
  return m_pView != nullptr ? m_pView->GetViewID() : id::invalidID;
}

// Returns null when there is no draw function or layout, so callers must test the result. The
// controller keeps no pointer to the new context; releasing it is up to the caller.
IVelContext* PlotSubViewController::SetupDrawFun(IDraw3DDevice* device) {
  if (device == nullptr || device->GetDrawFun() == nullptr) return nullptr;
  const BasicLayoutAttribute* layout = GetLayoutAttribute();
  if (layout == nullptr) return nullptr;
  RECT clip{};
  // An empty clip rectangle counts as no clip, so the whole sub-view is drawn rather than nothing.
  const bool clipped = GetClipRect(clip) && clip.left < clip.right && clip.top < clip.bottom;
  return new PlotSubViewContext(device, layout->GetLayoutRect(), m_current.x0, m_current.x1,
                                m_current.y0, m_current.y1, clipped ? &clip : nullptr);
}

void PlotSubViewController::GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1,
                                                    float& z0, float& /*z1*/) const {
  m_fitAll.GetLimits(x0, x1, y0, y1);
  z0 = FLT_MIN;
}

void PlotSubViewController::GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1,
                                                     float& z0, float& z1) const {
  m_current.GetLimits(x0, x1, y0, y1);
  z0 = 0.0f;
  z1 = 1.0f;
}

// Uses the same mapping and right-edge clamp as an unclipped PlotSubViewContext, so both give the
// same rectangle. The clip is not applied here. A device without a size counts as width and height
// 0.
bool PlotSubViewController::GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const {
  const BasicLayoutAttribute* layout = GetLayoutAttribute();
  if (!KX_ASSERT(layout != nullptr && "the sub-view has a layout attribute")) return false;
  long width = 0, height = 0;
  if (device == nullptr || !device->GetDeviceSize(width, height)) width = height = 0;
  RECT r = viewport_math::LogicalToDeviceRect(width, height, layout->GetLayoutRect());
  // A window narrower than the layout's margins places the sub-view beyond its right edge: it
  // is held inside the device, where it shows nothing.
  r.left = std::min<long>(r.left, width);
  r.right = std::min<long>(r.right, width);
  out = CRect(r.left, r.top, r.right, r.bottom);
  return true;
}

void PlotSubViewController::WriteCamera(io::CBlock_func& cam) const {
  io::CBlock_func xy(L"XYCam");
  // The order is the format: flags at places 0 to 3, current limits at 4 to 7, fit-all limits at 8
  // to 11, spares at 12 and 13. ReadCamera counts through the same places, so a change here needs
  // the same change there.
  xy << m_bMaintainAspectRatio << m_bGeneralFlag << m_bXZoomEnabled << m_bYZoomEnabled;
  for (float v : {m_current.x0, m_current.x1, m_current.y0, m_current.y1, m_fitAll.x0, m_fitAll.x1,
                  m_fitAll.y0, m_fitAll.y1, m_reserved[0], m_reserved[1]}) {
    xy << static_cast<double>(v);
  }
  cam << xy;
}

void PlotSubViewController::ReadCamera(io::CBlock_func& cam) {
  io::CBlock_func xy(L"XYCam");
  cam >> xy;
  // A block without this camera keeps everything held; the found state is reset so that the miss
  // does not linger in the parent block.
  if (!cam.Found()) {
    cam.ResetFound();
    return;
  }
  // Each item is read at its own place, so that a damaged one moves no other. A flag is a flag
  // or a whole 0 or 1; any other keeps the flag held, said with the repair message.
  std::size_t at = 0;
  for (bool* flag :
       {&m_bMaintainAspectRatio, &m_bGeneralFlag, &m_bXZoomEnabled, &m_bYZoomEnabled}) {
    // The place advances even when the item is missing, so the next flag still reads its own item.
    const io::CBlock_named_value* item = SavedCameraItem(xy, at++);
    if (item == nullptr) continue;
    long whole = 0;
    if (item->GetBlockValue().GetValue(*flag)) continue;
    if (item->GetBlockValue().GetValue(whole) && (whole == 0 || whole == 1)) {
      *flag = whole == 1;
      continue;
    }
    PostSavedValueRepaired(L"XYCam", item->GetBlockValue(), AString(*flag ? L"yes" : L"no"));
  }
  // Limits are read into copies, so drawing never meets a half-read camera; the members change
  // after both checks. An item that cannot be read starts from the held value.
  Camera current = m_current, fitAll = m_fitAll;
  for (float* limit : {&current.x0, &current.x1, &current.y0, &current.y1, &fitAll.x0, &fitAll.x1,
                       &fitAll.y0, &fitAll.y1})
    ReadCameraReal(xy, at++, SavedReal::kLimit, *limit);
  for (float& spare : m_reserved) ReadCameraReal(xy, at++, SavedReal::kSpare, spare);
  // A damaged file must not reach drawing: an unusable saved camera gives way to fit-all, and
  // an unusable fit-all to the one held (the one its group lays out), each said with the repair
  // message.
  if (WhySavedUnusable(fitAll) != nullptr) {
    PostCameraRepaired(L"XYCam", fitAll, m_fitAll);
    fitAll = m_fitAll;
  }
  if (WhySavedUnusable(current) != nullptr) {
    PostCameraRepaired(L"XYCam", current, fitAll);
    current = fitAll;
  }
  m_fitAll = fitAll;
  m_current = current;
}

// A refusal returns before either camera changes, so resetCurrent has no effect then.
void PlotSubViewController::SetFitAllCameraSettings(float x0, float x1, float y0, float y1,
                                                    bool resetCurrent) {
  const Camera camera{x0, x1, y0, y1};
  if (const char* why = WhyUnusable(camera)) {
    VelDebug(kPlotDebugChannel, 1, L"Fit-all camera refused: %s\n", AString::FromUtf8(why).c_str());
    return;
  }
  m_fitAll = camera;
  if (resetCurrent) m_current = m_fitAll;
}

// Works on the caller's variables: an accepted range may come back widened, and a range refused by
// the second check may have been widened already. An axis that is not applied is neither checked
// nor changed.
bool PlotSubViewController::PrepareZoom(float& x0, float& x1, float& y0, float& y1, bool applyX,
                                        bool applyY) {
  // Checked before widening (which needs an ordered range) and after it (widening cannot help
  // where single precision has no room left).
  auto whyUnusable = [&]() -> const char* {
    const char* why = applyX ? DataUtil::WhyCameraRangeUnusable(x0, x1) : nullptr;
    return why || !applyY ? why : DataUtil::WhyCameraRangeUnusable(y0, y1);
  };
  const char* why = whyUnusable();
  bool xRestricted = false, yRestricted = false;
  if (!why) {
    if (applyX) DataUtil::EnsureMinimumRange(xRestricted, x0, x1);
    if (applyY) DataUtil::EnsureMinimumRange(yRestricted, y0, y1);
    why = whyUnusable();
  }
  if (why) {
    VelDebug(kPlotDebugChannel, 1, L"Camera refused: %s\n", AString::FromUtf8(why).c_str());
    return false;
  }
  if (xRestricted) {
    VelDebug(kPlotDebugChannel, 1,
             L"Restricted x-zoom to avoid going out of single precision floating point limit\n");
  }
  if (yRestricted) {
    VelDebug(kPlotDebugChannel, 1,
             L"Restricted y-zoom to avoid going out of single precision floating point limit\n");
  }
  return true;
}

void PlotSubViewController::SetCurrentCameraSettings(float x0, float x1, float y0, float y1,
                                                     float /*z0*/, float /*z1*/,
                                                     bool honourZoomFlags) {
  // With both zoom flags off and honoured, no axis is applied: PrepareZoom accepts without
  // checking and the camera stays as it was.
  const bool applyX = !honourZoomFlags || m_bXZoomEnabled;
  const bool applyY = !honourZoomFlags || m_bYZoomEnabled;
  // A refused camera leaves the old one in place.
  if (!PrepareZoom(x0, x1, y0, y1, applyX, applyY)) return;
  // The limits are this method's own copies, so the caller does not see any widening; it has to
  // read the camera back.
  if (applyX) {
    m_current.x0 = x0;
    m_current.x1 = x1;
  }
  if (applyY) {
    m_current.y0 = y0;
    m_current.y1 = y1;
  }
}

// Copies both axes whatever the zoom flags say, so an axis with zooming disabled returns to
// fit-all too.
void PlotSubViewController::ResetToFitAll() { m_current = m_fitAll; }
