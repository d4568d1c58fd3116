/*
 * Reads an eye's results in two ways: one value by measurement index, or the whole record as name
 * and value pairs. The index covers fewer results than the list: crossing level, delay and the
 * rise and fall figures appear only in GetNamedResults. Neither function tests for NaN, so a
 * result that was not measured comes out as NaN.
 */
#include "eyedata/EyeMeasurementType.h"

#include "eyedata/EyeMeasurements.h"
#include "kxcore/diag/VelDebug.h"

namespace eye {

// The order must follow EyeMeasurementType, since the index picks the name; a list that is too
// short still compiles and ends in null pointers.
const wchar_t* const kMeasurementNames[EYE_MEAS_COUNT] = {
    L"None",           L"Min Eye Width", L"Min Eye Height",      L"Eye Jitter PP",
    L"Eye Jitter RMS", L"Eye Width",     L"Eye Height",          L"Eye Amplitude",
    L"Eye Level Zero", L"Eye Level One", L"Eye Signal To Noise", L"Eye Opening Factor"};

double GetMeasurement(const EyeMeasurements& m, int index) {
  switch (index) {
    case EYE_MEAS_NONE:
      return 0;
    case EYE_MEAS_MIN_EYE_WIDTH:
      return m.minEyeWidth;
    case EYE_MEAS_MIN_EYE_HEIGHT:
      return m.minEyeHeight;
    case EYE_MEAS_JITTER_PP:
      return m.eyeJitterPP;
    case EYE_MEAS_JITTER_RMS:
      return m.eyeJitterRMS;
    case EYE_MEAS_EYE_WIDTH:
      return m.eyeWidth;
    case EYE_MEAS_EYE_HEIGHT:
      return m.eyeHeight;
    case EYE_MEAS_EYE_AMPLITUDE:
      return m.eyeAmplitude;
    case EYE_MEAS_LEVEL_ZERO:
      return m.eyeLevelZero;
    case EYE_MEAS_LEVEL_ONE:
      return m.eyeLevelOne;
    case EYE_MEAS_SIGNAL_TO_NOISE:
      return m.eyeSignalToNoise;
    case EYE_MEAS_OPENING_FACTOR:
      return m.eyeOpeningFactor;
    default:
      // EYE_MEAS_COUNT (12) and negative indices land here too. The 0 returned looks like a
      // measured zero, so the message is what tells them apart.
      VelDebug(0, 0, L"Unknown enum val \"%d\" in eye::GetMeasurement", index);
      return 0;
  }
}

std::vector<std::pair<std::string, double>> GetNamedResults(const EyeMeasurements& m) {
  return {{"eyeLevelOne", m.eyeLevelOne},
          {"eyeLevelZero", m.eyeLevelZero},
          {"crossingLevel", m.crossingLevel},
          {"eyeAmplitude", m.eyeAmplitude},
          {"eyeHeight", m.eyeHeight},
          {"eyeSignalToNoise", m.eyeSignalToNoise},
          {"eyeOpeningFactor", m.eyeOpeningFactor},
          {"eyeWidth", m.eyeWidth},
          {"eyeJitterRMS", m.eyeJitterRMS},
          {"eyeJitterPP", m.eyeJitterPP},
          {"riseTime", m.riseTime},
          {"fallTime", m.fallTime},
          {"riseSlewRate", m.riseSlewRate},
          {"fallSlewRate", m.fallSlewRate},
          {"delay", m.delay},
          {"minEyeHeight", m.minEyeHeight},
          {"minEyeWidth", m.minEyeWidth}};
}

}  // namespace eye
