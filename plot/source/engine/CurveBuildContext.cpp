/*
 * Gathers the bounds of a curve build run by run and passes progress ticks on. CollectBounds
 * measures a range of both columns and leaves the merging to WidenBounds, which also takes runs
 * that were measured beforehand.
 */
#include "engine/CurveBuildContext.h"

#include "engine/DataUtil.h"
#include "kxcore/records/IProgressMonitor.h"
#include "plot/ICurveDrawing.h"

CurveBuildContext::CurveBuildContext(const ICurveDataSource& source, bool boundsOnly,
                                     ICurveDrawing* callback, CurveProbe* probe,
                                     IProgressMonitor* monitor)
    : m_source(source),
      m_boundsOnly(boundsOnly),
      m_callback(callback),
      m_probe(probe),
      m_monitor(monitor) {
  if (m_callback != nullptr) m_callback->SetSecondaryFlag(false);
}

void CurveBuildContext::CollectBounds(const std::vector<double>& x, const std::vector<double>& y,
                                      std::size_t s, std::size_t e) {
  double xMin = 0, xMinPositive = 0, xMax = 0, yMin = 0, yMinPositive = 0, yMax = 0;
  DataUtil::GetMinMaxRange(x, s, e, xMin, xMinPositive, xMax);
  DataUtil::GetMinMaxRange(y, s, e, yMin, yMinPositive, yMax);
  WidenBounds(xMin, xMinPositive, xMax, yMin, yMinPositive, yMax);
}

void CurveBuildContext::WidenBounds(double xMin, double xMinPositive, double xMax, double yMin,
                                    double yMinPositive, double yMax) {
  // The limits start inverted, at the largest double and its negative, so the first finite run
  // replaces both. Runs from -2 to 3 and then 1 to 5, with smallest positives 3 and 1, give -2, 5
  // and 1.
  auto widen = [](double runMin, double runMinPositive, double runMax, double& min,
                  double& minPositive, double& max) {
    if (std::isnan(runMin)) return false;
    min = std::min(min, runMin);
    max = std::max(max, runMax);
    if (std::isfinite(runMinPositive) && (std::isnan(minPositive) || runMinPositive < minPositive))
      minPositive = runMinPositive;
    return true;
  };
  const bool xFound = widen(xMin, xMinPositive, xMax, m_xMin, m_xMinPositive, m_xMax);
  const bool yFound = widen(yMin, yMinPositive, yMax, m_yMin, m_yMinPositive, m_yMax);
  // One axis alone may widen its limits, but the bounds count as found only once a single call had
  // finite values on both.
  if (xFound && yFound) m_boundsFound = true;
}

void CurveBuildContext::Tick() const {
  if (m_monitor != nullptr) m_monitor->Tick();
}
