#pragma once
// A host command: one user change with its undo. While the command is being done, the code it
// runs registers what it changes: objects whose state it is about to change
// (AddObjectToUndo takes their snapshot) and reversible collection changes it has just applied
// (AddDeltaState, which hands the state over). Undo restores the registered objects and undoes
// the states, newest first; redo repeats them in order. Info records attach change records
// under integer keys. VelmarCommand implements all of it; commands derive from VelmarCommand
// and override DoIt, GetCommandName (or GetScriptCommandName), GetScriptArguments and
// GetUndoString.
#include <vector>

#include "kxcore/string/AString.h"

class MUndoableObject;
class VelmarDeltaState;
class VelmarCommandInfo;
class ScriptArgInfo;
class IDesignEditorInstance;

class IVelmarCommand {
 public:
  IVelmarCommand() = default;
  IVelmarCommand(const IVelmarCommand&) = delete;
  IVelmarCommand& operator=(const IVelmarCommand&) = delete;
  virtual ~IVelmarCommand();

  // The last step the command went through: being done (from construction until the first
  // undo), undone, or redone.
  virtual bool IsDo() const = 0;
  virtual bool IsUndo() const = 0;
  virtual bool IsRedo() const = 0;

  // Registers an object before it changes: its snapshot is taken now. An object already
  // registered with this command keeps its first snapshot. Accepted only while the command is
  // being done; answers whether the object was newly registered.
  virtual bool AddObjectToUndo(MUndoableObject* object) = 0;
  // Takes over a delta state whose change has been applied. A state already held is not added
  // twice. Answers whether it was added to the undo sequence.
  virtual bool AddDeltaState(VelmarDeltaState* state) = 0;
  // Info records under integer keys; the command owns them. Several records may share a key:
  // GetInfo answers the one added last. A record already held is not added twice.
  virtual bool AddInfo(int key, VelmarCommandInfo* info) = 0;
  virtual VelmarCommandInfo* GetInfo(int key) const = 0;
  virtual void GetAllInfo(std::vector<VelmarCommandInfo*>& infos) const = 0;  // appends, in order

  virtual bool PreDoIt() = 0;  // false stops the command before DoIt
  virtual bool DoIt() = 0;     // the change itself; answers whether it ran
  virtual void PostDoIt() = 0;
  virtual bool UndoIt() = 0;  // false when the command is already undone
  virtual bool RedoIt() = 0;  // false when the command is not undone

  virtual AString GetUndoString() const = 0;
  virtual AString GetCommandName() const = 0;  // the script command name
  virtual void GetScriptArguments(std::vector<ScriptArgInfo>& args) const = 0;  // appends

  // Adds the state unless an equivalent one is held (VelmarDeltaState::IsEquivalent); a
  // refused state is deleted at once. Ownership passes in either case.
  virtual bool AddDeltaStateIfUnique(VelmarDeltaState* state) = 0;
  // Info records per design editor instance and key; owned like AddInfo's.
  virtual bool AddInfoForDesignInstance(IDesignEditorInstance* instance, int key,
                                        VelmarCommandInfo* info) = 0;
  virtual VelmarCommandInfo* GetInfoForDesignInstance(IDesignEditorInstance* instance,
                                                      int key) const = 0;

  // A command that is not undoable runs but is not kept on the undo stack.
  virtual bool IsUndoable() const = 0;
};
