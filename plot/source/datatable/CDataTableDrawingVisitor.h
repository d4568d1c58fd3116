#pragma once
// Dispatches the drawings that reach the visit of other drawings to the data table's own
// visits; every other visit stays the derived visitor's.
#include "datatable/IDataTableDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API CDataTableDrawingVisitor : public IDataTableDrawingVisitor {
 public:
  ~CDataTableDrawingVisitor() override;
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
