/*
 * Checks how axis limits, tick spacing, units, label formats and scale are chosen from raw values,
 * mostly through static functions that change their arguments in place. The search for nice ends
 * comes first, since linear values and view spacing build on such ends; it is tested against fixed
 * cases and against a reference table read from disk. A fake view turns logical lengths into
 * pixels for the spacing tests, with the screen resolution set for each test and put back
 * afterwards. Unusual input is followed through as well: NaN, infinity, reversed ends, flat ranges
 * and spans that overflow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/IPlotRefreshContext.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"
#include "win32/WinSystem.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
using Policy = AxisDisplayPolicy;

using AxisDisplayPolicyTest = ProcessStateTest;

// --- Nice ends

struct LimitsCase {
  // The first pair goes in, the second is what the call must leave in the same variables. The step
  // follows as (niceHi - niceLo) / divisions: for -5 to 17.5 in 9 it is 2.5.
  double lo, hi;
  double niceLo, niceHi;
  int divisions;
};

TEST_F(AxisDisplayPolicyTest, RecomputedLimitsWithoutALimit) {
  const LimitsCase cases[] = {
      {0, 1, 0, 1, 5},
      {0, 7, 0, 7, 7},
      {-3, 17, -5, 17.5, 9},
      {5, 5, 4, 6, 8},                  // opened to 4..6 first
      {0, 0, -1, 1, 8},                 // opened to -1..1
      {2e13, 2e13, 1.8e13, 2.2e13, 8},  // large: opened by 10 % of the value
      {-2e13, -2e13, -2.2e13, -1.8e13, 8},
      {0, 360, 0, 375, 3},        // the 12.5 step of the table wins
      {-0.01, 100, -20, 100, 6},  // a one-division fit does not stop the search
      {0.3, 9.7, 0, 10, 8},
      {1e6, 1e6 + 1e-3, 999999, 1000001.25, 9},  // tiny span: opened by a millionth
  };
  for (const LimitsCase& c : cases) {
    // The function overwrites both ends, so each case works on copies and the originals stay for
    // the failure text. A null limit leaves the number of divisions to the search.
    double lo = c.lo, hi = c.hi;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false);
    EXPECT_EQ(n, c.divisions) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(lo, c.niceLo) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(hi, c.niceHi) << c.lo << ".." << c.hi;
  }
}

TEST_F(AxisDisplayPolicyTest, RecomputedLimitsWithALimit) {
  struct Case {
    // The highest number of divisions asked for. For 0 to 10 a limit of 3 gives 4 steps of 2.5
    // when not strict, but 2 steps of 5 when strict, as 4 would be too many.
    int limit;
    bool strict;
    double niceLo, niceHi;
    int divisions;
  };
  const Case cases[] = {
      {3, false, 0, 10, 4},  // one more than the limit when not strict
      {1, true, 0, 10, 1},
      {3, true, 0, 10, 2},
      {10, false, 0, 10, 10},
  };
  for (const Case& c : cases) {
    double lo = 0, hi = 10;
    // The limit is passed by pointer, so a copy is handed over and the table entry stays as it is.
    int limit = c.limit;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, &limit, c.strict);
    EXPECT_EQ(n, c.divisions) << c.limit << (c.strict ? " strict" : "");
    EXPECT_DOUBLE_EQ(lo, c.niceLo) << c.limit;
    EXPECT_DOUBLE_EQ(hi, c.niceHi) << c.limit;
  }
}

TEST_F(AxisDisplayPolicyTest, NonFiniteEndsAreNotSearched) {
  for (const double bad : {kNaN, kInf, -kInf}) {
    double lo = 0, hi = bad;
    // With no search possible, the answer is a fixed 4 without a limit and the limit itself with
    // one, so callers still get a positive count to divide by.
    EXPECT_EQ(Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false), 4);
    int limit = 2;
    lo = bad;
    hi = 1;
    EXPECT_EQ(Policy::Ver6RecomputeAxisLimits(lo, hi, &limit, true), 2);
  }
}

// Finite ends whose span overflows keep finite ends that hold them, on multiples of a nice step
// where those are finite.
TEST_F(AxisDisplayPolicyTest, EndsWhoseSpanOverflowsKeepFiniteEndsAndANiceStep) {
  // Each end is finite but the span is not: 1.7e308 minus -1.7e308 is 3.4e308, while the largest
  // double is about 1.8e308.
  const double cases[][2] = {{-1.7e308, 1.7e308}, {-1e308, 1e308}, {-1.6e308, 0.9e308}};
  for (const auto& c : cases) {
    // The step is asked for through the last argument, because (hi - lo) / n would be infinite for
    // these ends.
    double lo = c[0], hi = c[1], step = 0;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false, &step);
    EXPECT_GT(n, 0) << c[0];
    EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi)) << c[0];
    EXPECT_LE(lo, c[0]);
    EXPECT_GE(hi, c[1]);
    // A nice step: a power of ten times a multiple of a quarter (1, 1.25, 2, 2.5, 5, 7.5).
    ASSERT_TRUE(std::isfinite(step) && step > 0) << c[0];
    // Divides out the power of ten: 5e307 has the exponent 307 and the mantissa 5. Times 4 that is
    // 20, a whole number, so the step counts as nice.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::fabs(mantissa * 4 - std::round(mantissa * 4)) < 1e-9) << step;
    // An end may also stay as given. With a step of 5e307 the next multiple above 1.7e308 is
    // 2e308, which no double can hold.
    for (const double end : {lo, hi}) {
      const double k = end / step;
      EXPECT_TRUE(end == c[0] || end == c[1] || std::fabs(k - std::round(k)) < 1e-9) << end;
    }
  }
  double lo = -1.7e308, hi = 1.7e308, step = 0;
  Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false, &step);
  EXPECT_EQ(step, 5e307);
}

// A flat range (all values alike) widens around its value to finite nice ends that hold it,
// near the top of the double range too.
TEST_F(AxisDisplayPolicyTest, AFlatRangeWidensToFiniteNiceEndsThatHoldIt) {
  for (const double value : {1.7e308, -1.7e308, 1.79e308, 1e308, 5.0, -3e-300, 0.0}) {
    double lo = value, hi = value, step = 0;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false, &step);
    EXPECT_GT(n, 0) << value;
    EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(step)) << value;
    EXPECT_LE(lo, value);
    EXPECT_GE(hi, value);
    // Strictly less: holding the value is not enough, since a range of no width would leave
    // nothing to divide into steps.
    EXPECT_LT(lo, hi) << value;
  }
}

// The reference table written by tests/plot/data/nice-reference.py from matplotlib's
// MaxNLocator and EngFormatter.
struct ReferenceRow {
  // One line of the table. A listed row must be matched exactly; for the others the reference
  // serves as a guide to the width. The prefix is a power of ten, such as 9 for giga.
  double lo, hi;
  bool listed;
  double refLo, refHi;
  int refDivisions;
  int refPrefix;
};

std::vector<ReferenceRow> ReadReference() {
  std::ifstream in(std::string(buildpaths::SourceDir()) + "/tests/plot/data/nice-reference.csv");
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // Extraction stops at a comma but skips blanks, so the commas become blanks and one chain of
    // reads takes the whole line.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    ReferenceRow r{};
    int listed = 0;
    fields >> r.lo >> r.hi >> listed >> r.refLo >> r.refHi >> r.refDivisions >> r.refPrefix;
    r.listed = listed != 0;
    // The stream is tested after the last field, so a blank or short line is dropped as a whole
    // and no half-filled row gets in. A file that cannot be opened gives an empty list.
    if (fields) rows.push_back(r);
  }
  return rows;
}

// The step's digits before its power of ten (steps a rounding below a decade count as 1).
double Mantissa(double step) { return step / std::pow(10.0, std::floor(std::log10(step) + 1e-9)); }

TEST_F(AxisDisplayPolicyTest, ListedRangesMatchTheReferenceExactly) {
  const std::vector<ReferenceRow> rows = ReadReference();
  int listed = 0;
  for (const ReferenceRow& r : rows) {
    if (!r.listed) continue;
    ++listed;
    double lo = r.lo, hi = r.hi;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false);
    // Exact equality, unlike the near comparison of the tests above: for listed ranges the last
    // bit has to agree with the reference too.
    EXPECT_EQ(lo, r.refLo) << r.lo << ".." << r.hi;
    EXPECT_EQ(hi, r.refHi) << r.lo << ".." << r.hi;
    EXPECT_EQ(n, r.refDivisions) << r.lo << ".." << r.hi;
  }
  // Without this count an empty or unreadable table would let the test pass with no range checked.
  EXPECT_EQ(listed, 8);
}

TEST_F(AxisDisplayPolicyTest, BroadTableGivesCoveringNiceRangesNearTheReference) {
  const std::vector<ReferenceRow> rows = ReadReference();
  ASSERT_GT(rows.size(), 1000u);
  // The mantissas a step may have on this table. A step of 0.025 passes as 2.5, one of 0.03 fails
  // as 3.
  const double mantissas[] = {1, 1.25, 2, 2.5, 5, 6.25};
  for (const ReferenceRow& r : rows) {
    double lo = r.lo, hi = r.hi;
    const int n = Policy::Ver6RecomputeAxisLimits(lo, hi, nullptr, false);
    // The step is worked out from the results, so ends and count that do not belong together show
    // up as an odd mantissa.
    const double step = (hi - lo) / n;
    const std::string range = std::to_string(r.lo) + ".." + std::to_string(r.hi);
    // The data may stick out of the range by a thousandth of a step, which cannot be seen on an
    // axis and allows for rounding.
    EXPECT_LE(lo, r.lo + 1e-3 * step) << range;
    EXPECT_GE(hi, r.hi - 1e-3 * step) << range;
    EXPECT_GE(n, 3) << range;
    EXPECT_LE(n, 9) << range;
    const double m = Mantissa(step);
    EXPECT_TRUE(std::any_of(std::begin(mantissas), std::end(mantissas),
                            [&](double k) { return std::fabs(m - k) < 1e-9 * k; }))
        << range << ": step " << step;
    // The chosen range may be somewhat narrower or wider than the reference: where that spans 10,
    // anything from 8 to 12.5 passes.
    const double ratio = (hi - lo) / (r.refHi - r.refLo);
    EXPECT_GE(ratio, 0.8) << range;
    EXPECT_LE(ratio, 1.25) << range;
  }
}

// --- Linear nice values

TEST_F(AxisDisplayPolicyTest, ManualEndsKeepTheirValuesButTakeTheNiceSpacing) {
  Policy::NiceValues out{};
  Policy::GetLinearNiceAxisValues2(out, Units::knone, 0.3, 9.7, 1.0,
                                   Policy::Flags(Policy::MANUAL_MIN).Set(Policy::MANUAL_MAX));
  EXPECT_EQ(out.unit, Units::knone);
  EXPECT_DOUBLE_EQ(out.min, 0.3);
  EXPECT_DOUBLE_EQ(out.max, 9.7);
  // The search still runs and finds 0 to 10 in 8 steps, which gives 1.25. Its ends are dropped for
  // the manual ones, and the 1.0 passed in is not used as the spacing is not manual.
  EXPECT_DOUBLE_EQ(out.tickSpacing, 1.25);

  Policy::GetLinearNiceAxisValues2(out, Units::knone, 0.3, 9.7, 0.7,
                                   Policy::Flags(Policy::MANUAL_TICK_SPACING));
  // The other way round: the ends are the nice ones and the spacing stays at 0.7, even though 10
  // is not a multiple of it.
  EXPECT_DOUBLE_EQ(out.min, 0);
  EXPECT_DOUBLE_EQ(out.max, 10);
  EXPECT_DOUBLE_EQ(out.tickSpacing, 0.7);
}

TEST_F(AxisDisplayPolicyTest, NiceUnitUnlessUnitsAreManual) {
  Policy::NiceValues out{};
  Policy::GetLinearNiceAxisValues2(out, Units::kHertz, 0, 2.5e9, 1, Policy::Flags());
  EXPECT_EQ(out.unit, Units::kGigahertz);
  EXPECT_DOUBLE_EQ(out.min, 0);
  EXPECT_DOUBLE_EQ(out.max, 2.5e9);
  // The unit becomes gigahertz but the values stay in hertz: the search sees 0 to 2.5 in steps of
  // 0.5, and the results are scaled back by 1e9.
  EXPECT_DOUBLE_EQ(out.tickSpacing, 0.5e9);

  Policy::GetLinearNiceAxisValues2(out, Units::kHertz, 0, 2.5e9, 1,
                                   Policy::Flags(Policy::MANUAL_UNITS));
  EXPECT_EQ(out.unit, Units::kHertz);
  EXPECT_DOUBLE_EQ(out.max, 2.5e9);
}

// Near the top of the double range a unit with a prefix (kV for volts) keeps nice ends that
// hold the values and stay finite in SI, flat or spanning the whole range; so do the older
// nice ends the polar charts range their radius by.
TEST_F(AxisDisplayPolicyTest, NiceEndsOfAPrefixedUnitStayFiniteNearTheTopOfTheRange) {
  const std::pair<double, double> ranges[] = {
      {1.7e308, 1.7e308}, {-1.7e308, 1.7e308}, {1.79e308, 1.79e308}, {-1.7e308, -1.7e308}};
  for (const auto& [lo, hi] : ranges) {
    SCOPED_TRACE(lo);
    Policy::NiceValues out{};
    Policy::GetLinearNiceAxisValues2(out, Units::kVolt, lo, hi, 1, Policy::Flags());
    // The step into the prefixed unit and back is where a value could overflow: ends rounded
    // outwards in kV may be too large for a double once multiplied by 1000.
    EXPECT_TRUE(std::isfinite(out.min) && std::isfinite(out.max) && std::isfinite(out.tickSpacing));
    EXPECT_LE(out.min, lo);
    EXPECT_GE(out.max, hi);
    EXPECT_GT(out.tickSpacing, 0);
    // The older function reads and writes the same two variables, so they start from the data and
    // not from the ends found above.
    double min = lo, max = hi;
    int major = 0, minor = 0;
    Policy::GetNiceAxisEndValues(AXIS_X, min, max, major, minor);
    EXPECT_TRUE(std::isfinite(min) && std::isfinite(max));
    EXPECT_LE(min, lo);
    EXPECT_GE(max, hi);
    EXPECT_LT(min, max);
  }
}

TEST_F(AxisDisplayPolicyTest, NonFiniteEndsAreReportedAndLeaveTheAnswerAsItStands) {
  Policy::NiceValues out{};
  Policy::GetLinearNiceAxisValues2(out, Units::knone, 0, kNaN, 2, Policy::Flags());
  EXPECT_EQ(diag::AssertSink::Count("core::IsValid(minInUnits) && core::IsValid(maxInUnits)"), 1u);
  // The bad ends are passed through, NaN included, and the spacing stays at the 2 given. The
  // report is the one sign that no nice values were found.
  EXPECT_EQ(out.min, 0);
  EXPECT_TRUE(std::isnan(out.max));
  EXPECT_EQ(out.tickSpacing, 2);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
}

// The qualifier of a unit's prefix (0 for none).
int Qualifier(Units::FullUnitType unit) { return Units::GetUnitDef(unit)->GetQualifier(); }

TEST_F(AxisDisplayPolicyTest, NiceUnitMatchesTheReferencePrefixOverTheTable) {
  struct Family {
    Units::FullUnitType unit;
    int smallest, largest;  // the qualifiers the family has
  };
  const Family families[] = {
      {Units::kHertz, -3, 12}, {Units::kMeter, -9, 3}, {Units::kNumber, -15, 12}};
  for (const ReferenceRow& r : ReadReference()) {
    for (const Family& f : families) {
      // A family may lack the prefix the reference picks, and then its nearest one is expected:
      // for hertz, which goes from -3 to 12, a prefix of -6 becomes -3.
      const int expected = std::clamp(r.refPrefix, f.smallest, f.largest);
      EXPECT_EQ(Qualifier(Policy::GetNiceUnits(r.lo, r.hi, f.unit)), expected)
          << r.lo << ".." << r.hi << " from unit " << f.unit;
    }
  }
  EXPECT_EQ(Policy::GetNiceUnits(0, 2.5e9, Units::kHertz), Units::kGigahertz);
  // Without a unit there is no prefix to choose, and degrees keep theirs as well, so both come
  // back unchanged however large the values.
  EXPECT_EQ(Policy::GetNiceUnits(0, 2.5e9, Units::knone), Units::knone);
  EXPECT_EQ(Policy::GetNiceUnits(0, 300, Units::kDegree), Units::kDegree);
}

// --- Tick spacing of a view

// A view whose logical 10000 units map to 1000 pixels each way; a screen device or none.
class FakeRefreshContext : public IPlotRefreshContext {
 public:
  // Without a device GetScreenDevice() returns null, which is how the missing-device test gets its
  // case.
  explicit FakeRefreshContext(bool withDevice) {
    if (withDevice) m_device = std::make_unique<CScreen3DDevice>(8, 8);
  }

  CRect GetViewClientRect() const override { return CRect(0, 0, kPixels, kPixels); }
  void LogicalToScreen(const IDraw3DDevice*, int& x, int& y) const override {
    // A length of 5000 becomes 500 pixels and one of 1000 becomes 100. The cast back to int cuts
    // off any fraction.
    x = static_cast<int>(static_cast<double>(kPixels * x) / 10000);
    y = static_cast<int>(static_cast<double>(kPixels * y) / 10000);
  }
  void LogicalToScreenPoint(const IDraw3DDevice* d, CPoint& p) const override {
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    LogicalToScreen(d, x, y);
    p = CPoint(x, y);
  }
  // The conversions with an empty body leave their arguments as they were. The spacing tests rest
  // on the logical-to-screen direction, which is the one filled in.
  void LogicalToScreenRect(const IDraw3DDevice*, CRect&) const override {}
  void LogicalToScreenX(const IDraw3DDevice* d, int& x) const override {
    // The two directions are converted together, so the single-axis forms pass a dummy for the
    // other and drop it.
    int y = 0;
    LogicalToScreen(d, x, y);
  }
  void LogicalToScreenY(const IDraw3DDevice* d, int& y) const override {
    int x = 0;
    LogicalToScreen(d, x, y);
  }
  void ScreenToLogical(const IDraw3DDevice*, int&, int&) const override {}
  void ScreenToLogicalPoint(const IDraw3DDevice*, CPoint&) const override {}
  void ScreenToLogicalRect(const IDraw3DDevice*, CRect&) const override {}
  void ScreenToLogicalX(const IDraw3DDevice*, int&) const override {}
  void ScreenToLogicalY(const IDraw3DDevice*, int&) const override {}
  void ScreenToDevice(const IDraw3DDevice*, int&, int&) const override {}
  void ScreenToDeviceRect(const IDraw3DDevice*, CRect&) const override {}
  void ScreenToDeviceX(const IDraw3DDevice*, int&) const override {}
  void ScreenToDeviceY(const IDraw3DDevice*, int&) const override {}
  void DeviceToScreen(const IDraw3DDevice*, int&, int&) const override {}
  void DeviceToScreenRect(const IDraw3DDevice*, CRect&) const override {}
  void DeviceToScreenX(const IDraw3DDevice*, int&) const override {}
  void DeviceToScreenY(const IDraw3DDevice*, int&) const override {}
  CScreen3DDevice* GetScreenDevice() const override { return m_device.get(); }
  PlotAttributeServer* GetViewAttrServer() const override { return nullptr; }
  bool IsDrawingVisibleInView(const IDrawing3D*) const override { return false; }
  long GetViewID() const override { return 1; }
  bool GetIsEmphasizedSelection() const override { return false; }
  double GetDeEmphasisTransparency() const override { return 0; }
  bool GetHasSelectionTransparency() const override { return false; }
  double GetSelectionTransparency() const override { return 0; }
  void* GetDesignInstance() const override { return nullptr; }
  bool IsAnythingSelectedInView() const override { return false; }
  IView3D* GetIView3D() const override { return nullptr; }

 private:
  static constexpr int kPixels = 1000;
  std::unique_ptr<CScreen3DDevice> m_device;
};

class ViewTickSpacingTest : public AxisDisplayPolicyTest {
 protected:
  void SetUp() override {
    AxisDisplayPolicyTest::SetUp();
    // The screen configuration is shared by the whole process, so it is saved here and put back in
    // TearDown; a test left with 192 dpi would change the results of later ones.
    m_saved = GetScreenConfig();
    ScreenConfig screen = m_saved;
    screen.logPixelsX = 96;
    screen.logPixelsY = 192;  // Y axes measure half an inch with this
    SetScreenConfig(screen);
  }
  void TearDown() override {
    // Restored before the base fixture's own teardown, in the reverse order of SetUp.
    SetScreenConfig(m_saved);
    AxisDisplayPolicyTest::TearDown();
  }
  ScreenConfig m_saved;
};

TEST_F(ViewTickSpacingTest, LabelsAtLeastHalfAnInchApart) {
  const FakeRefreshContext context(true);
  struct Case {
    int logicalLength;
    // The least distance between labels. NaN, zero and negative values mean that none was given,
    // and half an inch is taken.
    double minPixels;
    double spacing;
  };
  // 48 pixels (half an inch at 96 dpi) between labels: 500 pixels allow 10 divisions, 100
  // pixels 3 (4 when not strict), 30 pixels (under 40, so strict) only 1.
  const Case cases[] = {
      {5000, kNaN, 1}, {1000, kNaN, 2.5},
      {300, kNaN, 10}, {1000, 0, 2.5},  // no distance is half an inch too
      {1000, -3, 2.5}, {1000, 20, 2},   // 100 / 20 + 1 = 6 divisions allowed, 7 not strict
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Policy::GetNiceTickSpacingForViewProjection(
                         AXIS_X, 0, 10, Units::knone, context, c.logicalLength, c.minPixels, false),
                     c.spacing)
        << c.logicalLength << " logical, " << c.minPixels << " pixels";
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(ViewTickSpacingTest, YAxesMeasureHalfAnInchVertically) {
  const FakeRefreshContext context(true);
  // 192 dpi: 96 pixels between labels, so 500 pixels allow 6 divisions (7 not strict).
  EXPECT_DOUBLE_EQ(Policy::GetNiceTickSpacingForViewProjection(AXIS_Y1, 0, 10, Units::knone,
                                                               context, 5000, kNaN, false),
                   2);
  // The same call on an X axis gives 1, so the difference comes from the axis alone: on Y the
  // spacing of 2 makes 5 divisions, where the 10 of the X axis would be too many.
  EXPECT_DOUBLE_EQ(Policy::GetNiceTickSpacingForViewProjection(AXIS_X, 0, 10, Units::knone, context,
                                                               5000, kNaN, false),
                   1);
}

TEST_F(ViewTickSpacingTest, SpacingIsInSIAndMissingDeviceIsReported) {
  const FakeRefreshContext context(false);
  // 0..10 mm: the spacing 1 mm comes back in metres; the screen's resolution stands in.
  EXPECT_DOUBLE_EQ(Policy::GetNiceTickSpacingForViewProjection(AXIS_X, 0, 0.01, Units::kMillimeter,
                                                               context, 5000, kNaN, false),
                   0.001);
  // The missing device is reported once and the call still finishes, so the value above comes from
  // the fallback and not from a failure.
  EXPECT_EQ(diag::AssertSink::Count("pDevice"), 1u);
}

TEST_F(ViewTickSpacingTest, NoVisibleTickIsReportedAndStillGivesASpacing) {
  const FakeRefreshContext context(true);
  // The ends are reversed, so no tick can be at or above 10 and at or below 0 at once. The
  // function reports that but must not return zero, which a caller could not step by.
  const double spacing = Policy::GetNiceTickSpacingForViewProjection(AXIS_X, 10, 0, Units::knone,
                                                                     context, 5000, kNaN, false);
  EXPECT_TRUE(std::isfinite(spacing));
  EXPECT_GT(spacing, 0);
  EXPECT_EQ(diag::AssertSink::Count("bHaveTicksInVisibleRange"), 1u);
}

TEST_F(ViewTickSpacingTest, ARangeNarrowerThanTheNiceValuesTellApartHasATickAsOpened) {
  const FakeRefreshContext context(true);
  // A view zoomed far into values far from zero: a ten-millionth of the values wide, narrower
  // than the search tells apart, which opens it to two millionths around its middle.
  struct Case {
    double lo, hi;
  };
  const Case cases[] = {{5.0000002e27, 5.0000004e27}, {-5.0000004e27, -5.0000002e27}, {1e6, 1e6}};
  for (const Case& c : cases) {
    const double spacing = Policy::GetNiceTickSpacingForViewProjection(
        AXIS_X, c.lo, c.hi, Units::knone, context, 5000, kNaN, false);
    EXPECT_TRUE(std::isfinite(spacing) && spacing > 0) << c.lo << " .. " << c.hi;
    // The bound checks that the range was opened a little and not by a share of its values. For
    // 5e27 it is 5e22, and the opened range is about 1e22 wide.
    EXPECT_LE(spacing, 1e-5 * std::fabs(c.hi)) << c.lo << " .. " << c.hi;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// --- Label format

struct FormatCase {
  std::vector<double> values;
  ENumberFormat format;
  int width, precision;
};

TEST_F(AxisDisplayPolicyTest, FormatOfAListOfValues) {
  const FormatCase cases[] = {
      {{0, 0.5, 1, 1.5}, FORMAT_DECIMAL, 3, 2},    // the starting difference 0.01 keeps 2 decimals
      {{1e6, 2e6, 3e6}, FORMAT_SCIENTIFIC, 8, 2},  // decimal would be 9 wide
      {{}, FORMAT_DECIMAL, 3, 2},
      {{1, 1, 2}, FORMAT_DECIMAL, 3, 2},  // equal neighbours are skipped
      {{0, 0, 0}, FORMAT_DECIMAL, 3, 2},
      {{0.001, 0.002, 0.003}, FORMAT_DECIMAL, 4, 3},
      {{1e-12, 2e-12}, FORMAT_SCIENTIFIC, 8, 2},  // decimal would need 12 places
      {{1, kInf}, FORMAT_SCIENTIFIC, 8, 2},       // no integer of infinity
  };
  for (const FormatCase& c : cases) {
    // Automatic asks the function to choose; the variable then holds the kind it chose, so it is
    // set again for each case.
    ENumberFormat format = FORMAT_AUTO;
    int width = 0, precision = 0;
    // The width is the integer digits plus the decimals, or the mantissa's decimals plus 6. For
    // 3e6 with two decimals that is 7 + 2 = 9 against 2 + 6 = 8, so scientific wins.
    Policy::CalculateNiceFormatAndFieldParams(format, width, precision, c.values);
    EXPECT_EQ(format, c.format) << ::testing::PrintToString(c.values);
    EXPECT_EQ(width, c.width) << ::testing::PrintToString(c.values);
    EXPECT_EQ(precision, c.precision) << ::testing::PrintToString(c.values);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// The label of `value` in the format, read back as a number.
double LabelValue(double value, ENumberFormat format, int width, int precision) {
  // The largest double has 309 digits before its point, so this leaves ample room for the
  // decimals; snprintf would cut off a longer text, not write past the end.
  char text[400];
  std::snprintf(text, sizeof text, format == FORMAT_SCIENTIFIC ? "%*.*E" : "%*.*f", width,
                precision, value);
  // The width is a minimum that printf fills with leading blanks, and strtod skips those.
  return std::strtod(text, nullptr);
}

// Every nice step of every decade from 1e-12 to 1e12, over a range of ticks around zero as an
// axis lays them out: each label reads back as its tick, within the widest field.
TEST_F(AxisDisplayPolicyTest, LabelsShowEveryTickOfANiceStepExactly) {
  // Written as ten times the step and divided by ten below, so 75 stands for 7.5 and 12.5 for
  // 1.25.
  const double steps[] = {100, 75, 50, 40, 25, 20, 12.5, 10, 5, 2.5, 2, 1};
  for (int decade = -12; decade <= 12; ++decade) {
    for (double tenths : steps) {
      const double step = tenths * std::pow(10.0, decade) / 10;
      // The first pair runs from -4 to 4 steps and so crosses zero with negative labels; the
      // second runs from 3 to 8 steps, clear of zero.
      for (const auto& [first, count] : {std::pair{-4, 9}, std::pair{3, 6}}) {
        const double lo = first * step;
        const double hi = (first + count - 1) * step;
        ENumberFormat format = FORMAT_AUTO;
        int width = 0, precision = 0;
        // The true asks for evenly spaced ticks. The count is of ticks, not of divisions: 9 ticks
        // lie 8 steps apart from end to end.
        Policy::CalculateNiceFormatAndFieldParams(format, width, precision, lo, hi, count, true);
        const std::string what = "step " + std::to_string(tenths) + "e" +
                                 std::to_string(decade - 1) + " from " + std::to_string(first);
        EXPECT_LE(width, 20) << what;
        for (int i = 0; i < count; ++i) {
          // Computed from its own multiple, not by adding steps up, so rounding errors do not grow
          // along the axis.
          const double tick = (first + i) * step;
          // A billionth of a step is allowed for the way through text and back; a label rounded to
          // too few digits is off by far more.
          EXPECT_NEAR(LabelValue(tick, format, width, precision), tick, step * 1e-9)
              << what << ": tick " << i << " as " << width << "." << precision;
        }
      }
    }
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(AxisDisplayPolicyTest, LabelPrecisionGrowsOnlyAsFarAsTheTicksNeed) {
  struct Case {
    std::vector<double> values;
    ENumberFormat format;
    int width, precision;
  };
  const Case cases[] = {
      {{-0.1, -0.075, -0.05, -0.025, 0, 0.025, 0.05, 0.075, 0.1}, FORMAT_DECIMAL, 4, 3},
      // "-1.25E-05" is shorter than "-0.0000125".
      {{-1.25e-5, -1e-5, -0.75e-5, 0, 1.25e-5}, FORMAT_SCIENTIFIC, 8, 2},
      {{-1.25e-4, -1e-4, -0.75e-4, 0, 1.25e-4}, FORMAT_DECIMAL, 7, 6},
      {{0, 0.5, 1, 1.5}, FORMAT_DECIMAL, 3, 2},       // never fewer digits than the rule gives
      {{0, 1.0 / 3, 2.0 / 3}, FORMAT_DECIMAL, 3, 2},  // no text is exact: the rule's digits
      {{1e6, 1.125e6, 1.25e6}, FORMAT_SCIENTIFIC, 9, 3},
  };
  for (const Case& c : cases) {
    ENumberFormat format = FORMAT_AUTO;
    int width = 0, precision = 0;
    // For 1.25e-4 the decimals must reach 0.000125, six places and a width of 7, which beats the 8
    // of scientific. For 1.125e6 the mantissa needs three decimals, so the width is 3 + 6 = 9.
    Policy::CalculateNiceFormatAndFieldParams(format, width, precision, c.values);
    EXPECT_EQ(format, c.format) << ::testing::PrintToString(c.values);
    EXPECT_EQ(width, c.width) << ::testing::PrintToString(c.values);
    EXPECT_EQ(precision, c.precision) << ::testing::PrintToString(c.values);
  }
}

// A precision raised past the rule's cap of ten takes the rule's width for the precision used:
// the integer digits and the decimals, or the mantissa's decimals and six.
TEST_F(AxisDisplayPolicyTest, ARaisedPrecisionTakesTheRulesWidthForIt) {
  struct Case {
    ENumberFormat format;
    std::vector<double> values;
    int width, precision;
  };
  const Case cases[] = {
      {FORMAT_DECIMAL, {0, 1.25e-11, 2.5e-11}, 14, 13},
      {FORMAT_SCIENTIFIC, {1, 1.000000000005, 1.00000000001}, 18, 12},
  };
  for (const Case& c : cases) {
    // The format is given, not automatic, so that the decimal case stays decimal. It needs 13
    // places for 0.0000000000125 and is 14 wide, while the scientific one needs 12 and is 18 wide.
    ENumberFormat format = c.format;
    int width = 0, precision = 0;
    Policy::CalculateNiceFormatAndFieldParams(format, width, precision, c.values);
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(width, c.width) << ::testing::PrintToString(c.values);
    EXPECT_EQ(precision, c.precision) << ::testing::PrintToString(c.values);
  }
}

TEST_F(AxisDisplayPolicyTest, AGivenFormatKeepsItsKindAndTakesItsFields) {
  ENumberFormat format = FORMAT_SCIENTIFIC;
  int width = 0, precision = 0;
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, {0, 0.5, 1, 1.5});
  EXPECT_EQ(format, FORMAT_SCIENTIFIC);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(precision, 2);
  format = FORMAT_DECIMAL;
  // Automatic would choose scientific for these values, as it is one character shorter; the format
  // given here is kept and its fields are worked out for it.
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, {1e6, 2e6, 3e6});
  EXPECT_EQ(format, FORMAT_DECIMAL);
  EXPECT_EQ(width, 9);
  EXPECT_EQ(precision, 2);
}

TEST_F(AxisDisplayPolicyTest, FormatOfTicksOverARange) {
  ENumberFormat format = FORMAT_AUTO;
  int width = 0, precision = 0;
  // The false asks for ticks spaced evenly in the logarithm: 0.01, 0.1, 1, 10, 100 and 1000. The
  // largest has four digits before the point, so the width is 4 + 2 = 6.
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, 0.01, 1000, 6, false);
  EXPECT_EQ(format, FORMAT_DECIMAL);
  EXPECT_EQ(width, 6);
  EXPECT_EQ(precision, 2);

  // Fewer than two ticks change only an automatic format.
  format = FORMAT_AUTO;
  width = 11;
  precision = 7;
  // One tick has no neighbour to differ from, so no digits can be worked out. The 11 and 7 set
  // above stay, which shows that the fields are not touched.
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, 0, 1e9, 1, true);
  EXPECT_EQ(format, FORMAT_DECIMAL);
  EXPECT_EQ(width, 11);
  EXPECT_EQ(precision, 7);

  // A logarithmic spread needs a positive start; without one the list is empty.
  format = FORMAT_AUTO;
  // The width and precision are still 11 and 7 here, so finding 3 and 2 shows that an empty list
  // does write its defaults.
  Policy::CalculateNiceFormatAndFieldParams(format, width, precision, -1, 1e9, 5, false);
  EXPECT_EQ(format, FORMAT_DECIMAL);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(precision, 2);
}

// --- Logarithmic ends and scale

TEST_F(AxisDisplayPolicyTest, PopulatedLogCurve) {
  // A negative start is fine as long as part of the range is positive. A flat range passes too if
  // its value is above zero, but reversed or non-finite ends do not.
  EXPECT_TRUE(Policy::WillEndValuesResultInPopulatedLogCurve(-1, 10));
  EXPECT_TRUE(Policy::WillEndValuesResultInPopulatedLogCurve(1e-300, 1e-300));
  EXPECT_FALSE(Policy::WillEndValuesResultInPopulatedLogCurve(0, 0));
  EXPECT_FALSE(Policy::WillEndValuesResultInPopulatedLogCurve(1, kNaN));
  EXPECT_FALSE(Policy::WillEndValuesResultInPopulatedLogCurve(5, 1));
  EXPECT_FALSE(Policy::WillEndValuesResultInPopulatedLogCurve(1, kInf));
}

TEST_F(AxisDisplayPolicyTest, LogEndsRoundOutToWholeDecades) {
  struct Case {
    double lo, hi;
    // Says for each end whether it may be moved. An end that may not keeps its value even inside a
    // decade, so 0.02 to 300 can become 0.02 to 1000.
    bool adjustMin, adjustMax;
    double logLo, logHi;
  };
  const Case cases[] = {
      {2, 5, true, true, 1, 10},           {1, 1, true, true, 1, 10},  // at least one decade
      {0.02, 300, true, true, 0.01, 1000}, {0.02, 300, false, true, 0.02, 1000},
      {0.02, 300, true, false, 0.01, 300}, {0.02, 300, false, false, 0.02, 300},
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    // The result tells that the ends suit a logarithmic axis, not that they were changed: it is
    // true even when neither may be moved.
    EXPECT_TRUE(Policy::AdjustLogAxisEndValues2(lo, c.adjustMin, hi, c.adjustMax));
    EXPECT_DOUBLE_EQ(lo, c.logLo) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(hi, c.logHi) << c.lo << ".." << c.hi;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(AxisDisplayPolicyTest, LogEndsWithoutALogCurveFallBack) {
  double lo = 5, hi = 1;
  EXPECT_FALSE(Policy::AdjustLogAxisEndValues2(lo, true, hi, true));
  EXPECT_EQ(diag::AssertSink::Count("maxVal >= minVal"), 1u);
  // Both failures fall back to the fixed range 0.1 to 1. The ends in the wrong order are reported
  // as well, while -3 to -1 is in order and merely has no positive part.
  EXPECT_EQ(lo, 0.1);
  EXPECT_EQ(hi, 1);
  lo = -3;
  hi = -1;
  EXPECT_FALSE(Policy::AdjustLogAxisEndValues2(lo, true, hi, true));
  EXPECT_EQ(lo, 0.1);
  EXPECT_EQ(hi, 1);
}

// Gives n values with both ends included, so n must be at least 2 for the division by n - 1.
std::vector<double> Even(double from, double to, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(from + (to - from) * i / (n - 1));
  return v;
}

// Spaces the exponents evenly and raises ten to them, so equal factors lie between neighbours.
// Both ends must be above zero for the logarithm.
std::vector<double> EvenInLog(double from, double to, int n) {
  std::vector<double> v;
  for (const double e : Even(std::log10(from), std::log10(to), n)) v.push_back(std::pow(10.0, e));
  return v;
}

TEST_F(AxisDisplayPolicyTest, NiceScaleFollowsTheSpreadOfTheValues) {
  auto scaleOf = [](const std::vector<double>& values) {
    // Starts as logarithmic, so a linear answer can only come from the call having written it.
    ECartesianAxisScale scale = AXIS_LOGARTHMIC;
    Policy::FindNiceAxisScale(scale, values);
    return scale;
  };
  // The same spread with 49 and 50 values fixes the threshold: from 50 values on the spread is
  // judged, below that the scale is linear.
  EXPECT_EQ(scaleOf(EvenInLog(1, 1e6, 49)), AXIS_LINEAR);  // too few to judge
  EXPECT_EQ(scaleOf(EvenInLog(1, 1e6, 50)), AXIS_LOGARTHMIC);
  EXPECT_EQ(scaleOf(Even(1, 1000, 1000)), AXIS_LINEAR);
  EXPECT_EQ(scaleOf(EvenInLog(1, 1e6, 1000)), AXIS_LOGARTHMIC);
  std::vector<double> withZero = EvenInLog(1, 1e6, 1000);
  // One zero among a thousand values is enough for linear, as it has no place on a logarithmic
  // axis.
  withZero[500] = 0;  // not all positive
  EXPECT_EQ(scaleOf(withZero), AXIS_LINEAR);
  // Values piled at both ends favour neither scale.
  std::vector<double> ends(500, 1.0);
  ends.insert(ends.end(), 500, 1e6);
  EXPECT_EQ(scaleOf(ends), AXIS_LINEAR);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(AxisDisplayPolicyTest, NiceScaleLeavesOutValuesThatAreNotFinite) {
  auto scaleOf = [](const std::vector<double>& values) {
    ECartesianAxisScale scale = AXIS_LOGARTHMIC;
    Policy::FindNiceAxisScale(scale, values);
    return scale;
  };
  std::vector<double> values = EvenInLog(1, 1e6, 1000);
  values[0] = kNaN;
  values[10] = kInf;
  values[999] = kNaN;
  // The 300 NaN go into the middle of the list, so the finite values are no longer next to each
  // other and must be picked out, not taken from one stretch.
  values.insert(values.begin() + 300, 300, kNaN);
  EXPECT_EQ(scaleOf(values), AXIS_LOGARTHMIC);
  // Sixty values are enough by count, but none is finite. There is then no smallest value to be
  // found, which is reported, and the scale is linear.
  EXPECT_EQ(scaleOf(std::vector<double>(60, kNaN)), AXIS_LINEAR);
  std::vector<double> few = EvenInLog(1, 1e6, 40);
  // The list has 60 entries, above the threshold of 50, but 40 finite ones; the count that matters
  // is taken after the others are left out.
  few.insert(few.end(), 20, kNaN);
  EXPECT_EQ(scaleOf(few), AXIS_LINEAR);  // 40 values are too few to judge
  EXPECT_EQ(diag::AssertSink::Count("minIter != values.end()"), 1u);
}

// --- Older end-value method

TEST_F(AxisDisplayPolicyTest, OlderEndValues) {
  struct Case {
    CartesianAxisType axis;
    double lo, hi;
    double niceLo, niceHi;
    int major, minor;
  };
  const Case cases[] = {
      {AXIS_X, 0, 1, 0, 1, 6, 3},
      {AXIS_Y1, 0, 0.05, 0, 0.05, 6, 4},  // scaled to 0..0.5 for the search, 5 divisions on Y
      {AXIS_Y2, 1, 0, 0, 1, 6, 3},        // ends in either order
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    int major = 0, minor = 0;
    // Overwrites both ends and puts them in rising order. The major count is of ticks, one more
    // than the divisions: 0 to 1 with 6 ticks has steps of 0.2.
    Policy::GetNiceAxisEndValues(c.axis, lo, hi, major, minor);
    EXPECT_DOUBLE_EQ(lo, c.niceLo) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(hi, c.niceHi) << c.lo << ".." << c.hi;
    EXPECT_EQ(major, c.major) << c.lo << ".." << c.hi;
    EXPECT_EQ(minor, c.minor) << c.lo << ".." << c.hi;
  }
  double lo = 0, hi = kNaN;
  int major = 0, minor = 0;
  Policy::GetNiceAxisEndValues(AXIS_X, lo, hi, major, minor);
  // Not even NaN may bring the count below 2, since a caller divides the range by the number of
  // ticks less one.
  EXPECT_GE(major, 2);
}

// Ends whose nice values overflow (a gain of 1.7e308 on a radiation pattern) keep finite ends
// that hold the data and a sane tick count: no tick count is taken from an infinite span.
TEST_F(AxisDisplayPolicyTest, OlderEndValuesOfTheDoubleRangeStayFinite) {
  const double kMax = std::numeric_limits<double>::max();
  const std::pair<double, double> ends[] = {
      {-3, 1.7e308}, {-1.7e308, 1.7e308}, {-kMax, kMax}, {0, kMax}, {1.7e308, 1.7e308}};
  for (const auto& [from, to] : ends) {
    double lo = from, hi = to;
    int major = 0, minor = 0;
    Policy::GetNiceAxisEndValues(AXIS_X, lo, hi, major, minor);
    EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi)) << from << ".." << to;
    EXPECT_LE(lo, from) << from << ".." << to;
    EXPECT_GE(hi, to) << from << ".." << to;
    EXPECT_GE(major, 2) << from << ".." << to;
    // The upper bound is generous on purpose: it is there to catch a count worked out from an
    // infinite span, not to fix the exact number.
    EXPECT_LE(major, 100) << from << ".." << to;
    EXPECT_GE(minor, 0) << from << ".." << to;
  }
}

TEST_F(AxisDisplayPolicyTest, OlderDisplayPropsTakeTheNiceUnit) {
  double lo = 0, hi = 0;
  Units::FullUnitType unit = Units::knone;
  int major = 0, minor = 0;
  Policy::GetAxisDisplayProps(AXIS_X, 0, 2.5e9, Units::kHertz, lo, hi, unit, major, minor);
  EXPECT_EQ(unit, Units::kGigahertz);
  EXPECT_DOUBLE_EQ(lo, 0);
  // Here the ends come back in the chosen unit, as 2.5 gigahertz, whereas GetLinearNiceAxisValues2
  // gives its ends in hertz. The 6 major ticks are 0.5 apart.
  EXPECT_DOUBLE_EQ(hi, 2.5);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 4);
}

}  // namespace
