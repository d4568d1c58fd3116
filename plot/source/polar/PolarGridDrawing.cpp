/*
 * Paints the background disc, circles, spokes and labels of a polar chart, with the extra lines
 * and labels of a Smith chart. Draw works in two stages: the disc and lines are drawn in chart
 * units while the sub-view context is alive, then the labels are drawn in pixels after it has been
 * released. Radii and angle divisions come from the curve group, colours, fonts and switches from
 * attributes. The drawn lines are also recorded in the probe, so that they can be picked.
 */
#include "polar/PolarGridDrawing.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "attributes/PolarLayoutAttribute.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/IVelContext.h"
#include "mfc/core/CPoint.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PlotType.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/IPolarDrawingVisitor.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarPlotSubViewContext.h"
#include "polar/PolarPropertyServers.h"
#include "polar/SmithGridDrawer.h"
#include "probes/Plot2DProbe.h"

PolarGridDrawing::PolarGridDrawing(long drawingID, PolarGridDataSource& source, float depth,
                                   IPlotDoc* doc, PolarCurveGroup* group)
    : PolarBaseDrawing(drawingID, depth, doc, group, nullptr), PolarSourceDrawing(source) {
  // The property server is optional; without an installed factory the drawing simply has none.
  if (auto make = PolarPropertyServers::Installed().makeGrid)
    SetPropertyServer(make(doc, &source, this));
}

PolarGridDrawing::~PolarGridDrawing() = default;

void PolarGridDrawing::Accept(IPolarDrawingVisitor& visitor) const {
  visitor.VisitGridDrawing(*this);
}

void PolarGridDrawing::GetLabelMetrics(IDraw3DDevice* device, IPlotRefreshContext& view,
                                       int& charHeight, int& fourCharWidth) const {
  // Zeroed first, so a missing grid attribute leaves both metrics at 0.
  charHeight = fourCharWidth = 0;
  const PolarGridAttribute* pPGA = FindSourceAttribute<PolarGridAttribute>();
  if (!KX_ASSERT(pPGA)) return;
  const VKIFont font(pPGA->GetCircleGridFontAttribute().GetLogFont(), device, true);
  const auto scale = static_cast<float>(GetGlobalPlotScaleFactor());
  // Not a position but two sizes, packed as x and y so that one conversion handles both: the width
  // of four characters and the height of one.
  CPoint extent(static_cast<int>(4.0f * font.GetCharWidthA(scale)),
                static_cast<int>(font.GetCharHeight(scale)));
  view.ScreenToLogicalPoint(device, extent);
  charHeight = static_cast<int>(extent.y);
  fourCharWidth = static_cast<int>(extent.x);
}

bool PolarGridDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  // A null probe means there is nothing to draw in this call. The code below uses device and
  // context without testing them, so it relies on a probe being given only when both exist.
  Plot2DProbe* probe = BeginTransparentDraw(device, context, opaquePass);
  if (probe == nullptr) return true;
  vgl_DrawFun* df = device->GetDrawFun();
  PlotAttributeServer* server = context->GetViewAttrServer();
  const PolarLayoutAttribute* pPLA = nullptr;
  const PolarPlotRenderAttribute* pPPRA = nullptr;
  if (server != nullptr) {
    // The layout is looked up under this drawing's own id, the render switches under -1, which is
    // no particular drawing.
    server->GetAttrib(&pPLA, GetDrawingID());
    server->GetAttrib(&pPPRA, -1);
  }
  const PolarGridAttribute* pPGA = FindSourceAttribute<PolarGridAttribute>();
  KX_ASSERT(pPGA);
  KX_ASSERT(pPPRA);
  // Without a layout there are no rectangles, so nothing is drawn. If only the grid or render
  // attribute is missing, the disc still appears, without lines or labels.
  if (!KX_ASSERT(pPLA)) return true;
  auto [chart, plotArea, window] = GetChartRects(device, *pPLA);
  {
    // The braces limit the life of this context: it must be gone before DrawLabels, which works in
    // pixels.
    std::unique_ptr<IVelContext> chartContext = CreateRenderContext(device, *context);
    if (!chartContext) return true;
    // Must run while the chart's context is active; DrawLabels needs the result once that context
    // has been released.
    PolarPlotSubViewContext::RectToWindow(device, window);
    // Drawn before the lines, which would otherwise be painted over.
    DrawDisc(df, *context, chart);
    if (pPGA != nullptr && pPPRA != nullptr) {
      double zoom = 1.0;
      // The Smith lines are an addition: the radial circles and angle lines below still follow
      // their own switches on a Smith chart.
      if (IsSmithChart() && GetSmithZoom(zoom)) {
        const SmithGridDrawer smith(this, zoom, chart, GetDepth());
        smith.DrawLines(df, device, context, *pPGA, *pPPRA, *probe);
      }
      if (pPPRA->GetShowCircleGrid()) DrawRadialCircles(device, *context, chart, *pPGA, *probe);
      if (pPPRA->GetShowAngleGrid()) DrawAngleLines(device, *context, chart, *pPGA, *probe);
    }
  }
  if (pPGA != nullptr && pPPRA != nullptr && pPGA->GetShowGridLabels())
    DrawLabels(device, window, plotArea, *pPGA, *pPPRA, *probe);
  return true;
}

void PolarGridDrawing::DrawDisc(vgl_DrawFun* df, IPlotRefreshContext& context,
                                const RECT& chart) const {
  const PlotRenderAttribute* plot = nullptr;
  if (PlotAttributeServer* server = context.GetViewAttrServer()) server->GetAttrib(&plot, -1);
  if (!KX_ASSERT_TEXT(plot != nullptr, "0")) return;
  VKIRenderContext rc(df);
  rc.SetColor(plot->GetContrastColor());
  // The disc shares its depth with the grid lines; by leaving the depth buffer alone it cannot
  // hide lines drawn after it at that same depth.
  rc.Set_ZBufferWriting(false);
  const auto cx = static_cast<float>((chart.left + chart.right) / 2.0);
  const auto cy = static_cast<float>((chart.top + chart.bottom) / 2.0);
  const auto r = static_cast<float>((chart.right - chart.left) / 2.0);
  VKIDrawUtil::DrawFilledCircle(df, cx, cy, GetDepth(), r, kDiscSegments);
}

void PolarGridDrawing::DrawRadialCircles(IDraw3DDevice* device, IPlotRefreshContext& context,
                                         const RECT& chart, const PolarGridAttribute& grid,
                                         Plot2DProbe& probe) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  if (group == nullptr) return;
  std::vector<double> minor, major;
  const bool callSuccess = group->GetRhoGridRadii(minor, major);
  if (!KX_ASSERT(callSuccess)) return;
  // Centre and rim are not drawn here, so at least three radii are needed for one circle.
  if (major.size() < 3) return;
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyHighlightedLineAttribute(
      rc, device, GetPlotDoc(), &context, grid.GetCircleGridLineAttribute(), IsSelected(), false);
  const auto cx = static_cast<float>((chart.left + chart.right) / 2.0);
  const auto cy = static_cast<float>((chart.top + chart.bottom) / 2.0);
  const double r = (chart.right - chart.left) / 2.0;
  std::vector<VKIDrawUtil::PickSegment> picks;
  // Runs over the inner radii only. With fractions 0, 0.25, 0.5, 0.75, 1 and r = 200 it draws
  // circles of radius 50, 100 and 150. Writing i + 1 on the left avoids an unsigned subtraction
  // from the size.
  for (std::size_t i = 1; i + 1 < major.size(); ++i) {
    VKIDrawUtil::DrawCircle(df, cx, cy, GetDepth(), static_cast<float>(major[i] * r),
                            kCircleSegments, picks);
  }
  // The segments of the circles are gathered in one list and recorded together as the line part.
  AddPicksToProbe(probe, kLinePart, picks);
}

void PolarGridDrawing::DrawAngleLines(IDraw3DDevice* device, IPlotRefreshContext& context,
                                      const RECT& chart, const PolarGridAttribute& grid,
                                      Plot2DProbe& probe) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  const PolarCircleAxisAttribute* axis =
      group != nullptr ? group->GetCircleAxisAttribute() : nullptr;
  if (axis == nullptr) return;
  const int numMajorCirc = axis->GetMajorDivCount();
  KX_ASSERT_TEXT(numMajorCirc >= 4, "numMajorCirc>=4");
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), &context,
                                             grid.GetAngleGridLineAttribute(), IsSelected(), false);
  const double cx = (chart.left + chart.right) / 2.0;
  const double cy = (chart.top + chart.bottom) / 2.0;
  const double r = (chart.right - chart.left) / 2.0;
  std::vector<VKIDrawUtil::PickSegment> picks;
  // A count of zero or less skips the loop, so the division inside it never meets zero.
  for (int i = 0; i < numMajorCirc; ++i) {
    // Spokes start on the positive x axis and are evenly spread: with 12 divisions they stand 30
    // degrees apart, and i = 3 points straight along y. The full turn is not reached, so the first
    // spoke is not drawn twice.
    const double a = i * 2.0 * std::numbers::pi / numMajorCirc;
    const auto x = static_cast<float>(cx + std::cos(a) * r);
    const auto y = static_cast<float>(cy + std::sin(a) * r);
    VKIDrawUtil::DrawLine(df, static_cast<float>(cx), static_cast<float>(cy), x, y, GetDepth(),
                          false);
    // DrawLine is not given the pick list, unlike DrawCircle, so the same segment is added by
    // hand. Keep both in step if the end points change.
    picks.push_back({static_cast<float>(cx), static_cast<float>(cy), GetDepth(), x, y, GetDepth()});
  }
  AddPicksToProbe(probe, kLinePart, picks);
}

void PolarGridDrawing::DrawLabels(IDraw3DDevice* device, const RECT& window, const RECT& plotArea,
                                  const PolarGridAttribute& grid,
                                  const PolarPlotRenderAttribute& render,
                                  Plot2DProbe& probe) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  if (group == nullptr) return;
  // Held to the end of the function so that both sets of labels are drawn under it.
  PlotSubViewContext pixels(device, nullptr);
  if (render.GetShowCircleGrid()) {
    const FontAttribute& fontAttr = grid.GetCircleGridFontAttribute();
    std::vector<PolarLabel> labels;
    const auto scale = static_cast<float>(GetGlobalPlotScaleFactor());
    LOGFONTA lf;
    VKIDrawUtil::MakeHighlightFont(lf, fontAttr.GetLogFont(), IsSelected(), true, false);
    // One font serves both to measure and to draw, so the rectangles fit the text even when
    // selection changes the font.
    const VKIFont font(lf, device, true);
    // This is the chart's rectangle in window pixels, not the one in chart units used for the
    // circles; the fractions in the radii apply to either.
    const PolarLabel::Box circle = ToLabelBox(window);
    m_source.BuildRadialLabels(labels, circle, font, *group, scale);
    DrawLabelsInArea(device, labels, font, fontAttr.GetColor(), plotArea, probe);
  }
  // Outside the circle-grid test, so the Smith drawer is called even when the radial circles are
  // switched off.
  double zoom = 1.0;
  if (IsSmithChart() && GetSmithZoom(zoom)) {
    // Built anew with the pixel rectangle; the drawer used for the lines was given the one in
    // chart units.
    const SmithGridDrawer smith(this, zoom, window, GetDepth());
    smith.DrawLabels(device, plotArea, grid, render, probe);
  }
}

bool PolarGridDrawing::IsSmithChart() const { return m_source.GetPlotType() == kPTSmithChartPlot; }

bool PolarGridDrawing::GetSmithZoom(double& zoom) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  const PolarRhoAxisAttribute* pPRA = group != nullptr ? group->GetRhoAxisAttribute() : nullptr;
  if (!KX_ASSERT(pPRA)) return false;
  double min = 0.0;
  Units::FullUnitType unit = Units::knone;
  // The axis maximum lands directly in zoom, so a maximum of 2 gives a zoom of 2. The minimum and
  // unit are fetched only because the call returns them.
  pPRA->GetRangeAndUnits(min, zoom, unit);
  return true;
}
