#pragma once
// The layout of the eye sub-view: the eye curve group laid out as a Cartesian group (plot area,
// X axis strip, Y axis strips and their tick formats) in the rectangle the eye plot's layout
// gives it. It keeps the Cartesian layout record in two stages, the rectangles and the
// curve-dependent tick formats, and publishes the group's rectangle and tick formats under the
// eye sub-view id and each axis's and the grid's place under the drawing's id, in the view's
// attribute server.
#include "cartesian/BaseCartesianGroupLayoutManager.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "eye/IEyeDrawingVisitor.h"
#include "plot/PlotApi.h"

class PlotAttributeServer;

class PLOT_API EyeGroupLayoutManager : public BaseCartesianGroupLayoutManager,
                                       public ICartesianDrawingVisitor,
                                       public IEyeDrawingVisitor {
 public:
  EyeGroupLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context, long eyeSubViewID);
  ~EyeGroupLayoutManager() override;

  // --- IPlotDrawingLayoutManager
  // Removes the group's layout attributes from the view and forgets the tick formats.
  void ResetKindLayout() override;
  // Valid: the tick formats again on the current rectangles; else a whole layout. Then
  // publishes the tick formats.
  void ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  // --- BaseLayoutManager
  bool LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings, int left, int top,
                           int right, int bottom, IPlotRefreshContext* context) override;
  // Axes, grids, the scroller and x-markers move the group's layout.
  bool NeedsRelayout(const DrawingList& drawings) override;

  // --- ICartesianLayoutManager
  bool ComputeCartesianLayout(IDraw3DDevice* device, const DrawingList& drawings,
                              CartesianLayoutData& layout) override;
  void SetCartesianLayout(IDraw3DDevice* unused, const CartesianLayoutData& layout) override;

  long GetEyeSubViewID() const { return m_eyeSubViewID; }

  // --- Drawing visits: eye drawings take their places from the eye group; the axes and the
  // grid get the attributes they draw from.
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitDrawing(const IPlotDrawing& drawing) override;
  void VisitHorizScrollerDrawing(const IPlotDrawing&) override {}
  void VisitXMarkerDrawing(const IPlotDrawing&) override {}
  void VisitYAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitXAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitGridDrawing(const IPlotDrawing& drawing) override;
  void VisitHistogram(IEyeDrawing&) override {}
  void VisitMask(IEyeDrawing&) override {}
  void VisitCompositePMF(IEyeDrawing&) override {}
  void VisitPMFCurve(IEyeDrawing&) override {}
  void VisitEyeCurve(IEyeDrawing&) override {}

 private:
  void Publish();
  void PublishCurveDependentData();
  void StoreAxisPlace(long drawingID, const CRect& axisRect);
  PlotAttributeServer* GetViewServer() const;

  long m_eyeSubViewID;
};
