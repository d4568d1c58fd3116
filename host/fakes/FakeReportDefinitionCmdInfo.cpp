/*
 * Merges the recorded changes into the caller's sets, keeping what they already hold.
 */
#include "fakes/FakeReportDefinitionCmdInfo.h"

// An owner with no recorded traces leaves the set unchanged.
void FakeReportDefinitionCmdInfo::GetChangedTraceIDs(std::set<long>& traceIDs, long ownerID) const {
  auto it = m_traces.find(ownerID);
  if (it != m_traces.end()) traceIDs.insert(it->second.begin(), it->second.end());
}

void FakeReportDefinitionCmdInfo::GetChangedReportIDs(std::set<long>& reportIDs) const {
  reportIDs.insert(m_reports.begin(), m_reports.end());
}
