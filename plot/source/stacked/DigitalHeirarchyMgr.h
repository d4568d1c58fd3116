#pragma once
// The digital record and signal hierarchy of one plot: records keyed by curve-data-source id,
// each with its ordered child list, under one root (id::invalidID). Every plot's wrapper owns
// one. The record objects belong to it; signals appear only by id.
#include <list>
#include <map>
#include <vector>

#include "plot/PlotApi.h"

class DigitalRecordDataSource;
class IPlotDoc;

class PLOT_API DigitalHeirarchyMgr {
 public:
  explicit DigitalHeirarchyMgr(IPlotDoc* doc);
  ~DigitalHeirarchyMgr();
  DigitalHeirarchyMgr(const DigitalHeirarchyMgr&) = delete;
  DigitalHeirarchyMgr& operator=(const DigitalHeirarchyMgr&) = delete;

  // The document's id of the host key (trace, curve, item).
  long GetCurveDataSourceID(long traceID, long curveID, long itemID) const;
  // Links an item under its parent record, or under the root without a parent.
  bool AddChild(long traceID, long curveID, long itemID, long parentItemID);
  bool IsDigitalRecord(long sourceID) const;
  bool IsDigitalRecordDeletable(long sourceID) const;
  long GetParentID(long childID) const;
  // Forgets a signal in its parent's child list (the entries themselves stay).
  void RemoveChild(long childID);
  // Every record, in ascending id order; answers the count.
  unsigned GetAllDigitalRecords(std::vector<DigitalRecordDataSource*>& out) const;

 private:
  void InitRoot();
  void AddChildToParent(long parentID, long childID);

  std::map<long, DigitalRecordDataSource*> m_srcIDRecordMap;  // owns the records
  std::map<long, std::list<long>> m_parentChildSrcIDListMap;
  std::map<long, long> m_childParentSrcIDMap;
  IPlotDoc* m_pDoc;  // not owned
};
