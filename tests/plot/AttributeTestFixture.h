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

// A saved item given as a damaged file holds it ("f64 nan"), the value the field then reads,
// and whether that is a repair (said with message 45181 naming the key, the read answering 1).
struct DamagedItem {
  const char* saved;
  double read;
  bool repaired;
};

// A key of an attribute A, the field it fills, and the items to read it from.
template <class A>
struct DamagedKey {
  const char* key;
  double (*field)(const A&);
  std::vector<DamagedItem> items;
};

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

  // The block saved with every item `key` given another type and value (`item`, as the text
  // format writes them: "f64 nan"), read back as a damaged file gives it.
  static io::CBlock WithItem(const io::CBlock& block, const std::string& key,
                             const std::string& item) {
    std::string text = io::CBlockText::Write(block);
    const std::string named = ". \"" + key + "\" ";
    std::size_t edits = 0;
    for (std::size_t at = text.find(named); at != std::string::npos;
         at = text.find(named, at + 1)) {
      const std::size_t value = at + named.size();
      text.replace(value, text.find('\n', value) - value, item);
      ++edits;
    }
    EXPECT_GT(edits, 0u) << key;
    io::CBlock back;
    EXPECT_EQ(0, io::CBlockText::Read(text, back)) << key << " " << item;
    return back;
  }

  // Reads each item of each key, in place of the key's item in `saved`, into an A that
  // `prepare` sets up, and expects the item's value, result and message; no check fires.
  template <class A, class Prepare>
  static void ExpectDamagedReads(const io::CBlock& saved, const std::vector<DamagedKey<A>>& keys,
                                 Prepare prepare) {
    MessageManager& messages = GetRecordingMessageManager();
    for (const DamagedKey<A>& k : keys) {
      for (const DamagedItem& item : k.items) {
        const std::string what = std::string(k.key) + " " + item.saved;
        A read;
        prepare(read);
        messages.Clear();
        io::CBlock damaged = WithItem(saved, k.key, item.saved);
        EXPECT_EQ(item.repaired ? 1 : 0, read.DoDataExchange(damaged, true)) << what;
        EXPECT_EQ(item.read, k.field(read)) << what;
        EXPECT_EQ(item.repaired ? std::vector<int>{45181} : std::vector<int>{},
                  messages.GetMessageIDs())
            << what;
        if (item.repaired && messages.GetLastMessage() != nullptr) {
          EXPECT_EQ(AString::FromUtf8(k.key), messages.GetLastMessage()->GetArgs().front()) << what;
        }
      }
    }
    EXPECT_EQ(0u, diag::AssertSink::Count());
  }
};
