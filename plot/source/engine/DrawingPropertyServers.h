#pragma once
// The makers of the property servers of the engine's own drawings: curves, markers, delta
// markers, notes and the plot header. The property servers sit above the engine: the property
// subsystem installs the makers when the module loads, and each drawing makes its server
// through them. Before a maker is installed it makes nothing, and the drawing has no property
// server.
#include <memory>

class BasePlotDrawing;
class IDeltaMarkerDataSource;
class IMarkerDataSource;
class INoteDataSource;
class IPlotDataSource;
class IPlotDoc;
class IPlotDrawing;
class IPlotHeaderDataSource;
class IPlotPropertyServer;

struct DrawingPropertyServers {
  template <class Source, class Drawing>
  using Maker = std::unique_ptr<IPlotPropertyServer> (*)(IPlotDoc* doc, Source* source,
                                                         Drawing* drawing);

  Maker<IPlotDataSource, BasePlotDrawing> makeCurve = nullptr;
  Maker<IMarkerDataSource, const IPlotDrawing> makeMarker = nullptr;
  Maker<IDeltaMarkerDataSource, const IPlotDrawing> makeDeltaMarker = nullptr;
  Maker<INoteDataSource, const IPlotDrawing> makeNote = nullptr;
  Maker<IPlotHeaderDataSource, const IPlotDrawing> makeHeader = nullptr;

  static void Install(const DrawingPropertyServers& makers);
  static const DrawingPropertyServers& Installed();
};
