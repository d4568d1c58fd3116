#pragma once
// Y multiplier of a Cartesian group's visual scaling, then logarithmic axes mapped onto 0..1.
// A log axis whose range cannot hold a log curve drops the run; with the split option a run is
// cut where a log coordinate is not positive, without it such coordinates become NaN.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildScaler {
 public:
  static void Scale(CurveBuildContext& ctx, long offset, std::size_t s, std::size_t e,
                    std::vector<double>& x, std::vector<double>& y);
  // The display factor the drawing's curve group gives the curve's Y values (a best vertical
  // fit's); 1 without one.
  static double GetYMultiplier(const CurveBuildContext& ctx);
};
