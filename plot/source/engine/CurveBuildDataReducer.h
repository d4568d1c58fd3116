#pragma once
// The last stage of a sampled build: draws a run as it is, reduced by buckets when it is longer
// than the screen is wide, or, for one continuous trace drawn whole, thinned by the
// peak-preserving interpolation. A reduction that fails draws the run unreduced.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class CurveBuildContext;
class CurveBuildRunJoiner;
class DoubleColumn;

class PLOT_API CurveBuildDataReducer {
 public:
  // Whether the build reduces a long curve across its runs (CurveBuildRunJoiner): reduction on,
  // the curve longer than the screen is wide, and not thinned whole by interpolation. Starts
  // the joiner for the curve when it does.
  static bool StartJoining(CurveBuildContext& ctx, CurveBuildRunJoiner& joiner, std::size_t points);
  static void Reduce(CurveBuildContext& ctx, long offset, std::size_t first, std::size_t last,
                     std::vector<double>& x, std::vector<double>& y);
  // The samples [first, last] that a reduced build of a zoomed view needs: those of an
  // ascending X column inside the visible X window and one on each side, so that the curve
  // reaches the edges; found by binary search. False when the build takes every sample: no
  // reduction, a logarithmic X scale or a screen transform, X values that are not the plain
  // ascending column (plainX), a curve that may be interpolated whole, or one no longer than the
  // screen is wide (which is not built again when the view changes).
  static bool FindVisibleSamples(const CurveBuildContext& ctx, const DoubleColumn& xColumn,
                                 bool plainX, std::size_t& first, std::size_t& last);
};
