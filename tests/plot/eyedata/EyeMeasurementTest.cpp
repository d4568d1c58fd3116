// Measuring eyes: generated PRBS-7 eyes against their known levels, edges and jitter, the
// delay and centering, refused input, and the profile primitives.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "EyeWaveform.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"
#include "gtest/gtest.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "support/ProcessStateTest.h"

namespace {

using EyeMeasure = ProcessStateTest;
using Helper = EyeDiagramMeasurementsHelper;

constexpr double kUI = 1e-9;
constexpr int kBins = 500;

struct Wave {
  std::vector<double> x, y;
  std::vector<char> orders;
};

Wave Prbs(std::size_t bits, std::size_t spu, double noise, double jitter) {
  Wave w;
  EyeWaveform::GeneratePRBS(bits, spu, noise, jitter, kUI, w.x, w.y);
  w.orders.assign(w.x.size(), 1);
  return w;
}

EyeMeasurementParams Params(const Wave& w, bool autoDelay = true, double delay = 0) {
  return EyeMeasurementParams(kBins, kBins, w.x.front(), w.x.back(), kUI, autoDelay, delay);
}

bool Measure(const Wave& w, const EyeMeasurementParams& params, EyeMeasurementData& data) {
  Helper helper(w.x, w.y, w.orders, params);
  return helper.Compute(data);
}

TEST_F(EyeMeasure, CleanEyeHasExactLevelsAndNoNoise) {
  const Wave w = Prbs(254, 100, 0, 0);
  EyeMeasurementData data;
  ASSERT_TRUE(Measure(w, Params(w), data));
  const EyeMeasurements& m = data.GetMeasurements();
  EXPECT_DOUBLE_EQ(m.eyeLevelZero, 0.0);
  EXPECT_DOUBLE_EQ(m.eyeLevelOne, 0.998);  // the lower edge of the last row
  EXPECT_TRUE(std::isnan(m.eyeSignalToNoise));
  EXPECT_EQ(m.eyeOpeningFactor, 1.0);
  EXPECT_EQ(m.eyeHeight, m.eyeAmplitude);
  EXPECT_GT(m.minEyeHeight, 0.9);
  EXPECT_FALSE(data.GetBinData().IsBinDataForTwiceUI());
  EXPECT_EQ(data.GetBinData().GetNumXBins(), kBins);
  EXPECT_EQ(data.GetSegmentYValues().size(), data.GetLbIndices().size());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(diag::MemoryTimeProfiler::Recorder()
                .GetTotals(L"EyeDiagramMeasurementsHelper::Compute")
                .ended,
            1u);
}

// A noise-free eye puts each level in one row, weighted by its share of the hits: measured at
// every length, with both levels exact and no noise.
TEST_F(EyeMeasure, CleanEyesOfEveryLengthAreMeasured) {
  const struct {
    std::size_t bits, spu;
  } cases[] = {{100, 50}, {101, 50}, {127, 50}, {150, 50},
               {200, 40}, {254, 50}, {300, 64}, {381, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits at " << c.spu);
    const Wave w = Prbs(c.bits, c.spu, 0, 0);
    EyeMeasurementData data;
    ASSERT_TRUE(Measure(w, Params(w), data));
    const EyeMeasurements& m = data.GetMeasurements();
    EXPECT_DOUBLE_EQ(m.eyeLevelZero, 0.0);
    EXPECT_DOUBLE_EQ(m.eyeLevelOne, 0.998);
    EXPECT_EQ(m.eyeOpeningFactor, 1.0);
    EXPECT_GT(m.eyeHeight, 0.9);
  }
}

// Generated eyes against what they were made with: levels 0 and 1 within one row, the 20-80 %
// edge time (0.6 of the 10 % edge) and the RMS jitter within two columns.
TEST_F(EyeMeasure, GeneratedEyesMatchTheirMaking) {
  const struct {
    std::size_t spu;
    double noise, jitter;
  } cases[] = {
      {100, 0.0, 0.0}, {100, 0.02, 0.02}, {200, 0.05, 0.01}, {64, 0.01, 0.03}, {1000, 0.02, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spu << " " << c.noise << " " << c.jitter);
    const Wave w = Prbs(381, c.spu, c.noise, c.jitter);
    EyeMeasurementData data;
    ASSERT_TRUE(Measure(w, Params(w), data));
    const EyeMeasurements& m = data.GetMeasurements();
    const double row = (data.GetYMax() - data.GetYMin()) / kBins * (1 + 1e-9);
    const double column = kUI / kBins;
    EXPECT_NEAR(m.eyeLevelZero, 0.0, row);
    EXPECT_NEAR(m.eyeLevelOne, 1.0, row);
    const double edge = 0.6 * EyeWaveform::kEdgeFraction * kUI;
    EXPECT_NEAR(m.riseTime, edge, 2 * column);
    EXPECT_NEAR(m.fallTime, edge, 2 * column);
    EXPECT_NEAR(m.eyeJitterRMS, c.jitter * kUI, 2 * column);
    EXPECT_NEAR(m.riseSlewRate, 0.6 * (m.eyeLevelOne - m.eyeLevelZero) / m.riseTime, 1);
  }
}

TEST_F(EyeMeasure, ManualDelayShiftsTheShownFoldsOnly) {
  const Wave w = Prbs(254, 100, 0.01, 0.01);
  EyeMeasurementData base, delayed;
  ASSERT_TRUE(Measure(w, Params(w, false, 0), base));
  ASSERT_TRUE(Measure(w, Params(w, false, 0.25 * kUI), delayed));
  EXPECT_EQ(delayed.GetMeasurements().delay, 0.25 * kUI);
  EXPECT_EQ(delayed.GetMeasurements().eyeLevelOne, base.GetMeasurements().eyeLevelOne);
  EXPECT_EQ(delayed.GetXMin(), base.GetXMin() + 0.25 * kUI);
  // The same folds, rotated by the delay to within one column of each of the two rotations.
  const EyeDiagramBinData& a = base.GetBinData();
  const EyeDiagramBinData& b = delayed.GetBinData();
  int match = -1;
  for (int k = 0; k < kBins && match < 0; ++k) {
    bool same = true;
    for (int c = 0; c < kBins && same; ++c)
      for (int r = 0; r < kBins && same; r += 7)
        same = b.GetValue(c, r) == a.GetValue((c + k) % kBins, r);
    if (same) match = k;
  }
  EXPECT_GE(match, 123);
  EXPECT_LE(match, 126);
}

// Each of the two rotations is truncated to whole columns: an automatic shift strictly between
// 130 and 131 columns and a manual delay of 125 columns rotate by 130 and by 994, 124 in all.
TEST_F(EyeMeasure, ManualDelayRotationsAreTruncatedEachOnItsOwn) {
  Wave w = Prbs(40, 1000, 0, 0);
  // Folds from 0.239 unit interval put the crossings at column 380.5 of a fold.
  w.x.erase(w.x.begin(), w.x.begin() + 239);
  w.y.erase(w.y.begin(), w.y.begin() + 239);
  w.orders.resize(w.x.size());
  const EyeMeasurementParams params = Params(w, false, 0.25 * kUI);
  Helper helper(w.x, w.y, w.orders, params);
  EyeMeasurementData folded;
  ASSERT_TRUE(helper.PopulateBinsAndComputeMaskViolations(folded, true, false, 0));
  const EyeDiagramBinData fold = folded.GetBinData();
  EyeDiagramBinData twice = fold;
  twice.ConvertToBinDataForTwiceUI();
  double shift = 0;
  ASSERT_TRUE(helper.ComputeAutoDelay(twice, shift));
  ASSERT_GT(shift, 130.0);
  ASSERT_LT(shift, 131.0);

  EyeMeasurementData data;
  ASSERT_TRUE(helper.Compute(data));
  EXPECT_EQ(data.GetMeasurements().delay, 0.25 * kUI);
  const EyeDiagramBinData& shown = data.GetBinData();
  bool same = true;
  for (int c = 0; c < kBins && same; ++c)
    for (int r = 0; r < kBins && same; ++r)
      same = shown.GetValue(c, r) == fold.GetValue((c + 124) % kBins, r);
  EXPECT_TRUE(same) << "the shown grid is the fold rotated by 124 columns";
}

TEST_F(EyeMeasure, NoCrossingLeavesTheFoldedCloudUnmeasured) {
  // Every full fold stays below the middle; only a last sample past the folds reaches 1.
  Wave w;
  for (int i = 0; i <= 1000; ++i) {
    w.x.push_back(i * kUI / 100);
    w.y.push_back(0.15 + 0.15 * std::sin(2 * std::numbers::pi * i / 100));
  }
  w.x.push_back(10.5 * kUI);
  w.y.push_back(1.0);
  w.orders.assign(w.x.size(), 1);
  EyeMeasurementData data;
  EXPECT_FALSE(Measure(w, Params(w), data));
  EXPECT_TRUE(std::isnan(data.GetMeasurements().eyeLevelOne));
  const EyeDiagramBinData& grid = data.GetBinData();
  ASSERT_EQ(grid.GetNumXBins(), kBins);
  EXPECT_FALSE(grid.IsBinDataForTwiceUI());
  // The peak of the sine a quarter into the fold, unshifted: row 0.3 / (1 / 500) = 150.
  EXPECT_GT(grid.GetValue(125, 149), 0.0);
  EXPECT_EQ(grid.GetValue(375, 149), 0.0);
}

TEST_F(EyeMeasure, AnEmptyTimeRangeChangesNothing) {
  const Wave w = Prbs(20, 100, 0, 0);
  EyeMeasurementParams params(kBins, kBins, 5 * kUI, 5 * kUI, kUI, true, 0);
  EyeMeasurementData data;
  // Not measurable, said with its reason, not an internal check.
  EXPECT_FALSE(Measure(w, params, data));
  EXPECT_FALSE(diag::AssertSink::Has("ok"));
  EXPECT_EQ(data.GetXMax(), 0.0);
  EXPECT_EQ(data.GetBinData().GetNumXBins(), 0);
}

// Input that cannot be folded is refused at once and the record stays as it was.
TEST_F(EyeMeasure, DegenerateInputIsRefusedUntouched) {
  const Wave good = Prbs(20, 50, 0, 0);
  Wave flat = good;
  flat.y.assign(flat.y.size(), 0.5);
  Wave nan = good;
  nan.y.assign(nan.y.size(), std::numeric_limits<double>::quiet_NaN());
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    const Wave& wave;
    double ui;
    int bins;
  } cases[] = {{"unit interval 0", good, 0, kBins},
               {"unit interval -1", good, -1e-9, kBins},
               {"unit interval NaN", good, NAN, kBins},
               {"unit interval inf", good, inf, kBins},
               {"flat", flat, kUI, kBins},
               {"NaN values", nan, kUI, kBins},
               {"no bins", good, kUI, 0},
               {"too many folds", good, 1e-24, kBins}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EyeMeasurementData data;
    data.SetXRange(7, 8);
    EyeMeasurementParams params(c.bins, c.bins, c.wave.x.front(), c.wave.x.back(), c.ui, true, 0);
    EXPECT_FALSE(Measure(c.wave, params, data));
    EXPECT_EQ(data.GetXMin(), 7.0);
    EXPECT_EQ(data.GetBinData().GetNumXBins(), 0);
    EXPECT_TRUE(std::isnan(data.GetMeasurements().eyeAmplitude));
  }
}

// A range that starts before the first sample (an owner's negative start offset) or ends after
// the last folds what the samples' own range folds, quietly.
TEST_F(EyeMeasure, ATimeRangeBeyondTheSamplesFoldsTheSamples) {
  const Wave w = Prbs(127, 40, 0.02, 0.01);
  EyeMeasurementData given, wider;
  ASSERT_TRUE(Measure(w, Params(w), given));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  const EyeMeasurementParams params(kBins, kBins, w.x.front() - 1e-3, w.x.back() + 1e-3, kUI, true,
                                    0);
  ASSERT_TRUE(Measure(w, params, wider));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(wider.GetXMin(), given.GetXMin());
  EXPECT_EQ(wider.GetXMax(), given.GetXMax());
  const EyeDiagramBinData& bins = wider.GetBinData();
  ASSERT_EQ(bins.GetNumXBins(), given.GetBinData().GetNumXBins());
  ASSERT_EQ(bins.GetNumYBins(), given.GetBinData().GetNumYBins());
  const std::size_t cells = static_cast<std::size_t>(bins.GetNumXBins()) * bins.GetNumYBins();
  EXPECT_TRUE(std::equal(bins.GetBins(), bins.GetBins() + cells, given.GetBinData().GetBins()));
  EXPECT_EQ(wider.GetMeasurements().eyeHeight, given.GetMeasurements().eyeHeight);
}

TEST_F(EyeMeasure, LongerTimesThanValuesFoldTheCommonLength) {
  Wave w = Prbs(254, 50, 0, 0);
  const Wave whole = w;
  w.x.resize(w.x.size() + 5000, w.x.back());
  for (std::size_t i = whole.x.size(); i < w.x.size(); ++i) w.x[i] = i * kUI / 50;
  EyeMeasurementData data, expected;
  ASSERT_TRUE(Measure(w, Params(whole), data));
  EXPECT_TRUE(diag::AssertSink::Has("xValues.size() == yValues.size()"));
  ASSERT_TRUE(Measure(whole, Params(whole), expected));
  EXPECT_EQ(data.GetMeasurements().eyeLevelOne, expected.GetMeasurements().eyeLevelOne);
  EXPECT_EQ(data.GetMeasurements().eyeWidth, expected.GetMeasurements().eyeWidth);
}

// Both folds of a wave, counting alone and through each fold's column extremes, fill every cell
// alike.
void ExpectBothFoldsCountAlike(const Wave& wave, double delay) {
  const EyeMeasurementParams params = Params(wave, false, delay);
  Helper helper(wave.x, wave.y, wave.orders, params);
  EyeMeasurementData counted, checked;
  ASSERT_TRUE(helper.PopulateBinsAndComputeMaskViolations(counted, true, false, delay));
  ASSERT_TRUE(helper.PopulateBinsAndComputeMaskViolations(checked, true, true, delay));
  const EyeDiagramBinData& a = counted.GetBinData();
  const EyeDiagramBinData& b = checked.GetBinData();
  ASSERT_EQ(a.GetNumXBins(), kBins);
  ASSERT_EQ(b.GetNumXBins(), kBins);
  int differing = 0;
  double hits = 0;
  for (int x = 0; x < kBins; ++x)
    for (int y = 0; y < kBins; ++y) {
      differing += a.GetValue(x, y) != b.GetValue(x, y);
      hits += a.GetValue(x, y);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(hits, 0.0);
}

// Counting hits alone (no mask to check) takes a faster fold than the one through each fold's
// column extremes; both count every cell alike, on noisy and clean eyes at several sample
// densities, values on row edges, a manual delay, far-off times and unusable samples.
TEST_F(EyeMeasure, HitCountingFoldCountsWhatTheCheckingFoldCounts) {
  struct Case {
    const char* name;
    Wave wave;
    double delay;
  };
  std::vector<Case> cases = {{"noisy, 16 a unit interval", Prbs(300, 16, 0.02, 0.01), 0},
                             {"noisy, 64", Prbs(80, 64, 0.05, 0.03), 0},
                             {"noisy, 200", Prbs(30, 200, 0.02, 0.01), 0},
                             {"clean, 7", Prbs(200, 7, 0, 0), 0.3 * kUI},
                             {"clean, 100, delayed", Prbs(40, 100, 0, 0), 0.37 * kUI}};
  // Values on row edges: 0 .. 1 in steps of one row, so most rows fall on an edge exactly.
  Wave steps = Prbs(100, 23, 0.03, 0);
  for (double& v : steps.y) v = std::round(std::clamp(v, 0.0, 1.0) * kBins) / kBins;
  cases.push_back({"values on row edges", steps, 0});
  Wave far = Prbs(60, 40, 0.02, 0.02);
  for (double& t : far.x) t += 3.0;
  cases.push_back({"times far from 0", far, 0});
  Wave holes = Prbs(100, 30, 0.02, 0.01);
  for (std::size_t i = 5; i < holes.x.size(); i += 97) holes.y[i] = std::nan("");
  for (std::size_t i = 11; i < holes.x.size(); i += 89) holes.orders[i] = 0;
  for (std::size_t i = 17; i < holes.x.size(); i += 71) holes.x[i] = holes.x[i - 1];
  cases.push_back({"unusable and repeated samples", holes, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectBothFoldsCountAlike(c.wave, c.delay);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// With more samples than columns the counting fold takes most samples, and the edges between
// them, in one loop: samples on column edges (1000 and 500 a unit interval into 500 columns),
// unusable samples between them, and a unit interval whose samples all lie in one row.
TEST_F(EyeMeasure, HitCountingFoldCountsDenseSamplesAsTheCheckingFold) {
  struct Case {
    const char* name;
    Wave wave;
  };
  std::vector<Case> cases = {{"noisy, 1000 a unit interval", Prbs(40, 1000, 0.02, 0.01)},
                             {"clean, 500", Prbs(60, 500, 0, 0)},
                             {"noisy, 2000", Prbs(20, 2000, 0.05, 0.02)}};
  Wave holes = Prbs(30, 1000, 0.02, 0.01);
  for (std::size_t i = 7; i < holes.x.size(); i += 331) holes.y[i] = std::nan("");
  for (std::size_t i = 13; i < holes.x.size(); i += 197) holes.orders[i] = 0;
  for (std::size_t i = 19; i < holes.x.size(); i += 263) holes.y[i] = INFINITY;
  cases.push_back({"unusable samples", holes});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectBothFoldsCountAlike(c.wave, 0);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// More folds than a span end holds (32767) counted without loss: a line rising over every
// odd fold and falling over every even one, 10 columns of 7 rows (so that no column edge's value
// lies on a row edge). A cell that both lines pass through counts every fold (density 1), one
// that a single line passes through half of them.
TEST_F(EyeMeasure, FoldsBeyondTheSpanLimitAreAllCounted) {
  constexpr int kFolds = 40000;
  Wave w;
  for (int k = 0; k <= kFolds; ++k) {
    w.x.push_back(k * kUI);
    w.y.push_back(k % 2);
  }
  w.orders.assign(w.x.size(), 1);
  const EyeMeasurementParams params(10, 7, w.x.front(), w.x.back(), kUI, false, 0);
  Helper helper(w.x, w.y, w.orders, params);
  EyeMeasurementData data;
  ASSERT_TRUE(helper.PopulateBinsAndComputeMaskViolations(data, true, false, 0));
  const EyeDiagramBinData& grid = data.GetBinData();
  ASSERT_EQ(grid.GetNumXBins(), 10);
  int both = 0, one = 0;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 7; ++y) {
      const double v = grid.GetValue(x, y);
      both += v == 1.0;
      one += v == 0.5;
      EXPECT_TRUE(v == 0 || v == 0.5 || v == 1.0) << x << ", " << y << ": " << v;
    }
  EXPECT_GT(both, 0);
  EXPECT_GT(one, 0);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(EyeMeasure, ProfilePrimitives) {
  std::vector<double> column(500, 0.0);
  column[100] = column[400] = 1;
  int lo = 0, hi = 0;
  Helper::FindNearestHits(column, 250, lo, hi);
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 400);
  Helper::FindNearestHits(column, 100, lo, hi);
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 100);

  double mean = 0, sigma = 1;
  ASSERT_TRUE(Helper::ComputeWeightedMeanAndSigma(column, 0, 250, mean, sigma));
  EXPECT_EQ(mean, 100.0);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_FALSE(Helper::ComputeWeightedMeanAndSigma(column, 101, 400, mean, sigma));
  // A level in one row has no spread whatever its weight, where k * w / w need not give k back.
  for (const double weight : {1.0, 0.1, 0.3, 3.0, 7.3, 1e-3, 1.0 / 3, 12345.678})
    for (const int row : {0, 1, 137, 263, 499}) {
      SCOPED_TRACE(testing::Message() << "weight " << weight << " row " << row);
      std::vector<double> one(500, 0.0);
      one[row] = weight;
      mean = -1, sigma = -1;
      ASSERT_TRUE(Helper::ComputeWeightedMeanAndSigma(one, 0, 500, mean, sigma));
      EXPECT_EQ(mean, row);
      EXPECT_EQ(sigma, 0.0);
    }
  // Two equal weights at 100 and 400: V1 = 2, T = 2 * 150^2, V2 = 2.
  ASSERT_TRUE(Helper::ComputeWeightedMeanAndSigma(column, 0, 500, mean, sigma));
  EXPECT_DOUBLE_EQ(sigma, std::sqrt(2.0 * 2 * 150 * 150 / 2));

  int pos = 0, end = 500;
  Helper::TrimZeros(column, pos, end);
  EXPECT_EQ(pos, 100);
  EXPECT_EQ(end, 401);

  std::vector<double> profile(100, 0.0);
  for (int k = 40; k < 50; ++k) profile[k] = 1;
  int first = 0;
  ASSERT_TRUE(Helper::FindIsland(profile, 0, 6, first, end));
  EXPECT_EQ(first, 40);
  EXPECT_EQ(end, 50);
  EXPECT_FALSE(Helper::FindIsland(profile, 50, 6, first, end));
  double centroid = 0;
  ASSERT_TRUE(Helper::ComputeCentroid(profile, 0, 100, centroid));
  EXPECT_DOUBLE_EQ(centroid, 44.5);
  EXPECT_FALSE(Helper::ComputeCentroid(profile, 50, 100, centroid));
  Helper::FindQuietWindow(profile, first, end);
  EXPECT_EQ(first, 0);  // the first quietest 7-bin window, circularly, centers on 0
  EXPECT_EQ(end, 50);
  std::vector<double> busy(100, 1.0);
  for (int k = 67; k <= 73; ++k) busy[k] = 0;
  Helper::FindQuietWindow(busy, first, end);
  EXPECT_EQ(first, 20);  // quietest at 70, in the second half: one half before it
  EXPECT_EQ(end, 70);
}

}  // namespace

namespace {

// A probability eye over one unit interval: crossings at 0 and 1, levels +-0.8, each trace a
// narrow ridge that is 0 beyond 0.05 of it.
struct PmfEye {
  std::vector<double> x, y, pmf;
  PmfEye() {
    for (int i = 0; i <= 100; ++i) x.push_back(i / 100.0);
    for (int j = 0; j <= 200; ++j) y.push_back(-1 + j / 100.0);
    pmf.assign(x.size() * y.size(), 0.0);
    for (std::size_t j = 0; j < y.size(); ++j)
      for (std::size_t i = 0; i < x.size(); ++i) {
        const double a = std::min({8 * x[i], 8 * (1 - x[i]), 0.8});
        const double up = (y[j] - a) / 0.05, down = (y[j] + a) / 0.05;
        pmf[j * x.size() + i] = std::max(0.0, 1 - up * up) + std::max(0.0, 1 - down * down);
      }
  }
};

TEST_F(EyeMeasure, ProbabilityEyeIsMeasuredWithItsInnerEye) {
  const PmfEye eye;
  EyeMeasurementParams params(100, 200, 0, 1, 1.0, true, 0);
  params.SetYWindow(-1, 1);
  EyeMeasurementData data;
  Helper helper(eye.x, eye.y, eye.pmf, params);
  ASSERT_TRUE(helper.Compute(data));
  const EyeMeasurements& m = data.GetMeasurements();
  EXPECT_NEAR(m.eyeLevelOne, 0.8, 0.02);
  EXPECT_NEAR(m.eyeLevelZero, -0.8, 0.02);
  EXPECT_NEAR(m.crossingLevel, 0.0, 0.02);
  // A probability grid holds no single edges: rise and fall are not measured, not zero.
  EXPECT_TRUE(std::isnan(m.riseTime));
  EXPECT_TRUE(std::isnan(m.fallTime));
  EXPECT_TRUE(std::isnan(m.riseSlewRate));
  const EyeDiagramInnerEyeBinData& inner = data.GetInnerEye();
  EXPECT_EQ(inner.GetUIFactor(), 1);
  EXPECT_EQ(inner.GetNumXBins(), 100);
  EXPECT_GT(inner.GetPoints().size(), 50u);
  EXPECT_EQ(data.GetBinData().GetNumXBins(), 100);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(diag::MemoryTimeProfiler::Recorder()
                .GetTotals(L"EyeDiagramMeasurementsHelper::ComputeInnerEye")
                .ended,
            1u);
}

TEST_F(EyeMeasure, ProbabilitiesOfTheWrongSizeAreNotRead) {
  PmfEye eye;
  eye.pmf.resize(eye.pmf.size() - 7);
  EyeMeasurementParams params(100, 200, 0, 1, 1.0, true, 0);
  params.SetYWindow(-1, 1);
  EyeMeasurementData data;
  Helper helper(eye.x, eye.y, eye.pmf, params);
  EXPECT_FALSE(helper.Compute(data));
  EXPECT_EQ(data.GetBinData().GetNumXBins(), 0);
  EXPECT_EQ(data.GetXMax(), 0.0);
}

}  // namespace
