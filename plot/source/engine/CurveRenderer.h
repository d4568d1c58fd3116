#pragma once
// Turns the segments of a curve into draw-function calls, one renderer per trace type, and
// registers what it draws with the curve group's probe when asked, so that probing finds
// exactly what is on the screen. It keeps no state; every call sends at most 10000 points at a
// time, and a line strip carries the last point of a full batch over into the next one.
#include <vector>

#include "plot/CurveSegmentRenderData.h"
#include "plot/PlotApi.h"

class CurveProbe;
class vgl_DrawFun;

class PLOT_API CurveRenderer {
 public:
  using Segments = std::vector<CurveSegmentRenderData>;
  static constexpr int kBatchSize = 10000;

  // A connected strip through the points; a one-point run draws nothing.
  void RenderPolyline(vgl_DrawFun* df, const std::vector<double>& xVals,
                      const std::vector<double>& yVals, double depth) const;
  void RenderContinuous(vgl_DrawFun* df, CurveProbe* probe, long partID, const Segments& segments,
                        double depth, bool record) const;
  void RenderPoints(vgl_DrawFun* df, CurveProbe* probe, long partID, unsigned segmentIndex,
                    const CurveSegmentRenderData& segment, double depth, bool record) const;
  // Points of size 3.
  void RenderDiscrete(vgl_DrawFun* df, CurveProbe* probe, long partID, const Segments& segments,
                      double depth, bool record) const;
  // One box of the width per point, from the base to the point.
  void RenderBars(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY, double width,
                  bool filled, const Segments& segments, double depth, bool record) const;
  void RenderSticks(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                    const Segments& segments, double depth, bool record) const;
  // With startAtOrigin every stick starts at (0, 0) instead of at the base.
  void RenderSticksFrom(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                        bool startAtOrigin, const Segments& segments, double depth,
                        bool record) const;
  // A box from each point to the next, from the base to the point; one point: from x = 0.
  void RenderHistogram(vgl_DrawFun* df, CurveProbe* probe, long partID, double baseY,
                       const Segments& segments, double depth, bool record) const;
  // Horizontal treads that change value half-way between points; no risers.
  void RenderSteps(vgl_DrawFun* df, CurveProbe* probe, long partID, const Segments& segments,
                   double depth, bool record) const;
  // The treads of RenderSteps joined by their risers.
  void RenderStairs(vgl_DrawFun* df, CurveProbe* probe, long partID, const Segments& segments,
                    double depth, bool record) const;
  // A step that changes value at the next point's x.
  void RenderDigital(vgl_DrawFun* df, CurveProbe* probe, long partID, const Segments& segments,
                     double depth, bool record) const;
  // The corners (x, y) c0..c3 as one polygon in the current polygon mode; a filled box is
  // registered as two triangles, an open one as its four edges.
  void RenderBox(vgl_DrawFun* df, CurveProbe* probe, long partID, const double corners[4][2],
                 bool filled, double depth, bool record) const;

 private:
  // Hands every segment's step sequence to `draw`; a segment of one point is drawn as a point.
  // RenderSteps and RenderStairs differ only in how they draw a sequence.
  template <class DrawSequence>
  void ForEachStepSequence(vgl_DrawFun* df, CurveProbe* probe, long partID,
                           const Segments& segments, double depth, bool record,
                           DrawSequence&& draw) const;
};
