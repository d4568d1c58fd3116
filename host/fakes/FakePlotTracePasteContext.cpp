/*
 * Translates pasted ids and names in a single lookup: with pairs 1 to 2 and 2 to 3, 1 gives 2.
 */
#include "fakes/FakePlotTracePasteContext.h"

long FakePlotTracePasteContext::MapID(long oldID) const {
  auto it = m_ids.find(oldID);
  return it == m_ids.end() ? oldID : it->second;
}

AString FakePlotTracePasteContext::MapName(const AString& oldName) const {
  auto it = m_names.find(oldName);
  return it == m_names.end() ? oldName : it->second;
}

// Pairs recorded through RecordIDPair have no effect here.
long FakePlotTracePasteContext::MapTraceID(long oldTraceID) const {
  auto it = m_traceIDs.find(oldTraceID);
  return it == m_traceIDs.end() ? oldTraceID : it->second;
}
