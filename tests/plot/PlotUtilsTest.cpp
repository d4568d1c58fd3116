// The plot's message poster: catalogue 15, kind 6, the arguments in order, the owner's place
// in the host when there is an owner, nothing without a message manager.
#include <vector>

#include "AttributeTestFixture.h"
#include "engine/PlotUtils.h"
#include "fakes/FakePlotOwner.h"
#include "kxface/message/DesktopMessage.h"

namespace {

using PlotUtilsTest = AttributeTest;

TEST_F(PlotUtilsTest, WithoutAnOwnerAPlainPlotMessageIsPosted) {
  // Severity, message id, item index, text arguments and owner, in that order, as the getters
  // below read them back.
  PlotUtils::PostMessage(1, 45142, -1, {AString(L"20"), AString(L"x")}, nullptr);
  const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
  ASSERT_NE(nullptr, message);
  // The cast has to fail: without an owner the message is not a DesktopMessage, the type that
  // holds a project and a design.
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

TEST_F(PlotUtilsTest, WithAnOwnerTheMessageCarriesItsPlaceInTheHost) {
  FakePlotOwner owner;
  PlotUtils::PostMessage(0, 45138, -1, {}, &owner);
  const auto* message =
      dynamic_cast<const DesktopMessage*>(GetRecordingMessageManager().GetLastMessage());
  // Null here means either that nothing was posted or that the message is of the plain kind.
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(0, message->GetSeverity());
  EXPECT_EQ(45138, message->GetMessageID());
  EXPECT_EQ(6, message->GetCode());
  IDesignEditorInstance* design = owner.GetDesignEditorInstance();
  EXPECT_EQ(design, message->GetDesignEditorInstance());
  EXPECT_EQ(design->GetProject(), message->GetProject());
  EXPECT_EQ(nullptr, message->GetEditor());
  EXPECT_EQ(owner.GetName(), message->GetItemName());
  EXPECT_EQ(0u, message->GetNumArgs());

  // The owner is still passed but has no design any more. The message stays a DesktopMessage and
  // only its project and design become null.
  owner.SetHasDesignEditorInstance(false);
  PlotUtils::PostMessage(1, 45131, -1, {}, &owner);
  // Fetched again because the second post is now the last message.
  message = dynamic_cast<const DesktopMessage*>(GetRecordingMessageManager().GetLastMessage());
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(nullptr, message->GetProject());
  EXPECT_EQ(nullptr, message->GetDesignEditorInstance());
}

TEST_F(PlotUtilsTest, WithoutAMessageManagerNothingIsPosted) {
  // Only the global pointer is cleared. The recording manager stays reachable through the fixture,
  // so its count of 0 shows that the post went nowhere.
  SetGlobalIMessageManager(nullptr);
  PlotUtils::PostMessage(1, 45147, -1, {AString(L"10")}, nullptr);  // no crash, no post
  EXPECT_EQ(0u, GetRecordingMessageManager().GetNumMessages());
}

}  // namespace
