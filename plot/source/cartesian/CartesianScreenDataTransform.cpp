/*
 * Converts between device pixels, fractions of the visible window and normalised axis coordinates
 * for one curve group in one view. The constructor gathers the grid drawing's screen rectangle and
 * the group's view window, and the conversions then work from those copies alone. A pixel goes
 * through DeviceToViewNormalized() and then ViewNormalizedToNormalized(); the way back uses the
 * two inverses in the opposite order. Because the state is a snapshot, a resize, zoom or pan calls
 * for a new object.
 */
#include "cartesian/CartesianScreenDataTransform.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <list>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Each early return leaves m_bInitialized false, and it is set only once the rectangle and the
// window are both known.
CartesianScreenDataTransform::CartesianScreenDataTransform(const ICartesianCurveGroup& group,
                                                           const IDraw3DDevice* device,
                                                           const IPlotRefreshContext& view)
    : CartesianDataTransform(group) {
  // The device height serves only the mirrored vertical mode; without a device it stays 0 and the
  // other conversions are unaffected.
  long width = 0, height = 0;
  if (device != nullptr && device->GetDeviceSize(width, height))
    m_deviceHeight = static_cast<int>(height);
  const CartesianGridDataSource* grid = group.GetGridSource();
  if (!KX_ASSERT(grid != nullptr && "curveGroup.m_pGridDS != 0")) return;
  // Only the concrete group class gives access to its document, so another implementation of the
  // interface leaves the transform not set up.
  const auto* cartesian = dynamic_cast<const CartesianCurveGroup*>(&group);
  const IPlotDoc* doc = cartesian != nullptr ? cartesian->GetPlotDoc() : nullptr;
  if (doc == nullptr) return;
  std::list<const IPlotDrawing*> drawings;
  // The data rectangle is the grid's; with several grid drawings none of them is the group's.
  const IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
  if (manager == nullptr || manager->GetDrawings(grid->GetID(), drawings) != 1) return;
  const BasicLayoutAttribute* layout = nullptr;
  PlotAttributeServer* server = view.GetViewAttrServer();
  if (server == nullptr || !server->GetAttrib(&layout, drawings.front()->GetDrawingID()) ||
      layout == nullptr)
    return;
  // Works on a copy, because the conversion to screen coordinates changes the rectangle in place
  // and the layout attribute must keep its logical one.
  CRect rect(layout->GetLayoutRect());
  view.LogicalToScreenRect(device, rect);
  m_groupDeviceRect = rect;
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  group.GetViewWindow(x0, x1, y0, y1, view);
  m_x0 = x0, m_x1 = x1, m_y0 = y0, m_y1 = y1;
  m_bInitialized = true;
}

double CartesianScreenDataTransform::DeviceToViewNormalized(double pixel, bool vertical, int& err,
                                                            int mode) const {
  if (!KX_ASSERT(m_bInitialized)) {
    err = TRANSFORM_ERROR_INPUT;
    return kNaN;
  }
  const CRect& r = m_groupDeviceRect;
  // A window too small for the group leaves its rectangle empty: no pixel maps into it.
  if (r.IsRectEmpty()) {
    err = TRANSFORM_ERROR_INPUT;
    return kNaN;
  }
  err = NO_TRANSFORM_ERROR;
  // Pixels outside the rectangle are not clamped: they give fractions below 0 or above 1. With
  // left 100 and right 500, pixel 200 gives 0.25 and pixel 600 gives 1.25.
  if (!vertical) return (pixel - r.left) / static_cast<double>(r.right - r.left);
  // With a device height of 300, top 50 and bottom 250, the mirrored origin is 300 - 250 + 1 = 51,
  // so pixel 101 gives 50 / 200 = 0.25. In the other mode the same fraction belongs to pixel 200.
  if (mode == 1)
    return (pixel - (m_deviceHeight - r.bottom + 1)) / static_cast<double>(r.bottom - r.top);
  return (r.bottom - pixel) / static_cast<double>(r.bottom - r.top);
}

// The inverse of DeviceToViewNormalized() for the same mode. A failure gives 0.0 here rather than
// NaN, which could pass for a pixel, so callers must look at err.
double CartesianScreenDataTransform::ViewNormalizedToDevice(double f, bool vertical, int& err,
                                                            int mode) const {
  if (!KX_ASSERT(m_bInitialized)) {
    err = TRANSFORM_ERROR_INPUT;
    return 0.0;
  }
  const CRect& r = m_groupDeviceRect;
  // A window too small for the group leaves its rectangle empty: nothing maps onto it.
  if (r.IsRectEmpty()) {
    err = TRANSFORM_ERROR_INPUT;
    return 0.0;
  }
  err = NO_TRANSFORM_ERROR;
  if (!vertical) return r.left + f * (r.right - r.left);
  if (mode == 1) return f * (r.bottom - r.top) + (m_deviceHeight - r.bottom + 1);
  return r.bottom - f * (r.bottom - r.top);
}

template <class Map>
double CartesianScreenDataTransform::ThroughViewWindow(bool vertical, int& err, Map&& map) const {
  if (!KX_ASSERT(m_bInitialized)) {
    err = TRANSFORM_ERROR_INPUT;
    return kNaN;
  }
  err = NO_TRANSFORM_ERROR;
  const double w0 = vertical ? m_y0 : m_x0;
  const double w1 = vertical ? m_y1 : m_x1;
  // Guards the division in NormalizedToViewNormalized(). The absolute value lets a reversed
  // window, with w1 below w0, through.
  if (std::fabs(w1 - w0) < DBL_MIN) {
    err = TRANSFORM_ERROR_INPUT;
    KX_FAIL("The view window is empty");
    return 0.0;
  }
  return map(w0, w1);
}

double CartesianScreenDataTransform::ViewNormalizedToNormalized(double f, bool vertical,
                                                                int& err) const {
  // For a window of 0.2..0.6, the fraction 0.5 gives 0.2 + 0.5 * 0.4 = 0.4;
  // NormalizedToViewNormalized() takes 0.4 back to 0.5.
  return ThroughViewWindow(vertical, err, [f](double w0, double w1) { return w0 + f * (w1 - w0); });
}

double CartesianScreenDataTransform::NormalizedToViewNormalized(double n, bool vertical,
                                                                int& err) const {
  return ThroughViewWindow(vertical, err,
                           [n](double w0, double w1) { return (n - w0) / (w1 - w0); });
}

bool CartesianScreenDataTransform::DevicePointToViewNormalized(double& x, double& y, int& err,
                                                               int mode) const {
  KX_ASSERT(m_bInitialized);
  const double fx = DeviceToViewNormalized(x, false, err, mode);
  // Has to be tested before y is converted, since the second call resets err and would hide a
  // failure in x.
  if (err != NO_TRANSFORM_ERROR) return false;
  const double fy = DeviceToViewNormalized(y, true, err, mode);
  if (err != NO_TRANSFORM_ERROR) return false;
  // Written only after both conversions have succeeded, so a failure cannot leave one coordinate
  // converted and the other not.
  x = fx;
  y = fy;
  return true;
}

bool CartesianScreenDataTransform::ViewNormalizedPointToNormalized(double& x, double& y,
                                                                   int& err) const {
  err = NO_TRANSFORM_ERROR;
  const double nx = ViewNormalizedToNormalized(x, false, err);
  if (err != NO_TRANSFORM_ERROR) return false;
  const double ny = ViewNormalizedToNormalized(y, true, err);
  if (err != NO_TRANSFORM_ERROR) return false;
  x = nx;
  y = ny;
  return true;
}

bool CartesianScreenDataTransform::IsPointInGroupRect(const POINT& point) const {
  if (!KX_ASSERT(m_bInitialized)) return false;
  const CRect& r = m_groupDeviceRect;
  // Compared by hand because CRect::PtInRect leaves out the right and bottom edges, which here
  // belong to the group.
  return r.left <= point.x && point.x <= r.right && r.top <= point.y && point.y <= r.bottom;
}

// Tests one coordinate without checking that the transform is set up, so ask IsInitialized() first
// where that is in doubt.
bool CartesianScreenDataTransform::IsInGroupRange(int coordinate, bool vertical) const {
  const CRect& r = m_groupDeviceRect;
  return vertical ? (r.top <= coordinate && coordinate <= r.bottom)
                  : (r.left <= coordinate && coordinate <= r.right);
}
