#pragma once
// The digital record and signal hierarchy of one plot: records keyed by curve-data-source id,
// each with its ordered child list, under one root (id::invalidID). Every plot's wrapper owns
// one. The record objects belong to it; signals appear only by id (their sources belong to
// the wrapper). The hierarchy is neither saved nor undone: the host adds its items again.
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class DigitalRecordDataSource;
class IPlotDoc;

class PLOT_API DigitalHeirarchyMgr {
 public:
  explicit DigitalHeirarchyMgr(IPlotDoc* doc);
  ~DigitalHeirarchyMgr();
  DigitalHeirarchyMgr(const DigitalHeirarchyMgr&) = delete;
  DigitalHeirarchyMgr& operator=(const DigitalHeirarchyMgr&) = delete;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  // The document's id of the host key (trace, curve, item).
  long GetCurveDataSourceID(long traceID, long curveID, long itemID) const;
  // A new record under its parent record (or the root without one). Null, after a report,
  // when the parent item is not a known record.
  DigitalRecordDataSource* CreateRecord(const AString& name, long traceID, long curveID,
                                        long itemID, long parentItemID);
  // Links an item under its parent record, or under the root without a parent.
  bool AddChild(long traceID, long curveID, long itemID, long parentItemID);
  // Whether the key names a record that may take children (the root may not).
  bool IsValidParent(long traceID, long curveID, long itemID) const;
  bool IsDigitalRecord(long sourceID) const;
  bool IsDigitalRecordDeletable(long sourceID) const;
  // Whether none of the children of the id is a record.
  bool HasNoChildRecords(long sourceID) const;
  // The record of the id; null for a signal, the root or an unknown id.
  const DigitalRecordDataSource* GetRecord(long sourceID) const;
  DigitalRecordDataSource* GetRecord(long sourceID);
  long GetParentID(long childID) const;
  // The record above a child; null for a top-level child.
  const DigitalRecordDataSource* GetParentRecord(long childID) const;
  DigitalRecordDataSource* GetParentRecordForEdit(long childID);
  // The children that are signals, in link order; answers the count.
  unsigned GetChildSignalIDs(std::vector<long>& out, long parentID) const;
  // The children that are records, in link order; answers the count.
  unsigned GetChildRecords(std::vector<DigitalRecordDataSource*>& out, long parentID) const;
  // The signal children first, then each child record (and, when recursive, all below it).
  unsigned GetChildIDs(std::vector<long>& out, long parentID, bool recursive) const;
  // Every record before its parent, the deepest level first (each level in link order, the
  // whole reversed); answers the count.
  unsigned GetRecordIDsBottomUp(std::vector<long>& out) const;
  // Every linked item and every record once (the parents that have children too when asked),
  // never the root; answers the count.
  unsigned GetAllHierarchyIDs(std::set<long>& out, bool includeParents) const;
  // Forgets a signal in its parent's child list (the entries themselves stay).
  void RemoveChild(long childID);
  // Every record, in ascending id order; answers the count.
  unsigned GetAllDigitalRecords(std::vector<DigitalRecordDataSource*>& out) const;
  // Deletes one record. The root and a record that still has children are reported and
  // left as they are: their children would be left pointing at nothing.
  void DeleteDigitalRecord(long sourceID);
  // The path name of an item: the owner's trace name for an invalid item id; else the owner's
  // name of the item, after its parent record's full name and the separator when it has one.
  void GetFullName(AString& out, long traceID, long curveID, long itemID,
                   const AString& separator) const;
  // Deletes a record with everything below it, depth first; signals go through the wrapper's
  // DeleteTrace. Nothing for an id that is not a record.
  void DeleteRecordAndChildren(long sourceID);

 private:
  void InitRoot();
  void AddChildToParent(long parentID, long childID);

  // The root entry maps id::invalidID to null.
  std::map<long, std::unique_ptr<DigitalRecordDataSource>> m_srcIDRecordMap;
  std::map<long, std::list<long>> m_parentChildSrcIDListMap;
  std::map<long, long> m_childParentSrcIDMap;
  IPlotDoc* m_pDoc;
};
