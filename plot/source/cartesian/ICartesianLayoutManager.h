#pragma once
// The Cartesian group layout as layout managers of the Cartesian family exchange it: computed
// into a record of the caller's, or adopted from one computed elsewhere.
#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
struct CartesianLayoutData;

class PLOT_API ICartesianLayoutManager {
 public:
  using DrawingList = IPlotDrawingLayoutManager::DrawingList;

  virtual ~ICartesianLayoutManager();
  // The current layout when both stages are done (true), otherwise a fresh computation into
  // `layout` in the manager's layout rectangle (the manager's own record stays as it is).
  virtual bool ComputeCartesianLayout(IDraw3DDevice* device, const DrawingList& drawings,
                                      CartesianLayoutData& layout) = 0;
  // Adopts the layout: both stages are done and its attributes are published. The first
  // argument is not used.
  virtual void SetCartesianLayout(IDraw3DDevice* unused, const CartesianLayoutData& layout) = 0;
};
