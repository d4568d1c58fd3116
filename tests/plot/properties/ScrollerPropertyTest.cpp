// The rectangular plot's display-type server (the scroll bar rows) and the transparency button
// that edits the thumb.
#include <gtest/gtest.h>

#include "RectangularPropertyFixture.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxface/prop/ButtonProp.h"
#include "kxfacekit/dialogs/CSetTransparencyDlg.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "properties/CartesianDisplayTypeProperty.h"
#include "properties/TransparencyBtnClient.h"

namespace {

constexpr int kCartesianTab = CartesianDisplayTypeProperty::kCartesianTab;

class ScrollerPropertyTest : public RectangularPropertyTest {
 protected:
  void SetUp() override {
    RectangularPropertyTest::SetUp();
    AddTraceOn(1, rep::kY1Axis, {1, 10, 100});
    Update();
  }
  // The cast gives access to GetProps and ApplyPropChanges of the display type's server. It throws
  // if the plot's display type is served by another class.
  CPlotPropertyServer& Server() {
    return dynamic_cast<CPlotPropertyServer&>(
        *m_doc->GetDisplayTypeManager()->GetDisplayTypeProperty());
  }
  CartesianHorizScrollerRenderAttribute& Scroller() {
    // The attribute is looked up by the id of the scroller's data source and returned for editing,
    // so what a test sets here is what the server reads. Whether it was just created does not
    // matter to the tests.
    CartesianHorizScrollerRenderAttribute* attribute = nullptr;
    bool created = false;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                 Mediator().GetScrollerSource()->GetID());
    return *attribute;
  }
  // The view's X window (normalised).
  std::pair<float, float> Window() {
    // Starts from the full range 0 to 1. The window belongs to a view, so an active view must
    // exist: the pointer is dereferenced for the cast.
    float x0 = 0, x1 = 1;
    Mediator().GetScrollWindow(
        x0, x1, dynamic_cast<const IPlotRefreshContext&>(*m_doc->GetActiveView(true)));
    return {x0, x1};
  }
  void SetWindow(float x0, float x1) {
    Mediator().SetScrollWindow(
        dynamic_cast<const IPlotRefreshContext&>(*m_doc->GetActiveView(true)), x0, x1, true);
  }
  // The scroller works in fractions of the axis while the property rows show axis values, so the
  // tests convert before they compare the two.
  double XAt(double normalised) { return Group().NormalizedToSI(AXIS_X, normalised); }
};

TEST_F(ScrollerPropertyTest, AHiddenScrollBarListsOnlyItsHeadingAndSwitch) {
  const auto hidden = List(Server(), kCartesianTab);
  EXPECT_EQ(Names(*hidden), (std::vector<AString>{L"X Scrollbar", L"Show X Scrollbar"}));
  EXPECT_EQ((*hidden)[0].GetFlags().GetRaw(), 8u);
  PropList all(1);
  // The last argument asks for all rows whatever the scroll bar's state: seven names here against
  // the two that the hidden bar lists otherwise.
  Server().GetProps(all, nullptr, kCartesianTab, true);
  EXPECT_EQ(Names(all),
            (std::vector<AString>{L"X Scrollbar", L"Show X Scrollbar", L"Background color",
                                  L"Thumb color", L"Thumb trans", L"Thumb start", L"Thumb width"}));
  EXPECT_EQ(all.FindProp(L"Thumb start")->GetFlags().GetRaw(), 256u);
  const std::string name = Server().GetDisplayName().ToUtf8();
  // Only the text from the colon on is compared, which leaves the part before it open. Without a
  // colon, substr would throw and fail the test.
  EXPECT_EQ(name.substr(name.find(':')), ":CartesianDisplayTypeProperty");
}

TEST_F(ScrollerPropertyTest, ALogarithmicXAxisListsTheWindowRowsWithFlags11) {
  // The window rows are listed only for a visible scroll bar, so it is shown before the axis scale
  // is changed.
  Scroller().SetVisibility(true);
  LineAxisRenderAttribute* x = nullptr;
  bool created = false;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &x, Axis(AXIS_X).GetID());
  // The scale is set on the X axis's own attribute, not on the scroller's. The server has to look
  // at the axis to choose the flags of its rows.
  x->SetAxisScale(AXIS_LOGARTHMIC);
  const auto list = List(Server(), kCartesianTab);
  EXPECT_EQ(list->FindProp(L"Thumb start")->GetFlags().GetRaw(), 11u);
  EXPECT_EQ(list->FindProp(L"Thumb width")->GetFlags().GetRaw(), 11u);
}

TEST_F(ScrollerPropertyTest, ShowingAlwaysCountsAndRecordsTheScrollerFlag) {
  auto command = NewCommand();
  // The bar is hidden already, so false changes nothing visible. The server still counts it as a
  // change and sets bit 9 of the owner's change flags in the command.
  EXPECT_TRUE(Apply(Server(), kCartesianTab, {{L"Show X Scrollbar", L"false"}}, command.get()));
  EXPECT_TRUE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(9));
  EXPECT_TRUE(Apply(Server(), kCartesianTab, {{L"Show X Scrollbar", L"true"}}));
  EXPECT_TRUE(Scroller().GetVisibility());
  Apply(Server(), kCartesianTab, {{L"Thumb color", L"0x000000FF"}});
  EXPECT_EQ(Scroller().GetThumbColor(), 0x000000FFu);
}

TEST_F(ScrollerPropertyTest, TheWindowRowsMoveTheWindowInXValues) {
  Scroller().SetVisibility(true);
  // Half of the axis is not used as the width on purpose: start 0.25 and end 0.5 give a width of
  // 0.25, which differs from the full range that an untouched window would have.
  SetWindow(0.25f, 0.5f);
  const double width = XAt(0.5) - XAt(0.25);
  // "Thumb start" keeps the width.
  Apply(Server(), kCartesianTab, {{L"Thumb start", L"10"}});
  auto [x0, x1] = Window();
  // The text 10 is an axis value and is converted to a fraction. The end moves along with the
  // start, so the width stays 0.25 of the axis.
  EXPECT_NEAR(XAt(x0), 10.0, 1e-3);
  EXPECT_NEAR(x1 - x0, 0.25, 1e-5);
  // "Thumb width" keeps the start and takes X units; a negative width acts as its absolute
  // value.
  Apply(Server(), kCartesianTab, {{L"Thumb width", L"-20"}});
  std::tie(x0, x1) = Window();
  EXPECT_NEAR(XAt(x0), 10.0, 1e-3);
  // With the start left at 10 and the width taken as 20, the window ends at the axis value 30.
  EXPECT_NEAR(XAt(x1) - XAt(x0), 20.0, 1e-3);
  // Guards the test itself: if the window had been 20 wide from the start, the check above could
  // pass without the row doing anything.
  EXPECT_NE(width, 20.0);
}

TEST_F(ScrollerPropertyTest, WithoutAnActiveViewNothingIsListedOrAppliedPastTheSwitch) {
  Scroller().SetVisibility(true);
  // The plot's one view goes.
  m_doc->GetActiveViewForEdit(true)->DestroyWindow();
  ASSERT_EQ(m_doc->GetActiveView(true), nullptr);
  const std::vector<AString> names = Names(*List(Server(), kCartesianTab));
  // The listing stops before "Thumb start" and "Thumb width", the two rows whose values come from
  // a view's window.
  EXPECT_EQ(names.back(), AString(L"Thumb trans"));
  diag::AssertSink::Reset();
  // The server refuses the change as a whole: the answer is false and the bar stays visible,
  // although the switch's own value needs no window.
  EXPECT_FALSE(Apply(Server(), kCartesianTab, {{L"Show X Scrollbar", L"false"}}));
  EXPECT_TRUE(diag::AssertSink::Has("pActiveView"));
  EXPECT_TRUE(Scroller().GetVisibility());
  diag::AssertSink::Reset();
}

TEST_F(ScrollerPropertyTest, AListThatIsNotEmptyAndAnotherTabAreReported) {
  diag::AssertSink::Reset();
  PropList list(1);
  // One row is put in beforehand to break the precondition of GetProps, which expects to fill an
  // empty list.
  list.AddCheckboxProp(L"x", true, MakePropFlags(256));
  Server().GetProps(list, nullptr, kCartesianTab, false);
  EXPECT_TRUE(diag::AssertSink::Has("propList.size() == 0"));
  // Tab 45103 does not belong to this server, so it adds no rows and raises an assertion.
  EXPECT_EQ(List(Server(), 45103)->size(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  diag::AssertSink::Reset();
}

TEST_F(ScrollerPropertyTest, TheThumbTransparencyComesFromTheChooser) {
  Scroller().SetVisibility(true);
  const auto list = List(Server(), kCartesianTab);
  // The button is pressed on a clone of the listed row. The new value reaches the scroller through
  // ApplyPropChanges, which is given this clone as the changed row.
  auto row = list->FindProp(L"Thumb trans")->Clone();
  auto& button = dynamic_cast<ButtonProp&>(*row);
  // The answer must be queued before Press, because the chooser is modal and Press does not return
  // until it is closed.
  ModalDriver::QueueDialog(CSetTransparencyDlg::kTemplateId, [](CDialog& dialog) {
    dynamic_cast<CSetTransparencyDlg&>(dialog).SetTransparency(0.25);
    dialog.PressOK();
  });
  ASSERT_TRUE(button.Press());
  EXPECT_EQ(button.GetValueText(), L"0.25");
  PropChanges changes = {{row.get(), PropChange::kValueChanged}};
  EXPECT_TRUE(Server().ApplyPropChanges(changes, m_command.get(), kCartesianTab));
  EXPECT_FLOAT_EQ(Scroller().GetThumbTransparency(), 0.25f);
}

TEST(TransparencyBtnClientTest, ShowsFiveDigitsRoundTripsScriptsAndCancels) {
  TransparencyBtnClient client(0.1234567);
  ButtonProp prop(L"Thumb trans", nullptr, AString(), MakePropFlags(256));
  // Only the shown text is shortened, 0.1234567 rounding up to 0.12346. The script arguments carry
  // the full value, so the exact comparison below holds.
  EXPECT_EQ(client.GetButtonText(prop), L"0.12346");
  ScriptArgInfo args = ScriptArgInfo::MakeList(L"args");
  client.GetScriptArguments(prop, args);
  TransparencyBtnClient other(0.9);
  EXPECT_TRUE(other.AssignFromScriptArguments(prop, args));
  EXPECT_EQ(other.GetTransparency(), 0.1234567);
  // Arguments without the expected entry are refused, and the value read before is kept.
  EXPECT_FALSE(other.AssignFromScriptArguments(prop, ScriptArgInfo::MakeList(L"none")));
  EXPECT_EQ(other.GetTransparency(), 0.1234567);
  ModalDriver::QueueDialog(CSetTransparencyDlg::kTemplateId,
                           [](CDialog& dialog) { dialog.PressCancel(); });
  // A cancelled chooser gives null instead of a property and leaves the stored transparency as it
  // was.
  EXPECT_EQ(other.OnClickButton(prop), nullptr);
  EXPECT_EQ(other.GetTransparency(), 0.1234567);
}

}  // namespace
