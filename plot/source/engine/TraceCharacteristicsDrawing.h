#pragma once
// A trace characteristic's place among the plot's drawings: found by the drawing visitors (the
// tables that show the values list the characteristics through it), selectable, deletable and
// the way to the characteristic's property server. It draws nothing itself.
#include "engine/UnpaintedPlotDrawing.h"
#include "plot/PlotApi.h"

class ITraceCharacteristicsDataSource;

class PLOT_API TraceCharacteristicsDrawing : public UnpaintedPlotDrawing {
 public:
  // The tab of the characteristic's properties.

  TraceCharacteristicsDrawing(long drawingID, ITraceCharacteristicsDataSource* source,
                              IPlotDoc* doc);
  ~TraceCharacteristicsDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  // The characteristic's name.
  AString GetName() const override;

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  // Not expected to be asked (an internal check); answers the markers' category.
  int GetDrawingCategory() const override;
  void Accept(IPlotDrawingVisitor& visitor) const override;
  // The one tab of the characteristic's property server, once the manager has made it.
  int ForwardToPropertyServer(PropServerTabs& servers) override;

 private:
  ITraceCharacteristicsDataSource* m_pSource;
};
