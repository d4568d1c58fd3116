#pragma once
// What the Cartesian layout asks of an x-marker drawing: the height of its text box under the
// X axis, kept under its drawing id.
#include "plot/PlotApi.h"

class ICoordinateMapper;
class IDraw3DDevice;

class PLOT_API ICartesianXMarkerLayoutDrawing {
 public:
  virtual ~ICartesianXMarkerLayoutDrawing();
  virtual long GetDrawingID() const = 0;
  // Logical units; 0 when the x-marker has nothing to show.
  virtual int GetTextBoxHeight(IDraw3DDevice* device, const ICoordinateMapper& mapper) = 0;
};
