#include "engine/BaseCartesianDataSourceLinkVisitor.h"

#include "kxcore/diag/Assert.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/IPlotPropertyServer.h"

namespace {
// The Cartesian depths: grids 10, axes 20, curves 30, markers 37.
constexpr float kCurveDepth = 100.0f * 0.3f;
constexpr float kDepthMax = 100.0f;
}  // namespace

BaseCartesianDataSourceLinkVisitor::BaseCartesianDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, ICurveMediator* mediator,
    BaseCartesianXMarkerMediator* xMarkerContext)
    : BaseDataSourceLinkVisitor(doc, manipulator, mediator, kCurveDepth, kDepthMax),
      m_pXMarkerContext(xMarkerContext) {}

BaseCartesianDataSourceLinkVisitor::~BaseCartesianDataSourceLinkVisitor() = default;

void BaseCartesianDataSourceLinkVisitor::VisitHorizScroller(BaseCartesianPlotDataSource& source) {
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

// Not yet: these factories become the scroller, axis, x-marker and grid drawings of every
// Cartesian-family kind («Bode plots»); until then the rectangular kind's link visitor makes its
// own and the base answers null, the sources of other kinds staying without drawing.
std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(
    BaseCartesianPlotDataSource&, IPlotDoc&) {
  return nullptr;
}

std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateAxisDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc&) {
  KX_ASSERT(GetCurveGroupForSource(source) && "an axis belongs to a curve group");
  return nullptr;
}

std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateXMarkerDrawing(
    BaseCartesianPlotDataSource&, IPlotDoc&) {
  return nullptr;
}

std::unique_ptr<IPlotDrawing> BaseCartesianDataSourceLinkVisitor::CreateGridDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc&) {
  KX_ASSERT(GetCurveGroupForSource(source) && "a grid belongs to a curve group");
  return nullptr;
}

// Kinds without axis servers of their own: the axis drawings get none.
std::unique_ptr<IPlotPropertyServer> BaseCartesianDataSourceLinkVisitor::CreateYAxisPropertyServer(
    IPlotDoc&, CartesianAxisType, const IPlotDrawing&) {
  return nullptr;
}

std::unique_ptr<IPlotPropertyServer> BaseCartesianDataSourceLinkVisitor::CreateXAxisPropertyServer(
    IPlotDoc&, CartesianAxisType, const IPlotDrawing&) {
  return nullptr;
}
