/*
 * Draws the X axis and measures the strip it needs, in two unit systems. Draw collects the ticks,
 * merges in the end labels and draws line and ticks in logical units; it then turns to device
 * pixels, whose y grows upward, for the labels and last the title, which needs the labels' height.
 * When the axis line leaves the top of its strip, the labels move with it while the title stays.
 * GetRequiredLayoutSize measures the same parts in pixels and answers size and overhang in logical
 * units.
 */
#include "cartesian/CartesianXAxisDrawing.h"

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
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "probes/Plot2DProbe.h"

namespace util = CartesianAxisDrawUtil;

CartesianXAxisDrawing::CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                             float depth, IPlotDoc* doc,
                                             ICartesianCurveGroup* group,
                                             IPlotPropServerFactory* factory)
    : CartesianAxisDrawing(drawingID, source, depth, doc, group, true, factory) {}

float CartesianXAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                               const RECT& strip) const {
  // The strip's top edge is the position to fall back on; both it and the answer count upward from
  // the bottom, unlike the RECTs, which count downward.
  return FollowConstellationOrigin(context, grid, viewport_math::UpFromBottom(strip.top),
                                   &ConstellationAxisPositioner::GetXAxisY);
}

template <>
bool CartesianXAxisPart::GetLabelsInGrid(const CartesianAxisDrawing& axis,
                                         IPlotRefreshContext& view, const RECT& grid,
                                         const RECT& strip, RECT& labels) {
  const auto top = static_cast<long>(std::lround(static_cast<float>(viewport_math::kLogicalExtent) -
                                                 axis.GetAxisPositionIn(view, grid, strip)));
  labels = RECT{grid.left, std::max(top, grid.top), grid.right,
                std::min(top + (strip.bottom - strip.top), grid.bottom)};
  return labels.bottom > labels.top;
}

void CartesianXAxisDrawing::AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels,
                                         double x0, double x1,
                                         const std::vector<AString>& endLabels, double W, double H,
                                         double startLabelLength) {
  // The widest label counts one and a half times, so a widest label of 60 pixels is passed on as
  // 90.
  AddRangeEndLabels(majors, labels, x0, x1, endLabels, W, 1.5 * H, startLabelLength);
}

template <>
bool CartesianXAxisPart::Draw(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                              IPlotRefreshContext* context, bool opaquePass) {
  constexpr long kLabelClearance = CartesianAxisDrawing::kLabelClearance;
  CartesianAxisDrawing::DrawSetup setup;
  // Declining to draw still answers true, as a finished drawing does.
  if (!axis.BeginDraw(device, context, opaquePass, /*horizontal=*/true, setup)) return true;
  // These names are references into setup, bound by position, so they must keep the order of
  // DrawSetup's members.
  auto& [group, source, df, lara, cala, axisPixels, probe, x0, x1, y0, y1] = setup;
  const float depth = axis.GetDepth();
  const RECT axisRect = cala->GetAxisRect();
  const RECT gridRect = cala->GetGridRect();

  const float y = axis.GetAxisPosition(context);
  // Height of the line above its usual place at the strip's top, in logical units; 0 when it has
  // not moved.
  const float labelOffset = y - (viewport_math::UpFromBottom(axisRect.top));

  util::AxisTicks ticks;
  util::ReadTicks(*source, *group, *context, ticks);

  const auto scale = static_cast<float>(axis.GetGlobalPlotScaleFactor());
  const VKIFont plainFont(lara->GetFontAttribute().GetLogFont(), device, true);
  {
    std::vector<AString> endLabels;
    // The ends take the ticks' own format, width and precision, so that they read like the major
    // labels beside them.
    source->GetTickLabels({x0, x1}, endLabels, ticks.format, ticks.width, ticks.precision);
    const CRect gridPixels = util::LogicalToDeviceRect(*context, device, gridRect);
    double H = 0.0;
    for (const AString& label : endLabels)
      H = std::max(H, static_cast<double>(plainFont.GetLength(label, scale)));
    for (const AString& label : ticks.labels)
      H = std::max(H, static_cast<double>(plainFont.GetLength(label, scale)));
    // Guards the index: without end labels there is no first one to measure.
    const double startLength =
        endLabels.empty() ? 0.0 : static_cast<double>(plainFont.GetLength(endLabels[0], scale));
    // Has to come before the ticks are drawn, since the values added to the majors are drawn as
    // ticks too. Width and lengths are all in pixels here.
    CartesianXAxisDrawing::AddEndLabels(ticks.majors, ticks.labels, x0, x1, endLabels,
                                        static_cast<double>(gridPixels.Width()), H, startLength);
  }

  axis.DrawLineAndTicks(device, context, setup, ticks.minors, ticks.majors,
                        {static_cast<float>(gridRect.left), y, static_cast<float>(gridRect.right),
                         y, 0.0f, -1.0f, x0, x1},
                        nullptr);

  // Labels and title, in the device's pixels.
  PlotSubViewContext pixelSpace(device, nullptr);
  RECT labelAxisRect = axisRect;
  // Logical y grows downward, so this starts the labels below the major ticks.
  labelAxisRect.top += static_cast<long>(CartesianAxisDrawing::kMajorTickLength);
  int offsetPixels = static_cast<int>(labelOffset);
  context->LogicalToScreenY(device, offsetPixels);
  const CRect axisDevice = util::LogicalToDeviceRect(*context, device, labelAxisRect);
  const CRect gridDevice = util::LogicalToDeviceRect(*context, device, gridRect);
  if (gridDevice.left < axisDevice.left) KX_FAIL("gridRect.left >= axisRect.left");
  if (gridDevice.right > axisDevice.right) KX_FAIL("gridRect.right <= axisRect.right");
  // Labels span the grid's width but the strip's height; the strip's wider ends serve as room for
  // the outermost labels.
  const CRect band(gridDevice.left, axisDevice.top, gridDevice.right, axisDevice.bottom);
  CRect movedBand(band);
  movedBand.top += offsetPixels;
  movedBand.bottom += offsetPixels;

  const VKIFont font = axis.MakeLabelFont(device, setup);

  int labelsHeight = 0;
  // An empty or reversed range would divide by zero below; the labels are skipped, but the title
  // is still drawn.
  if (x1 <= x0) {
    KX_FAIL("normalizedEndX > normalizedStartX");
  } else {
    // Slack for rounding, so that a tick lying on an end of the range is not lost: for a range of
    // 0 to 1, a major at 1.0000005 still gets its label.
    const double e = 1e-6 * std::max(std::fabs(x0), std::fabs(x1));
    std::vector<long> centres;
    // Points into ticks.labels, which must not change until the labels are drawn.
    std::vector<const AString*> texts;
    for (std::size_t i = 0; i < ticks.majors.size() && i < ticks.labels.size(); ++i) {
      const double t = (ticks.majors[i] - x0) / (x1 - x0);
      if (t < -e || t > 1.0 + e) continue;
      // For a range of 0 to 2, a major at 0.5 gives t = 0.25, and in a band from 100 to 500 the
      // centre 200.
      centres.push_back(static_cast<long>(t * (movedBand.right - movedBand.left) + movedBand.left));
      texts.push_back(&ticks.labels[i]);
    }
    // Labels hung inside the grid (the line runs through Y1's zero) keep clear of the frame and
    // of the Y axis's line, which runs through the X axis's zero.
    const bool inGrid = offsetPixels != 0;
    long yAxisX = gridDevice.left;
    if (float at = 0.0f;
        inGrid && group != nullptr &&
        ConstellationAxisPositioner(group, group->GetSubViewRenderController(*context), gridRect)
            .GetYAxisX(at)) {
      int pixels = static_cast<int>(std::lround(at));
      context->LogicalToScreenX(device, pixels);
      yAxisX = pixels;
    }
    // The line, in the pixels of the labels: where the strip's top is, moved with the labels.
    const long lineY = util::LogicalToDeviceRect(*context, device, axisRect).top + offsetPixels;
    long gl = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
      const long c = centres[i];
      // The first label has the whole stretch to the strip's left end to itself.
      if (i == 0) gl = c - axisDevice.left;
      const long gr = i + 1 < centres.size() ? (centres[i + 1] - c) / 2 : axisDevice.right - c;
      // Half the distance to the nearer neighbour, less 5 percent so that labels do not touch.
      // With the strip's left at 40 and centres at 100, 200 and 400, the first label has 60 and 50
      // to choose from and gets 47 on either side.
      const long half = static_cast<long>(0.95 * static_cast<double>(std::min(gl, gr)));
      gl = gr;
      CRect rect(c - half, movedBand.top, c + half, movedBand.bottom);
      int align = VKIFont::kAlignHCenter;
      if (inGrid) {
        // Inside the grid the box is cut to the text's own width, so that the shifts below move
        // the text itself.
        const auto width = static_cast<long>(std::ceil(font.GetLength(*texts[i], scale)));
        rect.left = c - width / 2;
        rect.right = rect.left + width;
        // Right of the Y axis's line, or left of it where the frame leaves no room right of it.
        if (rect.left <= yAxisX + kLabelClearance && rect.right >= yAxisX - kLabelClearance) {
          rect.OffsetRect(yAxisX + kLabelClearance + 1 - rect.left, 0);
          if (rect.right > gridDevice.right - kLabelClearance)
            rect.OffsetRect(yAxisX - kLabelClearance - rect.right, 0);
        }
        // The right edge is corrected before the left, so a label wider than the grid keeps its
        // beginning inside.
        if (rect.right > gridDevice.right - kLabelClearance)
          rect.OffsetRect(gridDevice.right - kLabelClearance - rect.right, 0);
        // The frame's left line is drawn on the grid's first pixel column but one.
        if (rect.left < gridDevice.left + kLabelClearance + 1)
          rect.OffsetRect(gridDevice.left + kLabelClearance + 1 - rect.left, 0);
        align = VKIFont::kAlignLeft;
        // A line near the frame's bottom leaves the labels no room below it: they stand above
        // it, as far from it (the box mirrored about the line) and at least the clearance beyond
        // the line's pixel row, and below the frame's top.
        const RECT box = font.Measure(*texts[i], rect, VKIFont::kAlignTop, align, scale);
        const long high = std::max(box.top, box.bottom), low = std::min(box.top, box.bottom);
        if (low < gridDevice.bottom + kLabelClearance) {
          // With the line at 100, a box from 95 down to 83 and a clearance of 2, up is 100 + 5 -
          // 83 = 22, and the box then spans 105 to 117.
          const long up = lineY + std::max(lineY - high, kLabelClearance + 1) - low;
          // How far the raised box would pass the frame's top; only a positive excess is taken
          // back from the shift.
          const long over = high + up - (gridDevice.top - kLabelClearance);
          rect.OffsetRect(0, up - std::max(over, 0L));
        }
      }
      RECT drawn{};
      labelsHeight = std::max(labelsHeight, font.Draw(*texts[i], rect, depth, VKIFont::kAlignTop,
                                                      align, df, scale, &drawn));
      // The ink is measured with the same box and alignment as the drawing, so that both describe
      // the same text.
      axis.AddDrawnText(*context, *probe, *texts[i], drawn,
                        font.Ink(*texts[i], rect, VKIFont::kAlignTop, align, scale));
    }
  }

  if (lara->GetShowAxisTitle()) {
    const int gap = util::GetTitleGap(*context, device, scale, false);
    CRect titleRect(band);
    // Takes the labels' height and the gap off the unmoved band; the title is centred in what
    // remains.
    titleRect.top -= labelsHeight + gap;
    AString title;
    source->GetAxisTitle(title, true);
    RECT drawn{};
    font.Draw(title, titleRect, depth, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, df, scale,
              &drawn);
    axis.AddDrawnText(
        *context, *probe, title, drawn,
        font.Ink(title, titleRect, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, scale), true);
  }
  return true;
}

// Measures in pixels what Draw will need: size is the strip's height, overhang how far a label may
// stick out past an end of the axis. The result tells whether the title is shown.
template <>
bool CartesianXAxisPart::GetRequiredLayoutSize(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                               const IPlotRefreshContext& view, int& size,
                                               int& labelWidth, int& overhang) {
  const LineAxisRenderAttribute* pLARA = axis.GetRenderAttribute(view);
  KX_ASSERT(pLARA);
  const bool showTitle = pLARA != nullptr && pLARA->GetShowAxisTitle();
  if (const auto layout = axis.BeginLayoutSize(device, view, pLARA, size, labelWidth, overhang)) {
    const auto& [font, scale, ticks] = *layout;
    for (const AString& label : ticks.labels) {
      int w = 0, h = 0;
      TextUtils::MeasureText(w, h, label, font, scale);
      size = std::max(size, h);
      labelWidth = std::max(labelWidth, w);
    }
    // Without labels, room is kept for one line of text four characters wide.
    if (ticks.labels.empty()) {
      size = static_cast<int>(font.GetCharHeight(static_cast<float>(scale)));
      labelWidth = static_cast<int>(4 * font.GetCharWidthA(static_cast<float>(scale)));
    }
    // A label centred on an end tick reaches half its width beyond it: 41 pixels give 21.
    overhang = labelWidth / 2 + 1;
    // The title is taken to be as high as a label: 12 with a gap of 4 gives 12 + 4 + 12 = 28.
    if (showTitle) size += util::GetTitleGap(view, device, scale, false) + size;
  }
  CPoint extent(overhang, size);
  view.ScreenToLogicalPoint(device, extent);
  overhang = static_cast<int>(extent.x);
  // The tick length is already in logical units, so it is added after the conversion. labelWidth
  // is not converted and stays in pixels.
  size = static_cast<int>(extent.y) + static_cast<int>(CartesianAxisDrawing::kMajorTickLength);
  return showTitle;
}
