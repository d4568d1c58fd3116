#pragma once
// The last stage of a sampled build: draws a run as it is, reduced by buckets when it is longer
// than the screen is wide, or, for one continuous trace drawn whole, thinned by the
// peak-preserving interpolation. A reduction that fails draws the run unreduced.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;
class CurveBuildRunJoiner;

class PLOT_API CurveBuildDataReducer {
 public:
  // Whether the build reduces a long curve across its runs (CurveBuildRunJoiner): reduction on,
  // the curve longer than the screen is wide, and not thinned whole by interpolation. Starts
  // the joiner for the curve when it does.
  static bool StartJoining(CurveBuildContext& ctx, CurveBuildRunJoiner& joiner, std::size_t points);
  static void Reduce(CurveBuildContext& ctx, long offset, std::size_t first, std::size_t last,
                     std::vector<double>& x, std::vector<double>& y);
};
