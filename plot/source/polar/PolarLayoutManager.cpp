/*
 * Turns the plot area into the polar circle's square and derives two areas from it for placing
 * tables. LayoutOtherDrawings leads into ComputePolarLayout, which takes the label size from the
 * grid drawing, stores the square in m_layout, sets the flag and posts the square; the drawing
 * visits then copy m_layout into the view's attribute server. The grid and circle axis visits
 * expect a computed layout, and the two area queries give nothing without one.
 */
#include "polar/PolarLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/BaseDrawingStats.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "polar/PolarCircleAxisDrawing.h"
#include "polar/PolarDrawingStats.h"
#include "polar/PolarGridDrawing.h"

PolarLayoutManager::PolarLayoutManager(IPlotDoc& doc, IPlotRefreshContext& view, long postID)
    : BaseLayoutManager(&doc, &view), m_view(view), m_postID(postID) {
  m_layout.SetPolarCircleRect(RECT{0, 0, 0, 0});
  m_layout.SetAxisRect(RECT{0, 0, 0, 0});
  m_layout.SetAxisLabelRect(RECT{0, 0, 0, 0});
}

PolarLayoutManager::~PolarLayoutManager() = default;

bool PolarLayoutManager::LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings,
                                             int left, int top, int right, int bottom,
                                             IPlotRefreshContext*) {
  return ComputePolarLayout(device, drawings, left, top, right, bottom);
}

// True as soon as there is a grid drawing; its font is not compared with the one used before.
bool PolarLayoutManager::NeedsRelayout(const DrawingList& drawings) {
  PolarDrawingStats stats;
  stats.CollectStats(BaseDrawingStats::DrawingList(drawings.begin(), drawings.end()));
  return stats.GetGridDrawing() != nullptr;
}

bool PolarLayoutManager::ComputePolarLayout(IDraw3DDevice* device, const DrawingList& drawings,
                                            int left, int top, int right, int bottom) {
  // Until ResetLayoutData clears the flag, a call with another area or other drawings changes
  // nothing and posts nothing.
  if (m_bLayoutDataInitialized) return true;
  // The area comes in with y down and is flipped to y up, so t lies above b. An area 0 to 10000
  // across and 0 to 8000 down gives t 10000, b 2000, centre 5000, 6000 and side 8000; a label
  // height of 200 then makes e 3600 and the square 1400 to 8600 by 2400 to 9600.
  const int t = 10000 - top, b = 10000 - bottom;
  const double cx = (left + right) / 2.0, cy = (t + b) / 2.0;
  const int side = std::min(right - left, t - b);
  PolarDrawingStats stats;
  stats.CollectStats(BaseDrawingStats::DrawingList(drawings.begin(), drawings.end()));
  int h = 0, w4 = 0;
  // Without a grid both sizes stay 0 and the square takes the full shorter side.
  if (const PolarGridDrawing* grid = stats.GetGridDrawing())
    grid->GetLabelMetrics(device, m_view, h, w4);
  // Two label heights on every side; a plot area too small for them gets an empty square,
  // never an inverted one.
  const double e = std::max(0.0, (side - 4.0 * h) / 2.0);
  RECT square;
  square.left = static_cast<long>(std::trunc(cx - e));
  square.right = static_cast<long>(std::trunc(cx + e));
  square.bottom = static_cast<long>(std::trunc(cy - e));
  // The top follows from the bottom and the width, so truncation cannot make the sides unequal.
  square.top = square.bottom + (square.right - square.left);
  m_layout.SetPolarCircleRect(square);
  // The circle is drawn in the square's largest square of pixels; the square inside the
  // circle, back in layout units.
  m_markerTableArea = RECT{0, 0, 0, 0};
  m_chartArea = RECT{0, 0, 0, 0};
  long width = 0, height = 0;
  // Without a device size both areas stay empty until a reset, because the layout still counts as
  // computed.
  if (device && device->GetDeviceSize(width, height) && width > 0 && height > 0) {
    // Inside this block e is the logical extent and hides the half side above.
    constexpr auto e = static_cast<double>(viewport_math::kLogicalExtent);
    const double radius = std::min(width * (square.right - square.left) / e,
                                   height * (square.top - square.bottom) / e) /
                          2.0;
    const double half = radius / std::numbers::sqrt2;
    // The same pixel length is a different layout length across and down when the device is not
    // square.
    const double hx = half * e / static_cast<double>(width);
    const double hy = half * e / static_cast<double>(height);
    const double down = e - (square.top + square.bottom) / 2.0;
    const double across = (square.left + square.right) / 2.0;
    // Rounded inwards to stay within the circle; m_chartArea below is rounded outwards so that the
    // labels fit in it.
    m_markerTableArea =
        RECT{static_cast<long>(std::ceil(across - hx)), static_cast<long>(std::ceil(down - hy)),
             static_cast<long>(std::floor(across + hx)), static_cast<long>(std::floor(down + hy))};
    // The circle with the labels round it: two label heights and four characters past it.
    const double margin = 2.0 * h * height / e + w4 * width / e;
    const double rx = (radius + margin) * e / static_cast<double>(width);
    const double ry = (radius + margin) * e / static_cast<double>(height);
    m_chartArea =
        RECT{static_cast<long>(std::floor(across - rx)), static_cast<long>(std::floor(down - ry)),
             static_cast<long>(std::ceil(across + rx)), static_cast<long>(std::ceil(down + ry))};
  }
  // Set before posting, because PostLayoutRect asserts it.
  m_bLayoutDataInitialized = true;
  PostLayoutRect();
  return true;
}

bool PolarLayoutManager::GetMarkerTableArea(RECT& area) const {
  const RECT& a = m_markerTableArea;
  if (!m_bLayoutDataInitialized || a.right <= a.left || a.bottom <= a.top) return false;
  area = a;
  return true;
}

void PolarLayoutManager::GetAreasBesideChart(std::vector<RECT>& areas) const {
  const RECT& c = m_chartArea;
  if (!m_bLayoutDataInitialized || c.right <= c.left || c.bottom <= c.top) return;
  const RECT& w = GetLayoutData().m_workingRect;
  // Left and right strips run the full height, upper and lower ones the full width, so they
  // overlap in the corners. A strip without room has its right edge at or before its left, or its
  // bottom at or above its top, and is appended all the same.
  areas.push_back(RECT{w.left, w.top, std::min(w.right, c.left), w.bottom});
  areas.push_back(RECT{std::max(w.left, c.right), w.top, w.right, w.bottom});
  areas.push_back(RECT{w.left, w.top, w.right, std::min(w.bottom, c.top)});
  areas.push_back(RECT{w.left, std::max(w.top, c.bottom), w.right, w.bottom});
}

void PolarLayoutManager::PostLayoutRect() const {
  KX_ASSERT(m_bLayoutDataInitialized);
  PlotAttributeServer* server = m_view.GetViewAttrServer();
  if (server == nullptr) return;
  auto posted = std::make_unique<BasicLayoutAttribute>();
  posted->SetLayoutRect(m_layout.GetPolarCircleRect(false));
  server->SetAttrib(posted.release(), m_postID);
}

void PolarLayoutManager::StoreCopy(long drawingID) const {
  PlotAttributeServer* server = m_view.GetViewAttrServer();
  if (server == nullptr) return;
  server->SetAttrib(m_layout.CloneAttribute(), drawingID);
}

// Makes no check that the square is computed: the copy holds whatever m_layout has, which may be
// the constructor's zero rectangles or the square from before a reset.
void PolarLayoutManager::VisitCurveDrawing(const ICurveDrawing& drawing) {
  StoreCopy(drawing.GetDrawingID());
}

void PolarLayoutManager::VisitGridDrawing(const PolarGridDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  StoreCopy(drawing.GetDrawingID());
}

void PolarLayoutManager::VisitCircleAxisDrawing(const PolarCircleAxisDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  StoreCopy(drawing.GetDrawingID());
}
