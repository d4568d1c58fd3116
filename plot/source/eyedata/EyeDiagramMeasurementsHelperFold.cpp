// The fold of a transient eye into its hit counts when no mask is checked on the way.
//
// It counts what ComputeXBinCharacteristics and AddHitsBetween count: per fold and column, one
// hit in every row from the row of the column's lowest waveform value to that of its highest,
// the values being the column's samples and the waveform's interpolated values at its two
// edges. A row is a non-decreasing function of the value, so the row of a column's lowest value
// is the lowest row of its values, and a column can collect rows in place of values. The fold
// passes the samples and the column edges in time order, keeping the row of each edge and the
// lowest and highest row of each column's samples, and counts every column's span when the fold
// ends; no value array is filled per fold.
//
// Rows are found by multiplying: along a segment u(e) = u0 + e * du rows at edge e, a sample's
// as its value's distance from the lowest one times rows per value. Only a row within rounding
// distance of a row edge is found again as the per-column path finds it (the same divisions in the
// same order), so every count is the same as that path's.
#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A value that is not a number adds nothing to its column; an infinite one leaves its column
// out of the fold.
constexpr int kNoRow = INT_MIN;
constexpr int kOutOfFold = INT_MAX - 1;
// How far a row stepped along a segment may lie from the one the per-column path divides out,
// relative to the magnitudes that enter either (in rows): 64 units in the last place, many
// times the few that each rounds by.
constexpr double kStepSlack = 64 * kEpsilon;
// How far a row found by multiplying a value's distance from the lowest one may lie from the
// one LevelRow divides out, relative to the grid's rows: as LevelRowByProduct allows.
constexpr double kRowSlack = 1e-12;

double At(const double* xs, const double* ys, std::size_t p, std::size_t q, double t) {
  if (xs[q] == xs[p]) return ys[q];
  return ys[p] + (ys[q] - ys[p]) * ((t - xs[p]) / (xs[q] - xs[p]));
}

// Rows of values, kNoRow and kOutOfFold for values that are not finite. A row is found by
// multiplying and taken where the product lies farther than `slack` rows from a row edge (the
// product differs from the quotient by a few units in its last place, and slack is many times
// that at the top row); nearer, `exact` divides as LevelRow does.
template <class Exact>
struct RowFinder {
  double yMin, perRow, slack;
  int numRows;
  Exact exact;

  int Of(double value) const {
    const double u = (value - yMin) * perRow;
    if (u > 0 && u < numRows) {
      const int row = static_cast<int>(u);
      const double inside = u - row;
      if (inside > slack && inside < 1 - slack) return row;
    }
    if (!std::isfinite(value)) return std::isnan(value) ? kNoRow : kOutOfFold;
    return exact(value);
  }
};

// The rows of one column: none yet while hi is INT_MIN.
struct Rows {
  int lo = INT_MAX;
  int hi = INT_MIN;

  void Add(int row) {
    if (row == kNoRow) return;
    lo = std::min(lo, row);
    hi = std::max(hi, row);
  }
};

// One segment of the waveform, from sample p to sample q (p before q), within one fold from
// foldStart of columns `width` long: rows at its column edges, stepped along it.
template <class RowOf>
struct Segment {
  const double* xs;
  const double* ys;
  std::size_t p, q;
  double foldStart, width;
  const RowOf& rows;
  double u0 = 0, du = 0, margin = 1;
  bool stepped = false;

  [[gnu::always_inline]] Segment(const double* xs_, const double* ys_, std::size_t p_,
                                 std::size_t q_, double foldStart_, double width_,
                                 const RowOf& rows_)
      : xs(xs_), ys(ys_), p(p_), q(q_), foldStart(foldStart_), width(width_), rows(rows_) {
    const double x0 = xs[p];
    const double x1 = xs[q];
    const double y0 = ys[p];
    const double y1 = ys[q];
    const double dx = x1 - x0;
    const double rowsPerTime = (y1 - y0) / dx * rows.perRow;
    u0 = (y0 - rows.yMin) * rows.perRow + (foldStart - x0) * rowsPerTime;
    du = width * rowsPerTime;
    // Both paths round the edge's time, the segment's fraction, value and row: a few units in
    // the last place of the magnitudes that enter them, in rows; many times that is the margin.
    // An edge of the segment lies at most x1 - foldStart + width after foldStart; a time's
    // rounding moves the row by the rows the segment crosses in that time.
    const double rowSpan = std::abs(y1 - y0) * rows.perRow;
    const double times = 2 * std::abs(foldStart) + std::abs(x0) + 2 * std::abs(x1) + width;
    margin = kStepSlack *
             (times * std::abs(rowsPerTime) + rowSpan +
              (std::abs(y0) + std::abs(y1) + std::abs(rows.yMin)) * rows.perRow + rows.numRows + 1);
    stepped = dx > 0 && std::isfinite(u0) && std::isfinite(du) && margin < 0.25;
  }
  double EdgeTime(unsigned edge) const { return foldStart + edge * width; }
  int RowAt(unsigned edge) const {
    const double u = u0 + edge * du;
    if (stepped && u > 0 && u < rows.numRows) {
      const int row = static_cast<int>(u);
      const double inside = u - row;
      if (inside > margin && inside < 1 - margin) return row;
    }
    return DividedRowAt(edge);
  }
  // The row as the per-column path finds it, kept out of the stepping loops.
  [[gnu::noinline]] int DividedRowAt(unsigned edge) const {
    return rows.Of(At(xs, ys, p, q, EdgeTime(edge)));
  }
  // The rows of edges `from` .. end - 1 into out[from] .. out[end - 1]; false where one of
  // them is not a row of the grid. Rows rise or fall along the segment: with its first and last
  // stepped rows within the grid, so is every one between.
  bool EdgeRows(int* out, unsigned from, unsigned end) const {
    const auto inGrid = [this](double u) { return u > 0 && u < rows.numRows; };
    bool allInGrid = true;
    if (!(stepped && inGrid(u0 + from * du) && inGrid(u0 + (end - 1) * du))) {
      for (unsigned e = from; e < end; ++e) {
        out[e] = RowAt(e);
        allInGrid = allInGrid && InGrid(out[e]);
      }
      return allInGrid;
    }
    const double low = margin, high = 1 - margin;
    double at = from;  // e as a double, stepped exactly
    for (unsigned e = from; e < end; ++e, at += 1) {
      const double u = u0 + at * du;
      const int row = static_cast<int>(u);
      const double inside = u - row;
      if (inside > low && inside < high) {
        out[e] = row;
      } else {
        out[e] = DividedRowAt(e);
        allInGrid = allInGrid && InGrid(out[e]);
      }
    }
    return allInGrid;
  }
  // EdgeRows where every row is stepped, with no call: false, leaving some rows written, where
  // one of them is not. Two edges at a time, each row found as EdgeRows finds it.
  bool StepRows(int* out, unsigned from, unsigned end) const {
    const auto inGrid = [this](double u) { return u > 0 && u < rows.numRows; };
    if (!(stepped && inGrid(u0 + from * du) && inGrid(u0 + (end - 1) * du))) return false;
    const __m128d start = _mm_set1_pd(u0), step = _mm_set1_pd(du);
    const __m128d low = _mm_set1_pd(margin), high = _mm_set1_pd(1 - margin);
    const __m128d two = _mm_set1_pd(2);
    __m128d at = _mm_set_pd(from + 1.0, from);  // edges e and e + 1, stepped exactly
    unsigned e = from;
    for (; end - e >= 2; e += 2, at = _mm_add_pd(at, two)) {
      const __m128d u = _mm_add_pd(start, _mm_mul_pd(at, step));
      const __m128i row = _mm_cvttpd_epi32(u);
      const __m128d inside = _mm_sub_pd(u, _mm_cvtepi32_pd(row));
      if (_mm_movemask_pd(_mm_and_pd(_mm_cmpgt_pd(inside, low), _mm_cmplt_pd(inside, high))) != 3)
        return false;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + e), row);
    }
    if (e < end) {
      const double u = u0 + static_cast<double>(e) * du;
      const int row = static_cast<int>(u);
      const double inside = u - row;
      if (!(inside > margin && inside < 1 - margin)) return false;
      out[e] = row;
    }
    return true;
  }
  bool InGrid(int row) const {
    return static_cast<unsigned>(row) < static_cast<unsigned>(rows.numRows);
  }
};

// Folds the samples into the accumulator's span ends one fold after another. While a fold's
// samples are passed it keeps the row of each column edge the waveform reaches (kNoRow where it
// reaches none) and per column the lowest and highest row of its samples (INT_MAX and INT_MIN
// where it has none); when they have been passed it counts each column's span. A sample's column
// is the one its time multiplies out to, whichever edges have been passed, so a time that rounds
// across an edge lands where the per-column path puts it.
template <class RowOf>
class HitRowFold {
 public:
  HitRowFold(const double* xs, const double* ys, const char* orders, std::size_t numOrders,
             std::size_t count, const RowOf& rows, unsigned numXBins)
      : m_xs(xs),
        m_ys(ys),
        m_orders(orders),
        m_numOrders(numOrders),
        m_count(count),
        m_rows(rows),
        m_numXBins(numXBins),
        m_numRows(static_cast<unsigned>(rows.numRows)),
        m_edgeRows(numXBins + 1, kNoRow),
        m_sampleRows(numXBins),
        // Every sample flagged: then the loop over a fold's samples reads no flags.
        m_allFlagged(numOrders >= count && std::memchr(orders, 0, count) == nullptr) {}

  // Counts the fold [foldStart, foldEnd) into the accumulator's span ends; false, with some
  // columns counted, where a usable sample's time falls back.
  bool Fold(EyeDiagramBinAccumulator& accumulator, double foldStart, double foldEnd) {
    return m_allFlagged ? FoldSamples<true>(accumulator, foldStart, foldEnd)
                        : FoldSamples<false>(accumulator, foldStart, foldEnd);
  }

 private:
  // The edges of one fold: `edge` is the next one to pass, at `edgeAt`.
  struct Edges {
    double foldStart, foldEnd, width, perTime;
    unsigned edge;
    double edgeAt;

    double Time(unsigned e) const { return foldStart + e * width; }
  };

  bool Usable(std::size_t i) const {
    return std::isfinite(m_xs[i]) && std::isfinite(m_ys[i]) &&
           (i >= m_numOrders || m_orders[i] != 0);
  }
  [[gnu::noinline]] int DividedRow(double value) const { return m_rows.Of(value); }
  int Row(double value) const {
    const double u = (value - m_rows.yMin) * m_rows.perRow;
    if (u > 0 && u < m_rows.numRows) {
      const int row = static_cast<int>(u);
      if (std::abs(u - row - 0.5) < 0.5 - m_rows.slack) return row;
    }
    return DividedRow(value);
  }

  // Passes the edges up to time xs[i] (not before the next edge's), sample i being usable and
  // `prev` the usable sample before it in the fold or the last before the fold (kNone: none).
  [[gnu::noinline]] void PassEdges(Edges& edges, std::size_t prev, std::size_t i) {
    const double* xs = m_xs;
    const double* ys = m_ys;
    const unsigned numXBins = m_numXBins;
    int* edgeRows = m_edgeRows.data();
    const double t = xs[i];
    unsigned edge = edges.edge;
    if (prev == kNone) {
      // Before the first usable sample only an edge on it has a value.
      for (; edge <= numXBins && edges.Time(edge) <= t; ++edge)
        edgeRows[edge] = edges.Time(edge) == t ? Row(ys[i]) : kNoRow;
      m_offGrid = true;
    } else if (edge == numXBins || edges.Time(edge + 1) > t) {
      // One edge in the segment, the usual case with more samples than columns.
      edgeRows[edge] = Row(At(xs, ys, prev, i, edges.edgeAt));
      m_offGrid = m_offGrid || static_cast<unsigned>(edgeRows[edge]) >= m_numRows;
      ++edge;
    } else {
      // Many edges: count them first (their times rise), then step along the segment.
      const double estimate = (t - edges.foldStart) * edges.perTime + 1;
      unsigned end = edge + 2;
      if (estimate > end) end = static_cast<unsigned>(std::min<double>(estimate, numXBins + 1));
      while (end <= numXBins && edges.Time(end) <= t) ++end;
      while (end > edge + 2 && edges.Time(end - 1) > t) --end;
      const Segment<RowOf> segment(xs, ys, prev, i, edges.foldStart, edges.width, m_rows);
      if (!segment.EdgeRows(edgeRows, edge, end)) m_offGrid = true;
      edge = end;
    }
    edges.edge = edge;
    edges.edgeAt = edges.Time(edge);
  }

  // Where the sample loop of a fold stands: the next sample, the last usable one and its time,
  // the time from which a sample passes an edge or ends the fold, and the next edge.
  // (prevTime and until are kept apart: side by side, the compiler packs them into one
  // vector register that the sample loop passes through memory.)
  struct Run {
    std::size_t i;
    double prevTime;
    std::size_t prev;
    double until;
    unsigned edge;
    double edgeAt;
  };

  // Takes usable samples whose rows lie well within a row of the grid, and the edges up to them
  // where the line from the sample before has such rows: with more samples than columns, or
  // fewer, nearly all of them. It stops at a sample it leaves to FoldSamples. It makes no call,
  // so that it keeps every term in a register.
  template <bool kAllFlagged>
  [[gnu::noinline]] void TakeSamples(Run& run, const Edges& edges) {
    const double* xs = m_xs;
    const double* ys = m_ys;
    const std::size_t count = m_count;
    const unsigned numXBins = m_numXBins;
    const int lastColumn = static_cast<int>(numXBins) - 1;
    int* edgeRows = m_edgeRows.data();
    ColumnRows* sampleRows = m_sampleRows.data();
    // A value's row u is taken where u - slack and u + slack have one whole part and it is a
    // row of the grid: no row edge lies within slack of u. (A value out of the int range
    // converts to INT_MIN, NaN too. Below slack, the truncation toward zero gives row 0, the
    // row the division gives a value at or within rounding below the lowest.)
    const unsigned numRows = m_numRows;
    const double yMin = m_rows.yMin, perRow = m_rows.perRow;
    const double slack = m_rows.slack;
    const auto rowWellInside = [numRows, slack](double u, int& row) {
      row = _mm_cvttsd_si32(_mm_set_sd(u - slack));
      return static_cast<unsigned>(row) < numRows && row == _mm_cvttsd_si32(_mm_set_sd(u + slack));
    };
    const double foldStart = edges.foldStart, foldEnd = edges.foldEnd;
    const double width = edges.width, perTime = edges.perTime;
    std::size_t i = run.i, prev = run.prev;
    double prevTime = run.prevTime, until = run.until, edgeAt = run.edgeAt;
    unsigned edge = run.edge;
    for (; i < count; ++i) {
      const double t = xs[i];
      if (!(t >= prevTime)) break;
      if (!kAllFlagged && i < m_numOrders && m_orders[i] == 0) break;
      const double y = ys[i];
      const double u = (y - yMin) * perRow;
      int row = 0;
      if (!rowWellInside(u, row)) break;
      if (!(t < until)) {
        if (!(t < foldEnd && prev != kNone && edge < numXBins)) break;
        const double nextAt = foldStart + (edge + 1) * width;
        if (nextAt > t) {
          // One edge in the segment, the usual case with more samples than columns.
          const double x0 = xs[prev];
          const double y0 = ys[prev];
          const double v = x0 == t ? y : y0 + (y - y0) * ((edgeAt - x0) / (t - x0));
          const double ue = (v - yMin) * perRow;
          int edgeRow = 0;
          if (!rowWellInside(ue, edgeRow)) break;
          edgeRows[edge++] = edgeRow;
          edgeAt = nextAt;
        } else {
          // Many edges: count them first (their times rise), then step along the segment.
          const double estimate = (t - foldStart) * perTime + 1;
          unsigned end = edge + 2;
          if (estimate > end) end = static_cast<unsigned>(std::min<double>(estimate, numXBins + 1));
          while (end <= numXBins && foldStart + end * width <= t) ++end;
          while (end > edge + 2 && foldStart + (end - 1) * width > t) --end;
          const Segment<RowOf> segment(xs, ys, prev, i, foldStart, width, m_rows);
          if (!segment.StepRows(edgeRows, edge, end)) break;
          edge = end;
          edgeAt = foldStart + edge * width;
        }
        until = edge <= numXBins ? std::min(edgeAt, foldEnd) : foldEnd;
      }
      sampleRows[std::min(static_cast<int>((t - foldStart) * perTime), lastColumn)].Add(row);
      prev = i;
      prevTime = t;
    }
    run = Run{
        .i = i, .prevTime = prevTime, .prev = prev, .until = until, .edge = edge, .edgeAt = edgeAt};
  }

  template <bool kAllFlagged>
  bool FoldSamples(EyeDiagramBinAccumulator& accumulator, double foldStart, double foldEnd) {
    const double* xs = m_xs;
    const double* ys = m_ys;
    const std::size_t count = m_count;
    const unsigned numXBins = m_numXBins;
    const int lastColumn = static_cast<int>(numXBins) - 1;
    ColumnRows* sampleRows = m_sampleRows.data();
    const double perTime = numXBins / (foldEnd - foldStart);
    Edges edges{foldStart, foldEnd, (foldEnd - foldStart) / numXBins, perTime, 0, foldStart};
    std::size_t i = m_cursor;
    std::size_t prev = kNone;
    // The last usable sample before the fold gives the waveform at the first edge.
    for (; i < count && !(xs[i] >= foldStart); ++i)
      if (Usable(i)) prev = i;
    // The samples in the fold do not fall back before its start or their predecessor.
    double prevTime = foldStart;
    // A sample from prevTime and before `until` passes no edge and does not end the fold.
    double until = std::min(edges.edgeAt, foldEnd);
    Run run{.i = i,
            .prevTime = prevTime,
            .prev = prev,
            .until = until,
            .edge = 0,
            .edgeAt = edges.edgeAt};
    for (;;) {
      TakeSamples<kAllFlagged>(run, edges);
      i = run.i;
      prev = run.prev;
      prevTime = run.prevTime;
      edges.edge = run.edge;
      edges.edgeAt = run.edgeAt;
      if (i == count) break;
      // Any other sample: not usable, falling back, passing edges, ending the fold, or with a
      // row to divide out.
      const double t = xs[i];
      if (!Usable(i)) {
        ++run.i;
        continue;
      }
      if (t < prevTime) return false;
      if (edges.edge <= numXBins && edges.edgeAt <= t) PassEdges(edges, prev, i);
      if (t >= foldEnd) break;
      const int row = Row(ys[i]);
      sampleRows[std::min(static_cast<int>((t - foldStart) * perTime), lastColumn)].Add(row);
      run = Run{.i = i + 1,
                .prevTime = t,
                .prev = i,
                .until = edges.edge <= numXBins ? std::min(edges.edgeAt, foldEnd) : foldEnd,
                .edge = edges.edge,
                .edgeAt = edges.edgeAt};
    }
    // The next fold starts from the last usable sample before its start.
    const std::size_t next = prev != kNone ? prev : i;
    if (next > m_cursor) m_cursor = std::min(next, count);
    // A fold that the samples pass reaches every column; one where they end, the columns up to
    // its last edge passed or its last sample, whichever is later.
    unsigned reach = numXBins;
    if (i == count) {
      reach = std::min(edges.edge, numXBins);
      if (prev != kNone && xs[prev] >= foldStart) {
        const int column = std::min(static_cast<int>((xs[prev] - foldStart) * perTime), lastColumn);
        reach = std::max(reach, static_cast<unsigned>(column + 1));
      }
    }
    for (unsigned e = edges.edge; e <= reach; ++e) {
      m_edgeRows[e] = kNoRow;
      m_offGrid = true;
    }
    Count(accumulator, reach);
    return true;
  }

  // Counts columns 0 .. reach - 1 and leaves every column empty for the next fold.
  void Count(EyeDiagramBinAccumulator& accumulator, unsigned reach) {
    const bool offGrid = m_offGrid;
    m_offGrid = false;
    if (!accumulator.SpanEnds()) {
      for (unsigned c = 0; c < reach; ++c) CountColumn(accumulator, c);
      return;
    }
    // Most folds have a row of the grid at every edge. Where one has not (before the first
    // sample, past the last, or at a fold's end that a time rounds past), only the columns
    // beside such an edge take the row-by-row path.
    if (offGrid)
      CountSpans<true>(accumulator, reach);
    else
      CountSpans<false>(accumulator, reach);
  }

  // Counts each column as its span ends: from the lowest to the highest row of its edges and
  // samples; with kCheckEdges, a column beside an edge without a row of the grid as CountColumn
  // counts it.
  template <bool kCheckEdges>
  void CountSpans(EyeDiagramBinAccumulator& accumulator, unsigned reach) {
    const int* edgeRows = m_edgeRows.data();
    ColumnRows* sampleRows = m_sampleRows.data();
    std::int16_t* spans = accumulator.SpanEnds();
    const std::ptrdiff_t stride = m_numXBins;
    unsigned c = 0;
    if (!kCheckEdges) c = CountFourAtATime(spans, reach);
    int right = edgeRows[c];
    for (; c < reach; ++c) {
      const int left = right;
      right = edgeRows[c + 1];
      if (kCheckEdges && !(InGrid(left) && InGrid(right))) {
        CountColumn(accumulator, c);
        continue;
      }
      // Whether the waveform rises or falls across a column follows the noise on it, which
      // no branch predictor learns: the edges' order is taken by arithmetic (both rows lie in
      // the grid, so the difference does not overflow).
      const int fall = (right - left) & ((right - left) >> 31);
      const int lo = std::min(left + fall, sampleRows[c].lo);
      const int hi = std::max(right - fall, sampleRows[c].hi);
      ++spans[lo * stride + c];
      --spans[(hi + 1) * stride + c];
      sampleRows[c] = ColumnRows{};
    }
  }

  // Counts columns 0 .. 4k - 1 (4k <= reach) as CountSpans does, every row of their edges
  // being one of the grid, and returns 4k: their rows are ordered four columns at a time.
  unsigned CountFourAtATime(std::int16_t* spans, unsigned reach) {
    static_assert(sizeof(ColumnRows) == 2 * sizeof(int) && offsetof(ColumnRows, lo) == 0,
                  "two columns' rows, lo before hi, fill 16 bytes");
    const int* edgeRows = m_edgeRows.data();
    auto* sampleRows = reinterpret_cast<__m128i*>(m_sampleRows.data());
    const std::ptrdiff_t stride = m_numXBins;
    const auto min = [](__m128i a, __m128i b) {
      const __m128i greater = _mm_cmpgt_epi32(a, b);
      return _mm_or_si128(_mm_and_si128(greater, b), _mm_andnot_si128(greater, a));
    };
    const auto max = [](__m128i a, __m128i b) {
      const __m128i greater = _mm_cmpgt_epi32(a, b);
      return _mm_or_si128(_mm_and_si128(greater, a), _mm_andnot_si128(greater, b));
    };
    const __m128i empty = _mm_set_epi32(INT_MIN, INT_MAX, INT_MIN, INT_MAX);
    const __m128i one = _mm_set1_epi32(1);
    alignas(16) int low[4], past[4];
    unsigned c = 0;
    for (; reach - c >= 4; c += 4) {
      const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(edgeRows + c));
      const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(edgeRows + c + 1));
      // Columns c, c + 1 and c + 2, c + 3 as (lo, hi) pairs, parted into their los and his.
      const __m128 first = _mm_castsi128_ps(_mm_loadu_si128(sampleRows + c / 2));
      const __m128 second = _mm_castsi128_ps(_mm_loadu_si128(sampleRows + c / 2 + 1));
      const __m128i los = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
      const __m128i his = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
      _mm_store_si128(reinterpret_cast<__m128i*>(low), min(min(left, right), los));
      _mm_store_si128(reinterpret_cast<__m128i*>(past),
                      _mm_add_epi32(max(max(left, right), his), one));
      _mm_storeu_si128(sampleRows + c / 2, empty);
      _mm_storeu_si128(sampleRows + c / 2 + 1, empty);
      for (int k = 0; k < 4; ++k) {
        ++spans[low[k] * stride + c + k];
        --spans[past[k] * stride + c + k];
      }
    }
    return c;
  }

  // Counts column c from whichever of its edges and samples have a row, leaving it out where
  // one lies out of the fold, and empties it.
  [[gnu::noinline]] void CountColumn(EyeDiagramBinAccumulator& accumulator, unsigned c) {
    Rows span;
    span.Add(m_edgeRows[c]);
    span.Add(m_edgeRows[c + 1]);
    ColumnRows& samples = m_sampleRows[c];
    if (samples.hi != INT_MIN) {
      span.Add(samples.lo);
      span.Add(samples.hi);
    }
    if (span.hi != INT_MIN && span.hi < kOutOfFold)
      accumulator.AddHits(static_cast<int>(c), span.lo, span.hi);
    samples = ColumnRows{};
  }
  bool InGrid(int row) const { return static_cast<unsigned>(row) < m_numRows; }

  // The rows of a column's samples: none while hi is INT_MIN.
  struct ColumnRows {
    int lo = INT_MAX;
    int hi = INT_MIN;

    void Add(int row) {
      lo = std::min(lo, row);
      hi = std::max(hi, row);
    }
  };

  const double* m_xs;
  const double* m_ys;
  const char* m_orders;
  std::size_t m_numOrders;
  std::size_t m_count;
  const RowOf& m_rows;
  unsigned m_numXBins;
  unsigned m_numRows;
  std::vector<int> m_edgeRows;
  std::vector<ColumnRows> m_sampleRows;
  bool m_allFlagged;
  bool m_offGrid = false;    // an edge of the fold has no row of the grid
  std::size_t m_cursor = 0;  // the last usable sample before the next fold, or its first
};

}  // namespace

bool EyeDiagramMeasurementsHelper::FoldHitRows(EyeDiagramBinAccumulator& accumulator, double start,
                                               long numFolds) const {
  const unsigned numXBins = static_cast<unsigned>(accumulator.GetNumXBins());
  if (numXBins == 0) return true;
  const int numRows = m_params.GetNumYBins();
  auto exact = [this](double value) { return LevelRow(value); };
  using RowOf = RowFinder<decltype(exact)>;
  const RowOf rows{m_yMin, 1 / m_yBinHeight, kRowSlack * (numRows + 1), numRows, exact};
  HitRowFold<RowOf> fold(m_data.m_xValues.data(), m_data.m_yValues.data(), m_data.m_pOrders->data(),
                         m_data.m_pOrders->size(),
                         std::min(m_data.m_xValues.size(), m_data.m_yValues.size()), rows,
                         numXBins);
  const double ui = m_params.m_unitInterval;
  for (long k = 0; k < numFolds; ++k) {
    const double foldStart = start + k * ui;
    const double foldEnd = foldStart + ui;
    if (!(std::isfinite(foldStart) && std::isfinite(foldEnd) && foldEnd > foldStart)) continue;
    if (!fold.Fold(accumulator, foldStart, foldEnd)) return false;
    accumulator.EndFold();
  }
  return true;
}
