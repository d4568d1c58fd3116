// The axis property server of a rectangular plot: its two tabs' rows, what the listing copies
// into the manual fields, what each edit stores and records, and the moving window rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "RectangularPropertyFixture.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "properties/CCartesianAxisProperty.h"

namespace {

constexpr int kAxisTab = CCartesianAxisProperty::kAxisTab;
constexpr int kScalingTab = CCartesianAxisProperty::kScalingTab;
using Flags = std::vector<std::pair<AString, unsigned>>;

// Gives the tests three axes to work on: X, Y1 with a trace in volts, and Y2. The helpers go two
// ways: RowFlags and ListAll read what a tab offers, while Edit applies rows and hands back what
// the command recorded, so a test can compare the rows, the stored attribute and the record.
class AxisPropertyTest : public RectangularPropertyTest {
 protected:
  void SetUp() override {
    RectangularPropertyTest::SetUp();
    // Later tests depend on these numbers. The x values span 0 to 10, which is the window width of
    // 10.0 the moving window test expects, and the volts let the units test enter 5000 mV and read
    // back 5.
    AddTraceOn(1, rep::kY1Axis, {0, 5, 10}, {1, 3, 2}, Units::kVolt);
    AddTraceOn(2, rep::kY2Axis);
    Update();
  }
  // Pairs every row's name with its raw flags in list order, so that one comparison catches a
  // missing row, a changed order and a changed flag alike.
  static Flags RowFlags(const PropList& list) {
    Flags flags;
    for (std::size_t i = 0; i < list.size(); ++i)
      flags.emplace_back(list[i].PropertyName(), list[i].GetFlags().GetRaw());
    return flags;
  }
  // Passes true as the last argument of GetProps, which brings in rows that the plain listing
  // leaves out, such as "Window Mode" on a Y axis or "Spacing" on a log axis.
  std::unique_ptr<PropList> ListAll(CPlotPropertyServer& server, int tab) {
    auto list = std::make_unique<PropList>(1);
    server.GetProps(*list, nullptr, tab, true);
    return list;
  }
  // Applies the rows in a command of its own; the axis bits the command recorded.
  IPlotVelmarCommandInfo::AxisChangeFlags Edit(CartesianAxisType axis, int tab, const Rows& rows) {
    // A fresh command per call keeps the bits of earlier edits out of the result. The "Log again"
    // case needs this: it expects no bits although the edit before it recorded one.
    auto command = NewCommand();
    Apply(AxisServer(axis), tab, rows, command.get());
    return AxisBits(*command, axis);
  }
};

TEST_F(AxisPropertyTest, TheAxisTabListsItsRowsInOrderAndTheWindowRowsOnlyForX) {
  // 264 is 256 with 8 added. "Name" carries it here while "Specify Name" is off and drops to 256
  // once that switch is on, so the flag follows the switch. The heading rows "Window" and "Manual
  // Format" carry 8 alone.
  EXPECT_EQ(RowFlags(*List(AxisServer(AXIS_X), kAxisTab)), (Flags{{L"Display Name", 256},
                                                                  {L"Specify Name", 256},
                                                                  {L"Name", 264},
                                                                  {L"Axis Color", 256},
                                                                  {L"Text Font", 256},
                                                                  {L"Window", 8},
                                                                  {L"Window Mode", 256},
                                                                  {L"Window width ()", 264},
                                                                  {L"Manual Format", 8},
                                                                  {L"Number Format", 256},
                                                                  {L"Field Width", 264},
                                                                  {L"Field Precision", 264}}));
  const std::vector<AString> y = Names(*List(AxisServer(AXIS_Y1), kAxisTab));
  EXPECT_EQ(std::count(y.begin(), y.end(), AString(L"Window Mode")), 0);
  const auto all = ListAll(AxisServer(AXIS_Y1), kAxisTab);
  EXPECT_TRUE(all->DoesPropExist(L"Window Mode"));
  // The full listing differs in flags as well as in rows: "Name" comes with 256 here, although no
  // manual name has been switched on.
  EXPECT_EQ(all->FindProp(L"Name")->GetFlags().GetRaw(), 256u);
}

// An X axis of nanoseconds.
class NanosecondAxisTest : public RectangularPropertyTest {};

TEST_F(NanosecondAxisTest, TheWindowWidthRowCarriesTheAxisUnit) {
  // The axis is declared in seconds, but the data reaches just 5e-9, so the row is labelled in ns.
  // The unit is part of the row's name, so code that looks the row up by name has to use the unit
  // in force; an axis without a unit has "Window width ()".
  ASSERT_TRUE(m_doc->AddXAxis(L"Time", Units::kSecond, true));
  AddTraceOn(1, rep::kY1Axis, {1e-9, 3e-9, 5e-9});
  Update();
  EXPECT_TRUE(List(AxisServer(AXIS_X), kAxisTab)->DoesPropExist(L"Window width (ns)"));
}

TEST_F(AxisPropertyTest, TheScalingTabFollowsTheScaleAndTheSwitches) {
  EXPECT_EQ(RowFlags(*List(AxisServer(AXIS_Y1), kScalingTab)),
            (Flags{{L"Axis Scaling", 256},
                   {L"Specify Min", 256},
                   {L"Min", 256},
                   {L"Specify Max", 256},
                   {L"Max", 256},
                   {L"Specify Spacing", 256},
                   {L"Spacing", 256},
                   {L"Minor Tick Divs", 256},
                   {L"Manual Units", 8},
                   {L"Auto Units", 256},
                   {L"Units", 264},
                   {L"Infinity Visualization", 8},
                   {L"Map Infinity Mode", 256},
                   {L"Map Infinity To", 264}}));
  // A log axis drops "Spacing" from the plain listing, while the full listing below still has it.
  AxisAttribute(AXIS_Y1).SetAxisScale(AXIS_LOGARTHMIC);
  const std::vector<AString> log = Names(*List(AxisServer(AXIS_Y1), kScalingTab));
  EXPECT_EQ(std::count(log.begin(), log.end(), AString(L"Spacing")), 0);
  EXPECT_TRUE(ListAll(AxisServer(AXIS_Y1), kScalingTab)->DoesPropExist(L"Spacing"));

  // A server with both switches off lists neither the scaling menu nor the infinity rows.
  CCartesianAxisProperty bare(m_doc.get(), &Axis(AXIS_Y1),
                              dynamic_cast<CPlotPropertyServer&>(AxisServer(AXIS_Y1)).GetDrawing(),
                              false, false);
  const std::vector<AString> names = Names(*List(bare, kScalingTab));
  // "Axis Scaling" is otherwise the first row of this tab, so finding "Specify Min" in front shows
  // that the scaling menu is gone.
  EXPECT_EQ(names.front(), AString(L"Specify Min"));
  EXPECT_EQ(std::count(names.begin(), names.end(), AString(L"Map Infinity Mode")), 0);
}

// The rows of an automatic axis show its current state in the manual fields; the stored
// attribute keeps its own, so that listing changes nothing that is saved.
TEST_F(AxisPropertyTest, ListingAnAutomaticAxisShowsItsCurrentStateInTheManualFields) {
  double min = 0, max = 0;
  Axis(AXIS_Y1).GetDisplayRange(min, max);
  const LineAxisRenderAttribute& a = AxisAttribute(AXIS_Y1);
  // These values are taken before the listing, to be compared with the attribute afterwards.
  double storedMin = 0, storedMax = 0, storedSpacing = 0;
  bool autoMin = false, autoMax = false;
  a.GetManualDataRange(storedMin, autoMin, storedMax, autoMax);
  a.GetManualTickSpacing(storedSpacing);
  const double storedInfinity = a.GetInfinityMapValue();
  // Guards the test itself: if the stored minimum equalled the one on display, the checks below
  // could not tell whether listing had overwritten the attribute.
  ASSERT_NE(storedMin, min);

  const auto list = List(AxisServer(AXIS_Y1), kScalingTab);
  const auto number = [&list](const wchar_t* name) {
    return dynamic_cast<const NumberProp&>(*list->FindProp(name)).GetNumber();
  };
  EXPECT_EQ(number(L"Min"), min);
  EXPECT_EQ(number(L"Max"), max);
  EXPECT_GT(number(L"Spacing"), 0.0);
  // The suggested value is twice the larger magnitude of the visible range, so it lies outside the
  // range on either side. A range of 1 to 3 would give 6, and one of -8 to 2 would give 16.
  EXPECT_EQ(number(L"Map Infinity To"), 2 * std::max(std::fabs(min), std::fabs(max)));

  const LineAxisRenderAttribute& after = AxisAttribute(AXIS_Y1);
  double manualMin = 0, manualMax = 0, spacing = 0;
  after.GetManualDataRange(manualMin, autoMin, manualMax, autoMax);
  after.GetManualTickSpacing(spacing);
  // Both ends must still be automatic: showing numbers in the manual fields must not switch the
  // axis to manual.
  EXPECT_TRUE(autoMin && autoMax);
  EXPECT_EQ(manualMin, storedMin);
  EXPECT_EQ(manualMax, storedMax);
  EXPECT_EQ(spacing, storedSpacing);
  EXPECT_EQ(after.GetInfinityMapValue(), storedInfinity);
  // A later "Specify Min" starts from the range shown.
  Edit(AXIS_Y1, kScalingTab, {{L"Specify Min", L"true"}});
  AxisAttribute(AXIS_Y1).GetManualDataRange(manualMin, autoMin, manualMax, autoMax);
  EXPECT_FALSE(autoMin);
  // The manual minimum is now the displayed one and no longer storedMin, so switching an end to
  // manual does not make the axis jump.
  EXPECT_EQ(manualMin, min);
}

// One edit and the bit positions it should record. The rows of a case go into a single command,
// and an empty bits list means that the edit records no axis aspect.
struct EditCase {
  const char* what;
  CartesianAxisType axis;
  int tab;
  PropertyTest::Rows rows;
  std::vector<std::size_t> bits;
};

TEST_F(AxisPropertyTest, EachEditRecordsItsAspectOfTheAxis) {
  // The order matters, because the cases edit the same axes one after another. "Log again" has no
  // bits because "Log" has already set that scale, and the checks after the loop read the values
  // these edits leave behind.
  const std::vector<EditCase> cases = {
      {"Min", AXIS_Y1, kScalingTab, {{L"Min", L"-2"}}, {0}},
      {"Spacing", AXIS_Y1, kScalingTab, {{L"Spacing", L"0.5"}}, {2}},
      {"Specify Spacing", AXIS_Y1, kScalingTab, {{L"Specify Spacing", L"true"}}, {3}},
      {"Auto Units", AXIS_Y1, kScalingTab, {{L"Auto Units", L"false"}}, {6}},
      {"Map Infinity",
       AXIS_Y1,
       kScalingTab,
       {{L"Map Infinity Mode", L"true"}, {L"Map Infinity To", L"100"}},
       {8, 9}},
      {"Log", AXIS_Y2, kScalingTab, {{L"Axis Scaling", L"Log"}}, {1}},
      {"Log again", AXIS_Y2, kScalingTab, {{L"Axis Scaling", L"Log"}}, {}},
      {"Number Format", AXIS_Y1, kAxisTab, {{L"Number Format", L"Scientific"}}, {5}},
      {"Field Width", AXIS_Y1, kAxisTab, {{L"Field Width", L"9"}}, {5}},
      {"Display Name", AXIS_Y1, kAxisTab, {{L"Display Name", L"false"}}, {}},
      {"Axis Color", AXIS_Y1, kAxisTab, {{L"Axis Color", L"0x000000FF"}}, {}},
      {"Minor Tick Divs", AXIS_Y1, kScalingTab, {{L"Minor Tick Divs", L"4"}}, {}},
  };
  for (const EditCase& c : cases) {
    const auto bits = Edit(c.axis, c.tab, c.rows);
    // Starts from an empty set and is compared as a whole, so an unexpected extra bit fails the
    // case just as a missing one does.
    IPlotVelmarCommandInfo::AxisChangeFlags expected;
    for (std::size_t bit : c.bits) expected.set(bit);
    EXPECT_EQ(bits, expected) << c.what;
  }
  const LineAxisRenderAttribute& y1 = AxisAttribute(AXIS_Y1);
  double min = 0, max = 0;
  bool autoMin = true, autoMax = true;
  y1.GetManualDataRange(min, autoMin, max, autoMax);
  // "Min" switched the end to manual; unchecking keeps the manual min.
  EXPECT_EQ(min, -2.0);
  EXPECT_FALSE(autoMin);
  // Switching the end back to automatic records bit 4, whereas entering a minimum recorded bit 0
  // alone, even though that also changed the end to manual.
  EXPECT_TRUE(Edit(AXIS_Y1, kScalingTab, {{L"Specify Min", L"false"}}).test(4));
  AxisAttribute(AXIS_Y1).GetManualDataRange(min, autoMin, max, autoMax);
  EXPECT_EQ(min, -2.0);
  EXPECT_TRUE(autoMin);
  EXPECT_EQ(y1.GetInfinityMapValue(), 100.0);
  EXPECT_EQ(y1.GetNumMinorDivisions(), 4);
  EXPECT_FALSE(y1.GetShowAxisTitle());
  // The text "0x000000FF" must arrive as the same number, with no reordering of the colour bytes.
  EXPECT_EQ(y1.GetColor(), 0x000000FFu);
  int width = 0, precision = 0;
  y1.GetManualNumberFormatFields(width, precision);
  EXPECT_EQ(width, 9);
  EXPECT_EQ(AxisAttribute(AXIS_Y2).GetAxisScale(), AXIS_LOGARTHMIC);
}

TEST_F(AxisPropertyTest, FieldWidthKeepsThePrecisionAndOutlandishFieldsAreNotTaken) {
  AxisAttribute(AXIS_Y1).SetManualNumberFormat(FORMAT_DECIMAL);
  // Width and precision share one setter, so an edit of one has to carry the other along. From 6
  // and 3, a width of 8 must give 8 and 3; the precision of -1 is then dropped and 3 remains.
  AxisAttribute(AXIS_Y1).SetManualNumberFormatFields(6, 3);
  Edit(AXIS_Y1, kAxisTab, {{L"Field Width", L"8"}});
  Edit(AXIS_Y1, kAxisTab, {{L"Field Precision", L"-1"}});
  int width = 0, precision = 0;
  AxisAttribute(AXIS_Y1).GetManualNumberFormatFields(width, precision);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(precision, 3);
}

TEST_F(AxisPropertyTest, UnitsAndMaxInOneBatchReadMaxInTheNewUnit) {
  // The unit row stands before the maximum, so 5000 is read as millivolts and stored as 5.0. The
  // attribute keeps its range in volts whatever unit is shown; read in the old unit, the same text
  // would have stored 5000.
  const auto bits =
      Edit(AXIS_Y1, kScalingTab, {{L"Auto Units", L"false"}, {L"Units", L"mV"}, {L"Max", L"5000"}});
  EXPECT_TRUE(bits.test(7) && bits.test(0) && bits.test(6));
  Units::FullUnitType unit = Units::knone;
  AxisAttribute(AXIS_Y1).GetManualUnits(unit);
  ASSERT_NE(Units::GetUnitDef(unit), nullptr);
  EXPECT_EQ(Units::GetUnitDef(unit)->GetUnitString(), AString(L"mV"));
  double min = 0, max = 0;
  bool autoMin = true, autoMax = true;
  AxisAttribute(AXIS_Y1).GetManualDataRange(min, autoMin, max, autoMax);
  EXPECT_DOUBLE_EQ(max, 5.0);
  // Entering a maximum also takes that end off automatic, as entering a minimum does.
  EXPECT_FALSE(autoMax);
}

TEST_F(AxisPropertyTest, SpecifyNameStartsFromTheAutomaticTitleAndClearsIt) {
  AString automatic;
  // Read before the edit, since this is the title the manual name has to start from.
  Axis(AXIS_Y1).GetAxisTitle(automatic, false);
  Edit(AXIS_Y1, kAxisTab, {{L"Specify Name", L"true"}});
  AString title;
  EXPECT_TRUE(AxisAttribute(AXIS_Y1).GetManualTitle(title));
  EXPECT_EQ(title, automatic);
  EXPECT_EQ(List(AxisServer(AXIS_Y1), kAxisTab)->FindProp(L"Name")->GetFlags().GetRaw(), 256u);
  Edit(AXIS_Y1, kAxisTab, {{L"Specify Name", L"false"}});
  // The return value tells whether a manual title is in force, so false means the axis is back on
  // its automatic title.
  EXPECT_FALSE(AxisAttribute(AXIS_Y1).GetManualTitle(title));
}

TEST_F(AxisPropertyTest, TheMovingWindowIsOnlyKeptWhereItApplies) {
  // A moving window switched on with no stored width stores the width visible now.
  AxisAttribute(AXIS_X).SetViewWindowWidth(std::numeric_limits<double>::quiet_NaN());
  auto bits = Edit(AXIS_X, kAxisTab, {{L"Window Mode", L"Continuous moving window"}});
  EXPECT_TRUE(bits.test(10));
  EXPECT_EQ(AxisAttribute(AXIS_X).GetViewWindowMode(), VWM_CONT_MVNG_WND);
  EXPECT_DOUBLE_EQ(AxisAttribute(AXIS_X).GetViewWindowWidth(), 10.0);
  // A finite stored width stays.
  AxisAttribute(AXIS_X).SetViewWindowMode(VWM_FULL_WND);
  AxisAttribute(AXIS_X).SetViewWindowWidth(3.0);
  // The mode goes from full to moving again, but 3.0 is finite and so is not replaced by the
  // visible width.
  Edit(AXIS_X, kAxisTab, {{L"Window Mode", L"Step moving window"}});
  EXPECT_EQ(AxisAttribute(AXIS_X).GetViewWindowWidth(), 3.0);
  // The width row in the axis unit.
  bits = Edit(AXIS_X, kAxisTab, {{L"Window width ()", L"4"}});
  EXPECT_TRUE(bits.test(11));
  EXPECT_EQ(AxisAttribute(AXIS_X).GetViewWindowWidth(), 4.0);
  // Log turns the window off in the same edit.
  bits = Edit(AXIS_X, kScalingTab, {{L"Axis Scaling", L"Log"}});
  // Bit 1 is the change of scale and bit 10 the change of window mode: the side effect has to be
  // recorded along with the edit that caused it.
  EXPECT_TRUE(bits.test(1) && bits.test(10));
  EXPECT_EQ(AxisAttribute(AXIS_X).GetViewWindowMode(), VWM_FULL_WND);
  // A Y axis left in a window mode is reset by its next edit.
  AxisAttribute(AXIS_Y1).SetViewWindowMode(VWM_CONT_MVNG_WND);
  // "Display Name" records no bit of its own, as the table of edits above shows, so bit 10 can
  // come just from the reset of the window mode.
  bits = Edit(AXIS_Y1, kAxisTab, {{L"Display Name", L"true"}});
  EXPECT_TRUE(bits.test(10));
  EXPECT_EQ(AxisAttribute(AXIS_Y1).GetViewWindowMode(), VWM_FULL_WND);
}

TEST_F(AxisPropertyTest, RefusedSettingsAreNotTaken) {
  // A moving window of width 0 is refused with its message.
  AxisAttribute(AXIS_X).SetViewWindowMode(VWM_CONT_MVNG_WND);
  AxisAttribute(AXIS_X).SetViewWindowWidth(2.0);
  // Cleared so that the list compared below holds nothing but the messages of this edit.
  GetRecordingMessageManager().Clear();
  Edit(AXIS_X, kAxisTab, {{L"Window width ()", L"0"}, {L"Display Name", L"false"}});
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45152});
  EXPECT_EQ(AxisAttribute(AXIS_X).GetViewWindowWidth(), 2.0);
  // The second row of the batch was valid, yet the title is still shown: the refused width keeps
  // the rest of its batch from being applied too.
  EXPECT_TRUE(AxisAttribute(AXIS_X).GetShowAxisTitle());
  // A spacing of 0 or below is refused with the axis check's message before the attribute
  // sees it: no internal check fires.
  for (const wchar_t* spacing : {L"0", L"-1"}) {
    double before = 0;
    List(AxisServer(AXIS_Y1), kScalingTab);
    AxisAttribute(AXIS_Y1).GetManualTickSpacing(before);
    GetRecordingMessageManager().Clear();
    // The count is checked for zero after the edit, so it has to start from zero in each round.
    diag::AssertSink::Reset();
    Edit(AXIS_Y1, kScalingTab, {{L"Spacing", spacing}});
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45136});
    double after = 0;
    AxisAttribute(AXIS_Y1).GetManualTickSpacing(after);
    EXPECT_EQ(after, before);
  }
  diag::AssertSink::Reset();
}

TEST_F(AxisPropertyTest, TheChangeRecordListsTheEditedAxis) {
  auto command = NewCommand();
  Apply(AxisServer(AXIS_Y2), kAxisTab, {{L"Axis Color", L"0x0000FF00"}}, command.get());
  // The axis is found by its own ID together with its owner's. A colour change sets no axis bit,
  // yet the axis must still be listed as edited.
  EXPECT_TRUE(Record(*command)->HasEditedAxis(Axis(AXIS_Y2).GetID(), OwnerID()));
}

TEST_F(AxisPropertyTest, AListThatIsNotEmptyAndAnotherTabAreReported) {
  diag::AssertSink::Reset();
  PropList list(1);
  // One row is enough to break the rule that GetProps is given an empty list. The sink is searched
  // by the text of the failed condition.
  list.AddCheckboxProp(L"x", true, MakePropFlags(256));
  AxisServer(AXIS_X).GetProps(list, nullptr, kAxisTab, false);
  EXPECT_TRUE(diag::AssertSink::Has("propList.size() == 0"));
  // A tab number the server does not know yields an empty list and a report whose condition text
  // is simply "0".
  EXPECT_EQ(List(AxisServer(AXIS_X), 45103)->size(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  diag::AssertSink::Reset();
}

}  // namespace
