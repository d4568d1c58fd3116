#pragma once
// The drawing statistics of the polar family: beside the generic kinds, the chart's grid (the
// last one visited). Holds a pointer it does not own, valid while the document is unchanged.
#include "engine/BaseDrawingStats.h"
#include "plot/PlotApi.h"
#include "polar/BasePolarDrawingVisitor.h"

class PLOT_API PolarDrawingStats : public BasePolarDrawingVisitor, public BaseDrawingStats {
 public:
  PolarDrawingStats();
  ~PolarDrawingStats() override;

  const PolarGridDrawing* GetGridDrawing() const { return m_pGrid; }

  // --- BaseDrawingStats
  void OnClear() override;

  // --- IPolarDrawingVisitor
  void VisitGridDrawing(const PolarGridDrawing& drawing) override;
  void VisitCircleAxisDrawing(const PolarCircleAxisDrawing&) override {}

 private:
  const PolarGridDrawing* m_pGrid = nullptr;
};
