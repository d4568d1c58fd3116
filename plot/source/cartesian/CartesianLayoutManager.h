#pragma once
// The layout manager of a view that shows one Cartesian curve group. Beside the shared layout
// of header, legends and notes it computes, in two stages, the group's rectangles (data area,
// the five axis strips, the scroller and the x-marker tag rows) and then each axis's tick
// format, and publishes them as layout attributes of the view, where the axis, grid, scroller
// and x-marker drawings read them. A change of curve data recomputes the tick formats only.
#include <set>
#include <vector>

#include "cartesian/BaseCartesianDrawingVisitor.h"
#include "cartesian/BaseCartesianGroupLayoutManager.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianLayoutManager : public BaseCartesianGroupLayoutManager,
                                        public BaseCartesianDrawingVisitor {
 public:
  // The group's layout attributes are kept under groupID, the scroller's thumb area under
  // thumbAreaID.
  CartesianLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context, long groupID,
                         long thumbAreaID);
  ~CartesianLayoutManager() override;

  // --- IPlotDrawingLayoutManager
  // Forgets the tick formats: the group's tick-format attribute goes and the next layout runs
  // the curve-dependent stage only.
  void ResetKindLayout() override;
  // Only while valid: recomputes and publishes the tick formats.
  void ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

  // --- BaseLayoutManager
  bool LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings, int left, int top,
                           int right, int bottom, IPlotRefreshContext* context) override;
  // Grids, axes, markers, curves, x-markers and the scroller move the Cartesian layout.
  bool NeedsRelayout(const DrawingList& drawings) override;
  // The group's data area: inside the axes, clear of their labels, also of those an axis
  // through the origin writes inside it.
  bool GetFloatingBoxArea(RECT& area) const override;
  // The area floating boxes share over groups laid out one above another: between the
  // innermost sides and from the highest top to the lowest bottom of the groups that have one;
  // false when none has one or nothing is left between them.
  static bool GetCommonFloatingBoxArea(const std::vector<const CartesianLayoutManager*>& groups,
                                       RECT& area);

  // --- ICartesianLayoutManager
  bool ComputeCartesianLayout(IDraw3DDevice* device, const DrawingList& drawings,
                              CartesianLayoutData& layout) override;
  void SetCartesianLayout(IDraw3DDevice* unused, const CartesianLayoutData& layout) override;

  // Room kept beside the group (logical units); negative values count as 0. A change
  // invalidates the layout.
  void SetReservedWidths(int first, int second);
  int GetFirstReservedWidth() const { return m_firstReservedWidth; }
  int GetSecondReservedWidth() const { return m_secondReservedWidth; }

  // --- Drawing visits: the curves are not laid out here; the Cartesian kinds get the
  // attributes they draw from.
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitHorizScrollerDrawing(const IPlotDrawing& drawing) override;
  void VisitXMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitYAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitXAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitGridDrawing(const IPlotDrawing& drawing) override;

  // The group is no longer laid out (a row hidden or deleted): its data area keeps an empty
  // place, and the places its axes, grid, scroller and x-markers were given go, so that no
  // rectangle of a layout that no longer stands is kept or saved. A deleted group (`gone`)
  // loses its tick formats too. The drawings of `laidOutElsewhere` keep theirs.
  void WithdrawPlaces(bool gone, const std::set<long>& laidOutElsewhere);

 private:
  // Both stages into `layout` within `rect`, or the stage that is missing; the result of the
  // computation.
  bool Compute(IDraw3DDevice* device, const DrawingList& drawings, const RECT& rect,
               CartesianLayoutData& layout);
  void Publish();
  using BaseCartesianGroupLayoutManager::PublishTickFormats;
  void PublishTickFormats();
  // Whether an axis asks for other room than its strip was laid out for, for the labels it
  // draws now (its strip's size, or how far its end labels reach beyond the plot).
  bool LabelsAskOtherRoom(IDraw3DDevice* device,
                          const CartesianLayoutHelper::GroupDrawings& group) const;
  PlotAttributeServer* GetViewServer() const;
  // The data area less what lies beyond the tick labels an axis writes inside it: of the two
  // parts beside each band of labels, the larger one stays.
  RECT AreaClearOfLabels(const CartesianLayoutHelper::GroupDrawings& group) const;

  // Where the floating tables take their default places, from the last layout or zoom.
  RECT m_floatingBoxArea{};
  int m_firstReservedWidth = 0;
  int m_secondReservedWidth = 0;
  // The x-marker drawings whose tag places this manager published: a new layout takes them
  // back first, so the places of markers gone are neither kept nor saved.
  std::set<long> m_publishedXMarkers;
  // The axis, grid and scroller drawings whose places this manager published.
  std::set<long> m_publishedPlaces;
};
