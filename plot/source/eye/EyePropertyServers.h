#pragma once
// The makers of the eye plots' property servers: one per eye curve drawing (the curve's eye
// look). The property subsystem above installs them when the module loads; before that they
// make nothing and the drawing has no server.
#include <memory>

class BasePlotDrawing;
class IPlotDataSource;
class IPlotDoc;
class IPlotPropertyServer;

struct EyePropertyServers {
  using EyeCurveMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                 IPlotDataSource* source,
                                                                 BasePlotDrawing* drawing);

  EyeCurveMaker makeEyeCurve = nullptr;

  static void Install(const EyePropertyServers& makers);
  static const EyePropertyServers& Installed();
};
