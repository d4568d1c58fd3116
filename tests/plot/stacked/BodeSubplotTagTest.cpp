// The role tag of a Bode plot's drawings and sources, and the axis stack names older projects'
// Bode settings are found by.
#include "PlotTestFixture.h"
#include "attributes/MapAttribute.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "stacked/BodeStackNames.h"
#include "stacked/BodeSubplotTag.h"

namespace {

// Checks how a role tag is written under an id in a plot document's attribute server and read back
// as a pair of magnitude and phase flags, and which stack names the Bode axes answer to. A plot is
// made afresh for each fixture test; the tests put attributes into its document directly or
// through Tag and then look at them through Read. The stack-name test needs no plot and so stands
// outside the fixture.
class BodeSubplotTagTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
  }
  void TearDown() override {
    // The plot was created on the fixture's owner, so it goes before the base class takes its own
    // state down.
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  std::pair<bool, bool> Read(long id) {
    // Both flags start true, so a false in the result proves that Read wrote it.
    bool magnitude = true, phase = true;
    BodeSubplotTag::Read(Doc(*m_plot), id, magnitude, phase);
    return {magnitude, phase};
  }
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(BodeSubplotTagTest, TagNamesOneRoleAndReplacesTheIdsMapAttribute) {
  PlotDoc& doc = Doc(*m_plot);
  auto* other = new MapAttribute();
  other->SetBoolValue(L"stacked.other", true);
  doc.GetDocAttribServer().SetAttrib(other, 40);

  BodeSubplotTag::Tag(doc, 40, BodeSubplotTag::kPhase);
  EXPECT_EQ(Read(40), std::make_pair(false, true));
  const MapAttribute* kept = nullptr;
  ASSERT_TRUE(doc.GetDocAttribServer().GetAttrib(&kept, 40));
  bool value = false;
  EXPECT_FALSE(kept->GetBoolValue(L"stacked.other", value)) << "the tag takes the id's place";

  BodeSubplotTag::Tag(doc, 40, BodeSubplotTag::kMagnitude);
  EXPECT_EQ(Read(40), std::make_pair(true, false));
}

TEST_F(BodeSubplotTagTest, ARoleReadFromAFileThatTheTagReplacesIsSaid) {
  PlotDoc& doc = Doc(*m_plot);
  auto* saved = new MapAttribute();
  // The largest 32-bit int is neither role. The message must carry it as text between the item's
  // name and the new role's 1.
  saved->SetIntValue(L"bode.subplot", 2147483647);
  doc.GetDocAttribServer().SetAttrib(saved, 43);
  // Cleared after the attribute is stored, so the ids checked below come from Tag alone.
  GetRecordingMessageManager().Clear();
  BodeSubplotTag::Tag(doc, 43, BodeSubplotTag::kPhase);
  EXPECT_EQ(Read(43), std::make_pair(false, true));
  ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181});
  EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
            (std::vector<AString>{L"bode.subplot", L"2147483647", L"1"}));
  // Tagging again with the same role, or an id without a role, says nothing.
  BodeSubplotTag::Tag(doc, 43, BodeSubplotTag::kPhase);
  BodeSubplotTag::Tag(doc, 44, BodeSubplotTag::kMagnitude);
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 1u);
}

TEST_F(BodeSubplotTagTest, AnIdWithoutTheItemHasNoRole) {
  PlotDoc& doc = Doc(*m_plot);
  EXPECT_EQ(Read(41), std::make_pair(false, false));
  auto* other = new MapAttribute();
  // Id 41 has no attribute at all, while 42 has a map attribute lacking the role item; both must
  // read as no role.
  other->SetIntValue(L"stacked.row", 0);
  doc.GetDocAttribServer().SetAttrib(other, 42);
  EXPECT_EQ(Read(42), std::make_pair(false, false));
}

TEST(BodeStackNames, XAxisIsThePhaseHalfs) {
  EXPECT_EQ(GetBodeMagYAxisStackName(), AString(L"BodeMag"));
  EXPECT_EQ(GetBodePhaseYAxisStackName(), AString(L"BodePhase"));
  EXPECT_EQ(GetBodeXAxisStackName(), AString(L"BodePhase"));
}

}  // namespace
