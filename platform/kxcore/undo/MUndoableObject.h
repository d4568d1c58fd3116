#pragma once
// Snapshot undo. A class becomes undoable by deriving from MUndoableObject and giving Clone (a
// new copy of itself, owned by the caller) and Assign (take over the state of another object of
// its class; a null or foreign source changes nothing). The undo machinery then takes a
// snapshot before a change (MakeSnapshotForUndo: a clone) and puts it back on undo
// (AssignForUndoFrom: Assign from the clone). Constructors of undoable classes call
// ReadUndoableFromStorage to register the new object.
#include "kxcore/undo/Undoable.h"
#include "kxcore/undo/UndoableSnapshot.h"

class MUndoableObject : public UndoableSnapshot, public Undoable {
 public:
  MUndoableObject() = default;
  MUndoableObject(const MUndoableObject&) = default;             // the copy starts unregistered
  MUndoableObject& operator=(const MUndoableObject&) = default;  // keeps its registration
  ~MUndoableObject() override;

  // A new snapshot of the current state (a Clone); the caller owns it.
  virtual UndoableSnapshot* MakeSnapshotForUndo() const;
  // Restores the state held by a snapshot made by MakeSnapshotForUndo of an object of the same
  // class. A null snapshot or one of another kind changes nothing.
  virtual void AssignForUndoFrom(const UndoableSnapshot* snapshot);
  // Whether the object's state equals the snapshot's. Objects that stream themselves as blocks
  // (io::CStreamio_block_object) are compared through the blocks they write; other objects
  // equal only their own snapshot pointer.
  virtual bool IsEqualToSnapshot(const UndoableSnapshot* snapshot) const;

  virtual MUndoableObject* Clone() const = 0;
  virtual void Assign(const MUndoableObject* source) = 0;

  // Registers the object with the undo storage: from now on it is a live undoable.
  void ReadUndoableFromStorage() { SetUndoableAlive(); }
};
