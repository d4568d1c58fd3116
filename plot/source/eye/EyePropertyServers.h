#pragma once
// The makers of the eye diagram's property servers. The servers sit above the eye kind: the
// property subsystem installs its makers when the module loads, and the eye curve drawings and
// the display-type manager make their servers through them. Before a maker is installed it
// makes nothing.
#include <memory>

class BasePlotDrawing;
class EyeDiagramCurveMediator;
class IPlotDataSource;
class IPlotDoc;
class IPlotPropertyServer;

struct EyePropertyServers {
  // An eye curve's server, owned by its drawing (transient, PMF or composite).
  using CurveMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                              IPlotDataSource* source,
                                                              BasePlotDrawing* drawing);
  using DisplayTypeMaker =
      std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, EyeDiagramCurveMediator* mediator);

  CurveMaker makeEyeCurve = nullptr;
  DisplayTypeMaker makeDisplayType = nullptr;

  static void Install(const EyePropertyServers& makers);
  static const EyePropertyServers& Installed();
};
