/*
 * Checks the numeric helpers: tolerant comparison, phase unwrapping, a straight line through two
 * points, and the thinning of a curve that keeps its peaks. Bad arguments are not fatal: the
 * helper reports to the assert sink and still gives a defined result, and the tests look at both.
 * Tests that read the sink use a fixture, since the sink is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/numeric/Cang.h"
#include "kxcore/numeric/FitLinear.h"
#include "kxcore/numeric/InterpolateWithPeaks.h"
#include "kxcore/numeric/Tolerance.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

// One row holds the arguments in the order IsEqualWithinTolerance takes them, then the answer.
struct EqualCase {
  double a, b, scale, rel, abs;
  bool expected;
};

using NumericTolerance = ProcessStateTest;

TEST_F(NumericTolerance, IsEqualWithinToleranceTable) {
  // Passing either test is enough. For 100 and 100.5 the relative limit is 0.01 * 100 = 1, which
  // covers the difference of 0.5; with scale 1 the limit is 0.01 and it does not.
  const EqualCase cases[] = {
      {1.0, 1.0 + 1e-15, 1.0, 1e-14, 0.0, true},  // relative
      {1.0, 1.0 + 1e-13, 1.0, 1e-14, 0.0, false},
      {1.0, 1.0 + 1e-13, 1.0, 0.0, 1e-12, true},  // absolute difference
      {1e-20, -1e-20, 0.0, 0.0, 1e-18, true},     // both near zero
      {1.0, 1.0 + 1e-13, 1.0, 0.0, 0.0, false},   // relTol 0 disables the relative test
      {100.0, 100.5, 100.0, 0.01, 0.0, true},     // scale taken as given
      {100.0, 100.5, 1.0, 0.01, 0.0, false},
      {kNaN, kNaN, 1.0, 1.0, 1.0, false},  // non-finite: only ==
      {kInf, kInf, 1.0, 0.0, 0.0, true},
      {kInf, -kInf, 1.0, 1.0, kInf, false},
      {kInf, 1.0, 1.0, 1.0, kInf, false},
      {kNaN, 1.0, 1.0, 1.0, 1.0, false},
  };
  for (const EqualCase& c : cases)
    EXPECT_EQ(core::IsEqualWithinTolerance(c.a, c.b, c.scale, c.rel, c.abs), c.expected)
        << c.a << " vs " << c.b << " scale " << c.scale << " rel " << c.rel << " abs " << c.abs;
}

TEST_F(NumericTolerance, IsEqualUsesTheLargerMagnitude) {
  // The difference is 5e-9 and the limit 1e-14 * 1e6 = 1e-8.
  EXPECT_TRUE(core::IsEqual(1e6, 1e6 * (1 + 5e-15), 1e-14, 0.0));
  EXPECT_FALSE(core::IsEqual(-1e6, 1e6, 1e-14, 0.0));
  // The larger magnitude is about 2, so the limit is 2e-14 against a difference of 1e-14. Signs do
  // not matter to the scale.
  EXPECT_TRUE(core::IsEqual(-2.0, -2.0 - 1e-14, 1e-14, 0.0));
  EXPECT_TRUE(core::NumbersEqualGivenMax2(5.0, 5.0 + 1e-12, 1e3));  // 1e-14 * 1e3 = 1e-11
  // With a maximum of 1 the limit falls to 1e-14, below the difference of 1e-12.
  EXPECT_FALSE(core::NumbersEqualGivenMax2(5.0, 5.0 + 1e-12, 1.0));
}

TEST_F(NumericTolerance, IsZeroAndIsValid) {
  EXPECT_TRUE(core::IsZero(0.0, DBL_MIN));
  EXPECT_FALSE(core::IsZero(DBL_MIN, DBL_MIN));  // strictly below
  EXPECT_TRUE(core::IsZero(DBL_MIN / 2));        // default: the smallest normalised double
  EXPECT_FALSE(core::IsZero(DBL_MIN));
  EXPECT_TRUE(core::IsZero(-1e-9, 1e-8));
  EXPECT_FALSE(core::IsZero(kNaN, 1.0));
  EXPECT_TRUE(core::IsValid(-DBL_MAX));
  EXPECT_FALSE(core::IsValid(kInf));
  EXPECT_FALSE(core::IsValid(kNaN));
}

TEST_F(NumericTolerance, IsZeroWithBadToleranceIsReportedAndStillAnswers) {
  // A usable tolerance first, to show that nothing is reported for it.
  EXPECT_TRUE(core::IsZero(1.0, 2.0));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // The test is strictly below, so even zero is not zero within a tolerance of 0.
  EXPECT_FALSE(core::IsZero(0.0, 0.0));
  EXPECT_FALSE(core::IsZero(-2.0, -1.0));
  EXPECT_FALSE(core::IsZero(0.0, kNaN));
  EXPECT_EQ(diag::AssertSink::Count("tol > 0.0"), 1u);  // one site reports once
}

using NumericCang = ProcessStateTest;

// Complex values walking once and a half around the circle, crossing +-180 degrees.
TEST_F(NumericCang, UnwrapsComplexPhaseAcrossPlusMinus180) {
  std::vector<AComplex<double>> v;
  std::vector<double> truth;
  for (int k = 0; k <= 60; ++k) {
    // Each step is pi/20, far less than the half turn beyond which unwrapping could not tell the
    // direction.
    const double a = -0.3 + k * (3.0 * kPi / 60.0);  // up to about 2.9 pi
    truth.push_back(a);
    v.push_back(AComplex<double>::FromPolar(2.0, a));
  }
  std::vector<double> out;
  // Both ends of the range are included, hence size() - 1.
  core::Cang(v, 0, v.size() - 1, out);
  ASSERT_EQ(out.size(), v.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], truth[i], 1e-12) << i;
}

TEST_F(NumericCang, UnwrapsDownwardAndSubRange) {
  std::vector<AComplex<double>> v;
  for (int k = 0; k < 40; ++k) v.push_back(AComplex<double>::FromPolar(1.0, 3.0 - 0.4 * k));
  std::vector<double> out;
  // Samples 5 to 30 inclusive make 26 values.
  core::Cang(v, 5, 30, out);
  ASSERT_EQ(out.size(), 26u);
  // The first output is the plain phase of sample 5, 3.0 - 2.0 = 1.0. Later samples are unwrapped
  // from there, so nothing before the range has an influence.
  EXPECT_NEAR(out.front(), std::remainder(3.0 - 0.4 * 5, 2 * kPi), 1e-12);
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_NEAR(out[i] - out[i - 1], -0.4, 1e-12);
}

TEST_F(NumericCang, RealValuesAndUndefinedValues) {
  std::vector<double> out;
  // A real value has phase 0 when positive and half a turn when negative. The check on out[1]
  // accepts either sign of pi, and out[2] must then stay on the same side.
  core::Cang(std::vector<double>{1.0, -1.0, -2.0, 3.0}, 0, 3, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_DOUBLE_EQ(out[0], 0.0);
  EXPECT_DOUBLE_EQ(std::fabs(out[1]), kPi);
  EXPECT_DOUBLE_EQ(out[2], out[1]);
  EXPECT_DOUBLE_EQ(out[3], 0.0);

  // A NaN gives NaN and the unwrapping goes on from the last defined value.
  std::vector<AComplex<double>> v = {AComplex<double>::FromPolar(1, 3.0), AComplex<double>(kNaN, 0),
                                     AComplex<double>::FromPolar(1, -3.0)};
  core::Cang(v, 0, 2, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(std::isnan(out[1]));
  // -3.0 lies about 6 from the last defined phase, 3.0, so a full turn is added: 2 pi - 3.0 is
  // about 3.28, only 0.28 away.
  EXPECT_NEAR(out[2], 2 * kPi - 3.0, 1e-12);
}

TEST_F(NumericCang, BadRangeGivesNoOutput) {
  // Starts filled, so an empty result shows that the call cleared it.
  std::vector<double> out = {7.0};
  // Index 2 equals the size and is out of range; the second call has first after last.
  core::Cang(std::vector<double>{1.0, 2.0}, 1, 2, out);
  EXPECT_TRUE(out.empty());
  core::Cang(std::vector<double>{1.0, 2.0}, 1, 0, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(diag::AssertSink::Has("first <= last && last < values.size()"));
}

TEST(NumericFitLinear, Lines) {
  EXPECT_DOUBLE_EQ(core::fit_linear(1.5, 1.0, 10.0, 2.0, 20.0), 15.0);
  EXPECT_DOUBLE_EQ(core::fit_linear(3.0, 1.0, 10.0, 2.0, 20.0), 30.0);  // extrapolates
  // Both points have x = 2, so there is no slope, and the first point's y is the answer.
  EXPECT_DOUBLE_EQ(core::fit_linear(4.0, 2.0, 5.0, 2.0, 9.0), 5.0);     // vertical edge
}

using NumericInterpolateWithPeaks = ProcessStateTest;

TEST_F(NumericInterpolateWithPeaks, KeepsEachStepsExtremesAndEveryFlagOnly) {
  // A noisy sine: most samples are local extremes, so keeping them all would keep most of the
  // curve. Per step only the first, last, least, greatest and flagged samples survive.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  std::vector<double> x, y;
  std::vector<char> flags(20000, 0);
  for (int i = 0; i < 20000; ++i) {
    x.push_back(i * 0.001);
    y.push_back(std::sin(i * 0.01) + 0.3 * noise(gen));
  }
  // Flags mark samples that must survive whatever their value.
  for (int i : {5, 777, 12345}) flags[i] = 1;
  y[9000] = 50.0;  // a one-sample spike
  // The range is split into 100 steps of about 200 samples each.
  const double step = x.back() / 100;
  std::vector<double> ox, oy;
  std::map<unsigned, unsigned> map;
  ASSERT_TRUE(core::interpolate_with_peaks(x, y, flags, 0.0, x.back(), step, ox, oy, map));
  ASSERT_EQ(ox.size(), oy.size());
  ASSERT_EQ(map.size(), ox.size());
  // At most four samples for each of 101 steps, the last sample falling on the edge of an extra
  // one, plus the three flagged.
  EXPECT_LE(ox.size(), 4u * 101 + 3);
  std::set<unsigned> kept;
  for (std::size_t k = 0; k < ox.size(); ++k) {
    // The map leads from a position in the output to the index of the input sample.
    const unsigned i = map.at(static_cast<unsigned>(k));
    EXPECT_EQ(ox[k], x[i]);  // samples, never resampled
    EXPECT_EQ(oy[k], y[i]);
    if (k > 0) {
      // Strictly rising indices mean the order is kept and a sample with several roles, such as
      // first and least, appears once.
      EXPECT_LT(map.at(static_cast<unsigned>(k - 1)), i);
    }
    kept.insert(i);
  }
  // The flagged samples, the spike and both ends of the curve.
  for (unsigned i : {5u, 777u, 12345u, 9000u, 0u, 19999u}) EXPECT_TRUE(kept.count(i)) << i;
  // Each step's least and greatest y are kept.
  for (int b = 0; b < 100; ++b) {
    // SIZE_MAX means that no sample of this step has been seen yet.
    std::size_t minI = SIZE_MAX, maxI = SIZE_MAX;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (std::floor(x[i] / step) != b) continue;
      // The strict comparison keeps the earliest of equal values.
      if (minI == SIZE_MAX || y[i] < y[minI]) minI = i;
      if (maxI == SIZE_MAX || y[i] > y[maxI]) maxI = i;
    }
    if (minI == SIZE_MAX) continue;
    EXPECT_TRUE(kept.count(static_cast<unsigned>(minI))) << "step " << b;
    EXPECT_TRUE(kept.count(static_cast<unsigned>(maxI))) << "step " << b;
  }
}

TEST_F(NumericInterpolateWithPeaks, KeepsOnlyTheVisibleRange) {
  std::vector<double> x, y;
  for (int i = 0; i <= 1000; ++i) {
    x.push_back(i);
    y.push_back(2.0 * i + 1.0);
  }
  std::vector<double> ox, oy;
  std::map<unsigned, unsigned> map;
  // Empty flags stand for no flagged samples.
  core::interpolate_with_peaks(x, y, {}, 100.5, 300.5, 10.0, ox, oy, map);
  ASSERT_FALSE(ox.empty());
  // A rising line: each step keeps its first and last sample.
  EXPECT_EQ(ox.front(), 101.0);
  // 101 is the first x at or above 100.5, and x equals the index here.
  EXPECT_EQ(map.at(0), 101u);
  EXPECT_EQ(ox.back(), 300.0);
  // The 200 wide range has 20 steps, one more allowed for the edges, with two samples each.
  EXPECT_LE(ox.size(), 42u);
  for (std::size_t k = 0; k < ox.size(); ++k) EXPECT_EQ(oy[k], 2.0 * ox[k] + 1.0);
}

TEST_F(NumericInterpolateWithPeaks, FlaggedSamplesAreKept) {
  std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<double> y = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<char> flags(11, 0);
  flags[3] = 1;
  flags[7] = 1;
  std::vector<double> ox, oy;
  std::map<unsigned, unsigned> map;
  // The last step holds only x = 10, which is kept once although it is first and last.
  core::interpolate_with_peaks(x, y, flags, 0.0, 10.0, 5.0, ox, oy, map);
  // Steps [0, 5), [5, 10) and [10, 15): first, flagged, last.
  EXPECT_EQ(ox, (std::vector<double>{0, 3, 4, 5, 7, 9, 10}));
  // Output position 1 holds x = 3 and position 4 holds x = 7, the two flagged samples.
  EXPECT_EQ(map.at(1), 3u);
  EXPECT_EQ(map.at(4), 7u);
}

TEST_F(NumericInterpolateWithPeaks, UnusableInputs) {
  // Old contents, so that the calls below must replace them.
  std::vector<double> ox = {1}, oy = {1};
  std::map<unsigned, unsigned> map = {{0, 0}};
  // Different lengths: reported, the common length is used.
  EXPECT_FALSE(core::interpolate_with_peaks({0, 1, 2}, {5, 6}, {}, 0, 2, 1, ox, oy, map));
  EXPECT_EQ(ox, (std::vector<double>{0, 1}));
  EXPECT_TRUE(diag::AssertSink::Has("x.size() == y.size()"));
  // Clears the report so it does not carry over into the calls below.
  diag::AssertSink::Reset();
  // Empty input, empty output.
  EXPECT_TRUE(core::interpolate_with_peaks({}, {}, {}, 0, 1, 0.1, ox, oy, map));
  EXPECT_TRUE(ox.empty() && oy.empty() && map.empty());
  // Zero step or x not ascending: the samples in range, unchanged.
  core::interpolate_with_peaks({0, 2, 1, 3}, {1, 2, 3, 4}, {}, 0.5, 3, 1, ox, oy, map);
  // Only x = 0 lies below 0.5; the others stay in the order given, not sorted.
  EXPECT_EQ(ox, (std::vector<double>{2, 1, 3}));
  EXPECT_EQ(map.at(0), 1u);
  core::interpolate_with_peaks({0, 1, 2}, {1, 2, 3}, {}, 0, 2, 0.0, ox, oy, map);
  EXPECT_EQ(ox.size(), 3u);
  // A step far too fine for the range is not used either.
  core::interpolate_with_peaks({0, 1, 2}, {1, 2, 3}, {}, 0, 2, 1e-300, ox, oy, map);
  // 2 / 1e-300 would be 2e300 steps, far more than an integer index can count.
  EXPECT_EQ(ox.size(), 3u);
}

}  // namespace
