#pragma once
// The maker of the property server of an ordinary curve drawing. The property servers sit above
// the engine: the property subsystem installs the maker when the module loads, and the curve
// drawing makes its server through it. Before it is installed it makes nothing, and the drawing
// has no property server.
#include <memory>

class BasePlotDrawing;
class IPlotDataSource;
class IPlotDoc;
class IPlotPropertyServer;

struct CurvePropertyServers {
  using CurveMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                              IPlotDataSource* source,
                                                              BasePlotDrawing* drawing);

  CurveMaker makeCurve = nullptr;

  static void Install(const CurvePropertyServers& makers);
  static const CurvePropertyServers& Installed();
};
