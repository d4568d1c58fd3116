/*
 * Runs the tick index, the linear and logarithmic generators and the label formatter on
 * hand-computed values. A generator takes its minor and major vectors in that order and replaces
 * their contents on success; on a refusal it returns false, reports the reason to the assert sink
 * and leaves both vectors alone. The sink gathers reports through a whole test, so a check for
 * zero reports has to stand before a deliberate failure, and the table loops reset the sink for
 * each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/TickSequenceHelper.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Units.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

namespace Ticks = TickSequenceHelper;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Adds nothing to its base, but the checks for zero reports rely on the assert sink being empty
// when a test begins.
class TickSequenceHelperTest : public ProcessStateTest {};

// The size check comes first so that expected[i] exists for every i. A failed ASSERT leaves only
// this helper, and the calling test goes on. The tolerance is absolute, so it suits ticks of
// ordinary size but would accept anything among values near 1e-45.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

// Negative quotients tell flooring from truncation: -1.5 / 1 becomes -2, where a cast to int would
// give -1. 7 / 2 is 3.5 and gives 3.
TEST_F(TickSequenceHelperTest, FloorIndexRoundsTowardMinusInfinity) {
  EXPECT_EQ(Ticks::FloorIndex(-1.5, 1), -2);
  EXPECT_EQ(Ticks::FloorIndex(0, 1), 0);
  EXPECT_EQ(Ticks::FloorIndex(7, 2), 3);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // Bad input is reported and still answered: a zero step gives index 0, and a quotient too large
  // for an int is held at the largest int.
  EXPECT_EQ(Ticks::FloorIndex(1, 0), 0);
  EXPECT_TRUE(diag::AssertSink::Has("delta > 0"));
  EXPECT_EQ(Ticks::FloorIndex(1e300, 1), std::numeric_limits<int>::max());
  EXPECT_TRUE(diag::AssertSink::Has("the tick index fits an int"));
}

// Six appends leave four values. The second 1.0 and the second 0.0 equal the value before them and
// are dropped, while the 1.0 after 2.0 stays because earlier entries are not searched.
TEST_F(TickSequenceHelperTest, AppendUniqueSkipsANearlyEqualLastValue) {
  std::vector<double> v;
  Ticks::AppendUnique(v, 1.0);
  Ticks::AppendUnique(v, 1.0 + 1e-16);
  Ticks::AppendUnique(v, 2.0);
  Ticks::AppendUnique(v, 1.0);  // only the last value counts
  Ticks::AppendUnique(v, 0.0);
  Ticks::AppendUnique(v, 0.0);
  ExpectNear(v, {1.0, 2.0, 1.0, 0.0});
}

// Five positions per interval count both majors, so the minor step is 1 / 4 = 0.25. The major 0
// lies below 0.5 and is left out, but its minors 0.5 and 0.75 are in range; after the major 2 the
// first minor is 2.25, past 2.2, and the walk ends. The 99s show that old contents are discarded.
TEST_F(TickSequenceHelperTest, LinearTicksStopAtTheFirstMinorPastTheRange) {
  std::vector<double> minors{99}, majors{99};
  ASSERT_TRUE(Ticks::GenerateLinearTicks(0, 1, 5, minors, majors, 0.5, 2.2));
  ExpectNear(majors, {1, 2});
  ExpectNear(minors, {0.5, 0.75, 1.25, 1.5, 1.75});
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// The minor step is 2 / 4 = 0.5 and the first index is floor(-3 / 2) = -2. Starting at -1 instead
// would lose -3 and -2.5. Both ends of the range count as inside, so the minors -3 and 1 are kept.
TEST_F(TickSequenceHelperTest, LinearTicksBelowTheOriginKeepTheMinorsOfASkippedMajor) {
  std::vector<double> minors, majors;
  // k starts at -2: the major -4 lies below -3, its minors from -3 on are kept.
  ASSERT_TRUE(Ticks::GenerateLinearTicks(0, 2, 5, minors, majors, -3, 1));
  ExpectNear(majors, {-2, 0});
  ExpectNear(minors, {-3, -2.5, -1.5, -1, -0.5, 0.5, 1});
}

// The major 2 is 5e-7 past the end in the first call and kept, 2e-6 past it in the second and
// dropped, which places the slack between the two. With two positions per interval both are
// majors, so no minors arise.
TEST_F(TickSequenceHelperTest, AMajorWithinTheSlackPastMaxIsKept) {
  std::vector<double> minors, majors;
  ASSERT_TRUE(Ticks::GenerateLinearTicks(0, 1, 2, minors, majors, 0, 2 - 5e-7));
  ExpectNear(majors, {0, 1, 2});
  ASSERT_TRUE(Ticks::GenerateLinearTicks(0, 1, 2, minors, majors, 0, 2 - 2e-6));
  ExpectNear(majors, {0, 1});
  EXPECT_TRUE(minors.empty());
}

// A range narrower than the slack (a view zoomed to a few units in the last place, a damaged
// saved camera) is walked over its own width, not over the slack: a handful of ticks at once.
TEST_F(TickSequenceHelperTest, ARangeNarrowerThanTheSlackGivesItsOwnTicks) {
  // 1e-45 / 1e-46 is 10 steps, hence 11 majors with both ends. The comparisons are relative
  // because the 1e-12 of ExpectNear would hide any error at this size.
  std::vector<double> minors, majors;
  ASSERT_TRUE(Ticks::GenerateLinearTicks(0, 1e-46, 2, minors, majors, 0, 1e-45));
  ASSERT_EQ(majors.size(), 11u);
  EXPECT_DOUBLE_EQ(majors.front(), 0);
  EXPECT_DOUBLE_EQ(majors.back(), 1e-45);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Each refusal answers at once (a step of 0 or a tiny step would loop for ever or ask for
// billions of ticks) and leaves both outputs as they were.
TEST_F(TickSequenceHelperTest, LinearTicksRefuseArgumentsThatNeverEnd) {
  struct Case {
    double origin, step;
    int n;
    double min, max;
    const char* check;
  };
  // The last three rows are finite and well ordered but too large. 1e6 / 1e-12 asks for 1e18
  // majors; 10 intervals of 1e9 positions ask for about 1e10 minors; a range of 10 starting at
  // 1e12 holds few ticks, yet its first index exceeds an int.
  const Case cases[] = {
      {0, 0, 5, 0, 1, "the tick step is positive and finite"},
      {0, -1, 5, 0, 1, "the tick step is positive and finite"},
      {0, kNaN, 5, 0, 1, "the tick step is positive and finite"},
      {0, kInf, 5, 0, 1, "the tick step is positive and finite"},
      {0, 1, 1, 0, 1, "a tick interval has at least two positions"},
      {kNaN, 1, 5, 0, 1, "the tick origin and range are finite"},
      {0, 1, 5, kNaN, 1, "the tick origin and range are finite"},
      {0, 1, 5, 0, kInf, "the tick origin and range are finite"},
      {0, 1, 5, 1, 1, "!\"zero range. Error\""},
      {0, 1e-12, 5, 0, 1e6, "the tick range gives at most a million ticks"},
      {0, 1, 1000000000, 0, 10, "the tick range gives at most a million ticks"},
      {0, 1, 2, 1e12, 1e12 + 10, "the tick index fits an int"},
  };
  for (const Case& c : cases) {
    diag::AssertSink::Reset();
    // The marker values would vanish if a generator cleared its outputs before checking its
    // arguments.
    std::vector<double> minors{7}, majors{8};
    EXPECT_FALSE(Ticks::GenerateLinearTicks(c.origin, c.step, c.n, minors, majors, c.min, c.max))
        << c.check;
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
    EXPECT_EQ(minors, std::vector<double>{7}) << c.check;
    EXPECT_EQ(majors, std::vector<double>{8}) << c.check;
  }
}

// Positions are exponents, so 0 to 2 in two decades puts majors at 0, 1 and 2. The 1 ends one
// decade and starts the next, and must appear once.
TEST_F(TickSequenceHelperTest, LogTicksGiveEachDecadeEndOnce) {
  std::vector<double> minors, majors{5};
  ASSERT_TRUE(Ticks::GenerateLogTicks(0, 2, 2, minors, majors, 0, 2));
  ExpectNear(majors, {0, 1, 2});
  // Minors sit at the logarithms of 2 to 9 within each decade, for example 0.301 and 1.301 for 2.
  // The factors 1 and 10 are left out because they fall on majors.
  std::vector<double> expected;
  for (int decade = 0; decade < 2; ++decade)
    for (int i = 2; i <= 9; ++i) expected.push_back(decade + std::log10(i));
  ExpectNear(minors, expected);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A decade count of 0 is reported but not refused: the call goes on with one decade and gives its
// two ends and the eight minors for 2 to 9.
TEST_F(TickSequenceHelperTest, LogTicksWithoutDecadesUseOne) {
  std::vector<double> minors, majors;
  ASSERT_TRUE(Ticks::GenerateLogTicks(0, 1, 0, minors, majors, 0, 1));
  EXPECT_TRUE(diag::AssertSink::Has("!\"Log scale needs atleast one decade for ticks\""));
  ExpectNear(majors, {0, 1});
  EXPECT_EQ(minors.size(), 8u);
}

TEST_F(TickSequenceHelperTest, LogTicksRefuseDecadesThatNeverEnd) {
  struct Case {
    double a, b;
    int d;
    double min, max;
    const char* check;
  };
  // Equal and reversed ends are both refused. In the last row a decade is only 1e-9 long, so the
  // range from 0 to 1 would hold 1e9 of them.
  const Case cases[] = {
      {1, 1, 1, 0, 2, "the logarithmic end lies above its start"},
      {2, 1, 1, 0, 2, "the logarithmic end lies above its start"},
      {kNaN, 1, 1, 0, 2, "the logarithmic ends and the range are finite"},
      {0, kInf, 1, 0, 2, "the logarithmic ends and the range are finite"},
      {0, 1, 1, kNaN, 2, "the logarithmic ends and the range are finite"},
      {0, 1, 1, 0, kInf, "the logarithmic ends and the range are finite"},
      {0, 1, 1, 2, 2, "!\"zero range. Error\""},
      {0, 1e-9, 1, 0, 1, "the logarithmic range gives at most a million ticks"},
  };
  for (const Case& c : cases) {
    diag::AssertSink::Reset();
    std::vector<double> minors{7}, majors{8};
    EXPECT_FALSE(Ticks::GenerateLogTicks(c.a, c.b, c.d, minors, majors, c.min, c.max)) << c.check;
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
    EXPECT_EQ(minors, std::vector<double>{7}) << c.check;
    EXPECT_EQ(majors, std::vector<double>{8}) << c.check;
  }
}

TEST_F(TickSequenceHelperTest, LabelsUseTheFormatAndPutTheDefaultsBack) {
  const AString format = L"%9.4f";
  // The formatter works through process-wide defaults in Units. Known values are set first so that
  // the end of the test can tell whether they came back.
  Units::SetDefaultDoubleFormat(format);
  Units::SetDefaultUnits(Units::knone);
  Units::SetMustWriteUnits(true);
  std::vector<AString> labels{L"old"};
  // Width 6 and precision 2 turn 1.5 into four characters padded with two blanks. The old label is
  // replaced, not kept in front.
  Ticks::FormatTickLabels(labels, {1.5, -2.25}, Units::knone, false, false, 6, 2);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], AString(L"  1.50"));
  EXPECT_EQ(labels[1], AString(L" -2.25"));
  // SI values are written in the given unit, with its text when asked.
  Ticks::FormatTickLabels(labels, {0.0025}, Units::kMillivolt, true, false, 4, 1);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0], AString(L" 2.5mV"));
  Ticks::FormatTickLabels(labels, {0.0025}, Units::kMillivolt, false, false, 4, 1);
  EXPECT_EQ(labels.at(0), AString(L" 2.5"));
  // The width is a minimum: with width 1 the seven characters of the scientific form are written
  // in full.
  Ticks::FormatTickLabels(labels, {1500}, Units::knone, false, true, 1, 1);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0], AString(L"1.5E+03"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // Each setter returns the value it replaces, so setting the same value again reads the current
  // default without changing it.
  EXPECT_EQ(Units::SetDefaultDoubleFormat(format), format);
  EXPECT_EQ(Units::SetDefaultUnits(Units::knone), Units::knone);
  EXPECT_TRUE(Units::SetMustWriteUnits(true));
}

// A bad width or precision does not cost the axis its label: both are reported, and one label per
// value is still produced.
TEST_F(TickSequenceHelperTest, LabelsWithABadFieldAreReportedAndStillWritten) {
  std::vector<AString> labels;
  Ticks::FormatTickLabels(labels, {2}, Units::knone, false, false, 0, -1);
  EXPECT_TRUE(diag::AssertSink::Has("fieldWidth > 0"));
  EXPECT_TRUE(diag::AssertSink::Has("fieldPrecision >= 0"));
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0], AString(L"2"));
}

}  // namespace
