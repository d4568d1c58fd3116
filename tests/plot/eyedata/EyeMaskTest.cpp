// The mask check of transient eyes (limits and central polygon, one violation per fold) and
// the inner-eye contour of PMF eyes.
#include <vector>

#include "EyeWaveform.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"
#include "gtest/gtest.h"
#include "kxcore/diag/AssertSink.h"
#include "support/ProcessStateTest.h"

namespace {

using EyeMask = ProcessStateTest;
using Helper = EyeDiagramMeasurementsHelper;
using Points = std::vector<EyeMeasurementParams::MaskPoint>;

// Unit interval 1, 16 columns per unit interval (bin edges exact in binary).
struct Fixture {
  std::vector<double> x{0, 10}, y{0, 1};
  std::vector<char> orders{1, 1};
  EyeMeasurementParams params{16, 16, 0, 10, 1.0, false, 0};
  EyeMeasurementData data;
};

TEST_F(EyeMask, MasksAreStoredClosed) {
  EyeMeasurementParams params;
  params.SetMask({{0, 0}, {1, 0}, {1, 1}}, false, 0, 1);
  EXPECT_EQ(params.GetMaskPoints().size(), 4u);
  EXPECT_EQ(params.GetMaskPoints().back(), params.GetMaskPoints().front());
  EXPECT_TRUE(params.HasMask());
  params.SetMask({{0, 0}, {1, 0}}, true, 0, 1);
  EXPECT_EQ(params.GetMaskPoints().size(), 3u);
  EXPECT_FALSE(params.HasMask());
  params.SetMask({{0, 0}, {1, 0}, {1, 1}, {0, 5e-7}}, false, 0, 1);
  EXPECT_EQ(params.GetMaskPoints().size(), 4u);
  params.SetMask({}, true, 0, 1);
  EXPECT_TRUE(params.HasMask());
  params.SetMask({}, false, 0, 1);
  EXPECT_FALSE(params.HasMask());
}

TEST_F(EyeMask, LimitsGiveTheFirstViolationOfAFold) {
  Fixture f;
  f.params.SetMask({}, true, 0.0, 1.0);
  Helper helper(f.x, f.y, f.orders, f.params);
  std::vector<double> lo(16, 0.5), hi(16, 0.5);
  lo[10] = -0.5;
  hi[3] = 1.5;
  std::vector<EyeMaskViolation> out;
  ASSERT_TRUE(helper.CheckMaskViolations(out, lo, 2, f.data, 0.25, hi));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, EyeMaskViolation::kUpper);
  EXPECT_EQ(out[0].y, 1.5);
  EXPECT_EQ(out[0].uiIndex, 2);
  EXPECT_EQ(out[0].x, 0.25 + 2 + 3.0 / 16);

  hi[3] = 0.5;
  lo[5] = -1;
  hi[5] = 2;  // lower wins in the same column
  ASSERT_TRUE(helper.CheckMaskViolations(out, lo, 3, f.data, 0, hi));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].type, EyeMaskViolation::kLower);
  EXPECT_EQ(out[1].y, -1.0);

  hi.pop_back();
  EXPECT_FALSE(helper.CheckMaskViolations(out, lo, 4, f.data, 0, hi));
  EXPECT_TRUE(diag::AssertSink::Has("numXBinsPerUI == maxYData.size()"));
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(EyeMask, CentralPolygonBandsPerColumn) {
  Fixture f;
  // A box from 0.25 to 0.75 unit interval, values 0.4 to 0.6: columns 4 to 12.
  f.params.SetMask({{0.25, 0.4}, {0.75, 0.4}, {0.75, 0.6}, {0.25, 0.6}}, false, 0, 1);
  Helper helper(f.x, f.y, f.orders, f.params);
  ASSERT_TRUE(helper.BuildCentralMaskYLimits(f.data));
  const auto& limits = helper.GetCentralMaskYLimits();
  ASSERT_EQ(limits.size(), 32u);  // the two-unit-interval window
  EXPECT_EQ(limits[8], std::make_pair(0.4, 0.6));
  EXPECT_EQ(limits[4], std::make_pair(0.4, 0.6));
  EXPECT_GT(limits[3].first, limits[3].second);
  EXPECT_GT(limits[20].first, limits[20].second);

  const struct {
    double lo, hi, value;
  } folds[] = {{0.1, 0.5, 0.4}, {0.45, 0.55, 0.45}, {0.5, 0.9, 0.6}};
  for (const auto& c : folds) {
    std::vector<EyeMaskViolation> out;
    ASSERT_TRUE(helper.CheckMaskViolations(out, std::vector<double>(16, c.lo), 0, f.data, 0,
                                           std::vector<double>(16, c.hi)));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, EyeMaskViolation::kCentral);
    EXPECT_EQ(out[0].y, c.value);
    EXPECT_EQ(out[0].x, 4.0 / 16);
  }
  std::vector<EyeMaskViolation> out;
  helper.CheckMaskViolations(out, std::vector<double>(16, 0.0), 0, f.data, 0,
                             std::vector<double>(16, 0.3));
  EXPECT_TRUE(out.empty());
}

// A diamond in the middle of the first unit interval: the open eye of folds that start on a
// bit boundary (manual delay 0, checked while folding), the crossings of folds that start at
// the automatic delay (checked in a pass of its own).
TEST_F(EyeMask, MeasurementsCheckEveryFoldAgainstTheMask) {
  constexpr double kUI = 1e-9;
  std::vector<double> x, y;
  EyeWaveform::GeneratePRBS(127, 100, 0, 0, kUI, x, y);
  const std::vector<char> orders(x.size(), 1);
  const Points diamond{{0.3 * kUI, 0.5}, {0.5 * kUI, 0.3}, {0.7 * kUI, 0.5}, {0.5 * kUI, 0.7}};
  for (bool autoDelay : {false, true}) {
    SCOPED_TRACE(autoDelay);
    EyeMeasurementParams params(500, 500, 0, x.back(), kUI, autoDelay, 0);
    params.SetMask(diamond, false, 0, 1);
    EyeMeasurementData data;
    Helper helper(x, y, orders, params);
    EXPECT_TRUE(helper.Compute(data));
    const std::vector<EyeMaskViolation>& found = data.GetMaskViolations();
    if (!autoDelay) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    EXPECT_GT(found.size(), 30u);
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k].type, EyeMaskViolation::kCentral);
      if (k > 0) {
        EXPECT_GT(found[k].uiIndex, found[k - 1].uiIndex);
      }
    }
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A two-unit-interval grid of 20 x 10: levels in rows 0-1 and 8-9, crossings filling columns
// 0-2 and 17-19.
EyeMeasurementData OpenEye() {
  EyeMeasurementData data;
  EyeDiagramBinData& grid = data.GetBinDataForEdit();
  grid.Allocate(10, 10);
  grid.ConvertToBinDataForTwiceUI();
  double* cells = const_cast<double*>(grid.GetBins());
  for (int c = 0; c < 20; ++c)
    for (int r = 0; r < 10; ++r)
      if (r < 2 || r > 7 || c < 3 || c > 16) cells[c * 10 + r] = 1;
  return data;
}

TEST_F(EyeMask, InnerEyeTracesTheOpening) {
  Fixture f;
  Helper helper(f.x, f.y, f.orders, f.params);
  EyeMeasurementData data = OpenEye();
  ASSERT_TRUE(helper.ComputeInnerEye(3, data, 16, 5.0));
  const EyeDiagramInnerEyeBinData& eye = data.GetInnerEye();
  EXPECT_EQ(eye.GetUIFactor(), 2);
  EXPECT_EQ(eye.GetNumXBins(), 20);
  const auto& p = eye.GetPoints();
  ASSERT_EQ(p.size(), 32u);
  EXPECT_EQ(p[0], std::make_pair(2, 4));  // grown into the crossing column from row (8 + 1) / 2
  EXPECT_EQ(p[1], std::make_pair(3, 8));
  EXPECT_EQ(p[15], std::make_pair(17, 4));
  EXPECT_EQ(p[16], std::make_pair(17, 4));
  EXPECT_EQ(p[17], std::make_pair(16, 1));
  EXPECT_EQ(p[31], std::make_pair(2, 4));

  const struct { int a, b; } refused[] = {{0, 10}, {5, 5}, {3, 19}};
  for (const auto& r : refused) EXPECT_FALSE(helper.ComputeInnerEye(r.a, data, r.b, 5.0));
  // A column of the span with no hit above the crossing row.
  double* cells = const_cast<double*>(data.GetBinData().GetBins());
  for (int r = 5; r < 10; ++r) cells[9 * 10 + r] = 0;
  EXPECT_FALSE(helper.ComputeInnerEye(3, data, 16, 5.0));

  unsigned upper = 0, lower = 0;
  const double column[] = {1, 0, 0, 1, 0};
  EXPECT_TRUE(Helper::FindColumnBoundaries(1, 5, upper, lower, column));
  EXPECT_EQ(upper, 3u);
  EXPECT_EQ(lower, 0u);
  EXPECT_TRUE(Helper::FindColumnBoundaries(3, 5, upper, lower, column));
  EXPECT_EQ(upper, 3u);
  EXPECT_EQ(lower, 3u);
  EXPECT_FALSE(Helper::FindColumnBoundaries(4, 5, upper, lower, column));
}

}  // namespace
