#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandInfo.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/undo/ListDeltaState.h"
#include "kxcore/undo/MUndoableObject.h"
#include "support/ProcessStateTest.h"

namespace {

struct Item {
  explicit Item(int i) : id(i) { ++alive; }
  ~Item() {
    --alive;
    ++deaths[id];
  }
  int id;
  static inline int alive = 0;
  static inline std::map<int, int> deaths;
};

using ItemList = std::list<Item*>;

std::vector<int> Ids(const ItemList& list) {
  std::vector<int> ids;
  for (Item* i : list) ids.push_back(i->id);
  return ids;
}

// Adds a new item at the end (the state owns it while undone) or removes the item with an id
// (the state owns it while the removal stands), the way the plot adds and deletes sources.
class ListCmd : public VelmarCommand {
 public:
  ListCmd(ItemList& list, int id, bool add, bool answer = true)
      : VelmarCommand(nullptr, nullptr, L"Plot1"),
        m_list(list),
        m_id(id),
        m_add(add),
        m_answer(answer) {}
  bool DoIt() override {
    auto* s = new ListDeltaState<Item*>(m_list, true);
    if (m_add) {
      s->AddInsertRecord(new Item(m_id), m_list.size());
    } else {
      std::size_t pos = 0;
      for (Item* i : m_list) {
        if (i->id == m_id) break;
        ++pos;
      }
      if (pos == m_list.size()) {
        delete s;
        return false;
      }
      s->AddRemoveRecord(*std::next(m_list.begin(), static_cast<long>(pos)), pos);
    }
    s->RedoIt();
    AddDeltaState(s);
    return m_answer;
  }
  AString GetCommandName() const override { return m_add ? L"AddItem" : L"DeleteItem"; }
  AString GetUndoString() const override { return m_add ? L"Add Item" : L"Delete Item"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override {
    args.emplace_back(L"Plot1");
    args.emplace_back(static_cast<long>(m_id));
  }

 private:
  ItemList& m_list;
  int m_id;
  bool m_add;
  bool m_answer;
};

class CommandTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    Item::alive = 0;
    Item::deaths.clear();
  }
  void TearDown() override {
    proc.reset();
    for (Item* i : list) delete i;
    EXPECT_EQ(Item::alive, 0);
    for (const auto& [id, n] : Item::deaths) EXPECT_EQ(n, 1) << "item " << id;
    ProcessStateTest::TearDown();
  }
  ItemList list;
  std::unique_ptr<VelmarCommandProcessor> proc = std::make_unique<VelmarCommandProcessor>();
};

TEST_F(CommandTest, UndoRedoNewCommandAndDiscardDeleteEachOrphanOnce) {
  ASSERT_TRUE(proc->Execute(new ListCmd(list, 1, true)));
  ASSERT_TRUE(proc->Execute(new ListCmd(list, 2, true)));
  ASSERT_TRUE(proc->Execute(new ListCmd(list, 1, false)));
  EXPECT_EQ(Ids(list), std::vector<int>{2});
  EXPECT_EQ(Item::alive, 2);  // item 1 lives on in its delete state

  ASSERT_TRUE(proc->Undo());  // item 1 back at the front
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
  ASSERT_TRUE(proc->Undo());  // item 2 out again, owned by its add state
  ASSERT_TRUE(proc->Redo());
  ASSERT_TRUE(proc->Undo());
  EXPECT_EQ(Ids(list), std::vector<int>{1});
  EXPECT_EQ(proc->GetRedoCount(), 2u);
  EXPECT_EQ(proc->GetRedoString(), AString(L"Add Item"));

  // A new command discards the redo branch: the undone add deletes item 2, the undone delete
  // deletes nothing (item 1 is in the list).
  ASSERT_TRUE(proc->Execute(new ListCmd(list, 3, true)));
  EXPECT_EQ(proc->GetRedoCount(), 0u);
  EXPECT_EQ(Item::deaths[2], 1);
  EXPECT_EQ(Item::deaths.count(1), 0u);
  EXPECT_FALSE(proc->Redo());

  ASSERT_TRUE(proc->Execute(new ListCmd(list, 3, false)));
  proc->Clear();  // the standing delete owns item 3
  EXPECT_EQ(Item::deaths[3], 1);
  EXPECT_EQ(Ids(list), std::vector<int>{1});
}

TEST_F(CommandTest, HookSeesEachStepAndMayRegisterOnlyWhileTheCommandIsDone) {
  std::vector<std::string> steps;
  proc->SetStepHook([&](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
    steps.push_back(step == VelmarCommandProcessor::EStep::kDo     ? "do"
                    : step == VelmarCommandProcessor::EStep::kUndo ? "undo"
                                                                   : "redo");
    EXPECT_EQ(cmd.IsDo(), step == VelmarCommandProcessor::EStep::kDo);
    EXPECT_EQ(cmd.IsUndo(), step == VelmarCommandProcessor::EStep::kUndo);
    EXPECT_EQ(cmd.IsRedo(), step == VelmarCommandProcessor::EStep::kRedo);
    // What the update step removes belongs to the command while it is being done.
    if (step == VelmarCommandProcessor::EStep::kDo && !list.empty()) {
      auto* s = new ListDeltaState<Item*>(list, true);
      s->AddRemoveRecord(list.front(), 0);
      s->RedoIt();
      EXPECT_TRUE(cmd.AddDeltaState(s));
    }
    EXPECT_FALSE(proc->Undo());  // no step starts inside another
  });
  list.push_back(new Item(7));
  ASSERT_TRUE(proc->Execute(new ListCmd(list, 1, true)));
  EXPECT_EQ(Ids(list), std::vector<int>{1});  // item 1 added, then the hook removed item 7
  proc->Undo();
  EXPECT_EQ(Ids(list), std::vector<int>{7});
  proc->Redo();
  EXPECT_EQ(steps, (std::vector<std::string>{"do", "undo", "redo"}));
  // After an undo, registering is refused and reported; the state is still destroyed once.
  IVelmarCommand* cmd = proc->GetUndoCommand();
  Item* late = new Item(9);
  auto* s = new ListDeltaState<Item*>(list, true);
  s->AddInsertRecord(late, 0);  // never applied: it stays an orphan the state owns when undone
  s->UndoIt();
  EXPECT_FALSE(cmd->AddDeltaState(s));
  EXPECT_FALSE(cmd->AddDeltaState(s));  // held once
  EXPECT_TRUE(diag::AssertSink::Has("IsDo()"));
}

TEST_F(CommandTest, CommandThatDidNotRunIsRolledBackAndDropped) {
  list.push_back(new Item(1));
  EXPECT_FALSE(proc->Execute(new ListCmd(list, 2, true, /*answer=*/false)));
  EXPECT_EQ(Ids(list), std::vector<int>{1});  // the half-made add was undone, item 2 deleted
  EXPECT_EQ(Item::deaths[2], 1);
  EXPECT_FALSE(proc->CanUndo());
  EXPECT_FALSE(proc->Execute(nullptr));
}

TEST_F(CommandTest, NotUndoableCommandRunsButIsNotKept) {
  auto* cmd = new ListCmd(list, 1, true);
  cmd->SetUndoable(false);
  int hooks = 0;
  proc->SetStepHook([&](IVelmarCommand&, VelmarCommandProcessor::EStep) { ++hooks; });
  EXPECT_TRUE(proc->Execute(cmd));
  EXPECT_EQ(hooks, 1);
  EXPECT_FALSE(proc->CanUndo());
  EXPECT_EQ(Ids(list), std::vector<int>{1});
}

TEST_F(CommandTest, InfosAreOwnedFoundByKeyAndPerDesignInstance) {
  VelmarCommand cmd(nullptr, nullptr, L"Plot1");
  auto* first = new VelmarCommandInfo;
  auto* second = new VelmarCommandInfo(2, VelmarCommandInfo::kObjectEdited);
  EXPECT_TRUE(cmd.AddInfo(45200, first));
  EXPECT_FALSE(cmd.AddInfo(45200, first));  // never held twice
  EXPECT_TRUE(cmd.AddInfo(45200, second));
  EXPECT_EQ(cmd.GetInfo(45200), second);  // the newest under the key
  EXPECT_EQ(cmd.GetInfo(1), nullptr);
  auto* instance = reinterpret_cast<IDesignEditorInstance*>(&cmd);
  auto* perInstance = new VelmarCommandInfo;
  EXPECT_TRUE(cmd.AddInfoForDesignInstance(instance, 45200, perInstance));
  EXPECT_EQ(cmd.GetInfoForDesignInstance(instance, 45200), perInstance);
  EXPECT_EQ(cmd.GetInfo(45200), second);
  std::vector<VelmarCommandInfo*> all;
  cmd.GetAllInfo(all);
  EXPECT_EQ(all, (std::vector<VelmarCommandInfo*>{first, second}));
  EXPECT_FALSE(cmd.AddInfo(1, nullptr));
}

TEST_F(CommandTest, DeltaStateIfUniqueDropsAnEquivalentState) {
  list.push_back(new Item(1));
  VelmarCommand cmd(nullptr, nullptr, L"Plot1");
  auto* a = new ListDeltaState<Item*>(list, false);
  a->AddRemoveRecord(list.front(), 0);
  auto* b = new ListDeltaState<Item*>(list, false);
  b->AddRemoveRecord(list.front(), 0);
  EXPECT_TRUE(cmd.AddDeltaStateIfUnique(a));
  EXPECT_FALSE(cmd.AddDeltaStateIfUnique(b));  // deleted at once
  EXPECT_EQ(cmd.GetNumDeltaStates(), 1u);
}

// A refused state shares its nodes with the equivalent state the command keeps: deleting it
// must not delete them.
TEST_F(CommandTest, RefusedEquivalentStateDeletesNoNodeOfTheKeptOne) {
  list.push_back(new Item(1));
  {
    VelmarCommand cmd(nullptr, nullptr, L"Plot1");
    Item* added = new Item(2);
    auto* a = new ListDeltaState<Item*>(list, true);
    a->AddInsertRecord(added, 1);
    a->RedoIt();
    ASSERT_TRUE(cmd.AddDeltaStateIfUnique(a));
    auto* b = new ListDeltaState<Item*>(list, true);
    b->AddInsertRecord(added, 1);
    EXPECT_FALSE(cmd.AddDeltaStateIfUnique(b));
    EXPECT_EQ(Item::deaths.count(2), 0u);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
  }
  EXPECT_EQ(Item::deaths.count(2), 0u);  // the standing insert keeps item 2 in the list
}

TEST(VelmarCommandInfo, MergeUnitesBitsAndElements) {
  VelmarCommandInfo a(2, VelmarCommandInfo::kObjectEdited);
  a.AddNewElement(5);
  VelmarCommandInfo b;
  b.AddInfoType(2);
  b.AddInfoSubType(VelmarCommandInfo::kObjectDeleted);
  b.AddInfoSubType(VelmarCommandInfo::kObjectCreated);
  b.AddNewElement(5);
  b.AddNewElement(6);
  b.AddDeletedElement(7);
  a.MergeInfo(b);
  EXPECT_EQ(a.GetInfoType(), 2);
  EXPECT_EQ(a.GetInfoSubType(), 4 | 8 | 16);
  EXPECT_TRUE(
      a.HasInfoSubType(VelmarCommandInfo::kObjectDeleted | VelmarCommandInfo::kObjectEdited));
  EXPECT_FALSE(VelmarCommandInfo().HasInfoSubType(VelmarCommandInfo::kObjectEdited));
  EXPECT_FALSE(a.HasInfoSubType(0));
  EXPECT_EQ(a.GetNewElements(), (std::vector<long>{5, 6}));
  EXPECT_EQ(a.GetDeletedElements(), std::vector<long>{7});
  a.MergeInfo(a);  // merging with itself changes nothing
  EXPECT_EQ(a.GetNewElements().size(), 2u);
  // Bits are only ever added.
  a.AddInfoSubType(VelmarCommandInfo::kObjectEdited);
  EXPECT_EQ(a.GetInfoSubType(), 28);
}

TEST(ScriptArgInfo, PositionalAndNamedArgumentsReadBack) {
  std::vector<ScriptArgInfo> args;
  args.emplace_back(L"Plot1");
  args.emplace_back(2.5);
  args.emplace_back(std::vector<AString>{L"m1", L"m2"});
  EXPECT_TRUE(args[0].GetName().empty());
  AString text;
  double d = 0;
  long l = 0;
  EXPECT_TRUE(args[0].GetData(text));
  EXPECT_EQ(text, AString(L"Plot1"));
  EXPECT_TRUE(args[1].GetData(d));
  EXPECT_EQ(d, 2.5);
  EXPECT_FALSE(args[1].GetData(l));  // a double is no integer
  EXPECT_FALSE(args[0].GetData(d));  // nor is a text a number; d unchanged
  EXPECT_EQ(d, 2.5);

  ScriptArgInfo group;
  group.AddElement(ScriptArgInfo(true, L"ShowLimits"));
  group.AddElement(ScriptArgInfo(3L, L"Current Page"));
  group.AddElement(ScriptArgInfo(std::vector<double>{0, 1, 2, 3}, L"MaskPoints"));
  const ScriptArgInfo* page = group.GetElementByName(L"current page");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetElement(0), nullptr);  // a value is its own element 0
  EXPECT_TRUE(page->GetElement(0)->GetData(l));
  EXPECT_EQ(l, 3);
  EXPECT_TRUE(page->GetData(d));  // integers read as doubles
  EXPECT_EQ(d, 3.0);
  std::vector<double> points;
  EXPECT_TRUE(group.GetElementByName(L"MaskPoints")->GetData(points));
  EXPECT_EQ(points.size(), 4u);
  EXPECT_EQ(group.GetElementByName(L"Missing"), nullptr);
  EXPECT_EQ(group.GetElement(3), nullptr);

  // A list of numbers reads as a list of doubles; a mixed list does not.
  ScriptArgInfo numbers;
  numbers.AddElement(1L);
  numbers.AddElement(2.5);
  EXPECT_TRUE(numbers.GetData(points));
  EXPECT_EQ(points, (std::vector<double>{1.0, 2.5}));
  numbers.AddElement(L"x");
  EXPECT_FALSE(numbers.GetData(points));
  EXPECT_EQ(points.size(), 2u);

  // Nested blocks travel whole, name included.
  io::CBlock note(L"NoteDataSource");
  note << io::CBlock(L"Text");
  ScriptArgInfo blockArg(note);
  io::CBlock back;
  EXPECT_TRUE(blockArg.GetData(back));
  EXPECT_EQ(back, note);
  EXPECT_FALSE(args[0].GetData(back));

  EXPECT_EQ(group.ToText(), AString(L"[ShowLimits=true, Current Page=3, MaskPoints=[0, 1, 2, 3]]"));
}

}  // namespace
