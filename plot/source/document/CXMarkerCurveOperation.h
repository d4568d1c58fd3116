#pragma once
// One x-marker stepping through the distinct x values of its curve group's data points. Each
// answer is converted by the group's value service; a group without data points gives no
// answer, so the x-marker is left as it is.
#include "plot/PlotApi.h"

class ICartesianAxisValueService;
class PlotDisplayDataManager;

class PLOT_API CXMarkerCurveOperation {
 public:
  CXMarkerCurveOperation(PlotDisplayDataManager& dataMgr,
                         const ICartesianAxisValueService& valueService, long curveGroupID,
                         double tolerance);

  // The smallest or largest x value; false, x untouched, when the group has none.
  bool GetFirstDataPoint(double& x) const;
  bool GetLastDataPoint(double& x) const;
  // From the x-marker's current x: the next (previous) x value, wrapping at the ends when x
  // lies on the last (first) one; false, x untouched, when x lies outside the values.
  bool GetNextDataPoint(double& x) const;
  bool GetPreviousDataPoint(double& x) const;

 private:
  PlotDisplayDataManager& m_dataMgr;
  const ICartesianAxisValueService& m_valueService;
  long m_curveGroupID;
  double m_tolerance;
};
