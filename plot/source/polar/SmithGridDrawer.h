#pragma once
// The grid of a Smith chart, drawn for one pass: circles of constant resistance and arcs of
// constant reactance (the impedance grid), their mirror images about the vertical axis through
// the centre (the admittance grid: conductance and susceptance), and the "%.2f" labels of both.
// The values come from fixed tables chosen by the zoom (the upper end of the rho range shown):
// zoomed in, a fine grid about the centre; zoomed out, the negative-resistance region outside
// the unit circle. A zoom of 0 or below has no unit circle, so nothing is drawn then.
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "plot/PlotApi.h"
#include "polar/PolarLabel.h"
#include "win32/WinTypes.h"

class FontAttribute;
class IDraw3DDevice;
class IPlotRefreshContext;
class LineRenderAttribute;
class Plot2DProbe;
class PolarBaseDrawing;
class PolarGridAttribute;
class PolarPlotRenderAttribute;
class vgl_DrawFun;

class PLOT_API SmithGridDrawer {
 public:
  // Segments of every arc and circle, whatever its length.
  static constexpr int kArcSegments = 100;

  // One circle or arc of the grid: its centre and radius, and when visible the start and stop
  // angles (radians, about its own centre) of the part inside the chart disc.
  struct GridCurve {
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
    bool visible = false;
    double ang1 = 0.0;
    double ang2 = 0.0;
  };

  // The part of a circle inside a disc, as the host's core library answers it.
  using IntersectFunction = bool (*)(double x1, double y1, double r1, double x2, double y2,
                                     double r2, double& ang1, double& ang2);

  // The rectangle is (left, top, right, bottom) with y up, in the units of the pass: logical
  // layout units for the lines, window pixels for the labels. Without an owner the plot scale
  // is 1 and nothing is highlighted.
  SmithGridDrawer(const PolarBaseDrawing* owner, double zoom, const RECT& rect, float z);

  void DrawLines(vgl_DrawFun* df, IDraw3DDevice* device, IPlotRefreshContext* context,
                 const PolarGridAttribute& grid, const PolarPlotRenderAttribute& render,
                 Plot2DProbe& probe) const;
  // The labels overlapping the clip rectangle (window pixels, y up).
  void DrawLabels(IDraw3DDevice* device, const RECT& clip, const PolarGridAttribute& grid,
                  const PolarPlotRenderAttribute& render, Plot2DProbe& probe) const;

  // The values drawn at a zoom, from the band the zoom falls in.
  static void GetResistanceValues(std::vector<double>& values, double zoom);
  static void GetReactanceValues(std::vector<double>& values, double zoom);

  // The circle of resistance r (s = +1) or conductance r (s = -1).
  GridCurve ResistanceCircle(double r, double s) const;
  // The arc of reactance x (s = +1) or susceptance x (s = -1); x is not 0.
  GridCurve ReactanceArc(double x, double s) const;

  // Where the visible parts are asked (the core library's by default).
  void SetIntersectFunction(IntersectFunction intersect) { m_intersect = intersect; }

  // The labels of the circles (resistance or conductance) and of the arcs (reactance or
  // susceptance) in boxes of the character height h and four character widths w4.
  void BuildResistanceLabels(std::vector<PolarLabel>& labels, double s, int h, int w4) const;
  void BuildReactanceLabels(std::vector<PolarLabel>& labels, double s, int h, int w4) const;

 private:
  bool HasUnitCircle() const;
  void DrawGridCurve(vgl_DrawFun* df, const GridCurve& curve, Plot2DProbe& probe) const;
  void DrawResistanceCircles(vgl_DrawFun* df, double s, Plot2DProbe& probe) const;
  void DrawReactanceArcs(vgl_DrawFun* df, double s, Plot2DProbe& probe) const;
  void DrawGridLabels(IDraw3DDevice* device, const std::vector<PolarLabel>& labels,
                      const FontAttribute& font, const RECT& clip, Plot2DProbe& probe) const;
  void DrawFamilies(IDraw3DDevice* device, const RECT& clip, const FontAttribute& measureFont,
                    const FontAttribute& circleFont, const FontAttribute& arcFont, double s,
                    Plot2DProbe& probe) const;
  // One family's curves in its line, for the owner's highlight state.
  void DrawFamily(vgl_DrawFun* df, IDraw3DDevice* device, IPlotRefreshContext* context,
                  const LineRenderAttribute& line, bool circles, double s,
                  Plot2DProbe& probe) const;
  bool IsHighlighted() const;
  double GetScale() const;

  const PolarBaseDrawing* m_owner;
  float m_z;
  double m_zoom;
  int m_left;
  int m_top;
  int m_right;
  int m_bottom;
  double m_cx;
  double m_cy;
  double m_half;
  IntersectFunction m_intersect;
};
