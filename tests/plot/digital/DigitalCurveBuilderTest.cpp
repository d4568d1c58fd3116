// The digital curve builder: step sequences of integer, character and enum rows, their units
// and bounds, refused columns and settings, records' bounds and the analog rows it passes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "CurveBuildTestSource.h"
#include "digital/DigitalCurveBuilder.h"
#include "engine/CurveBuilder.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/IntColumn.h"
#include "kxpost/column/TextMatrixColumn.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/PlotNameTables.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

// Feeds small in-memory columns to a DigitalCurveBuilder and checks the step segments, bounds and
// reports that come out. A test makes a source, adjusts m_builder where needed, and hands the
// source to Build, which collects segments through a sample drawing, or to Bounds, which asks for
// the extremes. A refusal shows in a false result or an unchanged setting, and mostly also in a
// message that diag::AssertSink has kept. Enum types are looked up in a static registry, so
// RegisterMode has to run before the bounds of an enum row are requested.
constexpr double kUndefinedValue = std::numeric_limits<double>::quiet_NaN();
// RegisterMode files the enum type under this number and SetUp gives the builder the same one; if
// they differed, the builder would search another context for "Mode".
constexpr long kEnumContext = 4;
using StepSegment = SampleCurveDrawing::Segment;

std::vector<double> StepTimes(int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

class DigitalCurveBuilderTest : public ProcessStateTest {
 protected:
  // Conversion is switched on for every test because a build without it adds a report of its own,
  // which one test below provokes on purpose.
  void SetUp() override {
    ProcessStateTest::SetUp();
    m_builder.SetConvertUnits(true);
    m_builder.SetDataContextID(kEnumContext);
  }
  static std::unique_ptr<CurveBuildTestSource> Ints(std::vector<double> x,
                                                    std::vector<std::int32_t> y) {
    return CurveBuildTestSource::WithRecords<IntColumn>(std::move(x), std::move(y));
  }
  static std::unique_ptr<CurveBuildTestSource> Enums(std::vector<double> x,
                                                     std::vector<std::int32_t> y) {
    auto source = CurveBuildTestSource::WithRecords<EnumColumn>(std::move(x), std::move(y));
    // The name links the column to the registered type, so it must match the one in RegisterMode.
    // The cast holds because WithRecords was just asked for an EnumColumn.
    static_cast<EnumColumn&>(*source->m_y).InitializeEnumName(L"Mode");
    return source;
  }
  // Registering again under the same context and name replaces the earlier codes: after {0, 2, 7}
  // and then {3, 5}, the upper bound falls from 7 to 5.
  static void RegisterMode(std::initializer_list<int> codes) {
    postp::EnumTypeInfo type(AString(L"Mode"));
    for (int code : codes) type.AddEnumValue(code, L"m");
    postp::EnumTypeRegistry::Register(kEnumContext, type);
  }
  // The segments a build hands the drawing (the sample drawing has no document, so no digital
  // attribute: reported once, and built as "Event").
  std::vector<StepSegment> Build(CurveBuildTestSource& source, bool expectBuilt = true) {
    SampleCurveDrawing drawing(1, &source);
    EXPECT_EQ(m_builder.Build(drawing, nullptr, nullptr), expectBuilt);
    // The segments are returned as a copy, since the drawing that holds them ends with this call.
    return drawing.m_segments;
  }
  std::vector<double> Bounds(const ICurveDataSource& source, bool expectFound = true) {
    // The six places are minimum, smallest positive value and maximum, first for x and then for y,
    // as the cases below show. The start value -99 lies outside the expected results, so a place
    // left unwritten is noticed.
    std::vector<double> b(6, -99.0);
    EXPECT_EQ(m_builder.GetMinMax(source, b[0], b[1], b[2], b[3], b[4], b[5], nullptr),
              expectFound);
    return b;
  }

  DigitalCurveBuilder m_builder{true};
};

TEST_F(DigitalCurveBuilderTest, StepsKeepTheFirstSampleEveryChangeAndTheLast) {
  auto source = Ints(StepTimes(7), {1, 1, 1, 0, 0, 1, 1});
  std::vector<StepSegment> segs = Build(*source);
  ASSERT_EQ(segs.size(), 1u);
  // The value changes at times 3 and 5. Time 0 is kept as the start, and time 6 as the end
  // although its value repeats the one at 5, so that the line reaches the last sample.
  EXPECT_EQ(segs[0].x, (std::vector<double>{0, 3, 5, 6}));
  EXPECT_EQ(segs[0].y, (std::vector<double>{1, 0, 1, 1}));
  m_builder.SetDigitalChangesOnly(false);
  m_builder.ClearDataReduction();  // keeps the option
  EXPECT_FALSE(m_builder.GetDataReductionConfig().m_digital);
  segs = Build(*source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].x.size(), 7u);
  m_builder.SetDigitalChangesOnly(true);
  // With no change at all the first and last samples still remain, which gives a flat line of two
  // points.
  auto two = Ints({0, 1}, {5, 5});
  segs = Build(*two);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].y, (std::vector<double>{5, 5}));
  EXPECT_TRUE(diag::AssertSink::Has("Internal error! No CurveDigitalAttribute"));
}

TEST_F(DigitalCurveBuilderTest, CharactersAreUnsignedAndTimesTakeTheirDisplayUnit) {
  auto source =
      CurveBuildTestSource::WithRecords<CharColumn>({1e-9, 2e-9}, std::vector<char>{'\xC8', 'A'});
  m_builder.SetXUnit(Units::kNanosecond);
  const std::vector<StepSegment> segs = Build(*source);
  ASSERT_EQ(segs.size(), 1u);
  // The byte C8 must read as 200; taken as a signed character it would be -56.
  EXPECT_EQ(segs[0].y, (std::vector<double>{200.0, 65.0}));
  EXPECT_NEAR(segs[0].x[0], 1.0, 1e-12);
  EXPECT_NEAR(segs[0].x[1], 2.0, 1e-12);
}

TEST_F(DigitalCurveBuilderTest, WithoutUnitConversionNothingIsConvertedAndItIsReported) {
  m_builder.SetConvertUnits(false);
  m_builder.SetXUnit(Units::kNanosecond);
  auto source = Ints({1.0, 2.0}, {0, 1});
  const std::vector<StepSegment> segs = Build(*source);
  ASSERT_EQ(segs.size(), 1u);
  // The nanosecond unit is set, yet the times stay 1 and 2; a conversion from seconds would have
  // given 1e9 and 2e9.
  EXPECT_EQ(segs[0].x, (std::vector<double>{1.0, 2.0}));
  EXPECT_TRUE(diag::AssertSink::Has("unitConvCfg.m_bUnitConversionOn"));
}

// Columns of different lengths must not be read past the shorter one.
TEST_F(DigitalCurveBuilderTest, AShorterValueColumnBuildsItsOwnLength) {
  auto source = Ints(StepTimes(5), {1, 2, 3});
  const std::vector<StepSegment> segs = Build(*source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].x, (std::vector<double>{0, 1, 2}));
}

TEST_F(DigitalCurveBuilderTest, BoundsOfStepsAndOfASingleUndefinedTime) {
  auto source = Ints({2, 4, 6}, {3, -1, 3});
  // For y the values 3, -1, 3 give the minimum -1, the smallest positive value 3 and the maximum
  // 3.
  EXPECT_EQ(Bounds(*source), (std::vector<double>{2, 2, 6, -1, 3, 3}));
  auto undefined = Ints({kUndefinedValue}, {1});
  // A lone undefined time yields no bounds, but it counts as ordinary data and must not be
  // reported.
  Bounds(*undefined, false);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalCurveBuilderTest, EnumRowsSpanTheirTypesWholeValueRange) {
  RegisterMode({0, 2, 7});
  auto source = Enums({0, 1, 2}, {0, 2, 0});
  std::vector<double> b = Bounds(*source);
  EXPECT_EQ(b[3], 0.0);
  EXPECT_EQ(b[4], 2.0);
  // The samples reach only 2; the 7 comes from the type's highest code.
  EXPECT_EQ(b[5], 7.0);
  // This has to be checked before the next registration, whose lowest code is 3 and therefore
  // causes a report.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  RegisterMode({3, 5});
  auto high = Enums({0, 1}, {3, 5});
  b = Bounds(*high);
  // The lower bound stays 0 even though neither the codes nor the samples go below 3.
  EXPECT_EQ(b[3], 0.0);
  EXPECT_EQ(b[5], 5.0);
  EXPECT_TRUE(diag::AssertSink::Has("enumDefMin == 0"));

  // A type without any values replaces the last one, so there is no range to give and the search
  // for bounds fails.
  postp::EnumTypeRegistry::Register(kEnumContext, postp::EnumTypeInfo(AString(L"Mode")));
  Bounds(*high, false);
  EXPECT_TRUE(diag::AssertSink::Has("enumValues.size() > 0"));
}

TEST_F(DigitalCurveBuilderTest, RefusedColumnsAndSettingsChangeNothing) {
  TextMatrixColumn texts;
  EXPECT_FALSE(texts.Accept(m_builder));
  EXPECT_TRUE(diag::AssertSink::Has("TextMatrixColumn processing is not supported in digital"));
  auto circles = CurveBuildTestSource::WithRecords<CircleColumn>({0}, std::vector<CircleParam>(1));
  EXPECT_TRUE(Build(*circles, false).empty());
  m_builder.AddColumnKind(3);
  EXPECT_TRUE(diag::AssertSink::Has("Not adding illegal param types for Y"));
  EXPECT_FALSE(m_builder.GetColumnKinds().count(3));
  m_builder.SetPolarTransform(1.0);
  EXPECT_TRUE(diag::AssertSink::Has("Screen transform setups not expceted in digital"));
  EXPECT_EQ(m_builder.GetScreenTransformConfig().m_transformType, TRANSFORM_NONE);
  m_builder.SetLogScaling(true, 1.0, 10.0);
  EXPECT_TRUE(diag::AssertSink::Has("Scaling to log is never allowed for digital"));
  EXPECT_EQ(m_builder.GetScalingConfig().m_yType, CurveBuildScalingConfig::kLinear);
  auto source = Ints(StepTimes(3), {0, 1, 0});
  // After all these refusals the same builder must still build an ordinary integer row.
  EXPECT_EQ(Build(*source).size(), 1u);
}

TEST_F(DigitalCurveBuilderTest, ARealRowIsBuiltAsTheAnalogBuilderBuildsIt) {
  std::vector<double> y{0.5, kUndefinedValue, 2.0, 3.0};
  CurveBuildTestSource source(StepTimes(4), y);
  // Both builders need the same normalisation and unit settings, or their segments would differ
  // for reasons unrelated to the passing on.
  m_builder.SetNormalization(false, 0.0, 3.0);
  m_builder.SetNormalization(true, 0.0, 3.0);
  CurveBuilder analog;
  analog.SetConvertUnits(true);
  analog.SetNormalization(false, 0.0, 3.0);
  analog.SetNormalization(true, 0.0, 3.0);
  SampleCurveDrawing expected(1, &source);
  ASSERT_TRUE(analog.Build(expected, nullptr, nullptr));
  const std::vector<StepSegment> segs = Build(source);
  // Equal counts are required first, so the loop can index both lists. An undefined value kept in
  // a segment would also fail the comparison, because NaN does not equal itself.
  ASSERT_EQ(segs.size(), expected.m_segments.size());
  for (std::size_t i = 0; i < segs.size(); ++i) {
    EXPECT_EQ(segs[i].x, expected.m_segments[i].x);
    EXPECT_EQ(segs[i].y, expected.m_segments[i].y);
  }
}

TEST_F(DigitalCurveBuilderTest, ARecordsBoundsNeedTheSynchronisationBeingGathered) {
  DigitalRecordDataSource record(40, L"Bus", nullptr);
  // Bounds passes a null last argument, so the record has no synchronisation to take its extremes
  // from.
  Bounds(record, false);
  EXPECT_TRUE(diag::AssertSink::Has("Must have dataBeingBuilt for digital record min/max calcs"));
}

TEST(DigitalNameTables, TraceTypesAndRepresentationsInTheirOrder) {
  const wchar_t* types[] = {L"Digital", L"Event", L"Literal", L"Enum"};
  for (int i = 0; i < PlotNameTables::kNumDigitalTraceTypeNames; ++i)
    EXPECT_EQ(PlotNameTables::DigitalTraceTypeNames()[i], AString(types[i]));
  const wchar_t* reps[] = {L"Binary",      L"Octal", L"UnsignedDecimal", L"SignedDecimal",
                           L"Hexadecimal", L"ASCII", L"Symbolic",        L"Default"};
  // The count is fixed before the loop, which runs to 8 in both the table and the list above.
  ASSERT_EQ(PlotNameTables::kNumDigitalRepresentationNames, 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(PlotNameTables::DigitalRepresentationNames()[i], AString(reps[i]));
}

}  // namespace
