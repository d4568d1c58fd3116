// The property servers of the plot kinds' drawings live here, above the kinds; their makers
// are installed into the kinds when the module loads, before any drawing is made.
#include <memory>

#include "cartesian/CartesianPropertyServers.h"
#include "contour/ContourPropertyServers.h"
#include "datatable/DataTablePropertyServers.h"
#include "engine/DrawingPropertyServers.h"
#include "eye/EyePropertyServers.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotType.h"
#include "polar/PolarPropertyServers.h"
#include "properties/BodeDisplayTypeProperty.h"
#include "properties/CCartesianAxisProperty.h"
#include "properties/CCartesianGridProperty.h"
#include "properties/CContourCurveProperty.h"
#include "properties/CContourProperty.h"
#include "properties/CCurveProperty.h"
#include "properties/CDataTableDataProperty.h"
#include "properties/CDataTableDisplayTypeProperty.h"
#include "properties/CDeltaMarkerProperty.h"
#include "properties/CDeltaMarkerTableProperty.h"
#include "properties/CEyeCurveProperty.h"
#include "properties/CHeaderProperty.h"
#include "properties/CLegendProperty.h"
#include "properties/CMarkerProperty.h"
#include "properties/CMarkerTableProperty.h"
#include "properties/CMiscPolarPlotProperty.h"
#include "properties/CNoteProperty.h"
#include "properties/CNyquistGridProperty.h"
#include "properties/CPolarCircleAxisProperty.h"
#include "properties/CPolarGridProperty.h"
#include "properties/CXMarkerProperty.h"
#include "properties/CartesianDisplayTypeProperty.h"
#include "properties/DigitalCurveProperty.h"
#include "properties/DigitalDisplayTypeProperty.h"
#include "properties/DigitalRecordProperty.h"
#include "properties/EyeDisplayTypeProperty.h"
#include "properties/StackedDisplayTypeProperty.h"
#include "stacked/StackedPropertyServers.h"
#include "tables/TablePropertyServers.h"

namespace {

// A digital plot draws its rows on linear axes only: its axes offer no scaling menu.
bool OffersLogScale(const IPlotDoc* doc) {
  // A null document and a document without a manager both end up as a null manager here, so the
  // caller needs no check of its own before asking.
  const IDisplayTypeManager* manager = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  // Only a known digital plot answers false. When the plot type cannot be told the answer is true,
  // so an axis without document or manager still gets the scaling menu.
  return manager == nullptr || manager->GetPlotType() != kPTDigitalPlot;
}

// The axes have makers of their own because their server's constructor takes flags after the
// drawing, which MakeServer does not pass. The plot type is asked at each call, when a server is
// made, and not when the makers are installed.
std::unique_ptr<IPlotPropertyServer> MakeXAxis(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* drawing) {
  return std::make_unique<CCartesianAxisProperty>(doc, source, drawing, true, true,
                                                  OffersLogScale(doc));
}

std::unique_ptr<IPlotPropertyServer> MakeYAxis(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                                               const IPlotDrawing* drawing) {
  return std::make_unique<CCartesianAxisProperty>(doc, source, drawing, true, OffersLogScale(doc));
}

// Server appears in neither the parameters nor the return type, so it cannot be deduced and each
// use has to name it. Source and Drawing fix the parameter types, constness included: with
// CCurveProperty, IPlotDataSource and BasePlotDrawing this is a function taking IPlotDoc*,
// IPlotDataSource* and BasePlotDrawing*, while the servers that take a const drawing name const
// IPlotDrawing.
template <class Server, class Source, class Drawing>
std::unique_ptr<IPlotPropertyServer> MakeServer(IPlotDoc* doc, Source* source, Drawing* drawing) {
  // The caller owns the new server through the base pointer. The three arguments are handed on as
  // plain pointers, unchecked, and no ownership passes with them.
  return std::make_unique<Server>(doc, source, drawing);
}

// The lambda is called on the spot, so the installs run during this file's static initialisation.
// The order against static initialisers in other source files is not defined, so none of those may
// count on the makers. Nothing reads the constant; were this object file put in a static library,
// the linker could leave it out and no maker would be installed.
const bool kServerMakersInstalled = [] {
  // A maker left out of one of these initialiser lists still compiles and merely takes its
  // default, so a maker added to a struct needs its entry here too. The entries must also keep the
  // order in which the struct declares its members.
  DrawingPropertyServers::Install({
      .makeCurve = &MakeServer<CCurveProperty, IPlotDataSource, BasePlotDrawing>,
      .makeMarker = &MakeServer<CMarkerProperty, IMarkerDataSource, const IPlotDrawing>,
      .makeDeltaMarker =
          &MakeServer<CDeltaMarkerProperty, IDeltaMarkerDataSource, const IPlotDrawing>,
      .makeNote = &MakeServer<CNoteProperty, INoteDataSource, const IPlotDrawing>,
      .makeHeader = &MakeServer<CHeaderProperty, IPlotHeaderDataSource, const IPlotDrawing>,
  });
  // The plain grid and the Nyquist grid share source and drawing types and differ only in the
  // server named, so the compiler would not notice the two being exchanged.
  CartesianPropertyServers::Install({
      .makeXAxis = &MakeXAxis,
      .makeYAxis = &MakeYAxis,
      .makeGrid = &MakeServer<CCartesianGridProperty, CartesianGridDataSource, const IPlotDrawing>,
      .makeNyquistGrid =
          &MakeServer<CNyquistGridProperty, CartesianGridDataSource, const IPlotDrawing>,
      .makeXMarker = &MakeServer<CXMarkerProperty, CartesianXMarkerDataSource, const IPlotDrawing>,
      .makeDisplayType = [](IPlotDoc* doc, CartesianCurveMediator* mediator)
          -> std::unique_ptr<IPlotPropertyServer> {
        // Display type servers work on a mediator instead of a source and a drawing, hence a
        // lambda. Its return type is spelled out because it would otherwise be deduced as a
        // pointer to the concrete class.
        return std::make_unique<CartesianDisplayTypeProperty>(doc, mediator);
      },
  });
  // The digital curve and digital record makers have identical signatures; only the server type
  // tells them apart.
  StackedPropertyServers::Install({
      .makeBodeDisplayType =
          [](IPlotDoc* doc, BodeCurveMediator* mediator) -> std::unique_ptr<IPlotPropertyServer> {
        return std::make_unique<BodeDisplayTypeProperty>(doc, mediator);
      },
      .makeStackedDisplayType = [](IPlotDoc* doc, StackedCurveMediator* mediator)
          -> std::unique_ptr<IPlotPropertyServer> {
        return std::make_unique<StackedDisplayTypeProperty>(doc, mediator);
      },
      .makeDigitalCurve = &MakeServer<DigitalCurveProperty, ICurveDataSource, CurveDrawing>,
      .makeDigitalRecord = &MakeServer<DigitalRecordProperty, ICurveDataSource, CurveDrawing>,
      .makeDigitalDisplayType = [](IPlotDoc* doc, DigitalCurveMediator* mediator)
          -> std::unique_ptr<IPlotPropertyServer> {
        return std::make_unique<DigitalDisplayTypeProperty>(doc, mediator);
      },
  });
  PolarPropertyServers::Install({
      // The server asks the plot's manager for the plot type whenever it lists.
      .makeDisplayType = [](IPlotDoc* doc, int) -> std::unique_ptr<IPlotPropertyServer> {
        // The integer argument is left unnamed and has no effect: the same server is made for
        // every value.
        return std::make_unique<CMiscPolarPlotProperty>(doc);
      },
      .makeCircleAxis =
          &MakeServer<CPolarCircleAxisProperty, PolarCircleAxisDataSource, const IPlotDrawing>,
      .makeGrid = &MakeServer<CPolarGridProperty, PolarGridDataSource, const IPlotDrawing>,
  });
  TablePropertyServers::Install({
      .makeLegend = &MakeServer<CLegendProperty, ILegendDataSource, IPlotDrawing>,
      .makeMarkerTable = &MakeServer<CMarkerTableProperty, IMarkerLegendDataSource, IPlotDrawing>,
      .makeDeltaMarkerTable =
          &MakeServer<CDeltaMarkerTableProperty, IMarkerLegendDataSource, IPlotDrawing>,
  });
  DataTablePropertyServers::Install({
      .makeData = &MakeServer<CDataTableDataProperty, IPlotDataSource, const IPlotDrawing>,
      .makeDisplayType = [](IPlotDoc* doc) -> std::unique_ptr<IPlotPropertyServer> {
        return std::make_unique<CDataTableDisplayTypeProperty>(doc);
      },
  });
  ContourPropertyServers::Install({
      .makeContour = [](IPlotDoc* doc, IPlotDataSource* source,
                        long traceID) -> std::unique_ptr<IPlotPropertyServer> {
        // The contour server is given a trace id where the contour curve's server below gets a
        // drawing, so MakeServer does not fit it.
        return std::make_unique<CContourProperty>(doc, source, traceID);
      },
      .makeContourCurve = &MakeServer<CContourCurveProperty, IPlotDataSource, BasePlotDrawing>,
  });
  EyePropertyServers::Install({
      .makeEyeCurve = &MakeServer<CEyeCurveProperty, IPlotDataSource, BasePlotDrawing>,
      .makeDisplayType = [](IPlotDoc* doc, EyeDiagramCurveMediator* mediator)
          -> std::unique_ptr<IPlotPropertyServer> {
        return std::make_unique<EyeDisplayTypeProperty>(doc, mediator);
      },
  });
  // The value carries no result of the installs; it is there because the constant needs something
  // to be initialised with.
  return true;
}();

}  // namespace
