// The plot utilities: the message poster (catalogue 15, kind 6, the arguments in order, the
// owner's place in the host), key state, length scaling, id sets, axis value formatting and the
// checks on axis settings before they are applied.
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <vector>

#include "AttributeTestFixture.h"
#include "PlotTestFixture.h"
#include "engine/PlotUtils.h"
#include "fakes/FakePlotOwner.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxface/message/DesktopMessage.h"
#include "mfc/core/CRect.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/TraceType.h"
#include "probes/ProbeEdge.h"
#include "support/NaN.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"
#include "win32/WinSystem.h"

namespace {

using PlotUtilsTest = AttributeTest;

// Without an owner the poster has no place in the host to record, so it builds the plain base
// message and the cast to DesktopMessage gives null. The strings travel only in the argument list,
// in the order given; both text fields stay empty.
TEST_F(PlotUtilsTest, WithoutAnOwnerAPlainPlotMessageIsPosted) {
  PlotUtils::PostMessage(1, 45142, -1, {AString(L"20"), AString(L"x")}, nullptr);
  const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(nullptr, dynamic_cast<const DesktopMessage*>(message));
  EXPECT_EQ(1, message->GetSeverity());
  EXPECT_EQ(15, message->GetGroup());
  EXPECT_EQ(45142, message->GetMessageID());
  EXPECT_EQ(-1, message->GetItemIndex());
  EXPECT_EQ(6, message->GetCode());
  EXPECT_TRUE(message->GetText1().empty());
  EXPECT_TRUE(message->GetText2().empty());
  EXPECT_EQ((std::vector<AString>{AString(L"20"), AString(L"x")}), message->GetArgs());
}

// An owner switches the poster to a DesktopMessage filled from that owner: item name, design
// editor instance, and the project that this instance reports. The editor stays null.
TEST_F(PlotUtilsTest, WithAnOwnerTheMessageCarriesItsPlaceInTheHost) {
  FakePlotOwner owner;
  PlotUtils::PostMessage(0, 45138, -1, {L"5", L"Y1"}, &owner);
  const auto* message =
      dynamic_cast<const DesktopMessage*>(GetRecordingMessageManager().GetLastMessage());
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(0, message->GetSeverity());
  EXPECT_EQ(45138, message->GetMessageID());
  EXPECT_EQ(6, message->GetCode());
  IDesignEditorInstance* design = owner.GetDesignEditorInstance();
  EXPECT_EQ(design, message->GetDesignEditorInstance());
  EXPECT_EQ(design->GetProject(), message->GetProject());
  EXPECT_EQ(nullptr, message->GetEditor());
  EXPECT_EQ(owner.GetName(), message->GetItemName());
  EXPECT_EQ(2u, message->GetNumArgs());

  // An owner may exist without a design editor instance. The message is still a DesktopMessage,
  // but both the instance and the project are null, so code that reads them has to allow for that.
  owner.SetHasDesignEditorInstance(false);
  PlotUtils::PostMessage(1, 45131, -1, {L"Y1"}, &owner);
  message = dynamic_cast<const DesktopMessage*>(GetRecordingMessageManager().GetLastMessage());
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(nullptr, message->GetProject());
  EXPECT_EQ(nullptr, message->GetDesignEditorInstance());
}

TEST_F(PlotUtilsTest, WithoutAMessageManagerNothingIsPosted) {
  // Only the global pointer is cleared. The recording manager itself lives on and is read directly
  // below, so a count of 0 shows that the poster goes through the global pointer and returns
  // quietly when it is null.
  SetGlobalIMessageManager(nullptr);
  PlotUtils::PostMessage(1, 45147, -1, {AString(L"10")}, nullptr);  // no crash, no post
  EXPECT_EQ(0u, GetRecordingMessageManager().GetNumMessages());
}

// A message quotes a number whole: rounded to six digits, a width refused for being past 2^31 or
// an x-marker just outside its range read as a number that is allowed.
TEST_F(PlotUtilsTest, AMessageQuotesANumberAsItWasGiven) {
  // The texts use as few digits as still identify the number, so 0.15 stays short while 0.1f
  // widened to double needs 17 digits. Plain notation holds for 1000 and 0.0001; 1e6 and 3e-05
  // switch to an exponent. NaN, infinities and denormals must come through as text too.
  const std::pair<double, const wchar_t*> cases[] = {
      {2147483648.0, L"2147483648"},
      {1.0000001, L"1.0000001"},
      {0.15, L"0.15"},
      {1e-320, L"1e-320"},
      {-4e38, L"-4e+38"},
      {1e308, L"1e+308"},
      {0.0, L"0"},
      {1000.0, L"1000"},
      {0.0001, L"0.0001"},
      {1e6, L"1e+06"},
      {std::nan(""), L"nan"},
      {-std::numeric_limits<double>::infinity(), L"-inf"},
      {static_cast<double>(0.1f), L"0.10000000149011612"},
      // A number typed in a unit comes back from SI one step off what was typed; two steps
      // off it is another number.
      {0.03 / 1000, L"3e-05"},
      {0.53 * 1e-3, L"0.00053"},
      {std::nextafter(std::nextafter(0.15, 1.0), 1.0), L"0.15000000000000005"},
      {std::numeric_limits<double>::max(), L"1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), L"5e-324"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PlotUtils::MessageNumber(value), text) << text;
  // A single (a camera's end) reads back as that single.
  EXPECT_EQ(PlotUtils::MessageNumber(1.1f), L"1.1");
  // The same 2^31 reads differently as a single, because eight digits are enough there: 2147483600
  // is 48 below 2^31, while the next lower single is 128 below, so the short text still reads back
  // as 2^31. Converting to double before the call would lose this.
  EXPECT_EQ(PlotUtils::MessageNumber(2147483648.0f), L"2.1474836e+09");
  EXPECT_EQ(PlotUtils::MessageNumber(1e-40f), L"1e-40");
}

// Win32 reports a held key in the high-order bit of the state and a toggled one in the low-order
// bit. A plain test for nonzero would take a toggled key for a held one, which is the case the
// Shift lines rule out.
TEST_F(PlotUtilsTest, KeysCountAsHeldByTheUpperByteOfTheirState) {
  EXPECT_FALSE(PlotUtils::IsControlKeyDown());
  SetKeyDown(VK_CONTROL, true);
  EXPECT_TRUE(PlotUtils::IsControlKeyDown());
  EXPECT_FALSE(PlotUtils::IsKeyDown(VK_SHIFT));
  SetKeyToggled(VK_SHIFT, true);  // the toggle bit alone is not "held"
  EXPECT_FALSE(PlotUtils::IsKeyDown(VK_SHIFT));
  SetKeyDown(VK_CONTROL, false);
}

TEST_F(PlotUtilsTest, TheScreenWidthComesFromTheScreenDeviceContext) {
  ScreenConfig screen = GetScreenConfig();
  // One field is changed on a copy of the current configuration, so the rest of the fake screen
  // keeps its values. The odd width 1234 cannot be mistaken for a usual default.
  screen.horzRes = 1234;
  SetScreenConfig(screen);
  EXPECT_EQ(1234, PlotUtils::GetScreenWidthInPixels());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The factor can shrink a length but not enlarge it. 7.4 at 0.5 is 3.7, which mode 0 rounds to 4
// and mode 1 truncates to 3; at 3.0 the length stays 7.4 and truncates to 7.
TEST_F(PlotUtilsTest, LengthsShrinkWithThePlotScaleFactorOnly) {
  EXPECT_EQ(4, PlotUtils::ScaleLength(7.4, 0.5, 0));
  EXPECT_EQ(3, PlotUtils::ScaleLength(7.4, 0.5, 1));
  EXPECT_EQ(7, PlotUtils::ScaleLength(7.4, 3.0, 1));
  EXPECT_EQ(10.0, PlotUtils::ScaleByFactor(10, 2));
  // This has to come before the two bad inputs below, since both of them add to the assert sink.
  EXPECT_EQ(0u, diag::AssertSink::Count());
  // A zero factor asserts, yet still gives a usable result: 10 becomes 0.01, as if the factor were
  // 0.001, so a caller that divides by or draws with the length does not meet a zero.
  EXPECT_DOUBLE_EQ(0.01, PlotUtils::ScaleByFactor(10, 0));
  EXPECT_TRUE(diag::AssertSink::Has("the plot scale factor is not zero"));
  // An unknown mode asserts and then truncates: 3.7 gives 3, the same as mode 1.
  EXPECT_EQ(3, PlotUtils::ScaleLength(7.4, 0.5, 2));
  EXPECT_TRUE(diag::AssertSink::Has("length scaling mode is 0 (round) or 1 (truncate)"));
}

// Both sides are compared as sets, so {1, 2, 2} and {2, 1} both come down to {1, 2}. Order,
// repeats and the container type do not matter, and two empty collections are equal.
TEST_F(PlotUtilsTest, IdSetsCompareWithoutDuplicates) {
  EXPECT_TRUE(PlotUtils::HaveSameIDs(std::vector<long>{1, 2, 2}, std::list<long>{2, 1}));
  EXPECT_FALSE(PlotUtils::HaveSameIDs(std::vector<long>{1}, std::vector<long>{1, 2}));
  // Equal sizes with one differing id: comparing the counts alone would wrongly pass here.
  EXPECT_FALSE(PlotUtils::HaveSameIDs(std::set<long>{1, 3}, std::set<long>{1, 2}));
  EXPECT_TRUE(PlotUtils::HaveSameIDs(std::vector<long>{}, std::set<long>{}));
}

TEST_F(PlotUtilsTest, ProbeEdgesStoreCoordinatePairs) {
  ProbeEdge edge;
  EXPECT_EQ(0.0f, edge.m_z1);
  // The arguments are two whole points, (1, 2, 3) and (4, 5, 6), while the fields pair the ends by
  // axis: x0 and x1 become 1 and 4, y0 and y1 become 2 and 5. Passing the arguments in field order
  // would mix up the coordinates.
  edge.AssignFromPoints(1, 2, 3, 4, 5, 6);
  const float got[] = {edge.m_x0, edge.m_x1, edge.m_y0, edge.m_y1, edge.m_z0, edge.m_z1};
  const float expected[] = {1, 4, 2, 5, 3, 6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], got[i]) << i;
}

// A Cartesian group's value service with one Y1 axis showing 0 .. 10.
class FakeAxisValues : public ICartesianAxisValueService {
 public:
  FakeAxisValues() {
    m_details.m_dataMinUN = 0;
    m_details.m_dataMaxUN = 10;
  }
  // Y1 alone has a detail record. Any other axis yields null, which the last part of the warnings
  // test relies on when it asks about Y2.
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const override {
    return axis == AXIS_Y1 ? &m_details : nullptr;
  }
  // The identity mapping keeps normalized and SI values equal, so no conversion can hide behind a
  // test's numbers.
  double NormalizedToSI(CartesianAxisType, double n) const override { return n; }

  CartesianAxisDetails m_details;
};

// Gives the axis checks a real plot document, a fake value service and an attribute set that
// passes as it stands. Each test then spoils one setting and looks at the result and the posted
// ids. The attribute is handed straight to the check, so nothing has to be stored in the plot
// first.
class PlotUtilsDocTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    ASSERT_NE(nullptr, m_plot);
    m_attribute.SetAutoRangeMode(true);
    m_attribute.SetAutoTickSpacingMode(true);
    m_attribute.SetInfinityMappingMode(false);
    m_attribute.SetAxisScale(AXIS_LINEAR);
    m_attribute.SetNumMinorDivisions(4);
  }
  void TearDown() override {
    // The plot goes before the base fixture is torn down, because it was created on that fixture's
    // module and owner.
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  const IPlotDoc& Doc() { return PlotModuleTest::Doc(*m_plot); }
  bool Check() { return PlotUtils::CheckAxisSettings(m_group, AXIS_Y1, m_attribute, Doc()); }
  // Ids pile up in the recording manager across calls, so a test that checks several settings
  // clears it between them.
  static std::vector<int> Posted() { return GetRecordingMessageManager().GetMessageIDs(); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  FakeAxisValues m_group;
  LineAxisRenderAttribute m_attribute;
};

TEST_F(PlotUtilsDocTest, AxisValuesAreFormattedInThePlotNumberFormat) {
  PlotRenderAttribute* plot = nullptr;
  bool created = false;
  ASSERT_TRUE(PlotModuleTest::Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &plot,
                                                                                 id::invalidID));
  plot->SetFieldWidth(7);
  plot->SetPrecision(2);
  plot->SetUseScientificNotation(false);
  // Formatting must not leak the plot's number format into the process-wide default, so the
  // default is noted here and compared after the call.
  const AString before = Units::GetDefaultDoubleFormat();
  // The old entry shows that the output vector is replaced, not appended to. The return value is
  // the number of texts written.
  std::vector<AString> texts{AString(L"stale")};
  EXPECT_EQ(2, PlotUtils::FormatAxisValues(
                   texts, {Value(1.5, Units::knone), Value(-20, Units::knone)}, Doc()));
  // A read-out keeps the precision's digits and no padding of the field width.
  EXPECT_EQ((std::vector<AString>{AString(L"1.50"), AString(L"-20.00")}), texts);
  EXPECT_EQ(before, Units::GetDefaultDoubleFormat());
  // A saved plot may carry any integer: -1 formats in the clamped width.
  plot->SetFieldWidth(-1);
  // With precision 2, 1500 becomes 1.50E+03: the precision counts the digits after the point in
  // scientific notation as well.
  plot->SetUseScientificNotation(true);
  AString text;
  PlotUtils::FormatAxisValue(text, Value(1500, Units::knone), Doc());
  EXPECT_EQ(AString(L"1.50E+03"), text);
  // An empty input still clears the texts left from the earlier call, so a caller never shows old
  // values.
  EXPECT_EQ(0, PlotUtils::FormatAxisValues(texts, {}, Doc()));
  EXPECT_TRUE(texts.empty());

  Value scaled;
  PlotUtils::ScaleValue(scaled, Value(3.0, Units::knone), 1, Doc());
  EXPECT_EQ(Value(3.0, Units::knone), scaled);  // no Cartesian group: nothing is scaled
}

TEST_F(PlotUtilsDocTest, AxisSettingsAreCheckedStepByStep) {
  EXPECT_TRUE(Check());
  // The limit is inclusive: 20 minor divisions pass without a message and 21 are refused.
  m_attribute.SetNumMinorDivisions(20);
  EXPECT_TRUE(Check());
  EXPECT_TRUE(Posted().empty());
  m_attribute.SetNumMinorDivisions(21);
  EXPECT_FALSE(Check());
  ASSERT_EQ(std::vector<int>{45142}, Posted());
  const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
  // The limit, then the axis the message is about.
  EXPECT_EQ((std::vector<AString>{AString(L"20"), AString(L"Y1")}), message->GetArgs());
  EXPECT_EQ(1, message->GetSeverity());
  EXPECT_NE(nullptr, dynamic_cast<const DesktopMessage*>(message));  // with the plot owner
}

// Each row is one complete group of settings with the single id it must post. The ids tell the
// user which entry to correct: 45140 the minimum, 45141 the maximum, 45139 both ends, 45136 the
// tick spacing, 45137 the infinity value.
TEST_F(PlotUtilsDocTest, EachRefusedSettingPostsItsMessage) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    bool autoMin, autoMax;
    double min, max;
    bool autoTicks;
    double spacing;
    bool infinityOn;
    double infinity;
    int expected;  // 0: accepted without message
  };
  // In the two rows with one automatic end, 5 and 4 are compared as stored, although the data runs
  // from 0 to 10, and the manual end gets the blame. In the span row each end fits a single, whose
  // limit is about 3.4e38, but their distance of 6e38 does not. The last row's infinity value 20
  // lies above the data maximum, so not even the warning appears.
  const Case cases[] = {
      {"equal manual ends", false, false, 5, 5, true, 1, false, 0, 45139},
      {"auto min, max not above min", true, false, 5, 4, true, 1, false, 0, 45141},
      {"auto max, max not above min", false, true, 5, 4, true, 1, false, 0, 45140},
      {"NaN manual maximum", false, false, 0, kNaN, true, 1, false, 0, 45141},
      {"infinite manual minimum", false, false, -kInf, 1, true, 1, false, 0, 45140},
      {"NaN maximum with auto min", true, false, 0, kNaN, true, 1, false, 0, 45141},
      {"zero tick spacing", true, true, 0, 1, false, 0, false, 0, 45136},
      {"NaN tick spacing", true, true, 0, 1, false, kNaN, false, 0, 45136},
      // The axes draw in single precision: ends it cannot hold or span are no range.
      {"minimum single precision cannot hold", false, true, -1e308, 1, true, 1, false, 0, 45140},
      {"maximum single precision cannot hold", true, false, 0, 1e39, true, 1, false, 0, 45141},
      {"span single precision cannot hold", false, false, -3e38, 3e38, true, 1, false, 0, 45139},
      {"spacing too fine to label", true, true, 0, 1, false, 1e-12, false, 0, 45136},
      {"negative infinity value", true, true, 0, 1, true, 1, true, -1, 45137},
      {"good manual range", false, false, 1, 2, false, 0.5, true, 20, 0},
  };
  for (const Case& c : cases) {
    GetRecordingMessageManager().Clear();
    // Every setting the table covers is written for each row, because the attribute object is
    // shared and would otherwise carry the previous row's bad value along.
    m_attribute.SetAutoRangeMinMode(c.autoMin);
    m_attribute.SetAutoRangeMaxMode(c.autoMax);
    m_attribute.SetManualRangeMin(c.min);
    m_attribute.SetManualRangeMax(c.max);
    m_attribute.SetAutoTickSpacingMode(c.autoTicks);
    m_attribute.SetManualTickSpacing(c.spacing);
    m_attribute.SetInfinityMappingMode(c.infinityOn);
    m_attribute.SetInfinityMapValue(c.infinity);
    if (c.expected == 0) {
      EXPECT_TRUE(Check()) << c.what;
      EXPECT_TRUE(Posted().empty()) << c.what;
    } else {
      EXPECT_FALSE(Check()) << c.what;
      // Comparing the whole list means exactly one message per refusal, with no follow-up from a
      // later check.
      EXPECT_EQ(std::vector<int>{c.expected}, Posted()) << c.what;
      // Every message names the axis it is about.
      ASSERT_NE(GetRecordingMessageManager().GetLastMessage(), nullptr) << c.what;
      EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs().back(), AString(L"Y1"))
          << c.what;
    }
  }
}

TEST_F(PlotUtilsDocTest, WarningsLeaveTheSettingsAccepted) {
  // An infinity value below the axis maximum (10) is only a warning.
  m_attribute.SetInfinityMappingMode(true);
  // 5 is positive, so it is not refused like the -1 in the table. It is merely below 10, which
  // brings severity 0 and a true result, where refusals have severity 1.
  m_attribute.SetInfinityMapValue(5);
  EXPECT_TRUE(Check());
  EXPECT_EQ(std::vector<int>{45138}, Posted());
  EXPECT_EQ(0, GetRecordingMessageManager().GetLastMessage()->GetSeverity());

  // A logarithmic axis whose ends cannot show positive data.
  GetRecordingMessageManager().Clear();
  // Infinity mapping goes off again, or its warning would be posted beside the logarithmic one and
  // the list would hold two ids.
  m_attribute.SetInfinityMappingMode(false);
  m_attribute.SetAxisScale(AXIS_LOGARTHMIC);
  m_group.m_details.m_dataMinUN = -5;
  m_group.m_details.m_dataMaxUN = -1;
  EXPECT_TRUE(Check());
  EXPECT_EQ(std::vector<int>{45131}, Posted());

  // Without the axis's detail record nothing can be checked.
  GetRecordingMessageManager().Clear();
  // The fake has no record for Y2. That is a programming error and not a user's mistake, so it
  // asserts and returns false without posting anything.
  EXPECT_FALSE(PlotUtils::CheckAxisSettings(m_group, AXIS_Y2, m_attribute, Doc()));
  EXPECT_TRUE(diag::AssertSink::Has("pAxisDet"));
  EXPECT_TRUE(Posted().empty());
}

TEST_F(PlotUtilsDocTest, ACurvesTraceTextsCompareIgnoringCase) {
  const CRect size(0, 0, 400, 300);
  ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  FakePlotOwner::Trace& trace = m_owner.AddTrace(7, L"T");
  trace.primarySweepName = L"Freq";
  // Component 0 differs from the primary sweep only in case and matches; component 1 is another
  // name; component 2 has no entry and counts as different without an assert.
  trace.interpolationSweepNames = {{0, L"FREQ"}, {1, L"Time"}};
  const std::vector<double> xs{0, 1}, ys{1, 2};
  const long curve = m_plot->AddTrace(L"", L"y", L"", 2, xs.begin(), ys.begin(), Units::knone,
                                      static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false, 7, 1,
                                      false, nullptr);
  struct Case {
    int component;
    bool same;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}})
    EXPECT_EQ(PlotUtils::CompareTraceTexts(curve, c.component, Doc()), c.same) << c.component;
  EXPECT_FALSE(diag::AssertSink::Has("A curve source of the plot belongs to a trace"));
  // An id that belongs to no curve also returns false, but this time it asserts. The absence of
  // that assert is checked first, since the sink keeps what it has recorded.
  EXPECT_FALSE(PlotUtils::CompareTraceTexts(curve + 1000, 0, Doc()));
  EXPECT_TRUE(diag::AssertSink::Has("A curve source of the plot belongs to a trace"));
}

}  // namespace
