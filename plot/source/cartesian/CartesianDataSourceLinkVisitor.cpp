/*
 * Chooses the drawing for a curve source in the rectangular plot: none for probability and contour
 * grids, a constellation drawing when the display type is a constellation plot, and the base
 * visitor's drawing otherwise. A constellation drawing is built for the source's curve group and
 * registered with the mediator before it is returned.
 */
#include "cartesian/CartesianDataSourceLinkVisitor.h"

#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/ConstellationCurveDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotType.h"

CartesianDataSourceLinkVisitor::CartesianDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CartesianCurveMediator* mediator)
    : CartesianMediatorDataSourceLinkVisitor(doc, manipulator, mediator, /*xMarkers=*/true) {}

CartesianDataSourceLinkVisitor::~CartesianDataSourceLinkVisitor() = default;

std::unique_ptr<IPlotDrawing> CartesianDataSourceLinkVisitor::CreateCurveDrawing(
    ICurveDataSource& source, IPlotDoc& doc) {
  // An eye probability grid or a contour grid is no curve of X against Y: the rectangular plot
  // holds it without a drawing (the eye diagram and contour plots draw them).
  if (dynamic_cast<const EyeDiagramPMFDataSource*>(&source) != nullptr ||
      dynamic_cast<const IContourDataSource*>(&source) != nullptr)
    return nullptr;
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  // A document without a display-type manager is treated as an ordinary plot and takes the base
  // path.
  if (manager == nullptr || manager->GetPlotType() != kPTConstellationPlot)
    return CartesianMediatorDataSourceLinkVisitor::CreateCurveDrawing(source, doc);
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (!KX_ASSERT(group && "a curve belongs to a curve group")) return nullptr;
  auto curve = std::make_unique<ConstellationCurveDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), GetMediator(), group, &source,
      GetDepthMin(), &doc);
  // Registration puts the curve in the legend and the group. The mediator gets only a reference,
  // while ownership passes to the caller through the returned pointer.
  if (GetMediator() != nullptr) GetMediator()->AddCurveDrawing(*curve);
  return curve;
}
