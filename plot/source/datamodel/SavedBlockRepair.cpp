/*
 * Recovers values that ended up directly before or after a sub-block instead of inside it. A
 * neighbour is copied in only if the expected block has its key and the read block lacks it, and
 * each copy is reported.
 */
#include "plot/SavedBlockRepair.h"

#include <cstddef>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_item.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/string/AString.h"

void TakeBackValuesBeside(const io::CBlock& parent, const io::CBlock& expected, io::CBlock& read) {
  std::size_t at = 0;
  while (at < parent.Size() &&
         !(parent.Item(at)->IsBlock() && parent.Item(at)->GetName() == read.GetName()))
    ++at;
  if (at == parent.Size()) return;
  // For a block at position 0, at - 1 wraps to the largest size_t, which Item also treats as past
  // the end.
  for (const std::size_t beside : {at - 1, at + 1}) {
    const io::CBlock_item* item = parent.Item(beside);  // null past either end
    if (item == nullptr || !item->IsValue()) continue;
    const auto* value = dynamic_cast<const io::CBlock_named_value*>(item);
    const AString& key = item->GetName();
    if (value == nullptr || expected.FindValue(key) == nullptr || read.FindValue(key) != nullptr)
      continue;
    read.AddValue(key, value->GetBlockValue());
    PostSavedValueRepaired(key, value->GetBlockValue(), AString(L"moved"));
  }
  read.ResetFound();
}
