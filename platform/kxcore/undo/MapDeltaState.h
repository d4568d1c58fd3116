#pragma once
// A reversible change of a std::map: the items the change inserts and the items it removes, by
// key. RedoIt takes every removed item out of the map and puts every inserted item in; UndoIt
// does the reverse. A key may be both removed and inserted (its value replaced).
//
// With a second map, items taken out of the map go into it and items put in leave it (the
// second map's holder owns them then). Without one, a state made to own its values deletes,
// when it is destroyed, the values left outside the map: the removed ones while the change
// stands, the inserted ones once it was undone; a value that is both removed and inserted (put
// back under another key) is never deleted. Destruction does not touch the maps.
#include <map>
#include <set>
#include <type_traits>

#include "kxcore/diag/Assert.h"
#include "kxcore/undo/VelmarDeltaState.h"

template <class K, class V>
class MapDeltaState : public VelmarDeltaState {
 public:
  using Map = std::map<K, V>;

  // srcMap must not be null.
  explicit MapDeltaState(Map* srcMap, int changeDone = 0)
      : VelmarDeltaState(changeDone), m_srcMap(*srcMap) {}
  ~MapDeltaState() override { DeleteOrphans(); }

  void SetSecondMap(Map* secondMap) { m_secondMap = secondMap; }
  void SetOwnsValues(bool owns) { m_ownsValues = owns; }
  bool OwnsValues() const { return m_ownsValues; }

  // Records one item the change inserts (inserted true) or removes. A key is recorded at most
  // once per kind; a second record of it is refused.
  bool RecordItem(const K& keyVal, V value, bool inserted) {
    Map& items = inserted ? m_insertedItems : m_removedItems;
    if (inserted) {
      KX_ASSERT(m_insertedItems.find(keyVal) == m_insertedItems.end());
    } else {
      KX_ASSERT(m_removedItems.find(keyVal) == m_removedItems.end());
    }
    return items.emplace(keyVal, value).second;
  }
  const Map& GetInsertedItems() const { return m_insertedItems; }
  const Map& GetRemovedItems() const { return m_removedItems; }

  void RedoIt() override {
    VelmarDeltaState::RedoIt();
    Apply(m_removedItems, m_insertedItems);
  }
  void UndoIt() override {
    VelmarDeltaState::UndoIt();
    Apply(m_insertedItems, m_removedItems);
  }
  bool IsEquivalent(const VelmarDeltaState* other) const override {
    auto* o = dynamic_cast<const MapDeltaState<K, V>*>(other);
    return o != nullptr && &o->m_srcMap == &m_srcMap && o->m_secondMap == m_secondMap &&
           o->m_insertedItems == m_insertedItems && o->m_removedItems == m_removedItems;
  }

 protected:
  Map* GetSourceMap() const { return &m_srcMap; }

 private:
  void Apply(const Map& takeOut, const Map& putIn) {
    for (const auto& [k, v] : takeOut) {
      auto it = m_srcMap.find(k);
      KX_ASSERT(m_srcMap.find(k) != m_srcMap.end());
      if (it == m_srcMap.end()) continue;
      if (m_secondMap != nullptr) (*m_secondMap)[k] = it->second;
      m_srcMap.erase(it);
    }
    for (const auto& [k, v] : putIn) {
      auto it = m_srcMap.find(k);
      KX_ASSERT(m_srcMap.find(k) == m_srcMap.end());
      // Never overwrite another value: it would be lost.
      if (it != m_srcMap.end()) continue;
      m_srcMap.emplace(k, v);
      if (m_secondMap != nullptr) m_secondMap->erase(k);
    }
  }

  void DeleteOrphans() {
    if constexpr (std::is_pointer_v<V>) {
      if (m_ownsValues && m_secondMap == nullptr && !IsOwnershipReleased()) {
        const bool done = IsStateChangeDone();
        const Map& out = done ? m_removedItems : m_insertedItems;
        const Map& in = done ? m_insertedItems : m_removedItems;
        std::set<V> kept, deleted;
        for (const auto& [k, v] : in) kept.insert(v);
        for (const auto& [k, v] : out)
          if (v != nullptr && !kept.count(v) && deleted.insert(v).second) delete v;
      }
    }
    m_insertedItems.clear();
    m_removedItems.clear();
  }

  Map& m_srcMap;
  Map* m_secondMap = nullptr;
  Map m_insertedItems;
  Map m_removedItems;
  bool m_ownsValues = false;
};
