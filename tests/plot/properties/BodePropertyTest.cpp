// The Bode plot's display-type server (the "Bode" tab): the gain in decibels before the scroll
// bar rows, its owner flag only on a real change, and both settings edited in one batch.
#include <gtest/gtest.h>

#include <vector>

#include "PropertyTestFixture.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "properties/BodeDisplayTypeProperty.h"

namespace {

// Runs the Bode tab's property server against a plot document built on the fixture's owner. SetUp
// creates and initialises the document, and the tests then fetch the server through its
// display-type manager. An edit goes in as typed rows with a command. The tests read it back in
// two places: the stored gain setting, and the owner change flags recorded on that command, where
// bit 14 stands for a changed gain.
constexpr int kBodeTab = BodeDisplayTypeProperty::kBodeTab;

class BodePropertyTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a plot that
    // did not initialise.
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 20, "B", nullptr, &size));
  }
  CPlotPropertyServer& Server() {
    return dynamic_cast<CPlotPropertyServer&>(
        *m_doc->GetDisplayTypeManager()->GetDisplayTypeProperty());
  }
  bool GainInDB() {
    const BodeDisplayTypeAttribute* setting = nullptr;
    m_doc->GetDocAttribServer().GetAttrib(&setting, -1);
    // With no stored setting the gain counts as shown in decibels.
    return setting == nullptr || setting->GetShowGainInDB();
  }
  bool GainFlag(IVelmarCommand& command) {
    return Record(command)->GetOwnerChangeFlags(OwnerID()).test(14);
  }
};

TEST_F(BodePropertyTest, TheTabListsTheGainBeforeTheScrollBar) {
  const auto rows = List(Server(), kBodeTab);
  EXPECT_EQ(Names(*rows), (std::vector<AString>{L"GainIndB", L"X Scrollbar", L"Show X Scrollbar"}));
  EXPECT_EQ(rows->FindProp(L"GainIndB")->GetValueText(), AString(L"true"));
  EXPECT_EQ(rows->FindProp(L"GainIndB")->GetFlags().GetRaw(), 256u);
  EXPECT_EQ(Names(*List(Server(), 45127)), std::vector<AString>{});
  std::vector<int> tabs;
  Server().CollectTabTypes(tabs);
  EXPECT_EQ(tabs, (std::vector<int>{kBodeTab}));
  const std::string name = Server().GetDisplayName().ToUtf8();
  // Comparing from the colon on leaves out the text in front of it; a name without a colon would
  // make substr throw.
  EXPECT_EQ(name.substr(name.find(':')), ":BodeDisplayTypeProperty");
  std::vector<MUndoableObject*> attributes;
  EXPECT_EQ(Server().GetAttributesForEdit(attributes), 2);
  ASSERT_EQ(attributes.size(), 2u);
  EXPECT_NE(dynamic_cast<BodeDisplayTypeAttribute*>(attributes[0]), nullptr);
  EXPECT_NE(dynamic_cast<CartesianHorizScrollerRenderAttribute*>(attributes[1]), nullptr);
}

TEST_F(BodePropertyTest, OnlyARealGainChangeRaisesItsFlag) {
  // A command of its own per edit keeps one edit's flags out of the other's check.
  auto same = NewCommand();
  EXPECT_FALSE(Apply(Server(), kBodeTab, {{L"GainIndB", L"true"}}, same.get()));
  EXPECT_FALSE(GainFlag(*same));
  EXPECT_TRUE(GainInDB());

  auto off = NewCommand();
  EXPECT_TRUE(Apply(Server(), kBodeTab, {{L"GainIndB", L"false"}}, off.get()));
  EXPECT_TRUE(GainFlag(*off));
  EXPECT_FALSE(GainInDB());
  EXPECT_EQ(Value(Server(), kBodeTab, L"GainIndB"), AString(L"false"));
}

TEST_F(BodePropertyTest, GainAndScrollBarAreEditedInOneBatch) {
  auto command = NewCommand();
  EXPECT_TRUE(Apply(Server(), kBodeTab, {{L"GainIndB", L"false"}, {L"Show X Scrollbar", L"true"}},
                    command.get()));
  EXPECT_FALSE(GainInDB());
  EXPECT_TRUE(GainFlag(*command));
  EXPECT_TRUE(Record(*command)->GetOwnerChangeFlags(OwnerID()).test(9));
  EXPECT_EQ(Value(Server(), kBodeTab, L"Show X Scrollbar"), AString(L"true"));
  // The colour row appears once the scroll bar is shown; the first test's list, with the bar off,
  // lacks it.
  EXPECT_NE(List(Server(), kBodeTab)->FindProp(L"Thumb color"), nullptr);
}

}  // namespace
