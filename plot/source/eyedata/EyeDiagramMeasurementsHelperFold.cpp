// The fold of a transient eye into its hit counts when no mask is checked on the way.
//
// It counts what ComputeXBinCharacteristics and AddHitsBetween count: per fold and column, one
// hit in every row from the row of the column's lowest waveform value to that of its highest,
// the values being the column's samples and the waveform's interpolated values at its two
// edges. A row is a non-decreasing function of the value, so the row of a column's lowest value
// is the lowest row of its values, and a column can collect rows in place of values. The fold
// passes the samples and the column edges in time order and counts each column as soon as
// nothing more can reach it, with no per-fold arrays: with fewer samples than columns most
// columns lie inside one segment between two samples, span the rows of their two edges alone
// and are counted in a loop that keeps nothing else.
//
// Rows are found by multiplying: along a segment u(e) = u0 + e * du rows at edge e, a sample's
// as its value's distance from the lowest one times rows per value. Only a row within rounding
// distance of a row edge is found again as the per-column path finds it (the same divisions in the
// same order), so every count is the same as that path's.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

  Segment(const double* xs_, const double* ys_, std::size_t p_, std::size_t q_, double foldStart_,
          double width_, const RowOf& rows_)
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
};

// The columns of one fold as its edges are passed in time order: the column before the last
// edge passed is complete but for a sample whose time rounds into it, the one after it still
// open, the one after that holds samples whose times round into it before its edge is passed.
template <class RowOf>
struct FoldColumns {
  EyeDiagramBinAccumulator& accumulator;
  const RowOf& rows;
  int numXBins;
  unsigned edge = 0;          // the next edge to pass
  Rows closing, open, early;  // columns edge - 2, edge - 1 and edge

  FoldColumns(EyeDiagramBinAccumulator& accumulator_, const RowOf& rows_, int numXBins_)
      : accumulator(accumulator_), rows(rows_), numXBins(numXBins_) {}
  void Count(int column, const Rows& span) {
    if (column >= 0 && column < numXBins && span.hi != INT_MIN && span.hi < kOutOfFold)
      accumulator.AddHits(column, span.lo, span.hi);
  }
  void PassEdge(int row) {
    Count(static_cast<int>(edge) - 2, closing);
    closing = open;
    closing.Add(row);
    open = early;
    open.Add(row);
    early = Rows{};
    ++edge;
  }
  // PassEdge where no sample came since the last edge passed.
  void PassInnerEdge(int row) {
    Count(static_cast<int>(edge) - 2, closing);
    closing = open;
    closing.Add(row);
    open = Rows{};
    open.Add(row);
    ++edge;
  }
  // PassInnerEdge for the edges before `end` of one segment. A column whose two edges both lie
  // inside the segment holds no sample and spans the rows of its edges alone: from the third
  // edge on, while every row is a row of the grid, the loop keeps only those rows and counts
  // each column as the edge after its own closing edge is passed.
  void PassInnerEdges(unsigned end, const Segment<RowOf>& segment) {
    for (int k = 0; k < 2 && edge < end; ++k) PassInnerEdge(segment.RowAt(edge));
    std::int16_t* spans = accumulator.SpanEnds();
    const int numRows = rows.numRows;
    const auto inGrid = [numRows](int row) {
      return static_cast<unsigned>(row) < static_cast<unsigned>(numRows);
    };
    // Rows rise or fall along the segment: with its first and last within the grid, so is
    // every stepped row between them.
    const auto stepsInGrid = [&](double u) { return u > 0 && u < numRows; };
    if (edge < end && spans && segment.stepped && stepsInGrid(segment.u0 + edge * segment.du) &&
        stepsInGrid(segment.u0 + (end - 1) * segment.du) && inGrid(closing.lo) &&
        inGrid(closing.hi) && inGrid(open.lo) && open.lo == open.hi) {
      // The rows of the last two edges passed, and the closing column's span ends and the last
      // edge's row as offsets into the span ends (a row being numXBins of them).
      int before = closing.lo == open.lo ? closing.hi : closing.lo, last = open.lo;
      const std::ptrdiff_t stride = numXBins;
      std::ptrdiff_t lo = closing.lo * stride, hi = closing.hi * stride, at = last * stride;
      const double u0 = segment.u0, du = segment.du;
      const double low = segment.margin, high = 1 - segment.margin;
      unsigned e = edge;
      for (; e < end; ++e) {
        const double u = u0 + e * du;
        int row = static_cast<int>(u);
        const double inside = u - row;
        if (!(inside > low && inside < high)) {
          row = segment.DividedRowAt(e);
          if (!inGrid(row)) break;
        }
        std::int16_t* column = spans + (e - 2);
        ++column[lo];
        --column[hi + stride];
        const std::ptrdiff_t next = row * stride;
        lo = std::min(at, next);
        hi = std::max(at, next);
        at = next;
        before = last;
        last = row;
      }
      closing.lo = std::min(before, last), closing.hi = std::max(before, last);
      open.lo = open.hi = last;
      edge = e;
    }
    while (edge < end) PassInnerEdge(segment.RowAt(edge));
  }
  // False for a column more than one away from the open one (times not rising).
  bool AddSample(int column, int row) {
    const int openColumn = static_cast<int>(edge) - 1;
    if (column == openColumn)
      open.Add(row);
    else if (column == openColumn - 1)
      closing.Add(row);
    else if (column == openColumn + 1)
      early.Add(row);
    else
      return false;
    return true;
  }
  void Finish() {
    const int column = static_cast<int>(edge);
    Count(column - 2, closing);
    Count(column - 1, open);
    Count(column, early);
  }
};

}  // namespace

bool EyeDiagramMeasurementsHelper::FoldHitRows(EyeDiagramBinAccumulator& accumulator, double start,
                                               long numFolds) const {
  const unsigned numXBins = static_cast<unsigned>(accumulator.GetNumXBins());
  if (numXBins == 0) return true;
  const double* xs = m_data.m_xValues.data();
  const double* ys = m_data.m_yValues.data();
  const char* orders = m_data.m_pOrders->data();
  const std::size_t numOrders = m_data.m_pOrders->size();
  const std::size_t count = std::min(m_data.m_xValues.size(), m_data.m_yValues.size());
  auto usable = [&](std::size_t i) {
    return std::isfinite(xs[i]) && std::isfinite(ys[i]) && (i >= numOrders || orders[i] != 0);
  };
  const int numRows = m_params.GetNumYBins();
  auto exact = [this](double value) { return LevelRow(value); };
  using RowOf = RowFinder<decltype(exact)>;
  const RowOf rows{m_yMin, 1 / m_yBinHeight, kRowSlack * (numRows + 1), numRows, exact};
  const double ui = m_params.m_unitInterval;
  const int lastColumn = static_cast<int>(numXBins) - 1;
  unsigned cursor = 0;
  for (long k = 0; k < numFolds; ++k) {
    const double foldStart = start + k * ui;
    const double foldEnd = foldStart + ui;
    if (!(std::isfinite(foldStart) && std::isfinite(foldEnd) && foldEnd > foldStart)) continue;
    const double width = (foldEnd - foldStart) / numXBins;
    const double perTime = numXBins / (foldEnd - foldStart);
    auto edgeTime = [&](unsigned edge) { return foldStart + edge * width; };
    std::size_t i = cursor;
    std::size_t prev = kNone;
    // The last usable sample before the fold gives the waveform at the first edge.
    for (; i < count && !(xs[i] >= foldStart); ++i)
      if (usable(i)) prev = i;
    double prevTime = prev != kNone ? xs[prev] : -kInf;
    FoldColumns<RowOf> fold(accumulator, rows, static_cast<int>(numXBins));
    // A sample before `until` passes no edge and does not end the fold.
    double until = std::min(edgeTime(0), foldEnd);
    for (; i < count; ++i) {
      const double t = xs[i];
      const double y = ys[i];
      if (!usable(i)) continue;
      if (t < prevTime) return false;
      if (t >= until) {
        if (fold.edge <= numXBins && edgeTime(fold.edge) <= t) {
          if (prev == kNone) {
            // Before the first usable sample only an edge on it has a value.
            for (; fold.edge <= numXBins && edgeTime(fold.edge) <= t;)
              fold.PassEdge(edgeTime(fold.edge) == t ? rows.Of(y) : kNoRow);
          } else if (fold.edge == numXBins || edgeTime(fold.edge + 1) > t) {
            // One edge in the segment, the usual case with more samples than columns.
            fold.PassEdge(rows.Of(At(xs, ys, prev, i, edgeTime(fold.edge))));
          } else {
            // Many edges: count them first (their times rise), then pass them with no sample
            // between them.
            const double estimate = (t - foldStart) * perTime + 1;
            unsigned end = fold.edge + 2;
            if (estimate > end)
              end = static_cast<unsigned>(std::min<double>(estimate, numXBins + 1));
            while (end <= numXBins && edgeTime(end) <= t) ++end;
            while (end > fold.edge + 2 && edgeTime(end - 1) > t) --end;
            const Segment<RowOf> segment(xs, ys, prev, i, foldStart, width, rows);
            fold.PassEdge(segment.RowAt(fold.edge));
            fold.PassInnerEdges(end, segment);
          }
        }
        if (t >= foldEnd) break;
        until = fold.edge <= numXBins ? std::min(edgeTime(fold.edge), foldEnd) : foldEnd;
      }
      const int column = std::min(static_cast<int>((t - foldStart) * perTime), lastColumn);
      if (!fold.AddSample(column, rows.Of(y))) return false;
      prev = i;
      prevTime = t;
    }
    // The next fold starts from the last usable sample before its start.
    const std::size_t next = prev != kNone ? prev : i;
    if (next > cursor) cursor = static_cast<unsigned>(std::min<std::size_t>(next, count));
    fold.Finish();
    accumulator.EndFold();
  }
  return true;
}
