/*
 * Draws the plot's basic shapes through a vgl_DrawFun and derives the colours, line attributes and
 * fonts of highlighted items. The rectangle, polygon and callout helpers set up a VKIRenderContext
 * and then send vertices, while lines, circles and ticks use whatever colour and width the caller
 * has set. Several functions also record what they drew, as pick segments or probe areas.
 * Highlighting runs from the view's render attributes through a colour blend and an XOR into a
 * changed attribute, which is then applied to the render context. Rectangles are mostly treated
 * with y pointing up, so bottom is the smaller value.
 */
#include "engine/VKIDrawUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/core/CRect.h"
#include "plot/FontAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/Plot2DProbe.h"
#include "win32/WinRect.h"

namespace VKIDrawUtil {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The device's pixel size, as the draw function answers query 16.
int DevicePointSize(vgl_DrawFun* df) {
  // Starting at 1 gives a usable size even if the query leaves the variable unwritten.
  int size = 1;
  df->GetInteger(vgl_DrawFun::kIntDevicePointSize, &size);
  return size;
}

void DrawCorners(vgl_DrawFun* df, int numPoints, const float points[][3]) {
  // The point size stays set on the draw function when this returns, so code that draws points
  // afterwards has to choose its own.
  df->PointSize(DevicePointSize(df));
  df->PolyPoint(numPoints, points);
}

const PlotRenderAttribute* ViewRenderAttribute(const IPlotRefreshContext* context) {
  const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const PlotRenderAttribute* render = nullptr;
  // A missing context, server or attribute all give null. Callers then skip the colour blend, and
  // line widening falls back to a fixed increment.
  if (!server || !server->GetAttribute(&render, -1)) return nullptr;
  return render;
}

// transparency x the plot-area colour + (1 - transparency) x the colour, then XORed with the
// highlight colour.
COLORREF BlendForHighlight(COLORREF color, float transparency, const PlotRenderAttribute& render) {
  float contrast[3];
  float own[3];
  core_vki::COLORREFToVkiColor(render.GetContrastColor(), contrast);
  core_vki::COLORREFToVkiColor(color, own);
  float mixed[3];
  // With transparency 0.25, a contrast component of 1.0 and an own component of 0.2, the mix is
  // 0.25 + 0.15 = 0.4. Transparency 0 keeps the own colour, so only the XOR changes it.
  for (int i = 0; i < 3; ++i)
    mixed[i] = transparency * contrast[i] + (1.0f - transparency) * own[i];
  return XorWithHighlightColor(core_vki::VkiColorToCOLORREF(mixed), render);
}

}  // namespace

// --- Colours

COLORREF LightenColor(COLORREF color, double factor) {
  if (factor < 0.0) return color;
  if (factor >= 1.0) return 0x00FFFFFF;
  float rgb[3];
  core_vki::COLORREFToVkiColor(color, rgb);
  // Each component moves towards 1 by the given share of its remaining distance: 0.2 with factor
  // 0.5 becomes 0.5 + 0.5 * 0.2 = 0.6. A negative factor has already returned the colour
  // unchanged, and 1 or more has returned white.
  for (float& c : rgb) c = static_cast<float>(factor + (1.0 - factor) * c);
  return core_vki::VkiColorToCOLORREF(rgb);
}

COLORREF DarkenColor(COLORREF color, double factor) {
  if (factor < 0.0) return color;
  if (factor >= 1.0) return 0;
  float rgb[3];
  core_vki::COLORREFToVkiColor(color, rgb);
  // Scaling towards 0 mirrors LightenColor: 0.8 with factor 0.25 becomes 0.6.
  for (float& c : rgb) c = static_cast<float>((1.0 - factor) * c);
  return core_vki::VkiColorToCOLORREF(rgb);
}

COLORREF BlendColors(COLORREF first, COLORREF second, double factor) {
  // Unlike the lighten and darken functions, an out-of-range factor is pulled to the nearest end,
  // so -1 gives the first colour and 2 gives the second.
  factor = std::clamp(factor, 0.0, 1.0);
  float a[3];
  float b[3];
  core_vki::COLORREFToVkiColor(first, a);
  core_vki::COLORREFToVkiColor(second, b);
  float out[3];
  for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(a[i] + (b[i] - a[i]) * factor);
  return core_vki::VkiColorToCOLORREF(out);
}

COLORREF XorWithHighlightColor(COLORREF color, const PlotRenderAttribute& render) {
  // The mask keeps the top byte of the COLORREF zero. Applying the same highlight colour twice
  // gives the original 24-bit colour back, and a highlight colour of 0 changes nothing.
  return (color ^ render.GetHighlightColor()) & 0x00FFFFFF;
}

void SetDrawFunColor(vgl_DrawFun* df, const COLORREF color) {
  float rgb[3];
  core_vki::COLORREFToVkiColor(color, rgb);
  df->Color(rgb);
}

// --- Lines and rectangles

void DrawLine(vgl_DrawFun* df, float x1, float y1, float x2, float y2, float z, bool corners) {
  const float points[2][3] = {{x1, y1, z}, {x2, y2, z}};
  df->PolyLine(vgl_DrawFun::kLineStrip, 2, points);
  if (corners) DrawCorners(df, 2, points);
}

void DrawRect(vgl_DrawFun* df, float x1, float y1, float x2, float y2, float z, int polygonMode,
              bool corners) {
  VKIRenderContext rc(df);
  // In this file mode 0 goes with fill colours and mode 1 with outline colours.
  rc.SetPolygonMode(polygonMode);
  // The vertices follow the perimeter, so neighbours in the array share an edge. Swapping two of
  // them would make the sides cross.
  const float points[4][3] = {{x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z}};
  df->Polygon(0, 4, points, 0, nullptr);
  if (corners) DrawCorners(df, 4, points);
}

void DrawRectFromRect(vgl_DrawFun* df, const RECT& rect, float z, int polygonMode, bool corners) {
  // The bottom is passed as y1 and the top as y2, so with y pointing up the corners run
  // counter-clockwise from the lower left.
  DrawRect(df, static_cast<float>(rect.left), static_cast<float>(rect.bottom),
           static_cast<float>(rect.right), static_cast<float>(rect.top), z, polygonMode, corners);
}

void DrawGradientRect(vgl_DrawFun* df, float x1, float y1, float x2, float y2, COLORREF first,
                      COLORREF second, float z, bool alongY) {
  VKIRenderContext rc(df);
  rc.SetPolygonMode(0);
  const float points[4][3] = {{x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z}};
  float a[3];
  float b[3];
  core_vki::COLORREFToVkiColor(first, a);
  core_vki::COLORREFToVkiColor(second, b);
  // Corners in order (x1, y1), (x2, y1), (x2, y2), (x1, y2).
  const float* order[4] = {a, alongY ? a : b, b, alongY ? b : a};
  // With alongY, corners 0 and 1 (at y1) take the first colour and corners 2 and 3 (at y2) the
  // second. Otherwise corners 0 and 3 (at x1) take the first and corners 1 and 2 (at x2) the
  // second.
  float colors[4][3];
  for (int i = 0; i < 4; ++i) std::copy(order[i], order[i] + 3, colors[i]);
  df->PolygonColor(0, 4, points, colors, 0, nullptr);
}

void DrawGradientRectFromRect(vgl_DrawFun* df, const RECT& rect, COLORREF first, COLORREF second,
                              float z, bool alongY) {
  // The top is y1 here, the reverse of DrawRectFromRect, so with alongY the first colour lies
  // along the rectangle's top edge and the second along its bottom edge.
  DrawGradientRect(df, static_cast<float>(rect.left), static_cast<float>(rect.top),
                   static_cast<float>(rect.right), static_cast<float>(rect.bottom), first, second,
                   z, alongY);
}

void DrawPolygonInCurrentMode(vgl_DrawFun* df, int numPoints, const float points[][3]) {
  df->Polygon(0, numPoints, points, 0, nullptr);
}

void DrawPolygon(vgl_DrawFun* df, int numPoints, const float points[][3], int polygonMode) {
  VKIRenderContext rc(df);
  rc.SetPolygonMode(polygonMode);
  DrawPolygonInCurrentMode(df, numPoints, points);
}

// --- Circles, arcs and ticks

void DrawFilledCircle(vgl_DrawFun* df, float cx, float cy, float cz, float radius,
                      int numSegments) {
  // The check yields its condition, so a count of 0 or less returns before the division below.
  if (!KX_ASSERT(numSegments > 0 && "a circle has at least one segment")) return;
  const double step = kTwoPi / numSegments;
  for (int i = 0; i < numSegments; ++i) {
    const double a0 = i * step;
    const double a1 = (i + 1) * step;
    // Each triangle joins the centre to two neighbouring rim points. Four segments put the rim
    // points at 0, 90, 180 and 270 degrees; one or two segments give triangles without area.
    float tri[3][3] = {{cx, cy, cz},
                       {static_cast<float>(cx + radius * std::cos(a0)),
                        static_cast<float>(cy + radius * std::sin(a0)), cz},
                       {static_cast<float>(cx + radius * std::cos(a1)),
                        static_cast<float>(cy + radius * std::sin(a1)), cz}};
    // The sine of a computed full turn is not exactly 0. Setting the last rim point to the angle-0
    // position makes the fan close on the vertex where it began.
    if (i == numSegments - 1) {
      tri[2][0] = cx + radius;
      tri[2][1] = cy;
    }
    // No polygon mode is set here, so the caller must have selected filling beforehand; otherwise
    // the triangles appear in whatever mode is active.
    DrawPolygonInCurrentMode(df, 3, tri);
  }
}

void DrawCircle(vgl_DrawFun* df, float cx, float cy, float cz, float radius, int numSegments,
                std::vector<PickSegment>& picks) {
  if (!KX_ASSERT(numSegments > 0 && "a circle has at least one segment")) return;
  const double step = kTwoPi / numSegments;
  // The points are stored flat, three floats each, because PolyLine takes rows of three and the
  // buffer is handed over as such.
  std::vector<float> points(static_cast<std::size_t>(numSegments) * 3);
  for (int i = 0; i < numSegments; ++i) {
    float* p = &points[static_cast<std::size_t>(i) * 3];
    p[0] = static_cast<float>(cx + radius * std::cos(i * step));
    p[1] = static_cast<float>(cy + radius * std::sin(i * step));
    p[2] = cz;
    // From the second point on, p[-3] to p[-1] are the previous point, so the segment needs no
    // extra variable. Segments are appended; what the caller already had in picks stays.
    if (i >= 1) picks.push_back({p[-3], p[-2], p[-1], p[0], p[1], p[2]});
  }
  df->PolyLine(vgl_DrawFun::kLineLoop, numSegments,
               reinterpret_cast<const float(*)[3]>(points.data()));
}

void DrawArc(vgl_DrawFun* df, float cx, float cy, float cz, float radius, int ndiv,
             float startAngle, float endAngle, std::vector<PickSegment>& picks) {
  // Counts from 1 to 3 are reported but still drawn, as coarse arcs of that many chords.
  if (ndiv < 4) KX_FAIL("ndiv>=4");
  // No division leaves nothing to draw (and no point array to size).
  if (ndiv < 1) return;
  // Angles are in radians. From 0 to pi/2 with ndiv 4 the step is pi/8, giving five points and
  // four pick segments. An end angle below the start makes the step negative and the arc runs the
  // other way.
  const float step = (endAngle - startAngle) / static_cast<float>(ndiv);
  std::vector<float> points(static_cast<std::size_t>(ndiv + 1) * 3);
  for (int i = 0; i <= ndiv; ++i) {
    const float angle = startAngle + static_cast<float>(i) * step;
    float* p = &points[static_cast<std::size_t>(i) * 3];
    p[0] = cx + radius * static_cast<float>(std::cos(angle));
    p[1] = cy + radius * static_cast<float>(std::sin(angle));
    p[2] = cz;
    if (i >= 1) picks.push_back({p[-3], p[-2], p[-1], p[0], p[1], p[2]});
  }
  df->PolyLine(vgl_DrawFun::kLineStrip, ndiv + 1,
               reinterpret_cast<const float(*)[3]>(points.data()));
}

void DrawCircleTicks(vgl_DrawFun* df, float cx, float cy, float cz, float radius, int numTicks,
                     float tickLength, bool inward, std::vector<PickSegment>& picks) {
  // No ticks is a normal request here, so it returns without a report, and the division below
  // never sees 0.
  if (numTicks < 1) return;
  // This is the radius of the tick's free end; the other end lies on the circle. With radius 10
  // and length 3 it is 7 for inward ticks and 13 for outward ones.
  const float inner = inward ? radius - tickLength : radius + tickLength;
  const double step = kTwoPi / numTicks;
  for (int i = 0; i < numTicks; ++i) {
    const double c = std::cos(i * step);
    const double s = std::sin(i * step);
    const float x1 = static_cast<float>(cx + inner * c);
    const float y1 = static_cast<float>(cy + inner * s);
    const float x2 = static_cast<float>(cx + radius * c);
    const float y2 = static_cast<float>(cy + radius * s);
    DrawLine(df, x1, y1, x2, y2, cz, false);
    picks.push_back({x1, y1, cz, x2, y2, cz});
  }
}

void DrawTickMarks(vgl_DrawFun* df, const std::vector<double>& tickValues, float startX,
                   float startY, float endX, float endY, float tickDx, float tickDy, float z,
                   float visibleTickStart, float visibleTickEnd, std::vector<PickSegment>* picks) {
  // The tolerance grows with the larger end value, so ticks that rounding pushed just past an end
  // are kept. For a range of 0 to 100 it is 0.0001, which lets 100.00005 through.
  const double slack = std::max(std::fabs(static_cast<double>(visibleTickStart)),
                                std::fabs(static_cast<double>(visibleTickEnd))) *
                       1e-6;
  KX_ASSERT(visibleTickEnd > visibleTickStart);
  // The list is emptied first, so it ends up describing this call's marks alone, unlike the circle
  // and arc functions, which append.
  if (picks) picks->clear();
  const double start = visibleTickStart;
  const double end = visibleTickEnd;
  for (double v : tickValues) {
    if (!(start - slack <= v && v <= end + slack)) continue;
    const double t = (v - start) / (end - start);
    // When both ends are equal, the division gives NaN or infinity. Written as a negated range
    // test, the condition rejects those too, so such an axis gets no marks.
    if (!(-slack <= t && t <= 1.0 + slack)) continue;
    // The value's fraction of the visible range is applied to the axis line: 25 in 0 to 100 gives
    // t = 0.25, so an axis from x 10 to x 210 has its mark at x 60.
    const float bx = static_cast<float>(startX + t * (endX - startX));
    const float by = static_cast<float>(startY + t * (endY - startY));
    const float points[2][3] = {{bx, by, z}, {bx + tickDx, by + tickDy, z}};
    df->PolyLine(vgl_DrawFun::kLineStrip, 2, points);
    if (picks) picks->push_back({bx, by, z, bx + tickDx, by + tickDy, z});
  }
}

// --- Shadow and callout

RECT ShadowRect(const RECT& rect, double scaleFactor) {
  // Rounding up keeps the offset a whole number of pixels. At scale 1 it is 6, and a rectangle
  // with left 10, top 50, right 110, bottom 20 becomes 16, 45, 116, 15: six to the right, five
  // down, same size.
  const int k = static_cast<int>(std::ceil(scaleFactor * 6.0));
  return RECT{rect.left + k, rect.top + 1 - k, rect.right + k, rect.bottom + 1 - k};
}

void DrawShadow(IDraw3DDevice* device, const RECT& rect, float z, double scaleFactor,
                bool corners) {
  // Vector devices get no shadow at all, and a missing device is treated the same way.
  if (!device || device->GetDeviceType() == IDraw3DDevice::kVectorDevice) return;
  KX_ASSERT(scaleFactor > 0.0);
  vgl_DrawFun* df = device->GetDrawFun();
  if (!df) return;
  const RECT shadow = ShadowRect(rect, scaleFactor);
  VKIRenderContext rc(df);
  rc.Set_AlphaBlendedTransparency(true);
  rc.SetTransparency(0.7);
  rc.SetColor(static_cast<COLORREF>(0x323232));
  DrawRectFromRect(df, shadow, z, 0, corners);
}

namespace {
// Where a callout's box answers a press, probed without reach: its outline along device row r
// lies on the pixel row whose lower edge r is, which a press there names as r + 1, so the box
// answers from bottom + 1 to top + 1, and from its left to its right column. An outline wider
// than a pixel reaches one further out on every side.
CRect CalloutProbeRect(const RECT& box, int lineWidth) {
  const long reach = lineWidth > 1 ? 1 : 0;
  // Bottom goes into the CRect's top position because it is the smaller y. A box with left 10,
  // bottom 20, right 110, top 50 gives 10, 21, 110, 51 at width 1 and 9, 20, 111, 52 at width 3.
  return CRect(box.left - reach, box.bottom + 1 - reach, box.right + reach, box.top + 1 + reach);
}
}  // namespace

void DrawCalloutBox(vgl_DrawFun* df, const POINT& anchor, const RECT& box, float z,
                    COLORREF fillColor, COLORREF outlineColor, int lineWidth, Plot2DProbe* probe,
                    long partID, IDraw3DDevice* device, const IPlotDoc* doc) {
  const double scale = doc ? doc->GetGlobalPlotScaleFactor() : 1.0;
  const bool inX = box.left <= anchor.x && anchor.x <= box.right;
  const bool inY = box.bottom <= anchor.y && anchor.y <= box.top;
  // PtInRect expects top below bottom in value and leaves out the right and bottom edges. The two
  // inclusive tests cover a box with y pointing up, edges included. An anchor inside needs no
  // wedge, so a plain box is drawn.
  if (PtInRect(&box, anchor) || (inX && inY)) {
    VKIRenderContext rc(df);
    // The fill has to come before the outline, since both are drawn at the same z.
    rc.SetColor(fillColor);
    DrawRectFromRect(df, box, z, 0, false);
    if (probe) probe->AddRectReturnID(partID, CalloutProbeRect(box, lineWidth));
    rc.SetColor(outlineColor);
    rc.SetLineWidth2(lineWidth, device, scale);
    rc.SetLineStyle(0);
    DrawRectFromRect(df, box, z, 1, false);
    return;
  }
  const auto fx = [](LONG v) { return static_cast<float>(v); };
  const float c0[2] = {fx(box.left), fx(box.top)};
  const float c1[2] = {fx(box.right), fx(box.top)};
  const float c2[2] = {fx(box.right), fx(box.bottom)};
  const float c3[2] = {fx(box.left), fx(box.bottom)};
  const bool right = anchor.x > box.right;
  const bool left = anchor.x < box.left;
  const bool above = anchor.y > box.top;
  const bool below = anchor.y < box.bottom;
  // The outline starts at the anchor and runs round the box. Diagonally placed anchors leave out
  // the nearest corner: right and above skips c1 and goes c0, c3, c2. An anchor straight beside
  // the box keeps all four corners, ordered so that the side facing it is the one replaced by the
  // wedge's two edges.
  std::vector<const float*> corners;
  if (right) {
    corners = above   ? std::vector<const float*>{c0, c3, c2}
              : below ? std::vector<const float*>{c1, c0, c3}
                      : std::vector<const float*>{c1, c0, c3, c2};
  } else if (left) {
    corners = above   ? std::vector<const float*>{c3, c2, c1}
              : below ? std::vector<const float*>{c2, c1, c0}
                      : std::vector<const float*>{c3, c2, c1, c0};
  } else {
    // Anchors inside have already returned, so in this branch an anchor that is not below the box
    // is above it.
    corners = below ? std::vector<const float*>{c2, c1, c0, c3}
                    : std::vector<const float*>{c0, c3, c2, c1};
  }
  std::vector<float> points;
  points.insert(points.end(), {fx(anchor.x), fx(anchor.y), z});
  for (const float* c : corners) points.insert(points.end(), {c[0], c[1], z});
  const int numPtsInPolygon = static_cast<int>(points.size() / 3);
  // The anchor plus at least three corners makes four points the minimum.
  KX_ASSERT(numPtsInPolygon > 3);
  // This points into the vector's storage, so nothing may be added to points while pts is in use.
  const auto* pts = reinterpret_cast<const float(*)[3]>(points.data());
  {
    VKIRenderContext rc(df);
    rc.SetColor(fillColor);
    DrawPolygon(df, numPtsInPolygon, pts, 0);
    rc.SetColor(outlineColor);
    rc.SetLineWidth2(lineWidth, device, scale);
    rc.SetLineStyle(0);
    DrawPolygon(df, numPtsInPolygon, pts, 1);
  }
  if (probe) {
    probe->AddRectReturnID(partID, CalloutProbeRect(box, lineWidth));
    // The wedge in the same press coordinates as the box: one up from the drawn rows.
    const float* last = pts[numPtsInPolygon - 1];
    // The triangle joins the anchor to its two neighbours in the outline. For a diagonal anchor
    // these lie either side of the skipped corner, so the triangle overlaps the box area; both
    // areas carry the same partID, so a press in the overlap gives the same part.
    probe->AddTriangle(partID, pts[0][0], pts[0][1] + 1.0, pts[1][0], pts[1][1] + 1.0, last[0],
                       last[1] + 1.0);
  }
}

// --- Attributes and fonts

void ApplyLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device, const IPlotDoc* doc,
                        const LineRenderAttribute& attribute) {
  rc.SetLineStyle(attribute.GetStyle());
  rc.SetColor(attribute.GetColor());
  rc.SetLineWidth2(attribute.GetWidth(), device, doc ? doc->GetGlobalPlotScaleFactor() : 1.0);
}

void AdjustLineAttributeForHighlight(LineRenderAttribute& attribute,
                                     const IPlotRefreshContext* context, float origLineTrans,
                                     bool widen, bool blend) {
  KX_ASSERT(origLineTrans <= 1.0f);
  KX_ASSERT(origLineTrans >= 0.0f);
  // The checks above only report, so the value is still clamped to keep the blend between the two
  // colours.
  const float transparency = std::clamp(origLineTrans, 0.0f, 1.0f);
  const PlotRenderAttribute* render = ViewRenderAttribute(context);
  if (widen) {
    // Widening works without view attributes, using 2, so a width of 1 becomes 3. Blending has no
    // such fallback and leaves the colour alone.
    const int increment = render ? render->GetSelectionLineWidthEmphasisIncrement() : 2;
    attribute.SetWidth(attribute.GetWidth() + static_cast<unsigned>(increment));
  }
  if (blend && render)
    attribute.SetColor(BlendForHighlight(attribute.GetColor(), transparency, *render));
}

// Passes transparency 0, so a blended line keeps its own colour apart from the XOR with the
// highlight colour.
void ApplyHighlightedLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device, const IPlotDoc* doc,
                                   const IPlotRefreshContext* context,
                                   const LineRenderAttribute& attribute, bool widen, bool blend) {
  ::ApplyHighlightedLineAttribute(rc, device, doc, context, attribute, 0.0f, widen, blend);
}

LOGFONTA& MakeHighlightFont(LOGFONTA& out, const LOGFONTA& in, bool highlight, bool underline,
                            bool bold) {
  // Everything is copied first, so without highlight the result equals the input whatever
  // underline and bold say. The returned reference is out itself and lives as long as the caller's
  // variable.
  out = in;
  if (highlight) {
    if (underline) out.lfUnderline = 1;
    if (bold) out.lfWeight = 900;
  }
  return out;
}

void SetHighlightFont(FontAttribute& font, const IPlotRefreshContext* context, float nonXorTrans,
                      bool xorMode, bool blend) {
  KX_ASSERT(nonXorTrans <= 1.0f);
  KX_ASSERT(nonXorTrans >= 0.0f);
  nonXorTrans = std::clamp(nonXorTrans, 0.0f, 1.0f);
  const PlotRenderAttribute* render = ViewRenderAttribute(context);
  if (xorMode) {
    // Underlined, heavy text is meant to go with an unmixed colour, so a transparency other than 0
    // is reported; the blend below still uses the value given.
    KX_ASSERT(core::IsZero(fabs(nonXorTrans), 1e-6));
    // The font is changed through a copy, so its face, height and other settings are written back
    // as they were.
    LOGFONTA lf = font.GetLogFont();
    lf.lfUnderline = 1;
    lf.lfWeight = 900;
    font.Set(lf);
  }
  // This step does not depend on xorMode: BlendForHighlight applies the XOR either way, and
  // xorMode decides only underline and weight.
  if (blend && render) font.SetColor(BlendForHighlight(font.GetColor(), nonXorTrans, *render));
}

double GetDrawFunDepthOffset(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return 0.0;
  // A point size of 1 needs no offset, and from 2 on it is -0.5. Without a device or draw function
  // the answer is also 0.
  return DevicePointSize(df) < 2 ? 0.0 : -0.5;
}

}  // namespace VKIDrawUtil

void ApplyHighlightedLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device, const IPlotDoc* doc,
                                   const IPlotRefreshContext* context,
                                   const LineRenderAttribute& attribute, float transparency,
                                   bool widen, bool blend) {
  // The changes are made on a copy, so the caller's attribute keeps its normal width and colour
  // for the next unhighlighted drawing.
  LineRenderAttribute highlighted(attribute);
  VKIDrawUtil::AdjustLineAttributeForHighlight(highlighted, context, transparency, widen, blend);
  VKIDrawUtil::ApplyLineAttribute(rc, device, doc, highlighted);
}
