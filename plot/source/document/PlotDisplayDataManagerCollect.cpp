#include "plot/PlotDisplayDataManager.h"

// Dropping what deleted curves and sources left behind (ids, open states of digital records,
// attributes), run before a full save so that a saved plot holds only what it still shows.
#include <algorithm>
#include <set>

#include "datamodel/SavedNumberExchange.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"

namespace {

bool Contains(const std::vector<long>& ids, long id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void PlotDisplayDataManager::GarbageCollect() {
  // Curves are judged against the host's traces and the document's curves: without a
  // document nothing is known to be deleted.
  if (!m_managedDocs.empty()) {
    GarbageCollectTreeOpenCloseStates();
    GarbageCollectCurveAttributes();
  }
  GarbageCollectExplicitAttributes();
  if (!m_managedDocs.empty()) GarbageCollectEnumDisplaySchemes();
  // What a damaged file's ids left aside at load and no view or plot type took.
  m_pAttrManager->DropStrayViewStores();
  for (const StrayDrawingIDMap& stray : m_strayDrawingIDMaps)
    PostSavedValueRepaired(L"ID", stray.saved, AString(L"dropped"));
  m_strayDrawingIDMaps.clear();
  for (const AsideDrawingEntry& aside : m_asideDrawingEntries)
    PostSavedValueRepaired(L"TransSrcDwg", aside.saved, AString(L"dropped"));
  m_asideDrawingEntries.clear();
  for (const AsideDrawingList& aside : m_asideDrawingLists)
    PostSavedValueRepaired(L"TransSrcDwg", aside.savedKey, AString(L"dropped"));
  m_asideDrawingLists.clear();
}

void PlotDisplayDataManager::GetAllDeletedCurveDataSourceIDs(std::vector<long>& ids) const {
  // Without an owner the traces are unknown, so no curve counts as deleted.
  if (!m_plotOwner || m_managedDocs.empty()) return;
  std::vector<long> traceIDs;
  m_plotOwner->GetTraceIDs(traceIDs);
  std::vector<long> activeCurveIDs;
  m_managedDocs.front()->GetActiveCurveDataSourceIDs(activeCurveIDs);
  for (const auto& [key, id] : m_curveSourceIDMap) {
    if (!Contains(traceIDs, key.traceID) && !m_awaitedTraceIDs.contains(key.traceID))
      ids.push_back(id);
  }
  for (const auto& [key, id] : m_accumulatedCurveMap) {
    if (!Contains(activeCurveIDs, id)) ids.push_back(id);
  }
}

void PlotDisplayDataManager::GarbageCollectTreeOpenCloseStates() {
  std::vector<long> deleted;
  GetAllDeletedCurveDataSourceIDs(deleted);
  for (long id : deleted) m_closedRecords.erase(id);
}

void PlotDisplayDataManager::GarbageCollectCurveAttributes() {
  std::vector<long> deleted;
  GetAllDeletedCurveDataSourceIDs(deleted);
  DropRowsOfDeletedCurves(deleted);
  for (long id : deleted) m_pAttrManager->ClearAllAttribsForID(id);
  DeleteCurveDataSourceIDsFromMap(deleted);
  // Their drawings go with them, and what the views keep under the drawings' ids: kept, they
  // would be saved for good, and a plot that once showed a trace would save more than one that
  // never did.
  DropDrawingsOfSources(deleted);
}

void PlotDisplayDataManager::DropDrawingsOfSources(const std::vector<long>& sourceIDs) {
  for (auto& [plotType, trMap] : m_transformationSrcDwgIDMap) {
    for (auto& [trKey, srcMap] : trMap) {
      for (auto it = srcMap.begin(); it != srcMap.end();) {
        if (!Contains(sourceIDs, it->first)) {
          ++it;
          continue;
        }
        m_pAttrManager->ClearAllAttribsForID(it->second);
        it = srcMap.erase(it);
      }
    }
  }
}

void PlotDisplayDataManager::DropRowsOfDeletedCurves(const std::vector<long>& deleted) {
  // A stacked row is known again only through the curve that holds it: once that curve's id
  // goes, a curve fed again takes a row of its own, so the row's axes, grid and mask would stay
  // in the file for good beside it, and each load and feed would add another row.
  std::set<long> rows;
  for (long id : deleted) {
    long row = id::invalidID;
    if (StackedUtil::GetStackID(*m_pDocAttrServer, id, row)) rows.insert(row);
  }
  if (rows.empty()) return;
  auto keepRowOf = [&](long sourceID) {
    long row = id::invalidID;
    if (!Contains(deleted, sourceID) && StackedUtil::GetStackID(*m_pDocAttrServer, sourceID, row))
      rows.erase(row);
  };
  for (const auto& [key, id] : m_curveSourceIDMap) keepRowOf(id);
  for (const auto& [key, id] : m_accumulatedCurveMap) keepRowOf(id);
  rows.erase(m_xAxisStackID);
  if (rows.empty()) return;
  std::vector<long> stockIDs;
  for (auto it = m_stockNameIDMap.begin(); it != m_stockNameIDMap.end();) {
    long row = id::invalidID;
    if (!StackRow::GetStackIDOfStockName(it->first, row) || !rows.contains(row)) {
      ++it;
      continue;
    }
    stockIDs.push_back(it->second);
    m_pAttrManager->ClearAllAttribsForID(it->second);
    it = m_stockNameIDMap.erase(it);
  }
  // The drawings of the row's axes, grid and mask, and the row's own sub-view, with what the
  // views keep under their ids.
  DropDrawingsOfSources(stockIDs);
  for (auto& [plotType, idMap] : m_plotTypeIDIDMap) {
    for (long row : rows) {
      const auto it = idMap.find(row);
      if (it == idMap.end()) continue;
      m_pAttrManager->ClearAllAttribsForID(it->second);
      idMap.erase(it);
    }
  }
}

void PlotDisplayDataManager::DeleteCurveDataSourceIDsFromMap(const std::vector<long>& ids) {
  std::erase_if(m_curveSourceIDMap, [&](const auto& entry) { return Contains(ids, entry.second); });
  std::erase_if(m_accumulatedCurveMap,
                [&](const auto& entry) { return Contains(ids, entry.second); });
}

void PlotDisplayDataManager::GetAllActiveExplicitDataSourceIDs(std::vector<long>& ids) const {
  for (const IPlotDataSource* source : m_sourceList) ids.push_back(source->GetID());
}

void PlotDisplayDataManager::GetAllDeletedExplicitDataSourceIDs(std::vector<long>& ids) const {
  std::vector<long> active;
  GetAllActiveExplicitDataSourceIDs(active);
  for (long id : m_explicitSourceIDs) {
    if (!Contains(active, id)) ids.push_back(id);
  }
}

void PlotDisplayDataManager::GarbageCollectExplicitAttributes() {
  std::vector<long> deleted;
  GetAllDeletedExplicitDataSourceIDs(deleted);
  for (long id : deleted) m_pAttrManager->ClearAllAttribsForID(id);
  m_explicitSourceIDs.clear();
  GetAllActiveExplicitDataSourceIDs(m_explicitSourceIDs);
}

void PlotDisplayDataManager::GarbageCollectEnumDisplaySchemes() {
  if (m_pEnumSchemeMgr && m_plotOwner) m_pEnumSchemeMgr->DoGarbageCollection(m_awaitedTraceIDs);
}
