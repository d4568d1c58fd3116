#pragma once
// The drawings' toolbox on a draw function: colour arithmetic, lines, rectangles, gradients,
// polygons, circles, arcs, ticks, drop shadows, callout boxes, and the highlight forms of line
// and font attributes. Keeps no state.
#include <array>
#include <vector>

#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class FontAttribute;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class LineRenderAttribute;
class Plot2DProbe;
class PlotRenderAttribute;
class VKIRenderContext;
class vgl_DrawFun;
struct LOGFONTA;

namespace VKIDrawUtil {

// A drawn line (x1, y1, z1, x2, y2, z2) that the caller registers for probing.
using PickSegment = std::array<float, 6>;

// Channels move toward white / black by the factor; below 0 the colour stays, 1 or more gives
// white / black.
PLOT_API COLORREF LightenColor(COLORREF color, double factor);
PLOT_API COLORREF DarkenColor(COLORREF color, double factor);
// The factor, clamped to 0..1, goes from the first colour (0) to the second (1).
PLOT_API COLORREF BlendColors(COLORREF first, COLORREF second, double factor);
PLOT_API COLORREF XorWithHighlightColor(COLORREF color, const PlotRenderAttribute& render);
PLOT_API void SetDrawFunColor(vgl_DrawFun* df, const COLORREF color);

// With corners, the end or corner points are drawn as points of the device's pixel size too.
PLOT_API void DrawLine(vgl_DrawFun* df, float x1, float y1, float x2, float y2, float z,
                       bool corners);
// Polygon mode 0 fills, 1 outlines.
PLOT_API void DrawRect(vgl_DrawFun* df, float x1, float y1, float x2, float y2, float z,
                       int polygonMode, bool corners);
// Reads the rectangle as (left, bottom, right, top).
PLOT_API void DrawRectFromRect(vgl_DrawFun* df, const RECT& rect, float z, int polygonMode,
                               bool corners);
// Along y the first colour is at y1, else at x1.
PLOT_API void DrawGradientRect(vgl_DrawFun* df, float x1, float y1, float x2, float y2,
                               COLORREF first, COLORREF second, float z, bool alongY);
// Reads the rectangle as (left, top, right, bottom).
PLOT_API void DrawGradientRectFromRect(vgl_DrawFun* df, const RECT& rect, COLORREF first,
                                       COLORREF second, float z, bool alongY);
PLOT_API void DrawPolygonInCurrentMode(vgl_DrawFun* df, int numPoints, const float points[][3]);
PLOT_API void DrawPolygon(vgl_DrawFun* df, int numPoints, const float points[][3], int polygonMode);

// One triangle per segment, in the current polygon mode.
PLOT_API void DrawFilledCircle(vgl_DrawFun* df, float cx, float cy, float cz, float radius,
                               int numSegments);
// A closed loop; every segment but the closing one is appended to the picks.
PLOT_API void DrawCircle(vgl_DrawFun* df, float cx, float cy, float cz, float radius,
                         int numSegments, std::vector<PickSegment>& picks);
// Angles in radians; ndiv segments from start to end.
PLOT_API void DrawArc(vgl_DrawFun* df, float cx, float cy, float cz, float radius, int ndiv,
                      float startAngle, float endAngle, std::vector<PickSegment>& picks);
PLOT_API void DrawCircleTicks(vgl_DrawFun* df, float cx, float cy, float cz, float radius,
                              int numTicks, float tickLength, bool inward,
                              std::vector<PickSegment>& picks);
// Ticks at the values between the visible ends (with a slack of 1e-6 of the larger end), placed
// along the line from start to end and drawn by the offset. The picks, when given, are
// replaced by the drawn ticks.
PLOT_API void DrawTickMarks(vgl_DrawFun* df, const std::vector<double>& tickValues, float startX,
                            float startY, float endX, float endY, float tickDx, float tickDy,
                            float z, float visibleTickStart, float visibleTickEnd,
                            std::vector<PickSegment>* picks);
// The rectangle (y up) offset down and right by the scaled 6 pixels: where its shadow falls.
PLOT_API RECT ShadowRect(const RECT& rect, double scaleFactor);
// A translucent grey rectangle offset down and right by the scaled 6 pixels; none on vector
// devices.
PLOT_API void DrawShadow(IDraw3DDevice* device, const RECT& rect, float z, double scaleFactor,
                         bool corners);
// The box (y up: its top is the larger y) with a wedge pointing at the anchor; a plain box when
// the anchor lies in it. With a probe the box and the wedge are registered under the part id.
PLOT_API void DrawCalloutBox(vgl_DrawFun* df, const POINT& anchor, const RECT& box, float z,
                             COLORREF fillColor, COLORREF outlineColor, int lineWidth,
                             Plot2DProbe* probe, long partID, IDraw3DDevice* device,
                             const IPlotDoc* doc);

// Style, colour and the width scaled by the plot's scale factor on the device.
PLOT_API void ApplyLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device, const IPlotDoc* doc,
                                 const LineRenderAttribute& attribute);
// Widening adds the render attribute's emphasis increment (2 without one); blending mixes the
// plot-area colour in by the transparency and XORs with the highlight colour.
PLOT_API void AdjustLineAttributeForHighlight(LineRenderAttribute& attribute,
                                              const IPlotRefreshContext* context,
                                              float origLineTrans, bool widen, bool blend);
// The same as ApplyHighlightedLineAttribute below with transparency 0.
PLOT_API void ApplyHighlightedLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device,
                                            const IPlotDoc* doc, const IPlotRefreshContext* context,
                                            const LineRenderAttribute& attribute, bool widen,
                                            bool blend);
// A copy of the font; with highlight, underlined and / or bold as asked.
PLOT_API LOGFONTA& MakeHighlightFont(LOGFONTA& out, const LOGFONTA& in, bool highlight,
                                     bool underline, bool bold);
PLOT_API void SetHighlightFont(FontAttribute& font, const IPlotRefreshContext* context,
                               float nonXorTrans, bool xorMode, bool blend);
// -0.5 on devices whose pixel is larger than one screen pixel, else 0.
PLOT_API double GetDrawFunDepthOffset(IDraw3DDevice* device);

}  // namespace VKIDrawUtil

// Applies a highlighted copy of the line attribute (the given one is not changed).
PLOT_API void ApplyHighlightedLineAttribute(VKIRenderContext& rc, IDraw3DDevice* device,
                                            const IPlotDoc* doc, const IPlotRefreshContext* context,
                                            const LineRenderAttribute& attribute,
                                            float transparency, bool widen, bool blend);
