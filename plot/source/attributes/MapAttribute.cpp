/*
 * Keeps named booleans, integers and ids in three separate maps, so one name can stand in each of
 * them with its own value. The getters share one lookup, the id walkers serve renumbering, and
 * TagInt stores a single integer for an id through the attribute server.
 */
#include "attributes/MapAttribute.h"

#include <memory>

#include "attributes/MapExchange.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CReadError.h"
#include "plot/PlotAttributeServer.h"

namespace {

template <class Map, class V>
bool Lookup(const Map& map, const AString& name, V& value) {
  // Uses find rather than operator[], which would add an entry for a missing name.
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

void MapAttribute::ForEachIdValue(const std::function<void(long)>& visit) const {
  for (const auto& [name, value] : m_idMap) visit(value);
}

// Each value is replaced in place; names and entry count stay as they were.
void MapAttribute::MapIdValues(const std::function<long(long)>& map) {
  for (auto& [name, value] : m_idMap) value = map(value);
}

void MapAttribute::TagInt(PlotAttributeServer& server, long id, const AString& name, int value) {
  const MapAttribute* held = nullptr;
  int read = value;
  // With 3 held and 5 asked for, the message carries "3" and "5"; a missing name or an equal value
  // posts nothing.
  if (server.GetAttrib(&held, id) && held != nullptr && held->GetIntValue(name, read) &&
      read != value) {
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                           {name, AString::Format(L"%d", read), AString::Format(L"%d", value)},
                           nullptr);
  }
  auto tag = std::make_unique<MapAttribute>();
  tag->SetIntValue(name, value);
  // release() gives up ownership here, so tag is empty from now on.
  server.SetAttrib(tag.release(), id);
}

io::ReadError MapAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // No replacement is passed, so a damaged boolean is dropped, unlike the numbers below.
  err += DoDataExchangeMap(block, reading, L"BoolMap", m_boolMap);
  // A damaged number keeps its name, as zero or as no id: the kind that owns the name puts its
  // own value back when it tags the id again.
  err += DoDataExchangeMap(block, reading, L"IntMap", m_intMap, 0, std::optional<int>(0));
  err +=
      DoDataExchangeMap(block, reading, L"IdMap", m_idMap, 0, std::optional<long>(id::invalidID));
  return err;
}
