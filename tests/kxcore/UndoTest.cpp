#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <new>

#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/undo/CallBackListDeltaState.h"
#include "kxcore/undo/MUndoableObject.h"
#include "support/ProcessStateTest.h"

namespace {

// An undoable setting that streams itself as a block, as the plot's attributes do.
class Setting : public MUndoableObject, public io::CStreamio_block_object {
 public:
  Setting(const AString& name, double value) : m_name(name), m_value(value) {
    ReadUndoableFromStorage();
  }
  Setting(const Setting& o)
      : MUndoableObject(o), io::CStreamio_block_object(o), m_name(o.m_name), m_value(o.m_value) {
    ReadUndoableFromStorage();
  }
  Setting& operator=(const Setting&) = default;

  MUndoableObject* Clone() const override { return new Setting(*this); }
  void Assign(const MUndoableObject* source) override {
    if (auto* s = dynamic_cast<const Setting*>(source)) *this = *s;
  }
  AString GetItemName() const override { return L"Setting"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override {
    io::CBlock sub(GetItemName());
    if (reading) {
      block >> sub;
      if (!block.Found()) return io::kReadNotFound;
    }
    io::CReadError e = io::DoDataExchange(sub, reading, L"Name", m_name);
    e += io::DoDataExchange(sub, reading, L"Value", m_value);
    if (!reading) block << sub;
    return e;
  }

  AString m_name;
  double m_value;
};

// A second undoable class that does not stream itself.
class Plain : public MUndoableObject {
 public:
  MUndoableObject* Clone() const override { return new Plain(*this); }
  void Assign(const MUndoableObject* source) override {
    if (auto* s = dynamic_cast<const Plain*>(source)) m_n = s->m_n;
  }
  int m_n = 0;
};

TEST(Undoable, RegistrationMakesAnObjectAliveAndCopiesRegisterThemselves) {
  Plain unregistered;
  EXPECT_TRUE(unregistered.UndoableIsNewObject());
  EXPECT_FALSE(unregistered.IsAliveUndoable());
  unregistered.ReadUndoableFromStorage();
  EXPECT_TRUE(unregistered.IsAliveUndoable());
  EXPECT_FALSE(unregistered.IsDeleted());

  Plain copy(unregistered);  // the base copies no registration
  EXPECT_TRUE(copy.UndoableIsNewObject());
  copy = unregistered;  // assignment keeps the target's own state
  EXPECT_TRUE(copy.UndoableIsNewObject());

  Setting s(L"a", 1.0);
  std::unique_ptr<MUndoableObject> clone(s.Clone());
  EXPECT_TRUE(clone->IsAliveUndoable());
}

TEST(Undoable, SnapshotRestoresAndComparesThroughBlocks) {
  Setting s(L"grid", 2.5);
  std::unique_ptr<UndoableSnapshot> snap(s.MakeSnapshotForUndo());
  EXPECT_TRUE(s.IsEqualToSnapshot(snap.get()));
  s.m_value = 3.0;
  EXPECT_FALSE(s.IsEqualToSnapshot(snap.get()));
  s.AssignForUndoFrom(snap.get());
  EXPECT_EQ(s.m_value, 2.5);
  EXPECT_TRUE(s.IsEqualToSnapshot(snap.get()));

  // A snapshot of another class, or none, changes nothing and never compares equal.
  Plain p;
  std::unique_ptr<UndoableSnapshot> foreign(p.MakeSnapshotForUndo());
  s.AssignForUndoFrom(foreign.get());
  s.AssignForUndoFrom(nullptr);
  EXPECT_EQ(s.m_value, 2.5);
  EXPECT_FALSE(s.IsEqualToSnapshot(foreign.get()));
  EXPECT_FALSE(s.IsEqualToSnapshot(nullptr));
  // Objects that write no block equal only themselves.
  std::unique_ptr<UndoableSnapshot> pSnap(p.MakeSnapshotForUndo());
  EXPECT_FALSE(p.IsEqualToSnapshot(pSnap.get()));
  EXPECT_TRUE(p.IsEqualToSnapshot(&p));
}

// A little "document": two settings and a list of owned items, saved as one block.
struct Doc {
  Setting axis{L"axis", 1.0};
  Setting grid{L"grid", 2.0};
  std::list<Setting*> items;
  ~Doc() {
    for (Setting* s : items) delete s;
  }
  std::string Text() {
    io::CBlock block(L"Doc");
    axis.Write(block);
    grid.Write(block);
    io::CBlock list(L"Items");
    for (Setting* s : items) s->Write(list);
    block << list;
    return io::CBlockText::Write(block);
  }
};

// Changes both settings and the list: removes the first item, adds a new one at the end.
class EditDocCmd : public VelmarCommand {
 public:
  explicit EditDocCmd(Doc& doc) : VelmarCommand(VelmarCommandContext()), m_doc(doc) {}
  bool DoIt() override {
    AddObjectToUndo(&m_doc.axis);
    m_doc.axis.m_value = 10.0;
    AddObjectToUndo(&m_doc.grid);
    m_doc.grid.m_name = L"grid2";
    AddObjectToUndo(&m_doc.axis);  // registered once: its first snapshot stays
    m_doc.axis.m_value = 11.0;

    auto* remove = new ListDeltaState<Setting*>(m_doc.items, true);
    remove->AddRemoveRecord(m_doc.items.front(), 0);
    remove->RedoIt();
    AddDeltaState(remove);
    auto* add = new ListDeltaState<Setting*>(m_doc.items, true);
    add->AddInsertRecord(new Setting(L"new", 9.0), m_doc.items.size());
    add->RedoIt();
    AddDeltaState(add);
    return true;
  }
  AString GetScriptCommandName() const override { return L"EditDoc"; }

 private:
  Doc& m_doc;
};

using Undo = ProcessStateTest;

TEST_F(Undo, CommandChangingTwoObjectsAndAListUndoesAndRedoesToIdenticalBlocks) {
  Doc doc;
  doc.items = {new Setting(L"i1", 1.0), new Setting(L"i2", 2.0)};
  const std::string before = doc.Text();
  VelmarCommandProcessor proc;
  ASSERT_TRUE(proc.Execute(new EditDocCmd(doc)));
  const std::string after = doc.Text();
  ASSERT_NE(before, after);
  EXPECT_EQ(doc.axis.m_value, 11.0);

  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(proc.Undo());
    EXPECT_EQ(doc.Text(), before);
    ASSERT_TRUE(proc.Redo());
    EXPECT_EQ(doc.Text(), after);
  }
  auto* cmd = static_cast<VelmarCommand*>(proc.GetUndoCommand());
  EXPECT_EQ(cmd->GetNumUndoObjects(), 2u);
  EXPECT_EQ(cmd->GetNumDeltaStates(), 2u);
  EXPECT_EQ(proc.GetUndoString(), AString(L"EditDoc"));
}

}  // namespace

namespace {

class EditTwoCmd : public VelmarCommand {
 public:
  EditTwoCmd(Setting* a, Setting* b) : VelmarCommand(VelmarCommandContext()), m_a(a), m_b(b) {}
  bool DoIt() override {
    for (Setting* s : {m_a, m_b}) {
      AddObjectToUndo(s);
      s->m_value += 100.0;
    }
    return true;
  }
  Setting* m_a;
  Setting* m_b;
};

TEST_F(Undo, ObjectDeletedByItsOwnerIsSkippedAndTheRestRestored) {
  Setting kept(L"kept", 1.0);
  auto* gone = new Setting(L"gone", 2.0);
  VelmarCommandProcessor proc;
  ASSERT_TRUE(proc.Execute(new EditTwoCmd(&kept, gone)));
  delete gone;  // e.g. garbage collection of a deleted trace's attributes
  // A newer object may take the same address: it must not receive the old state.
  auto* newcomer = new Setting(L"new", 5.0);
  ASSERT_TRUE(proc.Undo());
  EXPECT_EQ(kept.m_value, 1.0);
  EXPECT_EQ(newcomer->m_value, 5.0);
  EXPECT_TRUE(diag::AssertSink::Has("exists"));
  ASSERT_TRUE(proc.Redo());
  EXPECT_EQ(kept.m_value, 101.0);
  EXPECT_EQ(newcomer->m_value, 5.0);
  delete newcomer;
}

}  // namespace

namespace {

// Inside one command an object is deleted and a new one takes its address: the new one is a
// different object and gets its own snapshot.
class ReplaceInPlaceCmd : public VelmarCommand {
 public:
  explicit ReplaceInPlaceCmd(void* storage)
      : VelmarCommand(VelmarCommandContext()), m_storage(storage) {}
  bool DoIt() override {
    auto* first = new (m_storage) Setting(L"first", 1.0);
    AddObjectToUndo(first);
    first->m_value = 2.0;
    first->~Setting();
    auto* second = new (m_storage) Setting(L"second", 10.0);
    m_secondRegistered = AddObjectToUndo(second);
    second->m_value = 20.0;
    return true;
  }
  void* m_storage;
  bool m_secondRegistered = false;
};

TEST_F(Undo, NewObjectAtTheAddressOfADeletedOneIsRegisteredAndRestored) {
  alignas(Setting) unsigned char storage[sizeof(Setting)];
  auto* cmd = new ReplaceInPlaceCmd(storage);
  VelmarCommandProcessor proc;
  ASSERT_TRUE(proc.Execute(cmd));
  EXPECT_TRUE(cmd->m_secondRegistered);
  auto* second = std::launder(reinterpret_cast<Setting*>(storage));
  ASSERT_TRUE(proc.Undo());
  EXPECT_EQ(second->m_value, 10.0);
  ASSERT_TRUE(proc.Redo());
  EXPECT_EQ(second->m_value, 20.0);
  proc.Clear();
  second->~Setting();
}

}  // namespace
