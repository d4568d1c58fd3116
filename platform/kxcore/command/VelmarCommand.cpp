/*
 * Keeps a command's changes as one ordered list of entries, each holding either an object with its
 * snapshots or a delta state, and replays that list for undo and redo. Entries are registered
 * while the command is being done; UndoIt then walks them backwards and RedoIt forwards, with
 * m_undone making the two alternate. Objects are only pointed to, so address and serial are
 * checked before use, while states, snapshots and info records are owned.
 */
#include "kxcore/command/VelmarCommand.h"

#include <algorithm>

#include "kxcore/command/VelmarCommandInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/undo/MUndoableObject.h"

VelmarCommand::VelmarCommand(IProject* project, IDesignEditorInstance* designInstance,
                             const AString& moduleName)
    : m_project(project), m_designInstance(designInstance), m_moduleName(moduleName) {}

VelmarCommand::VelmarCommand(const VelmarCommandContext& context)
    : VelmarCommand(context.GetProject(), context.GetDesignEditorInstance(),
                    context.GetModuleName()) {}

// Popped one by one because a vector does not promise the order in which it destroys its elements.
VelmarCommand::~VelmarCommand() {
  // Newest first, as the changes were made.
  while (!m_lateStates.empty()) m_lateStates.pop_back();
  while (!m_entries.empty()) m_entries.pop_back();
  while (!m_infos.empty()) m_infos.pop_back();
}

bool VelmarCommand::AddObjectToUndo(MUndoableObject* object) {
  if (object == nullptr) return false;
  KX_ASSERT(IsDo());
  if (!IsDo()) return false;
  // Same address and serial: the same object (a new one may reuse a deleted one's address).
  for (const UndoEntry& e : m_entries)
    if (e.object == object && e.serial == object->GetUndoableSerial()) return false;
  UndoEntry entry;
  entry.object = object;
  entry.serial = object->GetUndoableSerial();
  entry.before.reset(object->MakeSnapshotForUndo());
  m_entries.push_back(std::move(entry));
  return true;
}

// Must be asked before e.object is used in undo or redo: the command does not own the object, and
// the entry of one that is gone is skipped.
bool VelmarCommand::ObjectExists(const UndoEntry& e) {
  const bool exists = Undoable::IsLiveObject(e.object, e.serial);
  KX_ASSERT(exists);
  return exists;
}

// Guards ownership: a state put into two unique_ptrs would be deleted twice. Both lists are
// searched because late states are owned too.
bool VelmarCommand::HoldsState(const VelmarDeltaState* state) const {
  for (const UndoEntry& e : m_entries)
    if (e.state.get() == state) return true;
  for (const auto& s : m_lateStates)
    if (s.get() == state) return true;
  return false;
}

bool VelmarCommand::AddDeltaState(VelmarDeltaState* state) {
  if (state == nullptr || HoldsState(state)) return false;
  KX_ASSERT(IsDo());
  if (!IsDo()) {
    // Too late to take part in undo, yet ownership has passed, so the state is kept here just to
    // be deleted with the command.
    m_lateStates.emplace_back(state);
    return false;
  }
  UndoEntry entry;
  entry.state.reset(state);
  m_entries.push_back(std::move(entry));
  return true;
}

bool VelmarCommand::AddDeltaStateIfUnique(VelmarDeltaState* state) {
  // The check for held states comes first: one compared with itself could count as equivalent and
  // be deleted while an entry still owns it.
  if (state == nullptr || HoldsState(state)) return false;
  for (const UndoEntry& e : m_entries) {
    if (e.state && e.state->IsEquivalent(state)) {
      state->ReleaseOwnership();  // its nodes are the kept state's
      delete state;
      return false;
    }
  }
  return AddDeltaState(state);
}

// A null instance marks the records added through AddInfo, which keeps them apart from those of a
// design instance under the same key.
bool VelmarCommand::AddInfoEntry(IDesignEditorInstance* instance, int key,
                                 VelmarCommandInfo* info) {
  if (info == nullptr) return false;
  for (const InfoEntry& e : m_infos)
    if (e.info.get() == info) return false;
  m_infos.push_back({instance, key, std::unique_ptr<VelmarCommandInfo>(info)});
  return true;
}

VelmarCommandInfo* VelmarCommand::FindInfo(IDesignEditorInstance* instance, int key) const {
  for (auto it = m_infos.rbegin(); it != m_infos.rend(); ++it)
    if (it->instance == instance && it->key == key) return it->info.get();
  return nullptr;
}

bool VelmarCommand::AddInfo(int key, VelmarCommandInfo* info) {
  return AddInfoEntry(nullptr, key, info);
}

VelmarCommandInfo* VelmarCommand::GetInfo(int key) const { return FindInfo(nullptr, key); }

void VelmarCommand::GetAllInfo(std::vector<VelmarCommandInfo*>& infos) const {
  for (const InfoEntry& e : m_infos)
    if (e.instance == nullptr) infos.push_back(e.info.get());
}

bool VelmarCommand::AddInfoForDesignInstance(IDesignEditorInstance* instance, int key,
                                             VelmarCommandInfo* info) {
  return AddInfoEntry(instance, key, info);
}

VelmarCommandInfo* VelmarCommand::GetInfoForDesignInstance(IDesignEditorInstance* instance,
                                                           int key) const {
  return FindInfo(instance, key);
}

// The after-snapshots are taken before anything is reverted, and later undos reuse them. With
// entries object A, state S, object B, undo goes B, S, A.
bool VelmarCommand::UndoIt() {
  if (m_undone) return false;
  // The states to come back to on redo: every object as the whole command left it.
  for (UndoEntry& e : m_entries)
    if (e.object != nullptr && !e.after && ObjectExists(e))
      e.after.reset(e.object->MakeSnapshotForUndo());
  for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e) {
    if (e->state) {
      e->state->UndoIt();
    } else if (e->object != nullptr && ObjectExists(*e)) {
      e->object->AssignForUndoFrom(e->before.get());
    }
  }
  m_undone = true;
  m_step = kUndo;
  return true;
}

bool VelmarCommand::RedoIt() {
  if (!m_undone) return false;
  // Forward order lets each state meet the collection as it was when first applied. An object
  // already gone at the first undo has no after-snapshot and is passed over.
  for (UndoEntry& e : m_entries) {
    if (e.state) {
      e.state->RedoIt();
    } else if (e.object != nullptr && e.after && ObjectExists(e)) {
      e.object->AssignForUndoFrom(e.after.get());
    }
  }
  m_undone = false;
  m_step = kRedo;
  return true;
}

std::size_t VelmarCommand::GetNumUndoObjects() const {
  return std::count_if(m_entries.begin(), m_entries.end(),
                       [](const UndoEntry& e) { return e.object != nullptr; });
}

// Late states are not counted, as they take no part in undo.
std::size_t VelmarCommand::GetNumDeltaStates() const {
  return std::count_if(m_entries.begin(), m_entries.end(),
                       [](const UndoEntry& e) { return e.state != nullptr; });
}
