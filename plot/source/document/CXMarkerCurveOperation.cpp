/*
 * Finds the first, last or neighbouring x value of a curve group for an x-marker. Each query
 * collects the values anew from the value service and takes them in ascending order. Comparisons
 * are made in normalised units while the caller's x is in SI units, so the tolerance is a
 * normalised distance, not an SI one.
 */
#include "document/CXMarkerCurveOperation.h"

#include <cmath>
#include <set>
#include <vector>

#include "plot/CartesianAxisType.h"
#include "plot/ICartesianAxisValueService.h"

namespace {

// The group's distinct x values (normalised), ascending.
std::vector<double> XValues(const ICartesianAxisValueService& service) {
  std::set<double> xs;
  service.CollectXValues(xs);
  return {xs.begin(), xs.end()};
}

// Writes the SI value of a normalised x; false, x untouched, when it does not convert.
bool WriteSI(const ICartesianAxisValueService& service, double normalized, double& x) {
  const double si = service.NormalizedToSI(AXIS_X, normalized);
  // A conversion can end in infinity or NaN; such a result is not handed to the marker.
  if (!std::isfinite(si)) return false;
  x = si;
  return true;
}

}  // namespace

CXMarkerCurveOperation::CXMarkerCurveOperation(PlotDisplayDataManager& dataMgr,
                                               const ICartesianAxisValueService& valueService,
                                               long curveGroupID, double tolerance)
    : m_dataMgr(dataMgr),
      m_valueService(valueService),
      m_curveGroupID(curveGroupID),
      m_tolerance(tolerance) {}

bool CXMarkerCurveOperation::GetFirstDataPoint(double& x) const {
  const std::vector<double> xs = XValues(m_valueService);
  return !xs.empty() && WriteSI(m_valueService, xs.front(), x);
}

bool CXMarkerCurveOperation::GetLastDataPoint(double& x) const {
  const std::vector<double> xs = XValues(m_valueService);
  return !xs.empty() && WriteSI(m_valueService, xs.back(), x);
}

bool CXMarkerCurveOperation::GetNextDataPoint(double& x) const {
  const std::vector<double> xs = XValues(m_valueService);
  const double current = m_valueService.SIToNormalized(AXIS_X, x);
  const std::size_t n = xs.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The tolerance match comes before the test for lying between two values. With values 1, 2, 5
    // and a small tolerance, a marker on 5 wraps to 1, and one at 3 matches none and moves to 5.
    if (std::fabs(xs[i] - current) <= m_tolerance)
      return WriteSI(m_valueService, i + 1 < n ? xs[i + 1] : xs.front(), x);
    if (i > 0 && xs[i] > current && xs[i - 1] < current) return WriteSI(m_valueService, xs[i], x);
  }
  return false;
}

bool CXMarkerCurveOperation::GetPreviousDataPoint(double& x) const {
  const std::vector<double> xs = XValues(m_valueService);
  const double current = m_valueService.SIToNormalized(AXIS_X, x);
  const std::size_t n = xs.size();
  // Counts down without using an index below zero, and with no values the body is not entered.
  // With values 1, 2, 5, a marker at 3 moves to 2.
  for (std::size_t i = n; i-- > 0;) {
    if (std::fabs(xs[i] - current) <= m_tolerance)
      return WriteSI(m_valueService, i > 0 ? xs[i - 1] : xs.back(), x);
    if (i + 1 < n && xs[i] < current && xs[i + 1] > current)
      return WriteSI(m_valueService, xs[i], x);
  }
  return false;
}
