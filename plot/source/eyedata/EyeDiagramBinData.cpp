/*
 * Builds the density grid of an eye and transforms it in place. Values come from hit counts, from
 * interpolating a probability grid, or from another grid. Later steps add grids, rescale to the
 * largest value, rotate the columns, or switch between one unit interval and two. The code relies
 * on a column being one contiguous run of rows, so rotation and doubling move whole blocks and a
 * band sum walks memory in order. The bin counts must always describe the array, because loops and
 * offsets are derived from them without a further check.
 */
#include "eyedata/EyeDiagramBinData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/RoundHalfDown.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"

namespace {

// Both factors are widened before the multiplication, since 50000 by 50000 cells is 2.5e9 and
// would overflow a 32-bit int. The counts must not be negative: a negative int converts to a huge
// size.
std::size_t CellCount(int numXBins, int numYBins) {
  return static_cast<std::size_t>(numXBins) * static_cast<std::size_t>(numYBins);
}

// Sum of the band [first, first + width) of indices that lie in [0, size).
struct Band {
  int first;
  int end;
  Band(int center, int width, int size) {
    // Width 5 around center 10 gives 8 to 12, and width 4 gives 8 to 11, so an even band reaches
    // one further below the center than above it.
    first = center - static_cast<int>(width * 0.5);
    // Taken from the unclamped first, so a band cut off at the low edge loses its low part instead
    // of sliding up: center 1 and width 5 give -1 to 3, which becomes 0 to 3. A width of 0 or less
    // gives an empty band and thus a sum of 0.
    end = std::min(first + std::max(width, 0), size);
    first = std::max(first, 0);
  }
};

}  // namespace

EyeDiagramBinData& EyeDiagramBinData::operator=(const EyeDiagramBinData& other) {
  // Without this test Clear would drop the very values that are about to be copied. The copy
  // constructor also comes through here, starting from an empty grid.
  if (this == &other) return *this;
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::operator =");
  Clear();
  // Clear leaves this flag alone, so it is copied here, for an empty source too.
  m_isBinDataForTwiceUI = other.m_isBinDataForTwiceUI;
  if (other.m_bins) {
    m_numXBins = other.m_numXBins;
    m_numYBins = other.m_numYBins;
    if (m_numXBins > 0 && m_numYBins > 0) {
      const std::size_t n = CellCount(m_numXBins, m_numYBins);
      m_bins = std::make_unique<double[]>(n);
      std::memcpy(m_bins.get(), other.m_bins.get(), n * sizeof(double));
    }
  }
  return *this;
}

// Replaces the old grid with one of zeros, which make_unique supplies. A count of 0 or less leaves
// the grid empty with a null array, and Interpolate tests for that.
void EyeDiagramBinData::Allocate(int numXBins, int numYBins) {
  Clear();
  if (numXBins <= 0 || numYBins <= 0) return;
  m_numXBins = numXBins;
  m_numYBins = numYBins;
  m_bins = std::make_unique<double[]>(CellCount(numXBins, numYBins));
}

void EyeDiagramBinData::Clear() {
  m_bins.reset();
  m_numXBins = 0;
  m_numYBins = 0;
}

// Scales the hit counts by the largest one. Counts are taken over by index with no rearranging, so
// the accumulator must hold them column after column, as the grid does.
void EyeDiagramBinData::Initialize(const EyeDiagramBinAccumulator& accumulator) {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::Initialize(transient)");
  Clear();
  const std::vector<std::uint32_t>& counts = accumulator.GetHitCountVec();
  if (counts.empty()) {
    VelDebug(0, 0, L"EyeDiagramBinData::Initialize Could not find max of accum vector");
    return;
  }
  const std::uint32_t largest = *std::max_element(counts.begin(), counts.end());
  const int numXBins = accumulator.GetNumXBins();
  const int numYBins = accumulator.GetNumYBins();
  if (numXBins <= 0 || numYBins <= 0) return;
  // Every cell is written once below: the grid is not zeroed first (a measurement builds
  // several grids of the window's size, and zeroing each cost as much as filling it).
  m_numXBins = numXBins;
  m_numYBins = numYBins;
  const std::size_t cells = CellCount(numXBins, numYBins);
  m_bins = std::make_unique_for_overwrite<double[]>(cells);
  double* out = m_bins.get();
  // Covers a count vector that is shorter or longer than the grid: the surplus is ignored, and the
  // fill below zeroes the cells without a count. When nothing was hit, n is 0 and the fill covers
  // the whole grid, which also avoids dividing by 0.
  const std::size_t n = largest == 0 ? 0 : std::min(counts.size(), cells);
  std::fill(out + n, out + cells, 0.0);
  if (n == 0) return;
  const double scale = 1.0 / largest;
  for (std::size_t i = 0; i < n; ++i) out[i] = counts[i] * scale;
  // Exactly 1.0 where the count is the largest, whatever the rounding of the reciprocal.
  for (std::size_t i = 0; i < n; ++i)
    if (counts[i] == largest) out[i] = 1.0;
}

// Picks the columns of one unit interval by index, taking the x values as evenly spaced, and turns
// the row-by-row PMF into column-by-column order. Null with numColumns 0 means the input cannot be
// used.
std::unique_ptr<double[]> EyeDiagramBinData::CreatePMFGridLimitToUI(
    const std::vector<double>& pmf, const std::vector<double>& xValues,
    const std::vector<double>& yValues, int& numColumns) {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::CreatePMFGridLimitToUI");
  numColumns = 0;
  const int n = static_cast<int>(xValues.size());
  const std::size_t ny = yValues.size();
  if (n < 2 || ny == 0 || pmf.size() != static_cast<std::size_t>(n) * ny) return nullptr;
  const double span = xValues.back() - xValues.front();
  // The negated comparison also rejects NaN. Past this point the divisions by span are well
  // defined.
  if (!(span > 0) || !std::isfinite(span)) return nullptr;
  int first = 0;
  int last = 0;
  // When the data covers 0 to 1, exactly that part is cut out: 201 values from -0.5 to 1.5 have
  // span 2, so first is 50, last is 150, and 101 columns remain. Otherwise one interval is counted
  // from the first value: 151 values from 0.25 to 1.75 give last 100.
  if (xValues.back() >= 1.0 && xValues.front() <= 0.0) {
    first = RoundHalfDown((0 - xValues.front()) * (n - 1) / span);
    last = RoundHalfDown((n - 1) * (1 - xValues.front()) / span);
  } else {
    last = RoundHalfDown((n - 1) / span);
  }
  first = std::clamp(first, 0, n - 1);
  // Clamping against first, which is already in range, keeps at least one column.
  last = std::clamp(last, first, n - 1);
  numColumns = last - first + 1;
  auto grid = std::make_unique<double[]>(static_cast<std::size_t>(numColumns) * ny);
  for (int i = 0; i < numColumns; ++i)
    for (std::size_t j = 0; j < ny; ++j)
      grid[i * ny + j] = pmf[j * static_cast<std::size_t>(n) + first + i];
  return grid;
}

// Resamples the PMF onto the grid by bilinear interpolation. Returns after Allocate leave a zero
// grid of the requested size, while empty input leaves no grid at all.
void EyeDiagramBinData::Interpolate(const std::vector<double>& pmf,
                                    const std::vector<double>& xValues,
                                    const std::vector<double>& yValues, int numXBins, int numYBins,
                                    double yLow, double yHigh) {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::Initialize/Interpolate(PMF)");
  Clear();
  if (xValues.empty() || yValues.empty() || pmf.empty()) return;
  Allocate(numXBins, numYBins);
  if (!m_bins) return;
  if (xValues.back() - xValues.front() < 1.0) {
    VelDebug(0, 0, L"Need atleast one UI worth of data in PMFEye");
    return;
  }
  if (!KX_ASSERT(pmf.size() == xValues.size() * yValues.size() && "PMF is not |x| x |y|")) return;
  // A window that maps to no rows or one column has no scale: the grid stays all zero.
  if (numXBins < 2 || numYBins < 2 || !std::isfinite(yLow) || !std::isfinite(yHigh) ||
      !(yHigh != yLow))
    return;
  int nx = 0;
  const std::unique_ptr<double[]> columns = CreatePMFGridLimitToUI(pmf, xValues, yValues, nx);
  if (!columns) return;
  const int ny = static_cast<int>(yValues.size());
  // Puts the first output column on the first PMF column and the last on the last: 101 PMF columns
  // onto 51 bins step by 2.
  const double xScale = static_cast<double>(nx - 1) / (numXBins - 1);
  // Puts yLow on row 0 and yHigh on the last row: with 101 rows from 0 to 1, the value 0.25 falls
  // on row 25.
  const double rowsPerValue = (numYBins - 1) / (yHigh - yLow);
  const int yStartBin = RoundHalfDown((yValues.front() - yLow) * rowsPerValue);
  const int yEndBin = RoundHalfDown((yValues.back() - yLow) * rowsPerValue);
  // Rising values in a window with yHigh below yLow end here. It also keeps the divisor in the
  // next line at 1 or more.
  if (yEndBin < yStartBin) return;
  const double yScale = static_cast<double>(ny - 1) / (yEndBin - yStartBin + 1);
  // Rows outside the grid are not written.
  const int rowFirst = std::max(yStartBin, 0);
  const int rowLast = std::min(yEndBin, numYBins - 1);
  for (int ix = 0; ix < numXBins; ++ix) {
    const double fx = ix * xScale;
    const int i0 = static_cast<int>(fx);
    const double xCoeff = fx - i0;
    KX_ASSERT(xCoeff >= -1e-14 && xCoeff <= 1 + 1e-14);
    const double* left = columns.get() + static_cast<std::size_t>(i0) * ny;
    // The last column has no right neighbour and stands in for it, so the read stays inside the
    // array. j1 does the same for the last PMF row.
    const double* right = i0 >= nx - 1 ? left : left + ny;
    double* out = m_bins.get() + static_cast<std::size_t>(ix) * numYBins;
    for (int iy = rowFirst; iy <= rowLast; ++iy) {
      // Measured from yStartBin and not from rowFirst, so a window that cuts off the low rows
      // still reads the right PMF row: with yStartBin -5, grid row 0 is 5 steps into the data.
      const double fy = (iy - yStartBin) * yScale;
      const int j0 = static_cast<int>(fy);
      const int j1 = j0 >= ny - 1 ? j0 : j0 + 1;
      const double yCoeff = fy - j0;
      KX_ASSERT(yCoeff >= -1e-14 && yCoeff <= 1 + 1e-14);
      const double l0 = left[j0], l1 = left[j1], r0 = right[j0], r1 = right[j1];
      if (l0 == 0 && l1 == 0 && r0 == 0 && r1 == 0) continue;
      // The four weights add up to 1. With xCoeff 0.25 and yCoeff 0.5 the left values weigh 0.375
      // each and the right ones 0.125 each.
      out[iy] = (1 - xCoeff) * (1 - yCoeff) * l0 + xCoeff * (1 - yCoeff) * r0 +
                xCoeff * yCoeff * r1 + (1 - xCoeff) * yCoeff * l1;
    }
  }
}

// Adds cell by cell, which needs equal bin counts; on a mismatch this grid stays unchanged. The
// sum can exceed 1.0 until Normalize is called.
bool EyeDiagramBinData::Accumulate(const EyeDiagramBinData& other) {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::Accumulate(PMF)");
  if (other.m_numXBins != m_numXBins || other.m_numYBins != m_numYBins) {
    VelDebug(0, 0, L"Mismatched sizes in EyeDiagramBinData::Accumulate. Will not!");
    return false;
  }
  const std::size_t n = CellCount(m_numXBins, m_numYBins);
  for (std::size_t i = 0; i < n; ++i) m_bins[i] += other.m_bins[i];
  return true;
}

void EyeDiagramBinData::Normalize() {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::Normalize(PMF)");
  const std::size_t n = CellCount(m_numXBins, m_numYBins);
  if (!m_bins || n == 0) return;
  double largest = -std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, m_bins[i]);
  // An all-zero grid stays zero; dividing would turn each cell into NaN.
  if (largest == 0) return;
  // Dividing, rather than multiplying by a reciprocal, makes the largest cell exactly 1.0.
  for (std::size_t i = 0; i < n; ++i) m_bins[i] /= largest;
}

bool EyeDiagramBinData::ApplyDelay(int delay) {
  KX_ASSERT(delay > 0);
  if (delay < 0) return false;
  if (!KX_ASSERT(delay < m_numXBins)) return false;
  if (delay == 0) return true;
  // Columns are contiguous blocks of rows: rotating the array by delay columns rotates them.
  double* bins = m_bins.get();
  // With 4 columns and a delay of 1, the order 0 1 2 3 becomes 1 2 3 0. No column is lost, so
  // further delays add up modulo the column count.
  std::rotate(bins, bins + CellCount(delay, m_numYBins), bins + CellCount(m_numXBins, m_numYBins));
  return true;
}

// Repeats the interval after itself, so that column c and column c plus the old count are equal.
// Measurements can then look at two neighbouring crossings without wrapping. A grid that is
// already doubled is refused.
bool EyeDiagramBinData::ConvertToBinDataForTwiceUI() {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::ConvertToBinDataForTwiceUI");
  if (!KX_ASSERT(!m_isBinDataForTwiceUI)) return false;
  const std::size_t n = CellCount(m_numXBins, m_numYBins);
  // Both halves are copied over whole: zeroing them first would be a pass for nothing.
  auto twice = std::make_unique_for_overwrite<double[]>(2 * n);
  // An empty grid may have a null array, which must not be given to memcpy.
  if (n > 0) {
    std::memcpy(twice.get(), m_bins.get(), n * sizeof(double));
    std::memcpy(twice.get() + n, m_bins.get(), n * sizeof(double));
  }
  m_bins = std::move(twice);
  m_numXBins *= 2;
  m_isBinDataForTwiceUI = true;
  return true;
}

// Keeps the first half. Since both halves began as copies, a rotation in between loses nothing:
// columns 0 to 4 doubled and rotated by 3 start with 3 4 0 1 2, which is the complete interval.
bool EyeDiagramBinData::ConvertToBinDataForUI() {
  MemoryTimeProfilerScope scope(L"EyeDiagramBinData::ConvertToBinDataForUI");
  if (!KX_ASSERT(m_isBinDataForTwiceUI)) return false;
  const int half = m_numXBins / 2;
  const std::size_t n = CellCount(half, m_numYBins);
  auto once = std::make_unique_for_overwrite<double[]>(n);
  if (n > 0) std::memcpy(once.get(), m_bins.get(), n * sizeof(double));
  m_bins = std::move(once);
  m_numXBins = half;
  m_isBinDataForTwiceUI = false;
  return true;
}

bool EyeDiagramBinData::GetRowBandProfile(std::vector<double>& out, int row,
                                          double fraction) const {
  out.assign(m_numXBins, 0.0);
  // The fraction is of the grid's height and is truncated to whole rows: 0.1 of 256 rows is 25,
  // which around row 128 means rows 116 to 140.
  const Band band(row, static_cast<int>(m_numYBins * fraction), m_numYBins);
  for (int x = 0; x < m_numXBins; ++x) {
    const double* column = m_bins.get() + static_cast<std::size_t>(x) * m_numYBins;
    double sum = 0;
    for (int y = band.first; y < band.end; ++y) sum += column[y];
    out[x] = sum;
  }
  return true;
}

bool EyeDiagramBinData::GetColumnBandProfile(std::vector<double>& out, int column,
                                             double fraction) const {
  // The type of the third argument picks the overload: a double is a share of all columns,
  // counting both halves of a doubled grid, and an int is a number of columns. Passing 1 sums one
  // column, whereas 1.0 asks for a band as wide as the grid.
  return GetColumnBandProfile(out, column, static_cast<int>(m_numXBins * fraction));
}

bool EyeDiagramBinData::GetColumnBandProfile(std::vector<double>& out, int column,
                                             int width) const {
  out.assign(m_numYBins, 0.0);
  const Band band(column, width, m_numXBins);
  for (int x = band.first; x < band.end; ++x) {
    const double* cells = m_bins.get() + static_cast<std::size_t>(x) * m_numYBins;
    for (int y = 0; y < m_numYBins; ++y) out[y] += cells[y];
  }
  return true;
}
