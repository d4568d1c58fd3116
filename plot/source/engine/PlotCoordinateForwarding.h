#pragma once
// The coordinate services of a part that answers them through another part, `source` (null
// where there is none): each asks the source and, without one, answers as the interface does:
// nothing, with the list it fills left empty. The display-type managers and the mediators
// forward through these, so the rule is written once.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/IPlotCoordinate.h"

class IPlotRefreshContext;

namespace coordinate_forwarding {

inline bool GetValuesAtSweep(const IPlotCoordinate* source, std::vector<Value>& values,
                             const Value& sweep, long curveDrawingID) {
  values.clear();
  return source && source->GetValuesAtSweep(values, sweep, curveDrawingID);
}
inline bool GetScreenYOfZero(const IPlotCoordinate* source, double& y, long curveDrawingID) {
  return source && source->GetScreenYOfZero(y, curveDrawingID);
}
inline bool GetScreenCoordinateByPlot(const IPlotCoordinate* source, int& x, int& y,
                                      const std::vector<Value>& values, long curveDrawingID,
                                      const IPlotRefreshContext& view) {
  return source && source->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}
inline bool GetPlotCoordinateText(const IPlotCoordinate* source, std::vector<AString>& texts, int x,
                                  int y, const IPlotRefreshContext& view, bool allowOutside) {
  return source && source->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}
inline int GetCoordinateNames(const IPlotCoordinate* source,
                              std::vector<CartesianCoordinateName>& names) {
  names.clear();
  return source ? source->GetCoordinateNames(names) : 0;
}
inline int GetReadoutNames(const IPlotCoordinate* source,
                           std::vector<CartesianCoordinateName>& names) {
  names.clear();
  return source ? source->GetReadoutNames(names) : 0;
}
inline int GetCoordinateIndicesForCurve(const IPlotCoordinate* source, std::vector<int>& indices,
                                        long curveDrawingID) {
  indices.clear();
  return source ? source->GetCoordinateIndicesForCurve(indices, curveDrawingID) : 0;
}
inline bool GetCurveDataPoints(const IPlotCoordinate* source,
                               std::vector<std::vector<Value>>& points, unsigned& component,
                               long curveDrawingID) {
  points.clear();
  return source && source->GetCurveDataPoints(points, component, curveDrawingID);
}
inline bool GetSweepValueAtPoint(const IPlotCoordinate* source, Value& sweep, long curveDrawingID,
                                 const std::vector<Value>& point) {
  return source && source->GetSweepValueAtPoint(sweep, curveDrawingID, point);
}

}  // namespace coordinate_forwarding
