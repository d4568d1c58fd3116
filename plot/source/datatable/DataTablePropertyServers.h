#pragma once
// The makers of the data table's property servers: the column server of the trace columns and
// the primary sweep, and the plot-wide display-type server. The property subsystem sits above
// the data table and installs its makers when the module loads; before that they make nothing.
#include <memory>

class IPlotDataSource;
class IPlotDoc;
class IPlotDrawing;
class IPlotPropertyServer;

struct DataTablePropertyServers {
  using DataMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, IPlotDataSource* source,
                                                             const IPlotDrawing* drawing);
  using DisplayTypeMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc);

  DataMaker makeData = nullptr;
  DisplayTypeMaker makeDisplayType = nullptr;

  static void Install(const DataTablePropertyServers& makers);
  static const DataTablePropertyServers& Installed();
};
