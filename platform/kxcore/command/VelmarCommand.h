#pragma once
// The host's command base (see IVelmarCommand). Built with the project, the design editor
// instance and the module name that place it in the host's undo context.
//
// Undo restores every registered object from its snapshot and undoes every delta state, in the
// reverse order of registration; redo puts back the objects' states as they were when the
// command was first undone and redoes the states in order. The command owns its delta states,
// snapshots and info records and deletes them when it is destroyed (delta states newest
// first; each deletes the nodes it owns, see ListDeltaState and MapDeltaState).
//
// Registration is accepted only while the command is being done (IsDo). A delta state handed
// over later (while undone or redone) is reported, kept only so that it is destroyed with the
// command, and never replayed. A registered object that no longer exists when the command is
// undone or redone (its owner deleted it) is reported and skipped; the rest is restored.
#include <cstdint>
#include <memory>
#include <vector>

#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/undo/UndoableSnapshot.h"
#include "kxcore/undo/VelmarDeltaState.h"

class VelmarCommand : public IVelmarCommand {
 public:
  VelmarCommand(IProject* project, IDesignEditorInstance* designInstance,
                const AString& moduleName);
  explicit VelmarCommand(const VelmarCommandContext& context);
  ~VelmarCommand() override;

  bool IsDo() const override { return m_step == kDo; }
  bool IsUndo() const override { return m_step == kUndo; }
  bool IsRedo() const override { return m_step == kRedo; }

  bool AddObjectToUndo(MUndoableObject* object) override;
  bool AddDeltaState(VelmarDeltaState* state) override;
  bool AddInfo(int key, VelmarCommandInfo* info) override;
  VelmarCommandInfo* GetInfo(int key) const override;
  void GetAllInfo(std::vector<VelmarCommandInfo*>& infos) const override;

  bool PreDoIt() override { return true; }
  bool DoIt() override { return true; }
  void PostDoIt() override {}
  bool UndoIt() override;
  bool RedoIt() override;

  // The host's default undo text is the command name.
  AString GetUndoString() const override { return GetCommandName(); }
  // Commands name themselves by overriding either of these two.
  AString GetCommandName() const override { return GetScriptCommandName(); }
  virtual AString GetScriptCommandName() const { return AString(); }
  void GetScriptArguments(std::vector<ScriptArgInfo>&) const override {}

  bool AddDeltaStateIfUnique(VelmarDeltaState* state) override;
  bool AddInfoForDesignInstance(IDesignEditorInstance* instance, int key,
                                VelmarCommandInfo* info) override;
  VelmarCommandInfo* GetInfoForDesignInstance(IDesignEditorInstance* instance,
                                              int key) const override;

  bool IsUndoable() const override { return m_undoable; }
  void SetUndoable(bool undoable) { m_undoable = undoable; }

  IProject* GetProject() const { return m_project; }
  IDesignEditorInstance* GetDesignEditorInstance() const { return m_designInstance; }
  const AString& GetModuleName() const { return m_moduleName; }
  VelmarCommandContext GetContext() const {
    return VelmarCommandContext(m_project, nullptr, m_designInstance, m_moduleName);
  }

  // What the command holds (registered objects and delta states in the undo sequence).
  std::size_t GetNumUndoObjects() const;
  std::size_t GetNumDeltaStates() const;

 private:
  struct UndoEntry {
    MUndoableObject* object = nullptr;         // not owned
    std::uint64_t serial = 0;                  // to tell whether it still exists
    std::unique_ptr<UndoableSnapshot> before;  // state when registered
    std::unique_ptr<UndoableSnapshot> after;   // state when first undone
    std::unique_ptr<VelmarDeltaState> state;   // or a delta state
  };
  struct InfoEntry {
    IDesignEditorInstance* instance;
    int key;
    std::unique_ptr<VelmarCommandInfo> info;
  };
  enum EStep { kDo, kUndo, kRedo };

  bool HoldsState(const VelmarDeltaState* state) const;
  static bool ObjectExists(const UndoEntry& e);
  bool AddInfoEntry(IDesignEditorInstance* instance, int key, VelmarCommandInfo* info);
  VelmarCommandInfo* FindInfo(IDesignEditorInstance* instance, int key) const;

  IProject* m_project;
  IDesignEditorInstance* m_designInstance;
  AString m_moduleName;
  bool m_undoable = true;
  EStep m_step = kDo;
  bool m_undone = false;
  std::vector<UndoEntry> m_entries;
  std::vector<std::unique_ptr<VelmarDeltaState>> m_lateStates;
  std::vector<InfoEntry> m_infos;
};
