#pragma once
// Sorts a collection of drawings by kind: the legend, header and marker tables, and the notes,
// curves, markers, delta markers and trace-characteristics tables in visit order. Made on the
// stack, filled by one collection, read and dropped; it never owns what it collects. Plot kinds
// derive from it to collect their own drawings in VisitDrawing.
#include <list>

#include "plot/IPlotDrawingVisitor.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotApi.h"

class PLOT_API BaseDrawingStats : public virtual IPlotDrawingVisitor {
 public:
  using DrawingList = std::list<const IPlotDrawing*>;

  BaseDrawingStats();
  ~BaseDrawingStats() override;

  void Clear();
  // Called at the end of Clear: derived statistics empty their own collections here.
  virtual void OnClear() {}
  // Clear, then every drawing accepts the statistics, in list order.
  void CollectStats(const DrawingList& drawings);
  // Clear, then every drawing of the map (as the display-type manager lists its registry), in
  // ascending source id and list order.
  void CollectStatsFromMap(const ISourceDrawingMapper::DrawingMap& map);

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

  const IPlotDrawing* m_pLegend = nullptr;
  const IPlotDrawing* m_pPlotHeader = nullptr;
  const IPlotDrawing* m_pMarkerLegend = nullptr;
  const IPlotDrawing* m_pDeltaMarkerLegend = nullptr;
  DrawingList m_notes;
  std::list<const ICurveDrawing*> m_curves;
  DrawingList m_markers;
  DrawingList m_deltaMarkers;
  DrawingList m_traceCharacteristics;
};
