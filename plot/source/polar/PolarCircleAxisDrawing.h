#pragma once
// The angle axis of a polar chart: the outer circle with its major and minor ticks, the angle
// labels around it (moved onto the plot area's border when a zoom puts them outside, except on
// a Smith chart) and a frame round the plot area while the chart is zoomed or its radial range
// cuts off data. Drawn in the transparent pass only.
#include <map>
#include <vector>

#include "plot/IPlotDataSource.h"
#include "plot/PlotApi.h"
#include "polar/PolarBaseDrawing.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarSourceDrawing.h"

class PolarCircleAxisAttribute;

class PLOT_API PolarCircleAxisDrawing : public PolarBaseDrawing,
                                        public PolarSourceDrawing<PolarCircleAxisDataSource> {
 public:
  static constexpr int kCircleSegments = 160;
  static constexpr double kMajorTickStart = 0.95;
  static constexpr double kMinorTickStart = 0.975;

  PolarCircleAxisDrawing(long drawingID, PolarCircleAxisDataSource& source, float depth,
                         IPlotDoc* doc, PolarCurveGroup* group);
  ~PolarCircleAxisDrawing() override;

  AString GetName() const override { return L"PolarCicAxis"; }
  const IPlotDataSource* GetDataSource() const override { return &m_source; }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  void Accept(IPolarDrawingVisitor& visitor) const override;
  using PolarBaseDrawing::Accept;

  // The boxes in which a label outside the plot area is drawn instead: where the line from the
  // chart's centre to the label's anchor crosses the area's border (grown by 3 pixels), tried
  // bottom, right, top, left. None when it crosses no edge; two at a corner.
  static std::vector<PolarLabel> MoveOntoBorder(const PolarLabel& label, const RECT& window,
                                                const RECT& plotArea);

  // An angle label of the view's last paint: its text and its box as drawn, in device pixels
  // (y up); in drawing order, none before a paint.
  struct DrawnLabel {
    AString text;
    RECT box{0, 0, 0, 0};
  };
  std::vector<DrawnLabel> GetDrawnLabels(long viewID) const;

 private:
  void DrawTicksAndCircle(IDraw3DDevice* device, IPlotRefreshContext& context, const RECT& chart,
                          Plot2DProbe& probe) const;
  void DrawFrame(IDraw3DDevice* device, IPlotRefreshContext& context, const RECT& plotArea) const;
  void DrawLabels(IDraw3DDevice* device, IPlotRefreshContext& context, const RECT& window,
                  const RECT& plotArea, Plot2DProbe& probe);

  std::map<long, std::vector<DrawnLabel>> m_drawnLabels;
};
