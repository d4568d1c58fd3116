#pragma once
// One x-marker on a Cartesian curve group: a vertical cursor line at the x-marker's x across the
// group's plot area, rising from a label box that reads "name: x". It draws only in the overlay
// pass, so that the mediator can draw and erase it in exclusive-or mode while it is dragged; it
// answers probes on its line and label box, draws the delta-x display towards a neighbouring
// x-marker, and tells the layout the height of its label box.
#include <memory>

#include "cartesian/ICartesianDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CartesianXMarkerDataSource;
class CartesianXMarkerLayoutAttribute;
class CartesianXMarkerRenderAttribute;
class ICartesianCurveGroup;
class ICartesianCursorMediator;
class ICoordinateMapper;

class PLOT_API CartesianXMarkerDrawing : public BasePlotDrawing,
                                         public ICartesianDrawing,
                                         public IProbeHitProvider,
                                         public IPlotSnapEngine,
                                         public ICartesianXMarkerLayoutDrawing {
 public:
  // Probe-record part ids of the cursor line and the label box.
  static constexpr long kLinePart = 10;
  static constexpr long kBoxPart = 11;

  // Neither the source nor the mediator is owned; the drawing owns its CXMarkerProperty.
  CartesianXMarkerDrawing(long drawingID, CartesianXMarkerDataSource* source,
                          ICartesianCursorMediator* mediator, IPlotDoc* doc);
  ~CartesianXMarkerDrawing() override;

  // --- IDrawing3D / INamedDrawing3D: "Cartesian X Cursor" for both.
  // In a digital waveform plot: the window around the x-marker over the curves (y 0 to 1);
  // none without a window, and none in any other plot.
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override;
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  long GetDrawingID() const override { return BasePlotDrawing::GetDrawingID(); }
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  // In a digital waveform plot the x-marker is drawn in its row's sub-view; else null.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kMarkersCategory; }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  // The opaque and transparent passes draw nothing.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  // The marker; at the drag value, in exclusive-or mode, while in drag mode.
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  IPlotSnapEngine* GetSnapEngine() override { return this; }
  // As the x-marker manager allows.
  bool CanDelete() const override;

  // --- ICartesianDrawing: the x-marker visit.
  void Accept(ICartesianDrawingVisitor& visitor) const override;

  // --- IProbeHitProvider: a ProbeXMarkerHit within 1 pixel of the line or the label box.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- IPlotSnapEngine: an empty record (kind 0).
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // --- ICartesianXMarkerLayoutDrawing: the label box height in logical units; 0 without the
  // x-marker's render attribute.
  int GetTextBoxHeight(IDraw3DDevice* device, const ICoordinateMapper& mapper) override;

  // --- Own operations
  // "XValue" clamped to the X axis range, in the axis's display unit.
  Value GetDisplayedXValue() const;
  // The X axis's current range in SI, within which the x-marker is drawn; false without one.
  bool GetShownXRange(double& lo, double& hi) const;
  // The displayed x on the group's normalised X (0 at the axis minimum, 1 at its maximum).
  double GetNormalizedX() const;
  // SI: the drag value while in drag mode, else the displayed x.
  double GetCurrentX() const;

  // Drag mode, run by the x-marker mediator: the drag value starts at "XValue".
  void BeginDragMode();
  void EndDragMode() { m_bInDragMode = false; }
  bool IsInDragMode() const { return m_bInDragMode; }
  const Value& GetDragValue() const { return m_dragValue; }
  void SetDragValue(const Value& value) { m_dragValue = value; }
  // Draws the marker at the drag value in exclusive-or colours on the given device; only in
  // drag mode.
  void DrawDraggedXMarker(IDraw3DDevice* device, IPlotRefreshContext* context);
  // The delta-x display from this x-marker to `to`, which lies at the same or a greater x.
  void DrawDeltaX(IDraw3DDevice* device, IPlotRefreshContext* context,
                  const CartesianXMarkerDrawing& to, bool dragging) const;

  CartesianXMarkerDataSource* GetXMarkerDataSource() const { return m_pXMarkerSource; }
  ICartesianCursorMediator* GetXMarkerMediator() const { return m_xMarkerMediator; }
  // Null without a group.
  ICartesianCurveGroup* GetCurveGroup() const;
  // "name: x" at the given SI x, through the X axis's text.
  AString MakeLabel(double x) const;

  // The label box in logical units (0..10000, y down) for the delta-x display: its top y,
  // height and width. False without the layout or the render attribute.
  bool GetLabelBoxExtent(IDraw3DDevice* device, IPlotRefreshContext* context, float& y,
                         float& height, float& width) const;

  // The plot type whose x-markers lie in their row's sub-view and bound a window around them.

 private:
  bool IsInDigitalPlot() const;

  void DrawXMarker(IDraw3DDevice* device, IPlotRefreshContext* context, bool useDragValue);
  const CartesianXMarkerRenderAttribute* GetRenderAttribute() const;
  const CartesianXMarkerLayoutAttribute* GetLayoutAttribute(IPlotRefreshContext* context) const;

  CartesianXMarkerDataSource* m_pXMarkerSource;
  ICartesianCursorMediator* m_xMarkerMediator;
  bool m_bInDragMode = false;
  Value m_dragValue;
};
