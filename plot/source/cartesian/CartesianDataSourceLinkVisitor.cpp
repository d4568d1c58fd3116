#include "cartesian/CartesianDataSourceLinkVisitor.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianGridDrawing.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianHorizScrollerDrawing.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/CartesianXAxisDrawing.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "cartesian/CartesianYAxisDrawing.h"
#include "cartesian/ConstellationCurveDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"

namespace {
// Depths are fractions of the range 0 to 100: grids at 0.1, axes at 0.2.
constexpr float kGridDepth = 0.0f + 100.0f * 0.1f;
constexpr float kAxisDepth = 0.0f + 100.0f * 0.2f;
}  // namespace

CartesianDataSourceLinkVisitor::CartesianDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CartesianCurveMediator* mediator)
    : BaseCartesianDataSourceLinkVisitor(doc, manipulator, mediator, mediator),
      m_pCartesianMediator(mediator) {}

CartesianDataSourceLinkVisitor::~CartesianDataSourceLinkVisitor() = default;

ICurveGroup* CartesianDataSourceLinkVisitor::GetCurveGroupForSource(const IPlotDataSource&) {
  return m_pCartesianMediator ? m_pCartesianMediator->GetCurveGroup() : nullptr;
}

// The scroller drawing, only under the plot's Cartesian curve mediator, which it scrolls.
std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* scroller = dynamic_cast<CartesianHorizScrollerDataSource*>(&source);
  if (scroller == nullptr || m_pCartesianMediator == nullptr)
    return BaseCartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(source, doc);
  return std::make_unique<CartesianHorizScrollerDrawing>(doc.GetDrawingIDForSource(source, 0),
                                                         scroller, &doc, m_pCartesianMediator);
}

// The axis drawings of the rectangular plot.
std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateAxisDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* axis = dynamic_cast<CartesianLineAxisDataSource*>(&source);
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  if (axis == nullptr || group == nullptr)
    return BaseCartesianDataSourceLinkVisitor::CreateAxisDrawing(source, doc);
  const long id = doc.GetDrawingIDForSource(source, 0);
  if (axis->GetAxisType() == AXIS_X)
    return std::make_unique<CartesianXAxisDrawing>(id, axis, kAxisDepth, &doc, group, *this);
  return std::make_unique<CartesianYAxisDrawing>(id, axis, kAxisDepth, &doc, group, *this);
}

// Every x-marker gets its drawing when the plot has an x-marker context.
std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateXMarkerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(&source);
  if (xMarker == nullptr || GetXMarkerContext() == nullptr)
    return BaseCartesianDataSourceLinkVisitor::CreateXMarkerDrawing(source, doc);
  return std::make_unique<CartesianXMarkerDrawing>(doc.GetDocIDServer().GetNewID(), xMarker,
                                                   GetXMarkerContext(), &doc);
}

// The grid drawing of the rectangular plot.
std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateGridDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* grid = dynamic_cast<CartesianGridDataSource*>(&source);
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  if (grid == nullptr || group == nullptr)
    return BaseCartesianDataSourceLinkVisitor::CreateGridDrawing(source, doc);
  return std::make_unique<CartesianGridDrawing>(doc.GetDrawingIDForSource(source, 0), grid,
                                                kGridDepth, &doc, group);
}

std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateCurveDrawing(
    ICurveDataSource& source, IPlotDoc& doc) {
  // An eye probability grid or a contour grid is no curve of X against Y: the rectangular plot
  // holds it without a drawing (the eye diagram and contour plots draw them).
  if (dynamic_cast<const EyeDiagramPMFDataSource*>(&source) != nullptr ||
      dynamic_cast<const IContourDataSource*>(&source) != nullptr)
    return nullptr;
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (manager == nullptr || manager->GetPlotType() != 6)
    return BaseCartesianDataSourceLinkVisitor::CreateCurveDrawing(source, doc);
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (!KX_ASSERT(group && "a curve belongs to a curve group")) return nullptr;
  auto curve = std::make_unique<ConstellationCurveDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), GetMediator(), group, &source,
      GetDepthMin(), &doc);
  if (GetMediator() != nullptr) GetMediator()->AddCurveDrawing(*curve);
  return curve;
}

namespace {
CartesianLineAxisDataSource* AxisSourceOf(const IPlotDrawing& drawing) {
  if (const auto* x = dynamic_cast<const CartesianXAxisDrawing*>(&drawing))
    return x->GetAxisDataSource();
  if (const auto* y = dynamic_cast<const CartesianYAxisDrawing*>(&drawing))
    return y->GetAxisDataSource();
  return nullptr;
}
}  // namespace

std::unique_ptr<IPlotPropertyServer> CartesianDataSourceLinkVisitor::CreateYAxisPropertyServer(
    IPlotDoc& doc, CartesianAxisType, const IPlotDrawing& groupDrawing) {
  auto make = CartesianPropertyServers::Installed().makeYAxis;
  return make ? make(&doc, AxisSourceOf(groupDrawing), &groupDrawing) : nullptr;
}

std::unique_ptr<IPlotPropertyServer> CartesianDataSourceLinkVisitor::CreateXAxisPropertyServer(
    IPlotDoc& doc, CartesianAxisType, const IPlotDrawing& groupDrawing) {
  auto make = CartesianPropertyServers::Installed().makeXAxis;
  return make ? make(&doc, AxisSourceOf(groupDrawing), &groupDrawing) : nullptr;
}
