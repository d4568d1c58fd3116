// The stacked plot's display-type server (the "Stacked" tab): the scroll bar rows, then the
// stack layout rows; the height the view fitted kept for a later fixed layout, the owner flags
// of the edits, a refused height, and the plot without view or layout setting.
#include <gtest/gtest.h>

#include <vector>

#include "PropertyTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "plot/StackedView.h"
#include "properties/StackedDisplayTypeProperty.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDisplayTypeManager.h"
#include "stacked/StackedUtil.h"

namespace {

// Drives the property server of a stacked plot with three curves: rows are listed with GetProps,
// edited with Apply, and checked against the layout attribute in the document. Fitted heights are
// measured on the view, so the layout has to be up to date before a test reads one. Tests that set
// a height switch auto-fit off first. Where the owner flags matter, the edit gets a command whose
// record is read afterwards.
constexpr int kStackedTab = StackedDisplayTypeProperty::kStackedTab;

class StackedPropertyTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 21, "S", nullptr, &size));
    for (long trace = 1; trace <= 3; ++trace) AddCurve(trace);
    // Lays out the rows of all three curves now, so that FittedHeight has real rows to measure.
    View().UpdateLayout(false);
  }
  CPlotPropertyServer& Server() {
    // A cast to a reference throws on the wrong type, so a different server stops the test instead
    // of giving null.
    return dynamic_cast<CPlotPropertyServer&>(
        *m_doc->GetDisplayTypeManager()->GetDisplayTypeProperty());
  }
  StackedView& View() { return dynamic_cast<StackedView&>(*m_doc->GetViews().front()); }
  const StackedLayoutModeAttribute& Layout() {
    const StackedLayoutModeAttribute* mode = nullptr;
    // The layout setting belongs to the plot as a whole and is stored under -1 instead of a
    // source's id. It is fetched on each call, so a check after Apply sees the attribute stored
    // then.
    m_doc->GetDocAttribServer().GetAttrib(&mode, -1);
    return *mode;
  }
  // The height in pixels the view gives the first row.
  int FittedHeight() {
    auto* manager = dynamic_cast<StackedDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    const int logical = StackedUtil::GetCurrentStackHeight(*manager->GetStackedMediator(), View());
    // Both ends of the height are converted and then subtracted, so an offset in the conversion
    // cancels out. If 0 became 12 and the logical height became 112, the result would be 100.
    int top = 0, bottom = logical;
    View().LogicalToScreenY(View().GetScreenDevice(), top);
    View().LogicalToScreenY(View().GetScreenDevice(), bottom);
    return bottom - top;
  }
};

TEST_F(StackedPropertyTest, AutoFitListsTheSwitchAndListAllTheFittedHeight) {
  // While auto-fit is on, the normal list leaves the height out; the call below with true as its
  // last argument lists it as well.
  EXPECT_EQ(Names(*List(Server(), kStackedTab)),
            (std::vector<AString>{L"X Scrollbar", L"Show X Scrollbar", L"Stack Layout",
                                  L"Auto Fit Stacks"}));
  PropList all(1);
  Server().GetProps(all, nullptr, kStackedTab, true);
  const Property* height = all.FindProp(L"Stack Height");
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->GetValueText(), AString::Format(L"%d", FittedHeight()));
  EXPECT_EQ(all.FindProp(L"Stack Layout")->GetFlags().GetRaw(), 8u);
  EXPECT_EQ(height->GetFlags().GetRaw(), 256u);
  // Auto-fit off keeps the height the view had fitted.
  auto command = NewCommand();
  EXPECT_TRUE(Apply(Server(), kStackedTab, {{L"Auto Fit Stacks", L"false"}}, command.get()));
  EXPECT_TRUE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(4));
  EXPECT_FALSE(Layout().GetAutoFitMode());
  // Measured again after the edit, so this also shows that switching auto-fit off does not change
  // the height of the rows on screen.
  EXPECT_EQ(Layout().GetStackHeightInPixels(), FittedHeight());
  std::vector<int> tabs;
  Server().CollectTabTypes(tabs);
  EXPECT_EQ(tabs, (std::vector<int>{kStackedTab}));
  EXPECT_FALSE(Server().OmitsTabFlag(kStackedTab));
  const std::string name = Server().GetDisplayName().ToUtf8();
  // Only the part from the first colon on is fixed. With no colon, substr would throw.
  EXPECT_EQ(name.substr(name.find(':')), ":StackedDisplayTypeProperty");
}

TEST_F(StackedPropertyTest, AHeightIsStoredAsAWholeNumberOfPixels) {
  Apply(Server(), kStackedTab, {{L"Auto Fit Stacks", L"false"}});
  // A fraction is refused with the range's message, the height kept.
  const int before = Layout().GetStackHeightInPixels();
  GetRecordingMessageManager().Clear();
  // 12.6 is neither rounded to 13 nor cut to 12; Apply reports failure and the old height stays.
  EXPECT_FALSE(Apply(Server(), kStackedTab, {{L"Stack Height", L"12.6"}}));
  EXPECT_EQ(Layout().GetStackHeightInPixels(), before);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45199});
  auto command = NewCommand();
  EXPECT_TRUE(Apply(Server(), kStackedTab, {{L"Stack Height", L"12"}}, command.get()));
  EXPECT_EQ(Layout().GetStackHeightInPixels(), 12);
  // Owner flag 5 stands for a changed height and flag 4 for the auto-fit switch, so an edit of one
  // must not set the other.
  EXPECT_TRUE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(5));
  EXPECT_FALSE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(4));
}

TEST_F(StackedPropertyTest, AHeightBelowTenPixelsIsRefusedAndKeepsTheHeight) {
  Apply(Server(), kStackedTab, {{L"Auto Fit Stacks", L"false"}});
  // A known height is stored first, so the check after the refusal cannot pass on some default.
  Apply(Server(), kStackedTab, {{L"Stack Height", L"40"}});
  GetRecordingMessageManager().Clear();
  Apply(Server(), kStackedTab, {{L"Stack Height", L"0"}});
  EXPECT_EQ(Layout().GetStackHeightInPixels(), 40);
  // A whole number that is too small gets a different message from the 45199 of a fraction.
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45147});
}

TEST_F(StackedPropertyTest, WithoutItsPlotTheServerHasNoLayoutSettingToEdit) {
  StackedDisplayTypeProperty orphan(m_doc.get(), nullptr);
  std::vector<MUndoableObject*> attributes;
  EXPECT_EQ(orphan.GetAttributesForEdit(attributes), 0);
  EXPECT_TRUE(diag::AssertSink::Has("pSLMA"));
}

TEST_F(StackedPropertyTest, WithoutAViewTheStoredHeightIsListed) {
  Apply(Server(), kStackedTab, {{L"Auto Fit Stacks", L"false"}});
  Apply(Server(), kStackedTab, {{L"Stack Height", L"33"}});
  // Auto-fit goes on again, and the 33 must survive that. With the view destroyed next there is no
  // fitted height to list, so the stored one has to appear.
  Apply(Server(), kStackedTab, {{L"Auto Fit Stacks", L"true"}});
  m_doc->GetActiveViewForEdit(true)->DestroyWindow();
  ASSERT_EQ(m_doc->GetActiveView(true), nullptr);
  PropList all(1);
  Server().GetProps(all, nullptr, kStackedTab, true);
  ASSERT_NE(all.FindProp(L"Stack Height"), nullptr);
  EXPECT_EQ(all.FindProp(L"Stack Height")->GetValueText(), AString(L"33"));
}

}  // namespace
