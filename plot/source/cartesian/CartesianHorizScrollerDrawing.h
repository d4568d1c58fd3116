#pragma once
// The horizontal scroller under a Cartesian plot: a strip standing for the whole X range
// (widened to the view window when the window reaches beyond it), with a thumb for the window,
// the X values of the strip's ends, and where the point markers and x-markers lie. Probes answer
// thumb, edge and trough hits; their drags pan or resize the X window through the mediator's
// scroll target. Normalised X: 0 and 1 are the ends of the group's fit-all range. Drawn in
// logical units 0..10000 over the device, y up.
#include <map>
#include <memory>

#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/ICartesianDrawing.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "mfc/core/CRect.h"
#include "plot/BasePlotDrawing.h"
#include "plot/ICartesianHorizScrollerImpl.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class CartesianHorizScrollerDataSource;
class CartesianHorizScrollerLayoutAttribute;
class CartesianHorizScrollerRenderAttribute;
class ICartesianCurveGroup;
class IHorizontalScrollTarget;

class PLOT_API CartesianHorizScrollerDrawing : public BasePlotDrawing,
                                               public ICartesianDrawing,
                                               public IProbeHitProvider,
                                               public ICartesianHorizScrollerImpl,
                                               public ICartesianHorizScrollerLayoutDrawing {
 public:
  // Probe-record parts.
  static constexpr long kLeftEdgePart = 1;
  static constexpr long kRightEdgePart = 2;
  static constexpr long kThumbPart = 3;
  static constexpr long kTroughPart = 4;
  // Depths within the scroller's range 0..100.
  static constexpr float kStripDepth = 10.0f;
  static constexpr float kMarkerDepth = 20.0f;
  static constexpr float kLabelDepth = 40.0f;
  // Length of the end ticks and height of the x-marker boxes below the strip, logical units.
  static constexpr int kTickLength = 75;
  // Ends dragged onto each other are pushed apart by this much each way.
  static constexpr float kMinHalfWidth = 0.001f;

  // The target is the curve mediator; it also places the point markers (as the plot's
  // ICurveMediator and IPlotCoordinate). None of the three is owned.
  CartesianHorizScrollerDrawing(long drawingID, CartesianHorizScrollerDataSource* source,
                                IPlotDoc* doc, IHorizontalScrollTarget* target);
  // Reports a drag still running.
  ~CartesianHorizScrollerDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override;
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  int GetDrawingCategory() const override;
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  bool CanDelete() const override { return false; }

  // --- ICartesianDrawing
  void Accept(ICartesianDrawingVisitor& visitor) const override;

  // --- IProbeHitProvider: the thumb beats its ends, the ends beat the trough.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- ICartesianHorizScrollerImpl
  void ClickTrough(int x, IPlotRefreshContext& context, bool refresh) override;
  bool IsInEdgeDragMode() const override { return m_bInEdgeDragMode; }
  void BeginEdgeDrag(int edge, int x, IPlotRefreshContext& context, bool refresh) override;
  // A step is ignored while the remembered strip has no width.
  void DragEdge(int edge, int x, IPlotRefreshContext& context, bool refresh) override;
  void EndEdgeDrag(int edge, bool cancelled, IPlotRefreshContext& context, bool refresh) override;
  bool IsInThumbDragMode() const override { return m_bInThumbDragMode; }
  void BeginThumbDrag(int x, IPlotRefreshContext& context, bool refresh) override;
  // A step is ignored while the remembered strip has no width.
  void DragThumb(int x, IPlotRefreshContext& context, bool refresh) override;
  void EndThumbDrag(bool cancelled, IPlotRefreshContext& context, bool refresh) override;

  // --- ICartesianHorizScrollerLayoutDrawing: thumb height (at most 1250) and label band
  // height in logical units; the margin is 75 times the plot scale factor, rounded.
  void GetLayoutSizes(IDraw3DDevice* device, const ICoordinateMapper& mapper, int& barHeight,
                      int& labelHeight, int& gapAbove) override;

  // --- Own operations
  // The view window (x0, x1), 0 and 1 when the target cannot tell.
  void GetWindow(float& x0, float& x1, const IPlotRefreshContext& context) const;
  // The strip's range: the window widened to cover 0..1.
  static void GetStripRange(float x0, float x1, float& r0, float& r1);
  // Where a normalised value lies on a strip from left over width (logical units).
  static double StripPosition(double v, double r0, double r1, double left, double width);
  // The window after an edge drag by d: ends swapped when crossed, pushed apart when equal.
  static void MoveEdge(int edge, float d, float& x0, float& x1);
  // The shift of a trough click at f (0 when f is under the thumb).
  static float PageShift(float f, float x0, float x1, float r0, float r1);

  CartesianHorizScrollerDataSource* GetScrollerSource() const { return m_pScrollerSource; }
  ICartesianCurveGroup* GetTargetGroup() const;

 private:
  const CartesianHorizScrollerRenderAttribute* GetRenderAttribute() const;
  const CartesianHorizScrollerLayoutAttribute* GetLayoutAttribute(
      const IPlotRefreshContext& context) const;
  // The window the drag began with, clamped, then the drag's common end.
  void FinishDrag(bool cancelled, IPlotRefreshContext& context, bool refresh);
  // Starts a thumb or edge drag (`mode` is its flag) from the window and strip of the moment.
  void BeginDrag(bool& mode, int x, IPlotRefreshContext& context, bool refresh);
  // The pixel step since the last mouse x over the remembered strip width; false when there is
  // no step to take.
  bool DragStep(int x, IPlotRefreshContext& context, float& d);
  void Refresh(bool refresh) const;
  // Point markers' names from their places on the strip's bottom edge, in device pixels.
  void DrawMarkers(vgl_DrawFun* df, IDraw3DDevice* device,
                   const CartesianAxisDrawUtil::DeviceMap& map, float stripBottom, double left,
                   double width, float r0, float r1, double scale);
  // X-marker lines across the strip and their boxes below it, in drawing units.
  void DrawXMarkers(vgl_DrawFun* df, IDraw3DDevice* device, float stripTop, float stripBottom,
                    double left, double width, float r0, float r1);
  void DrawEndLabels(vgl_DrawFun* df, IDraw3DDevice* device, IPlotRefreshContext& context,
                     const CRect& area, float r0, float r1, double scale);

  CartesianHorizScrollerDataSource* m_pScrollerSource;
  IPlotDoc* m_pDoc;
  IHorizontalScrollTarget* m_pTarget;
  int m_lastMouseX = 0;
  float m_startX0 = 0.0f;
  float m_startX1 = 1.0f;
  CRect m_thumbAreaRect;
  bool m_bInThumbDragMode = false;
  bool m_bInEdgeDragMode = false;
  // By view: where the trough's frame was last drawn, as presses name its pixels (device x and
  // y up, ends included). The scroller answers there only.
  std::map<long, RECT> m_framePixels;
};
