#pragma once
// A map of named values saved as one function item named by the key, with a named value per
// entry in map order. Reading empties the map and takes every argument that holds a value of
// the map's type (the first of equal names wins); another argument is repaired with message
// 45181 and makes the result 1: it keeps its name with `damagedTakes` when one is given (so the
// plot saves back as many entries as it read), else it is left out. A missing item leaves the
// map as it was and answers 2 (thrown instead with exception request 1). Used with bool, int
// and id (long) values.
#include <map>
#include <optional>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/string/AString.h"

template <class V, class Compare>
io::ReadError DoDataExchangeMap(io::CBlock& block, bool reading, const AString& key,
                                std::map<AString, V, Compare>& map, io::TExcRq rq = 0,
                                std::optional<V> damagedTakes = std::nullopt) {
  if (!reading) {
    io::CBlockFuncPtr func(key);
    for (const auto& [name, value] : map)
      *func << io::CBlock_named_value(name, io::CBlock_value(value));
    block << func;
    return io::kReadOK;
  }
  io::CBlockFuncPtr func(key);
  block >> func;
  if (!block.Found()) {
    if (rq == 1) throw io::ReadError(io::kReadNotFound);
    return io::kReadNotFound;
  }
  io::CReadError result;
  map.clear();
  for (const auto& argument : *func) {
    V value{};
    if (argument == nullptr) {
      result += io::kReadNotTaken;
      continue;
    }
    if (!argument->GetValue(value)) {
      const auto* named = dynamic_cast<const io::CBlock_named_value*>(argument.get());
      const AString read = named ? SavedValueText(named->GetBlockValue()) : AString(L"?");
      PlotUtils::PostMessage(
          1, kSavedValueRepaired, -1,
          {argument->GetName(), read,
           damagedTakes ? SavedValueText(io::CBlock_value(*damagedTakes)) : AString(L"-")},
          nullptr);
      result += io::kReadNotTaken;
      if (damagedTakes) map.emplace(argument->GetName(), *damagedTakes);
      continue;
    }
    map.emplace(argument->GetName(), value);
  }
  return result;
}
