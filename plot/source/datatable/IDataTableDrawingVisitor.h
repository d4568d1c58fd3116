#pragma once
// The engine's drawing visitor with the two drawing kinds of the data table.
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class CDataTableDrawing;
class CDataTablePrimarySweepDrawing;

class PLOT_API IDataTableDrawingVisitor : public virtual IPlotDrawingVisitor {
 public:
  ~IDataTableDrawingVisitor() override;
  virtual void VisitPrimarySweepDrawing(const CDataTablePrimarySweepDrawing& drawing) = 0;
  virtual void VisitDataTableDrawing(const CDataTableDrawing& drawing) = 0;
};
