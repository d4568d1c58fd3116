/*
 * Holds the marker IDs and reference curves as one undoable unit: Clone makes an independent copy,
 * Assign takes the state over from another object.
 */
#include "plot/XMarkerMgrUndoable.h"

#include "kxcore/id/Ids.h"

XMarkerMgrUndoable::XMarkerMgrUndoable()
    : m_refMarkerID(id::invalidID), m_currentMarkerID(id::invalidID) {
  ReadUndoableFromStorage();
}

XMarkerMgrUndoable::XMarkerMgrUndoable(const XMarkerMgrUndoable& other)
    : MUndoableObject(other),
      m_refMarkerID(other.m_refMarkerID),
      m_currentMarkerID(other.m_currentMarkerID),
      m_referenceCurves(other.m_referenceCurves) {
  ReadUndoableFromStorage();
}

XMarkerMgrUndoable::~XMarkerMgrUndoable() = default;

MUndoableObject* XMarkerMgrUndoable::Clone() const { return new XMarkerMgrUndoable(*this); }

void XMarkerMgrUndoable::Assign(const MUndoableObject* source) {
  const auto* other = dynamic_cast<const XMarkerMgrUndoable*>(source);
  // A null source or one of another type gives null here, and the state stays unchanged.
  if (!other) return;
  m_refMarkerID = other->m_refMarkerID;
  m_currentMarkerID = other->m_currentMarkerID;
  // Skips copying the map onto itself.
  if (other != this) m_referenceCurves = other->m_referenceCurves;
}
