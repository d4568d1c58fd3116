// The fold of a transient eye into its hit counts when no mask is checked on the way.
//
// It counts what ComputeXBinCharacteristics and AddHitsBetween count: per fold and column, one
// hit in every row from the row of the column's lowest waveform value to that of its highest,
// the values being the column's samples and the waveform's interpolated values at its two
// edges. A row is a non-decreasing function of the value, so the row of a column's lowest value
// is the lowest row of its values, and a column can collect rows in place of values. The fold
// passes the samples and the column edges in time order and counts each column as soon as
// nothing more can reach it, with no per-fold arrays: with fewer samples than columns most
// columns lie inside one segment between two samples and get their two edges' rows alone.
//
// Rows are found by multiplying: along a segment u(e) = u0 + e * du rows at edge e, a sample's
// as its value's distance from the lowest one times rows per value. Only a row within rounding
// distance of a row edge is found again as the per-column path finds it (the same divisions in
// the same order), so every count is the same as that path's.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// A value that is not a number adds nothing to its column; an infinite one leaves its column
// out of the fold.
constexpr int kNoRow = INT_MIN;
constexpr int kOutOfFold = INT_MAX - 1;
// How far a row stepped along a segment may lie from the one the per-column path divides out,
// relative to the magnitudes that enter either (in rows): 64 units in the last place, many
// times the few that each rounds by.
constexpr double kStepSlack = 64 * std::numeric_limits<double>::epsilon();

double At(const double* xs, const double* ys, std::size_t p, std::size_t q, double t) {
  if (xs[q] == xs[p]) return ys[q];
  return ys[p] + (ys[q] - ys[p]) * ((t - xs[p]) / (xs[q] - xs[p]));
}

// Rows of values, kNoRow and kOutOfFold for values that are not finite.
template <class ByProduct>
struct RowFinder {
  double yMin, perRow;
  int numRows;
  ByProduct byProduct;

  int Of(double value) const {
    if (!std::isfinite(value)) return std::isnan(value) ? kNoRow : kOutOfFold;
    return byProduct(value);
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

// The columns of one fold as its edges are passed in time order: the column before the last
// edge passed is complete but for a sample whose time rounds into it, the one after it still
// open, the one after that holds samples whose times round into it before its edge is passed.
struct FoldColumns {
  EyeDiagramBinAccumulator& accumulator;
  int numXBins;
  unsigned edge = 0;          // the next edge to pass
  Rows closing, open, early;  // columns edge - 2, edge - 1 and edge

  FoldColumns(EyeDiagramBinAccumulator& accumulator_, int numXBins_)
      : accumulator(accumulator_), numXBins(numXBins_) {}
  void Count(int column, const Rows& rows) {
    if (column >= 0 && column < numXBins && rows.hi != INT_MIN && rows.hi < kOutOfFold)
      accumulator.AddHits(column, rows.lo, rows.hi);
  }
  void PassEdge(int row) {
    const int column = static_cast<int>(edge);
    Count(column - 2, closing);
    closing = open;
    closing.Add(row);
    open = early;
    open.Add(row);
    early = Rows{};
    ++edge;
  }
  // PassEdge where no sample came since the last edge passed.
  void PassInnerEdge(int row) {
    const int column = static_cast<int>(edge);
    Count(column - 2, closing);
    closing = open;
    closing.Add(row);
    open = Rows{};
    open.Add(row);
    ++edge;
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
    // An edge of the segment lies at most x1 - foldStart + width after foldStart.
    const double rowSpan = std::abs(y1 - y0) * rows.perRow;
    const double times = 2 * std::abs(foldStart) + std::abs(x0) + 2 * std::abs(x1) + width;
    margin = kStepSlack *
             (times / dx * rowSpan + rowSpan +
              (std::abs(y0) + std::abs(y1) + std::abs(rows.yMin)) * rows.perRow + rows.numRows + 1);
    stepped = dx > 0 && std::isfinite(u0) && std::isfinite(du) && margin < 0.25;
  }
  double EdgeTime(unsigned edge) const { return foldStart + edge * width; }
  int RowAt(unsigned edge) const {
    const double u = u0 + edge * du;
    if (stepped && u > 0 && u < rows.numRows) {
      const int row = static_cast<int>(u);
      if (std::abs(u - row - 0.5) < 0.5 - margin) return row;
    }
    return rows.Of(At(xs, ys, p, q, EdgeTime(edge)));
  }
};

}  // namespace

bool EyeDiagramMeasurementsHelper::FoldHitRows(EyeDiagramBinAccumulator& accumulator, double start,
                                               long numFolds) const {
  const unsigned numXBins = static_cast<unsigned>(accumulator.GetNumXBins());
  if (numXBins == 0) return true;
  const double* xs = m_data.m_xValues.data();
  const double* ys = m_data.m_yValues.data();
  const std::vector<char>& orders = *m_data.m_pOrders;
  const std::size_t numOrders = orders.size();
  const std::size_t count = std::min(m_data.m_xValues.size(), m_data.m_yValues.size());
  auto usable = [&](std::size_t i) {
    return std::isfinite(xs[i]) && std::isfinite(ys[i]) && (i >= numOrders || orders[i] != 0);
  };
  const double perRow = 1 / m_yBinHeight;
  auto byProduct = [this, perRow](double value) { return LevelRowByProduct(value, perRow); };
  using RowOf = RowFinder<decltype(byProduct)>;
  const RowOf rows{m_yMin, perRow, m_params.GetNumYBins(), byProduct};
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
    FoldColumns fold(accumulator, static_cast<int>(numXBins));
    for (; i < count; ++i) {
      if (!usable(i)) continue;
      const double t = xs[i];
      if (prev != kNone && t < xs[prev]) return false;
      if (fold.edge <= numXBins && edgeTime(fold.edge) <= t) {
        if (prev == kNone) {
          // Before the first usable sample only an edge on it has a value.
          for (; fold.edge <= numXBins && edgeTime(fold.edge) <= t;)
            fold.PassEdge(edgeTime(fold.edge) == t ? rows.Of(ys[i]) : kNoRow);
        } else if (fold.edge == numXBins || edgeTime(fold.edge + 1) > t) {
          // One edge in the segment, the usual case with more samples than columns.
          fold.PassEdge(rows.Of(At(xs, ys, prev, i, edgeTime(fold.edge))));
        } else {
          // Many edges: count them first (their times rise), then pass them with no sample
          // between them.
          const double estimate = (t - foldStart) * perTime + 1;
          unsigned end = fold.edge + 2;
          if (estimate > end) end = static_cast<unsigned>(std::min<double>(estimate, numXBins + 1));
          while (end <= numXBins && edgeTime(end) <= t) ++end;
          while (end > fold.edge + 2 && edgeTime(end - 1) > t) --end;
          const Segment<RowOf> segment(xs, ys, prev, i, foldStart, width, rows);
          fold.PassEdge(segment.RowAt(fold.edge));
          while (fold.edge < end) fold.PassInnerEdge(segment.RowAt(fold.edge));
        }
      }
      if (t >= foldEnd) break;
      const int column = std::min(static_cast<int>((t - foldStart) * perTime), lastColumn);
      if (!fold.AddSample(column, rows.Of(ys[i]))) return false;
      prev = i;
    }
    // The next fold starts from the last usable sample before its start.
    const std::size_t next = prev != kNone ? prev : i;
    if (next > cursor) cursor = static_cast<unsigned>(std::min<std::size_t>(next, count));
    fold.Finish();
    accumulator.EndFold();
  }
  return true;
}
