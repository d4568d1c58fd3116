// Trace characteristic values: lazy regeneration over every curve with columns loaded once, what
// drops values, real and complex extraction by plot kind, eye measurement records, display units
// through the plot kinds' visitors, the plot's x range as a default range, and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "AttributeEditCommand.h"
#include "DataTableFixture.h"
#include "EyeWaveform.h"
#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "TraceCharPlotFixture.h"
#include "contour/CContourDisplayTypeManager.h"
#include "engine/PlotKinds.h"
#include "eyedata/EyeMeasurements.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/records/YAxis.h"
#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropList.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/datadump/PlotInfoDataDump.h"
#include "kxpost/datadump/TraceCharsForDataDump.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/EyePlotAccess.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsParameters.h"
#include "tracechardata/TraceCharacteristicsPlotQueries.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"
#include "tracechars/CGetMarkerTypeVisitor.h"
#include "tracechars/GetAxisUnitsVisitorForTraceCharacteristics.h"
#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"
#include "tracechars/GetDataRangeVisitorForTraceCharacteristics.h"

namespace {

using TcvTexts = std::vector<AString>;
constexpr auto kSeconds = static_cast<Units::FullUnitType>(46);
constexpr auto kVolts = static_cast<Units::FullUnitType>(1);

// Each test calls Make with a plot type before the helpers, since they work through m_plot and
// m_mgr. Values are keyed by characteristic id and curve id, both returned by the adding helpers;
// the trace number is the owner's own key and is a separate number.
class TcValuesTest : public TraceCharPlotBase {
 protected:
  // A real trace of the owner (its sweep is x) shown on the axis.
  long AddReal(long trace, const std::vector<double>& x, const std::vector<double>& y,
               rep::YAxis axis = rep::kY1Axis, Units::FullUnitType yUnit = Units::knone) {
    m_owner.AddTrace(trace, L"T");
    // The owner's sweep is stored apart from the x array handed to the plot. Here both are the
    // same vector, while AddComplex takes them separately so that a test can make them differ in
    // length.
    m_owner.SetPrimarySweepValues(trace, x);
    const long id =
        m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(),
                         yUnit, axis, TRACE_CONTINUOUS, 0, false, trace, 1, false, nullptr);
    m_plot->UpdatePlot(true, nullptr);
    return id;
  }
  // A complex trace whose owner keeps `sweep` as its x values.
  long AddComplex(long trace, const std::vector<double>& sweep, const std::vector<double>& x,
                  const std::vector<AComplex<double>>& y) {
    m_owner.AddTrace(trace, L"T");
    m_owner.SetPrimarySweepValues(trace, sweep);
    const long id = m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(y.size()), x.begin(),
                                     y.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                     false, trace, 1, false, nullptr);
    m_plot->UpdatePlot(true, nullptr);
    return id;
  }
  // The new id is read back as the last one GetAllIDs lists, so this relies on new characteristics
  // being listed at the end; with none at all it answers -1. A refused add is reported with EXPECT
  // because the ASSERT macros cannot be used in a function that returns a value.
  long Add(const wchar_t* function, const TcvTexts& args, const TcvTexts& range) {
    AString error;
    EXPECT_EQ(
        m_mgr->AddTraceCharacteristics(error, function, ScriptArgInfo(args), ScriptArgInfo(range)),
        0)
        << error.ToUtf8();
    std::vector<long> ids;
    Chars().GetAllIDs(ids);
    return ids.empty() ? -1 : ids.back();
  }
  TraceCharacteristicsMgr& Chars() { return *m_mgr->GetTraceCharacteristicsMgrForEdit(); }
  TraceCharacteristicsDataMgr& Values() { return Chars().GetDataMgrForEdit(); }
  // The shown value, or NaN while there is none.
  double Shown(long characteristic, long curve) {
    // This goes through the plot's data manager and gives the value in display units, whereas
    // GetCachedValue on the values manager gives SI. NaN equals nothing, itself included, so a
    // missing value fails any EXPECT_EQ on the result instead of passing for a number.
    double value = 0.0;
    return m_mgr->GetTraceCharacteristicValue(value, characteristic, curve)
               ? value
               : std::numeric_limits<double>::quiet_NaN();
  }
  IDisplayTypeManager& Manager() { return *Doc(*m_plot).GetDisplayTypeManager(); }
};

// The values run from 0 to n - 1, so Ramp(10) ends at 9. Used as both x and y it gives the line y
// = x, on which a maximum over a range is simply the range's upper end.
std::vector<double> Ramp(int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(i);
  return values;
}

TEST_F(TcValuesTest, RegenerationComputesEachMissingPairOnceLoadingEachCurveOnce) {
  Make(1);
  const long a = AddReal(1, Ramp(10), Ramp(10));
  std::vector<double> falling = Ramp(10);
  // The second curve falls from 20 at x = 0 to 11 at x = 9. Its maximum is thus 20, and over the
  // range 2 to 5 its values are 18, 17, 16 and 15, so the minimum there is 15, where the rising
  // curve gives 2.
  for (double& y : falling) y = 20 - y;
  const long b = AddReal(2, Ramp(10), falling);
  const long max = Add(L"Maximum", {}, {L"Full"});
  const long min = Add(L"Minimum", {}, {L"2", L"5"});
  EXPECT_EQ(Shown(max, a), 9.0);
  EXPECT_EQ(Shown(max, b), 20.0);
  EXPECT_EQ(Shown(min, a), 2.0);
  EXPECT_EQ(Shown(min, b), 15.0);

  // Nothing missing: nothing loaded.
  FileColumnManager::ResetCounters();
  // The four reads above have filled every pair of characteristic and curve. The load counter is
  // static, so it is reset first to count just this regeneration.
  Values().RegenerateValues();
  EXPECT_EQ(FileColumnManager::GetNumLoads(), 0u);

  // One curve dropped: its two columns load once for both characteristics.
  Values().EraseCurve(b);
  // Dropping the curve removes its values for both characteristics, which leaves two missing
  // pairs. They share one x and one y column, so two loads are expected; loading per pair would
  // count four.
  Values().RegenerateValues();
  EXPECT_EQ(FileColumnManager::GetNumLoads(), 2u);
  EXPECT_EQ(Shown(max, b), 20.0);
  EXPECT_EQ(Shown(min, b), 15.0);

  // All dropped and computed again, as the host asks.
  Values().SetValue(max, a, -1.0);
  m_mgr->RegenerateAllTraceCharacteristicsValues();
  EXPECT_EQ(Shown(max, a), 9.0);
}

TEST_F(TcValuesTest, MovingAnXMarkerDropsOnlyXMarkerRangesAndAFailureIsRetried) {
  Make(1);
  const long curve = AddReal(1, Ramp(10), Ramp(10));
  AString error;
  ASSERT_EQ(m_mgr->GetXMarkerMgrForEdit().AddCartesianXMarker(error, 2.0), 0);
  ASSERT_EQ(m_mgr->GetXMarkerMgrForEdit().AddCartesianXMarker(error, 6.0), 0);
  const long full = Add(L"Maximum", {}, {L"Full"});
  // With markers at 2 and 6 on the line y = x, the maximum between them is 6, while the full range
  // gives 9. The different answers show which range was used.
  const long between = Add(L"Maximum", {}, {L"X Markers"});
  // No crossing of 50 on this curve: no value, and another try at every regeneration.
  const long never = Add(L"XAtValue", {L"50", L"1"}, {L"Full"});
  EXPECT_EQ(Shown(between, curve), 6.0);
  EXPECT_TRUE(std::isnan(Shown(never, curve)));

  Values().SetValue(full, curve, -1.0);  // a stale value stays unless its range moved
  IXMarkerMgr::XMarkerList xMarkers;
  m_mgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
  // Whichever of the two markers is moved to 8, the range then ends at 8 and so does the maximum.
  // The marker's name is taken from the manager's list because the edit finds the marker by name.
  ASSERT_EQ(
      m_mgr->GetXMarkerMgrForEdit().EditCartesianXMarker(error, xMarkers.back()->GetName(), 8.0),
      0);
  EXPECT_EQ(Shown(between, curve), 8.0);
  EXPECT_EQ(Shown(full, curve), -1.0);

  // The map goes from a curve to the characteristics that have no value on it. The planted -1
  // counts as a value and the marker range was computed again by the read above, so the failed
  // crossing is the one entry left.
  std::map<long, std::vector<long>> missing;
  Values().CollectMissing(missing);
  EXPECT_EQ(missing, (std::map<long, std::vector<long>>{{curve, {never}}}));
}

// A host command that edits a characteristic's definition, as its property server does.
class TcvEditCommand : public VelmarCommand {
 public:
  // The parameters are taken by value and moved in, so the command keeps its own copy. The data
  // source is held by reference and has to outlive the command, including the time the command
  // spends in the undo history.
  TcvEditCommand(TraceCharacteristicsDataSource& source, TraceCharacteristicsParameters params)
      : VelmarCommand(nullptr, nullptr, L"test"), m_source(source), m_params(std::move(params)) {}
  bool DoIt() override {
    // The command passes itself along, so the change of definition is made under a running command
    // and not as a bare call from the test.
    m_source.SetParameters(this, m_params);
    return true;
  }

 private:
  TraceCharacteristicsDataSource& m_source;
  TraceCharacteristicsParameters m_params;
};

TEST_F(TcValuesTest, AnArgumentEditRecomputesThatCharacteristicOnEveryCurveOfEveryDocument) {
  Make(1);
  // A second document of the same plot shows the same curves.
  std::unique_ptr<IPlotWrapperV2> second = CreatePlot(&m_owner);
  // The second plot is initialised with the same plot id, 1, so one data manager serves both
  // documents; the size check below confirms that it lists two.
  ASSERT_TRUE(second->InitPlot(&Parent(), 1, "P2", nullptr, nullptr));
  ASSERT_EQ(m_mgr->GetManagedPlotDocs().size(), 2u);
  const long a = AddReal(1, Ramp(10), Ramp(10));
  std::vector<double> doubled = Ramp(10);
  // This curve is y = 2x, so a given height is reached at half the x of the first curve: 4 is
  // crossed at x = 2 and, after the edit, 6 at x = 3. The first curve crosses them at 4 and 6.
  for (double& y : doubled) y *= 2;
  const long b = AddReal(2, Ramp(10), doubled);
  const std::vector<double> x = Ramp(10);
  // The same trace added to the second document must answer the same curve id. The second curve is
  // not added there, so it belongs to the first document alone.
  EXPECT_EQ(second->AddTrace(L"", L"y", L"", 10u, x.begin(), x.begin(), Units::knone, rep::kY1Axis,
                             TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr),
            a);
  const long where = Add(L"XAtValue", {L"4", L"1"}, {L"Full"});
  const long top = Add(L"Maximum", {}, {L"Full"});
  EXPECT_EQ(Shown(where, a), 4.0);
  EXPECT_EQ(Shown(where, b), 2.0);

  // Each document lists its curves: a curve in both is computed twice.
  Values().EraseCharacteristic(top);
  std::map<long, std::vector<long>> missing;
  Values().CollectMissing(missing);
  // The first curve is walked once for each of the two documents that show it, so the same
  // characteristic appears twice in its list. Code that reads this map has to accept such
  // duplicates.
  EXPECT_EQ(missing[a], (std::vector<long>{top, top}));

  // Planting values also fills the pairs that were just erased, so the coming regeneration has no
  // reason to compute the maximum. If the edit dropped more than its own characteristic, the -1
  // would be replaced by 9 or 18.
  Values().SetValue(top, a, -1.0);
  Values().SetValue(top, b, -1.0);
  TraceCharacteristicsParameters params;
  Chars().GetDataSource(where)->GetParameters(params);
  // SetFunctionArgs receives a complete argument list, so the unchanged occurrence is given again
  // beside the new value.
  PropList args(1);
  args.AddTextProp(L"Value", L"6", MakePropFlags(256));
  args.AddTextProp(L"Occurrence", L"1", MakePropFlags(256));
  params.SetFunctionArgs(args);
  m_owner.ExecuteCommand(
      new TcvEditCommand(*Chars().GetDataSourceForEdit(where), std::move(params)));
  EXPECT_EQ(Shown(where, a), 6.0);
  EXPECT_EQ(Shown(where, b), 3.0);
  EXPECT_EQ(Shown(top, a), -1.0);  // untouched by the edit
  // The executed command refers to its data source by reference. The history is emptied while that
  // source still exists, before the second document is destroyed.
  m_owner.GetCommandProcessor().Clear();
  second.reset();
}

TEST_F(TcValuesTest, ValuesShowInTheUnitsOfTheAxesAndInTheDump) {
  Make(1);
  ASSERT_TRUE(m_plot->AddXAxis(L"Time", kSeconds, false));
  // A 0 to 1 step whose 10 % to 90 % rise takes 2 ns.
  std::vector<double> x, y;
  for (int i = 0; i <= 40; ++i) {
    x.push_back(i * 0.5e-9);
    // The signal rises in a straight line from 0 at 5 ns to 1 at 7.5 ns and is clamped outside. It
    // passes 0.1 at 5.25 ns and 0.9 at 7.25 ns, which gives the 2 ns rise time; the clamp keeps
    // the levels at exactly 0 and 1.
    y.push_back(std::clamp((x.back() - 5e-9) / 2.5e-9, 0.0, 1.0));
  }
  const long curve = AddReal(1, x, y, rep::kY1Axis, kVolts);
  const long rise = Add(L"RiseTime", {L"10", L"90"}, {L"Full"});
  const long top = Add(L"Maximum", {}, {L"Full"});
  double si = 0.0;
  // No shown value has been asked for yet, so this also checks that adding the characteristic was
  // enough to compute it. The cache holds seconds, 2e-9, and the shown value below is the same
  // time in the axis's nanoseconds, 2.0.
  ASSERT_TRUE(Values().GetCachedValue(si, rise, curve));
  EXPECT_NEAR(si, 2e-9, 1e-18);
  EXPECT_NEAR(Shown(rise, curve), 2.0, 1e-9);
  EXPECT_EQ(Shown(top, curve), 1.0);

  PlotInfoDataDump dump;
  ASSERT_TRUE(m_mgr->GetPlotInfoForDataDump(dump));
  ASSERT_NE(dump.GetTraceChars(), nullptr);
  const TraceCharsForDataDump& chars = *dump.GetTraceChars();
  EXPECT_EQ(chars.GetTraceCharNames(), (TcvTexts{L"RiseTime", L"Maximum"}));
  // The texts are stored per curve, with one entry for each characteristic in the order of the
  // names above, so index 0 is the rise time and index 1 the maximum.
  ASSERT_EQ(chars.GetTraceCharsValsPerCurve().size(), 1u);
  const TcvTexts& texts = chars.GetTraceCharsValsPerCurve().begin()->second;
  ASSERT_EQ(texts.size(), 2u);
  // The dump writes each value as the legend shows it: the formatter's digits.
  EXPECT_EQ(std::stod(texts[0].ToUtf8()), 2.0);
  EXPECT_EQ(texts[1], AString(L"1.0000"));

  // The host's display units of the trace, by trace and by trace and curve; an unknown curve
  // leaves them alone.
  Units::FullUnitType xUnit = Units::knone, yUnit = Units::knone;
  m_mgr->GetTraceXAxisUnitsAndYAxisUnits(xUnit, yUnit, 1);
  EXPECT_NE(xUnit, Units::knone);
  // One display unit is worth 1e-9 in SI, which ties the unit reported to the host to the factor
  // between the cached and the shown rise time.
  EXPECT_EQ(Units::ConvertToSI(1.0, xUnit), 1e-9);
  // Both start from a marker value that differs from the real answer, so an untouched output can
  // be told from one that was set. Curve 7 of trace 1 does not exist and leaves them; curve 1 then
  // fills the same two variables.
  Units::FullUnitType otherX = Units::kUnitNotFound, otherY = Units::kUnitNotFound;
  m_mgr->GetTraceXAxisUnitsAndYAxisUnits(otherX, otherY, 1, 7);
  EXPECT_EQ(otherX, Units::kUnitNotFound);
  m_mgr->GetTraceXAxisUnitsAndYAxisUnits(otherX, otherY, 1, 1);
  EXPECT_EQ(otherX, xUnit);
  EXPECT_EQ(otherY, yUnit);

  // The plot's x range in its unit as a default range.
  TraceCharacteristicsRangeParameters range(1, L"", L"");
  TraceCharacteristicsUtils::SetRangeToPlotXRange(range, Chars());
  EXPECT_EQ(range.GetType(), 1);
  EXPECT_NEAR(range.GetStartValue(), 0.0, 1e-18);
  // The last sample lies at 40 * 0.5 ns = 20 ns. The range is stored as text in the axis's unit
  // while GetEndValue answers in SI, so a small tolerance covers the conversion both ways.
  EXPECT_NEAR(range.GetEndValue(), 20e-9, 1e-18);
}

TEST_F(TcValuesTest, ACurveOnTheSecondAxisTakesThatAxissUnit) {
  Make(1);
  // The first curve has no unit and sits on the first axis. A visitor that took the first axis, or
  // the first curve, instead of looking up the asked curve would answer no unit here.
  AddReal(1, Ramp(5), Ramp(5), rep::kY1Axis, Units::knone);
  const long second = AddReal(2, Ramp(5), Ramp(5), rep::kY2Axis, kVolts);
  GetAxisUnitsVisitorForTraceCharacteristics units(second);
  Manager().Accept(units);
  EXPECT_EQ(Units::ConvertToUnitType(units.GetYUnits()), Units::ConvertToUnitType(kVolts));
  GetAxisUnitsVisitorForTracePlotDisplayUnits shown(second);
  Manager().Accept(shown);
  EXPECT_EQ(shown.GetYUnits(), units.GetYUnits());
}

TEST_F(TcValuesTest, ContourPlotsKeepEveryVisitorsFirstAnswer) {
  Make(7);
  GetAxisUnitsVisitorForTraceCharacteristics units(1);
  GetAxisUnitsVisitorForTracePlotDisplayUnits shown(1);
  GetDataRangeVisitorForTraceCharacteristics range;
  CGetMarkerTypeVisitor markers;
  // The cast confirms that the plot type made the contour manager, so the visitors below really
  // take the contour path. Their starting answers differ: one units visitor starts at knone, the
  // other at kUnitNotFound, and the range at 0 to 0.
  ASSERT_NE(dynamic_cast<CContourDisplayTypeManager*>(&Manager()), nullptr);
  Manager().Accept(units);
  Manager().Accept(shown);
  Manager().Accept(range);
  markers.VisitOther(Manager());
  EXPECT_EQ(units.GetXUnits(), Units::knone);
  EXPECT_EQ(units.GetYUnits(), Units::knone);
  EXPECT_EQ(shown.GetXUnits(), Units::kUnitNotFound);
  EXPECT_EQ(shown.GetYUnits(), Units::kUnitNotFound);
  EXPECT_EQ(range.GetMin(), 0.0);
  EXPECT_EQ(range.GetMax(), 0.0);
  EXPECT_EQ(markers.GetMarkerType(), 0);
  // Contour plots measure nothing.
  Add(L"Maximum", {}, {L"Full"});
  EXPECT_TRUE(Values().GetValues().empty());
}

TEST_F(TcValuesTest, ARadiationPatternMeasuresRealPartsAlongImaginaryParts) {
  Make(3);
  const std::vector<double> x{0, 1, 2, 3};
  // Each pair is real, imaginary. The largest real part is 4, found where the imaginary part is
  // 20, and the range 25 to 40 keeps the points 2 at 30 and 3 at 40, whose maximum is 3. Measuring
  // along the x array would place the maximum at 1.
  const std::vector<AComplex<double>> y{{1, 10}, {4, 20}, {2, 30}, {3, 40}};
  const long curve = AddComplex(1, x, x, y);
  const long max = Add(L"Maximum", {}, {L"Full"});
  const long where = Add(L"XAtMaximum", {}, {L"Full"});
  const long cut = Add(L"Maximum", {}, {L"25", L"40"});
  auto cached = [&](long id) {
    double value = -1.0;
    Values().GetCachedValue(value, id, curve);
    return value;
  };
  EXPECT_EQ(cached(max), 4.0);
  EXPECT_EQ(cached(where), 20.0);  // in SI; shown in the angle axis's unit
  EXPECT_EQ(cached(cut), 3.0);
}

TEST_F(TcValuesTest, APolarCurveIsMeasuredOnItsMagnitudesOverTheCommonLength) {
  Make(2);
  // The trace's sweep is longer than the curve's values: the extra x values have no point.
  const std::vector<double> sweep{0, 1, 2, 3, 4, 5, 6, 7};
  // The magnitudes are 5, 1 and 10, so the maximum is 10 and the minimum lies at the second point,
  // x = 1. The sweep has eight entries for three values; the five beyond the third are not paired
  // with anything.
  const std::vector<AComplex<double>> y{{3, 4}, {0, 1}, {6, 8}};
  const long curve = AddComplex(1, sweep, std::vector<double>{0, 1, 2}, y);
  const long max = Add(L"Maximum", {}, {L"Full"});
  const long where = Add(L"XAtMinimum", {}, {L"Full"});
  EXPECT_EQ(Shown(max, curve), 10.0);
  EXPECT_EQ(Shown(where, curve), 1.0);

  // The range over the traces' x columns; an empty column leaves the empty range.
  GetDataRangeVisitorForTraceCharacteristics range;
  Manager().Accept(range);
  EXPECT_EQ(range.GetMin(), 0.0);
  // The range visitor reads the whole sweep column and ends at 7, although the curve's last point
  // is at 2. It is not cut to the common length as the measuring is.
  EXPECT_EQ(range.GetMax(), 7.0);
  m_owner.SetPrimarySweepValues(1, {});
  GetDataRangeVisitorForTraceCharacteristics empty;
  Manager().Accept(empty);
  // The empty range is inverted, with its minimum above its maximum, the usual start for a search
  // of both ends. It differs from the 0 to 0 that a contour plot leaves, where no column is read.
  EXPECT_EQ(empty.GetMin(), std::numeric_limits<double>::max());
  EXPECT_EQ(empty.GetMax(), -std::numeric_limits<double>::max());
}

TEST_F(DataTableTest, ADataTableMeasuresComplexColumnsByMagnitudeAndRangesOverItsSweep) {
  const long real = AddReal(1, {0, 1, 2}, {5, 7, 6});
  // The magnitudes are 5, 1 and 10. The table holds a real and a complex column side by side, and
  // one characteristic is measured on both: 7 from the real values and 10 from the magnitudes.
  const long complex = AddComplex(2, {0, 1, 2}, {{3, 4}, {0, 1}, {6, 8}});
  Sync();
  // The cast is to a reference, so a data model of another class throws and fails the test here
  // instead of going on with a null pointer.
  auto& data = dynamic_cast<PlotDisplayDataManager&>(Document().GetDataModel());
  AString error;
  ASSERT_EQ(data.AddTraceCharacteristics(error, L"Maximum", ScriptArgInfo(TcvTexts{}),
                                         ScriptArgInfo(TcvTexts{L"Full"})),
            0);
  const TraceCharacteristicsDataMgr& values = data.GetTraceCharacteristicsMgr()->GetDataMgr();
  // Each curve is checked against both questions, because a column counted as real and complex, or
  // as neither, would be extracted in the wrong way or not at all.
  EXPECT_TRUE(values.IsRealValued(real));
  EXPECT_FALSE(values.IsComplexValued(real));
  EXPECT_TRUE(values.IsComplexValued(complex));
  EXPECT_FALSE(values.IsRealValued(complex));
  std::vector<long> ids;
  data.GetTraceCharacteristicsMgr()->GetAllIDs(ids);
  ASSERT_EQ(ids.size(), 1u);
  double value = 0.0;
  ASSERT_TRUE(data.GetTraceCharacteristicValue(value, ids[0], real));
  EXPECT_EQ(value, 7.0);
  ASSERT_TRUE(data.GetTraceCharacteristicValue(value, ids[0], complex));
  EXPECT_EQ(value, 10.0);

  GetDataRangeVisitorForTraceCharacteristics range;
  Manager().Accept(range);
  EXPECT_EQ(range.GetMin(), 0.0);
  EXPECT_EQ(range.GetMax(), 2.0);
}

// An eye diagram's record, as the eye plot answers it.
bool TcvEyeRecord(IPlotDoc&, long, EyeMeasurements& out) {
  // Starting from a fresh record gives the fields not set here their default. The test relies on
  // this: the eye width is left out and has to come back as NaN.
  out = EyeMeasurements();
  out.eyeHeight = 0.25;
  out.eyeJitterPP = 3e-12;
  return true;
}

TEST_F(TcValuesTest, EyeMeasurementsReadTheirFieldOfTheRecordIgnoringCase) {
  // A test kind stands for the eye diagram; the eye plot answers the record.
  static const PlotKindMakers eyeKind{
      [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
        // The table of makers is static because the override is installed by pointer and has to
        // stay valid until it is taken out at the end of the test.
        return new FakeDisplayTypeManager(doc, type);
      },
      [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
  SetPlotKindOverride(5, &eyeKind);
  // The record query is a process-wide hook. The one in place is remembered so that later tests in
  // the same run get it back.
  const auto installed = TraceCharacteristicsPlotQueries::Installed().eyeRecord;
  TraceCharacteristicsPlotQueries::SetEyeRecord(&TcvEyeRecord);
  Make(5);
  AString error;
  ASSERT_EQ(m_mgr->AddAllEyeMeasurements(error), 0);
  std::vector<long> ids;
  Chars().GetAllIDs(ids);
  const long curve = 77;
  double value = 0.0;
  EXPECT_TRUE(Values().GetEyeMeasurementValue(value, curve, L"eyeheight"));
  EXPECT_EQ(value, 0.25);
  EXPECT_FALSE(Values().GetEyeMeasurementValue(value, curve, L"EyeDepth"));
  EXPECT_TRUE(diag::AssertSink::Has("An eye measurement's name is one of the record's"));

  // The values are filled directly for curve id 77, which no trace of the plot has. The record
  // function ignores the id it is asked for, so no eye data are needed.
  Values().FillEyeMeasurementValues(curve, ids);
  std::map<AString, double> byName;
  for (long id : ids) {
    double cached = 0.0;
    // A NaN field is still stored: the cached read must succeed for all 13 measurements, including
    // the eye width. A value that is present but NaN is thus different from a missing one.
    ASSERT_TRUE(Values().GetCachedValue(cached, id, curve));
    byName[Chars().GetDataSource(id)->GetName()] = cached;
  }
  EXPECT_EQ(byName.size(), 13u);
  EXPECT_EQ(byName[L"EyeHeight"], 0.25);
  EXPECT_EQ(byName[L"EyeJitterP2P"], 3e-12);
  EXPECT_TRUE(std::isnan(byName[L"EyeWidth"]));

  // The order matters: the hook is taken out, the history emptied and the plot destroyed while its
  // plot kind is still installed. After that the override is removed and the earlier hook put
  // back.
  TraceCharacteristicsPlotQueries::SetEyeRecord(nullptr);
  m_owner.GetCommandProcessor().Clear();
  m_plot.reset();
  SetPlotKindOverride(5, nullptr);
  TraceCharacteristicsPlotQueries::SetEyeRecord(installed);
}

// A Bode plot's characteristics read the gain as its upper half shows it, in decibels or plain,
// over the one X axis in its unit: a first-order low-pass with its corner at 1 kHz whose last
// frequency has no gain at all (left out in decibels).
TEST_F(TcValuesTest, BodeCharacteristicsReadTheGainAsTheUpperHalfShowsIt) {
  Make(20);
  ASSERT_TRUE(m_plot->AddXAxis(L"Frequency", Units::kHertz, false));
  std::vector<double> f;
  std::vector<AComplex<double>> h;
  for (int i = 0; i <= 400; ++i) {
    // The exponent runs from 1 to 5 in 400 steps, so the frequencies go from 10 Hz to 100 kHz with
    // 100 points in each decade; i = 200 falls on the corner at 1 kHz.
    f.push_back(std::pow(10.0, 1.0 + 4.0 * i / 400));
    // The last gain is exactly zero, whose logarithm is minus infinity. It must be skipped in
    // decibels, yet it counts as the minimum once the gain is shown plain.
    const std::complex<double> z = i == 400 ? 0.0 : 2.0 / std::complex<double>(1.0, f.back() / 1e3);
    h.emplace_back(z.real(), z.imag());
  }
  const long curve = AddComplex(1, f, f, h);
  const long top = Add(L"Maximum", {}, {L"Full"});
  // At low frequency the gain is 2, or 6.0206 dB. At the corner it is 2 divided by the square root
  // of 2, which is 3.0103 dB, so this level is crossed at 1 kHz.
  const long corner = Add(L"XAtValue", {L"3.0103", L"1"}, {L"Full"});
  const long at = Add(L"XAtMaximum", {}, {L"Full"});
  const long bottom = Add(L"Minimum", {}, {L"Full"});
  const double peak = 20 * std::log10(std::abs(2.0 / std::complex<double>(1.0, 0.01)));
  EXPECT_NEAR(Shown(top, curve), peak, 1e-12);
  EXPECT_NEAR(Shown(corner, curve), 1.0, 5e-3);  // 20 log10 2 - 3.0103 dB, in kHz
  double si = 0.0;
  ASSERT_TRUE(Values().GetCachedValue(si, at, curve));
  EXPECT_EQ(si, 10.0);
  GetAxisUnitsVisitorForTraceCharacteristics units(curve, &Doc(*m_plot));
  Manager().Accept(units);
  EXPECT_EQ(Units::ConvertToSI(1.0, units.GetXUnits()), 1e3);  // the axis in kHz
  EXPECT_NEAR(Shown(at, curve), 0.01, 1e-15);
  EXPECT_TRUE(std::isfinite(Shown(bottom, curve)));
  // With the zero point left out, the lowest gain in decibels is that of the last but one sample,
  // index 399, since the low-pass falls steadily.
  EXPECT_NEAR(Shown(bottom, curve), 20 * std::log10(std::hypot(h[399].re, h[399].im)), 1e-12);

  ASSERT_TRUE(m_owner.ExecuteCommand(
      new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
        bool created = false;
        BodeDisplayTypeAttribute* setting = nullptr;
        ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &setting, -1));
        // The setting is handed to the command before it is changed, so that undo keeps its
        // earlier state.
        command.AddObjectToUndo(setting);
        setting->SetShowGainInDB(false);
        record.SetOwnerChangeFlag(m_owner.GetID(), 14);
      })));
  EXPECT_NEAR(Shown(top, curve), std::abs(2.0 / std::complex<double>(1.0, 0.01)), 1e-12);
  // The values must follow the display setting although the data are unchanged. In plain gain the
  // zero at the last frequency takes part again and becomes the minimum, and the maximum is about
  // 2 instead of about 6 dB.
  EXPECT_EQ(Shown(bottom, curve), 0.0);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// On both eye kinds the eye measurements of every curve take the values of the plot's own
// records: all of them on two transient eyes (type 5), and two on a statistical one (type 26,
// whose plot measures its curves again, 500 x 500 bins each, at every command that adds one).
TEST_F(TcValuesTest, EyeMeasurementsOfBothEyeKindsAreTheCurvesRecords) {
  for (const int type : {kEyeDiagramPlot, kPTPMFEyeDiagramPlot}) {
    SCOPED_TRACE(type);
    Make(type);
    const std::vector<long> traces =
        type == kEyeDiagramPlot ? std::vector<long>{1, 2} : std::vector<long>{1};
    for (long trace : traces) {
      m_owner.AddTrace(trace, L"T").eyePeriods[1] = {1e-9, 0.0};
      std::vector<double> x, y, p;
      if (type == kEyeDiagramPlot) {
        // The noise grows with the trace number, 0.02 and 0.04, so the two eyes differ and a value
        // taken from the other curve's record would not match.
        EyeWaveform::GeneratePRBS(64, 16, 0.02 * trace, 0.01, 1e-9, x, y);
        m_plot->AddEyeTrace(L"", L"v", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(),
                            Units::kVolt, rep::kY1Axis, 0, false, 0, 0.0, trace, 1, true, nullptr);
      } else {
        EyeWaveform::GenerateStatisticalEye(21, 41, 0.05 * trace, x, y, p);
        m_plot->AddEyePMFTrace(L"", L"eye", L"", x.begin(), static_cast<unsigned>(x.size()),
                               y.begin(), static_cast<unsigned>(y.size()), p.begin(),
                               static_cast<unsigned>(p.size()), Units::kVolt, rep::kY1Axis, 0,
                               trace, 1, nullptr);
      }
    }
    std::vector<long> ids;
    if (type == kEyeDiagramPlot) {
      AString error;
      ASSERT_EQ(m_mgr->AddAllEyeMeasurements(error), 0) << error.ToUtf8();
      Chars().GetAllIDs(ids);
      ASSERT_EQ(ids.size(), 13u);
    } else {
      // A braced list is evaluated from left to right, so the characteristics are added in this
      // order and each call reads back its own id.
      ids = {Add(L"EyeHeight", {}, {L"Full"}), Add(L"EyeJitterRMS", {}, {L"Full"})};
    }
    EyePlotData eye;
    ASSERT_TRUE(EyePlotAccess::GetEyePlotData(Doc(*m_plot), eye));
    ASSERT_EQ(eye.curves.size(), traces.size());
    for (const EyePlotCurve& curve : eye.curves) {
      std::map<std::string, double> record(curve.results.begin(), curve.results.end());
      // Indexing the map with a name it lacks would insert 0, so this bound also proves that the
      // record has an eye height before it is compared with the shown value.
      EXPECT_GT(record["eyeHeight"], 0.1);
      for (long id : ids) {
        const AString name = Chars().GetDataSource(id)->GetName();
        SCOPED_TRACE(name.ToUtf8());
        const double value = Shown(id, curve.sourceID);
        EXPECT_FALSE(std::isnan(value));
        if (name == AString(L"EyeHeight")) {
          // The comparison is exact because the characteristic must take the number from the
          // curve's record as it stands, not measure the eye a second time.
          EXPECT_EQ(value, record["eyeHeight"]);
        } else if (name == AString(L"EyeJitterRMS")) {
          EXPECT_EQ(value, record["eyeJitterRMS"]);
        }
      }
    }
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    Drop();
  }
}

// New data given to a curve under its source id (an update, in place or not, or a repeated
// add) are measured afresh at the next synchronisation, on every kind that measures curves:
// the values then are those of a plot given the new data from the start.
class TcNewDataTest : public TcValuesTest {
 protected:
  enum class Feed { kAdd, kUpdate, kUpdateInPlace };
  struct Data {
    // The point count is taken from x alone, so whichever of y and z is fed needs at least as many
    // entries. Real feeds read y and complex ones z.
    std::vector<double> x;
    std::vector<double> y;
    std::vector<AComplex<double>> z;
  };
  // An update addresses m_curve, so a first kAdd must have stored its id there. A repeated kAdd
  // gives the same source id, 1, and is expected to replace the curve's data and answer the same
  // id.
  long Give(const Data& d, bool complex, Feed feed) {
    m_owner.AddTrace(1, L"T");
    m_owner.SetPrimarySweepValues(1, d.x);
    const auto n = static_cast<unsigned>(d.x.size());
    const bool inPlace = feed == Feed::kUpdateInPlace;
    long id = -1;
    if (feed == Feed::kAdd)
      id = complex
               ? m_plot->AddTrace(L"", L"y", L"", n, d.x.begin(), d.z.begin(), Units::knone,
                                  rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr)
               : m_plot->AddTrace(L"", L"y", L"", n, d.x.begin(), d.y.begin(), Units::knone,
                                  rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr);
    else
      id = complex ? m_plot->UpdateTrace(m_curve, L"", L"y", L"", n, d.x.begin(), d.z.begin(),
                                         Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false,
                                         inPlace, 1, 1, false, nullptr)
                   : m_plot->UpdateTrace(m_curve, L"", L"y", L"", n, d.x.begin(), d.y.begin(),
                                         Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false,
                                         inPlace, 1, 1, false, nullptr);
    // As a host does before its next paint.
    m_plot->UpdatePlot(true, nullptr);
    // Synchronising is the step at which values of the old data are dropped and measured again. A
    // test that read the values before it could still see the old ones.
    m_plot->DoSynchronize(nullptr);
    return id;
  }
  // The shown values of a maximum and of where it is.
  std::vector<double> Measured() {
    std::vector<long> ids;
    Chars().GetAllIDs(ids);
    std::vector<double> values;
    for (long id : ids) values.push_back(Shown(id, m_curve));
    return values;
  }
  // This replaces the current plot and overwrites m_curve, and it leaves its own plot standing. A
  // caller has to copy the result and drop the plot before making the next one.
  std::vector<double> Direct(int type, const Data& d, bool complex) {
    Drop();
    Make(type);
    m_curve = Give(d, complex, Feed::kAdd);
    Add(L"Maximum", {}, {L"Full"});
    Add(L"XAtMaximum", {}, {L"Full"});
    return Measured();
  }
  long m_curve = -1;
};

TEST_F(TcNewDataTest, ACurveGivenNewDataIsMeasuredAsAPlotGivenThemFromTheStart) {
  const Data before{{1, 2, 3, 4}, {1, 5, 2, 3}, {{1, 0}, {3, 4}, {0, 1}, {1, 1}}};
  // The new data are one point shorter and have other extremes. The real maximum goes from 5 at x
  // = 2 to 4 at x = 1, and the largest magnitude from 5 to 10, so leftovers of the old curve would
  // show.
  const Data after{{1, 2, 3}, {4, -1, 0.5}, {{0, 2}, {6, 8}, {1, 0}}};
  struct Case {
    int type;
    bool complex;
    Feed feed;
  };
  // The Cartesian plot goes through all three ways of feeding data, the other kinds through a
  // plain update. The complex flag matches what the kind is fed and selects the z values.
  const Case cases[] = {
      {kPTCartesianPlot, false, Feed::kUpdate}, {kPTCartesianPlot, false, Feed::kUpdateInPlace},
      {kPTCartesianPlot, false, Feed::kAdd},    {kPTConstellationPlot, false, Feed::kUpdate},
      {kPTStackedPlot, false, Feed::kUpdate},   {kPTDataTable, false, Feed::kUpdate},
      {kPTPolarPlot, true, Feed::kUpdate},      {kPTRadiationPatternPlot, true, Feed::kUpdate},
      {kPTSmithChartPlot, true, Feed::kUpdate}, {kPTBodePlot, true, Feed::kUpdate},
      {kPTNyquistPlot, true, Feed::kUpdate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " feed " << static_cast<int>(c.feed));
    const std::vector<double> direct = Direct(c.type, after, c.complex);
    Drop();
    Make(c.type);
    m_curve = Give(before, c.complex, Feed::kAdd);
    Add(L"Maximum", {}, {L"Full"});
    Add(L"XAtMaximum", {}, {L"Full"});
    const std::vector<double> old = Measured();
    ASSERT_EQ(old.size(), 2u);
    // If old and new data measured the same, the final comparison would pass even with stale
    // values. This check rules that out.
    EXPECT_NE(old, direct);
    // The id stays the same, so the cached values of the old data are still filed under it. The
    // new values can appear only if those entries are dropped.
    EXPECT_EQ(Give(after, c.complex, c.feed), m_curve);
    EXPECT_EQ(Measured(), direct);
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    Drop();
  }
}

// The eye kinds measure the eye their curve shows now: a transient eye given a new waveform
// by a repeated add, a statistical eye given a new grid by an update.
TEST_F(TcNewDataTest, AnEyeGivenNewDataTakesItsNewRecordsMeasurements) {
  for (const int type : {kEyeDiagramPlot, kPTPMFEyeDiagramPlot}) {
    SCOPED_TRACE(type);
    Make(type);
    m_owner.AddTrace(1, L"T").eyePeriods[1] = {1e-9, 0.0};
    // The update flag matters for the statistical eye alone. The transient eye is fed by the same
    // add call both times, and the repeated source id is what makes the second call replace the
    // waveform.
    auto give = [&](double noise, bool update) {
      std::vector<double> x, y, p;
      if (type == kEyeDiagramPlot) {
        EyeWaveform::GeneratePRBS(64, 16, noise, 0.01, 1e-9, x, y);
        const long id = m_plot->AddEyeTrace(L"", L"v", L"", static_cast<unsigned>(x.size()),
                                            x.begin(), y.begin(), Units::kVolt, rep::kY1Axis, 0,
                                            false, 0, 0.0, 1, 1, false, nullptr);
        m_plot->UpdatePlot(true, nullptr);
        m_plot->DoSynchronize(nullptr);
        return id;
      }
      EyeWaveform::GenerateStatisticalEye(21, 41, noise, x, y, p);
      const auto nx = static_cast<unsigned>(x.size()), ny = static_cast<unsigned>(y.size()),
                 np = static_cast<unsigned>(p.size());
      const long id =
          update ? m_plot->UpdateEyePMFTrace(m_curve, L"", L"eye", L"", x.begin(), nx, y.begin(),
                                             ny, p.begin(), np, Units::kVolt, rep::kY1Axis, 0,
                                             false, 1, 1, nullptr)
                 : m_plot->AddEyePMFTrace(L"", L"eye", L"", x.begin(), nx, y.begin(), ny, p.begin(),
                                          np, Units::kVolt, rep::kY1Axis, 0, 1, 1, nullptr);
      m_plot->UpdatePlot(true, nullptr);
      m_plot->DoSynchronize(nullptr);
      return id;
    };
    m_curve = give(0.05, false);
    const long height = Add(L"EyeHeight", {}, {L"Full"});
    const double old = Shown(height, m_curve);
    // The noise rises from 0.05 to 0.12, which changes the eye height. The curve must keep its id,
    // as the height characteristic is read under that id before and after.
    EXPECT_EQ(give(0.12, true), m_curve);
    EyePlotData eye;
    ASSERT_TRUE(EyePlotAccess::GetEyePlotData(Doc(*m_plot), eye));
    ASSERT_EQ(eye.curves.size(), 1u);
    std::map<std::string, double> record(eye.curves[0].results.begin(),
                                         eye.curves[0].results.end());
    // The plot's own record has to have moved first; then the shown value must equal the new
    // record. Without the first check, a stale value beside a stale record would pass.
    EXPECT_NE(record["eyeHeight"], old);
    EXPECT_EQ(Shown(height, m_curve), record["eyeHeight"]);
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    Drop();
  }
}

}  // namespace
