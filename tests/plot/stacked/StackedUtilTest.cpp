// The stack id of a data source in a stack-type plot: stored as the named id "stacked.row",
// kept once set, assigned from the document's id server when missing.
#include <gtest/gtest.h>

#include <vector>

#include "PlotTestFixture.h"
#include "attributes/MapAttribute.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/names/IIDServer.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "stacked/StackedUtil.h"

namespace {

class StackedUtilTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
  }
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotAttributeServer& Server() { return Doc(*m_plot).GetDocAttribServer(); }
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(StackedUtilTest, ASourceWithoutTheNamedIdHasNoStack) {
  long stackID = 5;
  EXPECT_FALSE(StackedUtil::GetStackID(Server(), 70, stackID));
  EXPECT_EQ(stackID, id::invalidID);
  auto* other = new MapAttribute();
  other->SetIntValue(L"bode.subplot", 1);
  Server().SetAttrib(other, 71);
  EXPECT_FALSE(StackedUtil::GetStackID(Server(), 71, stackID));
}

// A row kept under a source (a damaged file's, of another row or of none) gives way to the row
// the source belongs to, and that is said.
TEST_F(StackedUtilTest, AStackIdOnceSetIsKeptAndAnotherRowReplacesItWithAMessage) {
  EXPECT_TRUE(StackedUtil::SetStackID(Server(), 72, 40));
  long stackID = id::invalidID;
  ASSERT_TRUE(StackedUtil::GetStackID(Server(), 72, stackID));
  EXPECT_EQ(stackID, 40);
  GetRecordingMessageManager().Clear();
  EXPECT_TRUE(StackedUtil::SetStackID(Server(), 72, 40));
  EXPECT_TRUE(GetRecordingMessageManager().GetMessageIDs().empty());
  EXPECT_TRUE(StackedUtil::SetStackID(Server(), 72, 41));
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181});
  ASSERT_TRUE(StackedUtil::GetStackID(Server(), 72, stackID));
  EXPECT_EQ(stackID, 41);
  EXPECT_FALSE(StackedUtil::SetStackID(Server(), 73, -1));
  EXPECT_TRUE(diag::AssertSink::Has("stackID >= 0 && \"stackID >= 0\""));
  EXPECT_FALSE(StackedUtil::GetStackID(Server(), 73, stackID));
}

TEST_F(StackedUtilTest, AMissingStackIdIsAssignedOnceFromTheIdServer) {
  const IPlotDoc& doc = Doc(*m_plot);
  IIDServer& ids = doc.GetDocIDServer();
  const long first = StackedUtil::GetOrAssignStackID(doc, 74, id::invalidID, ids);
  EXPECT_GE(first, 0);
  EXPECT_EQ(StackedUtil::GetOrAssignStackID(doc, 74, id::invalidID, ids), first);
  EXPECT_NE(StackedUtil::GetOrAssignStackID(doc, 75, id::invalidID, ids), first);
}

}  // namespace
