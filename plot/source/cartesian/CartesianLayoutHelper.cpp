#include "cartesian/CartesianLayoutHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/units/Units.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

namespace CartesianLayoutHelper {

namespace {

// Margins that do not fit the available height shrink by this factor at most kMaxSqueezes
// times; then the plot keeps the whole height.
constexpr double kSqueezeFactor = 1.5;
constexpr int kMaxSqueezes = 20;
// A tick count beyond this means the spacing does not divide the range.
constexpr double kMaxTickCount = 1e6;
// How far past a whole multiple of the spacing a value may lie and still count as that tick.
constexpr double kTickSlack = 1e-9;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Services {
  const ICartesianAxisValueService& values;
  const IPlotRefreshContext& context;
};

// The view a refresh context belongs to: plot views are their own refresh contexts.
IPlotView* ViewOf(const IPlotRefreshContext& context) {
  return const_cast<IPlotView*>(dynamic_cast<const IPlotView*>(&context));
}

// The tick spacing and label format of one axis for the camera ends lo .. hi (normalised).
void LayoutAxisSpacing(CartesianLayoutData::TickLayout& out, const Services& services,
                       CartesianAxisType axis, double lo, double hi, int length,
                       double minLabelDistance, bool isX) {
  const CartesianAxisDetails* pAxDet = services.values.GetAxisDetails(axis);
  if (!KX_ASSERT(pAxDet)) return;
  const Units::FullUnitType unit = pAxDet->m_niceFut;
  // A logarithmic axis zoomed out past the double range reaches infinity at its top: the
  // range ends at the largest value that SI and the display unit both hold.
  const double largest = PlotUtils::LargestSIValueIn(unit);
  const double a = std::clamp(services.values.NormalizedToSI(axis, lo), -largest, largest);
  const double b = std::clamp(services.values.NormalizedToSI(axis, hi), -largest, largest);
  double spacing = AxisDisplayPolicy::GetNiceTickSpacingForViewProjection(
      axis, a, b, unit, services.context, length, minLabelDistance, isX);
  // The axis draws the coarser of this spacing and the nice spacing of the visible range; the
  // layout keeps the one drawn, so that the label format fits the ticks that carry labels.
  AxisDisplayPolicy::NiceValues visible;
  if (std::isfinite(a) && std::isfinite(b) && a < b) {
    AxisDisplayPolicy::GetLinearNiceAxisValues2(visible, unit, a, b, 1.0,
                                                AxisDisplayPolicy::MANUAL_UNITS);
    // Labels kept apart still stand at the values the axis calls nice: a whole multiple of
    // its spacing (0.2 on an axis of 0.1 ticks, not 0.125), a spacing in the data unit.
    const Units::FullUnitType data = pAxDet->m_dataFut;
    const auto inData = [data](double si) {
      return Units::ConvertFromSI(si, data) - Units::ConvertFromSI(0, data);
    };
    if (std::isfinite(visible.tickSpacing)) {
      const double nice = CartesianCurveGroupUtil::NiceMultipleOf(
          inData(visible.tickSpacing), inData(std::max(spacing, visible.tickSpacing)));
      spacing = Units::ConvertToSI(nice, data) - Units::ConvertToSI(0, data);
    }
  }
  KX_ASSERT(pAxDet->m_niceFormat != FORMAT_AUTO);
  ENumberFormat format = pAxDet->m_niceFormat;
  int width = pAxDet->m_fieldWidth;
  int precision = pAxDet->m_fieldPrecision;
  const double count = std::trunc(DataUtil::SpanPer(a, b, spacing) + 0.5) + 1;
  // A zero or non-finite spacing would make the count an undefined conversion.
  if (!(std::fabs(count) <= kMaxTickCount)) {
    KX_FAIL("the tick spacing divides the visible axis range");
    return;
  }
  // The labels show the ticks drawn: whole multiples of the spacing, with a neighbour on each
  // side so that a view holding one tick still tells it from the next. Values spread evenly
  // from the window's ends would be no ticks of a zoomed axis, and no precision shows those
  // exactly.
  const double stepUN = Units::ConvertFromSI(spacing, unit) - Units::ConvertFromSI(0, unit);
  const double first = std::ceil(Units::ConvertFromSI(a, unit) / stepUN - kTickSlack) - 1;
  const double last = std::floor(Units::ConvertFromSI(b, unit) / stepUN + kTickSlack) + 1;
  std::vector<double> ticks;
  for (int i = 0; i <= static_cast<int>(count) + 2 && first + i <= last; ++i)
    ticks.push_back((first + i) * stepUN);
  AxisDisplayPolicy::CalculateNiceFormatAndFieldParams(format, width, precision, ticks);
  out = {.fieldWidth = width, .precision = precision, .tickSpacing = spacing};
}

}  // namespace

void GetAllAxisDims(IDraw3DDevice* device, const IPlotRefreshContext& context,
                    ICartesianAxisLayoutDrawing* xAxis, const AxisDrawings& yAxes, int& xOverhang,
                    int& yOverhang, AxisValues& sizes, AxisValues& widestLabels) {
  sizes.fill(0);
  widestLabels.fill(0);
  xOverhang = 0;
  yOverhang = 0;
  if (yAxes[AXIS_X] != nullptr)
    VelDebug(0, 0, L"[Bug]CartesianLayoutHelper::GetAllAxisDims. yAxes[0] sould be null\n");
  if (xAxis != nullptr)
    xAxis->GetRequiredLayoutSize(device, context, sizes[AXIS_X], widestLabels[AXIS_X], xOverhang);
  for (int i = AXIS_Y1; i <= AXIS_Y4; ++i) {
    if (yAxes[i] == nullptr) continue;
    int overhang = 0;
    yAxes[i]->GetRequiredLayoutSize(device, context, sizes[i], widestLabels[i], overhang);
    yOverhang = std::max(yOverhang, overhang);
  }
}

bool LayoutCartesian(IDraw3DDevice* device, const CRect& available,
                     const IPlotRefreshContext& context, const GroupDrawings& drawings,
                     int rightAllowance, int leftAllowance, CartesianLayoutData& layout) {
  ICartesianAxisLayoutDrawing* pXAxis = drawings.xAxis;
  if (pXAxis == nullptr && (drawings.scroller != nullptr || !drawings.xMarkers.empty())) {
    VelDebug(0, 0,
             L"[Bug]. CartesianLayoutHelper::LayoutCartesian Cannot layout XScroll or XMarkers\n"
             L"       When there is no X axis. Aborting layout \n");
    return false;
  }
  for (CRect& r : layout.m_axisRects) r.SetRectEmpty();
  layout.m_cursorTextBoxTopY.clear();
  layout.m_cursorTextBoxHeight.clear();
  layout.m_plotRect.SetRectEmpty();
  if (drawings.yAxes[AXIS_X] != nullptr) {
    VelDebug(0, 0,
             L"[Bug] CartesianLayoutHelper::LayoutCartesian Internal inconsistency. yAxes[0] is "
             L"not 0\n");
  }

  int ox = 0, oy = 0;
  AxisValues d{}, w{};
  GetAllAxisDims(device, context, pXAxis, drawings.yAxes, ox, oy, d, w);
  layout.m_labelRoom = d;
  layout.m_labelOverhangX = ox;
  layout.m_labelOverhangY = oy;

  // The x-marker text boxes stack under the X axis, after a gap of a quarter of their mean
  // height.
  int markersHeight = 0;
  for (ICartesianXMarkerLayoutDrawing* marker : drawings.xMarkers) {
    const int height = marker->GetTextBoxHeight(device, context);
    layout.m_cursorTextBoxHeight[marker->GetDrawingID()] = height;
    markersHeight += height;
  }
  const int numMarkers = static_cast<int>(drawings.xMarkers.size());
  int gap = 0;
  if (numMarkers >= 1) {
    KX_ASSERT(pXAxis != 0);
    gap = static_cast<int>((markersHeight / numMarkers) * 0.25);
  }

  int barHeight = 0, labelHeight = 0, gapAbove = 0;
  if (drawings.scroller != nullptr)
    drawings.scroller->GetLayoutSizes(device, context, barHeight, labelHeight, gapAbove);

  int left = std::max(d[AXIS_Y3] + d[AXIS_Y1], std::max(ox - leftAllowance, 0));
  int right = std::max(d[AXIS_Y4] + d[AXIS_Y2], std::max(ox - rightAllowance, 0));
  int bottom = std::max(d[AXIS_X] + markersHeight + gap + (barHeight + labelHeight + gapAbove), oy);
  int top = oy > 0 ? oy : 0;
  // The x-marker boxes, centred on their lines, may reach beyond the plot sideways.
  if (markersHeight > 0) {
    const int m = std::max({0, w[AXIS_Y1], w[AXIS_Y2], w[AXIS_Y3], w[AXIS_Y4]}) + 2 * gap;
    if (leftAllowance < m) left = std::max(left, m - leftAllowance);
    if (rightAllowance < m) right = std::max(right, m - rightAllowance);
  }

  // What lies under the plot, from its bottom down: the X axis's band, the gap, the x-marker
  // boxes and the scroller.
  int xBandHeight = d[AXIS_X];
  const int scrollerHeight = barHeight + labelHeight + gapAbove;
  const long height = available.Height();
  if (height >= 1 && top + bottom > height) {
    const int wanted = bottom;
    bool fits = false;
    for (int i = 0; i < kMaxSqueezes && !fits; ++i) {
      top = static_cast<int>(top / kSqueezeFactor);
      bottom = static_cast<int>(bottom / kSqueezeFactor);
      fits = top + bottom <= height;
    }
    if (!fits) {
      top = 0;
      bottom = 1;
    }
    // A squeezed margin still holds whole x-marker boxes and the scroller where it has room
    // for them: their text and thumb do not shrink. The gap shrinks with the margin and the
    // X axis's band takes what is left (its labels stand at its top, its title room goes
    // first), so that nothing under the plot runs past the window.
    if (fits && bottom < wanted && !drawings.bandsPlacedByOwner) {
      gap = static_cast<int>(static_cast<long long>(gap) * bottom / wanted);
      xBandHeight = std::clamp(bottom - gap - markersHeight - scrollerHeight, 0, d[AXIS_X]);
    }
  }

  const CRect& a = available;
  CRect& p = layout.m_plotRect;
  p.SetRect(a.left + left, a.top + top, a.right - right, a.bottom - bottom);
  // The X strip's place, also when the X axis needs no room.
  const CRect xBand(a.left, p.bottom, a.right, p.bottom + xBandHeight);
  if (d[AXIS_X] != 0) layout.m_axisRects[AXIS_X] = xBand;
  if (d[AXIS_Y3] != 0)
    layout.m_axisRects[AXIS_Y3].SetRect(a.left, a.top, a.left + d[AXIS_Y3], p.bottom);
  if (d[AXIS_Y1] != 0) {
    const long y1Left = d[AXIS_Y3] != 0 ? a.left + d[AXIS_Y3] + 1 : a.left;
    layout.m_axisRects[AXIS_Y1].SetRect(y1Left, a.top, p.left - 1, p.bottom);
  }
  if (d[AXIS_Y2] != 0)
    layout.m_axisRects[AXIS_Y2].SetRect(p.right, a.top, p.right + d[AXIS_Y2], p.bottom);
  if (d[AXIS_Y4] != 0) {
    const long y4Left = d[AXIS_Y2] != 0 ? p.right + d[AXIS_Y2] + 1 : p.right;
    layout.m_axisRects[AXIS_Y4].SetRect(y4Left, a.top, a.right, p.bottom);
  }

  if (barHeight > 0) {
    const long t = p.bottom + xBand.Height() + markersHeight + gap + gapAbove;
    layout.m_hScrollThumbRect.SetRect(p.left, t, p.right, t + barHeight);
    layout.m_hScrollAxisRect.SetRect(xBand.left, t + barHeight, xBand.right,
                                     t + barHeight + labelHeight);
  }

  layout.m_cursorLineTopY = p.top;
  long boxTop = xBand.bottom + gap;
  for (ICartesianXMarkerLayoutDrawing* marker : drawings.xMarkers) {
    const long id = marker->GetDrawingID();
    layout.m_cursorTextBoxTopY[id] = static_cast<int>(boxTop);
    boxTop += layout.m_cursorTextBoxHeight[id];
  }

  LayoutTickSpacing(layout, device, context, pXAxis, drawings.yAxes);
  return true;
}

bool LayoutGroupTickSpacing(CartesianLayoutData& layout, IDraw3DDevice* device,
                            const IPlotRefreshContext& context, const GroupDrawings& drawings) {
  LayoutTickSpacing(layout, device, context, drawings.xAxis, drawings.yAxes);
  return true;
}

void LayoutTickSpacing(CartesianLayoutData& layout, IDraw3DDevice* device,
                       const IPlotRefreshContext& context, ICartesianAxisLayoutDrawing* xAxis,
                       const AxisDrawings& yAxes) {
  ICartesianAxisLayoutDrawing* source = xAxis;
  for (int i = AXIS_Y1; i <= AXIS_Y4 && source == nullptr; ++i) source = yAxes[i];
  if (source == nullptr) return;
  const ICartesianAxisValueService* values = source->GetAxisValueService();
  IPlotDoc* doc = source->GetPlotDoc();

  layout.m_tickLayouts.fill(CartesianLayoutData::TickLayout{});

  IDisplayTypeManager* pDispMgr = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  if (!KX_ASSERT(pDispMgr)) return;
  if (!KX_ASSERT(values && "an axis drawing belongs to a curve group with axis values")) return;
  IPlotView* view = ViewOf(context);
  IPlotSubViewRenderController* controller =
      view != nullptr ? pDispMgr->GetOrCreateSubViewController(*view, layout.m_subViewID) : nullptr;
  if (controller == nullptr) {
    VelDebug(0, 0,
             L"[Bug] CartesianLayoutHelper::LayoutTickSpacing Unexpected null render controller. "
             L"Returning midway!!\n");
    return;
  }
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);

  const Services services{*values, context};
  const CRect& plot = layout.m_plotRect;
  if (xAxis != nullptr) {
    const CRect& strip = layout.m_axisRects[AXIS_X];
    const int length = static_cast<int>(plot.IsRectEmpty() ? strip.Width() : plot.Width());
    // Major ticks keep two of the widest labels apart.
    int size = 0, labelWidth = 0, overhang = 0;
    xAxis->GetRequiredLayoutSize(device, context, size, labelWidth, overhang);
    LayoutAxisSpacing(layout.m_tickLayouts[AXIS_X], services, xAxis->GetAxisType(), x0, x1, length,
                      2.0 * labelWidth, true);
  }
  for (int i = AXIS_Y1; i <= AXIS_Y4; ++i) {
    if (yAxes[i] == nullptr) continue;
    const CRect& strip = layout.m_axisRects[i];
    const int length = static_cast<int>(plot.IsRectEmpty() ? strip.Height() : plot.Height());
    LayoutAxisSpacing(layout.m_tickLayouts[i], services, yAxes[i]->GetAxisType(), y0, y1, length,
                      kNaN, false);
  }
}

void AlignGroupLayouts(std::map<long, CartesianLayoutData>& layouts) {
  if (layouts.size() < 2) return;
  long commonLeft = std::numeric_limits<long>::min();
  long commonRight = std::numeric_limits<long>::max();
  std::array<long, CartesianLayoutData::kNumAxes> widths{};
  for (const auto& [key, data] : layouts) {
    commonLeft = std::max(commonLeft, data.m_plotRect.left);
    commonRight = std::min(commonRight, data.m_plotRect.right);
    for (int i = AXIS_Y1; i <= AXIS_Y4; ++i)
      if (!data.m_axisRects[i].IsRectEmpty())
        widths[i] = std::max(widths[i], data.m_axisRects[i].Width());
  }
  // Strips move sideways only: their tops and bottoms stay.
  auto place = [](CRect& r, long left, long right) {
    r.left = left;
    r.right = right;
  };
  for (auto& [key, data] : layouts) {
    std::array<CRect, CartesianLayoutData::kNumAxes>& r = data.m_axisRects;
    const bool hasY1 = !r[AXIS_Y1].IsRectEmpty();
    const bool hasY2 = !r[AXIS_Y2].IsRectEmpty();
    if (hasY1) place(r[AXIS_Y1], commonLeft - widths[AXIS_Y1], commonLeft);
    if (!r[AXIS_Y3].IsRectEmpty()) {
      const long edge = hasY1 ? r[AXIS_Y1].left : commonLeft;
      place(r[AXIS_Y3], edge - widths[AXIS_Y3], edge);
    }
    if (hasY2) place(r[AXIS_Y2], commonRight, commonRight + widths[AXIS_Y2]);
    if (!r[AXIS_Y4].IsRectEmpty()) {
      const long edge = hasY2 ? r[AXIS_Y2].right : commonRight;
      place(r[AXIS_Y4], edge, edge + widths[AXIS_Y4]);
    }
    data.m_plotRect.left = commonLeft;
    data.m_plotRect.right = commonRight;
    if (!data.m_hScrollThumbRect.IsRectEmpty()) {
      data.m_hScrollThumbRect.left = commonLeft;
      data.m_hScrollThumbRect.right = commonRight;
    }
  }
}

GroupDrawings CollectGroupDrawings(const CartesianDrawingStats& stats) {
  auto face = [](const IPlotDrawing* drawing) {
    return dynamic_cast<ICartesianAxisLayoutDrawing*>(const_cast<IPlotDrawing*>(drawing));
  };
  GroupDrawings group;
  group.xAxis = face(stats.GetXAxisDrawing());
  for (const auto& [grp, yMap] : stats.GetGroupYAxisMapMap())
    for (const auto& [type, drawing] : yMap)
      if (type > AXIS_X && type < CartesianLayoutData::kNumAxes) group.yAxes[type] = face(drawing);
  std::list<const IPlotDrawing*> xMarkers;
  stats.GetXMarkerDrawings(xMarkers);
  for (const IPlotDrawing* drawing : xMarkers)
    if (auto* marker =
            dynamic_cast<ICartesianXMarkerLayoutDrawing*>(const_cast<IPlotDrawing*>(drawing)))
      group.xMarkers.push_back(marker);
  group.scroller = dynamic_cast<ICartesianHorizScrollerLayoutDrawing*>(
      const_cast<IPlotDrawing*>(stats.GetHorizScrollerDrawing()));
  return group;
}

std::unique_ptr<CartesianCurveGroupLayoutAttribute> MakeTickFormatAttribute(
    const CartesianLayoutData& layout) {
  auto formats = std::make_unique<CartesianCurveGroupLayoutAttribute>();
  bool any = false;
  for (int axis = AXIS_X; axis < CartesianLayoutData::kNumAxes; ++axis) {
    const CartesianLayoutData::TickLayout& tick = layout.m_tickLayouts[axis];
    if (!std::isfinite(tick.tickSpacing)) continue;
    formats->InsertAxisLayout(axis, {tick.tickSpacing, tick.fieldWidth, tick.precision});
    any = true;
  }
  return any ? std::move(formats) : nullptr;
}

}  // namespace CartesianLayoutHelper
