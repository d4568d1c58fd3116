/*
 * Draws a vertical axis with its labels and title, and measures the room they need. Draw works in
 * two coordinate spaces: the line and ticks go out in logical units with y up, then labels and
 * title are placed in device pixels. The tick list links the stages, since end labels are merged
 * into it before the ticks are drawn and the labels are read from it afterwards. The label loop
 * also records how far the text reaches, and the title is placed from that. GetRequiredLayoutSize
 * reserves the same spacing that Draw uses, so the two must change together.
 */
#include "cartesian/CartesianYAxisDrawing.h"

#include <algorithm>
#include <cmath>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianAxisParts.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "engine/PlotSubViewContext.h"
#include "engine/TextUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "probes/Plot2DProbe.h"

namespace util = CartesianAxisDrawUtil;

CartesianYAxisDrawing::CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                             float depth, IPlotDoc* doc,
                                             ICartesianCurveGroup* group,
                                             IPlotPropServerFactory* factory)
    : CartesianAxisDrawing(drawingID, source, depth, doc, group, false, factory) {}

namespace {

// Y1 and Y3 stand left of the grid, Y2 and Y4 right.
bool IsRightYAxis(CartesianAxisType type) {
  // AXIS_X leaves the switch, is reported as a failure and is then treated as a left axis.
  switch (type) {
    case AXIS_Y1:
    case AXIS_Y3:
      return false;
    case AXIS_Y2:
    case AXIS_Y4:
      return true;
    case AXIS_X:
      break;
  }
  KX_FAIL("a Y axis drawing shows one of the axes Y1 to Y4");
  return false;
}

}  // namespace

bool CartesianYAxisDrawing::IsRightAxis() const { return IsRightYAxis(GetAxisType()); }

float CartesianYAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                               const RECT& strip) const {
  // The third argument is the fallback, the strip's edge that faces the grid; GetYAxisX supplies
  // the x when the axis follows the origin.
  return FollowConstellationOrigin(context, grid,
                                   static_cast<float>(IsRightAxis() ? strip.left : strip.right),
                                   &ConstellationAxisPositioner::GetYAxisX);
}

template <>
bool CartesianYAxisPart::GetLabelsInGrid(const CartesianAxisDrawing& axis,
                                         IPlotRefreshContext& view, const RECT& grid,
                                         const RECT& strip, RECT& labels) {
  // The label column is as wide as the strip, starts at the axis line and is cut to the grid. For
  // a left axis at x = 1500, a strip 800 wide and a grid from 1000 to 9000, it is 700..1500, cut
  // to 1000..1500. At the strip's edge, x = 1000, the cut leaves 1000..1000 and the result is
  // false.
  const auto x = static_cast<long>(std::lround(axis.GetAxisPositionIn(view, grid, strip)));
  const long width = strip.right - strip.left;
  const long left = IsRightYAxis(axis.GetAxisType()) ? x : x - width;
  labels =
      RECT{std::max(left, grid.left), grid.top, std::min(left + width, grid.right), grid.bottom};
  return labels.right > labels.left;
}

void CartesianYAxisDrawing::AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels,
                                         double y0, double y1,
                                         const std::vector<AString>& endLabels, double extent,
                                         double charHeight) {
  AddRangeEndLabels(majors, labels, y0, y1, endLabels, extent, 3.0 * charHeight, charHeight);
}

template <>
bool CartesianYAxisPart::Draw(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                              IPlotRefreshContext* context, bool opaquePass) {
  constexpr long kLabelClearance = CartesianAxisDrawing::kLabelClearance;
  CartesianAxisDrawing::DrawSetup setup;
  if (!axis.BeginDraw(device, context, opaquePass, /*horizontal=*/false, setup)) return true;
  auto& [group, source, df, lara, cala, axisPixels, probe, x0, x1, y0, y1] = setup;
  const float depth = axis.GetDepth();
  RECT clip{};
  const bool clipped = axis.GetGroupClip(*context, clip);
  const bool right = IsRightYAxis(axis.GetAxisType());
  const RECT axisRect = cala->GetAxisRect();
  const RECT gridRect = cala->GetGridRect();

  // The tick direction, away from the grid: +1 is rightwards, -1 leftwards.
  const float d = right ? 1.0f : -1.0f;
  const auto edge = static_cast<float>(right ? axisRect.left : axisRect.right);
  const float x = axis.GetAxisPosition(context);
  // How far the line has moved from its strip's edge, in logical units. It is zero unless the axis
  // follows the constellation origin, and the labels are shifted by the same amount.
  const float labelOffset = x - edge;
  const float bottom = viewport_math::UpFromBottom(gridRect.bottom);
  const float top = viewport_math::UpFromBottom(gridRect.top);

  util::AxisTicks ticks;
  util::ReadTicks(*source, *group, *context, ticks);
  const auto scale = static_cast<float>(axis.GetGlobalPlotScaleFactor());
  {
    // End labels have to be merged before DrawLineAndTicks, so that the added majors get ticks as
    // well as text. The grid's height and the character height are both taken in pixels, so that
    // the room for a label can be judged.
    std::vector<AString> endLabels;
    source->GetTickLabels({y0, y1}, endLabels, ticks.format, ticks.width, ticks.precision);
    CRect gridPixels(gridRect);
    context->LogicalToScreenRect(device, gridPixels);
    const VKIFont plainFont(lara->GetFontAttribute().GetLogFont(), device, true);
    CartesianYAxisDrawing::AddEndLabels(ticks.majors, ticks.labels, y0, y1, endLabels,
                                        static_cast<double>(gridPixels.bottom - gridPixels.top),
                                        static_cast<double>(plainFont.GetCharHeight(scale)));
  }

  axis.DrawLineAndTicks(device, context, setup, ticks.minors, ticks.majors,
                        {x, bottom, x, top, d, 0.0f, y0, y1}, clipped ? &clip : nullptr);

  // Labels and title, in the device's pixels, without the clip.
  PlotSubViewContext pixelSpace(device, nullptr);
  // Leaves 200 logical units between the line and the labels, on the side facing the grid.
  // GetRequiredLayoutSize adds the same 200 to the strip.
  RECT labelAxisRect = axisRect;
  if (right)
    labelAxisRect.left += 200;
  else
    labelAxisRect.right -= 200;
  // The fraction is dropped, so a shift of less than one logical unit becomes 0 and the labels are
  // treated as standing at the strip's edge.
  int offsetPixels = static_cast<int>(labelOffset);
  context->LogicalToScreenX(device, offsetPixels);
  const CRect axisDevice = util::LogicalToDeviceRect(*context, device, labelAxisRect);
  const CRect gridDevice = util::LogicalToDeviceRect(*context, device, gridRect);
  const CRect band(axisDevice.left, gridDevice.top, axisDevice.right, gridDevice.bottom);
  // The line, in the pixels of the labels: at the strip's edge, moved with the labels.
  const CRect stripDevice = util::LogicalToDeviceRect(*context, device, axisRect);
  const long lineX = (right ? stripDevice.left : stripDevice.right) + offsetPixels;

  const VKIFont font = axis.MakeLabelFont(device, setup);

  int widest = 0;
  // The columns the labels' ink reaches nearest the title's side: the title keeps a white
  // column from them however the small sizes round.
  long labelsOuter = 0;
  bool labelsInked = false;
  // An empty or reversed range would make the division by y1 - y0 meaningless, so the labels are
  // skipped; the title is still drawn.
  if (y1 <= y0) {
    KX_FAIL("normalizedYEnd > normalizedYStart");
  } else {
    // Lets a major at the very end of the range survive rounding. For the range 0..1 it is 1e-6,
    // so t = 1.0000005 still gets its label.
    const double e = 1e-6 * std::max(std::fabs(y0), std::fabs(y1));
    CRect clipDevice;
    if (clipped) clipDevice = util::LogicalToDeviceRect(*context, device, clip);
    // Two labels of the origin would stand corner to corner: the X axis's names it.
    const bool inGrid =
        x > static_cast<float>(gridRect.left) && x < static_cast<float>(gridRect.right);
    float originY = 0.0f;
    // GetXAxisY clamps to the grid, so an origin outside the visible range comes back as exactly
    // bottom or top. The strict comparisons rule those out, and no label is dropped for an origin
    // that is out of view.
    const bool sharedOrigin =
        source->GetAxisType() == AXIS_Y1 && axis.CrossesXAxisAtOrigin() && inGrid &&
        ConstellationAxisPositioner(group, group->GetSubViewRenderController(*context), gridRect)
            .GetXAxisY(originY) &&
        originY > bottom && originY < top;
    for (std::size_t i = 0; i < ticks.majors.size() && i < ticks.labels.size(); ++i) {
      const double t = (ticks.majors[i] - y0) / (y1 - y0);
      if (t < -e || t > 1.0 + e) continue;
      // Drops the label that falls on the X axis line, within a thousandth of the grid's height.
      if (sharedOrigin && std::fabs(bottom + t * (top - bottom) - originY) < 1e-3 * (top - bottom))
        continue;
      // Device y grows upwards here, so band.top is the larger value: with bottom 100, top 500 and
      // t = 0.25, py is 200.
      const int py = static_cast<int>(t * (band.top - band.bottom) + band.bottom);
      // Labels are drawn without the clip, so the tick's position decides whether the whole label
      // shows.
      if (clipped && (py < clipDevice.bottom || py > clipDevice.top)) continue;
      int w = 0, h = 0;
      TextUtils::MeasureText(w, h, ticks.labels[i], font, scale);
      widest = std::max(widest, w);
      // Slightly more than half the height, so the rectangle has a little slack around the text: h
      // = 40 gives 21, a rectangle 42 high.
      const int half = static_cast<int>(h / 1.9);
      CRect rect(band.left + offsetPixels, py + half, band.right + offsetPixels, py - half);
      // Labels beside a line inside the grid (through the X axis's zero) keep clear of the
      // frame's top and bottom.
      if (offsetPixels != 0) {
        if (rect.top > gridDevice.top - kLabelClearance)
          rect.OffsetRect(0, gridDevice.top - kLabelClearance - rect.top);
        if (rect.bottom < gridDevice.bottom + kLabelClearance)
          rect.OffsetRect(0, gridDevice.bottom + kLabelClearance - rect.bottom);
      }
      // A line near the frame's side leaves the labels no room on theirs: they stand on the
      // line's other side, as far from it.
      bool onRight = right;
      const RECT box = font.Measure(ticks.labels[i], rect, VKIFont::kAlignVCenter,
                                    right ? VKIFont::kAlignLeft : VKIFont::kAlignRight, scale);
      // For a right axis with the line at 500, a rectangle 510..600 and text 510..560, the shift
      // is 2 * 500 - 510 - 600 = -110. The rectangle becomes 400..490, and right-aligned text then
      // ends at 490, again 10 from the line.
      if (offsetPixels != 0 && (right ? box.right > gridDevice.right - kLabelClearance
                                      : box.left < gridDevice.left + kLabelClearance)) {
        // The text's far edge goes where its near edge was mirrored about the line.
        rect.OffsetRect(
            right ? 2 * lineX - box.left - rect.right : 2 * lineX - box.right - rect.left, 0);
        onRight = !right;
      }
      RECT drawn{};
      const int align = onRight ? VKIFont::kAlignLeft : VKIFont::kAlignRight;
      font.Draw(ticks.labels[i], rect, depth, VKIFont::kAlignVCenter, align, df, scale, &drawn);
      const RECT ink = font.Ink(ticks.labels[i], rect, VKIFont::kAlignVCenter, align, scale);
      if (ink.right > ink.left) {
        // This goes by the axis's own side, not onRight, because the title stays on that side even
        // when a label has been mirrored across the line.
        const long outer = right ? ink.right : ink.left;
        labelsOuter = !labelsInked ? outer
                      : right      ? std::max(labelsOuter, outer)
                                   : std::min(labelsOuter, outer);
        labelsInked = true;
      }
      axis.AddDrawnText(*context, *probe, ticks.labels[i], drawn, ink);
    }
  }

  const int gap = util::GetTitleGap(*context, device, scale, true);
  CRect titleBand(band);
  titleBand.left += gap;
  titleBand.right -= gap;
  if (right)
    titleBand.left += widest;
  else
    titleBand.right -= widest;
  AString title;
  if (source->GetShownTitle(title, lara->GetShowAxisTitle())) {
    if (!title.IsEmpty()) {
      // The upward-running title extends to the left of tx. A left axis therefore adds one scaled
      // character height to keep it inside the band; adding 0.5 rounds to the nearest pixel.
      long tx = right ? titleBand.right
                      : titleBand.left + static_cast<long>(scale * font.GetCharHeight(1.0f) + 0.5f);
      const long length = static_cast<long>(font.GetLength(title, 1.0f) * scale + 0.5f);
      // Centres the title on the grid's height: with bottom 100, top 500 and length 100 it starts
      // at 250 and runs up to 350.
      const long ty = (titleBand.bottom + titleBand.top - length) / 2;
      // Where the reserved gap rounds to nothing the title would touch the widest label: it
      // moves outward, short of the device's edge.
      const RECT titleInk = font.Ink(title, tx, ty, scale, VKIFont::kDirUp);
      long deviceWidth = 0, deviceHeight = 0;
      if (gap < 1 && titleInk.right > titleInk.left && labelsInked &&
          device->GetDeviceSize(deviceWidth, deviceHeight)) {
        // The shift leaves one column free. With the labels reaching 100 and the title's ink
        // starting at 98, it is 100 + 1 - 98 = 3, so the ink starts at 101. The room left on the
        // device caps the shift, and max keeps it from turning negative.
        if (right && titleInk.left <= labelsOuter)
          tx +=
              std::min(labelsOuter + 1 - titleInk.left, std::max(0L, deviceWidth - titleInk.right));
        else if (!right && titleInk.right >= labelsOuter)
          tx -= std::min(titleInk.right + 1 - labelsOuter, std::max(0L, titleInk.left));
      }
      // The position may have just changed, so the ink given to AddDrawnText is measured again and
      // titleInk is not reused.
      const RECT drawn = font.Draw(title, tx, ty, depth, VKIFont::kDirUp, df, scale);
      axis.AddDrawnText(*context, *probe, title, drawn,
                        font.Ink(title, tx, ty, scale, VKIFont::kDirUp), true);
    }
  }
  return true;
}

template <>
bool CartesianYAxisPart::GetRequiredLayoutSize(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                               const IPlotRefreshContext& view, int& size,
                                               int& labelWidth, int& overhang) {
  const LineAxisRenderAttribute* pLARA = axis.GetRenderAttribute(view);
  KX_ASSERT(pLARA);
  AString shownTitle;
  // Room is also reserved when the attribute is missing, or when the title is switched off but the
  // data source still reports one to show.
  const bool showTitle = pLARA == nullptr || pLARA->GetShowAxisTitle() ||
                         (axis.GetAxisDataSource() != nullptr &&
                          axis.GetAxisDataSource()->GetShownTitle(shownTitle, false));
  if (const auto layout = axis.BeginLayoutSize(device, view, pLARA, size, labelWidth, overhang)) {
    const auto& [font, scale, ticks] = *layout;
    double hf = 0.0, hl = 0.0;
    for (std::size_t i = 0; i < ticks.labels.size(); ++i) {
      int w = 0, h = 0;
      TextUtils::MeasureText(w, h, ticks.labels[i], font, scale);
      labelWidth = std::max(labelWidth, w);
      if (i == 0) hf = h;
      hl = h;
    }
    // Half the taller of the first and last labels, as these two are centred on the ends of the
    // axis and stick out beyond it. Heights of 15 and 18 give 9.
    overhang = std::max(static_cast<int>(hl + 0.5), static_cast<int>(hf + 0.5)) / 2;
    size = labelWidth;
    if (showTitle) size += static_cast<int>(font.GetCharHeight(static_cast<float>(scale)));
  }
  // Up to here the sizes are pixels. They are converted before the fixed 200 and 50 are added,
  // because those are logical units: 80 pixels that convert to 800 units give 1050 with a title.
  CPoint extent(size, overhang);
  view.ScreenToLogicalPoint(device, extent);
  size = static_cast<int>(extent.x);
  overhang = static_cast<int>(extent.y);
  view.ScreenToLogicalX(device, labelWidth);
  size += 200;
  if (showTitle) size += 50;
  return showTitle;
}
