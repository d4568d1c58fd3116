#pragma once
// The base of the layout managers that hand a plot view's drawings to parts: the manager of the
// plot's common items first, then one manager per sub-view of the kind. Each part gets its own
// share of the drawings; a part that is missing (null) is passed over.
#include <vector>

#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/PlotApi.h"

class PLOT_API PartsLayoutManager : public IPlotDrawingLayoutManager {
 public:
  // --- IPlotDrawingLayoutManager: every part present, in order, with its own drawings.
  void Invalidate() override;
  void ResetKindLayout() override;
  void OnDrawingsChanged(const DrawingList& drawings) override;
  bool IsSynchronized() const override;
  void ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

 protected:
  // The parts' managers in order, null for one that is missing.
  virtual std::vector<IPlotDrawingLayoutManager*> GetParts() const = 0;
  // The drawings of each part, in the order of GetParts.
  virtual std::vector<DrawingList> SplitDrawings(const DrawingList& drawings) const = 0;
  // Every part whose layout is valid places its drawings; one whose layout failed stays invalid
  // and places nothing until the next layout.
  void ApplySynchronizedParts(IDraw3DDevice* device, const DrawingList& drawings);
};
