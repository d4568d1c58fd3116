#pragma once
// The host's report-definition record as an info record a command carries: per owner id the
// traces whose definition changed, the changed reports and the change kind.
#include <map>
#include <set>

#include "kxcore/command/VelmarCommandInfo.h"
#include "plot/IReportDefinitionCmdInfo.h"

class FakeReportDefinitionCmdInfo : public VelmarCommandInfo, public rep::IReportDefinitionCmdInfo {
 public:
  void GetChangedTraceIDs(std::set<long>& traceIDs, long ownerID) const override;
  void GetChangedReportIDs(std::set<long>& reportIDs) const override;
  int GetChangeKind() const override { return m_changeKind; }

  void AddChangedTrace(long ownerID, long traceID) { m_traces[ownerID].insert(traceID); }
  void AddChangedReport(long reportID) { m_reports.insert(reportID); }
  void SetChangeKind(int kind) { m_changeKind = kind; }

 private:
  std::map<long, std::set<long>> m_traces;
  std::set<long> m_reports;
  int m_changeKind = 0;
};
