#include "digitaldata/EnumDisplaySchemeDeltaState.h"

#include <set>

#include "kxcore/diag/Assert.h"
#include "plot/EnumDisplayScheme.h"

EnumDisplaySchemeDeltaState::EnumDisplaySchemeDeltaState(Map* schemes, int changeDone)
    : MapDeltaState(schemes, changeDone) {}

// The map is not read here: the manager that holds it may be gone before the command that
// holds this state. A scheme the manager deleted in the meantime (garbage collection of a
// deleted trace) no longer exists and is left alone.
EnumDisplaySchemeDeltaState::~EnumDisplaySchemeDeltaState() {
  if (IsOwnershipReleased()) return;
  const bool done = IsStateChangeDone();
  const Map& out = done ? GetRemovedItems() : GetInsertedItems();
  const Map& in = done ? GetInsertedItems() : GetRemovedItems();
  std::set<EnumDisplayScheme*> orphans;
  for (const auto& [id, scheme] : out)
    if (scheme) orphans.insert(scheme);
  for (const auto& [id, scheme] : in) orphans.erase(scheme);
  for (EnumDisplayScheme* scheme : orphans)
    if (Undoable::IsLiveObject(scheme, m_serials.at(scheme))) delete scheme;
}

void EnumDisplaySchemeDeltaState::RecordAfter(long trDefID, EnumDisplayScheme* scheme) {
  Record(trDefID, scheme, true);
}

void EnumDisplaySchemeDeltaState::RecordBefore(long trDefID, EnumDisplayScheme* scheme) {
  Record(trDefID, scheme, false);
}

void EnumDisplaySchemeDeltaState::Record(long trDefID, EnumDisplayScheme* scheme, bool after) {
  if (!KX_ASSERT(scheme && "Only schemes are recorded")) return;
  if (RecordItem(trDefID, scheme, after)) m_serials.emplace(scheme, scheme->GetUndoableSerial());
}
