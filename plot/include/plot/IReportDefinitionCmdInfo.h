#pragma once
// The host's record of changed report definitions, attached to a host command as an info
// record (look it up through IPlotOwner::GetCommandInfo and cast).
#include <set>

namespace rep {

class IReportDefinitionCmdInfo {
 public:
  virtual ~IReportDefinitionCmdInfo() = default;
  // The traces whose definition the command changed for the owner id.
  virtual void GetChangedTraceIDs(std::set<long>& traceIDs, long ownerID) const = 0;
  // The reports (owner ids) whose definition the command changed.
  virtual void GetChangedReportIDs(std::set<long>& reportIDs) const = 0;
  // 1: the report's curve definition changed.
  virtual int GetChangeKind() const = 0;
};

}  // namespace rep
