// The plot-wide server of a digital waveform plot: the "Digital" tab (value text colour, scroll
// bar, stack heights per row kind, listed while auto-fit is off) and the "Grid" tab of the grid
// the rows share, their edits with the owner flags they record, and a plot whose manager is not
// the digital one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "PropertyTestFixture.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "digital/DigitalGridDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "properties/DigitalDisplayTypeProperty.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "support/samplekind/ScopedDigitalTestKind.h"

namespace {

// Builds a real PlotDoc while a ScopedDigitalTestKind is alive and drives the plot-wide property
// server against it. A test lists a tab's rows or applies typed name and value pairs, then reads
// the document's attributes back, so an edit is followed from its row text to the stored setting
// and to the flags on the command. Plot-wide attributes are looked up under ID -1, those of the
// shared grid under the ID of the grid's data source. The last test points a second server at the
// ordinary document that the base fixture made.
constexpr int kDigitalTab = DigitalDisplayTypeProperty::kDigitalTab;
constexpr int kGridTab = DigitalDisplayTypeProperty::kGridTab;

// Compared with the listed rows as a sequence, so the order counts as well as the spelling. There
// is no space before "Stack": the server matches these names exactly.
const std::vector<AString> kHeightRows = {L"AnalogStack Height", L"DigitalStack Height",
                                          L"EventStack Height", L"LiteralStack Height",
                                          L"EnumStack Height"};

class DigitalDisplayPropertyTest : public PropertyTest {
 protected:
  // The kind has to exist before the second document is built, since that document must come up
  // with the digital test manager. The fatal checks stop here if it does not, because the server's
  // construction dereferences the manager.
  void SetUp() override {
    PropertyTest::SetUp();
    // The base fixture's document is kept rather than replaced, as NonDigitalManagerHasNoGrid
    // needs a plot whose manager is not the digital one.
    m_plain = std::move(m_doc);
    m_kind = std::make_unique<ScopedDigitalTestKind>();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 24, "D", nullptr, &size));
    m_manager = dynamic_cast<DigitalTestDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    ASSERT_NE(m_manager->GetGridDataSource(), nullptr);
    m_server =
        std::make_unique<DigitalDisplayTypeProperty>(m_doc.get(), &m_manager->GetDigitalMediator());
  }
  // Releases in reverse order of construction: the server was given raw pointers to the document
  // and its mediator, and the document was built under the kind. The base fixture goes last
  // because both documents were made from its members.
  void TearDown() override {
    m_server.reset();
    m_doc.reset();
    m_kind.reset();
    m_plain.reset();
    PropertyTest::TearDown();
  }
  // The result is dereferenced without a null test, so the attribute must already exist under the
  // given ID.
  template <class T>
  const T& Attribute(long id) {
    const T* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, id);
    return *attribute;
  }
  long GridID() const { return m_manager->GetGridDataSource()->GetID(); }
  // The names after the last scroll bar row, where the stack rows begin.
  static std::vector<AString> StackRows(const PropList& list) {
    // The scroll bar rows in front are skipped rather than compared. If "Stack Layout" is missing,
    // find gives the end and the result is empty, so a comparison fails cleanly.
    std::vector<AString> names = Names(list);
    const auto at = std::find(names.begin(), names.end(), AString(L"Stack Layout"));
    return std::vector<AString>(at, names.end());
  }

  std::unique_ptr<PlotDoc> m_plain;
  std::unique_ptr<ScopedDigitalTestKind> m_kind;
  DigitalTestDisplayTypeManager* m_manager = nullptr;
  std::unique_ptr<DigitalDisplayTypeProperty> m_server;
};

TEST_F(DigitalDisplayPropertyTest, DigitalTabListsHeightsWhileAutoFitIsOff) {
  const auto list = List(*m_server, kDigitalTab);
  const std::vector<AString> names = Names(*list);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), L"Literal Forground");
  EXPECT_EQ(names[1], L"X Scrollbar");
  std::vector<AString> stack = {L"Stack Layout", L"Auto Fit Stacks"};
  stack.insert(stack.end(), kHeightRows.begin(), kHeightRows.end());
  EXPECT_EQ(StackRows(*list), stack);
  // The group rows "Stack Layout" here and "Border" on the grid tab carry raw flags 8, while the
  // height rows below carry 256.
  EXPECT_EQ(list->FindProp(L"Stack Layout")->GetFlags().GetRaw(), 8u);
  EXPECT_EQ(list->FindProp(L"Stack Layout")->GetKind(), 11);
  for (const AString& name : kHeightRows)
    EXPECT_EQ(list->FindProp(name)->GetFlags().GetRaw(), 256u) << name.ToUtf8();
  // The class defaults: analog 40, digital 30, event 20, literal 25, enum 30.
  EXPECT_EQ(list->FindProp(L"AnalogStack Height")->GetValueText(), L"40");
  EXPECT_EQ(list->FindProp(L"EventStack Height")->GetValueText(), L"20");
  EXPECT_EQ(list->FindProp(L"EnumStack Height")->GetValueText(), L"30");

  // Auto-fit on: the heights are gone unless everything is listed.
  auto command = NewCommand();
  EXPECT_TRUE(Apply(*m_server, kDigitalTab, {{L"Auto Fit Stacks", L"true"}}, command.get()));
  // Bit 4 goes with a layout edit: auto-fit is the only row changed under this command. The next
  // test adds a colour to its batch and expects bit 5 as well.
  EXPECT_TRUE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(4));
  EXPECT_TRUE(Attribute<CDigitalLayoutModeAttribute>(-1).GetAutoFitMode());
  EXPECT_EQ(StackRows(*List(*m_server, kDigitalTab)),
            (std::vector<AString>{L"Stack Layout", L"Auto Fit Stacks"}));
  PropList all(1);
  // The last argument asks for every row, so the five heights return although auto-fit is still
  // on.
  m_server->GetProps(all, nullptr, kDigitalTab, true);
  EXPECT_EQ(StackRows(all), stack);
}

TEST_F(DigitalDisplayPropertyTest, DigitalEditsStoreHeightsAndRecordFlags) {
  // A height is a whole number of pixels: a fraction is refused with the range's message.
  Apply(*m_server, kDigitalTab, {{L"Auto Fit Stacks", L"false"}});
  // Drops whatever the setup edit posted, so the exact comparison below sees only the message for
  // the fraction.
  GetRecordingMessageManager().Clear();
  auto fraction = NewCommand();
  EXPECT_FALSE(Apply(*m_server, kDigitalTab, {{L"EventStack Height", L"25.9"}}, fraction.get()));
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45199});
  auto command = NewCommand();
  // Three rows go through one command, touching two attributes: the colour lands in the digital
  // setting, auto-fit and the height in the layout. Both flags must therefore be on the same
  // record.
  EXPECT_TRUE(Apply(*m_server, kDigitalTab,
                    {{L"Literal Forground", L"255"},
                     {L"Auto Fit Stacks", L"false"},
                     {L"EventStack Height", L"25"}},
                    command.get()));
  const auto flags = Record(*command)->GetOwnerChangeFlags(OwnerID());
  EXPECT_TRUE(flags.test(4));
  EXPECT_TRUE(flags.test(5));
  EXPECT_EQ(Attribute<DigitalDisplayTypeAttribute>(-1).GetLiteralFGColor(), COLORREF{255});
  const auto& layout = Attribute<CDigitalLayoutModeAttribute>(-1);
  // Index 1 is the event height, now 25 instead of its default 20. Index 0 still holds 30, which
  // shows that editing one height leaves another alone.
  EXPECT_EQ(layout.GetStackHeight(1), 25);
  EXPECT_EQ(layout.GetStackHeight(0), 30);
  // The setting never holds a height the framework's check would refuse: the rows list it as
  // it was, with no check fired.
  bool created = false;
  CDigitalLayoutModeAttribute* edited = nullptr;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &edited, -1);
  // Goes to the attribute directly, past the row's own range check, to show that the setter itself
  // refuses 0.
  EXPECT_FALSE(edited->SetAnalogStackHeight(0));
  // Cleared after the refused call, so the check below covers only what listing the rows reports.
  diag::AssertSink::Reset();
  EXPECT_NE(List(*m_server, kDigitalTab)->FindProp(L"AnalogStack Height"), nullptr);
  EXPECT_FALSE(diag::AssertSink::Has("stackHt > 0"));
}

// Uses 0 as the sample value. The refusal has its own message, 45147, distinct from the 45199
// given for a fraction, and the default event height of 20 stays.
TEST_F(DigitalDisplayPropertyTest, AHeightBelowTenPixelsIsRefusedAndKeepsTheHeight) {
  Apply(*m_server, kDigitalTab, {{L"Auto Fit Stacks", L"false"}});
  GetRecordingMessageManager().Clear();
  Apply(*m_server, kDigitalTab, {{L"EventStack Height", L"0"}});
  EXPECT_EQ(Attribute<CDigitalLayoutModeAttribute>(-1).GetStackHeight(1), 20);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45147});
}

TEST_F(DigitalDisplayPropertyTest, ApplyRecognisesOnlyTheExactHeightNames) {
  bool created = false;
  CDigitalLayoutModeAttribute* layout = nullptr;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &layout, -1);
  // The rows are applied to a copy, so the document's own layout stays as it was.
  std::unique_ptr<CDigitalLayoutModeAttribute> clone(layout->CloneAttribute());
  PropList rows(1);
  // The first name has an extra space and must be ignored, so the event height stays 20 and not
  // 77. The second is exact and sets index 2, the literal height, to 66.
  m_server->AddIntNumberProp(rows, 77, L"Event Stack Height", kEditable);
  m_server->AddIntNumberProp(rows, 66, L"LiteralStack Height", kEditable);
  EXPECT_TRUE(m_server->ApplyToDigitalTabAttribute(nullptr, *clone, {&rows[0], &rows[1]}, nullptr,
                                                   OwnerID()));
  EXPECT_EQ(clone->GetStackHeight(1), 20);
  EXPECT_EQ(clone->GetStackHeight(2), 66);
  // With only the unknown name there is nothing to apply and the result is false; the call above
  // returned true because one of its two rows matched.
  EXPECT_FALSE(m_server->ApplyToDigitalTabAttribute(nullptr, *clone, {&rows[0]}, nullptr, 0));
}

TEST_F(DigitalDisplayPropertyTest, GridTabEditsTheSharedGrid) {
  const auto list = List(*m_server, kGridTab);
  EXPECT_EQ(Names(*list),
            (std::vector<AString>{L"Lines", L"Line Visibility", L"Line Color", L"Line Style",
                                  L"Border", L"Border Visibility", L"Border Color"}));
  EXPECT_EQ(list->FindProp(L"Border")->GetFlags().GetRaw(), 8u);
  EXPECT_EQ(list->FindProp(L"Line Style")->GetFlags().GetRaw(), 256u);
  EXPECT_TRUE(Apply(*m_server, kGridTab,
                    {{L"Line Visibility", L"false"},
                     {L"Border Visibility", L"false"},
                     {L"Line Color", L"65280"},
                     {L"Line Style", L"Dash"},
                     {L"Border Color", L"255"}}));
  // One batch is split over two attributes with the same ID: visibility goes to the description,
  // while colours and line style go to the render attribute.
  const auto& desc = Attribute<CartesianGridDescAttribute>(GridID());
  EXPECT_FALSE(desc.GetShowXMajor());
  EXPECT_FALSE(desc.GetShowBorder());
  const auto& render = Attribute<CartesianGridRenderAttribute>(GridID());
  EXPECT_EQ(render.GetMajorGrid().GetColor(), COLORREF{65280});
  // "Dash" is compared through its menu position, 4, so the row text and the menu have to agree on
  // the style.
  EXPECT_EQ(render.GetMajorGrid().GetStyle(), LineStyleFromMenuIndex(4));
  EXPECT_EQ(render.GetBorderColor(), COLORREF{255});
  // Every edited attribute: layout, digital setting, scroller (when any), and the grid's two.
  std::vector<MUndoableObject*> attributes;
  const int count = m_server->GetAttributesForEdit(attributes);
  EXPECT_EQ(count, static_cast<int>(attributes.size()));
  // Four without a scroller, five with one. The grid's render attribute comes last in either case.
  EXPECT_GE(count, 4);
  EXPECT_NE(dynamic_cast<CartesianGridRenderAttribute*>(attributes.back()), nullptr);
}

TEST_F(DigitalDisplayPropertyTest, TabsNameAndUnservedTabs) {
  std::vector<int> tabs;
  EXPECT_EQ(m_server->CollectTabTypes(tabs), 2);
  EXPECT_EQ(tabs, (std::vector<int>{kDigitalTab, kGridTab}));
  EXPECT_FALSE(m_server->OmitsTabFlag(kGridTab));
  const std::string name = m_server->GetDisplayName().ToUtf8();
  // Only the part from the first colon is compared, as the text before it is not fixed here.
  // Without a colon, find gives npos and substr throws, which fails the test.
  EXPECT_EQ(name.substr(name.find(':')), ":DigitalDisplayTypeProperty");
  diag::AssertSink::Reset();
  // 45121 is not among the tabs collected above. The list stays empty and a check with the text
  // "0" is recorded.
  EXPECT_EQ(List(*m_server, 45121)->size(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  // Another tab is not applied.
  std::unique_ptr<CartesianGridDescAttribute> desc(
      Attribute<CartesianGridDescAttribute>(GridID()).CloneAttribute());
  PropList rows(1);
  rows.AddCheckboxProp(L"Line Visibility", false, kEditable);
  // The row name and the attribute would fit the grid tab, so it is the tab number alone that
  // makes this edit refused.
  EXPECT_FALSE(
      m_server->ApplyToAttributeOfTabWithCommand(nullptr, *desc, {&rows[0]}, nullptr, 0, 45121));
  EXPECT_TRUE(desc->GetShowXMajor());
}

// Without a digital manager there is no grid to reach. The grid tab is empty, and the attributes
// for editing shrink to two, neither of them one of the grid's.
TEST_F(DigitalDisplayPropertyTest, NonDigitalManagerHasNoGrid) {
  DigitalDisplayTypeProperty server(m_plain.get(), nullptr);
  EXPECT_EQ(List(server, kGridTab)->size(), 0u);
  std::vector<MUndoableObject*> attributes;
  server.GetAttributesForEdit(attributes);
  for (MUndoableObject* attribute : attributes) {
    EXPECT_EQ(dynamic_cast<CartesianGridDescAttribute*>(attribute), nullptr);
    EXPECT_EQ(dynamic_cast<CartesianGridRenderAttribute*>(attribute), nullptr);
  }
  EXPECT_EQ(attributes.size(), 2u);
}

}  // namespace
