#pragma once
// What the curve-like drawings of a polar-family chart share (an ordinary trace, a trace of
// circles, regions and arcs, a contour trace on a Smith chart): each is a curve drawing
// (CurveDrawing) whose draw operations call these with itself. They draw in the chart's units
// under the group's sub-view context.
#include "plot/PlotApi.h"

class CurveDrawing;
class IDraw3DDevice;
class IPlotRefreshContext;

namespace PolarCurveSteps {

// The point size of the dot of a collapsed curve.
inline constexpr int kDotSize = 3;

// The curve drawing's own draw under the chart's context; without one (no laid-out grid) it
// draws without it. The chart's grid and angle axis draw in the transparent pass, behind the
// curves by depth; devices that paint in drawing order without a depth buffer paint the opaque
// curve once more after them. Always true.
PLOT_API bool DrawOnChart(CurveDrawing& curve, IDraw3DDevice* device, IPlotRefreshContext* context,
                          bool opaquePass);
// The curve drawing's own highlight under the chart's context.
PLOT_API bool DrawHighlightedOnChart(CurveDrawing& curve, IDraw3DDevice* device,
                                     IPlotRefreshContext* context, int unused);
// The curve's first built point as one dot of kDotSize; nothing without a point or a device.
PLOT_API void DrawDot(const CurveDrawing& curve, IDraw3DDevice* device);

}  // namespace PolarCurveSteps
