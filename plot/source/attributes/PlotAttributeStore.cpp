#include "plot/PlotAttributeStore.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "attributes/MapAttribute.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/SavedAttributeRegistry.h"

using InnerMap = std::map<long, std::unique_ptr<IPlotAttribute>>;

struct PlotAttributeStore::TypeMap {
  // An attribute whose saved owner id cannot stand, waiting for the id that asks for its class.
  struct Stray {
    io::CBlock_value saved;
    VelmarTypeInfo type;
    std::unique_ptr<IPlotAttribute> attrib;
  };
  std::map<VelmarTypeInfo, InnerMap> classes;
  // In the saved order; lookups hand them out, so they change under const.
  std::vector<Stray> strays;
  // A settings block saved twice whole, read after `original`: one owner's settings repeated, or,
  // when the original's id does not stand, settings as alike as two owners' whose ids were both
  // damaged to one. Judged with the strays.
  struct Repeat {
    Stray copy;
    const IPlotAttribute* original;
  };
  std::vector<Repeat> repeats;
  // Classes whose attribute of the plot's id (-1) came from a file and has not been asked for
  // under that id yet.
  std::set<VelmarTypeInfo> unconfirmedPlotWide;
};

namespace {

const wchar_t kStoreMapName[] = L"PlotAttributeStoreMap";
const wchar_t kOwnerKey[] = L"DataSourceID";

// An owner id stands when it is the plot's (-1) or one the plot may have handed out.
bool IsOwnerID(long id) { return id == id::invalidID || (id >= id::initialID && id <= INT_MAX); }

// An entry of a damaged file's map that is no block is left out, and that is said.
void PostEntryLeftOut(const AString& name) {
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {name, AString(L"?"), AString(L"-")}, nullptr);
}

// Writes the classes in the order of the registry's rows, so saved files do not depend on
// the compiler's order of types. Inner is the store's owning map or a map of pointers to some
// of its attributes.
template <class Inner>
void WriteStoreMap(io::CBlock& parent, const std::map<VelmarTypeInfo, Inner>& classes) {
  std::vector<std::pair<int, const Inner*>> ordered;
  for (const auto& [type, inner] : classes) {
    // A class whose attributes all went has nothing to say, and an empty entry would not read
    // back as that class: it is not written.
    if (!inner.empty()) ordered.emplace_back(GetSavedAttribRow(type), &inner);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  io::CBlockPtr mapBlock(kStoreMapName);
  for (const auto& [row, inner] : ordered) {
    io::CBlockPtr mainItem(L"MainMapItem");
    for (const auto& [id, attrib] : *inner) {
      io::CBlockPtr subItem(L"SubMapItem");
      long dataSourceID = id;
      io::DoDataExchange(*subItem, false, L"DataSourceID", dataSourceID);
      attrib->DoDataExchange(*subItem, false);
      *mainItem << subItem;
    }
    *mapBlock << mainItem;
  }
  parent << mapBlock;
}

// Whether a block's name is that of a class of settings a store keeps.
bool IsSettingsClass(const AString& name) {
  return std::unique_ptr<IPlotAttribute>(CreateSavedAttribute(name)) != nullptr;
}

// The class of settings a class's entry of the map holds: the one most of its entries hold (of
// as many, the first). Each class is saved in an entry of its own, so a block of another class
// among them came from elsewhere in a damaged file. Empty when no entry holds a known class.
// A block of another sort among an entry's items, with no owner id (a font's block spliced in
// from elsewhere): it holds no owner's settings.
bool ForeignToEntry(const io::CBlock& subBlock) {
  return subBlock.FindValue(kOwnerKey) == nullptr && subBlock.GetName() != AString(L"SubMapItem");
}

AString ClassOfEntry(const io::CBlock& mainBlock) {
  std::vector<std::pair<AString, int>> counts;  // in the order first met
  for (const auto& subItem : mainBlock) {
    const io::CBlock* subBlock = subItem->AsBlock();
    if (subBlock == nullptr || ForeignToEntry(*subBlock)) continue;
    std::vector<AString> named;  // each class once per item
    for (const io::CBlock* inner : io::GetSubBlocks_G(*subBlock)) {
      const AString& name = inner->GetName();
      if (std::find(named.begin(), named.end(), name) != named.end() || !IsSettingsClass(name))
        continue;
      named.push_back(name);
      auto count = std::find_if(counts.begin(), counts.end(),
                                [&name](const auto& c) { return c.first == name; });
      if (count == counts.end())
        counts.emplace_back(name, 1);
      else
        ++count->second;
    }
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? AString() : most->first;
}

// An item of the map that holds the settings of more than one class (a block of another
// class's entry spliced or moved in beside its own) keeps one: the class of its entry where it
// holds it, else its first. The others are dropped, each said naming its class and the owner id
// read.
io::CBlock OneClassOfItem(const io::CBlock& subBlock, const AString& entryClass,
                          const io::CBlock_value& savedID) {
  std::vector<const io::CBlock*> classes;
  for (const io::CBlock* inner : io::GetSubBlocks_G(subBlock))
    if (IsSettingsClass(inner->GetName())) classes.push_back(inner);
  if (classes.size() < 2) return subBlock;
  const auto ownClass = std::find_if(classes.begin(), classes.end(), [&](const io::CBlock* b) {
    return b->GetName() == entryClass;
  });
  const io::CBlock* kept = ownClass != classes.end() ? *ownClass : classes.front();
  io::CBlock one(subBlock.GetName());
  for (const auto& item : subBlock) {
    const io::CBlock* inner = item->AsBlock();
    if (inner == nullptr || inner == kept ||
        std::find(classes.begin(), classes.end(), inner) == classes.end()) {
      one.Add(item->Clone());
      continue;
    }
    PostSavedValueRepaired(inner->GetName(), savedID, AString(L"dropped"));
  }
  return one;
}

}  // namespace

PlotAttributeStore::PlotAttributeStore() = default;

PlotAttributeStore::PlotAttributeStore(const PlotAttributeStore& other)
    : io::CStreamio_block_object(other) {
  CopyFrom(other);
}

PlotAttributeStore& PlotAttributeStore::operator=(const PlotAttributeStore& other) {
  if (this != &other) {
    io::CStreamio_block_object::operator=(other);
    Clear();
    CopyFrom(other);
  }
  return *this;
}

PlotAttributeStore::~PlotAttributeStore() { Clear(); }

void PlotAttributeStore::Clear() {
  if (!m_pMap) return;
  m_pMap->classes.clear();
  m_pMap->strays.clear();
  m_pMap->repeats.clear();
  m_pMap->unconfirmedPlotWide.clear();
}

void PlotAttributeStore::CopyFrom(const PlotAttributeStore& other) {
  if (!other.m_pMap) return;
  if (!m_pMap) m_pMap = std::make_unique<TypeMap>();
  for (const auto& [type, inner] : other.m_pMap->classes) {
    InnerMap& target = m_pMap->classes[type];
    for (const auto& [id, attrib] : inner) target[id].reset(attrib->CloneAttribute());
  }
  // Attributes set aside stay with the store read: a copy holds what has owners.
}

IPlotAttribute* PlotAttributeStore::FindAttrib(const std::type_info& type, long id) const {
  if (!m_pMap) return nullptr;
  const VelmarTypeInfo key(type);
  auto cls = m_pMap->classes.find(key);
  if (cls != m_pMap->classes.end()) {
    auto entry = cls->second.find(id);
    if (entry != cls->second.end()) {
      if (id == id::invalidID) m_pMap->unconfirmedPlotWide.erase(key);
      return entry->second.get();
    }
  }
  // Lookups are frequent; only a store read from a damaged file has anything to hand out.
  if (m_pMap->strays.empty() && m_pMap->unconfirmedPlotWide.empty()) return nullptr;
  return AdoptStray(key, id);
}

IPlotAttribute* PlotAttributeStore::AdoptStray(const VelmarTypeInfo& type, long id) const {
  std::vector<TypeMap::Stray>& strays = m_pMap->strays;
  auto ofType = [&type](const TypeMap::Stray& s) { return s.type == type; };
  // Of several set aside, none tells which source it was: they are dropped.
  if (std::count_if(strays.begin(), strays.end(), ofType) > 1) {
    for (const TypeMap::Stray& s : strays)
      if (s.type == type) PostSavedValueRepaired(kOwnerKey, s.saved, AString(L"-"));
    std::erase_if(strays, ofType);
    return nullptr;
  }
  auto stray = std::find_if(strays.begin(), strays.end(), ofType);
  io::CBlock_value saved;
  std::unique_ptr<IPlotAttribute> adopted;
  if (stray != strays.end()) {
    saved = stray->saved;
    adopted = std::move(stray->attrib);
    strays.erase(stray);
  } else if (id != id::invalidID && m_pMap->unconfirmedPlotWide.erase(type) != 0) {
    // A source asks for a class the file kept under the plot's id and the plot never asked
    // for: the id was damaged to -1, and the attribute is the source's.
    InnerMap& inner = m_pMap->classes[type];
    auto plotWide = inner.find(id::invalidID);
    if (plotWide == inner.end()) return nullptr;
    saved = io::CBlock_value(id::invalidID);
    adopted = std::move(plotWide->second);
    inner.erase(plotWide);
  } else {
    return nullptr;
  }
  PostSavedValueRepaired(kOwnerKey, saved, AString::Format(L"%ld", id));
  IPlotAttribute* result = adopted.get();
  m_pMap->classes[type].emplace(id, std::move(adopted));
  return result;
}

void PlotAttributeStore::DropStrays() const {
  if (!m_pMap) return;
  for (const TypeMap::Stray& stray : m_pMap->strays)
    PostSavedValueRepaired(kOwnerKey, stray.saved, AString(L"-"));
  m_pMap->strays.clear();
}

void PlotAttributeStore::JudgeReadOwners(long firstUnusedID, const MisplacedOwner& misplaced,
                                         const KeptUnderHostIDs& underHostIDs) {
  if (!m_pMap) return;
  for (auto& [type, inner] : m_pMap->classes) {
    const InnerMap& holders = inner;
    const std::function<bool(long)> holds = [&holders](long id) { return holders.contains(id); };
    for (auto it = inner.lower_bound(id::initialID); it != inner.end();) {
      const bool bounded = !(underHostIDs && underHostIDs(*it->second));
      if ((it->first < firstUnusedID || !bounded) &&
          !(misplaced && misplaced(*it->second, it->first, holds))) {
        ++it;
        continue;
      }
      m_pMap->strays.push_back(
          {.saved = io::CBlock_value(it->first), .type = type, .attrib = std::move(it->second)});
      it = inner.erase(it);
    }
    if (inner.contains(id::invalidID)) m_pMap->unconfirmedPlotWide.insert(type);
  }
  std::erase_if(m_pMap->classes, [](const auto& entry) { return entry.second.empty(); });
}

void PlotAttributeStore::HandOutStrays(const OwnerCandidates& candidatesOf) {
  if (!m_pMap) return;
  TypeMap& map = *m_pMap;
  // A block of a class the plot never owns read under the plot's id had its owner id damaged
  // to it. The plot's id sorts first, so it was the first of its class saved.
  for (auto& [type, inner] : map.classes) {
    auto plotWide = inner.find(id::invalidID);
    if (plotWide == inner.end() || candidatesOf(*plotWide->second).empty()) continue;
    auto firstOfType = std::find_if(map.strays.begin(), map.strays.end(),
                                    [&type](const TypeMap::Stray& s) { return s.type == type; });
    map.strays.insert(firstOfType, {.saved = io::CBlock_value(id::invalidID),
                                    .type = type,
                                    .attrib = std::move(plotWide->second)});
    inner.erase(plotWide);
    map.unconfirmedPlotWide.erase(type);
  }
  // A repeat of settings that stand at their id is dropped; one of settings set aside goes
  // with them, as the second owner's.
  for (TypeMap::Repeat& repeat : map.repeats) {
    const auto original = std::find_if(
        map.strays.begin(), map.strays.end(),
        [&repeat](const TypeMap::Stray& s) { return s.attrib.get() == repeat.original; });
    if (original == map.strays.end())
      PostSavedValueRepaired(kOwnerKey, repeat.copy.saved, AString(L"dropped"));
    else
      map.strays.insert(original + 1, std::move(repeat.copy));
  }
  map.repeats.clear();
  std::vector<std::vector<std::vector<long>>> candidates;
  candidates.reserve(map.strays.size());
  for (const TypeMap::Stray& stray : map.strays) candidates.push_back(candidatesOf(*stray.attrib));
  // The strays of one class with one list of candidates, in the saved order, go together.
  std::vector<bool> grouped(map.strays.size(), false);
  for (std::size_t first = 0; first < map.strays.size(); ++first) {
    if (grouped[first] || candidates[first].empty()) continue;
    const VelmarTypeInfo type = map.strays[first].type;
    std::vector<std::size_t> group;
    for (std::size_t i = first; i < map.strays.size(); ++i) {
      if (grouped[i] || map.strays[i].type != type || candidates[i] != candidates[first]) continue;
      grouped[i] = true;
      group.push_back(i);
    }
    InnerMap& inner = map.classes[type];
    std::vector<long> free;
    for (const std::vector<long>& list : candidates[first]) {
      free.clear();
      for (long id : list)
        if (!inner.contains(id)) free.push_back(id);
      if (free.size() == group.size()) break;
    }
    if (free.size() != group.size()) continue;
    for (std::size_t k = 0; k < group.size(); ++k) {
      TypeMap::Stray& stray = map.strays[group[k]];
      PostSavedValueRepaired(kOwnerKey, stray.saved, AString::Format(L"%ld", free[k]));
      inner.emplace(free[k], std::move(stray.attrib));
    }
  }
  std::erase_if(map.strays, [](const TypeMap::Stray& s) { return s.attrib == nullptr; });
  std::erase_if(map.classes, [](const auto& entry) { return entry.second.empty(); });
}

void PlotAttributeStore::MoveDocSettingsTo(PlotAttributeStore& doc) {
  if (!m_pMap) return;
  for (auto& [type, inner] : m_pMap->classes) {
    for (auto it = inner.begin(); it != inner.end();) {
      if (it->second->IsViewAttribute()) {
        ++it;
        continue;
      }
      if (!doc.m_pMap) doc.m_pMap = std::make_unique<TypeMap>();
      const AString name = it->second->GetItemName();
      const bool moved =
          doc.m_pMap->classes[type].try_emplace(it->first, std::move(it->second)).second;
      PostSavedValueRepaired(name, io::CBlock_value(it->first),
                             AString(moved ? L"moved" : L"dropped"));
      it = inner.erase(it);
    }
  }
  std::erase_if(m_pMap->classes, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(m_pMap->strays, [](const TypeMap::Stray& stray) {
    if (stray.attrib->IsViewAttribute()) return false;
    PostSavedValueRepaired(stray.attrib->GetItemName(), stray.saved, AString(L"dropped"));
    return true;
  });
}

bool PlotAttributeStore::SetAttribOfType(const std::type_info& type, IPlotAttribute* attrib,
                                         long id) {
  if (attrib == nullptr) {
    KX_ASSERT(!ACHAR("Ignoring null attributes"));
    return false;
  }
  if (!m_pMap) m_pMap = std::make_unique<TypeMap>();
  // An id that sets a class it has none of takes the one set aside first, as a lookup does.
  FindAttrib(type, id);
  InnerMap& inner = m_pMap->classes[VelmarTypeInfo(type)];
  auto entry = inner.find(id);
  if (entry == inner.end()) {
    inner.emplace(id, std::unique_ptr<IPlotAttribute>(attrib));
  } else if (entry->second.get() != attrib) {
    // The stored object takes the value; the given one is the store's and goes.
    const std::unique_ptr<IPlotAttribute> given(attrib);
    entry->second->Assign(given.get());
  }
  return true;
}

bool PlotAttributeStore::RemoveAttribOfType(const std::type_info& type, long id) {
  if (!m_pMap) return false;
  auto cls = m_pMap->classes.find(VelmarTypeInfo(type));
  if (cls == m_pMap->classes.end() || cls->second.erase(id) == 0) return false;
  if (cls->second.empty()) m_pMap->classes.erase(cls);
  return true;
}

int PlotAttributeStore::RemoveAllAttribsOfType(const std::type_info& type,
                                               const std::function<bool(long)>& mayOwn) {
  if (!m_pMap) return 0;
  const VelmarTypeInfo key(type);
  m_pMap->unconfirmedPlotWide.erase(key);
  auto cls = m_pMap->classes.find(key);
  if (mayOwn && cls != m_pMap->classes.end())
    for (const auto& [id, attrib] : cls->second)
      if (!mayOwn(id)) PostSavedValueRepaired(kOwnerKey, io::CBlock_value(id), AString(L"-"));
  std::erase_if(m_pMap->strays, [&](const TypeMap::Stray& s) {
    if (s.type != key) return false;
    if (mayOwn) PostSavedValueRepaired(kOwnerKey, s.saved, AString(L"-"));
    return true;
  });
  if (cls == m_pMap->classes.end()) return 0;
  const int count = static_cast<int>(cls->second.size());
  m_pMap->classes.erase(cls);
  return count;
}

void PlotAttributeStore::ClearAllAttribsForID(long id) {
  if (!m_pMap) return;
  for (auto& [type, inner] : m_pMap->classes) {
    auto entry = inner.find(id);
    if (entry == inner.end()) continue;
    inner.erase(entry);
  }
}

void PlotAttributeStore::MoveAttribsForID(long id, PlotAttributeStore& to) {
  if (!m_pMap || &to == this) return;
  for (auto cls = m_pMap->classes.begin(); cls != m_pMap->classes.end();) {
    auto entry = cls->second.find(id);
    if (entry != cls->second.end()) {
      if (!to.m_pMap) to.m_pMap = std::make_unique<TypeMap>();
      InnerMap& target = to.m_pMap->classes[cls->first];
      auto kept = target.find(id);
      if (kept == target.end())
        target.emplace(id, std::move(entry->second));
      else
        kept->second->Assign(entry->second.get());
      cls->second.erase(entry);
    }
    cls = cls->second.empty() ? m_pMap->classes.erase(cls) : std::next(cls);
  }
}

void PlotAttributeStore::MoveAttribsOfOwners(const std::map<long, std::set<VelmarTypeInfo>>& owners,
                                             PlotAttributeStore& to) {
  if (!m_pMap || &to == this) return;
  for (const auto& [id, types] : owners) {
    for (const VelmarTypeInfo& type : types) {
      auto cls = m_pMap->classes.find(type);
      if (cls == m_pMap->classes.end()) continue;
      auto entry = cls->second.find(id);
      if (entry == cls->second.end()) continue;
      if (!to.m_pMap) to.m_pMap = std::make_unique<TypeMap>();
      if (!to.m_pMap->classes[type].try_emplace(id, std::move(entry->second)).second) continue;
      cls->second.erase(entry);
      if (cls->second.empty()) m_pMap->classes.erase(cls);
    }
  }
}

bool PlotAttributeStore::IsEmpty() const {
  return !m_pMap || (m_pMap->classes.empty() && m_pMap->strays.empty());
}

void PlotAttributeStore::CloneAttribsForID(long sourceID, long targetID) {
  if (sourceID == targetID) {
    KX_FAIL("Cloning the attributes of an id onto the same id");
    return;
  }
  if (!m_pMap) return;
  for (auto& [type, inner] : m_pMap->classes) {
    auto source = inner.find(sourceID);
    if (source == inner.end()) continue;
    auto target = inner.find(targetID);
    if (target == inner.end()) {
      inner.emplace(targetID, std::unique_ptr<IPlotAttribute>(source->second->CloneAttribute()));
    } else if (typeid(*target->second) == typeid(*source->second)) {
      // The stored object takes the copy's value, so pointers to it stay valid.
      target->second->Assign(source->second.get());
    } else {
      target->second.reset(source->second->CloneAttribute());
    }
  }
}

void PlotAttributeStore::UpdateReferredIDs(const IPlotTracePasteContext* context) {
  if (!m_pMap || context == nullptr) return;
  for (auto& [type, inner] : m_pMap->classes) {
    InnerMap renumbered;
    // Ascending: the lower old id claims a new id first; the losers stay behind in the old
    // map and go with it.
    for (auto& [id, attrib] : inner) renumbered.try_emplace(context->MapID(id), std::move(attrib));
    inner.swap(renumbered);
    for (auto& [id, attrib] : inner) {
      if (auto* named = dynamic_cast<MapAttribute*>(attrib.get()))
        named->MapIdValues([context](long value) { return context->MapID(value); });
    }
  }
}

void PlotAttributeStore::GetReferredIdValues(std::set<long>& ids) const {
  if (!m_pMap) return;
  for (const auto& [type, inner] : m_pMap->classes) {
    for (const auto& [id, attrib] : inner) {
      if (const auto* named = dynamic_cast<const MapAttribute*>(attrib.get()))
        named->ForEachIdValue([&ids](long value) { ids.insert(value); });
    }
  }
}

void PlotAttributeStore::GetOwners(std::map<long, std::set<VelmarTypeInfo>>& owners) const {
  if (!m_pMap) return;
  for (const auto& [type, inner] : m_pMap->classes) {
    for (const auto& [id, attrib] : inner) owners[id].insert(type);
  }
}

int PlotAttributeStore::WriteAttribsOfIDs(io::CBlock& block, const std::vector<long>& ids) {
  std::map<VelmarTypeInfo, std::map<long, IPlotAttribute*>> collected;  // not owning
  if (m_pMap) {
    for (const auto& [type, inner] : m_pMap->classes) {
      for (const auto& [id, attrib] : inner) {
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) collected[type][id] = attrib.get();
      }
    }
  }
  const auto* pAttributeStore = &collected;
  KX_ASSERT(pAttributeStore->size() > 0);
  WriteStoreMap(block, collected);
  return io::kReadOK;
}

int PlotAttributeStore::PasteAttribs(const io::CBlock& block) {
  io::CBlockPtr mapBlock(kStoreMapName);
  block >> mapBlock;
  if (!block.Found()) {
    block.ResetFound(false);
    return io::kReadOK;
  }
  return ReadStoreMap(*mapBlock);
}

io::ReadError PlotAttributeStore::ReadStoreMap(const io::CBlock& mapBlock) {
  if (!m_pMap) m_pMap = std::make_unique<TypeMap>();
  io::CReadError total;
  std::vector<std::pair<const io::CBlock*, const IPlotAttribute*>> seen;  // the blocks read
  // The attributes in the saved order, with their saved owner ids.
  struct ReadItem {
    io::CBlock_value saved;
    VelmarTypeInfo type;
    long id;
    std::unique_ptr<IPlotAttribute> attrib;
    bool stray = false;       // its owner id does not stand, or another of its entry's has it
    bool outOfEntry = false;  // of another class than its entry's
  };
  std::vector<ReadItem> items;
  for (const auto& mainItem : mapBlock) {
    const io::CBlock* mainBlock = mainItem->AsBlock();
    if (mainBlock == nullptr) {
      PostEntryLeftOut(mainItem->GetName());
      continue;
    }
    const AString entryClass = ClassOfEntry(*mainBlock);
    const std::size_t firstOfEntry = items.size();
    std::map<std::pair<VelmarTypeInfo, long>, int> holders;  // of each owner id that stands
    io::CReadError record;
    for (const auto& subItem : *mainBlock) {
      const io::CBlock* subBlock = subItem->AsBlock();
      if (subBlock == nullptr || ForeignToEntry(*subBlock)) {
        PostEntryLeftOut(subItem->GetName());
        continue;
      }
      const io::CBlock_named_value* savedID = subBlock->FindValue(kOwnerKey);
      long id = id::invalidID;
      const bool stands = savedID != nullptr && savedID->GetValue(id) && IsOwnerID(id);
      const io::CBlock_value saved =
          savedID ? savedID->GetBlockValue() : io::CBlock_value(AString(L"?"));
      io::CBlock itemBlock = OneClassOfItem(*subBlock, entryClass, saved);
      std::unique_ptr<IPlotAttribute> attrib(ReadSavedAttribute(itemBlock, record));
      if (attrib == nullptr) continue;
      const VelmarTypeInfo type = GetSavedAttribType(*attrib);
      const auto original = std::find_if(
          seen.begin(), seen.end(), [subBlock](const auto& s) { return *s.first == *subBlock; });
      if (original != seen.end()) {
        m_pMap->repeats.push_back(
            {.copy = {.saved = saved, .type = type, .attrib = std::move(attrib)},
             .original = original->second});
        continue;
      }
      seen.emplace_back(subBlock, attrib.get());
      if (stands) ++holders[{type, id}];
      const bool outOfEntry = !entryClass.IsEmpty() && attrib->GetItemName() != entryClass;
      items.push_back({.saved = saved,
                       .type = type,
                       .id = stands ? id : LONG_MIN,
                       .attrib = std::move(attrib),
                       .stray = !stands,
                       .outOfEntry = outOfEntry});
    }
    // Settings are saved in ascending owner order. Of two of one class and owner apart in the
    // entry, the one out of that order had its owner id damaged to the other's: the other
    // stands, and the damaged one is set aside for the item that lacks it.
    auto outOfOrder = [&items, firstOfEntry](std::size_t at) {
      auto before = [&items](std::size_t a, std::size_t b) {
        return items[a].id == LONG_MIN || items[b].id == LONG_MIN || items[a].id < items[b].id;
      };
      return (at > firstOfEntry && !before(at - 1, at)) ||
             (at + 1 < items.size() && !before(at, at + 1));
    };
    std::vector<bool> standsAlone(items.size(), false);
    for (std::size_t a = firstOfEntry; a < items.size(); ++a) {
      const auto shared = holders.find({items[a].type, items[a].id});
      if (shared == holders.end() || shared->second != 2) continue;
      std::size_t b = a + 1;
      while (b < items.size() && (items[b].type != items[a].type || items[b].id != items[a].id))
        ++b;
      if (b >= items.size() || b == a + 1) continue;
      const bool aOut = outOfOrder(a);
      const bool bOut = outOfOrder(b);
      if (aOut != bOut) standsAlone[aOut ? b : a] = true;
    }
    for (std::size_t i = firstOfEntry; i < items.size(); ++i)
      items[i].stray =
          items[i].stray || (holders[{items[i].type, items[i].id}] > 1 && !standsAlone[i]);
    total += record;
  }
  // Each read attribute is filed under its own saved type, not under the type of its entry:
  // in a well-formed map all of an entry are of one type and both agree. Those in their own
  // class's entry first: where the store already holds an attribute of that type and id (an
  // entry of the class saved twice, or settings of another class among an entry's), the one
  // held stays and the other is dropped, said naming its class. Settings of another class
  // kept (the next save files them in their own class's entry) are said too.
  for (const bool outOfEntry : {false, true}) {
    for (ReadItem& item : items) {
      if (item.outOfEntry != outOfEntry || item.attrib == nullptr) continue;
      if (item.stray) {
        // Its owner is judged with the other strays; that it stood out of its entry is said.
        if (outOfEntry)
          PostSavedValueRepaired(item.attrib->GetItemName(), item.saved, AString(L"moved"));
        m_pMap->strays.push_back(
            {.saved = item.saved, .type = item.type, .attrib = std::move(item.attrib)});
        continue;
      }
      const AString name = item.attrib->GetItemName();
      const bool placed =
          m_pMap->classes[item.type].try_emplace(item.id, std::move(item.attrib)).second;
      if (!placed || outOfEntry)
        PostSavedValueRepaired(name, item.saved, AString(placed ? L"moved" : L"dropped"));
    }
  }
  return total;
}

PlotAttributeStore* PlotAttributeStore::CreateFromBlock(const io::CBlock& block,
                                                        io::CReadError& record) {
  auto store = std::make_unique<PlotAttributeStore>();
  if (store->Read(block) == io::kReadFailed) {
    record += io::kReadFailed;
    return nullptr;
  }
  return store.release();
}

AString PlotAttributeStore::GetItemName() const { return AString(L"PlotAttributeStore"); }

io::ReadError PlotAttributeStore::DoDataExchange(io::CBlock& block, bool reading) {
  if (!reading) {
    DropStrays();
    static const std::map<VelmarTypeInfo, InnerMap> kEmpty;
    WriteStoreMap(block, m_pMap ? m_pMap->classes : kEmpty);
    return io::kReadOK;
  }
  return PasteAttribs(block);
}
