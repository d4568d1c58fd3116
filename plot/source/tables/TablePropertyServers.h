#pragma once
// The makers of the property servers of the legend and the marker tables. The property servers
// sit above the tables they edit: the property subsystem installs its makers when the module
// loads, and the tables make their servers through them. Before a maker is installed it makes
// nothing, and the table has no property server.
#include <memory>

class ILegendDataSource;
class IMarkerLegendDataSource;
class IPlotDoc;
class IPlotDrawing;
class IPlotPropertyServer;

struct TablePropertyServers {
  using LegendMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                               ILegendDataSource* source,
                                                               IPlotDrawing* drawing);
  using MarkerTableMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                    IMarkerLegendDataSource* source,
                                                                    IPlotDrawing* drawing);

  LegendMaker makeLegend = nullptr;
  MarkerTableMaker makeMarkerTable = nullptr;
  MarkerTableMaker makeDeltaMarkerTable = nullptr;

  static void Install(const TablePropertyServers& makers);
  static const TablePropertyServers& Installed();
};
