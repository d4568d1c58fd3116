/*
 * Draws a scroll strip for the X window of a curve group and turns clicks and drags on it into new
 * windows. The target supplies the current window and receives changes; the strip covers the
 * normalised range 0..1, widened when the window reaches beyond it. Draw paints the strip, labels
 * and markers in the opaque pass and the thumb in the transparent one, recording the parts for
 * ProbeForScreen as it goes. A drag runs from a Begin call through any number of Drag calls to the
 * matching End call, which also restores the first window when cancelled. The drag state belongs
 * to the drawing and not to a view, so one drag can run at a time.
 */
#include "cartesian/CartesianHorizScrollerDrawing.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "cartesian/CCartesianDataSourceStats.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "cartesian/IHorizontalScrollTarget.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/units/Units.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IPropertyRefresh.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/probe/ProbeInfo.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CartesianHScrollerThumbHit.h"
#include "plot/CartesianHScrollerTroughHit.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/Plot2DProbe.h"

namespace util = CartesianAxisDrawUtil;

namespace {
// The inch: a thumb height in inches times 72 is a size in points.
constexpr auto kInchUnits = static_cast<Units::FullUnitType>(40);
// In logical units, as it caps the bar after the conversion from pixels.
constexpr int kMaxThumbHeight = 1250;
// Keeps the size in points within the range of int before it is cast.
constexpr double kMaxThumbPoints = 10000.0;
// Added to the label's height in logical units, after the conversion from pixels.
constexpr int kLabelBandExtra = 150;
// Marker names are drawn at this fraction of the plot's scale.
constexpr double kMarkerTextScale = 0.8;
// The reach of the thumb's edges, which resize the window: a grip a few pixels wide either side
// of the edge's line, kept inside the trough's frame.
constexpr int kProbeTolerance = 3;
}  // namespace

CartesianHorizScrollerDrawing::CartesianHorizScrollerDrawing(
    long drawingID, CartesianHorizScrollerDataSource* source, IPlotDoc* doc,
    IHorizontalScrollTarget* target)
    : BasePlotDrawing(drawingID, doc, nullptr),
      m_pScrollerSource(source),
      m_pDoc(doc),
      m_pTarget(target) {}

// A drag must have been ended before the drawing goes, since FinishDrag is what gives the target
// the EndScrollDrag that matches its BeginScrollDrag.
CartesianHorizScrollerDrawing::~CartesianHorizScrollerDrawing() {
  if (m_bInEdgeDragMode) KX_FAIL("!m_bInEdgeDragMode");
  if (m_bInThumbDragMode) KX_FAIL("!m_bInThumbDragMode");
}

// A fixed box, not measured from the layout: the unit square, with depths from 0 to 100.
bool CartesianHorizScrollerDrawing::GetBoundingBox(double min[3], double max[3]) const {
  min[0] = min[1] = min[2] = 0.0;
  max[0] = max[1] = 1.0;
  max[2] = 100.0;
  return true;
}

AString CartesianHorizScrollerDrawing::GetName() const { return L"CartesianHorizScrollerDrawing"; }

AString CartesianHorizScrollerDrawing::GetTypeName() const {
  return L"Cartesian Horizontal Scroll Controller";
}

const IPlotDataSource* CartesianHorizScrollerDrawing::GetDataSource() const {
  return m_pScrollerSource;
}

int CartesianHorizScrollerDrawing::GetDrawingCategory() const { return kGraphDrawingsCategory; }

void CartesianHorizScrollerDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

void CartesianHorizScrollerDrawing::Accept(ICartesianDrawingVisitor& visitor) const {
  visitor.VisitHorizScrollerDrawing(*this);
}

ICartesianCurveGroup* CartesianHorizScrollerDrawing::GetTargetGroup() const {
  return m_pTarget != nullptr ? m_pTarget->GetScrollCurveGroup() : nullptr;
}

const CartesianHorizScrollerRenderAttribute* CartesianHorizScrollerDrawing::GetRenderAttribute()
    const {
  // Settings come from the document's server under the source's id, so all views share them. The
  // layout below comes from the view's server under the drawing's id, because each view places the
  // scroller for itself.
  const CartesianHorizScrollerRenderAttribute* pRA = nullptr;
  if (m_pDoc != nullptr && m_pScrollerSource != nullptr)
    m_pDoc->GetDocAttribServer().GetAttrib(&pRA, m_pScrollerSource->GetID());
  return pRA;
}

const CartesianHorizScrollerLayoutAttribute* CartesianHorizScrollerDrawing::GetLayoutAttribute(
    const IPlotRefreshContext& context) const {
  const CartesianHorizScrollerLayoutAttribute* pLA = nullptr;
  if (PlotAttributeServer* server = context.GetViewAttrServer())
    server->GetAttrib(&pLA, GetDrawingID());
  return pLA;
}

// --- Geometry

void CartesianHorizScrollerDrawing::GetWindow(float& x0, float& x1,
                                              const IPlotRefreshContext& context) const {
  // The target writes into locals, so that values left by a failed call do not reach the caller.
  // Without a target or an answer the window is the whole range, 0..1.
  float w0 = 0.0f, w1 = 1.0f;
  if (m_pTarget != nullptr && m_pTarget->GetScrollWindow(w0, w1, context)) {
    x0 = w0;
    x1 = w1;
    return;
  }
  x0 = 0.0f;
  x1 = 1.0f;
}

// The strip covers at least 0..1 and grows to contain the window: a window of -0.5..0.5 gives a
// strip of -0.5..1. The thumb therefore fits on it, and for finite windows r1 - r0 is at least 1,
// which keeps the division in StripPosition away from zero.
void CartesianHorizScrollerDrawing::GetStripRange(float x0, float x1, float& r0, float& r1) {
  r0 = std::min(x0, 0.0f);
  r1 = std::max(x1, 1.0f);
}

double CartesianHorizScrollerDrawing::StripPosition(double v, double r0, double r1, double left,
                                                    double width) {
  return left + width * (v - r0) / (r1 - r0);
}

// Shifts the named edge by d, or both edges for another edge number, and leaves a window that is
// in order and not empty.
void CartesianHorizScrollerDrawing::MoveEdge(int edge, float d, float& x0, float& x1) {
  if (edge == kLeftEdge) {
    x0 += d;
  } else if (edge == kRightEdge) {
    x1 += d;
  } else {
    x0 += d;
    x1 += d;
  }
  // An edge dragged past the other trades places with it: 0.2..0.4 with the left edge moved by 0.3
  // becomes 0.5..0.4 and then 0.4..0.5.
  if (x1 < x0) std::swap(x0, x1);
  // Edges that meet are spread apart, because a window without width could not be scaled to.
  if (core::IsEqual(static_cast<double>(x0), static_cast<double>(x1), 1e-14, 0.0)) {
    x0 -= kMinHalfWidth;
    x1 += kMinHalfWidth;
  }
}

float CartesianHorizScrollerDrawing::PageShift(float f, float x0, float x1, float r0, float r1) {
  if (x0 <= f && f <= x1) return 0.0f;
  const float w = x1 - x0;
  if (f < x0) return -std::min(w, x0 - r0);
  return std::min(w, r1 - x1);
}

// --- Drawing

bool CartesianHorizScrollerDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                         bool opaquePass) {
  if (device == nullptr || context == nullptr || device->GetDrawFun() == nullptr) return true;
  const CartesianHorizScrollerRenderAttribute* pRA = GetRenderAttribute();
  const CartesianHorizScrollerLayoutAttribute* pLA = GetLayoutAttribute(*context);
  // Both are needed in either pass: the render attribute for the colours, the layout for the place
  // of the strip.
  if (!KX_ASSERT(pRA != 0 && pLA != 0)) return true;
  vgl_DrawFun* df = device->GetDrawFun();
  const CRect area(pLA->GetScrollThumbAreaRect());
  const auto left = static_cast<double>(area.left);
  const auto width = static_cast<double>(area.Width());
  const auto top = viewport_math::UpFromBottom(area.top);
  const auto bottom = viewport_math::UpFromBottom(area.bottom);
  const double scale = GetGlobalPlotScaleFactor();
  const util::DeviceMap map = util::GetDeviceMap(*context, device);
  Plot2DProbe* probe = GetViewProbeData(context);

  float x0 = 0.0f, x1 = 1.0f, r0 = 0.0f, r1 = 1.0f;
  // The strip range depends on the window, so the window has to be read first. Both passes compute
  // them the same way, which keeps the thumb in step with the strip.
  GetWindow(x0, x1, *context);
  GetStripRange(x0, x1, r0, r1);

  LineRenderAttribute black;
  black.SetColor(COLORREF(0));
  black.SetWidth(1);
  black.SetStyle(LINESTYLE_SOLID);

  if (opaquePass) {
    // Cleared in the opaque pass alone. The transparent pass adds the thumb to the same probe, and
    // clearing there would lose the trough; so the opaque pass has to run first.
    probe->Clear();
    {
      // Ends with this block, because the labels and marker names drawn next set up a pixel space
      // of their own.
      auto logical = PlotSubViewContext::LogicalSpace(device, nullptr);
      VKIRenderContext rc(df);
      rc.Set_ZBuffering(false);
      const COLORREF background = pRA->GetBackgroundColor();
      const RECT strip{area.left, static_cast<long>(top), area.right, static_cast<long>(bottom)};
      VKIDrawUtil::DrawGradientRectFromRect(df, strip, VKIDrawUtil::DarkenColor(background, 0.1),
                                            background, kStripDepth, true);
      VKIDrawUtil::ApplyLineAttribute(rc, device, m_pDoc, black);
      VKIDrawUtil::DrawRect(df, static_cast<float>(area.left), top, static_cast<float>(area.right),
                            bottom, kStripDepth, 1, false);
      // The probe is asked in device pixels, so the logical strip goes through the map before it
      // is recorded.
      const CRect trough(static_cast<int>(map.X(area.left)), static_cast<int>(map.Y(top)),
                         static_cast<int>(map.X(area.right)), static_cast<int>(map.Y(bottom)));
      probe->AddRectReturnID(kTroughPart, trough);
      // The frame's lines lie between whole pixels where the strip does: they show on every
      // pixel they touch, the columns from the left line's to the right one's and the rows from
      // the bottom line's to the top one's, which presses name one above their lower edges.
      m_framePixels[context->GetViewID()] = RECT{static_cast<long>(std::floor(map.X(area.left))),
                                                 static_cast<long>(std::ceil(map.Y(top))) + 1,
                                                 static_cast<long>(std::ceil(map.X(area.right))),
                                                 static_cast<long>(std::floor(map.Y(bottom))) + 1};
      // A short tick hangs from each end of the strip; DrawEndLabels puts its texts at the ends of
      // these ticks.
      for (double x : {left, left + width})
        VKIDrawUtil::DrawLine(df, static_cast<float>(x), bottom, static_cast<float>(x),
                              bottom - kTickLength, kLabelDepth, false);
    }
    DrawEndLabels(df, device, *context, area, r0, r1, scale);
    DrawMarkers(df, device, map, bottom, left, width, r0, r1, scale);
    // Back to logical units, which DrawXMarkers expects its caller to have set.
    auto logical = PlotSubViewContext::LogicalSpace(device, nullptr);
    DrawXMarkers(df, device, top, bottom, left, width, r0, r1);
    return true;
  }

  // The thumb, in the transparent pass.
  auto logical = PlotSubViewContext::LogicalSpace(device, nullptr);
  VKIRenderContext rc(df);
  rc.Set_ZBuffering(false);
  rc.SetTransparency(pRA->GetThumbTransparency());
  // The ends are cut to whole logical units once, so that the fill, the outline and the recorded
  // edges use the same numbers. A position of 300.5 becomes 300 for all of them.
  const auto thumbLeft = static_cast<float>(std::trunc(StripPosition(x0, r0, r1, left, width)));
  const auto thumbRight = static_cast<float>(std::trunc(StripPosition(x1, r0, r1, left, width)));
  VKIDrawUtil::DrawGradientRect(df, thumbLeft, top, thumbRight, bottom, pRA->GetThumbColor(),
                                pRA->GetThumbColor(), kStripDepth, true);
  VKIDrawUtil::ApplyLineAttribute(rc, device, m_pDoc, black);
  VKIDrawUtil::DrawRect(df, thumbLeft, top, thumbRight, bottom, kStripDepth, 1, false);
  probe->AddRectReturnID(
      kThumbPart, CRect(static_cast<int>(map.X(thumbLeft)), static_cast<int>(map.Y(top)),
                        static_cast<int>(map.X(thumbRight)), static_cast<int>(map.Y(bottom))));
  // The edges are recorded as parts of their own beside the thumb's rectangle, which lets a probe
  // tell resizing from moving.
  util::AddLine(*probe, map, kLeftEdgePart, thumbLeft, top, thumbLeft, bottom);
  util::AddLine(*probe, map, kRightEdgePart, thumbRight, top, thumbRight, bottom);
  return true;
}

// Labels the ends of the strip, not those of the window: for a window of -0.5..0.5 the labels
// stand for -0.5 and 1. The target group's X axis formats them, so that they read like the labels
// of that axis.
void CartesianHorizScrollerDrawing::DrawEndLabels(vgl_DrawFun* df, IDraw3DDevice* device,
                                                  IPlotRefreshContext& context, const CRect& area,
                                                  float r0, float r1, double scale) {
  ICartesianCurveGroup* group = GetTargetGroup();
  const CartesianLineAxisDataSource* axis =
      group != nullptr ? group->GetAxisSource(AXIS_X) : nullptr;
  const LineAxisRenderAttribute* pLARA =
      group != nullptr ? group->GetAxisAttribute(AXIS_X) : nullptr;
  if (!KX_ASSERT(pLARA) || axis == nullptr) return;
  ENumberFormat format = FORMAT_DECIMAL;
  int fieldWidth = 3, precision = 2;
  axis->GetNumberFormat(format, fieldWidth, precision, context.GetViewAttrServer());
  std::vector<AString> labels;
  axis->GetTickLabels({r0, r1}, labels, format, fieldWidth, precision);
  // The loop below takes exactly two labels, one for each end; any other number draws nothing.
  if (labels.size() != 2) return;

  const util::DeviceMap map = util::GetDeviceMap(context, device);
  // Texts are placed in pixels, so positions go through the map while font measures are used as
  // they are.
  PlotSubViewContext pixels(device, nullptr);
  const VKIFont font(pLARA->GetFontAttribute().GetLogFont(), device, true);
  VKIDrawUtil::SetDrawFunColor(df, COLORREF(0));
  const double tickEnd = map.Y(viewport_math::UpFromBottom(area.bottom) - kTickLength);
  const double height = font.GetCharHeight(1.0f);
  const double ends[2] = {static_cast<double>(area.left), static_cast<double>(area.right)};
  for (int i = 0; i < 2; ++i) {
    // Starting half the text's length to the left centres it on the tick: at pixel 300 a text 40
    // long starts at 280.
    const double half = font.GetLength(labels[i], 1.0f) / 2.0;
    font.Draw(labels[i], static_cast<long>(map.X(ends[i]) - half),
              static_cast<long>(tickEnd - height), kLabelDepth, VKIFont::kDirRight, df,
              static_cast<float>(scale));
  }
}

// Writes the name of each attached marker below the strip, at the place of its X value. The value
// takes several steps: the marker's sweep value gives the curve's X value in SI units, the group
// normalises it, StripPosition places it on the strip, and the map turns that into pixels.
void CartesianHorizScrollerDrawing::DrawMarkers(vgl_DrawFun* df, IDraw3DDevice* device,
                                                const util::DeviceMap& map, float stripBottom,
                                                double left, double width, float r0, float r1,
                                                double scale) {
  ICartesianCurveGroup* group = GetTargetGroup();
  const ICurveManager* curves = m_pDoc != nullptr ? m_pDoc->GetCurveManager() : nullptr;
  // The target is asked for two further interfaces. One that lacks either of them, or a null
  // target, gets no marker names.
  const auto* mediator = dynamic_cast<const ICurveMediator*>(m_pTarget);
  const auto* coordinate = dynamic_cast<const IPlotCoordinate*>(m_pTarget);
  if (group == nullptr || curves == nullptr || mediator == nullptr || coordinate == nullptr) return;
  CCartesianDataSourceStats stats;
  // Collected anew at each drawing, so markers added or removed since the last one are taken into
  // account.
  stats.CollectStats(m_pDoc->GetDataModel().GetSourceList());
  PlotSubViewContext pixels(device, nullptr);
  const PlotAttributeServer& server = m_pDoc->GetDocAttribServer();
  for (IMarkerDataSource* marker : stats.GetMarkerSourceList()) {
    if (!marker->IsAttachedToDrawing() || !mediator->IsItemValid(*marker)) continue;
    const long curveDrawingID =
        curves->GetCurveDrawingID(marker->GetCurveID(), marker->GetCurveDefinition());
    if (curveDrawingID == id::invalidID) continue;
    std::vector<Value> values;
    // The sweep value can give several X values; the name goes to the first. A marker without any
    // is skipped.
    if (!coordinate->GetValuesAtSweep(values, marker->GetPrimarySweepValue(), curveDrawingID) ||
        values.empty())
      continue;
    const FontAttribute* pFA = nullptr;
    if (!server.GetAttrib(&pFA, marker->GetID()) || pFA == nullptr) continue;
    const double v = group->SIToNormalized(AXIS_X, values.front().GetValue());
    // A value without a finite place on the axis is left out, as converting infinity or NaN to an
    // integer below would be undefined.
    if (!std::isfinite(v)) continue;
    const double x = map.X(StripPosition(v, r0, r1, left, width));
    const VKIFont font(pFA->GetLogFont(), device, true);
    const auto textScale = static_cast<float>(kMarkerTextScale * scale);
    const AString name = marker->GetName();
    VKIDrawUtil::SetDrawFunColor(df, pFA->GetColor());
    font.Draw(name, static_cast<long>(x), static_cast<long>(map.Y(stripBottom)), kMarkerDepth,
              VKIFont::kDirRight, df, textScale);
  }
}

// Draws each x-marker as a line across the strip with a small box under it. Coordinates are
// logical, and unlike curve markers the X value comes straight from the data source, with no curve
// to ask.
void CartesianHorizScrollerDrawing::DrawXMarkers(vgl_DrawFun* df, IDraw3DDevice* device,
                                                 float stripTop, float stripBottom, double left,
                                                 double width, float r0, float r1) {
  ICartesianCurveGroup* group = GetTargetGroup();
  if (group == nullptr || m_pDoc == nullptr) return;
  CCartesianDataSourceStats stats;
  stats.CollectStats(m_pDoc->GetDataModel().GetSourceList());
  const PlotAttributeServer& server = m_pDoc->GetDocAttribServer();
  VKIRenderContext rc(df);
  // As the strip below them: drawn over it whatever the depths.
  rc.Set_ZBuffering(false);
  LineRenderAttribute black;
  black.SetColor(COLORREF(0));
  black.SetWidth(1);
  black.SetStyle(LINESTYLE_SOLID);
  for (const CartesianXMarkerDataSource* xMarker : stats.GetXMarkerDataSourceList()) {
    const CartesianXMarkerRenderAttribute* pXRA = nullptr;
    if (!server.GetAttrib(&pXRA, xMarker->GetID()) || pXRA == nullptr) continue;
    double v = group->SIToNormalized(AXIS_X, xMarker->GetXValue());
    if (!std::isfinite(v)) continue;
    // A marker left of the normalised range is drawn at 0: on a strip of 0..1 the value -0.2
    // stands at the left end.
    v = std::max(v, 0.0);
    const auto x = static_cast<float>(StripPosition(v, r0, r1, left, width));
    VKIDrawUtil::ApplyLineAttribute(rc, device, m_pDoc, pXRA->GetCursorOutline());
    VKIDrawUtil::DrawLine(df, x, stripTop, x, stripBottom, kMarkerDepth, false);
    // The box reaches one tick length to either side of the line and one below the strip.
    const float boxLeft = x - kTickLength;
    const float boxRight = x + kTickLength;
    const float boxBottom = stripBottom - kTickLength;
    rc.SetColor(pXRA->GetCursorBoxBg());
    VKIDrawUtil::DrawRect(df, boxLeft, stripBottom, boxRight, boxBottom, kMarkerDepth, 0, false);
    // The outline follows the fill. With depth testing off, the later of the two would cover the
    // other.
    VKIDrawUtil::ApplyLineAttribute(rc, device, m_pDoc, black);
    VKIDrawUtil::DrawRect(df, boxLeft, stripBottom, boxRight, boxBottom, kMarkerDepth, 1, false);
  }
}

// --- Probing

std::unique_ptr<IPlotProbeHit> CartesianHorizScrollerDrawing::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& context) {
  // Nothing of the scroller is drawn outside its frame: neither the probe's reach around the
  // trough nor the grip of an edge at the frame's end answers there.
  context.ScreenToDevice(device, x, y);
  // The frame was stored in device pixels, which is why x and y are converted before the lookup. A
  // view that has not been drawn has no frame and no hits.
  const auto frame = m_framePixels.find(context.GetViewID());
  if (frame == m_framePixels.end()) return nullptr;
  const RECT& f = frame->second;
  // Rows count upwards here, so bottom is the smaller bound. The border pixels themselves still
  // belong to the scroller.
  if (x < f.left || x > f.right || y < f.bottom || y > f.top) return nullptr;
  Plot2DProbe* probe = GetViewProbeData(&context);
  std::list<ProbeInfo> hits;
  if (!probe->ProbeScreenCoordinates(device, x, y, kProbeTolerance, hits)) return nullptr;
  // Several parts can answer for one point, so the hits are gathered first and ranked after the
  // loop, whatever order they come in.
  bool thumb = false, trough = false;
  int edge = -1;
  for (const ProbeInfo& hit : hits) {
    switch (hit.ids.empty() ? 0L : hit.ids.front()) {
      case kThumbPart:
        // The probe answers rectangles within its tolerance too; the thumb counts only from
        // inside, which leaves the tolerance around its ends to the edges.
        thumb = thumb || hit.distance == 0.0;
        break;
      case kLeftEdgePart:
        // If the thumb is so narrow that both edges are within reach, the last one listed is
        // taken.
        edge = kLeftEdge;
        break;
      case kRightEdgePart:
        edge = kRightEdge;
        break;
      case kTroughPart:
        trough = true;
        break;
      default:
        KX_FAIL("the scroller registers only its thumb, edges and trough");
    }
  }
  // A point inside the thumb moves it, even close to an edge. Two pixels beyond its right end the
  // edge and the trough both answer, and the edge wins, so the window is resized there and not
  // paged.
  if (thumb) return std::make_unique<CartesianHScrollerThumbHit>(this);
  if (edge >= 0) return std::make_unique<CartesianHScrollerThumbHit>(this, edge);
  if (trough) return std::make_unique<CartesianHScrollerTroughHit>(this);
  return nullptr;
}

// --- Paging and drags

void CartesianHorizScrollerDrawing::Refresh(bool refresh) const {
  // Callers that make several changes can pass false and redraw once at the end.
  if (refresh && m_pDoc != nullptr) m_pDoc->RefreshAllViews(true, false);
}

// Pages the window towards a click beside the thumb. Nothing changes, and no view is refreshed,
// when the click falls on the thumb or outside the strip.
void CartesianHorizScrollerDrawing::ClickTrough(int x, IPlotRefreshContext& context, bool refresh) {
  const CartesianHorizScrollerLayoutAttribute* pLA = GetLayoutAttribute(context);
  if (pLA == nullptr || m_pTarget == nullptr) return;
  CScreen3DDevice* pDev = context.GetScreenDevice();
  if (!KX_ASSERT(pDev)) return;
  int logicalX = x;
  // The conversion works on a pair of coordinates; just the horizontal one matters here.
  int unusedY = 0;
  context.ScreenToLogical(pDev, logicalX, unusedY);
  const CRect area(pLA->GetScrollThumbAreaRect());
  // Also keeps the division by the width below away from zero.
  if (area.Width() <= 0 || logicalX < area.left || logicalX > area.right) return;
  float x0 = 0.0f, x1 = 1.0f, r0 = 0.0f, r1 = 1.0f;
  GetWindow(x0, x1, context);
  GetStripRange(x0, x1, r0, r1);
  // The click's place on the strip as a normalised value, so that it compares with the
  // window as the thumb is drawn also when the strip reaches beyond 0..1.
  const auto f = static_cast<float>(r0 + (r1 - r0) * static_cast<double>(logicalX - area.left) /
                                             static_cast<double>(area.Width()));
  if (x0 <= f && f <= x1) return;
  const float shift = PageShift(f, x0, x1, r0, r1);
  // Both ends move by the same shift, so paging keeps the window's width even where PageShift cut
  // the step short.
  m_pTarget->SetScrollWindow(context, x0 + shift, x1 + shift, true);
  Refresh(refresh);
}

void CartesianHorizScrollerDrawing::BeginThumbDrag(int x, IPlotRefreshContext& context,
                                                   bool refresh) {
  // The flag is passed by reference, so that BeginDrag sets it once its checks have passed and a
  // refused drag leaves it false.
  BeginDrag(m_bInThumbDragMode, x, context, refresh);
}

// The edge is not remembered: DragEdge is told it again at each step.
void CartesianHorizScrollerDrawing::BeginEdgeDrag(int /*edge*/, int x, IPlotRefreshContext& context,
                                                  bool refresh) {
  BeginDrag(m_bInEdgeDragMode, x, context, refresh);
}

// Shared start of both kinds of drag. The checks come before any change, so a refused drag leaves
// the target untouched and needs no End call.
void CartesianHorizScrollerDrawing::BeginDrag(bool& mode, int x, IPlotRefreshContext& context,
                                              bool refresh) {
  if (m_bInThumbDragMode || m_bInEdgeDragMode) {
    KX_FAIL("one scroller drag at a time");
    return;
  }
  const CartesianHorizScrollerLayoutAttribute* pLA = GetLayoutAttribute(context);
  if (pLA == nullptr) {
    KX_FAIL("a scroller drag needs the scroller's place in the view");
    return;
  }
  // Paired with EndScrollDrag in FinishDrag.
  if (m_pTarget != nullptr) m_pTarget->BeginScrollDrag(context);
  mode = true;
  m_lastMouseX = x;
  // Kept so that a cancelled drag can put the window back.
  GetWindow(m_startX0, m_startX1, context);
  // The area is copied, so that steps are scaled by the width the strip had at the start, even if
  // the layout changes during the drag.
  m_thumbAreaRect = pLA->GetScrollThumbAreaRect();
  Refresh(refresh);
}

// Turns the mouse's movement since the last step into a fraction of the strip: 50 logical units on
// a strip 400 wide give 0.125. On false d is unchanged and there is nothing to apply. The last
// position is left alone; the callers move it on once they have set the new window.
bool CartesianHorizScrollerDrawing::DragStep(int x, IPlotRefreshContext& context, float& d) {
  // The target is tested here, which is why DragThumb and DragEdge use it without a test of their
  // own after a true result.
  if (x == m_lastMouseX || m_pTarget == nullptr) return false;
  CScreen3DDevice* pDev = context.GetScreenDevice();
  if (!KX_ASSERT(pDev)) return false;
  // A strip without width gives no step: dividing by it would make the window infinite.
  if (m_thumbAreaRect.Width() == 0) return false;
  int dx = x - m_lastMouseX;
  // Converts a distance, not a position, so no origin enters into it.
  context.ScreenToLogicalX(pDev, dx);
  d = static_cast<float>(static_cast<double>(dx) / static_cast<double>(m_thumbAreaRect.Width()));
  return true;
}

void CartesianHorizScrollerDrawing::DragThumb(int x, IPlotRefreshContext& context, bool refresh) {
  if (!KX_ASSERT(m_bInThumbDragMode)) return;
  float d = 0.0f;
  if (!DragStep(x, context, d)) return;
  float x0 = 0.0f, x1 = 1.0f;
  // Steps build on the window as it is now, not on the one at the start, so d must hold just the
  // movement since the last step.
  GetWindow(x0, x1, context);
  m_pTarget->SetScrollWindow(context, x0 + d, x1 + d, true);
  // Set after a completed step. Leaving it out would add the same movement again at the next one.
  m_lastMouseX = x;
  Refresh(refresh);
}

void CartesianHorizScrollerDrawing::DragEdge(int edge, int x, IPlotRefreshContext& context,
                                             bool refresh) {
  if (!KX_ASSERT(m_bInEdgeDragMode)) return;
  float d = 0.0f;
  if (!DragStep(x, context, d)) return;
  float x0 = 0.0f, x1 = 1.0f;
  GetWindow(x0, x1, context);
  // MoveEdge also puts crossed edges in order and widens an empty window before the target
  // receives it.
  MoveEdge(edge, d, x0, x1);
  m_pTarget->SetScrollWindow(context, x0, x1, true);
  m_lastMouseX = x;
  Refresh(refresh);
}

// Shared end of both kinds of drag: settles the window, tells the target, then resets the drag
// state for the next Begin call.
void CartesianHorizScrollerDrawing::FinishDrag(bool cancelled, IPlotRefreshContext& context,
                                               bool refresh) {
  if (m_pTarget != nullptr) {
    // The first window is restored before EndScrollDrag, while the target still counts the drag as
    // running.
    if (cancelled) m_pTarget->SetScrollWindow(context, m_startX0, m_startX1, true);
    m_pTarget->EndScrollDrag(context);
  }
  // The property display is brought up to date once here and not at each step of the drag.
  IDesktop* desktop = GetGlobalIDesktop();
  IPropertyRefresh* properties = desktop != nullptr ? desktop->GetPropertyRefresh() : nullptr;
  if (properties != nullptr && m_pDoc != nullptr)
    properties->RefreshProperties(&m_pDoc->GetPropOwnerForEdit());
  m_startX0 = 0.0f;
  m_startX1 = 1.0f;
  // Cleared before the refresh, so that the drawing is out of drag mode by the time the views are
  // redrawn.
  m_bInThumbDragMode = false;
  m_bInEdgeDragMode = false;
  m_lastMouseX = 0;
  m_thumbAreaRect.SetRectEmpty();
  Refresh(refresh);
}

void CartesianHorizScrollerDrawing::EndThumbDrag(bool cancelled, IPlotRefreshContext& context,
                                                 bool refresh) {
  KX_ASSERT(!m_bInEdgeDragMode);
  // An End call without its Begin is reported and changes nothing; in particular the target gets
  // no unmatched EndScrollDrag.
  if (!KX_ASSERT(m_bInThumbDragMode)) return;
  FinishDrag(cancelled, context, refresh);
}

void CartesianHorizScrollerDrawing::EndEdgeDrag(int /*edge*/, bool cancelled,
                                                IPlotRefreshContext& context, bool refresh) {
  // The result is kept, so that both modes are checked and reported before the early return.
  const bool inEdgeDrag = KX_ASSERT(m_bInEdgeDragMode);
  KX_ASSERT(!m_bInThumbDragMode);
  if (!inEdgeDrag) return;
  FinishDrag(cancelled, context, refresh);
}

// --- Layout sizes

void CartesianHorizScrollerDrawing::GetLayoutSizes(IDraw3DDevice* device,
                                                   const ICoordinateMapper& mapper, int& barHeight,
                                                   int& labelHeight, int& gapAbove) {
  // Zeroed first, so that a return on missing settings reserves no room for the scroller.
  barHeight = labelHeight = gapAbove = 0;
  ICartesianCurveGroup* pGrp = GetTargetGroup();
  if (!KX_ASSERT(pGrp)) return;
  const CartesianHorizScrollerRenderAttribute* pRA = GetRenderAttribute();
  const LineAxisRenderAttribute* pLARA = pGrp->GetAxisAttribute(AXIS_X);
  if (pRA == nullptr || pLARA == nullptr) {
    KX_FAIL("the scroller's sizes need its and the X axis's settings");
    return;
  }
  const double s = GetGlobalPlotScaleFactor();
  // The height goes from SI units to inches, to points rounded up, to pixels, and after scaling to
  // logical units. A quarter of an inch is 18 points; 0.251 inch is 18.07 and rounds up to 19.
  double points = std::ceil(Units::ConvertFromSI(pRA->GetThumbHeight(), kInchUnits) * 72.0);
  // A height read from a file may be absurd; past this the bar is at its cap on any screen, and
  // the integer steps below stay in range.
  if (std::isnan(points)) points = 0.0;
  // NaN has to be replaced before this, since clamp would pass it on and its cast to int is
  // undefined.
  points = std::clamp(points, -kMaxThumbPoints, kMaxThumbPoints);
  // The bar needs a size without sign, whichever sign the conversion gives.
  const int pixels = std::abs(FontAttribute::PtsToPixels(static_cast<int>(points)));
  // Just y is of interest; x is there because the mapper converts points.
  CPoint thumb(0, static_cast<long>(std::lround(pixels * s)));
  mapper.ScreenToLogicalPoint(device, thumb);
  // The cap comes last, so it limits the bar in logical units whatever the plot's scale.
  barHeight = std::min(static_cast<int>(thumb.y), kMaxThumbHeight);

  const VKIFont font(pLARA->GetFontAttribute().GetLogFont(), device, true);
  CPoint label(0, static_cast<long>(font.GetCharHeight(static_cast<float>(s))));
  mapper.ScreenToLogicalPoint(device, label);
  labelHeight = static_cast<int>(label.y) + kLabelBandExtra;
  // The tick length is already logical, as Draw uses it, so it is scaled but not sent through the
  // mapper.
  gapAbove = static_cast<int>(std::lround(kTickLength * s));
}
