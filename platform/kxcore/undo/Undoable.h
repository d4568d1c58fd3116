#pragma once
// The registration face of an undoable object. An object is "new" until it registers with the
// undo storage (MUndoableObject::ReadUndoableFromStorage); from then on it is alive. Objects are
// deleted by their owners, never by the undo storage, so a live object never reads as deleted.
//
// Every undoable object also has a serial number, unique for the life of the process, and
// the storage knows which objects exist: a command that registered an object can tell, before
// it restores it, whether the object still exists (IsLiveObject), even if its address was
// reused by a newer object.
#include <cstdint>

class Undoable {
 public:
  Undoable();
  // Registration belongs to the object, not to its value: copies start unregistered and
  // assignment keeps the target's own state.
  Undoable(const Undoable&);
  Undoable& operator=(const Undoable&) { return *this; }
  virtual ~Undoable();

  bool IsAliveUndoable() const { return m_state == kAlive; }
  bool IsDeleted() const { return m_state == kDeleted; }
  bool UndoableIsNewObject() const { return m_state == kNew; }

  std::uint64_t GetUndoableSerial() const { return m_serial; }
  // Whether the object with that address and serial number still exists.
  static bool IsLiveObject(const Undoable* object, std::uint64_t serial);

 protected:
  void SetUndoableAlive() { m_state = kAlive; }

 private:
  enum State { kNew, kAlive, kDeleted };
  State m_state = kNew;
  std::uint64_t m_serial;
};
