#pragma once
// The display-type manager of the rectangular plot (plot types 1 and 6): it owns the Cartesian
// curve mediator with its one curve group, the Cartesian sorter, selection policy and link
// visitor, the plot-wide property server and, once the stock sources exist, the x-marker
// intersection source. Coordinate, curve-container and Cartesian service queries go to the
// mediator.
#include <memory>
#include <vector>

#include "cartesian/CartesianMediatorDisplayTypeManager.h"
#include "cartesian/XMarkerIntersectionSourceOwner.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class CartesianCurveMediator;

class PLOT_API CartesianDisplayTypeManager : public CartesianMediatorDisplayTypeManager,
                                             public XMarkerIntersectionSourceOwner {
 public:
  CartesianDisplayTypeManager(IPlotDoc& doc, PlotType plotType);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_plotType; }

  // --- IPlotCoordinate: the mediator's answer, unless it gives a NaN y; then x and y are read
  // from the curve's columns at the data index of the sweep value.
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveID) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override;

  // The name of the plot's curve group: empty.
  AString GetCartesianCurveGroupName() const;

 protected:
  // The mediator's stock sources, then the x-marker intersection source, linked.
  void DoCreateStockSources() override;

 private:
  // The Cartesian parts over a mediator with one curve group, and the Cartesian link visitor.
  DisplayTypeParts MakeParts(IPlotDoc& doc, PlotType plotType);

  PlotType m_plotType;
};
