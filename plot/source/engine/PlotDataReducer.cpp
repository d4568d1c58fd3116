#include "engine/PlotDataReducer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/DataReductionConfig.h"
#include "engine/DataReductionResult.h"
#include "engine/PlotAttributeUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IReportSetupTestApp.h"
#include "win32/WinSystem.h"

namespace {

// A degenerate visible range is widened so that buckets have a width. A range with an end that
// is not finite is no degenerate one: it stays as it is, for the stride checks to refuse.
void Widen(double& min, double& max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  if (std::fabs(max - min) > 1e-14 * std::max(std::fabs(min), std::fabs(max))) return;
  if (min != 0.0) {
    const double m = std::fabs(min) * 0.1, n = std::fabs(max) * 0.1;
    min -= m;
    max += n;
  } else {
    max = 1.0;
  }
}

struct Rect {
  double xMin, xMax, yMin, yMax;
  int OutCode(double x, double y) const {
    return PlotAttributeUtil::ComputeOutCode(x, y, xMin, xMax, yMin, yMax);
  }
};

// Whether the segment from P (outcode pc) to Q crosses the rectangle.
bool Crosses(const Rect& r, double px, double py, int pc, double qx, double qy) {
  if (pc & 3) {
    const double yEdge = (pc & 1) ? r.yMax : r.yMin;
    const double x = px + (yEdge - py) * (qx - px) / (qy - py);
    if (PlotAttributeUtil::IsInOpenRange(x, r.xMin, r.xMax)) return true;
  }
  if (pc & 12) {
    const double xEdge = (pc & 4) ? r.xMax : r.xMin;
    const double y = py + (xEdge - px) * (qy - py) / (qx - px);
    if (PlotAttributeUtil::IsInOpenRange(y, r.yMin, r.yMax)) return true;
  }
  return false;
}

// From i: i itself when inside; else the last point outside before the curve comes into view
// (or crosses it). False when nothing further is visible.
bool Clip(const Rect& r, const std::vector<double>& x, const std::vector<double>& y, std::size_t i,
          std::size_t last, std::size_t& stop) {
  int pc = r.OutCode(x[i], y[i]);
  if (pc == 0) {
    stop = i;
    return true;
  }
  for (std::size_t p = i; p < last; ++p) {
    const std::size_t q = p + 1;
    const int qc = r.OutCode(x[q], y[q]);
    if (qc == 0 || ((pc & qc) == 0 && Crosses(r, x[p], y[p], pc, x[q], y[q]))) {
      stop = p;
      return true;
    }
    pc = qc;
  }
  return false;
}

class Walk {
 public:
  Walk(DataReductionResult& result, long offset) : m_result(result), m_offset(offset) {}

  void Emit(std::size_t i, const std::vector<double>& x, const std::vector<double>& y) {
    const unsigned out = static_cast<unsigned>(m_result.m_x.size());
    m_map.emplace_hint(m_map.end(), out - m_segStart,
                       static_cast<unsigned>(m_offset + static_cast<long>(i)));
    m_result.m_x.push_back(x[i]);
    m_result.m_y.push_back(y[i]);
  }
  void Emit(std::size_t i, const PlotDataReducer::Unnormalised& u) {
    const unsigned out = static_cast<unsigned>(m_result.m_x.size());
    m_map.emplace_hint(m_map.end(), out - m_segStart,
                       static_cast<unsigned>(m_offset + static_cast<long>(i)));
    m_result.m_x.push_back(u.X(i));
    m_result.m_y.push_back(u.Y(i));
  }
  void Begin() {
    m_segStart = static_cast<unsigned>(m_result.m_x.size());
    m_result.startIdxOfSegs.push_back(m_segStart);
    m_map.clear();
    m_open = true;
  }
  void Close() {
    if (!m_open) return;
    m_result.reducedToOrigIdxMaps.push_back(std::move(m_map));
    m_map.clear();
    m_open = false;
  }
  bool IsOpen() const { return m_open; }

 private:
  DataReductionResult& m_result;
  long m_offset;
  DataReductionResult::IndexMap m_map;
  unsigned m_segStart = 0;
  bool m_open = false;
};

#if defined(__SSE2__)
// The first k in [from, to) with v[k] == value, which is there.
std::size_t FirstEqual(const double* v, std::size_t from, std::size_t to, double value) {
  const __m128d wanted = _mm_set1_pd(value);
  std::size_t k = from;
  for (; k + 2 <= to; k += 2) {
    const int hits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(v + k), wanted));
    if (hits != 0) return hits & 1 ? k : k + 1;
  }
  while (k + 1 < to && v[k] != value) ++k;
  return k;
}
#endif

// The first indices of the smallest and the largest of v[from..to) (values that are not a number
// never count), starting from v[i] at i: what a loop keeping each strictly better value finds.
// The extremes are found two values at a time, block by block, noting the first block that
// held each one so far; their first places are then looked for in that block alone.
void Extremes(const double* v, std::size_t i, std::size_t from, std::size_t to, std::size_t& min,
              std::size_t& max) {
  min = max = i;
  double low = v[i], high = v[i];
  std::size_t k = from;
#if defined(__SSE2__)
  constexpr std::size_t kBlock = 64;
  if (!std::isnan(low) && to - from >= kBlock) {
    std::size_t lowBlock = to, highBlock = to;  // none: v[i] is the extreme so far
    for (; k + kBlock <= to; k += kBlock) {
      // _mm_min_pd(a, b) is a < b ? a : b: a value that is not a number leaves b.
      __m128d lo = _mm_set1_pd(low), hi = lo;
      for (std::size_t m = k; m < k + kBlock; m += 2) {
        const __m128d a = _mm_loadu_pd(v + m);
        lo = _mm_min_pd(a, lo);
        hi = _mm_max_pd(a, hi);
      }
      const double blockLow = std::min(_mm_cvtsd_f64(lo), _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo)));
      const double blockHigh = std::max(_mm_cvtsd_f64(hi), _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi)));
      if (blockLow < low) low = blockLow, lowBlock = k;
      if (blockHigh > high) high = blockHigh, highBlock = k;
    }
    // The rest one at a time, as the plain loop does.
    for (; k < to; ++k) {
      if (v[k] < low) low = v[k], min = k, lowBlock = to;
      if (v[k] > high) high = v[k], max = k, highBlock = to;
    }
    if (lowBlock < to) min = FirstEqual(v, lowBlock, lowBlock + kBlock, low);
    if (highBlock < to) max = FirstEqual(v, highBlock, highBlock + kBlock, high);
    return;
  }
#endif
  for (; k < to; ++k) {
    const double c = v[k];
    if (c < low) low = c, min = k;
    if (c > high) high = c, max = k;
  }
}

// One bucket from i along `stride` of `along`: the indices of its extremes (cross coordinate
// always, stride coordinate too when both; its first and last samples when on the grid), and
// the first index after it.
std::size_t Bucket(const std::vector<double>& along, const std::vector<double>& cross,
                   double origin, double stride, std::size_t i, std::size_t last, bool both,
                   std::size_t (&keep)[4], int& kept) {
  const double base = along[i];
  std::size_t minC = i, maxC = i, minA = i, maxA = i;
  double vMinC = cross[i], vMaxC = cross[i], vMinA = base, vMaxA = base;
  std::size_t j = i + 1;
  if (both) {
    for (; j <= last; ++j) {
      const double a = along[j];
      if (!(std::fabs(a - base) < stride)) break;
      const double c = cross[j];
      if (c < vMinC) vMinC = c, minC = j;
      if (c > vMaxC) vMaxC = c, maxC = j;
      if (a < vMinA) vMinA = a, minA = j;
      if (a > vMaxA) vMaxA = a, maxA = j;
    }
  } else {
    j = PlotDataReducer::BucketEnd(along, i, last, origin, stride, true);
    Extremes(cross.data(), i, i + 1, j, minC, maxC);
  }
  kept = 0;
  keep[kept++] = minC;
  keep[kept++] = maxC;
  if (both) {
    keep[kept++] = minA;
    keep[kept++] = maxA;
  } else {
    keep[kept++] = i;
    keep[kept++] = j - 1;
  }
  std::sort(keep, keep + kept);
  kept = static_cast<int>(std::unique(keep, keep + kept) - keep);
  return j;
}

// The least and the greatest of v[from..to), values known finite.
void RangeOf(const double* v, std::size_t from, std::size_t to, double& low, double& high) {
  low = high = v[from];
  std::size_t k = from;
#if defined(__SSE2__)
  __m128d lo0 = _mm_set1_pd(low), lo1 = lo0, hi0 = lo0, hi1 = lo0;
  for (; k + 4 <= to; k += 4) {
    const __m128d a = _mm_loadu_pd(v + k), b = _mm_loadu_pd(v + k + 2);
    lo0 = _mm_min_pd(lo0, a);
    hi0 = _mm_max_pd(hi0, a);
    lo1 = _mm_min_pd(lo1, b);
    hi1 = _mm_max_pd(hi1, b);
  }
  lo0 = _mm_min_pd(lo0, lo1);
  hi0 = _mm_max_pd(hi0, hi1);
  low = std::min(_mm_cvtsd_f64(lo0), _mm_cvtsd_f64(_mm_unpackhi_pd(lo0, lo0)));
  high = std::max(_mm_cvtsd_f64(hi0), _mm_cvtsd_f64(_mm_unpackhi_pd(hi0, hi0)));
#endif
  for (; k < to; ++k) {
    low = std::min(low, v[k]);
    high = std::max(high, v[k]);
  }
}

// The first k in [from, to) whose normalised value is that of `extreme`, the least (or the
// greatest, `greatest`) of those values, which is among them: a value that divides
// alike lies within `near` of it, and only those are divided.
template <class Normalised>
std::size_t FirstAlike(const double* v, std::size_t from, std::size_t to, double extreme,
                       bool greatest, double near, Normalised normalised) {
  const double value = normalised(extreme);
  // Values beyond this bound are not looked at.
  const double bound = greatest ? extreme - near : extreme + near;
  std::size_t k = from;
  for (;; ++k) {
#if defined(__SSE2__)
    // Two at a time while neither is near enough.
    const __m128d b = _mm_set1_pd(bound);
    if (greatest)
      while (k + 2 <= to && _mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(v + k), b)) == 0) k += 2;
    else
      while (k + 2 <= to && _mm_movemask_pd(_mm_cmple_pd(_mm_loadu_pd(v + k), b)) == 0) k += 2;
#endif
    if ((greatest ? v[k] >= bound : v[k] <= bound) && normalised(v[k]) == value) return k;
  }
}

// A stretch of a bucket's values and their least and greatest.
struct Stretch {
  std::size_t from;
  double low, high;
};

// The bucket's values y[i..j) as stretches: the blocks of the column's kept ranges that lie
// whole inside it, each read from its pair; the rest, and all of it where no ranges are kept,
// read in stretches of the same length.
void Stretches(const PlotDataReducer::Unnormalised& u, std::size_t i, std::size_t j,
               std::vector<Stretch>& out) {
  out.clear();
  constexpr std::size_t kOwn = 64;  // the length of a stretch read from the values
  const std::size_t block = u.ranges != nullptr ? u.rangeBlock : kOwn;
  auto read = [&](std::size_t from, std::size_t to) {
    for (; from < to; from += kOwn) {
      Stretch s{from, 0, 0};
      RangeOf(u.y, from, std::min(to, from + kOwn), s.low, s.high);
      out.push_back(s);
    }
  };
  // The first block start at or after i, in the run's indices.
  const std::size_t origin = u.ranges != nullptr ? u.origin : 0;
  std::size_t k = std::min(j, (origin + i + block - 1) / block * block - origin);
  read(i, k);
  if (u.ranges != nullptr) {
    for (; k + block <= j; k += block) {
      const double* pair = u.ranges + 2 * ((origin + k) / block);
      out.push_back({k, pair[0], pair[1]});
    }
  }
  read(k, j);
}

// Bucket along X alone from i of a run known unnormalised (see Unnormalised): the samples whose
// normalised X falls in the same column of the grid, which never falls, so its end is searched
// for; the first places of the least and greatest normalised Y, which are those of the least
// and greatest Y (the division keeps the order, and only equal values may divide alike). Those
// are looked for from the first stretch that holds a value near enough to the extreme: no
// value before it can be one.
// The end is first looked for as far from i as the last bucket's (`length`, then this one's):
// evenly spaced samples fill their columns alike, and the end is then found with two reads in
// place of a search whose every step is a read far from the last.
std::size_t UnnormalisedBucket(const PlotDataReducer::Unnormalised& u, double origin, double stride,
                               std::size_t i, std::size_t last, std::size_t& length,
                               std::vector<Stretch>& stretches, std::size_t (&keep)[4], int& kept) {
  auto column = [&](std::size_t k) { return std::floor((u.X(k) - origin) / stride + 0.5); };
  const double own = column(i);
  // Doubling steps to a sample of another column, then halving between.
  std::size_t in = i, out = last + 1;
  // The column never falls: the guess tells on which side of it the end lies.
  if (const std::size_t guess = i + length; length > 1 && guess <= last) {
    if (column(guess - 1) != own)
      out = guess - 1;
    else if (column(guess) != own)
      in = guess - 1, out = guess;
    else
      in = guess;
  }
  for (std::size_t step = 1; out == last + 1 && in + step <= last; step *= 2) {
    if (column(in + step) != own) {
      out = in + step;
      break;
    }
    in += step;
  }
  while (out - in > 1) {
    const std::size_t mid = in + (out - in) / 2;
    (column(mid) == own ? in : out) = mid;
  }
  const std::size_t j = out;
  length = j - i;
  // What the next bucket reads first, fetched while this one is looked at: X where its end is
  // looked for, and the values of its last stretch.
  if (j + length <= last) {
    __builtin_prefetch(u.x + j + length - 1);
    const double* tail = u.y + j + length;
    for (std::size_t line = 0; line < 64; line += 8) __builtin_prefetch(tail - line);
  }
  Stretches(u, i, j, stretches);
  double low = stretches.front().low, high = stretches.front().high;
  for (const Stretch& s : stretches) {
    low = std::min(low, s.low);
    high = std::max(high, s.high);
  }
  auto normalised = [&](double v) { return (v - u.yMin) / u.ySpan; };
  auto near = [&](double v) {
    return (std::fabs(v) + std::fabs(u.yMin) + std::fabs(u.ySpan)) * 1e-12;
  };
  const double nearLow = near(low), nearHigh = near(high);
  std::size_t lowFrom = j, highFrom = j;
  for (const Stretch& s : stretches) {
    if (lowFrom == j && s.low <= low + nearLow) lowFrom = s.from;
    if (highFrom == j && s.high >= high - nearHigh) highFrom = s.from;
    if (lowFrom < j && highFrom < j) break;
  }
  kept = 0;
  keep[kept++] = FirstAlike(u.y, lowFrom, j, low, false, nearLow, normalised);
  keep[kept++] = FirstAlike(u.y, highFrom, j, high, true, nearHigh, normalised);
  keep[kept++] = i;
  keep[kept++] = j - 1;
  std::sort(keep, keep + kept);
  kept = static_cast<int>(std::unique(keep, keep + kept) - keep);
  return j;
}

}  // namespace

std::size_t PlotDataReducer::BucketEnd(const std::vector<double>& along, std::size_t i,
                                       std::size_t last, double origin, double stride, bool grid) {
  std::size_t j = i + 1;
  if (grid) {
    const double column = std::floor((along[i] - origin) / stride + 0.5);
    // A value well inside the column's extent (by far more than the rounding of the division
    // can move it) is in the column without dividing; one near an edge, or not a number, is
    // placed as always.
    const double low = origin + (column - 0.5) * stride;
    const double high = origin + (column + 0.5) * stride;
    const double margin =
        (std::fabs(low) + std::fabs(high) + std::fabs(origin) + std::fabs(stride)) * 1e-12;
    const double inLow = low + margin, inHigh = high - margin;
    for (; j <= last; ++j) {
#if defined(__SSE2__)
      // Two values at a time while both are well inside.
      const __m128d lowest = _mm_set1_pd(inLow), highest = _mm_set1_pd(inHigh);
      auto inside = [&](std::size_t k) {
        const __m128d a = _mm_loadu_pd(along.data() + k);
        return _mm_and_pd(_mm_cmpgt_pd(a, lowest), _mm_cmplt_pd(a, highest));
      };
      for (; j + 3 <= last; j += 4)
        if (_mm_movemask_pd(_mm_and_pd(inside(j), inside(j + 2))) != 3) break;
      for (; j + 1 <= last; j += 2)
        if (_mm_movemask_pd(inside(j)) != 3) break;
      if (j > last) break;
#endif
      const double a = along[j];
      if (a > inLow && a < inHigh) continue;
      if (std::floor((a - origin) / stride + 0.5) != column) break;
    }
  } else {
    const double base = along[i];
    while (j <= last && std::fabs(along[j] - base) < stride) ++j;
  }
  return j;
}

bool PlotDataReducer::IsRegressionTestMode() {
  IDesktop* desktop = GetGlobalIDesktop();
  IReportSetupTestApp* app = desktop != nullptr ? desktop->GetReportSetupTestApp() : nullptr;
  return app != nullptr && app->IsRegressionTestMode();
}

int PlotDataReducer::GetScreenWidth(int channel) {
  if (IsRegressionTestMode()) {
    VelDebug(channel, 2,
             L"Using fixed size screen resolution of %d for regression testing in "
             L"PlotDataReducer\n",
             kRegressionScreenWidth);
    return kRegressionScreenWidth;
  }
  return GetDeviceCaps(nullptr, HORZRES);
}

double PlotDataReducer::BucketCount(const DataReductionConfig& config, int screenWidth,
                                    bool reducible) {
  const double screen = std::ceil(screenWidth * config.m_ratio);
  if (!reducible || !(config.m_pixelColumns >= 1.0)) return screen;
  // The view's own pixel columns, also where they are more than the screen gives: a window
  // across two monitors or a picture larger than the screen needs a bucket per column. A count
  // a rounding away from a whole number of columns is that number.
  return std::ceil(config.m_pixelColumns * (1.0 - 1e-9));
}

bool PlotDataReducer::Reduce(DataReductionResult& result, long offset,
                             const DataReductionConfig& config, const std::vector<double>& x,
                             const std::vector<double>& y, std::size_t first, std::size_t last,
                             bool reducible, LastBucket* lastBucket,
                             const Unnormalised* unnormalised) {
  result.Clear();
  if (lastBucket != nullptr) *lastBucket = LastBucket{};
  if (!KX_ASSERT(last >= first && "the run ends after it starts")) return false;
  if (!KX_ASSERT(last + 1 <= x.size() && "the run ends inside its vectors")) return false;
  if (x.empty()) return false;
  if (!KX_ASSERT(x.size() == y.size() && "X and Y of a run have the same length")) return false;

  Rect r{config.m_visibleXMin, config.m_visibleXMax, config.m_visibleYMin, config.m_visibleYMax};
  Widen(r.xMin, r.xMax);
  Widen(r.yMin, r.yMax);
  const double buckets = BucketCount(config, GetScreenWidth(kPlotDataReducerChannel), reducible);
  const double strideX = (r.xMax - r.xMin) / buckets;
  const double strideY = (r.yMax - r.yMin) / buckets;
  // A stride that is not positive and finite (an inverted or NaN camera, a ratio that is not
  // positive) would make buckets that take no point: the walk would never end.
  if (!KX_ASSERT(r.xMax > r.xMin && "visible X range positive")) return false;
  if (!KX_ASSERT(r.yMax > r.yMin && "visible Y range positive")) return false;
  if (!KX_ASSERT(buckets >= 1 && std::isfinite(buckets) && "bucket count positive and finite"))
    return false;
  if (!KX_ASSERT(strideX > 0 && std::isfinite(strideX) && strideY > 0 && std::isfinite(strideY) &&
                 "strides positive and finite"))
    return false;

  // A curve reduced along X alone is cut to the visible X range only: its buckets keep their
  // extremes wherever they lie, and the view clips them. Cut at the Y edges too, a dense curve
  // under a Y zoom would fall into many short pieces that no longer draw as one band.
  const Rect clip = reducible ? Rect{r.xMin, r.xMax, -HUGE_VAL, HUGE_VAL} : r;

  // No more than the run can emit, whatever the zoom.
  const double runLength = static_cast<double>(last - first + 1);
  result.m_x.reserve(static_cast<std::size_t>(std::min(buckets, runLength)));
  result.m_y.reserve(static_cast<std::size_t>(std::min(buckets, runLength)));

  Walk walk(result, offset);
  if (unnormalised != nullptr && reducible) {
    // The run lies inside the visible X range: every bucket starts inside, the walk is one
    // segment.
    walk.Begin();
    std::size_t keep[4];
    int kept = 0;
    std::vector<Stretch> stretches;
    std::size_t length = 0;
    for (std::size_t i = first; i <= last;) {
      if (lastBucket != nullptr && i > first) *lastBucket = {i, result.m_x.size()};
      const std::size_t next = UnnormalisedBucket(*unnormalised, r.xMin, strideX, i, last, length,
                                                  stretches, keep, kept);
      for (int k = 0; k < kept; ++k) walk.Emit(keep[k], *unnormalised);
      i = next;
    }
    walk.Close();
    return true;
  }
  bool alongX = true;
  std::size_t i = first;
  std::size_t keep[4];
  int kept = 0;
  bool allInside = lastBucket != nullptr;  // every bucket so far started inside
  for (;;) {
    const std::size_t clipStart = i;
    std::size_t stop = i;
    if (!Clip(clip, x, y, i, last, stop)) {
      // Where the curve leaves the rectangle for good.
      if (i != first && walk.IsOpen()) walk.Emit(i, x, y);
      break;
    }
    if (clipStart == first && !walk.IsOpen() && result.startIdxOfSegs.empty()) walk.Begin();
    // Only a clip that passed points emits its stop (the last point outside, from which the
    // curve enters); one that stopped where it started leaves that point to the bucket.
    if (stop > clipStart) {
      if (clipStart != first) {
        // The curve left the rectangle at clipStart and comes back after stop.
        walk.Emit(clipStart, x, y);
        walk.Close();
        walk.Begin();
      }
      walk.Emit(stop, x, y);
      i = stop + 1;
    } else {
      i = stop;
    }
    if (i > last) break;
    allInside = allInside && stop == clipStart && clip.OutCode(x[i], y[i]) == 0;
    if (allInside && alongX && i > first) *lastBucket = {i, result.m_x.size()};
    const std::size_t next = alongX
                                 ? Bucket(x, y, r.xMin, strideX, i, last, !reducible, keep, kept)
                                 : Bucket(y, x, r.yMin, strideY, i, last, !reducible, keep, kept);
    for (int k = 0; k < kept; ++k) walk.Emit(keep[k], x, y);
    if (!reducible) alongX = !alongX;
    i = next;
    if (i > last) break;
  }
  walk.Close();
  return true;
}
