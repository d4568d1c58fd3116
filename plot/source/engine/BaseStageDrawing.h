#pragma once
// The base of the drawings a stage data source makes for itself (range masks, x-marker
// intersection tags, digital grids, eye overlays): no extent, no legend, category "Graph
// Drawings", visited as a stage drawing.
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class IStageDataSource;

class PLOT_API BaseStageDrawing : public BasePlotDrawing {
 public:
  BaseStageDrawing(long drawingID, IStageDataSource* source, IPlotDoc* doc);

  bool GetBoundingBox(double min[3], double max[3]) const override;
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override;
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override;

  IStageDataSource* GetStageDataSource() const { return m_pStageDataSource; }

 private:
  IStageDataSource* m_pStageDataSource;
};
