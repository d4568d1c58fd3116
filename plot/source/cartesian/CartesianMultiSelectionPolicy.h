#pragma once
// Which drawings of a Cartesian-family plot may be selected together: drawings of one kind
// (axes of either direction count as one kind); legends and the header only alone; the
// scroller beside anything but another scroller; never a stage drawing.
#include <list>
#include <memory>

#include "cartesian/BaseCartesianDrawingVisitor.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/PlotApi.h"

class CartesianDrawingStats;

class PLOT_API CartesianMultiSelectionPolicy : public IMultiSelectionPolicy,
                                               public BaseCartesianDrawingVisitor {
 public:
  CartesianMultiSelectionPolicy();
  ~CartesianMultiSelectionPolicy() override;

  bool CanSelectTogether(const std::list<const IPlotDrawing*>& selection,
                         const IPlotDrawing& candidate) const override;

  PLOT_DRAWING_VISITOR_OVERRIDES;
  PLOT_CARTESIAN_DRAWING_VISITOR_OVERRIDES;

 private:
  // True when `count` drawings of S are of the candidate's kind, that is all of them.
  void AllowWhenAllAre(std::size_t count);

  std::unique_ptr<CartesianDrawingStats> m_stats;
  bool m_bAnswer = false;
  std::size_t m_selectionSize = 0;
};
