#pragma once
// The makers of the property servers of the stacked, Bode and digital plot kinds. The property
// servers sit above the kinds they edit: the property subsystem installs its makers when the
// module loads, and the kinds make their servers through them. Before a maker is installed it
// makes nothing, and the kind has no property server.
#include <memory>

class BodeCurveMediator;
class CurveDrawing;
class DigitalCurveMediator;
class ICurveDataSource;
class StackedCurveMediator;
class IPlotDoc;
class IPlotPropertyServer;

struct StackedPropertyServers {
  using BodeDisplayTypeMaker =
      std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, BodeCurveMediator* mediator);

  using StackedDisplayTypeMaker =
      std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, StackedCurveMediator* mediator);
  using DigitalDisplayTypeMaker =
      std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, DigitalCurveMediator* mediator);
  // A digital row's server, owned by its drawing (a signal's or a record's).
  using DigitalRowMaker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc,
                                                                   ICurveDataSource* source,
                                                                   CurveDrawing* drawing);

  BodeDisplayTypeMaker makeBodeDisplayType = nullptr;
  StackedDisplayTypeMaker makeStackedDisplayType = nullptr;
  DigitalRowMaker makeDigitalCurve = nullptr;
  DigitalRowMaker makeDigitalRecord = nullptr;
  DigitalDisplayTypeMaker makeDigitalDisplayType = nullptr;

  static void Install(const StackedPropertyServers& makers);
  static const StackedPropertyServers& Installed();
};
