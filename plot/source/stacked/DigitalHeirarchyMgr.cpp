/*
 * Keeps the tree of digital records and signals as three maps over curve data source ids: id to
 * record, parent to ordered children, and child to parent. The invalid id serves as the root key,
 * so top-level items need no special storage. AddChild turns host keys into document ids and fills
 * the two link maps; a parent must already have an entry in the record map.
 */
#include "stacked/DigitalHeirarchyMgr.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDoc.h"

DigitalHeirarchyMgr::DigitalHeirarchyMgr(IPlotDoc* doc) : m_pDoc(doc) { InitRoot(); }

// Not yet: record objects come with the digital plots' record traces, and deleting them with
// those; until then the map holds nothing but the root, and a record left in it is reported.
DigitalHeirarchyMgr::~DigitalHeirarchyMgr() {
  for (const auto& entry : m_srcIDRecordMap) KX_ASSERT(entry.second == nullptr);
}

void DigitalHeirarchyMgr::InitRoot() {
  KX_ASSERT(m_parentChildSrcIDListMap.find(id::invalidID) == m_parentChildSrcIDListMap.end());
  KX_ASSERT(m_srcIDRecordMap.find(id::invalidID) == m_srcIDRecordMap.end());
  // Indexing alone creates the root's empty child list. The null record entry below lets the root
  // pass the parent check in AddChildToParent, while IsDigitalRecord still answers false for it.
  m_parentChildSrcIDListMap[id::invalidID];
  m_srcIDRecordMap[id::invalidID] = nullptr;
}

long DigitalHeirarchyMgr::GetCurveDataSourceID(long traceID, long curveID, long itemID) const {
  if (!m_pDoc) return id::invalidID;
  const long curveDsID = m_pDoc->GetCurveDataSourceID(traceID, curveID, itemID);
  KX_ASSERT(curveDsID != id::invalidID);
  return curveDsID;
}

bool DigitalHeirarchyMgr::AddChild(long traceID, long curveID, long itemID, long parentItemID) {
  const long childID = GetCurveDataSourceID(traceID, curveID, itemID);
  // The root is passed directly, since asking the document for an invalid item would not name it.
  if (parentItemID == id::invalidID)
    AddChildToParent(id::invalidID, childID);
  else
    AddChildToParent(GetCurveDataSourceID(traceID, curveID, parentItemID), childID);
  return true;
}

void DigitalHeirarchyMgr::AddChildToParent(long parentCurveDataSourceID,
                                           long childCurveDataSoureID) {
  if (!KX_ASSERT(childCurveDataSoureID != id::invalidID)) return;
  // The test is for the key, not for a record object, which is why the root with its null record
  // is accepted as a parent.
  if (!KX_ASSERT(m_srcIDRecordMap.find(parentCurveDataSourceID) != m_srcIDRecordMap.end())) return;
  m_childParentSrcIDMap[childCurveDataSoureID] = parentCurveDataSourceID;
  m_parentChildSrcIDListMap[parentCurveDataSourceID].push_back(childCurveDataSoureID);
}

bool DigitalHeirarchyMgr::IsDigitalRecord(long sourceID) const {
  auto it = m_srcIDRecordMap.find(sourceID);
  return it != m_srcIDRecordMap.end() && it->second != nullptr;
}

bool DigitalHeirarchyMgr::IsDigitalRecordDeletable(long curveDataSourceID) const {
  if (!KX_ASSERT(curveDataSourceID != id::invalidID)) return false;
  auto it = m_parentChildSrcIDListMap.find(curveDataSourceID);
  // An id with no child list and one whose list has been emptied by RemoveChild both count as
  // deletable.
  return it == m_parentChildSrcIDListMap.end() || it->second.empty();
}

long DigitalHeirarchyMgr::GetParentID(long childID) const {
  auto it = m_childParentSrcIDMap.find(childID);
  // The invalid id has two meanings here: the child is unknown, or it sits directly under the
  // root.
  return it == m_childParentSrcIDMap.end() ? id::invalidID : it->second;
}

void DigitalHeirarchyMgr::RemoveChild(long childID) {
  auto parentIt = m_childParentSrcIDMap.find(childID);
  if (parentIt == m_childParentSrcIDMap.end()) return;
  auto listIt = m_parentChildSrcIDListMap.find(parentIt->second);
  // Removes every occurrence of the id from the list. The upward link is left in place, so
  // GetParentID still answers the former parent.
  if (listIt != m_parentChildSrcIDListMap.end()) listIt->second.remove(childID);
}

unsigned DigitalHeirarchyMgr::GetAllDigitalRecords(
    std::vector<DigitalRecordDataSource*>& out) const {
  out.clear();
  for (const auto& entry : m_srcIDRecordMap)
    if (entry.second) out.push_back(entry.second);
  return static_cast<unsigned>(out.size());
}
