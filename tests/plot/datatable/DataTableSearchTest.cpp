// The nearest-value searches of the table's find dialog over one range of values: the exact
// match within 1e-14, the bracket that decides at once, and the nearest value that must be as
// near as the best one found before.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "datatable/DataTableColumnUtil.h"

namespace {

using DataTableColumnUtil::FindNearestComplexValue;
using DataTableColumnUtil::FindNearestRealValue;
using Complex = AComplex<double>;

// The values from `start` on, as the table hands a search the rest of the page.
std::vector<double> From(const std::vector<double>& values, std::size_t start) {
  return {values.begin() + static_cast<long>(std::min(start, values.size())), values.end()};
}

TEST(DataTableSearchTest, ABracketFindsTheNearerNeighbourAndLeavesTheBestDistance) {
  const std::vector<double> column{1, 2, 3, 4};
  double best = DBL_MAX;
  int position = -1;
  // 2 < 2.6 < 3: 3 is the nearer.
  ASSERT_TRUE(FindNearestRealValue(position, best, column, 2.6));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(best, DBL_MAX);
  // After it no bracket is left, and 4 is nearer than the untouched best distance.
  ASSERT_TRUE(FindNearestRealValue(position, best, From(column, 3), 2.6));
  EXPECT_EQ(position, 0);
  EXPECT_DOUBLE_EQ(best, 1.4);
  EXPECT_FALSE(FindNearestRealValue(position, best, From(column, 4), 2.6));
  // A tie takes the first of the two.
  ASSERT_TRUE(FindNearestRealValue(position, best, {1, 2}, 1.5));
  EXPECT_EQ(position, 0);
  // Descending values bracket too.
  ASSERT_TRUE(FindNearestRealValue(position, best, {4, 3, 2}, 2.2));
  EXPECT_EQ(position, 2);
}

TEST(DataTableSearchTest, ExactMatchesAreRelativeAndZeroMatchesOnlyZero) {
  struct Case {
    std::vector<double> values;
    double target;
    int position;
    double best;  // after the search, from DBL_MAX
  };
  const Case cases[] = {
      {{5, 1e15}, 1e15 + 0.05, 1, 0.0},   // within 1e-14 of 1e15
      {{5, 1e-300, 0, 2}, 0.0, 2, 0.0},   // 0 only, not a tiny value before it
      {{5, 1e-300, 7}, 0.0, 1, 1e-300},   // no exact 0: the nearest
      {{-3, -1, 8}, -1 - 1e-15, 1, 0.0},  // negative values compare by magnitude
  };
  for (const Case& c : cases) {
    double best = DBL_MAX;
    int position = -1;
    ASSERT_TRUE(FindNearestRealValue(position, best, c.values, c.target)) << c.target;
    EXPECT_EQ(position, c.position) << c.target;
    EXPECT_EQ(best, c.best) << c.target;
  }
}

TEST(DataTableSearchTest, TheNearestValueMustBeAsNearAsTheBestFoundBefore) {
  int position = -1;
  double best = 0.5;
  EXPECT_FALSE(FindNearestRealValue(position, best, {3}, 2.0));
  EXPECT_EQ(best, 0.5);
  best = 1.0 - 1e-15;  // below the distance 1, but equal within the tolerance
  ASSERT_TRUE(FindNearestRealValue(position, best, {3}, 2.0));
  EXPECT_EQ(best, 1.0);
  // Values that are no numbers never become a candidate.
  best = DBL_MAX;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(FindNearestRealValue(position, best, {nan, nan}, 2.0));
  EXPECT_FALSE(FindNearestRealValue(position, best, {}, 2.0));
}

TEST(DataTableSearchTest, AnAngleAloneNeedsMagnitudeOneForAnExactMatch) {
  // The dialog's target for "Angle:" 90 alone: magnitude 1 at 90 degrees.
  const Complex target = Complex::FromPolar(1.0, 3.141592653589793 / 2);
  double best = DBL_MAX;
  int position = -1;
  // Magnitude 2 at 90 degrees is not exact; magnitude 1 at 90 degrees is.
  ASSERT_TRUE(FindNearestComplexValue(position, best, {{0, 2}, {0, 1}, {5, 5}}, target, false, true,
                                      false));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(best, 0.0);
  // Angles 45 then 135 bracket 90; the nearer by imaginary parts (1 is sin 90) wins.
  best = DBL_MAX;
  ASSERT_TRUE(
      FindNearestComplexValue(position, best, {{1, 1}, {-3, 0.5}}, target, false, true, false));
  EXPECT_EQ(position, 0) << "|1 - 1| beats |0.5 - 1|";
  EXPECT_EQ(best, DBL_MAX) << "a bracket leaves the best distance";
  // No bracket (the angles 90, 108 and 117 never straddle 90): the nearest imaginary part to 1.
  ASSERT_TRUE(FindNearestComplexValue(position, best, {{0, 5}, {-1, 3}, {-2, 4}}, target, false,
                                      true, false));
  EXPECT_EQ(position, 1);
  EXPECT_DOUBLE_EQ(best, 4.0);
}

TEST(DataTableSearchTest, BothComponentsBracketOnlyTogether) {
  double best = DBL_MAX;
  int position = -1;
  // Real parts bracket 2 between the first two values, imaginary parts 2 only later: no
  // bracket ends the scan, and the nearest by both parts is found.
  const std::vector<Complex> values{{1, 0}, {3, 1}, {3, 3}};
  ASSERT_TRUE(FindNearestComplexValue(position, best, values, {2, 2}, true, true, true));
  EXPECT_EQ(position, 1);
  EXPECT_DOUBLE_EQ(best, 2.0);
  // Both brackets between the same two values end the scan at the nearer.
  best = DBL_MAX;
  ASSERT_TRUE(
      FindNearestComplexValue(position, best, {{1, 1}, {2.2, 2.2}}, {2, 2}, true, true, true));
  EXPECT_EQ(position, 1);
  EXPECT_EQ(best, DBL_MAX);
  // One component alone: the real part of (2, 9) matches exactly only with its imaginary part.
  best = DBL_MAX;
  ASSERT_TRUE(FindNearestComplexValue(position, best, {{2, 9}, {2, 0}}, {2, 0}, true, false, true));
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(FindNearestComplexValue(position, best, values, {2, 2}, false, false, true));
  EXPECT_FALSE(FindNearestComplexValue(position, best, {}, {2, 2}, true, false, true));
}

}  // namespace
