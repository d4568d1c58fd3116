#pragma once
// Shared set-up of the attribute tests: process-wide state put back around each test, the
// messages posted, and helpers to look into blocks.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/string/AString.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

class AttributeTest : public ProcessStateTest {
 protected:
  static std::vector<int> PostedIDs() { return GetRecordingMessageManager().GetMessageIDs(); }
  // The arguments of each message posted, in posting order.
  static std::vector<std::vector<AString>> PostedArgs() {
    const MessageManager& messages = GetRecordingMessageManager();
    std::vector<std::vector<AString>> args;
    for (std::size_t i = 0; i < messages.GetNumMessages(); ++i)
      args.push_back(messages.GetPostedMessage(i).GetArgs());
    return args;
  }

  // The saved-key helpers (support/SavedKeys.h) under the names the attribute tests use.
  static std::vector<std::wstring> ItemNames(const io::CBlock& block) { return BlockKeys(block); }
  static io::CBlock Sub(const io::CBlock& block, const wchar_t* name) {
    return SubBlock(block, name);
  }

  // A block through the text format and back, as a saved project carries it.
  static io::CBlock ThroughText(const io::CBlock& block) {
    io::CBlock back;
    EXPECT_EQ(0, io::CBlockText::Read(io::CBlockText::Write(block), back));
    return back;
  }
};
