#pragma once
// The grid of a Cartesian curve group: the data rectangle filled with the plot's contrast
// colour, vertical lines at the X ticks and horizontal lines at the ticks of one Y axis (the
// selected curve's or Y axis's, else the first trace's, else the lowest that exists), minor
// lines in one style and major lines in another, and an optional border. Drawn with the camera
// of its group's sub-view; its major lines and border answer probes.
#include <array>
#include <memory>

#include "cartesian/BaseCartesianGraphDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CartesianAxisType.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/PlotApi.h"

class CartesianGridDataSource;

class PLOT_API CartesianGridDrawing : public BasePlotDrawing,
                                      public BaseCartesianGraphDrawing,
                                      public IPlotSnapEngine {
 public:
  static constexpr long kLinePart = 0;
  static constexpr int kProbeTolerance = 4;

  // The property server as the caller made it (derived grids).
  CartesianGridDrawing(long drawingID, CartesianGridDataSource* source, float depth, IPlotDoc* doc,
                       ICartesianCurveGroup* group, std::unique_ptr<IPlotPropertyServer> server);
  // Makes its CCartesianGridProperty through the installed makers.
  CartesianGridDrawing(long drawingID, CartesianGridDataSource* source, float depth, IPlotDoc* doc,
                       ICartesianCurveGroup* group);
  ~CartesianGridDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  // No extent of its own.
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override { return L"Cartesian Grid"; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  // The group's sub-view controller: drawn with the same camera as the curves.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  IPlotSnapEngine* GetSnapEngine() override { return this; }

  // --- ICartesianDrawing
  void Accept(ICartesianDrawingVisitor& visitor) const override;
  using BaseCartesianGraphDrawing::Accept;

  // --- IProbeHitProvider
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- IPlotSnapEngine: the grid snaps to nothing.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // --- Own operations
  virtual bool IsGrid() const { return true; }
  CartesianGridDataSource* GetGridDataSource() const { return m_pGridDataSource; }
  // The order in which Y axes are tried for the horizontal lines: the active axis (of the
  // selection, else of the first trace) first, then the others from Y1 up.
  std::array<CartesianAxisType, 4> GetYAxisPriority() const;

 private:
  // The Y axis of the first selected curve of this group or Y axis drawing, else of the first
  // trace's curve; AXIS_X when there is none.
  CartesianAxisType GetActiveYAxis() const;

  CartesianGridDataSource* m_pGridDataSource;
};
