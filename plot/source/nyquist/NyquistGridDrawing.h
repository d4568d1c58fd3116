#pragma once
// The grid of a Nyquist plot: the Cartesian grid (whose lines a new plot switches off) and four
// extent lines, at the smallest and largest real part and imaginary part of the data, in the
// line of the plot's NyquistGridRenderAttribute. A line whose place is not strictly inside the
// grid rectangle is left out; a click on a line hits the grid.
#include <memory>

#include "cartesian/CartesianGridDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistGridDrawing : public CartesianGridDrawing {
 public:
  // The extent lines stand this far above the grid's depth.
  static constexpr float kExtentDepthOffset = 5.0f;

  NyquistGridDrawing(long drawingID, CartesianGridDataSource* source, float depth, IPlotDoc* doc,
                     ICartesianCurveGroup* group);
  ~NyquistGridDrawing() override;

  bool IsGrid() const override { return false; }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

 private:
  // The installed maker's CNyquistGridProperty; none before the makers are installed.
  static std::unique_ptr<IPlotPropertyServer> MakeServer(IPlotDoc* doc,
                                                         CartesianGridDataSource* source,
                                                         const IPlotDrawing* drawing);
  void DrawExtents(IDraw3DDevice* device, IPlotRefreshContext& context);
};
