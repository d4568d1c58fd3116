// The eye sub-view's curve group and its data: measurements of transient and statistical eye
// curves, the composite of a statistical eye plot, the curves holding each measurement's
// extremes, the X and Y1 axis details, the stock sources and their links, invalidation by host
// commands, the unit-interval mode, and the normalised square's screen mapping and probing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "EyeGroupFixture.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"

namespace {

using namespace eye_test;
using EyeCurveGroupTest = EyeGroupFixture;

// --- Statistical eye plots: the composite and the curves holding the extremes

TEST_F(EyeCurveGroupTest, AStatisticalPlotSumsItsCurvesOverTheUnionOfTheirValidRanges) {
  Make(kStatisticalEye);
  // Judging by the limits and levels expected below, the second argument stretches the voltages:
  // 0.6 at a factor of 1.5 puts the upper level at 0.9 V and widens the window to ±1.5 V, while
  // 0.8 at 1.0 stays at 0.8 V within ±1 V.
  AddPMF(1, MakeEyePMF(0.8, 1.0));
  AddPMF(2, MakeEyePMF(0.6, 1.5));
  PMFGrid broken = MakeEyePMF(0.7, 1.0);
  // A NaN as the first voltage leaves this curve without valid limits, so it must not contribute
  // to the union; its drawing is still added and gets ID 502.
  broken.y.front() = std::nan("");
  AddPMF(3, broken);
  diag::VelDebugLog::Reset();
  StepMonitor monitor;
  m_group->SynchronizeCurves(&monitor);

  // One message, not three: the two good curves have valid limits and the broken one is reported
  // once per build.
  EXPECT_EQ(1, VelDebugCount(L"Could not get valid limits for PMF curve!!"));
  EXPECT_EQ(monitor.texts,
            (std::vector<AString>{L"Building Eye Measurements", L"Binning/Calculating",
                                  L"Optimizing min/max envelope"}));
  EXPECT_EQ(1, monitor.finished);
  const EyeMeasurementData& composite = *Data().GetCompositeMeasurement();
  // The union of ±1.0 V and ±1.5 V is ±1.5 V. A NaN leaking in from the third curve would fail
  // both comparisons.
  EXPECT_DOUBLE_EQ(-1.5, composite.GetYMin());
  EXPECT_DOUBLE_EQ(1.5, composite.GetYMax());
  // Every curve was measured with that window; the composite is normalised.
  for (long id : {500L, 501L, 502L}) ASSERT_NE(nullptr, Data().GetEyeData(id)) << id;
  const EyeDiagramBinData& grid = composite.GetBinData();
  // Stops here on an empty grid, because the loop below would then leave the largest bin at 0 and
  // hide the real cause.
  ASSERT_GT(grid.GetNumXBins() * grid.GetNumYBins(), 0);
  double largest = 0;
  for (int i = 0; i < grid.GetNumXBins() * grid.GetNumYBins(); ++i)
    largest = std::max(largest, grid.GetBins()[i]);
  EXPECT_DOUBLE_EQ(1.0, largest);
  // Only the curves that hold an extreme keep a cloud of their own.
  std::set<long> extremes;
  // The table is keyed by condition (0 smallest, 1 largest), then by measurement index. The first
  // part of an entry is the ID of the drawing that holds the extreme.
  for (const auto& [condition, byIndex] : Data().GetTraceCharMinMax())
    for (const auto& [index, extreme] : byIndex) extremes.insert(extreme.first);
  EXPECT_TRUE(extremes.count(500) && extremes.count(501));
  for (long id : {500L, 501L, 502L}) {
    const EyeDiagramBinData& own = Data().GetEyeData(id)->GetBinData();
    // Checked in both directions: a curve named in the table must have bins and a curve not named
    // must have none. The broken curve goes through the same test, whichever side it falls on.
    EXPECT_EQ(extremes.count(id) != 0, own.GetNumXBins() > 0) << id;
  }
  // The curve at 0.8 V holds the smallest "Eye Level One", the one at 0.9 V the largest.
  EXPECT_EQ(500, Data().GetFilteredCurveDrawingID(0, eye::EYE_MEAS_LEVEL_ONE));
  // Drawing 501 stands at 0.6 × 1.5 = 0.9 V, above the 0.8 V of drawing 500, so it wins although
  // its first argument is the smaller one.
  EXPECT_EQ(501, Data().GetFilteredCurveDrawingID(1, eye::EYE_MEAS_LEVEL_ONE));

  // Synchronised again, nothing is out of date: nothing is rebuilt.
  diag::VelDebugLog::Reset();
  // The broken curve serves as the witness: measuring it again would log its missing limits again,
  // so a count of 0 shows that the build was skipped. The null monitor shows that progress
  // reporting is optional.
  m_group->SynchronizeCurves(nullptr);
  EXPECT_EQ(0, VelDebugCount(L"Could not get valid limits for PMF curve!!"));
}

TEST_F(EyeCurveGroupTest, EqualMeasurementsNameTheLowerDrawingAndTheFilterKnowsItsAxis) {
  Make(kStatisticalEye);
  AddPMF(1, MakeEyePMF(0.8));
  AddPMF(2, MakeEyePMF(0.8));
  m_group->SynchronizeCurves(nullptr);
  // Two identical curves tie for the smallest and for the largest value, so both conditions must
  // settle on 500, the lower of the two IDs, rather than on the curve compared last.
  for (int condition : {0, 1})
    EXPECT_EQ(500, Data().GetFilteredCurveDrawingID(condition, eye::EYE_MEAS_EYE_HEIGHT));

  // The outputs start with values that differ from the expected ones, so the checks below pass
  // only if the call writes them.
  double value = 1;
  const ICurveDrawing* drawing = nullptr;
  bool hasUnit = false;
  int axis = -1;
  ASSERT_TRUE(
      Data().GetFilteredMeasurement(value, drawing, hasUnit, axis, 0, eye::EYE_MEAS_LEVEL_ZERO));
  EXPECT_TRUE(hasUnit);
  EXPECT_EQ(AXIS_Y1, axis);
  // The lower level mirrors the upper one, so an eye built with 0.8 has its level zero near -0.8
  // V; the tolerance allows for a value measured from a sampled curve.
  EXPECT_NEAR(-0.8, value, 0.02);
  EXPECT_EQ(m_curves[0].get(), drawing);

  diag::VelDebugLog::Reset();
  // Function 0 means that no filter is chosen. The call fails and also clears the drawing found by
  // the previous call, so a caller cannot go on using a stale pointer.
  EXPECT_FALSE(Data().GetFilteredMeasurement(value, drawing, hasUnit, axis, 0, 0));
  EXPECT_EQ(nullptr, drawing);
  // Counted before the next line, which passes function 0 to the ID lookup directly.
  EXPECT_EQ(1, VelDebugCount(L"Function NONE supplied to GetFilteredCurveDrawingID"));
  EXPECT_EQ(id::invalidID, Data().GetFilteredCurveDrawingID(0, 0));
  hasUnit = false;
  // An arbitrary value that is no expected answer: an unknown index is logged and must leave the
  // axis as the caller had it.
  axis = 7;
  EyeCurveGroupData::GetAxisAssociationOfFunction(hasUnit, axis, 12);
  EXPECT_EQ(1, VelDebugCount(L"Unknown enum \"12\" in GetAxisAssociationOfFunction"));
  EXPECT_EQ(7, axis);
  struct Case {
    int index;
    bool hasUnit;
    int axis;
  };
  // Indices 1 and 5 are read along the time axis, 2 and 9 along the voltage axis, while 10 and 11
  // have no unit and belong to neither.
  for (const Case& c : {Case{1, true, AXIS_X}, Case{5, true, AXIS_X}, Case{2, true, AXIS_Y1},
                        Case{9, true, AXIS_Y1}, Case{10, false, -1}, Case{11, false, -1}}) {
    // Starts as the opposite of the expected answer, so a call that left the flag alone would
    // fail.
    bool unit = !c.hasUnit;
    int a = -1;
    EyeCurveGroupData::GetAxisAssociationOfFunction(unit, a, c.index);
    EXPECT_EQ(c.hasUnit, unit) << c.index;
    EXPECT_EQ(c.axis, a) << c.index;
  }

  // A curve added to the plot makes the composite out of date.
  AddPMF(3, MakeEyePMF(0.5));
  // The composite object stays, but its bins are dropped as soon as the curve is added, before any
  // new synchronisation, so the old sum cannot be taken for one that includes the new curve.
  EXPECT_EQ(0, Data().GetCompositeMeasurement()->GetBinData().GetNumXBins());
}

// --- Transient eye plots

TEST_F(EyeCurveGroupTest, TransientCurvesAreMeasuredOnceAndKeepNoFilterTable) {
  Make(kTransientEye);
  // A drawing that is not an eye curve is refused with an assertion and is not counted as part of
  // the group.
  SampleCurveDrawing plain(900, nullptr, &DocI());
  Data().AddCurveDrawing(&plain);
  EXPECT_EQ(1u, diag::AssertSink::Count("!\"Will only handle IEyeCurveDrawing based drawings\""));
  EXPECT_EQ(0, m_group->GetNumCurves());
  // The report above was expected; clearing it lets the check at the end of the test demand that
  // nothing else asserted.
  diag::AssertSink::Reset();

  AddTransient(1);
  AddTransient(2, 0.5);
  auto& profiler = diag::MemoryTimeProfiler::Recorder();
  // The recorder may hold totals from earlier work, so it is cleared before the builds are
  // counted.
  profiler.Reset();
  m_group->SynchronizeCurves(nullptr);
  // Counts the finished runs of the transient builder: two curves give 2, and a second
  // synchronisation with nothing changed must leave it at 2.
  const auto builds = [&] {
    return profiler.GetTotals(L"EyeDiagramCurveBuilder::BuildEyeDiagramMeasurementData(Transient)")
        .ended;
  };
  EXPECT_EQ(2u, builds());
  m_group->SynchronizeCurves(nullptr);
  EXPECT_EQ(2u, builds());
  EXPECT_TRUE(Data().GetTraceCharMinMax().empty());
  // With no table of extremes there is nothing to look up, so both filter queries answer that no
  // curve was found.
  EXPECT_EQ(id::invalidID, Data().GetFilteredCurveDrawingID(1, eye::EYE_MEAS_EYE_HEIGHT));
  double value = 0;
  const ICurveDrawing* drawing = nullptr;
  bool hasUnit = false;
  int axis = 0;
  EXPECT_FALSE(
      Data().GetFilteredMeasurement(value, drawing, hasUnit, axis, 1, eye::EYE_MEAS_EYE_HEIGHT));

  // Both curves span both axes: the Y1 range holds both amplitudes.
  const CartesianAxisDetails* y = m_group->GetAxisDetails(AXIS_Y1);
  ASSERT_NE(nullptr, y);
  EXPECT_EQ(2u, y->m_curvesShown.size());
  EXPECT_EQ(Units::kVolt, y->m_dataFut);
  // The curves reach 1.0 V and 0.5 V from a common base of 0 V, so the shared range is 0 to 1 V.
  // The curve data below still reports 0.5 V for the smaller curve alone.
  EXPECT_NEAR(0.0, y->m_dataMin, 0.01);
  EXPECT_NEAR(1.0, y->m_dataMax, 0.01);
  CartesianCurveAggregate range;
  ASSERT_TRUE(m_group->GetCurveData(501, range));
  EXPECT_EQ(AXIS_Y1, range.m_yAxis);
  EXPECT_NEAR(0.5, range.m_yMax, 0.01);
  // The same object still holds the values of drawing 501, so the next two checks show that a
  // failed lookup resets it instead of leaving another curve's range behind.
  EXPECT_FALSE(m_group->GetCurveData(999, range));
  EXPECT_EQ(Units::knone, range.m_xUnit);
  EXPECT_TRUE(std::isnan(range.m_yMax));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveGroupTest, TheTimeAxisSpansOneOrTwoUnitIntervals) {
  Make(kTransientEye);
  TestEyeCurve& curve = AddTransient(1);
  m_group->SynchronizeCurves(nullptr);
  double min = -1, max = -1;
  ASSERT_TRUE(Data().GetXRangeOfCurve(curve, min, max));
  EXPECT_EQ(0.0, min);
  // Two unit intervals of 1 ns each; the front-panel mode is on at this point.
  EXPECT_DOUBLE_EQ(2e-9, max);
  // No synchronisation follows: the range is worked out from the current setting, so one interval
  // of 1 ns is reported at once.
  EyeSettings().SetFrontPanelEye(false);
  ASSERT_TRUE(Data().GetXRangeOfCurve(curve, min, max));
  EXPECT_DOUBLE_EQ(1e-9, max);
  Data().GetAggregateXRange(min, max);
  EXPECT_DOUBLE_EQ(1e-9, max);

  // Units the host sets convert the details; a range the host sets is the axis range.
  Data().SynchronizeAxisDetails();
  // The details were synchronised just before, so it is the one-interval range that gets
  // converted: 1e-9 s becomes 1.0 ns.
  Data().SetAxisUnits(AXIS_X, Units::kNanosecond);
  const CartesianAxisDetails* x = Data().GetAxisDetails(AXIS_X);
  ASSERT_NE(nullptr, x);
  EXPECT_EQ(Units::kNanosecond, x->m_dataFut);
  EXPECT_NEAR(1.0, x->m_dataMax, 1e-9);
  // Much wider than the 0 to 1 V of the data, so the values read back can only come from the
  // host's range.
  Data().SetAxisRange(AXIS_Y1, -5.0, 5.0);
  EXPECT_EQ(-5.0, Data().GetAxisDetails(AXIS_Y1)->m_dataMinUN);
  EXPECT_EQ(5.0, Data().GetAxisDetails(AXIS_Y1)->m_dataMaxUN);
  Data().SetAxisName(AXIS_Y1, L"Signal");
  EXPECT_EQ(AString(L"Signal"), Data().GetAxisDetails(AXIS_Y1)->m_name);

  // Without curves the axes are fresh again.
  EXPECT_TRUE(Data().RemoveCurveDrawing(curve, true));
  // Removing the same curve again reports false and does not assert, as the last check of the test
  // confirms.
  EXPECT_FALSE(Data().RemoveCurveDrawing(curve, true));
  ASSERT_NE(nullptr, Data().GetAxisDetails(AXIS_X));
  ASSERT_NE(nullptr, Data().GetAxisDetails(AXIS_Y1));
  EXPECT_EQ(0u, Data().GetAxisDetails(AXIS_Y1)->m_curvesShown.size());
  // The axis details still exist with no curves, but they are back at their defaults with an empty
  // list of shown curves.
  EXPECT_EQ(AString(L"X"), Data().GetAxisDetails(AXIS_X)->m_name);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- Stock sources, links and host commands

TEST_F(EyeCurveGroupTest, StockSourcesAreNamedTaggedAndLinkedAsShown) {
  for (int type : {kTransientEye, kStatisticalEye}) {
    SCOPED_TRACE(type);
    Make(type);
    m_group->CreateStockSources();
    PlotAttributeServer& server = DocI().GetDocAttribServer();
    const struct {
      const wchar_t* name;
      const IPlotDataSource* source;
    } stock[] = {
        {L"EyeDiagramEye_AxisX", m_group->GetAxisSource(AXIS_X)},
        {L"EyeDiagramEye_AxisY1", m_group->GetAxisSource(AXIS_Y1)},
        {L"EyeDiagramEye_AxisY2", m_group->GetAxisSource(AXIS_Y2)},
        {L"EyeDiagramEye_Grid", m_group->GetGridSource()},
        {L"EyeHistogram", m_group->GetHistogramSource()},
        {L"EyeMask", m_group->GetMaskSource()},
    };
    for (const auto& s : stock) {
      ASSERT_NE(nullptr, s.source) << AString(s.name).ToUtf8();
      // The document hands out IDs by stock name, so the source must carry the ID registered for
      // its own name; a swapped name would break the lookup from either side.
      EXPECT_EQ(DocI().GetIDForStockSource(s.name), s.source->GetID());
      EXPECT_EQ(0, GetEyeSubPlot(server, s.source->GetID()));
    }
    // The group has three axes, so asking for a fourth yields null rather than a source.
    EXPECT_EQ(nullptr, m_group->GetAxisSource(AXIS_Y3));
    const LineAxisRenderAttribute* y1 = m_group->GetAxisAttribute(AXIS_Y1);
    EXPECT_NE(nullptr, y1);
    if (type == kStatisticalEye) {
      ASSERT_NE(nullptr, m_group->GetCompositeSource());
      EXPECT_EQ(DocI().GetIDForStockSource(L"EyeCompositePMF"),
                m_group->GetCompositeSource()->GetID());
      // Links counts the recorded link ('L') or unlink ('U') events of a source, not its present
      // state, so 1 also rules out linking it twice.
      EXPECT_EQ(1, Links(m_group->GetCompositeSource()->GetID(), 'L'));
    } else {
      EXPECT_EQ(nullptr, m_group->GetCompositeSource());
    }
    // Without curves X and Y1 are shown and Y2 is unlinked.
    EXPECT_EQ(1, Links(m_group->GetAxisSource(AXIS_Y2)->GetID(), 'U'));
    EXPECT_EQ(0, Links(m_group->GetAxisSource(AXIS_Y1)->GetID(), 'U'));
    EXPECT_EQ(0, Links(m_group->GetAxisSource(AXIS_X)->GetID(), 'U'));
    // The group is released first and the kind last, so that the next pass starts from a fresh set
    // made for the other plot type.
    m_group.reset();
    m_manager.reset();
    m_plot.reset();
    m_kind.reset();
  }
}

TEST_F(EyeCurveGroupTest, HistogramAndMaskFollowTheOwnersDisplayFlags) {
  Make(kTransientEye);
  const long hist = m_group->GetHistogramSource()->GetID();
  const long mask = m_group->GetMaskSource()->GetID();
  const int histLinks = Links(hist, 'L');
  const int maskLinks = Links(mask, 'L');
  // The expected counts are derived from the current flags, so the test does not depend on which
  // defaults the attributes have.
  EXPECT_EQ(EyeSettings().GetHistogramAttribute().GetShowHistogram() ? 1 : 0, histLinks);
  EXPECT_EQ(EyeSettings().GetMaskAttribute().GetShowMask() ? 1 : 0, maskLinks);

  EyeSettings().GetHistogramAttributeForEdit().SetShowHistogram(true);
  EyeSettings().GetMaskAttributeForEdit().SetShowMask(false);
  RunCommand(m_owner.GetID() + 1, {8, 7});  // another owner: nothing
  EXPECT_EQ(histLinks, Links(hist, 'L'));
  EXPECT_EQ(0, Links(mask, 'U'));
  // Bit 8 announces a histogram change and bit 7 a mask change. The mask flag is already off, but
  // its source stays linked until a command carries its own bit.
  RunCommand(m_owner.GetID(), {8});
  EXPECT_EQ(histLinks + 1, Links(hist, 'L'));
  EXPECT_EQ(0, Links(mask, 'U'));
  RunCommand(m_owner.GetID(), {7});
  EXPECT_EQ(1, Links(mask, 'U'));
  EyeSettings().GetHistogramAttributeForEdit().SetShowHistogram(false);
  RunCommand(m_owner.GetID(), {8});
  // The histogram was linked by the earlier command, so hiding it produces its first unlink event.
  EXPECT_EQ(1, Links(hist, 'U'));
}

TEST_F(EyeCurveGroupTest, AxisAndOwnerFlagsInvalidateAndTheFrontPanelConvertsOncePerChange) {
  Make(kTransientEye);
  TestEyeCurve& curve = AddTransient(1);
  m_group->SynchronizeCurves(nullptr);
  ASSERT_TRUE(m_group->IsAxisSynchronized());
  const long x = m_group->GetAxisSource(AXIS_X)->GetID();
  struct Case {
    const char* what;
    std::vector<std::size_t> ownerBits;
    std::vector<std::pair<long, std::size_t>> axisBits;
    bool invalidates;
  };
  const long grid = m_group->GetGridSource()->GetID();
  // Each row is one command. Bits 0, 2, 3 and 4 on the X axis source invalidate, bit 1 does not,
  // and bit 0 on the grid source is ignored. Owner bit 11 is 1 << 11 = 0x800 and invalidates; bit
  // 10 is 0x400 and does not.
  for (const Case& c :
       {Case{"axis range", {}, {{x, 0}}, true}, Case{"axis bit 2", {}, {{x, 2}}, true},
        Case{"axis bit 3", {}, {{x, 3}}, true}, Case{"axis bit 4", {}, {{x, 4}}, true},
        Case{"axis bit 1", {}, {{x, 1}}, false}, Case{"another source", {}, {{grid, 0}}, false},
        Case{"owner 0x800", {11}, {}, true}, Case{"owner 0x400", {10}, {}, false}}) {
    // Resets accumulate from row to row, so each row is compared with the count just before its
    // own command.
    const int resets = curve.m_resets;
    RunCommand(m_owner.GetID(), c.ownerBits, c.axisBits);
    EXPECT_EQ(c.invalidates ? resets + 1 : resets, curve.m_resets) << c.what;
    EXPECT_TRUE(m_group->IsAxisSynchronized()) << c.what;  // synchronised again
  }

  // Held by reference across the commands below, so the conversion has to change this grid in
  // place rather than replace it.
  const EyeDiagramBinData& grid500 = Data().GetEyeData(500)->GetBinData();
  ASSERT_TRUE(grid500.IsBinDataForTwiceUI());
  ASSERT_EQ(1000, grid500.GetNumXBins());
  // Each mode is applied twice. The first command converts between 1000 bins for two intervals and
  // 500 for one; the repeat must not halve 500 to 250 or double 1000 to 2000.
  for (bool frontPanel : {false, false, true, true}) {
    EyeSettings().SetFrontPanelEye(frontPanel);
    // No flag is set, so the command itself is enough for the group to notice the changed mode.
    RunCommand(m_owner.GetID(), {});
    EXPECT_EQ(frontPanel ? 1000 : 500, grid500.GetNumXBins()) << frontPanel;
    EXPECT_EQ(frontPanel, grid500.IsBinDataForTwiceUI());
  }
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The normalised square on the screen

TEST_F(EyeCurveGroupTest, TheSquareMapsOntoTheGridRectangleAndOnlyShownCurvesAreHit) {
  Make(kTransientEye, true);
  AddView(RECT{100, 100, 601, 401});
  TestEyeCurve& a = AddTransient(1);
  m_group->SynchronizeCurves(nullptr);
  EXPECT_TRUE(m_group->IsPointInGroup(100, 100, *m_context, nullptr));
  // The left edge at 100 belongs to the group, and one pixel further left does not.
  EXPECT_FALSE(m_group->IsPointInGroup(99, 200, *m_context, nullptr));
  // A value mapped to the screen and back comes back within one pixel.
  for (double si : {0.0, 0.37e-9, 1.2e-9, 2e-9}) {
    double pixel = 0, back = 0;
    ASSERT_TRUE(m_group->SIToScreen(si, AXIS_X, nullptr, *m_context, pixel));
    // The pixel is rounded because the way back takes whole pixels; that rounding is the error the
    // tolerance has to cover.
    ASSERT_TRUE(m_group->ScreenToSI(static_cast<int>(std::lround(pixel)), AXIS_X, nullptr,
                                    *m_context, back));
    // 2 ns over 500 pixels is 4 ps, about one pixel.
    EXPECT_NEAR(si, back, 2e-9 / 500) << si;
  }
  double bottom = 0;
  const CartesianAxisDetails* y = m_group->GetAxisDetails(AXIS_Y1);
  // The details hold the minimum in the axis unit while the mapping expects SI, so it is converted
  // first.
  ASSERT_TRUE(m_group->SIToScreen(Units::ConvertToSI(y->m_dataMinUN, y->m_dataFut), AXIS_Y1,
                                  nullptr, *m_context, bottom));
  // Screen Y grows downwards, so the axis minimum lies on the rectangle's bottom edge.
  EXPECT_DOUBLE_EQ(401.0, bottom);

  std::vector<AString> names;
  EXPECT_EQ(2, m_group->GetCoordinateNames(names));
  EXPECT_EQ(names, (std::vector<AString>{L"X", L"Y1"}));
  EXPECT_EQ(kSubView, m_group->GetSubViewIDAtScreen(300, 300, *m_context));
  EXPECT_EQ(id::invalidID, m_group->GetSubViewIDAtScreen(700, 300, *m_context));

  // Ticks over a zoomed camera sit at the axis minimum plus whole steps, inside the window.
  m_subViews.m_controllers[kViewID]->SetCurrentCameraSettings(0.25f, 0.75f, 0, 1, 0, 1, false);
  std::vector<double> minors, majors;
  ASSERT_TRUE(m_group->GetTickValues(AXIS_X, *m_context, minors, majors));
  // Two ticks are needed for the step on the next line; with fewer, the index would run past the
  // end.
  ASSERT_GE(majors.size(), 2u);
  const double step = majors[1] - majors[0];
  for (double major : majors) {
    EXPECT_GE(major, 0.25 - 1e-9);
    EXPECT_LE(major, 0.75 + 1e-9);
    // The axis minimum is 0 in normalised coordinates, so a tick is right when it is a whole
    // multiple of the step. With a step of 0.1 the window would show 0.3, 0.4 and so on, not 0.25,
    // 0.35 as if counted from the window's edge.
    EXPECT_NEAR(0.0, std::remainder(major, step), 1e-9) << major;
  }
  (void)a;
}

// The labels the layout keeps apart stand at values the axis calls nice: levels of -0.1 V and
// 0.7 V give ticks of 0.1 V, and a layout spacing of 0.125 V labels every 0.2 V from 0 V, never
// -0.1, 0.025, 0.15 ...
TEST_F(EyeCurveGroupTest, LabelsStandAtNiceMultiplesOfTheAxisSpacing) {
  Make(kStatisticalEye, true);
  AddView(RECT{100, 100, 601, 401});
  PMFGrid levels = MakeEyePMF(0.3);
  // Only the voltages are replaced, which moves the eye to a window that starts at -0.1 V, itself
  // not a multiple of 0.2 V.
  for (std::size_t j = 0; j < levels.y.size(); ++j) levels.y[j] = -0.1 + 0.004 * j;
  AddPMF(1, levels);
  m_group->SynchronizeCurves(nullptr);
  const CartesianAxisDetails* y = m_group->GetAxisDetails(AXIS_Y1);
  ASSERT_NE(y, nullptr);
  // The expected labels rest on this spacing: 0.125 V is more than one step of 0.1 V, so the
  // labels move to two steps, 0.2 V.
  ASSERT_DOUBLE_EQ(y->m_tickSpacing, 0.1);
  auto* layout = new CartesianCurveGroupLayoutAttribute();
  layout->InsertAxisLayout(AXIS_Y1, {0.125, 5, 2});
  m_server->SetAttrib(layout, m_group->GetAxisLayoutSubViewID(AXIS_Y1));
  std::vector<double> minors, majors;
  ASSERT_TRUE(m_group->GetTickValues(AXIS_Y1, *m_context, minors, majors));
  std::vector<double> volts;
  for (double major : majors)
    volts.push_back(std::round(m_group->NormalizedToSI(AXIS_Y1, major) * 1e9) / 1e9);
  // The first multiple of 0.2 V above -0.1 V is 0, and 0.8 V would lie beyond the top at 0.7 V.
  // Rounding to 1e-9 V above removes the floating-point remainder, so exact comparison works.
  EXPECT_EQ(volts, (std::vector<double>{0.0, 0.2, 0.4, 0.6}));
}

TEST_F(EyeCurveGroupTest, OnlyTheFilteredCurveShownInTheViewIsHit) {
  Make(kStatisticalEye, true);
  AddView(RECT{100, 100, 601, 401});
  TestEyeCurve& low = AddPMF(1, MakeEyePMF(0.6));
  TestEyeCurve& high = AddPMF(2, MakeEyePMF(0.8));
  m_group->SynchronizeCurves(nullptr);
  // Nothing is drawn here, so the probe is filled by hand. Both curves get the same horizontal
  // line from x = 100 to 600 at y = 300, so position cannot tell them apart and visibility and the
  // filter decide.
  for (const TestEyeCurve* curve : {&low, &high})
    m_group->GetCurveProbeForEdit()->AddCurve(curve->GetDrawingID(), 0, 0, {100, 600}, {300, 300},
                                              0);
  const auto probe = [&](int x, int y) -> const ICurveDrawing* {
    std::unique_ptr<IPlotProbeHit> hit =
        m_group->ProbeForScreen(x, y, &m_context->m_device, *m_context);
    // The cast yields null both for no hit and for a hit on something other than a curve, so
    // either counts as no curve.
    auto* curveHit = dynamic_cast<ProbeCurveHit*>(hit.get());
    return curveHit != nullptr ? curveHit->GetCurve() : nullptr;
  };
  EXPECT_EQ(&low, probe(300, 300));
  EXPECT_EQ(nullptr, probe(300, 380));  // no curve there
  EXPECT_EQ(nullptr, probe(700, 300));  // outside the grid rectangle
  // Hiding the first curve lets the one beneath it be hit at the same point.
  m_context->m_hidden = &low;
  EXPECT_EQ(&high, probe(300, 300));
  m_context->m_hidden = nullptr;
  // The filter lets only the curve with the largest "Eye Level One" be hit.
  EyeSettings().SetFilter(1, eye::EYE_MEAS_LEVEL_ONE);
  EXPECT_EQ(&high, probe(300, 300));
  m_context->m_hidden = &high;
  // With the filter on, hiding the chosen curve does not fall back to the other one; snapping
  // follows the same rule.
  EXPECT_EQ(nullptr, probe(300, 300));
  EXPECT_EQ(CPlotSnappedData::kNothing, m_group->Snap(300, 300, *m_context).m_kind);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyeCurveGroupTest, AGridOnePixelWideMapsNothing) {
  Make(kTransientEye, true);
  // From 100 to 101 the rectangle is one pixel wide, which leaves no distance between its first
  // and last column to divide by.
  AddView(RECT{100, 100, 101, 401});
  AddTransient(1);
  m_group->SynchronizeCurves(nullptr);
  double si = 1;
  m_group->ScreenToSI(100, AXIS_X, nullptr, *m_context, si);
  // The output started at 1, so 0 shows that the call writes a defined value instead of the result
  // of a division by zero.
  EXPECT_EQ(0.0, si);
  // Must hold before the first report is read on the next line.
  ASSERT_EQ(1u, diag::AssertSink::Count());
  EXPECT_NE(std::string::npos, diag::AssertSink::Reports()[0].expression.find(
                                   "\"gridRect.right - gridRect.left != 0\""));
  diag::AssertSink::Reset();
}

TEST_F(EyeCurveGroupTest, UnsupportedRequestsChangeNothing) {
  Make(kTransientEye);
  AddTransient(1);
  m_group->SynchronizeCurves(nullptr);
  // A copy, not the pointer, so that a change made to the details in place would still be noticed.
  const CartesianAxisDetails before = *m_group->GetAxisDetails(AXIS_X);
  m_group->SetAxisRange(AXIS_X, -7.0, 7.0, true);
  EXPECT_EQ(before.m_dataMin, m_group->GetAxisDetails(AXIS_X)->m_dataMin);
  m_group->SetAxisScale(AXIS_X, AXIS_LOGARTHMIC, true);
  // The request for a logarithmic scale is ignored without an assertion, and the axis stays
  // linear.
  EXPECT_EQ(AXIS_LINEAR, m_group->GetAxisAttribute(AXIS_X)->GetAxisScale());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
