/*
 * Posts messages through the process-wide message manager and reads them back from the recording
 * manager, which keeps them in posting order with their IDs, arguments and a shown mark. The
 * manager is reached through a global pointer that the last test swaps, clears and resets, so each
 * step there depends on the one before.
 */
#include <gtest/gtest.h>

#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/MessageManagerStrings.h"
#include "kxcore/message/VelmarMessage.h"
#include "support/ProcessStateTest.h"

namespace {

using MessageTest = ProcessStateTest;

TEST_F(MessageTest, MessageWithArgumentsIsPostedAndReadBack) {
  VelmarMessage msg(1, 15, 45113, -1, 6, MessageManagerStrings::kNullStr,
                    MessageManagerStrings::kNullStr, false);
  msg.AddArg(0, L"m1");
  msg.AddArg(1, L"The name is empty.");
  ASSERT_NE(GetGlobalIMessageManager(), nullptr);
  GetGlobalIMessageManager()->AddMessage(msg);
  // The second argument, false here, is what WasShown(1) reads back; the first post leaves it out
  // and counts as shown.
  GetGlobalIMessageManager()->AddMessage(VelmarMessage(0, 15, 45132, -1, 6), false);

  const MessageManager& rec = GetRecordingMessageManager();
  ASSERT_EQ(rec.GetNumMessages(), 2u);
  EXPECT_EQ(rec.GetMessageIDs(), (std::vector<int>{45113, 45132}));
  const VelmarMessage& first = rec.GetPostedMessage(0);
  EXPECT_EQ(first.GetSeverity(), 1);
  EXPECT_EQ(first.GetGroup(), 15);
  EXPECT_EQ(first.GetItemIndex(), -1);
  EXPECT_EQ(first.GetCode(), 6);
  EXPECT_FALSE(first.GetFlag());
  EXPECT_EQ(first.GetArgs(), (std::vector<AString>{L"m1", L"The name is empty."}));
  EXPECT_TRUE(rec.WasShown(0));
  EXPECT_FALSE(rec.WasShown(1));
  EXPECT_EQ(rec.GetLastMessage()->GetNumArgs(), 0u);
  // The manager kept its own copy: changing the original changes nothing posted.
  msg.AddArg(0, L"other");
  EXPECT_EQ(rec.GetPostedMessage(0).GetArg(0), AString(L"m1"));
}

TEST_F(MessageTest, ArgumentsFillGapsAndReplace) {
  VelmarMessage msg(0, 15, 45145, -1, 6);
  msg.AddArg(2, L"c");
  msg.AddArg(0, L"a");
  // Index 2 already holds "c", so this replaces it. Index 1 was never set and reads back as an
  // empty string.
  msg.AddArg(2, L"C");
  msg.AddArg(-1, L"ignored");
  EXPECT_EQ(msg.GetArgs(), (std::vector<AString>{L"a", L"", L"C"}));
  // An index past the end answers an empty string.
  EXPECT_EQ(msg.GetArg(7), AString());
}

TEST_F(MessageTest, ManagerCanBeAbsentOrReplacedAndIsReset) {
  struct Counting : IMessageManager {
    void AddMessage(const VelmarMessage&, bool) override { ++count; }
    int count = 0;
  } counting;
  // The counting object lives on this test's stack, so the global pointer must leave it before the
  // test returns.
  SetGlobalIMessageManager(&counting);
  GetGlobalIMessageManager()->AddMessage(VelmarMessage(0, 15, 1, -1, 6));
  EXPECT_EQ(counting.count, 1);
  SetGlobalIMessageManager(nullptr);
  EXPECT_EQ(GetGlobalIMessageManager(), nullptr);
  ResetGlobalIMessageManager();
  EXPECT_EQ(GetGlobalIMessageManager(), &GetRecordingMessageManager());
  // The one message went to the counting object, so the recording manager holds nothing.
  EXPECT_EQ(GetRecordingMessageManager().GetNumMessages(), 0u);
}

}  // namespace
