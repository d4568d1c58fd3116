/*
 * Lists a block's item names in stored order, for the block itself or a sub-block found by name.
 */
#include "support/SavedKeys.h"

#include <gtest/gtest.h>

#include "kxcore/string/AString.h"

std::vector<std::wstring> BlockKeys(const io::CBlock& block) {
  std::vector<std::wstring> keys;
  for (const auto& item : block) keys.push_back(item->GetName().str());
  return keys;
}

io::CBlock SubBlock(const io::CBlock& parent, const wchar_t* name) {
  io::CBlockPtr sub(name);
  parent >> sub;
  if (!parent.Found()) {
    ADD_FAILURE() << "no sub-block " << AString(name).ToUtf8();
    // ADD_FAILURE does not stop the test, so an empty block is returned and yields no keys.
    return io::CBlock(name);
  }
  return *sub;
}

std::vector<std::wstring> SavedKeys(const io::CBlock& parent, const wchar_t* name) {
  return BlockKeys(SubBlock(parent, name));
}
