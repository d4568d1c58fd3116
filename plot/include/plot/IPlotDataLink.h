#pragma once
// Links data sources into a plot (builds their drawings) and refreshes their output.
#include "plot/PlotApi.h"

class IPlotDataSource;

class PLOT_API IPlotDataLink {
 public:
  virtual ~IPlotDataLink() = default;
  virtual void LinkDataSource(const IPlotDataSource& source) = 0;
  virtual void UnlinkDataSource(const IPlotDataSource& source) = 0;
  virtual void RefreshOutput(const IPlotDataSource& source, bool notify) = 0;
};
