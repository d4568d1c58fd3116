#pragma once
// One eye measurement, exported for the host simulator only: it folds a transient waveform
// (or interpolates a probability grid), measures the eye, checks the folds against a mask and
// hands back the results by name, the violations and the density grid. Plots measure their
// eyes themselves; nothing else in the module calls this.
#include <string>
#include <utility>
#include <vector>

#include "plot/PlotApi.h"

struct EyeMeasureForHostInput {
  // Transient: sample times and values. Probability grid: x in unit intervals, y values and
  // |x| * |y| probabilities in `pmf` (pmf[j * |x| + i] for (x[i], y[j])).
  std::vector<double> x, y, pmf;
  bool isPMF = false;
  double unitInterval = 0;  // transient only; a probability grid's unit interval is 1
  int numXBins = 500;
  int numYBins = 500;
  bool autoDelay = true;
  double delay = 0;
  bool autoCrossing = true;
  double crossing = 0;
  bool autoCenter = true;
  double center = 0;
  std::vector<std::pair<double, double>> maskPoints;
  bool showLimits = false;
  double lowerLimit = 0;
  double upperLimit = 0;
};

struct EyeMeasureForHostResult {
  struct Violation {
    double x, y;
    int uiIndex;
    std::string type;  // "Lower", "Upper", "Central"
  };
  bool measured = false;
  // The 17 results in the record's order, by field name.
  std::vector<std::pair<std::string, double>> results;
  std::vector<Violation> violations;
  // The grid: one unit interval of columns, rows from the lowest value up; cell (x, y) at
  // x * numYBins + y, densities 0 to 1.
  int numXBins = 0;
  int numYBins = 0;
  std::vector<double> grid;
};

// False with `error` when the input cannot be measured at all (no samples, sizes that do not
// fit); otherwise true, with result.measured telling whether the eye was measured.
PLOT_API bool MeasureEyeForHost(const EyeMeasureForHostInput& input,
                                EyeMeasureForHostResult& result, std::string& error);
