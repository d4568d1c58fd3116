/*
 * Stores the settings of one eye measurement as given, without range checks. Only the mask polygon
 * is changed on the way in: SetMask closes it, and HasMask counts on that extra point.
 */
#include "eyedata/EyeMeasurementParams.h"

#include <cmath>

EyeMeasurementParams::EyeMeasurementParams(int numXBins, int numYBins, double startX, double endX,
                                           double unitInterval, bool autoDelay, double delay)
    : m_numXBins(numXBins),
      m_numYBins(numYBins),
      m_startX(startX),
      m_endX(endX),
      m_autoDelay(autoDelay),
      m_delay(delay),
      m_unitInterval(unitInterval) {}

bool EyeMeasurementParams::GetYWindow(double& yLow, double& yHigh) const {
  yLow = m_yLow;
  yHigh = m_yHigh;
  // The ends start as NaN, so this is false until SetYWindow has stored two finite values; both
  // outputs are written either way.
  return std::isfinite(yLow) && std::isfinite(yHigh);
}

void EyeMeasurementParams::SetYWindow(double yLow, double yHigh) {
  m_yLow = yLow;
  m_yHigh = yHigh;
}

void EyeMeasurementParams::SetAutoDelay(bool autoDelay, double delay) {
  m_autoDelay = autoDelay;
  m_delay = delay;
}

void EyeMeasurementParams::SetCrossingAmplitude(bool autoCrossing, double crossingAmplitude) {
  m_autoCrossingAmplitude = autoCrossing;
  m_crossingAmplitude = crossingAmplitude;
}

void EyeMeasurementParams::SetEyeCenter(bool autoEyeCenter, double eyeCenter) {
  m_autoEyeCenter = autoEyeCenter;
  m_eyeCenter = eyeCenter;
}

void EyeMeasurementParams::SetMask(const std::vector<MaskPoint>& points, bool showLimits,
                                   double lowerLimit, double upperLimit) {
  m_maskPoints = points;
  m_showLimits = showLimits;
  m_lowerLimit = lowerLimit;
  m_upperLimit = upperLimit;
  if (m_maskPoints.empty()) return;
  const MaskPoint& first = m_maskPoints.front();
  const MaskPoint& last = m_maskPoints.back();
  // The points (0,0), (1,0), (0,1) get (0,0) appended and become four; a last point within 1e-6 of
  // the first in both coordinates counts as closed already.
  if (std::fabs(first.first - last.first) > 1e-6 || std::fabs(first.second - last.second) > 1e-6)
    m_maskPoints.push_back(first);
}

bool EyeMeasurementParams::HasMask() const {
  // Four stored points are a closed triangle, the smallest polygon. Limits count only when there
  // are no points at all.
  if (!m_maskPoints.empty()) return m_maskPoints.size() >= 4;
  return m_showLimits;
}
