/*
 * Keeps a tree of digital records and signals, keyed by curve data source id, for one plot
 * document. Three maps carry it: child to parent, parent to ordered child list, and id to the
 * record it owns. A child id without an entry in the record map counts as a signal, and
 * id::invalidID stands for the root, whose record is null. Callers name items by trace, curve and
 * item id, which the document turns into data source ids before the maps are touched. A parent
 * record has to exist before anything is linked below it, and a record can go only once its child
 * list is empty.
 */
#include "plot/DigitalHeirarchyMgr.h"

#include <algorithm>
#include <list>
#include <utility>

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/ISourceDrawingMapper.h"

DigitalHeirarchyMgr::DigitalHeirarchyMgr(IPlotDoc* doc) : m_pDoc(doc) { InitRoot(); }

DigitalHeirarchyMgr::~DigitalHeirarchyMgr() = default;

// Linking requires the parent to have an entry in the record map, so the root gets one although it
// has no record. Its null pointer makes IsDigitalRecord answer false for the root and lets
// GetParentRecord return null for top-level items.
void DigitalHeirarchyMgr::InitRoot() {
  KX_ASSERT(m_parentChildSrcIDListMap.find(id::invalidID) == m_parentChildSrcIDListMap.end());
  KX_ASSERT(m_srcIDRecordMap.find(id::invalidID) == m_srcIDRecordMap.end());
  m_parentChildSrcIDListMap[id::invalidID];
  m_srcIDRecordMap[id::invalidID] = nullptr;
}

// Yields id::invalidID without a document. An invalid answer from the document is reported but
// still returned, so callers can receive the root's key from here.
long DigitalHeirarchyMgr::GetCurveDataSourceID(long traceID, long curveID, long itemID) const {
  if (!m_pDoc) return id::invalidID;
  const long curveDsID = m_pDoc->GetCurveDataSourceID(traceID, curveID, itemID);
  KX_ASSERT(curveDsID != id::invalidID);
  return curveDsID;
}

// Returns the new record, which stays owned by the record map, or null when the given parent has
// no entry there.
DigitalRecordDataSource* DigitalHeirarchyMgr::CreateRecord(const AString& name, long traceID,
                                                           long curveID, long itemID,
                                                           long parentItemID) {
  if (parentItemID != id::invalidID) {
    const long parentID = GetCurveDataSourceID(traceID, curveID, parentItemID);
    if (m_srcIDRecordMap.find(parentID) == m_srcIDRecordMap.end()) {
      KX_ASSERT(!"Parent Item doesn't exist!!!");
      return nullptr;
    }
  }
  // Without a document this is id::invalidID, which the root entry already occupies, so the check
  // below fails and the root's null is returned.
  const long recordID = GetCurveDataSourceID(traceID, curveID, itemID);
  // Ids come from the ID server, so a live record is never made again under its id.
  if (!KX_ASSERT(m_srcIDRecordMap.find(recordID) == m_srcIDRecordMap.end()))
    return GetRecord(recordID);
  auto record = std::make_unique<DigitalRecordDataSource>(recordID, name, this);
  // A record composes again when its drawings are rebuilt. Its row measures it again too: the
  // record's bounds are its children's, which have just changed.
  record->SetCompositeInvalidator([doc = m_pDoc](const DigitalRecordDataSource& source) {
    // A null document casts to null as well, so the return below also guards the calls on doc.
    auto* mapper = dynamic_cast<ISourceDrawingMapper*>(doc);
    if (mapper == nullptr) return;
    IDisplayTypeManager* manager = doc->GetDisplayTypeManager();
    ICurveMediator* mediator = manager != nullptr ? manager->GetCurveContainerForEdit() : nullptr;
    std::list<IPlotDrawing*> drawings;
    mapper->GetDrawingsForEdit(source.GetID(), drawings);
    for (IPlotDrawing* drawing : drawings) {
      drawing->SetNeedsRebuild();
      auto* curve = dynamic_cast<ICurveDrawing*>(drawing);
      if (mediator != nullptr && curve != nullptr) mediator->UpdateCurveDrawing(*curve);
    }
  });
  // Taken before the move, which leaves the local pointer empty.
  DigitalRecordDataSource* made = record.get();
  m_srcIDRecordMap[recordID] = std::move(record);
  AddChild(traceID, curveID, itemID, parentItemID);
  return made;
}

// The item needs no record of its own: linking an id that has none is what makes it a signal in
// the child queries. A parentItemID of id::invalidID puts it at the top level.
bool DigitalHeirarchyMgr::AddChild(long traceID, long curveID, long itemID, long parentItemID) {
  const long childID = GetCurveDataSourceID(traceID, curveID, itemID);
  if (parentItemID == id::invalidID)
    AddChildToParent(id::invalidID, childID);
  else
    AddChildToParent(GetCurveDataSourceID(traceID, curveID, parentItemID), childID);
  return true;
}

// The parent entry is overwritten but the list is only appended to. An item that already has a
// parent must therefore pass through RemoveChild first, or its id stays in the old list too.
void DigitalHeirarchyMgr::AddChildToParent(long parentCurveDataSourceID,
                                           long childCurveDataSoureID) {
  if (!KX_ASSERT(childCurveDataSoureID != id::invalidID)) return;
  if (!KX_ASSERT(m_srcIDRecordMap.find(parentCurveDataSourceID) != m_srcIDRecordMap.end())) return;
  m_childParentSrcIDMap[childCurveDataSoureID] = parentCurveDataSourceID;
  m_parentChildSrcIDListMap[parentCurveDataSourceID].push_back(childCurveDataSoureID);
}

// The root is found in the map but holds no record, so it answers false without a report; an
// unknown id is reported as well.
bool DigitalHeirarchyMgr::IsValidParent(long traceID, long curveID, long itemID) const {
  const long id = GetCurveDataSourceID(traceID, curveID, itemID);
  auto it = m_srcIDRecordMap.find(id);
  if (id != id::invalidID && it == m_srcIDRecordMap.end()) {
    KX_ASSERT(!"Parent doesn't exist!!!");
    return false;
  }
  return it != m_srcIDRecordMap.end() && it->second != nullptr;
}

bool DigitalHeirarchyMgr::IsDigitalRecord(long sourceID) const {
  auto it = m_srcIDRecordMap.find(sourceID);
  return it != m_srcIDRecordMap.end() && it->second != nullptr;
}

// A missing list and an empty one both mean no children. Signals count here, unlike in
// HasNoChildRecords: a record holding two signals and nothing else has no child records, yet is
// not deletable.
bool DigitalHeirarchyMgr::IsDigitalRecordDeletable(long curveDataSourceID) const {
  if (!KX_ASSERT(curveDataSourceID != id::invalidID)) return false;
  auto it = m_parentChildSrcIDListMap.find(curveDataSourceID);
  return it == m_parentChildSrcIDListMap.end() || it->second.empty();
}

bool DigitalHeirarchyMgr::HasNoChildRecords(long sourceID) const {
  auto it = m_parentChildSrcIDListMap.find(sourceID);
  if (it == m_parentChildSrcIDListMap.end()) return true;
  return std::none_of(it->second.begin(), it->second.end(),
                      [this](long child) { return IsDigitalRecord(child); });
}

// Null for the root, for a signal and for an unknown id alike. The pointer is good only until
// DeleteDigitalRecord erases the entry.
const DigitalRecordDataSource* DigitalHeirarchyMgr::GetRecord(long sourceID) const {
  auto it = m_srcIDRecordMap.find(sourceID);
  return it == m_srcIDRecordMap.end() ? nullptr : it->second.get();
}

DigitalRecordDataSource* DigitalHeirarchyMgr::GetRecord(long sourceID) {
  auto it = m_srcIDRecordMap.find(sourceID);
  return it == m_srcIDRecordMap.end() ? nullptr : it->second.get();
}

// Top-level items and ids that were never linked both give id::invalidID.
long DigitalHeirarchyMgr::GetParentID(long childID) const {
  auto it = m_childParentSrcIDMap.find(childID);
  return it == m_childParentSrcIDMap.end() ? id::invalidID : it->second;
}

// For a top-level item the lookup lands on the root entry and gives null without a report; the
// second check fires only when a linked parent has lost its record.
const DigitalRecordDataSource* DigitalHeirarchyMgr::GetParentRecord(long childID) const {
  if (!KX_ASSERT(childID != id::invalidID)) return nullptr;
  auto idIter = m_srcIDRecordMap.find(GetParentID(childID));
  if (!KX_ASSERT(idIter != m_srcIDRecordMap.end())) return nullptr;
  return idIter->second.get();
}

DigitalRecordDataSource* DigitalHeirarchyMgr::GetParentRecordForEdit(long childID) {
  return const_cast<DigitalRecordDataSource*>(std::as_const(*this).GetParentRecord(childID));
}

// Passing id::invalidID as the parent lists the top-level signals.
unsigned DigitalHeirarchyMgr::GetChildSignalIDs(std::vector<long>& out, long parentID) const {
  out.clear();
  auto it = m_parentChildSrcIDListMap.find(parentID);
  if (it == m_parentChildSrcIDListMap.end()) return 0;
  for (long childID : it->second) {
    KX_ASSERT(childID != id::invalidID);
    if (m_srcIDRecordMap.find(childID) == m_srcIDRecordMap.end()) out.push_back(childID);
  }
  return static_cast<unsigned>(out.size());
}

unsigned DigitalHeirarchyMgr::GetChildRecords(std::vector<DigitalRecordDataSource*>& out,
                                              long parentID) const {
  out.clear();
  auto it = m_parentChildSrcIDListMap.find(parentID);
  if (it == m_parentChildSrcIDListMap.end()) return 0;
  for (long childID : it->second) {
    auto rec = m_srcIDRecordMap.find(childID);
    if (rec != m_srcIDRecordMap.end()) out.push_back(rec->second.get());
  }
  return static_cast<unsigned>(out.size());
}

// Signals come first, then each record, followed directly by its own subtree when recursive. With
// signal s1 and record R under the parent, and s2 under R, the result is s1, R, s2.
unsigned DigitalHeirarchyMgr::GetChildIDs(std::vector<long>& out, long parentID,
                                          bool recursive) const {
  GetChildSignalIDs(out, parentID);
  std::vector<DigitalRecordDataSource*> records;
  GetChildRecords(records, parentID);
  for (const DigitalRecordDataSource* record : records) {
    if (!record) continue;
    out.push_back(record->GetID());
    if (recursive) {
      // A separate vector is needed because the nested call clears its output first.
      std::vector<long> below;
      GetChildIDs(below, record->GetID(), true);
      out.insert(out.end(), below.begin(), below.end());
    }
  }
  return static_cast<unsigned>(out.size());
}

// Walks the tree level by level from the root and reverses the result, so children precede their
// parents. With A and B at the top and C under A, the levels give A, B, C and the output is C, B,
// A.
unsigned DigitalHeirarchyMgr::GetRecordIDsBottomUp(std::vector<long>& out) const {
  out.clear();
  std::vector<DigitalRecordDataSource*> records;
  GetChildRecords(records, id::invalidID);
  std::vector<long> level;
  for (const DigitalRecordDataSource* record : records) level.push_back(record->GetID());
  while (!level.empty()) {
    std::vector<long> next;
    for (long parentID : level) {
      // Expanding the root here would bring back the top level, and the walk would not end.
      if (!KX_ASSERT(parentID != id::invalidID)) continue;
      GetChildRecords(records, parentID);
      for (const DigitalRecordDataSource* record : records) next.push_back(record->GetID());
    }
    out.insert(out.end(), level.begin(), level.end());
    level.swap(next);
  }
  std::reverse(out.begin(), out.end());
  return static_cast<unsigned>(out.size());
}

unsigned DigitalHeirarchyMgr::GetAllHierarchyIDs(std::set<long>& out, bool includeParents) const {
  out.clear();
  for (const auto& [parentID, children] : m_parentChildSrcIDListMap) {
    if (includeParents && parentID != id::invalidID) out.insert(parentID);
    out.insert(children.begin(), children.end());
  }
  // Records are added from their own map too, so one that is in no child list is still reported;
  // the set merges ids met twice.
  for (const auto& entry : m_srcIDRecordMap)
    if (entry.first != id::invalidID) out.insert(entry.first);
  return static_cast<unsigned>(out.size());
}

// Only the parent's list changes, and an emptied list stays in the map, which the child queries
// treat like a missing one.
void DigitalHeirarchyMgr::RemoveChild(long childID) {
  auto parentIt = m_childParentSrcIDMap.find(childID);
  if (parentIt == m_childParentSrcIDMap.end()) return;
  auto listIt = m_parentChildSrcIDListMap.find(parentIt->second);
  if (listIt != m_parentChildSrcIDListMap.end()) listIt->second.remove(childID);
}

// Follows the order of the record map, not the hierarchy; GetRecordIDsBottomUp gives children
// before parents.
unsigned DigitalHeirarchyMgr::GetAllDigitalRecords(
    std::vector<DigitalRecordDataSource*>& out) const {
  out.clear();
  for (const auto& entry : m_srcIDRecordMap)
    if (entry.second) out.push_back(entry.second.get());
  return static_cast<unsigned>(out.size());
}

void DigitalHeirarchyMgr::DeleteDigitalRecord(long curveDataSourceID) {
  // Erasing the root would leave no place to link top-level items; a record with children
  // would leave them under a parent that is gone (DeleteRecordAndChildren deletes them first).
  if (!KX_ASSERT(curveDataSourceID != id::invalidID)) return;
  if (!KX_ASSERT(IsDigitalRecordDeletable(curveDataSourceID))) return;
  auto childParent = m_childParentSrcIDMap.find(curveDataSourceID);
  if (childParent != m_childParentSrcIDMap.end()) {
    const long parentID = childParent->second;
    auto prntChildListIter = m_parentChildSrcIDListMap.find(parentID);
    if (KX_ASSERT(prntChildListIter != m_parentChildSrcIDListMap.end())) {
      prntChildListIter->second.remove(curveDataSourceID);
      // The root list stays, even when empty.
      if (prntChildListIter->second.empty() && parentID != id::invalidID)
        m_parentChildSrcIDListMap.erase(prntChildListIter);
    }
    m_childParentSrcIDMap.erase(childParent);
  }
  auto parentChildListIter = m_parentChildSrcIDListMap.find(curveDataSourceID);
  if (parentChildListIter != m_parentChildSrcIDListMap.end()) {
    KX_ASSERT((*parentChildListIter).second.size() == 0);
    m_parentChildSrcIDListMap.erase(parentChildListIter);
  }
  auto dsIter = m_srcIDRecordMap.find(curveDataSourceID);
  if (!KX_ASSERT(dsIter != m_srcIDRecordMap.end())) return;
  m_srcIDRecordMap.erase(dsIter);
}

// Works depth first: child records go through this same function, signals through the plot
// wrapper.
void DigitalHeirarchyMgr::DeleteRecordAndChildren(long sourceID) {
  if (!IsDigitalRecord(sourceID)) return;
  std::vector<long> children;
  // The ids are copied out because the deletions below alter the child list itself.
  GetChildIDs(children, sourceID, false);
  for (long child : children) {
    if (IsDigitalRecord(child)) {
      DeleteRecordAndChildren(child);
    } else if (IPlotWrapperV2* wrapper = m_pDoc ? m_pDoc->GetPlotWrapperForEdit() : nullptr) {
      // The record's own deletion is refused while its list has entries, so it depends on the
      // signal having left that list by then.
      wrapper->DeleteTrace(child, false);
    }
  }
  const DigitalRecordDataSource* record = GetRecord(sourceID);
  // Unlinking takes the record by reference, so it has to come before DeleteDigitalRecord destroys
  // it.
  if (IDisplayTypeManager* manager = m_pDoc ? m_pDoc->GetDisplayTypeManager() : nullptr) {
    if (KX_ASSERT(record && "A record to unlink")) manager->UnlinkDataSource(*record);
  }
  DeleteDigitalRecord(sourceID);
}

// Builds the path from the outermost record down by recursing on the parent. With record Bus under
// record Top, signal b0 and separator "/", the result is Top/Bus/b0. Without a subCurveID the
// trace name alone is given, and without a plot owner the text is empty.
void DigitalHeirarchyMgr::GetFullName(AString& out, long traceID, long curveID, long subCurveID,
                                      const AString& separator) const {
  out = AString();
  IPlotOwner* owner = m_pDoc ? m_pDoc->GetPlotOwner() : nullptr;
  if (!owner) return;
  if (subCurveID == id::invalidID) {
    out = owner->GetTraceName(traceID);
    return;
  }
  const AString signalName = owner->GetSignalName(traceID, curveID, subCurveID);
  long parentTrace = id::invalidID;
  long parentCurve = id::invalidID;
  long parentItem = id::invalidID;
  const DigitalRecordDataSource* parent =
      GetParentRecord(GetCurveDataSourceID(traceID, curveID, subCurveID));
  // The document is known to exist here, since the owner came from it. A top-level item has a null
  // parent, which ends the recursion with the bare signal name.
  if (parent &&
      m_pDoc->GetTraceAndCurveIDFromCurveDataSourceID(parentTrace, parentCurve, parentItem,
                                                      parent->GetID()) &&
      parentItem != id::invalidID) {
    GetFullName(out, parentTrace, parentCurve, parentItem, separator);
    out += separator;
    out += signalName;
    return;
  }
  out = signalName;
}
