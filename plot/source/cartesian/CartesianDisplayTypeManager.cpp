/*
 * Assembles the parts of the rectangular plot and answers its coordinate queries. Construction
 * builds the curve mediator, then a link visitor that points to it, and hands both over as parts.
 * Queries go to the coordinate source while there is a mediator, and otherwise return empty
 * results. Only the sweep lookup has a second path, which reads the curve's columns directly.
 */
#include "cartesian/CartesianDisplayTypeManager.h"

#include <cmath>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDataSourceLinkVisitor.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/names/IIDServer.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

CartesianDisplayTypeManager::CartesianDisplayTypeManager(IPlotDoc& doc, PlotType plotType)
    : CartesianMediatorDisplayTypeManager(doc), m_plotType(plotType) {
  // Done in the body because the parts receive this manager as an argument, so its bases and
  // m_plotType should be constructed by then.
  SetParts(MakeParts(doc, plotType));
}

DisplayTypeParts CartesianDisplayTypeManager::MakeParts(IPlotDoc& doc, PlotType plotType) {
  auto mediator = std::make_unique<CartesianCurveMediator>(this, this, &doc, plotType);
  // The visitor must be made before the mediator is moved below, since mediator.get() is null
  // afterwards. It holds a plain pointer and does not own the mediator.
  auto linkVisitor = std::make_unique<CartesianDataSourceLinkVisitor>(doc, *this, mediator.get());
  DisplayTypeParts parts = MakeCartesianParts(std::move(mediator));
  parts.linkVisitor = std::move(linkVisitor);
  return parts;
}

void CartesianDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitCartesian(*this);
}

bool CartesianDisplayTypeManager::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                                   long curveID) const {
  if (GetCartesianMediator() && GetCoordinateSource()->GetValuesAtSweep(values, sweep, curveID)) {
    // A NaN y from the group (a value it does not hold) is read from the columns instead.
    if (values.size() < 2 || !std::isnan(values[1].GetValue())) return true;
  }
  // Reached without a mediator, after a refusal or after a NaN y. Clearing drops whatever the
  // first attempt left, so the list ends up with exactly x and y, or empty on failure.
  values.clear();
  const ICurveManager* curves = GetPlotDoc().GetCurveManager();
  const ICurveDrawing* drawing = curves ? curves->FindCurveDrawing(curveID) : nullptr;
  if (!drawing) return false;
  const auto* source = dynamic_cast<const ICurveDataSource*>(drawing->GetDataSource());
  if (!source) return false;
  unsigned index = 0;
  if (!GetPlotDoc().GetDataIndexFromPrimarySweepValue(index, sweep, source->GetID(), false))
    return false;
  const DoubleColumn* xColumn = source->GetXColumn();
  const auto* yColumn = dynamic_cast<const DoubleColumn*>(source->GetYColumn());
  if (!xColumn || !yColumn) return false;
  // Made before the values are read and kept to the end of the function, because xs and ys refer
  // to data inside the columns.
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*xColumn, *yColumn);
  const std::vector<double>& xs = xColumn->GetValues();
  const std::vector<double>& ys = yColumn->GetValues();
  // The two columns are checked separately because their lengths may differ. With 5 values the
  // last usable index is 4, so index 5 is refused.
  if (index >= xs.size() || index >= ys.size()) return false;
  values.emplace_back(xs[index], GetCartesianMediator() ? GetCartesianMediator()->GetXAxisUnit()
                                                        : source->GetXUnits());
  values.emplace_back(ys[index], GetCartesianMediator()
                                     ? GetCartesianMediator()->GetCurveUnits(drawing)
                                     : source->GetYUnits());
  return true;
}

int CartesianDisplayTypeManager::GetCoordinateNames(
    std::vector<CartesianCoordinateName>& names) const {
  // The coordinate source is dereferenced only behind this check, and the two queries below follow
  // the same pattern.
  if (GetCartesianMediator()) return GetCoordinateSource()->GetCoordinateNames(names);
  names.clear();
  return 0;
}

int CartesianDisplayTypeManager::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                              long curveDrawingID) const {
  if (GetCartesianMediator())
    return GetCoordinateSource()->GetCoordinateIndicesForCurve(indices, curveDrawingID);
  indices.clear();
  return 0;
}

bool CartesianDisplayTypeManager::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                                     unsigned& component,
                                                     long curveDrawingID) const {
  if (GetCartesianMediator())
    return GetCoordinateSource()->GetCurveDataPoints(points, component, curveDrawingID);
  // Only the points are cleared here. component keeps the caller's value, so it means nothing when
  // the result is false.
  points.clear();
  return false;
}

AString CartesianDisplayTypeManager::GetCartesianCurveGroupName() const { return AString(); }

void CartesianDisplayTypeManager::DoCreateStockSources() {
  CartesianMediatorDisplayTypeManager::DoCreateStockSources();
  // Comes after the base call, so the mediator's stock sources are already in place when the
  // intersection source is made and linked.
  MakeXMarkerIntersectionSource(*this, GetCartesianMediator());
}
