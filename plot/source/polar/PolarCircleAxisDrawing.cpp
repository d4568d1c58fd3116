/*
 * Paints the angle axis of a polar chart in two coordinate systems, one after the other. Draw sets
 * up the chart's own context for the ticks and the circle, then turns the window rectangle into
 * pixels and closes that context before DrawLabels places the text and the zoom frame in pixels.
 * Rectangles here have y pointing up, so top is larger than bottom. m_drawnLabels keeps, per view,
 * what the last paint put on screen.
 */
#include "polar/PolarCircleAxisDrawing.h"

#include <cmath>
#include <numbers>

#include "attributes/PolarLayoutAttribute.h"
#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/IVelContext.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/IPolarDrawingVisitor.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarPlotSubViewContext.h"
#include "polar/PolarPropertyServers.h"
#include "probes/Plot2DProbe.h"

namespace {

// With y up, growing adds to top and subtracts from bottom: left 50, top 150, right 150, bottom 50
// grown by 3 gives 47, 153, 153, 47.
RECT GrownBy(const RECT& r, long d) {
  return RECT{r.left - d, r.top + d, r.right + d, r.bottom - d};
}

}  // namespace

PolarCircleAxisDrawing::PolarCircleAxisDrawing(long drawingID, PolarCircleAxisDataSource& source,
                                               float depth, IPlotDoc* doc, PolarCurveGroup* group)
    : PolarBaseDrawing(drawingID, depth, doc, group, nullptr), PolarSourceDrawing(source) {
  // The factory is optional; without one no property server is set here. It receives this while a
  // class derived from this one would still be unbuilt.
  if (auto make = PolarPropertyServers::Installed().makeCircleAxis)
    SetPropertyServer(make(doc, &source, this));
}

PolarCircleAxisDrawing::~PolarCircleAxisDrawing() = default;

void PolarCircleAxisDrawing::Accept(IPolarDrawingVisitor& visitor) const {
  visitor.VisitCircleAxisDrawing(*this);
}

bool PolarCircleAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                  bool opaquePass) {
  Plot2DProbe* probe = BeginTransparentDraw(device, context, opaquePass);
  if (probe == nullptr) return true;
  const PolarLayoutAttribute* pPLA = nullptr;
  if (PlotAttributeServer* server = context->GetViewAttrServer())
    server->GetAttrib(&pPLA, GetDrawingID());
  if (!KX_ASSERT(pPLA)) return true;
  auto [chart, plotArea, window] = GetChartRects(device, *pPLA);
  {
    std::unique_ptr<IVelContext> chartContext = CreateRenderContext(device, *context);
    if (!chartContext) return true;
    DrawTicksAndCircle(device, *context, chart, *probe);
    // window is converted in place and DrawLabels relies on the pixel values, so this has to
    // happen before the block ends and chartContext is destroyed.
    PolarPlotSubViewContext::RectToWindow(device, window);
  }
  DrawLabels(device, *context, window, plotArea, *probe);
  return true;
}

void PolarCircleAxisDrawing::DrawTicksAndCircle(IDraw3DDevice* device, IPlotRefreshContext& context,
                                                const RECT& chart, Plot2DProbe& probe) const {
  const double r = (chart.right - chart.left) / 2.0;
  const double cx = (chart.left + chart.right) / 2.0;
  const double cy = (chart.top + chart.bottom) / 2.0;
  const PolarCircleAxisAttribute* pPCAA = FindSourceAttribute<PolarCircleAxisAttribute>();
  if (!KX_ASSERT(pPCAA)) return;
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), &context,
                                             pPCAA->GetLineRenderAttribute(), IsSelected(), false);
  const int minor = pPCAA->GetMinorDivCount();
  // Major and minor ticks come from one loop: 12 major divisions of 5 give 60 ticks 6 degrees
  // apart, and those with i = 0, 5, 10 ... are the longer major ones. A minor count of 0 makes the
  // product 0, so the loop and its i % minor never run.
  const int tolTickCount = pPCAA->GetMajorDivCount() * minor;
  KX_ASSERT_TEXT(tolTickCount >= 4, "tolTickCount>=4");
  const float z = GetDepth();
  std::vector<VKIDrawUtil::PickSegment> picks;
  for (int i = 0; i < tolTickCount; ++i) {
    const double a = i * 2.0 * std::numbers::pi / tolTickCount;
    const double f = i % minor == 0 ? kMajorTickStart : kMinorTickStart;
    const auto x0 = static_cast<float>(cx + std::cos(a) * f * r);
    const auto y0 = static_cast<float>(cy + std::sin(a) * f * r);
    const auto x1 = static_cast<float>(cx + std::cos(a) * r);
    const auto y1 = static_cast<float>(cy + std::sin(a) * r);
    VKIDrawUtil::DrawLine(df, x0, y0, x1, y1, z, false);
    picks.push_back({x0, y0, z, x1, y1, z});
  }
  VKIDrawUtil::DrawCircle(df, static_cast<float>(cx), static_cast<float>(cy), z,
                          static_cast<float>(r), kCircleSegments, picks);
  AddPicksToProbe(probe, kLinePart, picks);
}

void PolarCircleAxisDrawing::DrawFrame(IDraw3DDevice* device, IPlotRefreshContext& context,
                                       const RECT& plotArea) const {
  const PolarCurveGroup* group = GetPolarCurveGroup();
  const PolarRhoAxisAttribute* rho = group != nullptr ? group->GetRhoAxisAttribute() : nullptr;
  if (rho == nullptr) return;
  double min = 0, max = 0, dataMin = 0, dataMax = 0;
  Units::FullUnitType fut{}, autoFut{};
  rho->GetRangeAndUnits(min, max, fut);
  rho->GetDataRange(dataMin, dataMax, autoFut);
  // The two spans are compared below as bare numbers, so both ranges must come in the same unit.
  KX_ASSERT(fut == autoFut);
  float x0 = -1.0f, x1 = 1.0f, y0 = -1.0f, y1 = 1.0f;
  group->GetViewWindow(x0, x1, y0, y1, context);
  // A window wider than the unit disc, say -1.2 to 1.2, is not a zoom, while a shifted one of the
  // usual width, -0.5 to 1.5, is.
  const bool zoomed =
      x0 > -1.0f || x1 < 1.0f || y0 > -1.0f || y1 < 1.0f || x1 - x0 < 2.0f || y1 - y0 < 2.0f;
  if (!(dataMax - dataMin > max - min) && !zoomed) return;
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  rc.SetColor(COLORREF{0x000000});
  rc.SetLineStyle(0);
  rc.SetLineWidth2(1.0, device, GetGlobalPlotScaleFactor());
  VKIDrawUtil::DrawRectFromRect(df, GrownBy(plotArea, 1), GetDepth(), 1, false);
}

std::vector<PolarCircleAxisDrawing::DrawnLabel> PolarCircleAxisDrawing::GetDrawnLabels(
    long viewID) const {
  const auto it = m_drawnLabels.find(viewID);
  return it == m_drawnLabels.end() ? std::vector<DrawnLabel>{} : it->second;
}

void PolarCircleAxisDrawing::DrawLabels(IDraw3DDevice* device, IPlotRefreshContext& context,
                                        const RECT& window, const RECT& plotArea,
                                        Plot2DProbe& probe) {
  std::vector<DrawnLabel>& drawn = m_drawnLabels[context.GetViewID()];
  // Emptied before the attribute check, so a paint that stops there leaves no labels of an earlier
  // one behind.
  drawn.clear();
  const PolarCircleAxisAttribute* pPCAA = FindSourceAttribute<PolarCircleAxisAttribute>();
  if (!KX_ASSERT(pPCAA)) return;
  const auto scale = static_cast<float>(GetGlobalPlotScaleFactor());
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, pPCAA->GetFontAttribute().GetLogFont(), IsSelected(), true,
                                 false);
  const VKIFont font(lf, device, true);
  std::vector<PolarLabel> labels;
  const PolarLabel::Box circle = ToLabelBox(window);
  m_source.BuildAngleLabels(labels, circle, font, pPCAA->GetMajorDivCount(), scale);

  PlotSubViewContext pixels(device, nullptr);
  DrawFrame(device, context, plotArea);
  // BuildAngleLabels sets its boxes 5 pixels outside the circle, so a margin of 6 still accepts
  // them when the circle reaches the plot area's border.
  const RECT visible = GrownBy(plotArea, 6);
  VKIRenderContext rc(device->GetDrawFun());
  rc.SetColor(pPCAA->GetFontAttribute().GetColor());
  for (const PolarLabel& label : labels) {
    if (RectsOverlap(ToRect(label.rect), visible)) {
      drawn.push_back({label.text, DrawLabel(device, label, font, probe)});
    } else if (m_source.GetPlotType() != kPTSmithChartPlot) {
      for (const PolarLabel& moved : MoveOntoBorder(label, window, plotArea))
        drawn.push_back({moved.text, DrawLabel(device, moved, font, probe)});
    }
  }
}

std::vector<PolarLabel> PolarCircleAxisDrawing::MoveOntoBorder(const PolarLabel& label,
                                                               const RECT& window,
                                                               const RECT& plotArea) {
  const PolarLabel::Box& b = label.rect;
  // The anchor is the point of the box that faces the circle: a label at the right is anchored at
  // its left edge, one in the lower half at its top.
  const double ax = label.horizAlign == 0   ? b.left
                    : label.horizAlign == 1 ? (b.left + b.right) / 2.0
                                            : b.right;
  const double ay = label.vertAlign == 0   ? b.top
                    : label.vertAlign == 1 ? (b.top + b.bottom) / 2.0
                                           : b.bottom;
  const double cx = (window.left + window.right) / 2.0;
  const double cy = (window.top + window.bottom) / 2.0;
  const RECT e = GrownBy(plotArea, 3);
  const int w = b.right - b.left, h = b.top - b.bottom;
  std::vector<PolarLabel> out;
  // The parameters run left, right, bottom, top, while Box is filled left, top, right, bottom.
  // Text and alignment stay those of the original label.
  auto add = [&](int left, int right, int bottom, int top) {
    PolarLabel moved = label;
    moved.rect = PolarLabel::Box{left, top, right, bottom};
    out.push_back(moved);
  };
  // Where the segment crosses y = Y between the area's left and right (or x = X between its
  // bottom and top).
  auto crossesY = [&](double y, double& x) {
    if (ay == cy) return false;
    // t runs from 0 at the centre to 1 at the anchor, so the test below rejects edges behind the
    // centre or beyond the label.
    const double t = (y - cy) / (ay - cy);
    x = cx + t * (ax - cx);
    return t >= 0.0 && t <= 1.0 && x >= e.left && x <= e.right;
  };
  auto crossesX = [&](double x, double& y) {
    if (ax == cx) return false;
    const double t = (x - cx) / (ax - cx);
    y = cy + t * (ay - cy);
    return t >= 0.0 && t <= 1.0 && y >= e.bottom && y <= e.top;
  };
  double x = 0, y = 0;
  // The four edges are tested independently. With the centre outside the area a ray can enter by
  // one edge and leave by another, which gives the label a box at each.
  if (crossesY(e.bottom, x)) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(e.bottom);
    add(ix, ix + w, iy - h, iy);
  }
  // Example: centre (100, 100), e from 47 to 153 both ways, and a 24 by 12 box anchored at (305,
  // 100). t is 53 / 205, about 0.26, y is 100, and the box becomes left 153, right 177, bottom
  // 100, top 112.
  if (crossesX(e.right, y)) {
    const int ix = static_cast<int>(e.right), iy = static_cast<int>(y);
    add(ix, ix + w, iy, iy + h);
  }
  if (crossesY(e.top, x)) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(e.top);
    add(ix, ix + w, iy, iy + h);
  }
  if (crossesX(e.left, y)) {
    const int ix = static_cast<int>(e.left), iy = static_cast<int>(y);
    add(ix - w, ix, iy, iy + h);
  }
  return out;
}
