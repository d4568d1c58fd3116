// The eye measurement record: results by index and name, resets, the default grid, parameters
// and the input view's size checks.
#include <cmath>
#include <vector>

#include "eyedata/EyeMeasurementData.h"
#include "eyedata/EyeMeasurementParams.h"
#include "eyedata/EyeMeasurementType.h"
#include "eyedata/EyeTraceData.h"
#include "gtest/gtest.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "support/ProcessStateTest.h"

namespace {

using EyeRecord = ProcessStateTest;

// A record with every result, range, grid, vector and the inner eye filled.
EyeMeasurementData Measured() {
  // Gives each part a value that differs from an empty record, so the reset tests can tell a part
  // that was cleared from one that was kept.
  EyeMeasurementData data;
  EyeMeasurements m;
  m.eyeLevelOne = 1;
  m.minEyeWidth = 2;
  m.delay = 3;
  data.SetMeasurements(m);
  data.SetXRange(1, 2);
  data.SetYRange(3, 4);
  // A 4 by 4 grid is distinct both from the empty grid after a reset and from the 1 by 1 default
  // grid.
  data.GetBinDataForEdit().Allocate(4, 4);
  data.GetLbIndicesForEdit() = {1, 2};
  data.GetSegmentYValuesForEdit() = {0.5};
  data.GetMaskViolationsForEdit().push_back({.x = 1, .y = 2, .uiIndex = 0, .type = 1});
  data.GetInnerEyeForEdit().SetContour({{1, 2}}, 1, 4, 4);
  return data;
}

TEST_F(EyeRecord, NewRecordReadsNaNByIndex) {
  const EyeMeasurementData data;
  // Index 0 and the out-of-range 12 both give 0.0, while 1 to 11 give NaN on a new record. NaN
  // therefore means "not measured" and 0.0 means the index selects no result.
  EXPECT_EQ(eye::GetMeasurement(data.GetMeasurements(), 0), 0.0);
  for (int i = 1; i <= 11; ++i)
    EXPECT_TRUE(std::isnan(eye::GetMeasurement(data.GetMeasurements(), i))) << i;
  EXPECT_EQ(eye::GetMeasurement(data.GetMeasurements(), 12), 0.0);
  EXPECT_TRUE(diag::VelDebugLog::Has(L"Unknown enum val \"12\" in eye::GetMeasurement"));
  EXPECT_EQ(data.GetXMax(), 0.0);
}

TEST_F(EyeRecord, IndicesSelectTheirFieldsAndNames) {
  EyeMeasurements m;
  // The position in this table is the measurement index. Index 0 has no field, hence the null
  // pointer, and the loops that follow it start at 1.
  double* fields[] = {nullptr,         &m.minEyeWidth, &m.minEyeHeight,     &m.eyeJitterPP,
                      &m.eyeJitterRMS, &m.eyeWidth,    &m.eyeHeight,        &m.eyeAmplitude,
                      &m.eyeLevelZero, &m.eyeLevelOne, &m.eyeSignalToNoise, &m.eyeOpeningFactor};
  // Each field gets its own value, so two swapped indices cannot cancel out: index 9 must return
  // 90, which was stored through eyeLevelOne.
  for (int i = 1; i < 12; ++i) *fields[i] = i * 10;
  for (int i = 1; i < 12; ++i) EXPECT_EQ(eye::GetMeasurement(m, i), i * 10) << i;
  const wchar_t* names[] = {L"None",          L"Min Eye Width",       L"Min Eye Height",
                            L"Eye Jitter PP", L"Eye Jitter RMS",      L"Eye Width",
                            L"Eye Height",    L"Eye Amplitude",       L"Eye Level Zero",
                            L"Eye Level One", L"Eye Signal To Noise", L"Eye Opening Factor"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(eye::kMeasurementNames[i], names[i]);
}

TEST_F(EyeRecord, ResetLevels) {
  EyeMeasurementData data = Measured();
  // The levels run from 2 down to 0 on one record, each clearing more than the last, so the order
  // of these calls matters. Level 2 leaves the grid and the indices alone.
  data.Reset(2);
  EXPECT_EQ(data.GetBinData().GetNumXBins(), 4);
  EXPECT_EQ(data.GetLbIndices().size(), 2u);

  // Level 1 drops the grid, the indices, the segment values and the violations, but keeps the
  // measurements, the ranges and the inner eye.
  data.Reset(1);
  EXPECT_EQ(data.GetBinData().GetNumXBins(), 0);
  EXPECT_TRUE(data.GetLbIndices().empty());
  EXPECT_TRUE(data.GetSegmentYValues().empty());
  EXPECT_TRUE(data.GetMaskViolations().empty());
  EXPECT_EQ(data.GetMeasurements().eyeLevelOne, 1.0);
  EXPECT_EQ(data.GetXMin(), 1.0);
  EXPECT_EQ(data.GetYMax(), 4.0);
  EXPECT_EQ(data.GetInnerEye().GetPoints().size(), 1u);

  // Level 0 also clears what level 1 kept: measurements go back to NaN, ranges to 0 and the
  // contour becomes empty.
  data.Reset(0);
  EXPECT_TRUE(std::isnan(data.GetMeasurements().eyeLevelOne));
  EXPECT_EQ(data.GetXMin(), 0.0);
  EXPECT_EQ(data.GetYMax(), 0.0);
  EXPECT_TRUE(data.GetInnerEye().GetPoints().empty());
}

TEST_F(EyeRecord, InitializeDefaultKeepsResults) {
  EyeMeasurementData data = Measured();
  // Replaces the grid with a single cell of value 1 over the range 0 to 1 on both axes. The inner
  // eye is emptied, since its contour was given for a 4 by 4 grid, while measurements, violations
  // and indices stay.
  data.InitializeDefault();
  ASSERT_EQ(data.GetBinData().GetNumXBins(), 1);
  ASSERT_EQ(data.GetBinData().GetNumYBins(), 1);
  EXPECT_EQ(data.GetBinData().GetValue(0, 0), 1.0);
  EXPECT_EQ(data.GetXMin(), 0.0);
  EXPECT_EQ(data.GetXMax(), 1.0);
  EXPECT_EQ(data.GetYMin(), 0.0);
  EXPECT_EQ(data.GetYMax(), 1.0);
  EXPECT_EQ(data.GetMeasurements().minEyeWidth, 2.0);
  EXPECT_EQ(data.GetMaskViolations().size(), 1u);
  EXPECT_EQ(data.GetLbIndices().size(), 2u);
  EXPECT_TRUE(data.GetInnerEye().GetPoints().empty());
}

TEST_F(EyeRecord, ParameterDefaultsAndDelay) {
  EyeMeasurementParams params;
  EXPECT_EQ(params.GetStartX(), 2.2250738585072014e-308);
  EXPECT_EQ(params.GetEndX(), 1.7976931348623157e308);
  EXPECT_EQ(params.GetLowThreshold(), 0.2);
  EXPECT_EQ(params.GetHighThreshold(), 0.8);
  EXPECT_EQ(params.GetCentralWindowStart(), 0.4);
  EXPECT_EQ(params.GetCentralWindowEnd(), 0.6);
  EXPECT_TRUE(params.IsAutoCrossingAmplitude());
  EXPECT_TRUE(params.IsAutoEyeCenter());
  double lo = 0, hi = 0;
  // There is no Y window until one is set, and the return value is what tells the caller so.
  EXPECT_FALSE(params.GetYWindow(lo, hi));
  params.SetYWindow(-1, 1);
  EXPECT_TRUE(params.GetYWindow(lo, hi));

  EyeMeasurementParams built(500, 400, 0, 1e-6, 1e-9, true, 1e-10);
  EXPECT_EQ(built.GetNumYBins(), 400);
  // With automatic delay on, the 1e-10 passed to the constructor is not reported and GetDelay
  // gives 0. Turning it off with the same value makes that value count.
  EXPECT_EQ(built.GetDelay(), 0.0);
  built.SetAutoDelay(false, 1e-10);
  EXPECT_EQ(built.GetDelay(), 1e-10);
}

TEST_F(EyeRecord, InputSizeChecks) {
  const std::vector<double> three(3), four(4);
  const std::vector<char> orders(3, 1);
  // Sample data needs one y for each x. The mismatch of 3 and 4 is recorded by the assert sink and
  // does not stop construction, so the object can still be queried.
  const EyeTraceData transient(three, four, orders);
  EXPECT_TRUE(diag::AssertSink::Has("xValues.size() == yValues.size()"));
  EXPECT_EQ(transient.GetNumSamples(), 3u);
  EXPECT_FALSE(transient.IsPMFData());

  // For PMF data x and y are the axes of a grid, so their lengths may differ, but the values must
  // number 3 * 4 = 12. Eleven is one short.
  const std::vector<double> pmf(11);
  const EyeTraceData wrong(three, four, pmf);
  EXPECT_TRUE(diag::AssertSink::Has("xValues.size()*yValues.size() == m_pPMF->size()"));
  // The view still counts as PMF data despite the wrong size, so a caller has to ask
  // IsPMFSizeValid separately.
  EXPECT_TRUE(wrong.IsPMFData());
  EXPECT_FALSE(wrong.IsPMFSizeValid());
}

}  // namespace
