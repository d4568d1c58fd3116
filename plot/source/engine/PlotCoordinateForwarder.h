#pragma once
// A part whose coordinate services go to another part (PlotCoordinateForwarding.h): a mediator
// through the curve group that holds the curve. Services of a curve go to that curve's source,
// services of a screen point and the read-out fields to the part's one source. A kind whose
// answers differ overrides those services alone.
#include <vector>

#include "engine/PlotCoordinateForwarding.h"

class PlotCoordinateForwarder : public IPlotCoordinate {
 public:
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override {
    return coordinate_forwarding::GetValuesAtSweep(GetCoordinateSourceOfCurve(curveDrawingID),
                                                   values, sweep, curveDrawingID);
  }
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override {
    return coordinate_forwarding::GetScreenYOfZero(GetCoordinateSourceOfCurve(curveDrawingID), y,
                                                   curveDrawingID);
  }
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override {
    return coordinate_forwarding::GetScreenCoordinateByPlot(
        GetCoordinateSourceOfCurve(curveDrawingID), x, y, values, curveDrawingID, view);
  }
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override {
    return coordinate_forwarding::GetPlotCoordinateText(GetCoordinateSource(), texts, x, y, view,
                                                        allowOutside);
  }
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    return coordinate_forwarding::GetCoordinateNames(GetCoordinateSource(), names);
  }
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override {
    return coordinate_forwarding::GetCoordinateIndicesForCurve(
        GetCoordinateSourceOfCurve(curveDrawingID), indices, curveDrawingID);
  }
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override {
    return coordinate_forwarding::GetCurveDataPoints(GetCoordinateSourceOfCurve(curveDrawingID),
                                                     points, component, curveDrawingID);
  }
  bool GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                            const std::vector<Value>& point) const override {
    return coordinate_forwarding::GetSweepValueAtPoint(GetCoordinateSourceOfCurve(curveDrawingID),
                                                       sweep, curveDrawingID, point);
  }

 protected:
  // The part that answers the services of the plot; none here.
  virtual const IPlotCoordinate* GetCoordinateSource() const { return nullptr; }
  // The part that answers the services of one curve drawing: the plot's, unless the kind keeps
  // its curves in several parts.
  virtual const IPlotCoordinate* GetCoordinateSourceOfCurve(long /*curveDrawingID*/) const {
    return GetCoordinateSource();
  }
};
