#pragma once
// What the Cartesian layout asks of the horizontal scroller drawing: the height of its bar, of
// the label band under it and of the gap above it.
#include "plot/PlotApi.h"

class ICoordinateMapper;
class IDraw3DDevice;

class PLOT_API ICartesianHorizScrollerLayoutDrawing {
 public:
  virtual ~ICartesianHorizScrollerLayoutDrawing();
  // Logical units; all 0 when the scroller cannot be shown.
  virtual void GetLayoutSizes(IDraw3DDevice* device, const ICoordinateMapper& mapper,
                              int& barHeight, int& labelHeight, int& gapAbove) = 0;
};
