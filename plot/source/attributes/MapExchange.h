#pragma once
// A map of named values saved as one function item named by the key, with a named value per
// entry in map order. Reading empties the map and takes every argument that holds a value of
// the map's type (the first of equal names wins); another argument is skipped with message
// 45181 and makes the result 1. A missing item leaves the map as it was and answers 2 (thrown
// instead with exception request 1). Used with bool, int and id (long) values.
#include <map>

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
                                std::map<AString, V, Compare>& map, io::TExcRq rq = 0) {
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
      // A damaged entry is left out, and that is said: the name takes its default.
      PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                             {argument->GetName(), AString(L"?"), AString(L"-")}, nullptr);
      result += io::kReadNotTaken;
      continue;
    }
    map.emplace(argument->GetName(), value);
  }
  return result;
}
