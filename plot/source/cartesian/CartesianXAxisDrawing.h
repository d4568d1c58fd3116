#pragma once
// The X axis of a Cartesian curve group: the line along the bottom edge of the group's grid,
// minor and major ticks hanging below it, a label under every visible major tick, end labels
// at the ends of the visible range when there is room, and the title under the labels. It
// measures the strip it needs for the layout, answers probes on its line, ticks and texts, and
// in a constellation plot follows the data origin of Y1.
#include <memory>
#include <vector>

#include "cartesian/BaseCartesianCurveGroupDrawing.h"
#include "plot/ICartesianAxisLayoutDrawing.h"
#include "plot/ICartesianDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class CartesianLineAxisDataSource;
class IPlotPropServerFactory;

class PLOT_API CartesianXAxisDrawing : public BaseCartesianCurveGroupDrawing,
                                       public ICartesianDrawing,
                                       public IProbeHitProvider,
                                       public ICartesianAxisLayoutDrawing {
 public:
  // Probe-record part ids: tick marks and the line, labels and the title.
  static constexpr long kLinePart = 1;
  static constexpr long kTextPart = 2;
  // Tick lengths in drawing units (0..10000 across the view).
  static constexpr float kMajorTickLength = 150.0f;
  static constexpr float kMinorTickLength = 75.0f;

  // The property server comes from the factory's X-axis operation.
  CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group,
                        IPlotPropServerFactory& factory);
  // Makes its own CCartesianAxisProperty with the X-axis flag set.
  CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group);
  ~CartesianXAxisDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override { return L"X Axis"; }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  // None: the axis is drawn in the view's own space.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  // Axis settings go through the plot's axis checks; any other attribute is refused.
  bool IsAttributeValid(const IPlotAttribute* attribute) const override;
  IPlotDoc* GetPlotDoc() const override { return BasePlotDrawing::GetPlotDoc(); }

  // --- ICartesianDrawing
  void Accept(ICartesianDrawingVisitor& visitor) const override;

  // --- IProbeHitProvider: a line, tick, label or title hit selects the whole axis.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- ICartesianAxisLayoutDrawing
  CartesianAxisType GetAxisType() const override;
  // size: the strip height (logical); labelWidth: the widest major label (pixels); overhang:
  // how far labels reach beyond the grid's sides (logical). True when the title is shown.
  bool GetRequiredLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view, int& size,
                             int& labelWidth, int& overhang) override;
  const ICartesianAxisValueService* GetAxisValueService() const override;

  // --- Own operations
  // The y of the axis line in drawing units: the top of the axis strip, or Y1's origin in a
  // constellation plot. Needs the drawing's layout attribute.
  virtual float GetAxisPosition(IPlotRefreshContext* context) const;
  CartesianLineAxisDataSource* GetAxisDataSource() const { return m_pAxisDataSource; }
  float GetDepth() const { return m_depth; }

  // Adds the labels of the visible range's ends to the major values (in order) when the grid
  // has room for them: W is the grid's pixel width, H the widest label's length.
  static void AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels, double x0,
                           double x1, const std::vector<AString>& endLabels, double W, double H,
                           double startLabelLength);

 private:
  CartesianLineAxisDataSource* m_pAxisDataSource;
  float m_depth;
};
