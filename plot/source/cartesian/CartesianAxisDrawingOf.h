#pragma once
// How the X and Y axis drawings are made, in one place: the property server comes from the
// factory's operation for the axis kind, or without a factory from the installed maker, and a
// drawing without a source shows the kind's own axis. `Axis` names the kind's parts:
// kFallbackAxis, kCreateServer (the factory's operation) and kServerMaker (the installed maker).
// The server is made once the drawing is an axis drawing: makers find the axis source through
// the CartesianAxisDrawing base. The kind whose own axis is the X axis is named and visited as
// the X axis, the other as a Y axis.
#include "cartesian/CartesianAxisDrawing.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "engine/IPlotPropServerFactory.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

// The X axis's parts: an X axis without a source, the factory's X-axis operation and the maker
// of a CCartesianAxisProperty with the X-axis flag set.
struct PLOT_API CartesianXAxisKind {
  static constexpr CartesianAxisType kFallbackAxis = AXIS_X;
  static constexpr auto kCreateServer = &IPlotPropServerFactory::CreateXAxisPropertyServer;
  static constexpr auto kServerMaker = &CartesianPropertyServers::makeXAxis;
};

// A Y axis's parts: a Y1 axis without a source, the factory's Y-axis operation and the maker of
// a CCartesianAxisProperty with the X-axis flag cleared.
struct PLOT_API CartesianYAxisKind {
  static constexpr CartesianAxisType kFallbackAxis = AXIS_Y1;
  static constexpr auto kCreateServer = &IPlotPropServerFactory::CreateYAxisPropertyServer;
  static constexpr auto kServerMaker = &CartesianPropertyServers::makeYAxis;
};

template <class Axis>
class PLOT_API CartesianAxisDrawingOf : public CartesianAxisDrawing {
  static constexpr bool kIsXAxis = Axis::kFallbackAxis == AXIS_X;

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

  AString GetTypeName() const override { return kIsXAxis ? L"X Axis" : L"Y Axis"; }

  // --- ICartesianDrawing
  void Accept(ICartesianDrawingVisitor& visitor) const override {
    if constexpr (kIsXAxis)
      visitor.VisitXAxisDrawing(*this);
    else
      visitor.VisitYAxisDrawing(*this);
  }
  using BaseCartesianGraphDrawing::Accept;

  // --- ICartesianAxisLayoutDrawing: the source's axis, the kind's own without a source.
  CartesianAxisType GetAxisType() const override { return GetSourceAxisType(Axis::kFallbackAxis); }
};

// Instantiated in the sources of the X and the Y axis drawing.
extern template class CartesianAxisDrawingOf<CartesianXAxisKind>;
extern template class CartesianAxisDrawingOf<CartesianYAxisKind>;
