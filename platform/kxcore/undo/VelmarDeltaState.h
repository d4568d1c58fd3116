#pragma once
// One reversible change of a collection, kept by a command (IVelmarCommand::AddDeltaState) and
// replayed on undo and redo. The base only tracks whether the change is in effect: RedoIt marks
// it done, UndoIt marks it undone. Derived states run the base operation first, then change
// their collection. A state is created, applied by its creator with RedoIt, and handed to the
// command, which owns it from then on.
class VelmarDeltaState {
 public:
  // changeDone: whether the change is already in effect when the state is made (0: not yet,
  // the creator runs RedoIt).
  explicit VelmarDeltaState(int changeDone = 0) : m_changeDone(changeDone != 0) {}
  VelmarDeltaState(const VelmarDeltaState&) = delete;
  VelmarDeltaState& operator=(const VelmarDeltaState&) = delete;
  virtual ~VelmarDeltaState();

  virtual void UndoIt() { m_changeDone = false; }
  virtual void RedoIt() { m_changeDone = true; }
  // Whether this state makes the same change as another one (AddDeltaStateIfUnique drops a
  // state that is equivalent to one the command already holds). The base knows only itself.
  virtual bool IsEquivalent(const VelmarDeltaState* other) const { return other == this; }

  bool IsStateChangeDone() const { return m_changeDone; }

  // For a state that shares its nodes with an equivalent state kept elsewhere: it will delete
  // none of them when destroyed.
  void ReleaseOwnership() { m_released = true; }
  bool IsOwnershipReleased() const { return m_released; }

 private:
  bool m_changeDone;
  bool m_released = false;
};
