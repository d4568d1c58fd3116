/*
 * Compares a block by content with each one remembered so far; only the first of equal blocks is
 * remembered, and a later one is reported and dropped.
 */
#include "datamodel/SavedRepeats.h"

#include <algorithm>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"

bool SavedRepeats::Drops(const io::CBlock& block, const io::CBlock& holder, const AString& idKey) {
  const bool repeats = std::any_of(m_seen.begin(), m_seen.end(),
                                   [&block](const io::CBlock* seen) { return *seen == block; });
  if (!repeats) {
    m_seen.push_back(&block);
    return false;
  }
  // With no id saved, the message shows "-" instead.
  const io::CBlock_named_value* id = holder.FindValue(idKey);
  PostSavedValueRepaired(idKey, id ? id->GetBlockValue() : io::CBlock_value(AString(L"-")),
                         AString(L"dropped"));
  return true;
}
