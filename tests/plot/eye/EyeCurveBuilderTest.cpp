// The eye measurement of one curve with its trace's eye settings from the host, the
// environment's crossing level over them, the front-panel widening; the eye sub-plot tag and
// the eye sub-view names.
#include <cmath>
#include <memory>
#include <vector>

#include "EyeWaveform.h"
#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "attributes/MapAttribute.h"
#include "eye/EyeDiagramCurveBuilder.h"
#include "eye/EyeDiagramUtil.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/ScopedEnvironment.h"

namespace {

// Runs the eye measurement builder on curves of a real plot document, with a fake host answering
// for the traces. The fixture makes the plot, a helper registers the host's trace and period
// before adding the waveform, and each build then reads the curve, the plot's eye settings and the
// host's answers. Later calls for the same trace id change those answers while the curve stays.
// The profiler and the assertion sink are shared state, so their counts depend on when they are
// reset and read.
constexpr int kBuilderEyeType = 5;
const rep::YAxis kBuilderY1 = static_cast<rep::YAxis>(1);
constexpr double kBuilderUI = 1e-9;

class EyeCurveBuilderTest : public PlotModuleTest {
 protected:
  // The kind exists before the plot takes its type, and TearDown releases them in reverse, so the
  // plot never outlives its kind.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedRecordingKind>(kBuilderEyeType);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kBuilderEyeType);
  }
  void TearDown() override {
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // A transient eye trace (curve 1) of the values, with the host's eye period when asked.
  const ICurveDataSource& AddEye(const std::vector<double>& x, const std::vector<double>& y,
                                 bool withPeriod = true, long traceID = 1) {
    FakePlotOwner::Trace& trace = m_owner.AddTrace(traceID, L"t");
    // Filed under curve number 1, the number handed to AddEyeTrace below; the pair is the unit
    // interval and its offset. It must be in place before the trace is added.
    if (withPeriod) trace.eyePeriods[1] = {kBuilderUI, 0.0};
    const long id = m_plot->AddEyeTrace(L"t1", L"y", L"t2", static_cast<unsigned>(x.size()),
                                        x.begin(), y.begin(), Units::kVolt, kBuilderY1, 0, false, 0,
                                        0.0, traceID, 1, false, nullptr);
    // The lookup is dereferenced at once, so callers need samples and a period that the plot
    // accepts.
    return *Doc(*m_plot).GetCurveForID(id);
  }
  const ICurveDataSource& AddPRBS() {
    EyeWaveform::GeneratePRBS(127, 40, 0.0, 0.0, kBuilderUI, m_x, m_y);
    return AddEye(m_x, m_y);
  }
  // Id -1 addresses the plot's own settings, not a curve's, so an edit takes effect at the next
  // build from this document.
  EyeDisplayTypeAttribute& EyeSettings() {
    bool created = false;
    EyeDisplayTypeAttribute* eye = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &eye, -1);
    return *eye;
  }

  std::unique_ptr<ScopedRecordingKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::vector<double> m_x, m_y;
};

TEST_F(EyeCurveBuilderTest, AMeasuredEyeSpansTwoUnitIntervalsOnTheFrontPanel) {
  const ICurveDataSource& curve = AddPRBS();
  auto& profiler = diag::MemoryTimeProfiler::Recorder();
  // Drops timings left by earlier builds, so that the count below belongs to this one alone.
  profiler.Reset();
  EyeMeasurementData data;
  ASSERT_TRUE(
      EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), curve, false));
  // The front panel is on by default: 1000 bins over two intervals of 1 ns, against 500 over one
  // below, keep a bin at 2 ps.
  EXPECT_EQ(1000, data.GetBinData().GetNumXBins());
  EXPECT_TRUE(data.GetBinData().IsBinDataForTwiceUI());
  // Read before the second build, which runs through the same overload and would be counted too.
  EXPECT_EQ(1u,
            profiler.GetTotals(L"EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(Transient)")
                .ended);

  EyeSettings().SetFrontPanelEye(false);
  EyeMeasurementData oneUI;
  ASSERT_TRUE(
      EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(oneUI, Doc(*m_plot), curve, false));
  EXPECT_EQ(500, oneUI.GetBinData().GetNumXBins());
  EXPECT_FALSE(oneUI.GetBinData().IsBinDataForTwiceUI());
  EXPECT_TRUE(std::isfinite(oneUI.GetMeasurements().crossingLevel));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveBuilderTest, TheEnvironmentsCrossingLevelOverridesTheHost) {
  const ICurveDataSource& curve = AddPRBS();
  // A known id has to give back the same trace: if the period stored by AddEye were lost, the
  // builds below would fail.
  m_owner.AddTrace(1, L"t").eyeCrossingAmplitude = FakePlotOwner::EyeSetting{false, 0.6};
  struct Case {
    std::optional<std::string> env;
    double expected;
  };
  // A readable number wins, 0.35 over the host's 0.6; text that is no number counts like an unset
  // variable.
  for (const Case& c : {Case{"0.35", 0.35}, Case{"abc", 0.6}, Case{std::nullopt, 0.6}}) {
    ScopedEnvironment env("EYE_CROSSINGAMPLITUDE", c.env);
    EyeMeasurementData data;
    ASSERT_TRUE(
        EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), curve, false));
    EXPECT_DOUBLE_EQ(c.expected, data.GetMeasurements().crossingLevel) << c.env.value_or("unset");
  }
}

TEST_F(EyeCurveBuilderTest, UnusableSamplesGiveTheDefaultDataAndUnknownPeriodsNothing) {
  const double nan = std::nan("");
  {
    const ICurveDataSource& one = AddEye({0.0}, {nan});
    EyeMeasurementData data;
    EXPECT_FALSE(
        EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), one, false));
    // One bin each way is what InitializeDefault gives, so after this failure the data can still
    // be read.
    EXPECT_EQ(1, data.GetBinData().GetNumXBins());
    EXPECT_EQ(1, data.GetBinData().GetNumYBins());
  }
  {
    // A single finite sample is enough for success; trace id 2 keeps it apart from the NaN trace
    // in the same plot.
    const ICurveDataSource& finite = AddEye({0.0}, {0.5}, true, 2);
    EyeMeasurementData data;
    EXPECT_TRUE(
        EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), finite, false));
  }
}

// The plot refuses a waveform whose period the host does not give; one the host forgets after
// is left as it is.
TEST_F(EyeCurveBuilderTest, WithoutTheHostsPeriodTheDataIsUntouched) {
  EyeWaveform::GeneratePRBS(31, 20, 0.0, 0.0, kBuilderUI, m_x, m_y);
  const ICurveDataSource& curve = AddEye(m_x, m_y);
  m_owner.AddTrace(1, L"t").eyePeriods.clear();
  EyeMeasurementData data;
  data.InitializeDefault();
  EXPECT_FALSE(
      EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), curve, true));
  EXPECT_EQ(1, data.GetBinData().GetNumXBins());
  // A second starting state: an object straight from its constructor is compared with another such
  // object, so the test does not depend on the constructor's bin count.
  EyeMeasurementData fresh;
  EXPECT_FALSE(
      EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(fresh, Doc(*m_plot), curve, true));
  EXPECT_EQ(EyeMeasurementData().GetBinData().GetNumXBins(), fresh.GetBinData().GetNumXBins());
}

TEST_F(EyeCurveBuilderTest, TheMaskIsCheckedOnlyWhenAsked) {
  const ICurveDataSource& curve = AddPRBS();
  EyeMaskDefinition& mask = EyeSettings().GetMaskAttributeForEdit().GetMaskDefinitionForEdit();
  mask.SetLimits(0.9, 0.1);  // every level of the waveform lies outside
  mask.SetShowLimits(true);
  // Curve and settings are the same for both, so the last argument alone accounts for the
  // difference.
  EyeMeasurementData unchecked, checked;
  EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(unchecked, Doc(*m_plot), curve, false);
  EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(checked, Doc(*m_plot), curve, true);
  EXPECT_TRUE(unchecked.GetMaskViolations().empty());
  EXPECT_FALSE(checked.GetMaskViolations().empty());
}

TEST_F(EyeCurveBuilderTest, StatisticalEyesAreBuiltOverTheSharedYWindow) {
  // A probability grid shows on a statistical eye plot only.
  const ScopedRecordingKind statistical(26);
  // The new plot is created first, then the assignment destroys the fixture's plot of the other
  // type.
  m_plot = CreatePlot(&m_owner);
  m_plot->SetPlotType(26);
  const std::vector<double> x{0, 0.5, 1}, y{-1, 0, 1};
  // Nine values for 3 x 3 points; each run of three sums to 1, for example 0.2 + 0.6 + 0.2.
  const std::vector<double> p{0.1, 0.8, 0.1, 0.2, 0.6, 0.2, 0.1, 0.8, 0.1};
  const long id = m_plot->AddEyePMFTrace(L"a", L"eye", L"b", x.begin(), 3, y.begin(), 3, p.begin(),
                                         9, Units::kVolt, kBuilderY1, 0, 1, 1, nullptr);
  // The cast gives null for a missing curve as well as for one of another type, so one assertion
  // covers both.
  const auto* pmf = dynamic_cast<const EyeDiagramPMFDataSource*>(Doc(*m_plot).GetCurveForID(id));
  ASSERT_NE(nullptr, pmf);
  auto& profiler = diag::MemoryTimeProfiler::Recorder();
  profiler.Reset();
  EyeMeasurementData data;
  // This overload takes a Y window where the transient one takes the mask flag; -2 to 2 is wider
  // than the grid's own -1 to 1.
  EXPECT_TRUE(
      EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(data, Doc(*m_plot), *pmf, -2.0, 2.0));
  EXPECT_EQ(
      1u, profiler.GetTotals(L"EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(PMF)").ended);
  EXPECT_TRUE(data.GetBinData().IsBinDataForTwiceUI());
  // The local kind ends with this body, before TearDown runs, so the plot using it has to go
  // first.
  m_plot.reset();
}

// --- The eye utilities

TEST_F(EyeCurveBuilderTest, SubPlotTagAndSubViewNames) {
  PlotAttributeServer& server = Doc(*m_plot).GetDocAttribServer();
  // 2 is the answer without a tag, both when the id has no map and, below, when its map lacks the
  // eye's entry.
  EXPECT_EQ(2, GetEyeSubPlot(server, 77));
  auto other = std::make_unique<MapAttribute>();
  other->SetIntValue(L"bode.subplot", 1);
  // The server takes ownership of the released map.
  server.SetAttrib(other.release(), 77);
  EXPECT_EQ(2, GetEyeSubPlot(server, 77));
  // Stores a new map under the id, so whatever else the old one held is lost.
  SetEyeSubPlot(server, 77, 1);
  EXPECT_EQ(1, GetEyeSubPlot(server, 77));
  const MapAttribute* map = nullptr;
  ASSERT_TRUE(server.GetAttrib(&map, 77));
  int value = 0;
  EXPECT_FALSE(map->GetIntValue(L"bode.subplot", value));  // replaced, not added to

  EXPECT_EQ(AString(L"Eye"), GetEyeSubViewName(0));
  EXPECT_EQ(4, GetEyeSubViewCode(0));
  EXPECT_EQ(AString(L"EyeCartesian"), GetEyeSubViewName(1));
  EXPECT_EQ(0, GetEyeSubViewCode(1));
  // Checked before index 7 is tried, since that one reports an assertion and still returns a
  // fallback name and code.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  EXPECT_EQ(AString(L"EyeUnknown"), GetEyeSubViewName(7));
  EXPECT_EQ(5, GetEyeSubViewCode(7));
  EXPECT_TRUE(diag::AssertSink::Has("An eye plot has the eye and the Cartesian sub-view only"));
}

TEST_F(EyeCurveBuilderTest, HostSettingsAreAskedByTheCurvesTrace) {
  const ICurveDataSource& curve = AddPRBS();
  FakePlotOwner::Trace& trace = m_owner.AddTrace(1, L"t");
  trace.eyeDelay = FakePlotOwner::EyeSetting{true, 2e-12};
  trace.eyeCenter = FakePlotOwner::EyeSetting{false, 4e-10};
  bool automatic = false;
  double value = 0;
  QueryEyeDelay(automatic, value, Doc(*m_plot), curve);
  EXPECT_TRUE(automatic);
  EXPECT_EQ(2e-12, value);
  // The flag is still true from the delay query, so false here shows that it was overwritten.
  QueryEyeCenter(automatic, value, Doc(*m_plot), curve);
  EXPECT_FALSE(automatic);
  EXPECT_EQ(4e-10, value);
  double ui = 0, offset = 0;
  EXPECT_TRUE(QueryEyePeriod(ui, offset, Doc(*m_plot), curve));
  EXPECT_EQ(kBuilderUI, ui);

  EyeDiagramPMFDataSource unknown(999);  // no trace of the plot
  // The amplitude query returns nothing: for an unknown trace it leaves both arguments alone, so a
  // caller must preset its defaults. The period query reports the same case by returning false.
  bool untouched = true;
  double kept = 7;
  QueryEyeCrossingAmplitude(untouched, kept, Doc(*m_plot), unknown);
  EXPECT_TRUE(untouched);
  EXPECT_EQ(7, kept);
  EXPECT_FALSE(QueryEyePeriod(ui, offset, Doc(*m_plot), unknown));
}

}  // namespace
