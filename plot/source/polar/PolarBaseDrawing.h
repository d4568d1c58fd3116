#pragma once
// The base of a polar chart's own drawings (grid, circle axis): members of the chart's curve
// group, drawn under the group's sub-view context in the logical units of the chart's square,
// listed as graph drawings and never in the legend. They record labels in pixels (part 2) and
// lines in the chart's logical units (part 1) and answer probes on both.
#include <memory>
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "plot/BaseCurveGroupDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"
#include "polar/IPolarDrawing.h"
#include "polar/PolarLabel.h"
#include "win32/WinTypes.h"

class IVelContext;
class PolarLayoutAttribute;
class Plot2DProbe;
class VKIFont;
class PolarCurveGroup;

class PLOT_API PolarBaseDrawing : public BasePlotDrawing,
                                  public BaseCurveGroupDrawing,
                                  public IPolarDrawing,
                                  public IProbeHitProvider {
 public:
  // Probe parts: lines and circles in the chart's logical units, labels in window pixels.
  static constexpr long kLinePart = 1;
  static constexpr long kLabelPart = 2;
  static constexpr int kProbeTolerance = 3;

  PolarBaseDrawing(long drawingID, float depth, IPlotDoc* doc, PolarCurveGroup* group,
                   std::unique_ptr<IPlotPropertyServer> server);
  ~PolarBaseDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  // The unit disc, z 0..100.
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  void SetNeedsRebuild() override {}
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  using IPolarDrawing::Accept;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }

  // --- IProbeHitProvider: labels in pixels first, then the lines under the chart's context.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // The group's sub-view context for the view in the logical units of the chart's square;
  // null when the group can make none.
  virtual std::unique_ptr<IVelContext> CreateRenderContext(IDraw3DDevice* device,
                                                           IPlotRefreshContext& context) const;

  PolarCurveGroup* GetPolarCurveGroup() const;
  float GetDepth() const { return m_depth; }

  // Integer rectangles with top above bottom; touching rectangles overlap.
  static bool RectsOverlap(const RECT& a, const RECT& b);
  static PolarLabel::Box ToLabelBox(const RECT& rect);
  static RECT ToRect(const PolarLabel::Box& box);

  // The drawn segments under the part id, one edge each.
  static void AddPicksToProbe(Plot2DProbe& probe, long partID,
                              const std::vector<VKIDrawUtil::PickSegment>& picks);
  // In the colour, each label whose box overlaps the area, at the text depth and scale, its
  // drawn rectangle registered under the label part; the others are left out.
  static void DrawLabelsInArea(IDraw3DDevice* device, const std::vector<PolarLabel>& labels,
                               const VKIFont& font, COLORREF color, const RECT& area,
                               float textDepth, float scale, Plot2DProbe& probe);

 protected:
  struct ChartRects {
    RECT chart;
    RECT plotArea;
    RECT window;
  };
  // The chart's square in the view's logical units (the layout's circle rectangle), the plot
  // area (the device's square viewport round it), and the window, which starts as the chart's
  // square until it is converted under the chart's context.
  static ChartRects GetChartRects(IDraw3DDevice* device, const PolarLayoutAttribute& layout);
  // The view's probe, emptied, when a chart drawing draws in this pass: only in the transparent
  // pass, with a device that draws and a probe; null otherwise.
  Plot2DProbe* BeginTransparentDraw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    bool opaquePass);
  // The label in its box at the text depth (the drawing's depth x 1.01) in the current colour,
  // its drawn rectangle registered under the label part; answers that rectangle.
  RECT DrawLabel(IDraw3DDevice* device, const PolarLabel& label, const VKIFont& font,
                 Plot2DProbe& probe) const;
  // The same at a given text depth and scale.
  static RECT DrawLabelAt(IDraw3DDevice* device, const PolarLabel& label, const VKIFont& font,
                          float textDepth, float scale, Plot2DProbe& probe);
  // In the colour, each label whose box overlaps the area; the others are left out.
  void DrawLabelsInArea(IDraw3DDevice* device, const std::vector<PolarLabel>& labels,
                        const VKIFont& font, COLORREF color, const RECT& area,
                        Plot2DProbe& probe) const;

 private:
  float m_depth;
};
