#pragma once
// The parameters of one eye measurement: grid size, analysed time range, unit interval and
// delay, level thresholds, the level-measuring window, crossing and center settings and the
// mask (limits and central polygon).
#include <limits>
#include <utility>
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API EyeMeasurementParams {
 public:
  using MaskPoint = std::pair<double, double>;

  EyeMeasurementParams() = default;
  EyeMeasurementParams(int numXBins, int numYBins, double startX, double endX, double unitInterval,
                       bool autoDelay, double delay);

  int GetNumXBins() const { return m_numXBins; }
  int GetNumYBins() const { return m_numYBins; }
  double GetUnitInterval() const { return m_unitInterval; }
  // 0 while the delay is automatic; the stored delay stays stored.
  double GetDelay() const { return m_autoDelay ? 0.0 : m_delay; }
  bool IsAutoDelay() const { return m_autoDelay; }
  double GetStartX() const { return m_startX; }
  double GetEndX() const { return m_endX; }
  double GetLowThreshold() const { return m_lowThreshold; }
  double GetHighThreshold() const { return m_highThreshold; }
  double GetCentralWindowStart() const { return m_centralWindowStart; }
  double GetCentralWindowEnd() const { return m_centralWindowEnd; }
  // True when both ends are finite.
  bool GetYWindow(double& yLow, double& yHigh) const;
  void SetYWindow(double yLow, double yHigh);

  void SetAutoDelay(bool autoDelay, double delay);
  void SetCrossingAmplitude(bool autoCrossing, double crossingAmplitude);
  bool IsAutoCrossingAmplitude() const { return m_autoCrossingAmplitude; }
  double GetCrossingAmplitude() const { return m_crossingAmplitude; }
  void SetEyeCenter(bool autoEyeCenter, double eyeCenter);
  bool IsAutoEyeCenter() const { return m_autoEyeCenter; }
  double GetEyeCenter() const { return m_eyeCenter; }

  // Stores the central polygon closed (the first point appended when the last differs).
  void SetMask(const std::vector<MaskPoint>& points, bool showLimits, double lowerLimit,
               double upperLimit);
  bool HasMask() const;
  bool GetShowLimits() const { return m_showLimits; }
  double GetLowerLimit() const { return m_lowerLimit; }
  double GetUpperLimit() const { return m_upperLimit; }
  const std::vector<MaskPoint>& GetMaskPoints() const { return m_maskPoints; }

 private:
  friend class EyeDiagramMeasurementsHelper;

  int m_numXBins = 0;
  int m_numYBins = 0;
  double m_startX = std::numeric_limits<double>::min();
  double m_endX = std::numeric_limits<double>::max();
  double m_yLow = std::numeric_limits<double>::quiet_NaN();
  double m_yHigh = std::numeric_limits<double>::quiet_NaN();
  bool m_autoDelay = false;
  double m_delay = 0;
  double m_unitInterval = 0;
  double m_lowThreshold = 0.2;
  double m_highThreshold = 0.8;
  double m_centralWindowStart = 0.4;
  double m_centralWindowEnd = 0.6;
  bool m_showLimits = false;
  double m_lowerLimit = std::numeric_limits<double>::min();
  double m_upperLimit = std::numeric_limits<double>::max();
  std::vector<MaskPoint> m_maskPoints;
  bool m_autoCrossingAmplitude = true;
  double m_crossingAmplitude = 0;
  bool m_autoEyeCenter = true;
  double m_eyeCenter = 0;
};
