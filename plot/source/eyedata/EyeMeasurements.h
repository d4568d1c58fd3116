#pragma once
// The results of one eye measurement, all NaN until a measurement fills them. Values in SI
// units of the curve (value, time, value per second), ratios without unit.
#include <limits>

struct EyeMeasurements {
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  double eyeLevelOne = kNaN;
  double eyeLevelZero = kNaN;
  double crossingLevel = kNaN;
  double eyeAmplitude = kNaN;
  double eyeHeight = kNaN;
  double eyeSignalToNoise = kNaN;
  double eyeOpeningFactor = kNaN;
  double eyeWidth = kNaN;
  double eyeJitterRMS = kNaN;
  double eyeJitterPP = kNaN;
  double riseTime = kNaN;
  double fallTime = kNaN;
  double riseSlewRate = kNaN;
  double fallSlewRate = kNaN;
  double delay = kNaN;
  double minEyeHeight = kNaN;
  double minEyeWidth = kNaN;
};
