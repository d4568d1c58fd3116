// Eye bin grids: hit counts, densities from counts and from probability grids, sums, delays,
// one and two unit intervals, band profiles and the inner-eye contour.
#include <cmath>
#include <limits>
#include <vector>

#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramBinData.h"
#include "eyedata/EyeDiagramInnerEyeBinData.h"
#include "eyedata/RoundHalfDown.h"
#include "gtest/gtest.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/diag/VelDebugLog.h"
#include "support/ProcessStateTest.h"

namespace {

using EyeBinData = ProcessStateTest;

std::vector<double> Values(const EyeDiagramBinData& grid) {
  // The bins are one block stored column by column, so cell (x, y) sits at x * GetNumYBins() + y.
  // A grid with no cells gives n = 0 and an empty vector.
  const int n = grid.GetNumXBins() * grid.GetNumYBins();
  return std::vector<double>(grid.GetBins(), grid.GetBins() + n);
}

// A grid of columns x rows whose cell (x, y) holds 100 x + y + 1.
EyeDiagramBinData Numbered(int columns, int rows) {
  EyeDiagramBinAccumulator counts;
  counts.Initialize(columns, rows);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y)
      for (int k = 0; k < 100 * x + y + 1; ++k) counts.AddHit(x, y);
  EyeDiagramBinData grid;
  // Initialize divides every count by the largest one, so the cells hold the numbered counts
  // scaled to at most 1. In a 3 x 2 grid the last cell has 202 hits and becomes 1, and cell (1, 0)
  // becomes 101 / 202.
  grid.Initialize(counts);
  return grid;
}

TEST_F(EyeBinData, RoundHalfDownRoundsHalvesTowardMinusInfinity) {
  // A half goes to the lower integer on both sides of zero: 2.5 gives 2 and -2.5 gives -3.
  // Rounding halves toward zero would give -2 and 0 for -2.5 and -0.5.
  const struct {
    double value;
    int rounded;
  } cases[] = {{2.5, 2}, {2.6, 3}, {-2.4, -2}, {-2.5, -3}, {0.49, 0}, {-0.5, -1}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfDown(c.value), c.rounded) << c.value;
}

TEST_F(EyeBinData, DensitiesFromCounts) {
  EyeDiagramBinAccumulator counts;
  counts.Initialize(10, 10);
  counts.AddHit(3, 7);
  EyeDiagramBinData grid;
  grid.Initialize(counts);
  ASSERT_EQ(grid.GetNumXBins(), 10);
  const std::vector<double> values = Values(grid);
  // Cell (3, 7) of ten rows per column is at 3 * 10 + 7 = 37. Its single hit is also the largest
  // count, so its density is 1.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(values[i], i == 37 ? 1.0 : 0.0) << i;
  EXPECT_EQ(grid.GetValue(3, 7), 1.0);
  // Reading outside the grid yields 0, whether the index is below the first column or one past the
  // last row.
  EXPECT_EQ(grid.GetValue(-1, 7), 0.0);
  EXPECT_EQ(grid.GetValue(3, 10), 0.0);

  // Sizing the accumulator again discards the earlier hit. The largest count is then 0, and the
  // densities must come out as zeros, not as 0 / 0.
  counts.Initialize(4, 5);
  grid.Initialize(counts);
  EXPECT_EQ(grid.GetNumXBins(), 4);
  EXPECT_EQ(Values(grid), std::vector<double>(20, 0.0));

  EyeDiagramBinData empty;
  // An accumulator that was never sized has no largest count at all, unlike one full of zeros:
  // this is logged and the grid stays without bins.
  empty.Initialize(EyeDiagramBinAccumulator());
  EXPECT_EQ(empty.GetNumXBins(), 0);
  EXPECT_EQ(empty.GetBins(), nullptr);
  EXPECT_TRUE(
      diag::VelDebugLog::Has(L"EyeDiagramBinData::Initialize Could not find max of accum vector"));
  // Two calls on grid and one on empty: the call that gives up early must end its scope too.
  EXPECT_EQ(diag::MemoryTimeProfiler::Recorder()
                .GetTotals(L"EyeDiagramBinData::Initialize(transient)")
                .ended,
            3u);
}

TEST_F(EyeBinData, HitsOutsideTheGridAreReportedAndDropped) {
  EyeDiagramBinAccumulator counts;
  counts.Initialize(4, 3);
  counts.AddHit(-1, 0);
  EXPECT_TRUE(diag::AssertSink::Has("xInd >= 0 && xInd < m_numXBins"));
  // Row 3 of column 0 would be index 0 * 3 + 3 = 3, which is inside the vector but belongs to cell
  // (1, 0). Checking the row by itself keeps the hit out of the next column.
  counts.AddHit(0, 3);
  EXPECT_TRUE(diag::AssertSink::Has("yInd >= 0 && yInd < m_numYBins"));
  counts.AddHit(4, 0);
  for (unsigned c : counts.GetHitCountVec()) EXPECT_EQ(c, 0u);
}

TEST_F(EyeBinData, ACountAtItsLimitStaysThere) {
  EyeDiagramBinAccumulator counts;
  counts.Initialize(1, 2);
  // One below the largest unsigned value: the next hit is reported but still counted, and later
  // ones leave the cell at the limit, so it never wraps to 0.
  counts.GetHitCountVecForEdit()[1] = 0xFFFFFFFEu;
  counts.AddHit(0, 1);
  EXPECT_TRUE(diag::AssertSink::Has(
      "m_hitCountVec[xInd*m_numYBins+yInd] + 1 < (std::numeric_limits<unsigned int>::max)()"));
  EXPECT_EQ(counts.GetHitCountVec()[1], 0xFFFFFFFFu);
  counts.AddHit(0, 1);
  // The row range includes both ends: row 0 gains its hit although row 1 is already full.
  counts.AddHitsInColumn(0, 0, 1);
  EXPECT_EQ(counts.GetHitCountVec()[1], 0xFFFFFFFFu);
  EXPECT_EQ(counts.GetHitCountVec()[0], 1u);
}

TEST_F(EyeBinData, ApplyDelayRotatesColumns) {
  EyeDiagramBinData grid = Numbered(4, 2);
  const EyeDiagramBinData start = grid;
  ASSERT_TRUE(grid.ApplyDelay(2));
  // Entry c is the starting column that ends up in column c. With a delay of half the width the
  // order is the same whichever way the columns turn.
  const int order[] = {2, 3, 0, 1};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 2; ++r) EXPECT_EQ(grid.GetValue(c, r), start.GetValue(order[c], r));

  // Delays of 4, -1 and 0 lie outside 1 to 3 and must leave every cell as it was.
  const std::vector<double> before = Values(grid);
  EXPECT_FALSE(grid.ApplyDelay(4));
  EXPECT_TRUE(diag::AssertSink::Has("delay < m_numXBins"));
  EXPECT_FALSE(grid.ApplyDelay(-1));
  grid.ApplyDelay(0);
  EXPECT_TRUE(diag::AssertSink::Has("delay > 0"));
  EXPECT_EQ(Values(grid), before);
}

TEST_F(EyeBinData, OneAndTwoUnitIntervals) {
  EyeDiagramBinData grid = Numbered(3, 2);
  const std::vector<double> start = Values(grid);
  ASSERT_TRUE(grid.ConvertToBinDataForTwiceUI());
  EXPECT_TRUE(grid.IsBinDataForTwiceUI());
  ASSERT_EQ(grid.GetNumXBins(), 6);
  // The second interval repeats the first, so column c + 3 equals column c. The flag then blocks
  // another doubling, which would give 12 columns.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.GetValue(c + 3, 1), grid.GetValue(c, 1));
  EXPECT_FALSE(grid.ConvertToBinDataForTwiceUI());
  EXPECT_TRUE(diag::AssertSink::Has("!m_isBinDataForTwiceUI"));

  // The copy must carry the flag along with the cells, since the flag decides which conversion is
  // allowed.
  const EyeDiagramBinData copy = grid;
  EXPECT_TRUE(copy.IsBinDataForTwiceUI());
  EXPECT_EQ(Values(copy), Values(grid));

  ASSERT_TRUE(grid.ConvertToBinDataForUI());
  EXPECT_EQ(Values(grid), start);
  EXPECT_FALSE(grid.ConvertToBinDataForUI());
  EXPECT_TRUE(diag::AssertSink::Has("m_isBinDataForTwiceUI"));
  grid.Clear();
  EXPECT_EQ(grid.GetNumXBins(), 0);
}

TEST_F(EyeBinData, AccumulateAndNormalize) {
  EyeDiagramBinData a, b;
  a.Allocate(500, 500);
  b.Allocate(1000, 500);
  // Both dimensions must match. A refused sum leaves the target at its own size.
  EXPECT_FALSE(b.Accumulate(a));
  EXPECT_TRUE(
      diag::VelDebugLog::Has(L"Mismatched sizes in EyeDiagramBinData::Accumulate. Will not!"));
  EXPECT_EQ(b.GetNumXBins(), 1000);

  EyeDiagramBinData one = Numbered(2, 2);  // values k / 102 for k = 1, 2, 101, 102
  EyeDiagramBinData sum = one;
  ASSERT_TRUE(sum.Accumulate(one));
  EXPECT_DOUBLE_EQ(sum.GetValue(1, 1), 2.0);
  // The largest cell is now 2, so every cell is halved: (0, 0) goes from 2 / 102 back to 1 / 102.
  sum.Normalize();
  EXPECT_DOUBLE_EQ(sum.GetValue(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(sum.GetValue(0, 0), 1.0 / 102);

  EyeDiagramBinData zeros;
  zeros.Allocate(2, 2);
  // With a largest value of 0 there is nothing to scale by, and the cells stay 0.
  zeros.Normalize();
  EXPECT_EQ(Values(zeros), std::vector<double>(4, 0.0));
}

TEST_F(EyeBinData, BandProfilesSumTheirBand) {
  EyeDiagramBinData grid;
  grid.Allocate(2, 500);
  EyeDiagramBinAccumulator counts;
  counts.Initialize(2, 500);
  for (int y = 0; y < 500; ++y) counts.AddHit(0, y);
  grid.Initialize(counts);
  std::vector<double> profile;
  // The width is a fraction of the rows: 0.1 * 500 = 50 rows around row 250. The profile has one
  // sum per column, and each cell of column 0 has density 1.
  ASSERT_TRUE(grid.GetRowBandProfile(profile, 250, 0.1));
  ASSERT_EQ(profile.size(), 2u);
  EXPECT_EQ(profile[0], 50.0);  // rows 225 to 274
  EXPECT_EQ(profile[1], 0.0);
  grid.GetRowBandProfile(profile, 1, 0.01);  // rows -1 to 3, of which 0 to 3 exist
  EXPECT_EQ(profile[0], 4.0);

  EyeDiagramBinData numbered = Numbered(10, 2);
  ASSERT_TRUE(numbered.GetColumnBandProfile(profile, 5, 3));  // columns 4 to 6
  ASSERT_EQ(profile.size(), 2u);
  // The largest count, at cell (9, 1). Multiplying by it turns densities back into counts.
  const double scale = 100 * 9 + 2;
  EXPECT_DOUBLE_EQ(profile[1] * scale, 402 + 502 + 602);
  // 0.3 of ten columns is the same three-column band as the width of 3 above.
  numbered.GetColumnBandProfile(profile, 5, 0.3);
  EXPECT_DOUBLE_EQ(profile[1] * scale, 402 + 502 + 602);
}

TEST_F(EyeBinData, InterpolatesAProbabilityGrid) {
  // x from -0.5 to 1.5 in 201 steps; probability = the column index in rows 1 and 2 of 4.
  std::vector<double> x(201), y{0.0, 1.0, 2.0, 3.0};
  for (int i = 0; i < 201; ++i) x[i] = -0.5 + i * 0.01;
  std::vector<double> pmf(201 * 4, 0.0);
  // The input runs along x first, at j * 201 + i, while the limited grid below is stored column by
  // column, at column * 4 + row.
  for (int j = 1; j <= 2; ++j)
    for (int i = 0; i < 201; ++i) pmf[j * 201 + i] = i;
  int columns = 0;
  const auto limited = EyeDiagramBinData::CreatePMFGridLimitToUI(pmf, x, y, columns);
  // x reaches 0 at index 50 and 1 at index 150, and both ends are kept, hence 101 columns.
  ASSERT_EQ(columns, 101);
  EXPECT_EQ(limited[0 * 4 + 1], 50.0);
  EXPECT_EQ(limited[100 * 4 + 2], 150.0);

  EyeDiagramBinData grid;
  grid.Interpolate(pmf, x, y, 11, 4, 0.0, 3.0);
  ASSERT_EQ(grid.GetNumXBins(), 11);
  // Rows step (|y| - 1) / (rows spanned + 1) = 0.75 samples: row 1 is 3/4 of the way to y[1].
  EXPECT_DOUBLE_EQ(grid.GetValue(0, 1), 37.5);
  // Row 2 lies 1.5 samples up, between two rows that both hold 150 at x = 1. Row 1 at x = 0.5
  // gives 0.75 * 100 = 75.
  EXPECT_DOUBLE_EQ(grid.GetValue(10, 2), 150.0);
  EXPECT_DOUBLE_EQ(grid.GetValue(5, 1), 75.0);
  EXPECT_EQ(grid.GetValue(5, 0), 0.0);
}

TEST_F(EyeBinData, ProbabilityGridsWithoutAUsableWindowGiveZeros) {
  const std::vector<double> y{0.0, 1.0};
  const std::vector<double> shortX{0.0, 0.5};
  const std::vector<double> pmf(4, 1.0);
  EyeDiagramBinData grid;
  // x covers only half a unit interval, so the grid gets its requested size, filled with zeros.
  grid.Interpolate(pmf, shortX, y, 5, 5, 0.0, 1.0);
  EXPECT_EQ(Values(grid), std::vector<double>(25, 0.0));
  EXPECT_TRUE(diag::VelDebugLog::Has(L"Need atleast one UI worth of data in PMFEye"));

  const std::vector<double> x{0.0, 1.0};
  const struct {
    int columns;
    double yLow, yHigh;
  } windows[] = {{5, 1.0, 1.0}, {1, 0.0, 1.0}, {5, 1.0, 0.0}, {5, 0.0, NAN}};
  // In turn: a window of no height, a single column, reversed limits and a limit that is not a
  // number.
  for (const auto& w : windows) {
    grid.Interpolate(pmf, x, y, w.columns, 5, w.yLow, w.yHigh);
    EXPECT_EQ(Values(grid), std::vector<double>(w.columns * 5, 0.0)) << w.columns << " " << w.yHigh;
  }
  // A window narrower than the samples: rows beyond the grid are not written.
  grid.Interpolate(pmf, x, y, 5, 5, 0.25, 0.75);
  EXPECT_EQ(grid.GetValue(0, 0), 1.0);
  EXPECT_EQ(grid.GetValue(4, 4), 1.0);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(EyeBinData, InnerEyeFollowsDelaysAndConversions) {
  EyeDiagramInnerEyeBinData eye;
  eye.SetContour({{2, 40}, {300, 41}}, 1, 500, 500);
  ASSERT_TRUE(eye.ApplyDelay(5));
  // Only x moves, wrapping at the width: 2 - 5 + 500 = 497, while 300 - 5 = 295 needs no wrap.
  EXPECT_EQ(eye.GetPoints()[0], std::make_pair(497, 40));
  EXPECT_EQ(eye.GetPoints()[1], std::make_pair(295, 41));
  EXPECT_FALSE(eye.ApplyDelay(500));
  EXPECT_FALSE(eye.ApplyDelay(-2));
  eye.ConvertToTwiceUI();
  EXPECT_EQ(eye.GetUIFactor(), 2);
  EXPECT_EQ(eye.GetNumXBins(), 1000);
  // A repeated conversion changes nothing, so the width does not double again to 2000.
  eye.ConvertToTwiceUI();
  EXPECT_EQ(eye.GetNumXBins(), 1000);
  eye.ConvertToUI();
  EXPECT_EQ(eye.GetNumXBins(), 500);
  EXPECT_EQ(eye.GetPoints()[0], std::make_pair(497, 40));
  eye.SetContour({}, 3, 10, 10);
  EXPECT_TRUE(diag::VelDebugLog::Has(L"UIFactor is not 1 or 2!!"));
  eye.Reset();
  EXPECT_EQ(eye.GetUIFactor(), 1);
  EXPECT_EQ(eye.GetNumXBins(), 0);
}

}  // namespace

namespace {

// Every timed pass of the grid runs inside its named scope, ended on every exit.
TEST_F(EyeBinData, PassesRunInTheirProfilerScopes) {
  EyeDiagramBinData grid = Numbered(2, 2);
  EyeDiagramBinData other;
  // Assigned after its declaration so that operator = runs, not the copy constructor. It also
  // gives other the size Accumulate needs.
  other = grid;
  grid.Accumulate(other);
  grid.Normalize();
  grid.ConvertToBinDataForTwiceUI();
  grid.ConvertToBinDataForUI();
  const std::vector<double> x{0, 1}, y{0, 1}, pmf{1, 1, 1, 1};
  // This call accounts for two of the names below: its own scope and that of
  // CreatePMFGridLimitToUI, which the test does not call directly.
  grid.Interpolate(pmf, x, y, 4, 4, 0, 1);
  for (const wchar_t* name :
       {L"EyeDiagramBinData::operator =", L"EyeDiagramBinData::Initialize(transient)",
        L"EyeDiagramBinData::Initialize/Interpolate(PMF)", L"EyeDiagramBinData::Accumulate(PMF)",
        L"EyeDiagramBinData::Normalize(PMF)", L"EyeDiagramBinData::ConvertToBinDataForTwiceUI",
        L"EyeDiagramBinData::ConvertToBinDataForUI",
        L"EyeDiagramBinData::CreatePMFGridLimitToUI"}) {
    const auto totals = diag::MemoryTimeProfiler::Recorder().GetTotals(name);
    EXPECT_GE(totals.begun, 1u) << AString(name).ToUtf8();
    // Equal totals show that no pass left its scope open, and the count of open scopes below
    // covers names outside the list.
    EXPECT_EQ(totals.begun, totals.ended) << AString(name).ToUtf8();
  }
  EXPECT_EQ(diag::MemoryTimeProfiler::Recorder().OpenScopes(), 0u);
}

}  // namespace
