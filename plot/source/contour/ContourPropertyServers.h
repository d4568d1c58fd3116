#pragma once
// The makers of the contour plots' property servers: one per contour trace (its levels and
// colours) and one per contour drawing (its lines). The property subsystem above installs them
// when the module loads; before that they make nothing and the trace or drawing has no server.
#include <memory>

class BasePlotDrawing;
class IPlotDataSource;
class IPlotDoc;
class IPlotPropertyServer;

struct ContourPropertyServers {
  using ContourMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                IPlotDataSource* source,
                                                                long traceID);
  using ContourCurveMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                     IPlotDataSource* source,
                                                                     BasePlotDrawing* drawing);

  ContourMaker makeContour = nullptr;
  ContourCurveMaker makeContourCurve = nullptr;

  static void Install(const ContourPropertyServers& makers);
  static const ContourPropertyServers& Installed();
};
