#pragma once
// What the Cartesian layout asks of an X or Y axis drawing: the room its strip needs, and the
// curve group and document it belongs to, through which the tick spacing is chosen.
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class ICartesianAxisValueService;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
struct RECT;

class PLOT_API ICartesianAxisLayoutDrawing {
 public:
  virtual ~ICartesianAxisLayoutDrawing();
  virtual CartesianAxisType GetAxisType() const = 0;
  // The X axis: its strip height (logical), its widest label (pixels) and how far its end
  // labels reach beyond the plot sideways (logical). A Y axis: its strip width, its widest
  // label and how far its end labels reach up and down (all logical). True when the axis
  // shows its title.
  virtual bool GetRequiredLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view,
                                     int& size, int& labelWidth, int& overhang) = 0;
  // The axis values of the drawing's curve group; null when it has none.
  virtual const ICartesianAxisValueService* GetAxisValueService() const = 0;
  virtual IPlotDoc* GetPlotDoc() const = 0;
  // Where the tick labels fall inside the group's grid, given the grid and the axis strip
  // (logical units): an axis whose line crosses the grid (through the origin of a
  // constellation or Nyquist plot) writes them there. False (the base) when they stay in the
  // strip.
  virtual bool GetLabelsInGrid(IPlotRefreshContext& view, const RECT& grid, const RECT& strip,
                               RECT& labels) const;
};
