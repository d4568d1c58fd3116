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

  void VisitTraceCharacteristicsDrawing(const IPlotDrawing& drawing) override;
  void VisitDeltaMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitPlotHeaderDrawing(const IPlotDrawing& drawing) override;
  void VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitMarkerLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitStageDrawing(const IPlotDrawing& drawing) override;
  void VisitLegendDrawing(const IPlotDrawing& drawing) override;
  void VisitCurveDrawing(const ICurveDrawing& drawing) override;
  void VisitNoteDrawing(const IPlotDrawing& drawing) override;
  void VisitHorizScrollerDrawing(const IPlotDrawing& drawing) override;
  void VisitXMarkerDrawing(const IPlotDrawing& drawing) override;
  void VisitYAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitXAxisDrawing(const IPlotDrawing& drawing) override;
  void VisitGridDrawing(const IPlotDrawing& drawing) override;

 private:
  // True when `count` drawings of S are of the candidate's kind, that is all of them.
  void AllowWhenAllAre(std::size_t count);

  std::unique_ptr<CartesianDrawingStats> m_stats;
  bool m_bAnswer = false;
  std::size_t m_selectionSize = 0;
};
