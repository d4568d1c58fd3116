#pragma once
// The grid of a polar chart: the plot disc in the plot's contrast colour, the inner radial
// circles, the angle lines and the labels of the radial circles, each family switched by the
// plot-wide polar render flags. Drawn in the transparent pass only; it also tells the layout
// how much room its labels need.
#include "plot/IPlotDataSource.h"
#include "plot/PlotApi.h"
#include "polar/PolarBaseDrawing.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarSourceDrawing.h"

class PolarGridAttribute;
class PolarPlotRenderAttribute;

class PLOT_API PolarGridDrawing : public PolarBaseDrawing,
                                  public PolarSourceDrawing<PolarGridDataSource> {
 public:
  static constexpr int kDiscSegments = 100;
  static constexpr int kCircleSegments = 100;

  PolarGridDrawing(long drawingID, PolarGridDataSource& source, float depth, IPlotDoc* doc,
                   PolarCurveGroup* group);
  ~PolarGridDrawing() override;

  AString GetName() const override { return L"Polar Grid"; }
  const IPlotDataSource* GetDataSource() const override { return &m_source; }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  void Accept(IPolarDrawingVisitor& visitor) const override;
  using PolarBaseDrawing::Accept;

  // The height of one character and four character widths of the circle grid font (without
  // highlight, at the plot's scale), in the view's layout units; 0 without the grid attribute.
  void GetLabelMetrics(IDraw3DDevice* device, IPlotRefreshContext& view, int& charHeight,
                       int& fourCharWidth) const;

  const PolarGridDataSource& GetGridDataSource() const { return m_source; }

 private:
  bool IsSmithChart() const;
  // The upper end of the rho range shown; false (reported) without the rho axis settings.
  bool GetSmithZoom(double& zoom) const;
  void DrawDisc(vgl_DrawFun* df, IPlotRefreshContext& context, const RECT& chart) const;
  void DrawRadialCircles(IDraw3DDevice* device, IPlotRefreshContext& context, const RECT& chart,
                         const PolarGridAttribute& grid, Plot2DProbe& probe) const;
  void DrawAngleLines(IDraw3DDevice* device, IPlotRefreshContext& context, const RECT& chart,
                      const PolarGridAttribute& grid, Plot2DProbe& probe) const;
  void DrawLabels(IDraw3DDevice* device, const RECT& window, const RECT& plotArea,
                  const PolarGridAttribute& grid, const PolarPlotRenderAttribute& render,
                  Plot2DProbe& probe) const;
};
