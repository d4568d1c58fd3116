/*
 * Takes, restores and compares undo snapshots by way of Clone and Assign, which derived classes
 * supply, and of the blocks that streamable objects write.
 */
#include "kxcore/undo/MUndoableObject.h"

#include <typeinfo>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CStreamio_block_object.h"

MUndoableObject::~MUndoableObject() = default;

UndoableSnapshot* MUndoableObject::MakeSnapshotForUndo() const { return Clone(); }

void MUndoableObject::AssignForUndoFrom(const UndoableSnapshot* snapshot) {
  if (auto* source = dynamic_cast<const MUndoableObject*>(snapshot)) {
    if (source != this) Assign(source);
  }
}

bool MUndoableObject::IsEqualToSnapshot(const UndoableSnapshot* snapshot) const {
  if (snapshot == nullptr) return false;
  if (snapshot == this) return true;
  auto* self = dynamic_cast<const io::CStreamio_block_object*>(this);
  auto* other = dynamic_cast<const io::CStreamio_block_object*>(snapshot);
  // Both must have the same most-derived class, so objects of different classes are unequal even
  // if their blocks would match.
  if (self == nullptr || other == nullptr || typeid(*this) != typeid(*snapshot)) return false;
  io::CBlock mine, theirs;
  self->Write(mine);
  other->Write(theirs);
  return mine == theirs;
}
