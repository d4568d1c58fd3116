#pragma once
// A hit whose press starts a drag: it makes the draggable the drag state drives. No tooltip.
#include <memory>

#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IDraggable;

class PLOT_API BaseProbeDraggableHit : public IPlotProbeHit {
 public:
  ~BaseProbeDraggableHit() override;

  // Empties the lines; false.
  bool GetTooltip(std::vector<AString>& lines) const override;
  // Visited through the draggable-hit overload.
  void Accept(IPlotProbeHitVisitor& visitor) override;

  virtual std::unique_ptr<IDraggable> CreateDraggable() = 0;
  // Stores the hover cursor kind and returns true; false leaves the cursor to the caller.
  virtual bool GetCursorCode(int& cursor) const = 0;
};
