/*
 * Checks how a Cartesian axis record gets from merged curve data to its final range, unit, tick
 * spacing and label format. Most tests build a record with Merged, then pass it with a
 * LineAxisRenderAttribute to ApplyAxisOverride or ComputeAxisScaling and read its fields back. The
 * record holds two range pairs: m_dataMinUN and m_dataMaxUN are the current range, which overrides
 * and scaling replace, while m_dataMin and m_dataMax keep the data range and follow merges and
 * unit changes. Misuse and internal errors are counted by the static AssertSink, so a test also
 * checks its counts to tell a handled case from a reported one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "cartesian/CartesianAxisOverride.h"
#include "cartesian/CartesianCurveAggregate.h"
#include "cartesian/CartesianCurveDetails.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/string/NumberText.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/LineAxisRenderAttribute.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
namespace Util = CartesianCurveGroupUtil;

// The tests expect assert counts, the debug log and the default units to start fresh, and they
// change them without restoring them. That isolation has to come from the base fixture.
class CartesianCurveGroupUtilTest : public ProcessStateTest {
 protected:
  // A record holding merged data of the range lo..hi in `unit` of one curve shown, the way
  // synchronisation leaves it before scaling.
  CartesianAxisDetails Merged(CartesianAxisType axis, double lo, double hi,
                              double smallestPositive = kNaN,
                              Units::FullUnitType unit = Units::knone) const {
    CartesianAxisDetails det;
    // Reset comes first because it clears the curve set and puts back the default range. Each
    // merge then passes true as its last argument, so it replaces those defaults; widening them
    // instead would turn a range of 2 .. 3 into 0.1 .. 3.
    Util::ResetAxisDetails(det, axis);
    Util::MergeAxisUnits(axis, det, unit, true);
    Util::MergeAxisDataRange(axis, det, lo, hi, true);
    // With the default NaN this merge changes nothing and the record keeps the NaN of a reset,
    // which stands for data without a known positive value.
    Util::MergeSmallestPositive(axis, det, smallestPositive, true);
    // Scaling treats an axis without shown curves differently: it replaces a manual spacing that
    // is too fine. Tests of that path clear this set again.
    det.m_curvesShown.insert(SomeCurve());
    return det;
  }

  // A curve drawing on an axis: only its address is kept.
  const ICurveDrawing* SomeCurve() const {
    // The result points at an int, so it must never be dereferenced. It works as a set entry
    // because m_curve keeps one address for the life of the fixture.
    return reinterpret_cast<const ICurveDrawing*>(&m_curve);
  }

 private:
  int m_curve = 0;
};

// A sub-view whose camera shows the window x0..x1, y0..y1 of the normalised plot.
class FakeSubView : public ISubViewRenderController {
 public:
  // The ends are fractions of the whole plot, so 0.25 .. 0.5 on an axis of 0 .. 10 means the
  // window 2.5 .. 5.
  FakeSubView(float x0, float x1, float y0, float y1) : m_x0(x0), m_x1(x1), m_y0(y0), m_y1(y1) {}
  void* GetInterface(const std::type_info&) override { return nullptr; }
  long GetControllerViewID() const override { return 1; }
  long GetSubViewID() const override { return 1; }
  IVelContext* SetupDrawFun(IDraw3DDevice*) override { return nullptr; }
  // The fit-all window is the unit cube, which makes the current camera window a plain fraction of
  // the full range with no further offset or scale.
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override {
    x0 = y0 = z0 = 0;
    x1 = y1 = z1 = 1;
  }
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override {
    x0 = m_x0;
    x1 = m_x1;
    y0 = m_y0;
    y1 = m_y1;
    z0 = 0;
    z1 = 1;
  }
  bool GetViewportOfSubView(CRect&, IDraw3DDevice*) const override { return false; }
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return true; }

 private:
  float m_x0, m_x1, m_y0, m_y1;
};

// --- Records

TEST_F(CartesianCurveGroupUtilTest, ResetGivesEachAxisItsDefaultName) {
  const std::pair<CartesianAxisType, const wchar_t*> axes[] = {
      {AXIS_X, L"X"}, {AXIS_Y1, L"Y1"}, {AXIS_Y2, L"Y2"}, {AXIS_Y3, L"Y3"}, {AXIS_Y4, L"Y4"}};
  for (const auto& [axis, name] : axes) {
    CartesianAxisDetails det;
    // The record is dirtied first; on a fresh one the later checks would pass even if reset did
    // nothing.
    det.m_dataMinUN = 42;
    det.m_curvesShown.insert(SomeCurve());
    Util::ResetAxisDetails(det, axis);
    EXPECT_EQ(det.m_axisType, axis);
    EXPECT_EQ(det.m_name, AString(name));
    EXPECT_EQ(det.m_dataMinUN, 0.1);
    EXPECT_TRUE(det.m_curvesShown.empty());
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  CartesianAxisDetails det;
  // A value outside the axis list still leaves a usable record: it gets the X name and one assert.
  // The zero count just above shows that the five real axes raise none.
  Util::ResetAxisDetails(det, static_cast<CartesianAxisType>(7));
  EXPECT_EQ(det.m_name, AString(L"X"));
  EXPECT_EQ(diag::AssertSink::Count("Not an axis of a Cartesian curve group"), 1u);
}

TEST_F(CartesianCurveGroupUtilTest, NewRecordsHoldTheUnscaledDefaults) {
  const CartesianAxisDetails det;
  EXPECT_EQ(det.m_axisType, AXIS_X);
  EXPECT_EQ(det.m_dataFut, Units::knone);
  EXPECT_EQ(det.m_niceFut, Units::knone);
  EXPECT_EQ(det.m_dataMaxUN, 1.0);
  EXPECT_EQ(det.m_dataMin, 0.0);
  EXPECT_TRUE(std::isnan(det.m_smallestPositive));
  EXPECT_EQ(det.m_niceFormat, FORMAT_AUTO);
  EXPECT_EQ(det.m_fieldWidth, 3);
  EXPECT_EQ(det.m_fieldPrecision, 2);
  // The default logarithmic range is the one decade 1 .. 10 and counts as valid, so a record can
  // be read before any scaling has run.
  EXPECT_EQ(det.m_logMin, 1.0);
  EXPECT_EQ(det.m_logMax, 10.0);
  EXPECT_TRUE(det.m_logRangeValid);

  const CartesianAxisOverride o;
  EXPECT_EQ(o.m_name, AString(L"X"));
  EXPECT_FALSE(o.m_hasName || o.m_hasUnit || o.m_hasRange);
  EXPECT_TRUE(std::isnan(o.m_rangeMin) && std::isnan(o.m_rangeMax));
}

TEST_F(CartesianCurveGroupUtilTest, UnitChangeConvertsFiniteValuesThroughSI) {
  CartesianAxisDetails det = Merged(AXIS_Y1, 0.5, 2, kNaN, Units::kMeter);
  det.m_tickSpacing = 0.25;
  det.m_niceMax = kInf;
  // Every finite value moves by the factor 1000, including defaults that no merge has touched: the
  // nice minimum 0.1 becomes 100 and the logarithmic ends 1 and 10 become 1000 and 10000.
  det.ChangeDataUnit(Units::kMillimeter);
  EXPECT_EQ(det.m_dataFut, Units::kMillimeter);
  EXPECT_DOUBLE_EQ(det.m_dataMinUN, 500);
  EXPECT_DOUBLE_EQ(det.m_dataMaxUN, 2000);
  EXPECT_DOUBLE_EQ(det.m_dataMin, 500);
  EXPECT_DOUBLE_EQ(det.m_dataMax, 2000);
  EXPECT_DOUBLE_EQ(det.m_niceMin, 100);  // 0.1 m
  EXPECT_DOUBLE_EQ(det.m_logMin, 1000);
  EXPECT_DOUBLE_EQ(det.m_logMax, 10000);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 250);
  EXPECT_TRUE(std::isnan(det.m_smallestPositive));  // NaN stays
  EXPECT_EQ(det.m_niceMax, kInf);                   // and so does infinity
}

TEST_F(CartesianCurveGroupUtilTest, UnitChangeOfAnOffsetUnitConvertsTheSpacingLikeAnEnd) {
  CartesianAxisDetails det = Merged(AXIS_X, 0, 100, kNaN, Units::kCelsius);
  det.m_tickSpacing = 10;
  det.ChangeDataUnit(Units::kKelvin);
  EXPECT_DOUBLE_EQ(det.m_dataMinUN, 273.15);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 283.15);
}

TEST_F(CartesianCurveGroupUtilTest, CurveDetailsCopyTheirAggregate) {
  CartesianCurveDetails entry(nullptr, AXIS_X);
  EXPECT_EQ(entry.m_yAxis, AXIS_Y1);  // no axis given
  EXPECT_EQ(entry.m_pDerivedData, nullptr);
  entry.m_pDerivedData = std::make_unique<CartesianCurveAggregate>();
  entry.m_pDerivedData->m_yMax = 4;
  // The aggregate is held by a unique_ptr, so copying an entry has to clone it. The check for two
  // different addresses with equal content tells a clone from a shared or moved aggregate.
  CartesianCurveDetails copy(entry);
  ASSERT_NE(copy.m_pDerivedData, nullptr);
  EXPECT_NE(copy.m_pDerivedData.get(), entry.m_pDerivedData.get());
  EXPECT_EQ(copy.m_pDerivedData->m_yMax, 4);
  CartesianCurveDetails assigned(nullptr, AXIS_Y3);
  assigned = entry;
  // The source changes after the assignment. The assigned entry must still read 4, which shows
  // that assignment clones as well and leaves no link to the source.
  entry.m_pDerivedData->m_yMax = 5;
  EXPECT_EQ(assigned.m_yAxis, AXIS_Y1);
  EXPECT_EQ(assigned.m_pDerivedData->m_yMax, 4);
  // Assigning an entry without an aggregate has to drop the one held before, or stale derived data
  // would survive in the target.
  assigned = CartesianCurveDetails();
  EXPECT_EQ(assigned.m_pDerivedData, nullptr);
}

// A curve is valid when all four ends are finite and, on a logarithmic axis, the maximum is above
// zero. The minimum may be negative there: Y from -5 to 0.1 passes because part of it can be
// drawn, while -5 to 0 fails.
TEST_F(CartesianCurveGroupUtilTest, CurveValidity) {
  struct Case {
    double xMin, xMax, yMin, yMax;
    bool logX, logY;
    bool valid;
  };
  const Case cases[] = {
      {0, 1, -5, 5, false, false, true},
      {0, 1, kNaN, 5, false, false, false},
      {0, kInf, 1, 5, false, false, false},
      {0, 1, -5, 0, false, true, false},  // no positive value on a logarithmic Y axis
      {0, 1, -5, 0.1, false, true, true},
      {-2, 0, 1, 5, true, false, false},
      {-2, 3, 1, 5, true, true, true},
  };
  for (const Case& c : cases) {
    CartesianCurveAggregate a;
    EXPECT_FALSE(a.IsValid(LineAxisRenderAttribute(), LineAxisRenderAttribute()));  // all NaN
    a.m_xMin = c.xMin;
    a.m_xMax = c.xMax;
    a.m_yMin = c.yMin;
    a.m_yMax = c.yMax;
    LineAxisRenderAttribute x, y;
    x.SetAxisScale(c.logX ? AXIS_LOGARTHMIC : AXIS_LINEAR);
    y.SetAxisScale(c.logY ? AXIS_LOGARTHMIC : AXIS_LINEAR);
    EXPECT_EQ(a.IsValid(x, y), c.valid)
        << c.xMin << ".." << c.xMax << " x " << c.yMin << ".." << c.yMax;
  }
}

// --- Merging

TEST_F(CartesianCurveGroupUtilTest, AxisNamesMerge) {
  // The last argument marks the first curve merged into the axis. The first name is taken as it
  // is, an equal one changes nothing, and a different one brings back the axis's default name,
  // since no single name fits both curves.
  CartesianAxisDetails det = Merged(AXIS_Y1, 0, 1);
  Util::MergeAxisName(AXIS_Y1, det, L"Voltage", true);
  Util::MergeAxisName(AXIS_Y1, det, L"Voltage", false);
  EXPECT_EQ(det.m_name, AString(L"Voltage"));
  Util::MergeAxisName(AXIS_Y1, det, L"voltage", false);  // exact comparison
  EXPECT_EQ(det.m_name, AString(L"Y1"));
  // A merge marked as first starts over, so a name conflict from an earlier round does not stick
  // to the axis.
  Util::MergeAxisName(AXIS_Y1, det, L"Current", true);
  EXPECT_EQ(det.m_name, AString(L"Current"));
}

TEST_F(CartesianCurveGroupUtilTest, UnitsMerge) {
  // Equal units are kept even when they are not the default of their family. Different units of
  // one family give that family's default, and units of different families give none.
  EXPECT_EQ(Util::MergeUnits(Units::kMeter, Units::kMeter), Units::kMeter);
  EXPECT_EQ(Util::MergeUnits(Units::kMillimeter, Units::kMillimeter), Units::kMillimeter);
  EXPECT_EQ(Util::MergeUnits(Units::kMeter, Units::kMillimeter),
            Units::GetDefaultUnits(Units::kLengthType));
  EXPECT_EQ(Util::MergeUnits(Units::kMeter, Units::kSecond), Units::knone);
  EXPECT_EQ(Util::MergeUnits(Units::knone, Units::kSecond), Units::knone);
  // The family default is looked up at the time of the merge. Once it is millimetres, metres and
  // kilometres merge to millimetres, a unit that neither curve uses.
  Units::SetDefaultUnits(Units::kMillimeter);
  EXPECT_EQ(Util::MergeUnits(Units::kMeter, Units::kKilometer), Units::kMillimeter);

  CartesianAxisDetails det = Merged(AXIS_X, 0, 1, kNaN, Units::kHertz);
  Util::MergeAxisUnits(AXIS_X, det, Units::kGigahertz, false);
  EXPECT_EQ(det.m_dataFut, Units::kHertz);  // the frequency family's default
  // Volts and hertz share no family, so the axis loses its unit. Only a merge marked as first
  // brings one back, as the next step shows.
  Util::MergeAxisUnits(AXIS_X, det, Units::kVolt, false);
  EXPECT_EQ(det.m_dataFut, Units::knone);
  Util::MergeAxisUnits(AXIS_X, det, Units::kVolt, true);
  EXPECT_EQ(det.m_dataFut, Units::kVolt);
}

TEST_F(CartesianCurveGroupUtilTest, DataRangesWidenBothPairs) {
  CartesianAxisDetails det = Merged(AXIS_Y2, 1, 3);
  EXPECT_EQ(det.m_dataMinUN, 1);
  EXPECT_EQ(det.m_dataMin, 1);
  EXPECT_EQ(det.m_dataMaxUN, 3);
  EXPECT_EQ(det.m_dataMax, 3);
  // Each end widens on its own: 1 .. 3 with 2 .. 5 gives 1 .. 5, and the next merge with -1 .. 0
  // lowers only the minimum, giving -1 .. 5.
  Util::MergeAxisDataRange(AXIS_Y2, det, 2, 5, false);
  Util::MergeAxisDataRange(AXIS_Y2, det, -1, 0, false);
  EXPECT_EQ(det.m_dataMinUN, -1);
  EXPECT_EQ(det.m_dataMin, -1);
  EXPECT_EQ(det.m_dataMaxUN, 5);
  EXPECT_EQ(det.m_dataMax, 5);
  // A merge marked as first discards what was collected, so the result is 7 .. 8 and not -1 .. 8.
  Util::MergeAxisDataRange(AXIS_Y2, det, 7, 8, true);
  EXPECT_EQ(det.m_dataMinUN, 7);
  EXPECT_EQ(det.m_dataMax, 8);
}

TEST_F(CartesianCurveGroupUtilTest, SmallestPositiveIgnoresValuesThatAreNotFinite) {
  CartesianAxisDetails det = Merged(AXIS_Y1, 0, 1);
  Util::MergeSmallestPositive(AXIS_Y1, det, kNaN, true);
  EXPECT_TRUE(std::isnan(det.m_smallestPositive));
  Util::MergeSmallestPositive(AXIS_Y1, det, 0.5, false);  // the stored NaN is replaced
  EXPECT_EQ(det.m_smallestPositive, 0.5);
  // Infinity is skipped and 0.7 is larger than the stored 0.5, so neither merge changes the
  // record. Only a smaller finite value such as 0.02 does.
  Util::MergeSmallestPositive(AXIS_Y1, det, kInf, false);
  Util::MergeSmallestPositive(AXIS_Y1, det, 0.7, false);
  EXPECT_EQ(det.m_smallestPositive, 0.5);
  Util::MergeSmallestPositive(AXIS_Y1, det, 0.02, false);
  EXPECT_EQ(det.m_smallestPositive, 0.02);
  // As the first value, 0.9 replaces the stored 0.02 although it is larger.
  Util::MergeSmallestPositive(AXIS_Y1, det, 0.9, true);
  EXPECT_EQ(det.m_smallestPositive, 0.9);
  Util::MergeSmallestPositive(AXIS_Y1, det, kNaN, true);  // ignored also as the first
  EXPECT_EQ(det.m_smallestPositive, 0.9);
}

// --- Overrides

// A range the host sets is the axis range as given (narrower than the data too); only an
// ordered finite pair is a range.
TEST_F(CartesianCurveGroupUtilTest, ARangeOverrideIsTheAxisRangeAsGiven) {
  LineAxisRenderAttribute attribute;
  struct Case {
    double lo, hi;
    double axisLo, axisHi;
    bool kept;
  };
  // A pair is taken or refused as a whole. With NaN .. 9 the finite 9 is not used either, and the
  // axis stays at its data range 1 .. 3.
  const Case cases[] = {{0, 5, 0, 5, true},
                        {2, 2.5, 2, 2.5, true},
                        {kNaN, 9, 1, 3, false},
                        {-kInf, 0, 1, 3, false},
                        {5, 0, 1, 3, false}};
  for (const Case& c : cases) {
    CartesianAxisDetails det = Merged(AXIS_Y1, 1, 3);
    CartesianAxisOverride o;
    o.m_hasRange = true;
    o.m_rangeMin = c.lo;
    o.m_rangeMax = c.hi;
    Util::ApplyAxisOverride(o, &attribute, det);
    EXPECT_EQ(det.m_dataMinUN, c.axisLo) << c.lo << ".." << c.hi;
    EXPECT_EQ(det.m_dataMaxUN, c.axisHi) << c.lo << ".." << c.hi;
    // The flag is set only for an accepted range, so code that reads it need not test the ends
    // again.
    EXPECT_EQ(det.m_hostRange, c.kept) << c.lo << ".." << c.hi;
    EXPECT_EQ(det.m_dataMin, 1);  // the data range stays
  }
}

// The scaled axis keeps a host range's ends, with the nice spacing of that range and labels
// for the ticks on whole multiples of it inside.
TEST_F(CartesianCurveGroupUtilTest, AHostRangeIsScaledToItsOwnEnds) {
  LineAxisRenderAttribute attribute;
  CartesianAxisDetails det = Merged(AXIS_Y1, -72, 0);
  CartesianAxisOverride o;
  o.m_hasRange = true;
  o.m_rangeMin = -90;
  o.m_rangeMax = 10;
  Util::ApplyAxisOverride(o, &attribute, det);
  // The range -90 .. 10 spans five steps of 20. An automatic range would be rounded outward to
  // -100 .. 20; here the ends stay, and the ticks on whole multiples inside run from -80 to 0. The
  // data range -72 .. 0 has no influence on the ends.
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(det.m_niceMin, -90);
  EXPECT_EQ(det.m_niceMax, 10);
  EXPECT_EQ(det.m_tickSpacing, 20);
  EXPECT_EQ(det.m_fieldPrecision, 2);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(CartesianCurveGroupUtilTest, UnitAndNameOverrides) {
  LineAxisRenderAttribute attribute;
  CartesianAxisOverride o;
  o.m_hasUnit = true;
  o.m_unit = Units::kMillimeter;
  o.m_hasName = true;
  o.m_name = L"Depth";
  o.m_hasRange = true;
  o.m_rangeMin = 0;
  o.m_rangeMax = 0.004;  // SI: 4 mm
  CartesianAxisDetails det = Merged(AXIS_Y1, 0.001, 0.002, kNaN, Units::kMeter);
  // The host gives its range in SI while the record holds its own unit, so both have to meet in
  // the override's unit: the data 0.001 .. 0.002 m becomes 1 .. 2 mm and the range end 0.004 m
  // becomes 4 mm.
  Util::ApplyAxisOverride(o, &attribute, det);
  EXPECT_EQ(det.m_dataFut, Units::kMillimeter);
  EXPECT_EQ(det.m_name, AString(L"Depth"));
  EXPECT_DOUBLE_EQ(det.m_dataMinUN, 0);
  EXPECT_DOUBLE_EQ(det.m_dataMaxUN, 4);

  // The axis's manual unit comes before the override's.
  attribute.SetAutoUnitsMode(false);
  attribute.SetManualUnits(Units::kMicrometer);
  // A new record is needed because the first call already moved the old one to millimetres and
  // gave it the host range. From metres, 0.001 becomes 1000 micrometres.
  det = Merged(AXIS_Y1, 0.001, 0.002, kNaN, Units::kMeter);
  Util::ApplyAxisOverride(o, &attribute, det);
  EXPECT_EQ(det.m_dataFut, Units::kMicrometer);
  EXPECT_DOUBLE_EQ(det.m_dataMin, 1000);

  det = Merged(AXIS_Y1, 1, 2);
  // Without an attribute the call reports an assert and does not apply the name: the record still
  // reads Y1 although the override carries one.
  Util::ApplyAxisOverride(o, nullptr, det);
  EXPECT_EQ(diag::AssertSink::Count("pLARA"), 1u);
  EXPECT_EQ(det.m_name, AString(L"Y1"));
}

// --- Scaling

TEST_F(CartesianCurveGroupUtilTest, LinearAxisTakesTheNiceRangeInItsNiceUnit) {
  LineAxisRenderAttribute attribute;
  CartesianAxisDetails det = Merged(AXIS_X, 3e7, 2.4e9, 1e6, Units::kHertz);
  // The range is fitted in gigahertz: 0.03 .. 2.4 in steps of 0.5 rounds outward to 0 .. 2.5. The
  // results are stored in the data unit, hertz, and only m_niceFut names the unit for the labels.
  // Code that shows m_niceMax has to convert it first.
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(det.m_dataFut, Units::kHertz);
  EXPECT_EQ(det.m_niceFut, Units::kGigahertz);
  EXPECT_DOUBLE_EQ(det.m_niceMin, 0);
  EXPECT_DOUBLE_EQ(det.m_niceMax, 2.5e9);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 0.5e9);
  // The current range becomes the nice one; the data range stays.
  EXPECT_DOUBLE_EQ(det.m_dataMinUN, 0);
  EXPECT_DOUBLE_EQ(det.m_dataMaxUN, 2.5e9);
  EXPECT_EQ(det.m_dataMin, 3e7);
  EXPECT_EQ(det.m_dataMax, 2.4e9);
  EXPECT_EQ(det.m_niceFormat, FORMAT_DECIMAL);  // 0 .. 2.5 GHz in steps of 0.5
  EXPECT_EQ(det.m_fieldWidth, 3);
  EXPECT_EQ(det.m_fieldPrecision, 2);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Two axes that show one complex value's parts read in one unit: the one the user chose on
// either, else the larger of their own; none where both were chosen or the kinds differ.
TEST_F(CartesianCurveGroupUtilTest, PartAxesShareTheUnitOfTheWiderPartOrTheUsers) {
  struct Part {
    double lo, hi;  // in `unit`
    Units::FullUnitType unit;
    bool chosen;  // the user chose `unit` for the axis
  };
  struct Case {
    const char* name;
    Part re, im;
    Units::FullUnitType shared;
  };
  // Both parts are held in volts. On its own, 0.3e-3 .. 3.5e-3 V would read in millivolts and
  // 0.1e-3 .. 0.6e-3 V as 100 .. 600 microvolts, so the two axes disagree until they share a unit.
  const Part millivolts{0.3e-3, 3.5e-3, Units::kVolt, false};
  const Part microvolts{0.1e-3, 0.6e-3, Units::kVolt, false};
  // The first two rows swap the parts to show that the choice does not depend on which axis is the
  // wider. In the fourth row the chosen microvolts win although the other part is larger.
  const Case table[] = {
      {"the real part spans more", millivolts, microvolts, Units::kMillivolt},
      {"the imaginary part spans more", microvolts, millivolts, Units::kMillivolt},
      {"one unit already", millivolts, millivolts, Units::kMillivolt},
      {"the user's on the imaginary axis",
       millivolts,
       {100, 600, Units::kMicrovolt, true},
       Units::kMicrovolt},
      {"the user's on both",
       {0.3, 3.5, Units::kMillivolt, true},
       {100, 600, Units::kMicrovolt, true},
       Units::knone},
      {"parts of unlike kinds", millivolts, {0.1e-3, 0.6e-3, Units::kAmpere, false}, Units::knone},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    LineAxisRenderAttribute reAttribute, imAttribute;
    for (const auto& [part, attribute] :
         {std::pair(&c.re, &reAttribute), std::pair(&c.im, &imAttribute)}) {
      // The manual unit is set in every row, also where it was not chosen. It must count only when
      // automatic units are off, so the unchosen rows check that it is ignored.
      attribute->SetManualUnits(part->unit);
      attribute->SetAutoUnitsMode(!part->chosen);
    }
    const CartesianAxisDetails re = Merged(AXIS_X, c.re.lo, c.re.hi, kNaN, c.re.unit);
    const CartesianAxisDetails im = Merged(AXIS_Y1, c.im.lo, c.im.hi, kNaN, c.im.unit);
    EXPECT_EQ(Util::SharedPartUnit(re, reAttribute, im, imAttribute), c.shared);
  }
  // The axis of the smaller part reads in the shared unit: 0.1 .. 0.6 mV in steps of 0.1, not
  // 100 .. 600 uV; a unit of another kind leaves it its own.
  LineAxisRenderAttribute attribute;
  CartesianAxisDetails det = Merged(AXIS_Y1, 0.1e-3, 0.6e-3, kNaN, Units::kVolt);
  // The last argument is the shared unit. It changes the unit in which the range is fitted and
  // labelled, while the values stay in volts: the maximum is 0.6e-3 V, read as 0.6 mV.
  Util::ComputeAxisScaling(det, attribute, nullptr, Units::kMillivolt);
  EXPECT_EQ(det.m_niceFut, Units::kMillivolt);
  EXPECT_DOUBLE_EQ(det.m_niceMax, 0.6e-3);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 0.1e-3);
  EXPECT_EQ(det.m_fieldPrecision, 2);
  det = Merged(AXIS_Y1, 0.1e-3, 0.6e-3, kNaN, Units::kVolt);
  // Amperes cannot express volts, so the shared unit is passed over without an assert and the axis
  // falls back to the microvolts it would have picked alone.
  Util::ComputeAxisScaling(det, attribute, nullptr, Units::kAmpere);
  EXPECT_EQ(det.m_niceFut, Units::kMicrovolt);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(CartesianCurveGroupUtilTest, LogAxisTakesWholeDecadesAndLabelsThem) {
  LineAxisRenderAttribute attribute;
  attribute.SetAxisScale(AXIS_LOGARTHMIC);
  CartesianAxisDetails det = Merged(AXIS_Y1, 0.02, 300, 0.02);
  // The minimum comes from the smallest positive value and goes down to a power of ten, 0.02 to
  // 0.01. The maximum goes up, 300 to 1000.
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_DOUBLE_EQ(det.m_logMin, 0.01);
  EXPECT_DOUBLE_EQ(det.m_logMax, 1000);
  EXPECT_TRUE(det.m_logRangeValid);
  EXPECT_EQ(det.m_niceFormat, FORMAT_DECIMAL);
  EXPECT_EQ(det.m_fieldWidth, 6);
  EXPECT_EQ(det.m_fieldPrecision, 2);
}

TEST_F(CartesianCurveGroupUtilTest, LogAxisWithoutPositiveDataLabelsTheLinearRange) {
  LineAxisRenderAttribute attribute;
  attribute.SetAxisScale(AXIS_LOGARTHMIC);
  CartesianAxisDetails det = Merged(AXIS_Y1, -3e6, -1e6);  // no positive value
  Util::ComputeAxisScaling(det, attribute, nullptr);
  // No decade can be derived from negative data, so the ends take the fallback 0.1 .. 1. The ends
  // alone look usable; only m_logRangeValid tells that they do not describe the data.
  EXPECT_EQ(det.m_logMin, 0.1);
  EXPECT_EQ(det.m_logMax, 1);
  EXPECT_FALSE(det.m_logRangeValid);
  // The linear ticks -3e6 .. -1e6 need scientific labels; the fallback decade would not.
  EXPECT_EQ(det.m_niceFormat, FORMAT_SCIENTIFIC);
  EXPECT_EQ(det.m_fieldWidth, 8);
  EXPECT_EQ(det.m_fieldPrecision, 2);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Each end is settled on its own first: an automatic or unusable end comes from the data, rounded
// to a decade, while a usable manual end stays unrounded. So -4 .. 50 gives 0.01 .. 50. Only when
// the two manual ends are inverted or equal are both dropped, as 5 .. 2 gives 0.01 .. 1000.
TEST_F(CartesianCurveGroupUtilTest, ManualLogEnds) {
  struct Case {
    double manualMin, manualMax;
    bool autoMin, autoMax;
    double logMin, logMax;
  };
  // Data 0.02 .. 300, smallest positive 0.02.
  const Case cases[] = {
      {0.5, 0, false, true, 0.5, 1000},  // a manual end stays as given
      {0.5, 50, false, false, 0.5, 50},
      {-4, 50, false, false, 0.01, 50},  // a negative manual minimum takes the data's, rounded
      {5, 2, false, false, 0.01, 1000},  // inverted: both from the data
      {0, 50, false, false, 0.01, 50},   // no decade holds a zero minimum: the data's, rounded
      {0, 0, false, true, 0.01, 1000},
      {0.5, 0.5, false, false, 0.01, 1000},  // ends that meet span nothing: both from the data
  };
  for (const Case& c : cases) {
    LineAxisRenderAttribute attribute;
    attribute.SetAxisScale(AXIS_LOGARTHMIC);
    attribute.SetAutoRangeMinMode(c.autoMin);
    attribute.SetAutoRangeMaxMode(c.autoMax);
    attribute.SetManualDataRange(c.manualMin, c.manualMax);
    CartesianAxisDetails det = Merged(AXIS_Y1, 0.02, 300, 0.02);
    Util::ComputeAxisScaling(det, attribute, nullptr);
    EXPECT_DOUBLE_EQ(det.m_logMin, c.logMin) << c.manualMin << ".." << c.manualMax;
    EXPECT_DOUBLE_EQ(det.m_logMax, c.logMax) << c.manualMin << ".." << c.manualMax;
    // The range counts as valid even where manual ends were refused, because the data has a
    // positive value to fall back on.
    EXPECT_TRUE(det.m_logRangeValid);
  }
}

TEST_F(CartesianCurveGroupUtilTest, ManualMinimumAboveTheDataFallsBackToTheDataRange) {
  LineAxisRenderAttribute attribute;
  attribute.SetAutoRangeMinMode(false);
  // The manual 10 meets the automatic maximum 5, which gives an inverted range. Both ends then
  // come from the data, so the manual minimum is dropped as well.
  attribute.SetManualRangeMin(10);
  CartesianAxisDetails det = Merged(AXIS_Y1, 0, 5);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_DOUBLE_EQ(det.m_niceMin, 0);
  EXPECT_DOUBLE_EQ(det.m_niceMax, 5);
  EXPECT_DOUBLE_EQ(det.m_dataMinUN, 0);
  EXPECT_DOUBLE_EQ(det.m_dataMaxUN, 5);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);  // one end was manual: no internal error
}

TEST_F(CartesianCurveGroupUtilTest, ManualEndThatIsNotFiniteUsesTheDataEndUnrounded) {
  LineAxisRenderAttribute attribute;
  attribute.SetAutoRangeMode(false);
  // Only the NaN end is replaced, here by the data minimum 0.3; the manual 20 stays. An automatic
  // minimum would have been rounded down to a multiple of the spacing.
  attribute.SetManualDataRange(kNaN, 20);
  CartesianAxisDetails det = Merged(AXIS_Y1, 0.3, 9.7);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_DOUBLE_EQ(det.m_niceMin, 0.3);  // flag still manual: not rounded
  EXPECT_DOUBLE_EQ(det.m_niceMax, 20);
}

TEST_F(CartesianCurveGroupUtilTest, TooFineManualSpacingWithoutCurvesIsReplaced) {
  LineAxisRenderAttribute attribute;
  attribute.SetAutoTickSpacingMode(false);
  attribute.SetManualTickSpacing(0.001);
  CartesianAxisDetails det = Merged(AXIS_X, 0, 10);
  // Without shown curves the spacing in the record itself is replaced. 0.001 over 0 .. 10 means
  // 10000 divisions, which is too many, while the 0.01 used further down means 1000 and passes.
  det.m_curvesShown.clear();
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 2);  // the automatic spacing of 0 .. 10
  EXPECT_TRUE(diag::VelDebugLog::Has(
      L"Forcing autoTick spacing as manual spacing of 0.001 generates too many ticks"));
  double kept = 0;
  EXPECT_TRUE(attribute.GetManualTickSpacing(kept));
  EXPECT_EQ(kept, 0.001);  // the attribute keeps it
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // A spacing of 1000 divisions is still accepted.
  attribute.SetManualTickSpacing(0.01);
  // The record is built again because the first scaling replaced its range and spacing. The
  // attribute is reused, so it is still in manual spacing mode.
  det = Merged(AXIS_X, 0, 10);
  det.m_curvesShown.clear();
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 0.01);
}

TEST_F(CartesianCurveGroupUtilTest, TooFineManualSpacingOnAShownCurveLabelsWithTheAutomaticOne) {
  // The two spacings fail in different ways: 1e-9 over 0 .. 10 asks for 1e10 ticks, and 0 gives no
  // finite number of ticks at all.
  for (const double spacing : {1e-9, 0.0}) {
    diag::AssertSink::Reset();
    LineAxisRenderAttribute attribute;
    attribute.SetAutoTickSpacingMode(false);
    attribute.SetManualTickSpacing(spacing);
    // This second reset drops whatever the setters may have reported about the spacing, so the
    // count below covers scaling alone.
    diag::AssertSink::Reset();
    CartesianAxisDetails det = Merged(AXIS_X, 0, 10);
    const auto start = std::chrono::steady_clock::now();
    Util::ComputeAxisScaling(det, attribute, nullptr);
    // The time limit catches a loop that walks the ticks one by one. With 1e10 of them the labels
    // could not be worked out within a second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(det.m_tickSpacing, spacing);  // kept for the curve
    EXPECT_EQ(diag::AssertSink::Count("numTicks < kMaxExpectedNumTicksInNiceUnits"), 1u);
    EXPECT_EQ(det.m_niceFormat, FORMAT_DECIMAL);  // as for 0 .. 10 in steps of 2
    EXPECT_EQ(det.m_fieldWidth, 4);
    EXPECT_EQ(det.m_fieldPrecision, 2);
  }
}

TEST_F(CartesianCurveGroupUtilTest, ManualNumberFormatIsKept) {
  LineAxisRenderAttribute attribute;
  // Scaling picks decimal labels for 0 .. 10 by itself, so a scientific result can only come from
  // this setting. The field width follows the chosen format.
  attribute.SetManualNumberFormat(FORMAT_SCIENTIFIC);
  CartesianAxisDetails det = Merged(AXIS_X, 0, 10);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(det.m_niceFormat, FORMAT_SCIENTIFIC);
  EXPECT_EQ(det.m_fieldWidth, 8);
}

TEST_F(CartesianCurveGroupUtilTest, SanityStepForAnAxisWithoutCurves) {
  CartesianAxisDetails det = Merged(AXIS_X, 0, 1);
  det.m_curvesShown.clear();
  // The flag starts as true to show that the call writes it in every case, also when nothing is
  // forced.
  bool forced = true;
  double lo = 0, hi = kNaN, tick = 1;
  // One NaN end makes the whole range unusable. Both ends and the spacing are replaced by 0.1 .. 1
  // in steps of 0.1 of the given unit, and come back in SI, so millimetres give 0.0001 .. 0.001.
  Util::MakeMinMaxTickSpacingSane(forced, lo, hi, true, tick, Units::kMillimeter, det);
  EXPECT_FALSE(forced);
  EXPECT_DOUBLE_EQ(lo, 0.0001);  // 0.1 mm
  EXPECT_DOUBLE_EQ(hi, 0.001);
  EXPECT_DOUBLE_EQ(tick, 0.0001);
  EXPECT_EQ(diag::AssertSink::Count("Axis range is not finite"), 1u);

  lo = 0;
  hi = 10;
  tick = 0;
  // Without a manual spacing the tick given is only a placeholder: nothing is forced and no
  // check fires (an X axis over 10 Hz .. 10 MHz has no curves "shown" and a placeholder of 1).
  Util::MakeMinMaxTickSpacingSane(forced, lo, hi, false, tick, Units::knone, det);
  EXPECT_FALSE(forced);
  EXPECT_EQ(diag::AssertSink::Count("!\"\""), 0u);
  tick = 1;
  hi = 1e7;
  Util::MakeMinMaxTickSpacingSane(forced, lo, hi, false, tick, Units::knone, det);
  EXPECT_FALSE(forced);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);  // only the non-finite range above
  hi = 10;
  tick = 0;
  // The same zero spacing now counts as the user's own. The flag tells the caller to work out an
  // automatic spacing, and the debug log names the value refused.
  Util::MakeMinMaxTickSpacingSane(forced, lo, hi, true, tick, Units::knone, det);
  EXPECT_TRUE(forced);
  EXPECT_TRUE(diag::VelDebugLog::Has(
      L"Forcing autoTick spacing as manual spacing of 0 generates too many ticks"));
  // A spacing the unit cannot hold (1e308 m in millimetres) gives no ticks: forced as well, and
  // as a placeholder of an automatic spacing it is no fault.
  for (bool manual : {true, false}) {
    tick = 1e308;
    Util::MakeMinMaxTickSpacingSane(forced, lo, hi, manual, tick, Units::kMillimeter, det);
    // The manual pass leaves the flag true, so the second pass also shows that an automatic
    // spacing clears it.
    EXPECT_EQ(forced, manual);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 1u);

  det.m_curvesShown.insert(SomeCurve());
  hi = kNaN;
  // With a shown curve the call returns early: the NaN stays in place and the zero-tick spacing is
  // not forced, but the flag is still cleared.
  Util::MakeMinMaxTickSpacingSane(forced, lo, hi, true, tick, Units::knone, det);
  EXPECT_FALSE(forced);
  EXPECT_TRUE(std::isnan(hi));  // an axis with curves is left alone
}

TEST_F(CartesianCurveGroupUtilTest, DegenerateNiceRangeIsReopenedAndTheUserIsTold) {
  LineAxisRenderAttribute attribute;
  attribute.SetAutoRangeMode(false);
  attribute.SetManualDataRange(10, 0);  // inverted: the data ends are taken
  // The data itself is inverted as well, so falling back to it still gives no range. The maximum 2
  // is then kept and the minimum is put five tick spacings below it.
  CartesianAxisDetails det = Merged(AXIS_Y1, 8, 2);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_LT(det.m_niceMin, det.m_niceMax);
  EXPECT_DOUBLE_EQ(det.m_niceMax, 2);
  EXPECT_NEAR(det.m_niceMin, 2 - 5 * det.m_tickSpacing, 1e-12);
  const MessageManager& messages = GetRecordingMessageManager();
  // This has to stop the test on failure, because the checks below index both messages.
  ASSERT_EQ(messages.GetNumMessages(), 2u);
  EXPECT_EQ(messages.GetPostedMessage(0).GetMessageID(), 45145);
  EXPECT_EQ(messages.GetPostedMessage(0).GetSeverity(), 0);
  // Five digits would have shown the new minimum 1.99998749... as "2".
  EXPECT_EQ(messages.GetPostedMessage(0).GetArg(0), NumberText::ToText(det.m_niceMin));
  EXPECT_EQ(messages.GetPostedMessage(1).GetMessageID(), 45146);
  EXPECT_EQ(messages.GetPostedMessage(1).GetArg(0), AString(L"2"));
}

TEST_F(CartesianCurveGroupUtilTest, InvertedAutomaticDataIsAnInternalError) {
  LineAxisRenderAttribute attribute;
  CartesianAxisDetails det = Merged(AXIS_Y1, 8, 2);
  // The same inverted data as in the previous test, but with automatic ends. No user setting
  // explains it, so scaling reports an internal error.
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(diag::AssertSink::Count("!\"Internal error. Min > max!!\""), 1u);
}

TEST_F(CartesianCurveGroupUtilTest, SpacingOfTheVisibleWindow) {
  const CartesianAxisDetails det = Merged(AXIS_X, 0, 10);
  const FakeSubView zoomed(0.25f, 0.5f, 0, 1);
  // An X axis reads the horizontal window and a Y axis the vertical one. This view is zoomed only
  // in X, so the Y2 axis below still gets the spacing of its full range.
  EXPECT_DOUBLE_EQ(Util::GetTickSpacingForVisibleWindow(det, &zoomed), 0.5);  // 2.5 .. 5
  const CartesianAxisDetails y = Merged(AXIS_Y2, 0, 10);
  EXPECT_DOUBLE_EQ(Util::GetTickSpacingForVisibleWindow(y, &zoomed), 2);  // all of 0 .. 10
  EXPECT_DOUBLE_EQ(Util::GetTickSpacingForVisibleWindow(det, nullptr), 2);

  // The spacing is in the data unit, fitted in the record's nice unit.
  CartesianAxisDetails mm = Merged(AXIS_X, 0, 10, kNaN, Units::kMillimeter);
  // No scaling has run on this record, so its nice unit has to be set by hand to match the data
  // unit.
  mm.m_niceFut = Units::kMillimeter;
  EXPECT_DOUBLE_EQ(Util::GetTickSpacingForVisibleWindow(mm, &zoomed), 0.5);

  CartesianAxisDetails broken = Merged(AXIS_X, 0, kInf);
  // An automatic fit would not give 3 here, so getting it back shows that the stored spacing is
  // returned when the visible window is not finite.
  broken.m_tickSpacing = 3;
  EXPECT_EQ(Util::GetTickSpacingForVisibleWindow(broken, &zoomed), 3);
  EXPECT_EQ(diag::AssertSink::Count("core::IsValid(visibleSIMin) && core::IsValid(visibleSIMax)"),
            1u);
}

TEST_F(CartesianCurveGroupUtilTest, AutomaticSpacingFitsTheVisibleWindow) {
  const FakeSubView zoomed(0.25f, 0.5f, 0, 1);
  LineAxisRenderAttribute attribute;
  CartesianAxisDetails det = Merged(AXIS_X, 0, 10);
  // The zoomed window decides the spacing when it is automatic: 0.5 for 2.5 .. 5, where the full
  // range 0 .. 10 would give 2.
  Util::ComputeAxisScaling(det, attribute, &zoomed);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 0.5);

  attribute.SetAutoTickSpacingMode(false);
  attribute.SetManualTickSpacing(4);
  det = Merged(AXIS_X, 0, 10);
  Util::ComputeAxisScaling(det, attribute, &zoomed);
  EXPECT_DOUBLE_EQ(det.m_tickSpacing, 4);  // a manual spacing stays
}

TEST_F(CartesianCurveGroupUtilTest, ManualUnitsMustAlreadyBeTheDataUnit) {
  LineAxisRenderAttribute attribute;
  attribute.SetAutoUnitsMode(false);
  attribute.SetManualUnits(Units::kMillimeter);
  CartesianAxisDetails det = Merged(AXIS_X, 0, 2000, kNaN, Units::kMillimeter);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(det.m_niceFut, Units::kMillimeter);  // kept, although metres would read better
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // Moving a record to the manual unit is the work of ApplyAxisOverride. Scaling expects that to
  // have happened, so a record still in metres trips its check.
  det = Merged(AXIS_X, 0, 2, kNaN, Units::kMeter);
  Util::ComputeAxisScaling(det, attribute, nullptr);
  EXPECT_EQ(diag::AssertSink::Count("det.m_dataFut == manualFut"), 1u);
}

}  // namespace
