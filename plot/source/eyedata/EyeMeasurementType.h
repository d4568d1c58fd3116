#pragma once
// Single eye results by measurement index, and their display names.
#include <string>
#include <utility>
#include <vector>

#include "plot/PlotApi.h"

struct EyeMeasurements;

namespace eye {

enum EyeMeasurementType {
  EYE_MEAS_NONE = 0,
  EYE_MEAS_MIN_EYE_WIDTH,
  EYE_MEAS_MIN_EYE_HEIGHT,
  EYE_MEAS_JITTER_PP,
  EYE_MEAS_JITTER_RMS,
  EYE_MEAS_EYE_WIDTH,
  EYE_MEAS_EYE_HEIGHT,
  EYE_MEAS_EYE_AMPLITUDE,
  EYE_MEAS_LEVEL_ZERO,
  EYE_MEAS_LEVEL_ONE,
  EYE_MEAS_SIGNAL_TO_NOISE,
  EYE_MEAS_OPENING_FACTOR,
  EYE_MEAS_COUNT
};

// The display names, indexed by measurement index.
extern PLOT_API const wchar_t* const kMeasurementNames[EYE_MEAS_COUNT];

// The result of an index; 0 for index 0 and, with a diagnostic, for an unknown index.
PLOT_API double GetMeasurement(const EyeMeasurements& measurements, int index);

// All 17 results in the record's order, by field name.
PLOT_API std::vector<std::pair<std::string, double>> GetNamedResults(const EyeMeasurements& m);

}  // namespace eye
