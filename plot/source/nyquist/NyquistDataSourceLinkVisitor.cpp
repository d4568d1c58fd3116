/*
 * Turns the axis and grid sources of a Nyquist plot into drawings. Both factory methods find the
 * curve group of the source, check the source's concrete type, and give the drawing the ID that
 * the document holds for that source.
 */
#include "nyquist/NyquistDataSourceLinkVisitor.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "nyquist/NyquistGridDrawing.h"
#include "nyquist/NyquistXAxisDrawing.h"
#include "nyquist/NyquistYAxisDrawing.h"
#include "plot/IPlotDoc.h"

namespace {

// The Cartesian depths of the grid and the axes.
constexpr float kNyquistGridDepth = 10.0f;
// Above the grid at 10 and above the grid's extent lines, which stand at 10 + 5 = 15.
constexpr float kNyquistAxisDepth = 20.0f;

}  // namespace

NyquistDataSourceLinkVisitor::NyquistDataSourceLinkVisitor(IPlotDoc& doc,
                                                           ISourceVisitorManipulator& manipulator,
                                                           CartesianCurveMediator* mediator)
    : CartesianMediatorDataSourceLinkVisitor(doc, manipulator, mediator, /*xMarkers=*/false) {}

NyquistDataSourceLinkVisitor::~NyquistDataSourceLinkVisitor() = default;

std::unique_ptr<IPlotDrawing> NyquistDataSourceLinkVisitor::CreateAxisDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  // A source without a Cartesian curve group raises an assertion, while a source of another type
  // below just yields no drawing.
  if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
  auto* axis = dynamic_cast<CartesianLineAxisDataSource*>(&source);
  if (axis == nullptr) return nullptr;
  const long id = doc.GetDrawingIDForSource(source, id::invalidID);
  // Any axis type other than AXIS_X counts as imaginary. The visitor passes itself as the factory
  // for the axis's property server.
  if (axis->GetAxisType() == AXIS_X)
    return std::make_unique<NyquistXAxisDrawing>(id, axis, kNyquistAxisDepth, &doc, group, this);
  return std::make_unique<NyquistYAxisDrawing>(id, axis, kNyquistAxisDepth, &doc, group, this);
}

std::unique_ptr<IPlotDrawing> NyquistDataSourceLinkVisitor::CreateGridDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  auto* group = dynamic_cast<ICartesianCurveGroup*>(GetCurveGroupForSource(source));
  if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
  auto* grid = dynamic_cast<CartesianGridDataSource*>(&source);
  if (grid == nullptr) return nullptr;
  // No factory is passed here, as the grid drawing obtains its property server itself.
  return std::make_unique<NyquistGridDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                              grid, kNyquistGridDepth, &doc, group);
}
