#pragma once
// Makes the property servers of the Cartesian axis drawings (a Y axis or the X axis).
#include <memory>

#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class IPlotDoc;
class IPlotDrawing;
class IPlotPropertyServer;

class PLOT_API IPlotPropServerFactory {
 public:
  virtual ~IPlotPropServerFactory();
  virtual std::unique_ptr<IPlotPropertyServer> CreateYAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) = 0;
  virtual std::unique_ptr<IPlotPropertyServer> CreateXAxisPropertyServer(
      IPlotDoc& doc, CartesianAxisType axis, const IPlotDrawing& groupDrawing) = 0;
};
