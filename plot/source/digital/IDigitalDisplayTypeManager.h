#pragma once
// What the plot-wide property server of a digital waveform plot asks of the plot's display-type
// manager: the grid data source shared by the rows, whose attributes its "Grid" tab edits. A
// document whose manager does not answer this has no digital grid to edit.
#include "plot/PlotApi.h"

class IPlotDataSource;

class PLOT_API IDigitalDisplayTypeManager {
 public:
  virtual ~IDigitalDisplayTypeManager() = default;
  // Null while the manager has made no grid.
  virtual IPlotDataSource* GetGridDataSource() const = 0;
};
