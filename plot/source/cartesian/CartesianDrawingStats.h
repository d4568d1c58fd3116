#pragma once
// The drawing statistics of the Cartesian plot kinds: beside the generic kinds, the grid, X axis
// and Y axes of each curve group, the x-marker drawings and the horizontal scroller. A drawing's
// group is the one it is a member of (ICurveGroupMember); a Y axis tells its type through
// ICartesianAxisLayoutDrawing. A second scroller replaces the first, a second grid, X axis or Y
// axis of one type in a group is refused; both are reported. Holds pointers it does not own,
// valid while the document is unchanged.
#include <list>
#include <map>

#include "cartesian/BaseCartesianDrawingVisitor.h"
#include "engine/BaseDrawingStats.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class ICurveGroup;
class IDisplayTypeManager;

class PLOT_API CartesianDrawingStats : public BaseCartesianDrawingVisitor, public BaseDrawingStats {
 public:
  using GroupDrawingMap = std::map<const ICurveGroup*, const IPlotDrawing*>;
  using YAxisMap = std::map<CartesianAxisType, const IPlotDrawing*>;
  using GroupYAxisMap = std::map<const ICurveGroup*, YAxisMap>;

  CartesianDrawingStats();
  ~CartesianDrawingStats() override;

  // The one X axis drawing; null when there is none, and null (reported) when several groups
  // have one.
  const IPlotDrawing* GetXAxisDrawing() const;
  // The Y axis drawing of that type (AXIS_Y1 .. AXIS_Y4); null when no group has one, and null
  // (reported) for AXIS_X or when several groups have one.
  const IPlotDrawing* GetYAxisDrawing(CartesianAxisType yType) const;
  // The Y axis drawings of every group together.
  int GetNumYAxisDrawings() const;
  // Replaces the caller's list with the x-marker drawings, in drawing id order.
  void GetXMarkerDrawings(std::list<const IPlotDrawing*>& drawings) const;
  // Every x-marker drawing the manager holds.
  static std::list<const IPlotDrawing*> CollectXMarkerDrawings(const IDisplayTypeManager& manager);
  int GetNumXMarkerDrawings() const { return static_cast<int>(m_xMarkers.size()); }
  const IPlotDrawing* GetHorizScrollerDrawing() const { return m_pHScroller; }
  const GroupDrawingMap& GetGroupGridMap() const { return m_groupGridMap; }
  const GroupDrawingMap& GetGroupXAxisMap() const { return m_groupXAxisMap; }
  const GroupYAxisMap& GetGroupYAxisMapMap() const { return m_groupYAxisMapMap; }

  // --- BaseDrawingStats
  void OnClear() override;

  // --- ICartesianDrawingVisitor
  void VisitHorizScrollerDrawing(const IPlotDrawing& drawing) override;
  void VisitXMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitYAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitXAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitGridDrawing(const IPlotDrawing& drawing) override;

 private:
  GroupDrawingMap m_groupGridMap;
  GroupDrawingMap m_groupXAxisMap;
  GroupYAxisMap m_groupYAxisMapMap;
  // By drawing id: the label layout stacks x-markers in this order, which must not follow where
  // the drawings happen to lie in memory.
  std::map<long, const IPlotDrawing*> m_xMarkers;
  const IPlotDrawing* m_pHScroller = nullptr;
};
