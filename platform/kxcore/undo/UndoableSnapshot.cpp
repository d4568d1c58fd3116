/*
 * The destructor is virtual, so deleting through a base pointer destroys the derived snapshot.
 */
#include "kxcore/undo/UndoableSnapshot.h"

UndoableSnapshot::~UndoableSnapshot() = default;
