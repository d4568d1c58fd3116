/*
 * Checks list and map delta states by recording changes, driving them with RedoIt and UndoIt, and
 * then destroying the state. The container shows whether a change was applied or taken back, and
 * the shared live-node counter shows who deleted what. An owning state deletes on destruction the
 * nodes its last step left outside the container, so the tests use inner scopes to fix when that
 * happens. Nodes left in the fixture's list are freed in TearDown, while tests with their own maps
 * free those nodes themselves.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/undo/CallBackListDeltaState.h"
#include "kxcore/undo/ListDeltaState.h"
#include "kxcore/undo/MapDeltaState.h"
#include "support/ProcessStateTest.h"

namespace {

// A heap node that counts how often instances die, so tests see "deleted exactly once".
struct Node {
  explicit Node(std::string n) : name(std::move(n)) { ++alive; }
  ~Node() { --alive; }
  std::string name;
  static inline int alive = 0;
};

using NodeList = std::list<Node*>;

std::vector<std::string> Names(const NodeList& list) {
  std::vector<std::string> out;
  for (Node* n : list) out.push_back(n->name);
  return out;
}

// Glues key and name together, so key 1 holding "a" gives "1a"; entries come out in ascending key
// order.
std::vector<std::string> Names(const std::map<long, Node*>& map) {
  std::vector<std::string> out;
  for (const auto& [k, v] : map) out.push_back(std::to_string(k) + v->name);
  return out;
}

class DeltaStateTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    // The counter is static and outlives a test, so a failure in one test would otherwise shift
    // the counts of the next.
    Node::alive = 0;
  }
  void TearDown() override {
    // States local to a test body are gone by now, so the list holds just the nodes they left in
    // it. A leak leaves the counter above zero, a second delete takes it below.
    for (Node* n : list) delete n;
    list.clear();
    EXPECT_EQ(Node::alive, 0) << "a node leaked or was deleted twice";
    ProcessStateTest::TearDown();
  }
  void Fill(std::initializer_list<const char*> names) {
    for (const char* n : names) list.push_back(new Node(n));
  }
  // There is no bounds check: i must be less than the list's size.
  Node* At(std::size_t i) { return *std::next(list.begin(), static_cast<long>(i)); }

  NodeList list;
};

TEST_F(DeltaStateTest, RemovingTwoSourcesOneStateEachUndoesInReverseOrder) {
  Fill({"a", "b", "c", "d", "e"});
  Node* b = At(1);
  Node* d = At(3);
  std::vector<std::unique_ptr<ListDeltaState<Node*>>> states;
  // The second removal is recorded at position 2: the list as the first one left it.
  for (auto [node, pos] : {std::pair{b, std::size_t{1}}, std::pair{d, std::size_t{2}}}) {
    auto s = std::make_unique<ListDeltaState<Node*>>(list, true);
    s->AddRemoveRecord(node, pos);
    s->RedoIt();
    EXPECT_TRUE(s->IsStateChangeDone());
    states.push_back(std::move(s));
  }
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c", "e"}));
  // Undo runs last to first because each position fits the list its own step saw: d returns at 2
  // in a, c, e, then b at 1. The other way round, b at 1 and then d at 2 would give a, b, d, c, e.
  states[1]->UndoIt();
  states[0]->UndoIt();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  states[0]->RedoIt();
  states[1]->RedoIt();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c", "e"}));
  states.clear();  // the removals stand: b and d are deleted here, once
  EXPECT_EQ(Node::alive, 3);
}

TEST_F(DeltaStateTest, OwnedOrphansAreDeletedOnceInEveryFinalCondition) {
  struct Case {
    const char* what;
    ListDeltaState<Node*>::EListOp op;
    bool undoAtEnd;
    bool owns;
    int aliveAfter;  // of "a", "b" and, for inserts, the new "x"
  };
  const Case cases[] = {
      {"insert that stands: the list keeps it", ListDeltaState<Node*>::kInsert, false, true, 3},
      {"insert undone: the orphan is deleted", ListDeltaState<Node*>::kInsert, true, true, 2},
      {"remove that stands: the orphan is deleted", ListDeltaState<Node*>::kRemove, false, true, 1},
      {"remove undone: back in the list", ListDeltaState<Node*>::kRemove, true, true, 2},
      {"not owning: nothing is deleted", ListDeltaState<Node*>::kRemove, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill({"a", "b"});
    Node* x = c.op == ListDeltaState<Node*>::kInsert ? new Node("x") : At(1);
    // A state that does not own leaves the removed node to the test, so its pointer is kept for
    // deletion below; otherwise this is null and the delete does nothing.
    Node* keep = c.owns ? nullptr : x;
    {
      ListDeltaState<Node*> s(list, c.owns);
      s.AddRecord(x, 1, c.op);
      s.RedoIt();
      s.UndoIt();
      // The extra round shows that ownership follows the last step, not how often the node went in
      // and out.
      s.RedoIt();
      if (c.undoAtEnd) s.UndoIt();
    }
    EXPECT_EQ(Node::alive, c.aliveAfter);
    delete keep;
    for (Node* n : list) delete n;
    list.clear();
    EXPECT_EQ(Node::alive, 0);
  }
}

TEST_F(DeltaStateTest, MovedNodeIsNeverDeletedAndAddedThenRemovedNodeOnce) {
  Fill({"a", "b", "c"});
  Node* c = At(2);
  {
    // Records apply in the order added: c leaves position 2, giving a, b, then enters at 0.
    // Although a standing remove record names c, it is in the list again, so the owning state must
    // spare it.
    ListDeltaState<Node*> move(list, true);
    move.AddRemoveRecord(c, 2);
    move.AddInsertRecord(c, 0);
    move.RedoIt();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "a", "b"}));
  }
  EXPECT_EQ(Node::alive, 3);
  Node* temp = new Node("t");
  {
    // The temporary node is outside the list both after redo and after undo, and two records name
    // it. The state must still delete it just once, bringing the count from 4 back to 3.
    ListDeltaState<Node*> both(list, true);
    both.AddInsertRecord(temp, 3);
    both.AddRemoveRecord(temp, 3);
    both.RedoIt();
    both.UndoIt();
  }
  EXPECT_EQ(Node::alive, 3);
}

TEST_F(DeltaStateTest, HooksRunBeforeTheListChanges) {
  Fill({"a", "b"});
  Node* x = new Node("x");
  std::vector<std::string> log;
  // The logged size proves the timing: 2 before x goes in, 3 while it is still there before the
  // undo. The hook also reads the name, so the node must still be alive.
  auto onInsert = [&](Node* n) {
    log.push_back("link " + n->name + " size " + std::to_string(list.size()));
  };
  auto onRemove = [&](Node* n) {
    log.push_back("unlink " + n->name + " size " + std::to_string(list.size()));
  };
  {
    CallBackListDeltaState<Node*> s(list, true, onInsert, onRemove);
    s.AddInsertRecord(x, 2);
    s.RedoIt();
    s.UndoIt();
  }  // undone insert: x is deleted by the state
  EXPECT_EQ(log, (std::vector<std::string>{"link x size 2", "unlink x size 3"}));
  // Without callbacks nothing is called and the state still works.
  Node* y = new Node("y");
  CallBackListDeltaState<Node*> plain(list, true, nullptr, nullptr);
  plain.AddInsertRecord(y, 0);
  plain.RedoIt();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"y", "a", "b"}));
}

TEST_F(DeltaStateTest, BadPositionsNeitherLoseNorEraseAnotherNode) {
  Fill({"a", "b", "c"});
  Node* x = new Node("x");
  ListDeltaState<Node*> s(list, true);
  s.AddInsertRecord(x, 7);      // past the end: appended, not lost
  s.AddRemoveRecord(At(0), 1);  // "a" is not at 1: "b" must stay
  // The insert gives a, b, c, x. The remove then finds b at position 1, reports the mismatch and
  // still takes out "a", which the state owns from then on.
  s.RedoIt();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "x"}));
  EXPECT_TRUE(diag::AssertSink::Has("nodePos <= m_srcList.size()"));
  EXPECT_TRUE(diag::AssertSink::Has("node == (*listIter)"));
}

TEST_F(DeltaStateTest, EquivalentStatesMakeTheSameChangeOnTheSameList) {
  Fill({"a"});
  NodeList other;
  // Nothing is applied and nothing is owned, so four states can name the same node. s3 differs
  // from s1 only in its list, s4 only in the kind of change.
  ListDeltaState<Node*> s1(list, false), s2(list, false), s3(other, false), s4(list, false);
  s1.AddRemoveRecord(At(0), 0);
  s2.AddRemoveRecord(At(0), 0);
  s3.AddRemoveRecord(At(0), 0);
  s4.AddInsertRecord(At(0), 0);
  EXPECT_TRUE(s1.IsEquivalent(&s2));
  EXPECT_FALSE(s1.IsEquivalent(&s3));
  EXPECT_FALSE(s1.IsEquivalent(&s4));
  EXPECT_FALSE(s1.IsEquivalent(nullptr));
}

TEST_F(DeltaStateTest, MapStateAppliesUndoesAndOwnsWhatItLeavesOut) {
  std::map<long, Node*> map{{1, new Node("a")}, {2, new Node("b")}};
  Node* b = map[2];
  Node* c = new Node("c");
  {
    MapDeltaState<long, Node*> s(&map);
    s.SetOwnsValues(true);
    // The last argument picks the change: false removes the key, true inserts it.
    EXPECT_TRUE(s.RecordItem(2, b, false));
    EXPECT_TRUE(s.RecordItem(3, c, true));
    EXPECT_FALSE(s.RecordItem(3, c, true));  // a key once per kind
    s.RedoIt();
    EXPECT_EQ(Names(map), (std::vector<std::string>{"1a", "3c"}));
    s.UndoIt();
    EXPECT_EQ(Names(map), (std::vector<std::string>{"1a", "2b"}));
    s.RedoIt();
  }  // done: b is deleted, c stays in the map
  EXPECT_EQ(Node::alive, 2);
  {
    // Re-keying (the same value removed under 3 and inserted under 4) never deletes it.
    MapDeltaState<long, Node*> rekey(&map);
    rekey.SetOwnsValues(true);
    rekey.RecordItem(3, c, false);
    rekey.RecordItem(4, c, true);
    rekey.RedoIt();
  }
  EXPECT_EQ(Names(map), (std::vector<std::string>{"1a", "4c"}));
  EXPECT_EQ(Node::alive, 2);
  // TearDown frees only the fixture's list, so nodes left in a local map must be deleted here or
  // its count check fails.
  for (auto& [k, v] : map) delete v;
}

TEST_F(DeltaStateTest, MapStateWithSecondMapHandsItemsOverAndDeletesNothing) {
  std::map<long, Node*> live{{1, new Node("a")}}, parked;
  Node* a = live[1];
  {
    MapDeltaState<long, Node*> s(&live);
    s.SetSecondMap(&parked);
    // Ownership is switched on to show that it does not matter here: the removed value lands in
    // the second map, so it is no orphan and outlives the state.
    s.SetOwnsValues(true);
    s.RecordItem(1, a, false);
    s.RedoIt();
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(parked.at(1), a);
    s.UndoIt();
    EXPECT_EQ(live.at(1), a);
    s.RedoIt();
  }
  EXPECT_EQ(Node::alive, 1);
  delete parked.at(1);
}

TEST_F(DeltaStateTest, MapStateNeverOverwritesAValueAlreadyThere) {
  std::map<long, Node*> map{{1, new Node("a")}};
  Node* intruder = new Node("x");
  {
    MapDeltaState<long, Node*> s(&map);
    s.RecordItem(1, intruder, true);
    s.RedoIt();
  }
  EXPECT_EQ(map.at(1)->name, "a");
  EXPECT_TRUE(diag::AssertSink::Has("m_srcMap.find(k) == m_srcMap.end()"));
  // Key 1 was taken, so the intruder never entered the map; the state was not told to own values,
  // which leaves both nodes to the test.
  delete intruder;
  delete map.at(1);
}

}  // namespace
