// Folding a waveform into time columns: per-column extremes with the interpolated waveform at
// the column edges, skipped samples, and fold boundaries.
#include <cmath>
#include <vector>

#include "gtest/gtest.h"
#include "kxcore/numeric/XBinCharacteristics.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

using XBinCharacteristics = ProcessStateTest;

TEST_F(XBinCharacteristics, ColumnsTakeSamplesAndInterpolatedEdges) {
  // A ramp y = x sampled at 0, 1, ..., 8; four columns over [1, 5) plus samples inside.
  std::vector<double> x, y;
  for (int i = 0; i <= 8; ++i) x.push_back(i), y.push_back(i);
  y[3] = 10;  // a spike inside column [2.5, 3.5)... of the finer split below
  const std::vector<char> orders(x.size(), 1);
  core::XBinCharacteristics out;
  unsigned cursor = 0;
  ASSERT_EQ(core::ComputeXBinCharacteristics(out, x, y, orders, 0.5, 4.5, 4, cursor), 4u);
  // Column [0.5, 1.5): edges 0.5 and 1.5, sample 1.
  EXPECT_EQ(out.m_minY[0], 0.5);
  EXPECT_EQ(out.m_maxY[0], 1.5);
  // Column [2.5, 3.5): edges interpolated toward the spike, the spike itself.
  EXPECT_EQ(out.m_minY[2], 2 + 0.5 * 8);
  EXPECT_EQ(out.m_maxY[2], 10);
  EXPECT_EQ(cursor, 4u);  // the last sample before the next fold

  // Columns finer than the samples get the waveform between two samples.
  ASSERT_EQ(core::ComputeXBinCharacteristics(out, x, y, orders, 5.0, 6.0, 4, cursor), 4u);
  EXPECT_EQ(out.m_minY[1], 5.25);
  EXPECT_EQ(out.m_maxY[1], 5.5);
}

TEST_F(XBinCharacteristics, SkipsUnusableSamplesAndUnreachedColumns) {
  const std::vector<double> x{0, 1, 2, 3, 4};
  const std::vector<double> y{0, kNaN, 2, 100, 4};
  const std::vector<char> orders{1, 1, 1, 0, 1};
  core::XBinCharacteristics out;
  unsigned cursor = 0;
  core::ComputeXBinCharacteristics(out, x, y, orders, 0, 4, 4, cursor);
  // The NaN at 1 and the sample flagged 0 at 3 are bridged by their neighbours.
  EXPECT_EQ(out.m_minY[0], 0);
  EXPECT_EQ(out.m_maxY[0], 1);
  EXPECT_EQ(out.m_maxY[3], 4);
  EXPECT_EQ(out.m_minY[3], 3);
  // Before the first sample and after the last the waveform does not exist.
  cursor = 0;
  core::ComputeXBinCharacteristics(out, x, y, orders, -2, 0, 2, cursor);
  EXPECT_TRUE(std::isnan(out.m_minY[0]));
  EXPECT_TRUE(std::isnan(out.m_maxY[0]));
  EXPECT_EQ(out.m_maxY[1], 0);
}

TEST_F(XBinCharacteristics, FoldBoundaries) {
  std::vector<double> x, y;
  for (int i = 0; i <= 10; ++i) x.push_back(i * 0.5), y.push_back(i);
  const std::vector<char> orders(x.size(), 1);
  std::vector<double> values;
  std::vector<unsigned> indices;
  ASSERT_EQ(core::ComputeYValuesAndLbIndices(values, indices, x, y, orders, 0.25, 5, 1.5), 4u);
  EXPECT_EQ(values, (std::vector<double>{0.5, 3.5, 6.5, 9.5}));
  EXPECT_EQ(indices, (std::vector<unsigned>{0, 3, 6, 9}));
  EXPECT_EQ(core::ComputeYValuesAndLbIndices(values, indices, x, y, orders, 0, 5, 0), 0u);
  EXPECT_EQ(core::ComputeYValuesAndLbIndices(values, indices, x, y, orders, 0, 5, kNaN), 0u);
}

}  // namespace
