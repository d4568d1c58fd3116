#pragma once
// A curve's values read from its samples: where a sweep value lies between two neighbouring
// samples, and the plotted components there, interpolated linearly along the sweep (in the real
// and imaginary parts for complex data; a digital signal of whole numbers, characters or enum
// codes holds its value until its next sample). Every value a user reads (marker and delta tables,
// x-marker tags, tooltips, exports, constellation points) comes from here, never from the points
// kept for drawing, so that it does not change with zoom, window size or screen width, and it
// never makes a round trip through normalised view coordinates.
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "engine/BaseCurveBuilder.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/PlotApi.h"

class DoubleColumn;
class ICurveDataSource;
class IPlotDoc;

class PLOT_API CurveSampleReader {
 public:
  // Where a sweep value lies: on sample m_index (m_next == m_index), or between it and m_next,
  // at m_sweep of the sweep values m_sweep0 and m_sweep1 of the two samples.
  struct Place {
    std::size_t m_index = 0;
    std::size_t m_next = 0;
    double m_sweep = 0.0;
    double m_sweep0 = 0.0;
    double m_sweep1 = 0.0;
    bool IsOnSample() const { return m_index == m_next; }
  };

  // On sample `index`.
  static Place AtSample(std::size_t index);
  // Through the document's sweep data of the source: the sample at the value, else the two
  // neighbours around it. False when it lies before the first or after the last sample.
  static bool FindPlace(Place& out, const IPlotDoc& doc, long sourceID, double sweep);
  // The same through `find(index, sweep, nearest)` (the sample at the sweep value, or with
  // `nearest` the last one below it) and `sweepAt(value, index)`.
  template <class Find, class SweepAt>
  static bool FindPlaceWith(Place& out, double sweep, Find find, SweepAt sweepAt) {
    if (!std::isfinite(sweep)) return false;
    unsigned index = 0;
    if (find(index, sweep, false)) {
      out = AtSample(index);
      out.m_sweep = out.m_sweep0 = out.m_sweep1 = sweep;
      return true;
    }
    // The last sample below the value, and the one after it, which must lie above it.
    double a = 0.0, b = 0.0;
    if (!find(index, sweep, true) || !sweepAt(a, index) || !sweepAt(b, index + 1)) return false;
    if (!(a < sweep && sweep < b)) return false;
    out = Place{.m_index = index,
                .m_next = static_cast<std::size_t>(index) + 1,
                .m_sweep = sweep,
                .m_sweep0 = a,
                .m_sweep1 = b};
    return true;
  }
  // v0 and v1 of the two samples at the place, as numpy.interp takes them.
  static double Interpolate(const Place& place, double v0, double v1);

  // Holds the source's columns loaded while it lives.
  explicit CurveSampleReader(const ICurveDataSource& source);
  CurveSampleReader(const CurveSampleReader&) = delete;
  CurveSampleReader& operator=(const CurveSampleReader&) = delete;

  std::size_t GetSampleCount() const;
  // The plotted component (SI) that `source` names at the place: that of the interpolated value,
  // the continuous angle unwrapped from the start of the defined run that holds the sample.
  bool ComponentAt(double& out, const BaseCurveBuilder::ComponentSource& source,
                   const Place& place) const;

 private:
  bool ValueAt(std::complex<double>& out, int column, std::size_t index) const;
  bool ContinuousAngleAt(double& out, int column, std::size_t index) const;

  const DoubleColumn* m_x;
  const Column* m_y;
  FileColumnManager::LoadAndOptionallyUnloadCtxt m_loaded;
  // A Y column of whole numbers, characters or enum codes, read as doubles once.
  bool m_yAsDoubles = false;
  std::vector<double> m_yDoubles;
};
