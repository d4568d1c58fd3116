#pragma once
// The coordinate services of a part that answers them through another: a display-type manager
// through its mediator, a mediator through the curve group that holds the curve. Services of a
// curve go to that curve's source, services of a screen point and the read-out fields to the
// part's one source. Without a source each answers as the interface does: nothing, with the
// list it fills left empty. A kind whose answers differ overrides those services alone.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/IPlotCoordinate.h"

class IPlotRefreshContext;

template <class Face>
class PlotCoordinateForwarder : public Face {
 public:
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override {
    values.clear();
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source && source->GetValuesAtSweep(values, sweep, curveDrawingID);
  }
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override {
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source && source->GetScreenYOfZero(y, curveDrawingID);
  }
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override {
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source && source->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
  }
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override {
    const IPlotCoordinate* source = GetCoordinateSource();
    return source && source->GetPlotCoordinateText(texts, x, y, view, allowOutside);
  }
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names.clear();
    const IPlotCoordinate* source = GetCoordinateSource();
    return source ? source->GetCoordinateNames(names) : 0;
  }
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override {
    indices.clear();
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source ? source->GetCoordinateIndicesForCurve(indices, curveDrawingID) : 0;
  }
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override {
    points.clear();
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source && source->GetCurveDataPoints(points, component, curveDrawingID);
  }
  bool GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                            const std::vector<Value>& point) const override {
    const IPlotCoordinate* source = GetCoordinateSourceOfCurve(curveDrawingID);
    return source && source->GetSweepValueAtPoint(sweep, curveDrawingID, point);
  }

 protected:
  using Face::Face;

  // The part that answers the services of the plot; none here.
  virtual const IPlotCoordinate* GetCoordinateSource() const { return nullptr; }
  // The part that answers the services of one curve drawing: the plot's, unless the kind keeps
  // its curves in several parts.
  virtual const IPlotCoordinate* GetCoordinateSourceOfCurve(long /*curveDrawingID*/) const {
    return GetCoordinateSource();
  }
};
