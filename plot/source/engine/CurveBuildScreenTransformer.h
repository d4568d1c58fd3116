#pragma once
// The polar screen transforms (angle in x, magnitude in y) onto the unit circle. A slice whose
// maximum does not exceed its minimum is reported and its run dropped.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildScreenTransformer {
 public:
  static void Transform(CurveBuildContext& ctx, long offset, std::size_t s, std::size_t e,
                        std::vector<double>& x, std::vector<double>& y);
};
