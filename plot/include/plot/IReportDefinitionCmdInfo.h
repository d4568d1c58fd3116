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
  // The traces the command added to, and removed from, the report of the owner id: a table
  // of columns is redefined when either is not empty. A host without such changes answers
  // none.
  virtual void GetAddedTraceIDs(std::set<long>& traceIDs, long ownerID) const {
    (void)ownerID;
    traceIDs.clear();
  }
  virtual void GetRemovedTraceIDs(std::set<long>& traceIDs, long ownerID) const {
    (void)ownerID;
    traceIDs.clear();
  }
};

}  // namespace rep
