#pragma once
// Maps the normalisation ranges onto the unit square; an axis whose range is zero is left alone.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildNormalizer {
 public:
  static void Normalize(CurveBuildContext& ctx, long offset, std::size_t s, std::size_t e,
                        std::vector<double>& x, std::vector<double>& y);
};
