#pragma once
// A state kept for undo. Every MUndoableObject is also a snapshot of itself: the undo machinery
// keeps a clone of an object as the snapshot of its former state.
class UndoableSnapshot {
 public:
  UndoableSnapshot() = default;
  UndoableSnapshot(const UndoableSnapshot&) = default;
  UndoableSnapshot& operator=(const UndoableSnapshot&) = default;
  virtual ~UndoableSnapshot();
};
