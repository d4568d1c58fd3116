#pragma once
// Shared set-up of the attribute tests: a clean assertion record and message manager, and
// helpers to look into blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"

class AttributeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    diag::AssertSink::Reset();
    ResetGlobalIMessageManager();
  }
  void TearDown() override {
    diag::AssertSink::Reset();
    ResetGlobalIMessageManager();
  }

  static std::vector<int> PostedIDs() { return GetRecordingMessageManager().GetMessageIDs(); }

  // The names of a block's items, in order.
  static std::vector<std::wstring> ItemNames(const io::CBlock& block) {
    std::vector<std::wstring> names;
    for (const auto& item : block) names.push_back(item->GetName().str());
    return names;
  }

  // The named sub-block (which must be there).
  static io::CBlock Sub(const io::CBlock& block, const wchar_t* name) {
    io::CBlockPtr sub(name);
    block >> sub;
    EXPECT_TRUE(block.Found()) << "no sub-block " << AString(name).ToUtf8();
    return *sub;
  }

  // A block through the text format and back, as a saved project carries it.
  static io::CBlock ThroughText(const io::CBlock& block) {
    io::CBlock back;
    EXPECT_EQ(0, io::CBlockText::Read(io::CBlockText::Write(block), back));
    return back;
  }
};
