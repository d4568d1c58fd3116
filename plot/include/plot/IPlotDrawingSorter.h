#pragma once
// Sorts a drawing list for a drawing (which drawings go on top of which).
#include <list>

#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API IPlotDrawingSorter {
 public:
  virtual void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                            const IPlotDrawing* drawing) const = 0;

 protected:
  ~IPlotDrawingSorter() = default;
};
