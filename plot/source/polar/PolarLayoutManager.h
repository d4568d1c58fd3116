#pragma once
// The layout of a polar-family view: one square, the polar circle's bounding square, centred in
// the plot area with room for two label heights on every side. It is computed once and kept
// until the layout data is reset, posted as the graph sub-view's layout rectangle, and copied
// to every polar and curve drawing of the view under the drawing's id.
#include "attributes/PolarLayoutAttribute.h"
#include "plot/BaseLayoutManager.h"
#include "plot/PlotApi.h"
#include "polar/BasePolarDrawingVisitor.h"

class PLOT_API PolarLayoutManager : public BaseLayoutManager, public BasePolarDrawingVisitor {
 public:
  using DrawingList = IPlotDrawingLayoutManager::DrawingList;

  // The square is posted under postID (the graph sub-view).
  PolarLayoutManager(IPlotDoc& doc, IPlotRefreshContext& view, long postID);
  ~PolarLayoutManager() override;

  // --- IPlotDrawingLayoutManager
  void ResetKindLayout() override { ResetLayoutData(); }
  void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override {}

  // --- BaseLayoutManager
  bool LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings, int left, int top,
                           int right, int bottom, IPlotRefreshContext* context) override;
  // The grid's label font sizes the square.
  bool NeedsRelayout(const DrawingList& drawings) override;
  // A layout that must be recomputed recomputes the square.
  void OnInvalidate() override { ResetLayoutData(); }
  bool IsKindLayoutValid() const override { return true; }
  void OnLayoutValid() override {}
  // The largest square inside the chart's circle: the angle labels stand round the circle and
  // the header above it, so the marker tables stand over the chart as they stand over a
  // Cartesian grid. False before the square is computed.
  bool GetMarkerTableArea(RECT& area) const override;
  // Beside the circle and the labels round it: the tables go there first.
  void GetAreasBesideChart(std::vector<RECT>& areas) const override;

  // The square in the plot area (layout units, y down: top < bottom), unless it is already
  // computed; true.
  bool ComputePolarLayout(IDraw3DDevice* device, const DrawingList& drawings, int left, int top,
                          int right, int bottom);
  void ResetLayoutData() { m_bLayoutDataInitialized = false; }
  bool IsLayoutDataInitialized() const { return m_bLayoutDataInitialized; }
  void SetLayoutDataInitialized() { m_bLayoutDataInitialized = true; }
  const PolarLayoutAttribute& GetPolarLayoutAttribute() const { return m_layout; }

  // --- Drawing visits: the copies of the square.
  void VisitCurveDrawing(const ICurveDrawing& drawing) override;
  void VisitGridDrawing(const PolarGridDrawing& drawing) override;
  void VisitCircleAxisDrawing(const PolarCircleAxisDrawing& drawing) override;

 private:
  void StoreCopy(long drawingID) const;
  void PostLayoutRect() const;

  IPlotRefreshContext& m_view;
  long m_postID;
  PolarLayoutAttribute m_layout;
  // Layout units, y down; empty when the device gave no size.
  RECT m_markerTableArea{0, 0, 0, 0};
  // The circle with its labels, layout units, y down; empty when the device gave no size.
  RECT m_chartArea{0, 0, 0, 0};
  bool m_bLayoutDataInitialized = false;
};
