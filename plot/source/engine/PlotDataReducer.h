#pragma once
// Cuts a run of normalised points to the visible rectangle (a curve reduced along X alone to the
// visible X range) and thins it to at most four points per bucket (ceil(screen width x zoom
// ratio) buckets across the visible width), keeping each bucket's extremes; a curve that leaves
// the rectangle and comes back starts a new segment.
// Each kept point is mapped back to its sample.
//
// A curve reduced along X alone is bucketed by columns of a fixed grid from the visible
// rectangle's left edge, each centred on a multiple of the bucket width as pixel columns are
// centred on their pixels; a bucket keeps its first and last samples besides its least and
// greatest, so the lines between buckets are the curve's own lines and, where the grid falls
// on the screen's pixel columns, each column shows exactly the heights the curve takes in it.
// When the config knows how many device pixel columns the view draws across the visible width,
// the grid takes that many buckets, however wide the screen, so that it falls on them.
#include <cstddef>
#include <functional>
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
  // ceil(screen width x zoom ratio) buckets across the visible width; along X alone, the
  // config's pixel columns when it knows them (more than the screen gives for a picture wider
  // than the screen).
  static double BucketCount(const DataReductionConfig& config, int screenWidth, bool reducible);

  // Reduces x[first..last], y[first..last]; sample indices are offset + index. False when the
  // run cannot be reduced (bad range, lengths, or a visible range that gives no positive
  // finite stride): the caller draws it unreduced.
  // With `lastBucket`, also where the walk's last bucket along x after the first starts, when
  // every bucket up to it starts inside the visible rectangle (the walk has not cut the curve to
  // the view), and how many points the result held before that bucket's; its start stays past
  // `last` when there is none. The points before it are what reducing x[first..start - 1]
  // gives.
  struct LastBucket {
    std::size_t start = static_cast<std::size_t>(-1);
    std::size_t kept = 0;
  };
  // A run whose normalised values are known only at its ends: value k of the run is
  // (x[k] - xMin) / xSpan, (y[k] - yMin) / ySpan, the very division the normaliser makes. Its x
  // never falls, every value is finite, both spans are positive, and the run lies inside the
  // visible X range. A curve reduced along X alone is then reduced from these values: a
  // bucket's end is searched for in x, its extremes found in y, and only the points kept are
  // divided, which gives the points the normalised run would. `fill` writes the whole
  // normalised run into the vectors, for a step that needs every value.
  struct Unnormalised {
    const double* x = nullptr;
    const double* y = nullptr;
    double xMin = 0, xSpan = 1, yMin = 0, ySpan = 1;
    std::function<void()> fill;
    // With `ranges`: value k of the run is sample `origin` + k of its column, and ranges[2 * b]
    // and ranges[2 * b + 1] are the least and the greatest y of the column's samples
    // b * rangeBlock to (b + 1) * rangeBlock - 1, which a bucket reads for its whole blocks in
    // place of their values.
    const double* ranges = nullptr;
    std::size_t origin = 0, rangeBlock = 0;
    double X(std::size_t k) const { return (x[k] - xMin) / xSpan; }
    double Y(std::size_t k) const { return (y[k] - yMin) / ySpan; }
  };
  static bool Reduce(DataReductionResult& result, long offset, const DataReductionConfig& config,
                     const std::vector<double>& x, const std::vector<double>& y, std::size_t first,
                     std::size_t last, bool reducible, LastBucket* lastBucket = nullptr,
                     const Unnormalised* unnormalised = nullptr);
  // The first index after the bucket along `along` that starts at i (at most last + 1): along
  // X alone (`grid`), the samples in the same column of the grid from `origin`; else those
  // within `stride` of the bucket's first.
  static std::size_t BucketEnd(const std::vector<double>& along, std::size_t i, std::size_t last,
                               double origin, double stride, bool grid);
};
