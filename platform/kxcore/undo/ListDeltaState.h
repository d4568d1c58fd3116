#pragma once
// A reversible change of a std::list: records of (node, position, insert or remove), applied in
// order by RedoIt and undone in reverse order, each inverted, by UndoIt. Positions count from 0
// and are those the list has when the record is applied, so a record added after another sees
// the list as the earlier one left it.
//
// Ownership: a state made with ownsNodes deletes, when it is destroyed, every node that its
// records leave outside the list in their final condition: a removed node while the change
// stands, an inserted node once the change was undone. Each such node is deleted once, and a
// node that the records take out and put back (a move) is never deleted. Nodes must then be
// pointers to objects created with new. Destruction does not touch the list, so a state may
// outlive it.
//
// Hooks run before the list changes; the plain template's hooks do nothing.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <type_traits>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxcore/undo/VelmarDeltaState.h"

template <class T>
class ListDeltaState : public VelmarDeltaState {
 public:
  enum EListOp { kInsert = 0, kRemove = 1 };
  struct Record {
    T node;
    std::size_t nodePos;
    EListOp op;
    bool operator==(const Record&) const = default;
  };

  ListDeltaState(std::list<T>& srcList, bool ownsNodes, int changeDone = 0)
      : VelmarDeltaState(changeDone), m_srcList(srcList), m_ownsNodes(ownsNodes) {}
  ~ListDeltaState() override { DeleteOrphans(); }

  void AddRecord(T node, std::size_t nodePos, EListOp op) {
    m_records.push_back({node, nodePos, op});
  }
  void AddInsertRecord(T node, std::size_t nodePos) { AddRecord(node, nodePos, kInsert); }
  void AddRemoveRecord(T node, std::size_t nodePos) { AddRecord(node, nodePos, kRemove); }
  const std::vector<Record>& GetRecords() const { return m_records; }
  bool OwnsNodes() const { return m_ownsNodes; }

  void RedoIt() override {
    VelmarDeltaState::RedoIt();
    for (const Record& r : m_records) Apply(r.node, r.nodePos, r.op);
  }
  void UndoIt() override {
    VelmarDeltaState::UndoIt();
    for (auto r = m_records.rbegin(); r != m_records.rend(); ++r)
      Apply(r->node, r->nodePos, r->op == kInsert ? kRemove : kInsert);
  }
  bool IsEquivalent(const VelmarDeltaState* other) const override {
    auto* o = dynamic_cast<const ListDeltaState<T>*>(other);
    return o != nullptr && &o->m_srcList == &m_srcList && o->m_ownsNodes == m_ownsNodes &&
           o->m_records == m_records;
  }

 protected:
  virtual void PreInsertHook(T /*node*/) {}
  virtual void PreRemoveHook(T /*node*/) {}

 private:
  void Apply(T node, std::size_t nodePos, EListOp op) {
    if (op == kInsert) {
      PreInsertHook(node);
      KX_ASSERT(nodePos <= m_srcList.size());
      // A position past the end appends: the node is kept rather than lost.
      auto listIter =
          nodePos <= m_srcList.size() ? std::next(m_srcList.begin(), nodePos) : m_srcList.end();
      m_srcList.insert(listIter, node);
      return;
    }
    PreRemoveHook(node);
    KX_ASSERT(nodePos < m_srcList.size());
    auto listIter =
        nodePos < m_srcList.size() ? std::next(m_srcList.begin(), nodePos) : m_srcList.end();
    KX_ASSERT(listIter != m_srcList.end());
    if (listIter != m_srcList.end()) KX_ASSERT(node == (*listIter));
    // Never erase another node: fall back to the node's actual place, if it has one.
    if (listIter == m_srcList.end() || !(*listIter == node))
      listIter = std::find(m_srcList.begin(), m_srcList.end(), node);
    if (listIter != m_srcList.end()) m_srcList.erase(listIter);
  }

  void DeleteOrphans() {
    if constexpr (std::is_pointer_v<T>) {
      if (!m_ownsNodes || IsOwnershipReleased()) return;
      // Where each node ends: done, its last record decides; undone, its first one inverted.
      std::vector<T> order;
      std::map<T, bool> inList;
      const bool done = IsStateChangeDone();
      for (const Record& r : m_records) {
        auto it = inList.find(r.node);
        if (it == inList.end()) {
          order.push_back(r.node);
          inList[r.node] = done ? r.op == kInsert : r.op == kRemove;
        } else if (done) {
          it->second = r.op == kInsert;
        }
      }
      for (T node : order)
        if (!inList[node]) delete node;
    }
    m_records.clear();
  }

  std::list<T>& m_srcList;
  bool m_ownsNodes;
  std::vector<Record> m_records;
};
