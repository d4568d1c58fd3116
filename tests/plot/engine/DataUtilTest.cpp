// The engine's numeric helpers: formats (with out-of-range widths clamped), components, ranges,
// runs of defined values, peak stepping, tolerant searches in ascending data and arrows.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/DataUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/units/Units.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

using DataUtilTest = ProcessStateTest;

// Width is held to 0 to 64 and precision to 0 to 30, each on its own: -1 becomes 0, 1000 becomes
// 64, 99 becomes 30, and 10.3 passes unchanged.
TEST_F(DataUtilTest, FormatsHaveWidthPrecisionAndConversion) {
  struct Case {
    bool scientific;
    int width, precision;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {false, 10, 3, L"%10.3f"},
      {true, 10, 3, L"%10.3E"},
      {false, 0, 0, L"%0.0f"},
      // From user settings and saved plots: clamped, never a field of 4294967295 characters.
      {false, -1, -1, L"%0.0f"},
      {true, 1000, 99, L"%64.30E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AString(c.expected), DataUtil::MakeFloatFormat(c.scientific, c.width, c.precision))
        << c.width << "." << c.precision;
  }
}

TEST_F(DataUtilTest, FloatToTextUsesTheFormatAndPutsTheDefaultsBack) {
  // Read before the conversion so that a default format left changed by the call shows up in the
  // second comparison.
  const AString before = Units::GetDefaultDoubleFormat();
  // "2.500" has five characters, so width 9 puts four blanks in front.
  EXPECT_EQ(AString(L"    2.500"), DataUtil::FloatToText(2.5, Units::knone, false, false, 9, 3));
  EXPECT_EQ(before, Units::GetDefaultDoubleFormat());
  // A width of -1 formats in the clamped width, not a runaway field.
  EXPECT_EQ(AString(L"4"), DataUtil::FloatToText(3.5, Units::knone, false, false, -1, 0));
}

TEST_F(DataUtilTest, ComponentsOfRealAndComplexValues) {
  const std::vector<double> real{-2.0, 10.0};
  std::vector<double> out;
  // The two indexes are inclusive, so 0 to 1 takes both values. Code 2 is the magnitude, which
  // turns -2 into 2.
  DataUtil::ExtractRealComponent(2, real, 0, 1, out);
  EXPECT_EQ((std::vector<double>{2.0, 10.0}), out);
  // Code 3 is the phase in radians: pi for a negative real, 0 for a positive one.
  DataUtil::ExtractRealComponent(3, real, 0, 1, out);
  EXPECT_DOUBLE_EQ(M_PI, out[0]);
  EXPECT_EQ(0.0, out[1]);
  // Code 5 is the gain in decibels, 20 * log10(10) = 20. The output is replaced, not appended to:
  // one value remains of the two from the call before.
  DataUtil::ExtractRealComponent(5, real, 1, 1, out);
  EXPECT_EQ((std::vector<double>{20.0}), out);

  const std::vector<DataUtil::Complex> complex{{3, 4}, {0, -1}};
  DataUtil::ExtractComplexComponent(2, complex, 0, 1, out);
  EXPECT_EQ((std::vector<double>{5.0, 1.0}), out);
  // The number -i points straight down, hence a phase of -pi/2.
  DataUtil::ExtractComplexComponent(3, complex, 1, 1, out);
  EXPECT_DOUBLE_EQ(-M_PI / 2, out[0]);
  EXPECT_DOUBLE_EQ(4.0, DataUtil::ExtractComplexComponent(1, DataUtil::Complex(3, 4)));
  // Parts whose squares leave the double range still give their magnitude and gain.
  EXPECT_DOUBLE_EQ(5e200, DataUtil::ExtractComplexComponent(2, DataUtil::Complex(3e200, 4e200)));
  // Squaring 3e-200 underflows to zero, so a plain square root of the sum of squares would give 0
  // here, just as 3e200 squared would give infinity.
  EXPECT_DOUBLE_EQ(5e-200,
                   DataUtil::ExtractComplexComponent(2, DataUtil::Complex(3e-200, -4e-200)));
  // 20 * log10(5e200) is 20 * 200 + 20 * log10(5), about 4013.98. The tolerance allows for
  // rounding in the logarithm.
  EXPECT_NEAR(4000 + 20 * std::log10(5.0),
              DataUtil::ExtractComplexComponent(5, DataUtil::Complex(3e200, 4e200)), 1e-9);
  EXPECT_EQ(0.0, DataUtil::ExtractComplexComponent(2, DataUtil::Complex(0, 0)));

  // An unknown code yields 0 and a recorded assertion; the call still returns.
  EXPECT_EQ(0.0, DataUtil::ExtractRealComponent(6, 7.0));
  EXPECT_TRUE(diag::AssertSink::Has("component code is one of 0 to 5"));
  // Index 2 is one past the last of two values. The output still holds a result from an earlier
  // call and has to come back empty, not stale.
  DataUtil::ExtractRealComponent(0, real, 1, 2, out);  // past the end: nothing read
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(diag::AssertSink::Has(
      "RangeInside(values, first, last) && \"component range inside the values\""));
}

TEST_F(DataUtilTest, RangesSkipUndefinedValues) {
  double min = 0, minPos = 0, max = 0;
  // The end index 3 is inclusive, so the 7 at index 4 stays out and the maximum is 2. The smallest
  // value above zero is tracked apart from the minimum: 0.5 beside -3.
  DataUtil::GetMinMaxRange({-3, kNaN, 0.5, 2, 7}, 0, 3, min, minPos, max);
  EXPECT_EQ(-3, min);
  EXPECT_EQ(0.5, minPos);
  EXPECT_EQ(2, max);
  DataUtil::GetMinMaxRange({}, 0, 0, min, minPos, max);
  EXPECT_TRUE(std::isnan(min) && std::isnan(minPos) && std::isnan(max));
  // With no value above zero there is no positive minimum, and NaN says so.
  DataUtil::GetMinMaxRange({-1, -2}, 0, 1, min, minPos, max);
  EXPECT_TRUE(std::isnan(minPos));

  int imin = 0, iminPos = 0, imax = 0;
  // An int has no NaN, so the largest int stands for "no positive value" and callers have to test
  // for it.
  DataUtil::GetMinMax(std::vector<int>{-4, -1}, imin, iminPos, imax);
  EXPECT_EQ(std::numeric_limits<int>::max(), iminPos);
}

TEST_F(DataUtilTest, NormalisationRefusesAZeroRange) {
  double v = 5;
  // (5 - 1) / 8 = 0.5, written back into the argument.
  EXPECT_TRUE(DataUtil::NormalizeValue(v, 1, 8));
  EXPECT_EQ(0.5, v);
  EXPECT_FALSE(DataUtil::NormalizeValue(v, 1, 0));
  std::vector<double> values{1, 3, 5};
  // The last index is inclusive, so 3 lies past the end of three values. The refusal must leave
  // the data alone: the next call still starts from 1, 3, 5 and gets 0/4, 2/4 and 4/4.
  EXPECT_FALSE(DataUtil::NormalizeRange(values, 0, 3, 1, 4));
  EXPECT_TRUE(DataUtil::NormalizeAll(values, 1, 4));
  EXPECT_EQ((std::vector<double>{0, 0.5, 1}), values);

  std::vector<CircleParam> circles{CircleParam({2, 4}, 2), CircleParam({kNaN, 0}, 2)};
  // A skipped circle does not make the call fail; the result is still true.
  EXPECT_TRUE(DataUtil::NormalizeCircleParams(circles, 2));
  EXPECT_EQ(1.0, circles[0].GetRadius());
  EXPECT_EQ(2.0, circles[1].GetRadius());  // an undefined centre is left alone
}

// The normalised values are the quotients a division makes, bit for bit, however they are
// found: a value a rounding away changes which sample a column keeps and the picture with it.
TEST_F(DataUtilTest, NormalizedValuesAreTheDividedOnesBitForBit) {
  struct Case {
    double min, span, from, to;  // values spread over [from, to)
  };
  // The spans cover ordinary, negative, very small and very large magnitudes, where a shortcut
  // such as multiplying by the reciprocal could round differently from a division or leave the
  // normal range.
  const Case cases[] = {
      {-1.2, 2.4, -1.2, 1.2},
      {0, 1e-2, 0, 1e-2},
      {-3.1, 6.7, -3.1, 3.6},
      {1, 3, -5, 9},
      {0, -7, 0, 7},
      {1e-300, 1e-290, 0, 1e-289},
      {-1e300, 1e301, -1e300, 1e300},
      {0, 3, -1e-160, 1e-160},
      {5, 0x1p-450, 5, 5.0001},
      {0.1, 0.7, 0.1, 0.8},
  };
  // A fixed seed repeats the same values on every run, so a failure can be reproduced.
  std::mt19937_64 random(11);
  for (const Case& c : cases) {
    std::uniform_real_distribution<double> spread(c.from, c.to);
    // 200003 is not a multiple of 2, 4 or 8, so work done in blocks of such a size has a remainder
    // to finish as well.
    std::vector<double> values(200003);
    for (double& v : values) v = spread(random);
    // Powers of two and their neighbours, zeros, and the ends.
    for (int k = 0; k < 64; ++k) {
      // q runs from 1 down to 2^-63. The three values made from it overwrite the first 192 random
      // ones: the point itself, its next larger double, and the minimum, whose quotient is a zero.
      const double q = std::ldexp(1.0, -k);
      values[static_cast<std::size_t>(k) * 3] = c.min + q * c.span;
      values[static_cast<std::size_t>(k) * 3 + 1] = std::nextafter(c.min + q * c.span, HUGE_VAL);
      values[static_cast<std::size_t>(k) * 3 + 2] = c.min;
    }
    values.back() = c.min + c.span;
    std::vector<double> normalized(values.size());
    ASSERT_TRUE(
        DataUtil::NormalizeFinite(values.data(), normalized.data(), values.size(), c.min, c.span));
    std::size_t differing = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double divided = (values[i] - c.min) / c.span;
      // Bytes are compared because == takes 0.0 and -0.0 as equal. With minimum 0 and span -7 the
      // value 0 divides to -0.0, and the sign has to match too.
      if (std::memcmp(&divided, &normalized[i], sizeof divided) != 0) ++differing;
    }
    EXPECT_EQ(0U, differing) << "min " << c.min << ", span " << c.span;
  }
  // A value that is not finite is told; the others are still the quotients.
  std::vector<double> values{1, 2, 3, 4, 5, kNaN, 7};
  std::vector<double> normalized(values.size());
  EXPECT_FALSE(DataUtil::NormalizeFinite(values.data(), normalized.data(), values.size(), 1, 3));
  // (4 - 1) / 3 = 1: values beside the NaN are still written although the call returns false.
  EXPECT_EQ(1.0, normalized[3]);
  values[5] = HUGE_VAL;
  EXPECT_FALSE(DataUtil::NormalizeFinite(values.data(), normalized.data(), values.size(), 1, 3));
  values[5] = 6;
  EXPECT_TRUE(DataUtil::NormalizeFinite(values.data(), normalized.data(), values.size(), 1, 3));
  EXPECT_EQ(2.0, normalized.back());
}

// The sign follows the order of the ends: 1 up to 1000 is 3 decades, 0.5 down to 0.05 is -1.
TEST_F(DataUtilTest, DecadesBetweenEndsHundredsOfDecadesApart) {
  struct Case {
    double lo, hi, decades;
  };
  // The last two have no finite ratio (1e310, 1e-600).
  const Case cases[] = {{1, 1000, 3}, {0.5, 0.05, -1}, {0.01, 1e308, 310}, {1e300, 1e-300, -600}};
  for (const Case& c : cases)
    EXPECT_NEAR(c.decades, DataUtil::DecadesBetween(c.lo, c.hi), 1e-12) << c.lo << " " << c.hi;
}

TEST_F(DataUtilTest, MinimumRangeWidensNarrowZooms) {
  bool restricted = false;
  float lo = 1.0f, hi = 1.00001f;
  DataUtil::EnsureMinimumRange(restricted, lo, hi);
  EXPECT_TRUE(restricted);
  // The range grows about its own centre, 1.000005, from a width of 0.00001 to about 0.00009.
  EXPECT_NEAR(0.99996, lo, 1e-6);
  EXPECT_NEAR(1.00005, hi, 1e-6);
  lo = 0;
  hi = 1;
  // The flag still holds true from the call before, so this also checks that it is cleared when
  // nothing is widened.
  DataUtil::EnsureMinimumRange(restricted, lo, hi);
  EXPECT_FALSE(restricted);
  EXPECT_EQ(0.0f, lo);
  EXPECT_EQ(1.0f, hi);
  lo = 2;
  hi = 1;
  DataUtil::EnsureMinimumRange(restricted, lo, hi);
  EXPECT_EQ(2.0f, lo);
  EXPECT_TRUE(diag::AssertSink::Has("min <= max && \"range minimum not above its maximum\""));
}

TEST_F(DataUtilTest, DefinedRunsSplitOnUndefinedXAndY) {
  const std::vector<double> y{1, kNaN, 3, 4};
  const std::vector<double> x{0, 1, kNaN, 3};
  std::size_t first = 9, last = 9;
  // y is undefined at index 1 and x at index 2, which leaves the one-point runs 0 to 0 and 3 to 3.
  // Each search resumes at last + 1, and a start past the end finds nothing.
  ASSERT_TRUE(DataUtil::GetNextDefinedRun(0, x, y, true, true, first, last));
  EXPECT_EQ(0u, first);
  EXPECT_EQ(0u, last);
  ASSERT_TRUE(DataUtil::GetNextDefinedRun(last + 1, x, y, true, true, first, last));
  EXPECT_EQ(3u, first);
  EXPECT_EQ(3u, last);
  EXPECT_FALSE(DataUtil::GetNextDefinedRun(last + 1, x, y, true, true, first, last));

  // With the last flag false undefined values no longer split: the run starts on an undefined y,
  // crosses an undefined x and reaches the end.
  ASSERT_TRUE(DataUtil::GetNextDefinedRun(1, x, y, true, false, first, last));
  EXPECT_EQ(1u, first);
  EXPECT_EQ(3u, last);

  // Infinity is undefined only when not just NaN counts.
  const std::vector<double> inf{1, std::numeric_limits<double>::infinity(), 2};
  ASSERT_TRUE(DataUtil::DoGetNextSegmentIndices(0, 2, inf, false, first, last));
  EXPECT_EQ(0u, last);
  ASSERT_TRUE(DataUtil::DoGetNextSegmentIndices(0, 2, inf, true, first, last));
  EXPECT_EQ(2u, last);
  EXPECT_FALSE(DataUtil::DoGetNextSegmentIndices(2, 1, inf, true, first, last));
  EXPECT_TRUE(diag::VelDebugLog::Has(
      L"in DataUtil@DoGetNextSegmentIndices: srcStartIdx > srcInclusiveEndIdx!!!\n"));
}

TEST_F(DataUtilTest, PeaksAndTroughsStepFromPointToPoint) {
  const std::vector<double> v{1, 3, 2, 5, 4};
  std::size_t i = 0;
  double value = 0;
  ASSERT_TRUE(DataUtil::FindNextMaximum(0, v, 0, i, value));
  EXPECT_EQ(1u, i);
  EXPECT_EQ(3, value);
  // Starting on a peak, the search goes down through 2 first and then climbs to the 5 at index 3;
  // the starting peak is not found again.
  ASSERT_TRUE(DataUtil::FindNextMaximum(1, v, 0, i, value));
  EXPECT_EQ(3u, i);
  ASSERT_TRUE(DataUtil::FindNextMinimum(1, v, 0, i, value));
  EXPECT_EQ(2u, i);
  // Still falling at the end: the last point.
  ASSERT_TRUE(DataUtil::FindNextMinimum(3, v, 0, i, value));
  EXPECT_EQ(4u, i);
  EXPECT_FALSE(DataUtil::FindNextMaximum(4, v, 0, i, value));
  // A rise within the tolerance does not count.
  EXPECT_FALSE(DataUtil::FindNextMaximum(0, {5, 5.5, 5.2}, 1.0, i, value));

  // Backward from start - 1: 5, 2, 3 rises to index 1, then 1 stops the rise.
  ASSERT_TRUE(DataUtil::FindPreviousMaximum(4, v, 0, i, value));
  EXPECT_EQ(1u, i);
  // A start equal to the size is valid because the search begins one point earlier. From index 4
  // it sees 4, 5, 2, 3 and stops at the 2.
  ASSERT_TRUE(DataUtil::FindPreviousMinimum(5, v, 0, i, value));
  EXPECT_EQ(2u, i);
  ASSERT_TRUE(DataUtil::FindPreviousMinimum(3, v, 0, i, value));
  EXPECT_EQ(0u, i);  // reaches index 0 still falling
  EXPECT_FALSE(DataUtil::FindPreviousMinimum(0, v, 0, i, value));

  std::vector<std::size_t> all;
  double min = 0;
  // 1.05 lies within 0.1 of the minimum 1 and counts as well, while the NaN is passed over. The
  // indexes come back as 3, 1, so the list must not be taken as ascending.
  ASSERT_TRUE(DataUtil::FindAllMinimumIndices(all, min, {3, 1.05, kNaN, 1, 2}, 0.1));
  EXPECT_EQ(1, min);
  EXPECT_EQ((std::vector<std::size_t>{3, 1}), all);
  EXPECT_FALSE(DataUtil::FindAllMaximumIndices(all, min, {kNaN}, 0.1));
}

TEST_F(DataUtilTest, ValueSearchesInAscendingData) {
  const std::vector<double> v{1, 2, 3};
  auto find = [&](double value, int type) {
    auto it = DataUtil::FindValueRange(v.begin(), v.end(), value, 1.0, type);
    // The end iterator is turned into NaN so that the table can also express that nothing was
    // found.
    return it == v.end() ? kNaN : *it;
  };
  struct Case {
    double value;
    int type;
    double expected;  // NaN: nothing
  };
  // 2.5 lies midway between two values: types 1 and 2 give the 3, types 3 and 4 the 2, and type 0,
  // which wants a match within rounding, gives nothing. Below the data, at 0.5, types 3 and 0 come
  // back empty.
  const Case cases[] = {
      {2.5, 3, 2},    {2.5, 1, 3},    {2.5, 0, kNaN}, {2.000000000000001, 0, 2},
      {2.5, 2, 3},    {2.5, 4, 2},    {2, 4, 2},      {9, 3, 3},
      {9, 4, 3},      {9, 0, kNaN},   {0.5, 2, 1},    {0.5, 1, 1},
      {0.5, 3, kNaN}, {0.5, 0, kNaN}, {1, 0, 1},
  };
  for (const Case& c : cases) {
    const double got = find(c.value, c.type);
    // NaN compares unequal even to itself, so an expected miss needs its own test.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(got)) << c.value << " type " << c.type << " gave " << got;
    } else {
      EXPECT_EQ(c.expected, got) << c.value << " type " << c.type;
    }
  }
  EXPECT_TRUE(std::isnan(find(2, 5)));
  EXPECT_TRUE(diag::AssertSink::Has("search type is one of 0 to 4"));
}

TEST_F(DataUtilTest, MergingSortingAndDuplicates) {
  std::vector<double> target{1, 2, 4};
  DataUtil::MergeSortedUnique(target, {2, 3});
  EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), target);
  // The third value is the next double above 1. It counts as a duplicate, and the exact comparison
  // below shows that 1 is the one kept.
  std::vector<double> unsorted{3, 1, 1.0000000000000002, 2};
  DataUtil::SortUnique(unsorted);
  EXPECT_EQ((std::vector<double>{1, 2, 3}), unsorted);
  EXPECT_TRUE(DataUtil::IsSortedAscending({1, 1, 2}));
  EXPECT_FALSE(DataUtil::IsSortedAscending({2, 1}));
  EXPECT_TRUE(DataUtil::AreEqual({1, 2}, {1, 2.000000000000001}, 2));
  // A shared beginning is not enough: different lengths make the vectors unequal.
  EXPECT_FALSE(DataUtil::AreEqual({1}, {1, 2}, 1));
  std::vector<DataUtil::Complex> c{{1, 2}, {3, 4}, {1, 2}};
  // The values are not sorted here; the repeated one goes and the order of first appearance stays.
  DataUtil::RemoveDuplicates(c);
  EXPECT_EQ((std::vector<DataUtil::Complex>{{1, 2}, {3, 4}}), c);
  std::vector<double> withNaN{1, kNaN, std::numeric_limits<double>::infinity(), 2};
  DataUtil::RemoveNonFinite(withNaN);
  EXPECT_EQ((std::vector<double>{1, 2}), withNaN);
}

TEST_F(DataUtilTest, ArrowsSitAtMidpointsOfSegmentsThatPassAMark) {
  std::vector<DataUtil::Vec2> pos, dir;
  const std::vector<double> x{0, 0.25, 0.5, 0.75, 1}, y(5, 0.0);
  // The first segment, 0 to 0.25, gets no arrow. The second has its midpoint at (0.25 + 0.5) / 2 =
  // 0.375, and the direction is half the segment, 0.25 / 2 = 0.125.
  ASSERT_EQ(3, DataUtil::ComputeArrowPositions(pos, dir, 0, 4, x, y));
  const double expected[] = {0.375, 0.625, 0.875};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(expected[i], pos[i].x);
    EXPECT_DOUBLE_EQ(0.125, dir[i].x);
    EXPECT_EQ(0.0, dir[i].y);
  }
}

TEST_F(DataUtilTest, AVeryLongPolylineGetsAtMostOneArrowPerSegment) {
  // 3 * L is far beyond an int: the count is taken in double.
  std::vector<DataUtil::Vec2> pos, dir;
  // The length is 3e12, so three times it is 9e12, while a 32-bit int ends near 2.1e9. Three
  // segments still give three arrows.
  const std::vector<double> x{0, 1e12, 2e12, 3e12}, y(4, 0.0);
  EXPECT_EQ(3, DataUtil::ComputeArrowPositions(pos, dir, 0, 3, x, y));
  EXPECT_DOUBLE_EQ(2.5e12, pos[2].x);
  // A single point has no segment, and positions left from the call before are cleared.
  EXPECT_EQ(0, DataUtil::ComputeArrowPositions(pos, dir, 0, 0, {0}, {0}));
  EXPECT_TRUE(pos.empty());
}

}  // namespace
