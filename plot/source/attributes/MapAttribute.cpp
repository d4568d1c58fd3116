#include "attributes/MapAttribute.h"

#include "attributes/MapExchange.h"
#include "kxcore/io/CReadError.h"

namespace {

template <class Map, class V>
bool Lookup(const Map& map, const AString& name, V& value) {
  auto it = map.find(name);
  if (it == map.end()) return false;
  value = it->second;
  return true;
}

}  // namespace

MapAttribute::MapAttribute() = default;

MapAttribute::~MapAttribute() = default;

bool MapAttribute::GetBoolValue(const AString& name, bool& value) const {
  return Lookup(m_boolMap, name, value);
}

bool MapAttribute::GetIntValue(const AString& name, int& value) const {
  return Lookup(m_intMap, name, value);
}

bool MapAttribute::GetIdValue(const AString& name, long& value) const {
  return Lookup(m_idMap, name, value);
}

io::ReadError MapAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeMap(block, reading, L"BoolMap", m_boolMap);
  err += DoDataExchangeMap(block, reading, L"IntMap", m_intMap);
  err += DoDataExchangeMap(block, reading, L"IdMap", m_idMap);
  return err;
}
