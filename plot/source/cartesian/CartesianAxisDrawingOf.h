#pragma once
// How the X and Y axis drawings are made, in one place: the property server comes from the
// factory's operation for the axis kind, or without a factory from the installed maker, and a
// drawing without a source shows the kind's own axis. `Axis` names the kind's parts:
// kFallbackAxis, kCreateServer (the factory's operation) and kServerMaker (the installed maker).
// The server is made once the drawing is an axis drawing: makers find the axis source through
// the CartesianAxisDrawing base.
#include "cartesian/CartesianAxisDrawing.h"
#include "cartesian/CartesianPropertyServers.h"
#include "engine/IPlotPropServerFactory.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

template <class Axis>
class PLOT_API CartesianAxisDrawingOf : public CartesianAxisDrawing {
 public:
  // The property server comes from the factory's operation for the axis kind.
  CartesianAxisDrawingOf(long drawingID, CartesianLineAxisDataSource* source, float depth,
                         IPlotDoc* doc, ICartesianCurveGroup* group,
                         IPlotPropServerFactory& factory)
      : CartesianAxisDrawing(drawingID, source, depth, doc, group) {
    if (doc != nullptr)
      SetPropertyServer((factory.*Axis::kCreateServer)(*doc, GetAxisType(), *this));
  }
  // The property server (a CCartesianAxisProperty) comes from the installed maker of the kind.
  CartesianAxisDrawingOf(long drawingID, CartesianLineAxisDataSource* source, float depth,
                         IPlotDoc* doc, ICartesianCurveGroup* group)
      : CartesianAxisDrawing(drawingID, source, depth, doc, group) {
    if (auto make = CartesianPropertyServers::Installed().*Axis::kServerMaker)
      SetPropertyServer(make(doc, source, this));
  }

  // --- ICartesianAxisLayoutDrawing: the source's axis, the kind's own without a source.
  CartesianAxisType GetAxisType() const override { return GetSourceAxisType(Axis::kFallbackAxis); }
};
