/*
 * Makes the drawings for the Cartesian data sources of a plot: scroller, x-markers, axes and
 * grids. Each Visit method hands the base's Link a factory, and the factory casts the source to
 * its concrete type and builds the matching drawing, or returns null when something it needs is
 * absent. Axes and grids also need the Cartesian curve group of their source, the scroller needs
 * the mediator, and x-markers need the context given at construction. Property servers for the
 * axes come from separately installed factories.
 */
#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianGridDrawing.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianHorizScrollerDrawing.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/CartesianXAxisDrawing.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "cartesian/CartesianYAxisDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"

namespace {
// The Cartesian depths, fractions of the range 0 to 100: grids 10, axes 20, curves 30, markers
// 37.
constexpr float kLinkGridDepth = 100.0f * 0.1f;
constexpr float kLinkAxisDepth = 100.0f * 0.2f;
constexpr float kLinkCurveDepth = 100.0f * 0.3f;
constexpr float kLinkDepthMax = 100.0f;

// Returns null for a drawing that is not an axis, so callers can pass any drawing.
CartesianLineAxisDataSource* AxisSourceOfDrawing(const IPlotDrawing& drawing) {
  const auto* axis = dynamic_cast<const CartesianAxisDrawing*>(&drawing);
  return axis != nullptr ? axis->GetAxisDataSource() : nullptr;
}
}  // namespace

// The base receives the curve depth and the top of the depth range; the grid and axis depths are
// passed to their drawings one by one in the factories below. The x-marker context may be null, in
// which case no x-marker gets a drawing.
BaseCartesianDataSourceLinkVisitor::BaseCartesianDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, ICurveMediator* mediator,
    BaseCartesianXMarkerMediator* xMarkerContext)
    : BaseDataSourceLinkVisitor(doc, manipulator, mediator, kLinkCurveDepth, kLinkDepthMax),
      m_pXMarkerContext(xMarkerContext) {}

BaseCartesianDataSourceLinkVisitor::~BaseCartesianDataSourceLinkVisitor() = default;

void BaseCartesianDataSourceLinkVisitor::VisitHorizScroller(BaseCartesianPlotDataSource& source) {
  // Link gets a factory, not a finished drawing, so nothing is built or given an ID until the
  // factory is called.
  Link(source, [&] { return CreateHorizScrollerDrawing(source, GetPlotDoc()); });
}

void BaseCartesianDataSourceLinkVisitor::VisitXMarker(BaseCartesianPlotDataSource& source) {
  Link(source, [&] { return CreateXMarkerDrawing(source, GetPlotDoc()); });
}

void BaseCartesianDataSourceLinkVisitor::VisitLineAxis(BaseCartesianPlotDataSource& source) {
  Link(source, [&] { return CreateAxisDrawing(source, GetPlotDoc()); });
}

void BaseCartesianDataSourceLinkVisitor::VisitGrid(BaseCartesianPlotDataSource& source) {
  Link(source, [&] { return CreateGridDrawing(source, GetPlotDoc()); });
}

// The scroller moves the X view window of the plot's Cartesian mediator; under any other
// mediator it has nothing to scroll and gets no drawing.
std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* scroller = dynamic_cast<CartesianHorizScrollerDataSource*>(&source);
  // The mediator is known here only by its general interface; the cast finds the Cartesian part,
  // which the drawing then uses as its scroll target.
  auto* target = dynamic_cast<BaseCartesianCurveMediator*>(GetMediator());
  if (scroller == nullptr || target == nullptr) return nullptr;
  return std::make_unique<CartesianHorizScrollerDrawing>(doc.GetDrawingIDForSource(source, 0),
                                                         scroller, &doc, target);
}

std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateAxisDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  // A missing group is asserted, as every axis should have one, while a source of another type
  // just gives no drawing. The group is checked first, so the assertion fires whatever the
  // source's type.
  if (!KX_ASSERT(group && "an axis belongs to a curve group")) return nullptr;
  auto* axis = dynamic_cast<CartesianLineAxisDataSource*>(&source);
  if (axis == nullptr) return nullptr;
  // The ID is asked for only after the checks, so a source that gets no drawing does not request
  // one.
  const long id = doc.GetDrawingIDForSource(source, 0);
  if (axis->GetAxisType() == AXIS_X)
    return std::make_unique<CartesianXAxisDrawing>(id, axis, kLinkAxisDepth, &doc, group, this);
  // Any axis type other than AXIS_X ends up here, so a new type would be drawn as a Y axis unless
  // it gets a branch of its own.
  return std::make_unique<CartesianYAxisDrawing>(id, axis, kLinkAxisDepth, &doc, group, this);
}

// Every x-marker gets its drawing when the plot has an x-marker context. Its id is kept with
// the plot, as the views keep the layout of its tag under it: a reloaded plot finds it again.
std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateXMarkerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(&source);
  if (xMarker == nullptr || m_pXMarkerContext == nullptr) return nullptr;
  // The second argument differs from the 0 passed by the other factories; the ID that is kept with
  // the plot depends on this call, so it should not be changed to match them.
  return std::make_unique<CartesianXMarkerDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                                   xMarker, m_pXMarkerContext, &doc);
}

std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateGridDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  // The same order as in CreateAxisDrawing: the group is asserted first, then a source that is not
  // a grid is turned away quietly.
  if (!KX_ASSERT(group && "a grid belongs to a curve group")) return nullptr;
  auto* grid = dynamic_cast<CartesianGridDataSource*>(&source);
  if (grid == nullptr) return nullptr;
  return std::make_unique<CartesianGridDrawing>(doc.GetDrawingIDForSource(source, 0), grid,
                                                kLinkGridDepth, &doc, group);
}

std::unique_ptr<IPlotPropertyServer> BaseCartesianDataSourceLinkVisitor::CreateYAxisPropertyServer(
    IPlotDoc& doc, CartesianAxisType, const IPlotDrawing& groupDrawing) {
  // The axis type argument is ignored, since the method itself fixes the side. With no factory
  // installed the result is null, meaning no property server.
  auto make = CartesianPropertyServers::Installed().makeYAxis;
  return make ? make(&doc, AxisSourceOfDrawing(groupDrawing), &groupDrawing) : nullptr;
}

std::unique_ptr<IPlotPropertyServer> BaseCartesianDataSourceLinkVisitor::CreateXAxisPropertyServer(
    IPlotDoc& doc, CartesianAxisType, const IPlotDrawing& groupDrawing) {
  auto make = CartesianPropertyServers::Installed().makeXAxis;
  // A drawing that is not an axis still reaches the factory, but with a null axis source beside
  // it.
  return make ? make(&doc, AxisSourceOfDrawing(groupDrawing), &groupDrawing) : nullptr;
}
