/*
 * Looks up, sets and exchanges column visibility, treating an unnamed column as shown.
 */
#include "attributes/ColumnShownMap.h"

#include "attributes/MapExchange.h"

bool IsColumnShownIn(const ColumnShownMap& map, const AString& column) {
  auto it = map.find(column);
  return it == map.end() || it->second;
}

bool& SetColumnShownIn(ColumnShownMap& map, bool shown, const AString& column) {
  // A new name is first inserted as false, then overwritten; the reference stays usable until that
  // entry is erased.
  bool& stored = map[column];
  stored = shown;
  return stored;
}

io::ReadError DoDataExchangeBoolMap(io::CBlock& block, bool reading, const AString& key,
                                    ColumnShownMap& map, io::TExcRq rq) {
  return DoDataExchangeMap(block, reading, key, map, rq);
}
