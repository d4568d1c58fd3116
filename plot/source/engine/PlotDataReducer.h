#pragma once
// Cuts a run of normalised points to the visible rectangle and thins it to at most four points
// per bucket (ceil(screen width x zoom ratio) buckets across the visible width), keeping each
// bucket's extremes; a curve that leaves the rectangle and comes back starts a new segment.
// Each kept point is mapped back to its sample.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class DataReductionConfig;
class DataReductionResult;

class PLOT_API PlotDataReducer {
 public:
  // Debug channels of the screen-width line.
  static constexpr int kCurveBuildDataReducerChannel = 31;
  static constexpr int kPlotDataReducerChannel = 32;
  static constexpr int kRegressionScreenWidth = 2000;

  // The screen's width in pixels; 2000 in regression-testing mode, which is then written to
  // the debug output on the given channel at level 2.
  static int GetScreenWidth(int channel);
  static bool IsRegressionTestMode();

  // Reduces x[first..last], y[first..last]; sample indices are offset + index. False when the
  // run cannot be reduced (bad range, lengths, or a visible range that gives no positive
  // finite stride): the caller draws it unreduced.
  static bool Reduce(DataReductionResult& result, long offset, const DataReductionConfig& config,
                     const std::vector<double>& x, const std::vector<double>& y, std::size_t first,
                     std::size_t last, bool reducible);
};
