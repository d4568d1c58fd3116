#pragma once
// The engine's drawing statistics that also record the data table's two drawings (the last
// one visited of each kind); it is how the mediator finds the table drawing.
#include "datatable/CDataTableDrawingVisitor.h"
#include "engine/BaseDrawingStats.h"
#include "plot/PlotApi.h"

class PLOT_API CDataTableDrawingStats : public CDataTableDrawingVisitor, public BaseDrawingStats {
 public:
  CDataTableDrawingStats();
  ~CDataTableDrawingStats() override;

  void VisitPrimarySweepDrawing(const CDataTablePrimarySweepDrawing& drawing) override {
    m_pPrimarySweepDrawing = &drawing;
  }
  void VisitDataTableDrawing(const CDataTableDrawing& drawing) override {
    m_pDataTableDrawing = &drawing;
  }
  void OnClear() override;

  const CDataTableDrawing* m_pDataTableDrawing = nullptr;
  const CDataTablePrimarySweepDrawing* m_pPrimarySweepDrawing = nullptr;
};
