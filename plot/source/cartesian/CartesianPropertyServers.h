#pragma once
// The makers of the property servers of the Cartesian drawings and display type. The property
// servers sit above the plot kinds they edit: the property subsystem installs its makers when
// the module loads, and the Cartesian kind makes its servers through them. Before a maker is
// installed it makes nothing, and the drawing has no property server.
#include <memory>

class CartesianCurveMediator;
class CartesianGridDataSource;
class CartesianLineAxisDataSource;
class CartesianXMarkerDataSource;
class IPlotDoc;
class IPlotDrawing;
class IPlotPropertyServer;

struct CartesianPropertyServers {
  using AxisMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                             CartesianLineAxisDataSource* source,
                                                             const IPlotDrawing* drawing);
  using GridMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                             CartesianGridDataSource* source,
                                                             const IPlotDrawing* drawing);
  using XMarkerMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                CartesianXMarkerDataSource* source,
                                                                const IPlotDrawing* drawing);
  using DisplayTypeMaker =
      std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, CartesianCurveMediator* mediator);

  AxisMaker makeXAxis = nullptr;
  AxisMaker makeYAxis = nullptr;
  GridMaker makeGrid = nullptr;
  // The grid of a Nyquist plot, a Cartesian grid with its own server.
  GridMaker makeNyquistGrid = nullptr;
  XMarkerMaker makeXMarker = nullptr;
  DisplayTypeMaker makeDisplayType = nullptr;

  static void Install(const CartesianPropertyServers& makers);
  static const CartesianPropertyServers& Installed();
};
