#pragma once
// The makers of the property servers of the polar family. The property servers sit above the
// plot kinds they edit: the property subsystem installs its makers when the module loads, and
// the polar kind makes its servers through them. Before a maker is installed it makes nothing.
#include <memory>

class IPlotDoc;
class IPlotDrawing;
class IPlotPropertyServer;
class PolarCircleAxisDataSource;
class PolarGridDataSource;

struct PolarPropertyServers {
  // The display-type property of a plot of the type (2, 3 or 4).
  using DisplayTypeMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, int plotType);

  // The servers of the chart's angle axis and grid drawings.
  using CircleAxisMaker = std::unique_ptr<IPlotPropertyServer> (*)(
      IPlotDoc* doc, PolarCircleAxisDataSource* source, const IPlotDrawing* drawing);
  using GridMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                             PolarGridDataSource* source,
                                                             const IPlotDrawing* drawing);

  DisplayTypeMaker makeDisplayType = nullptr;
  CircleAxisMaker makeCircleAxis = nullptr;
  GridMaker makeGrid = nullptr;

  static void Install(const PolarPropertyServers& makers);
  static const PolarPropertyServers& Installed();
};
