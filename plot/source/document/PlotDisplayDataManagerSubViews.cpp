#include "plot/PlotDisplayDataManager.h"

// The sub-view map: the id each plot type's sub-view of a key holds, read back from a saved
// plot with its damaged entries set aside until the sub-view they meant asks for its id.
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "datamodel/SavedNumberExchange.h"
#include "document/SavedDrawingLists.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/names/VelmarIDServer.h"
#include "plot/PlotAttributeManager.h"

using SavedDrawingLists::IsPlotTypeKey;
using SavedDrawingLists::SavedListID;
using SavedDrawingLists::SavedListItem;

long PlotDisplayDataManager::GetSubViewID(PlotType plotType, long key) {
  m_askedSubViews.insert({plotType, key});
  if (const auto ptIter = m_plotTypeIDIDMap.find(plotType); ptIter != m_plotTypeIDIDMap.end())
    if (const auto it = ptIter->second.find(key); it != ptIter->second.end()) return it->second;
  long subViewID = TakeSavedSubViewID(plotType, key);
  if (subViewID == id::invalidID) subViewID = m_pIDServer->GetNewID();
  m_plotTypeIDIDMap[plotType][key] = subViewID;
  return subViewID;
}

long PlotDisplayDataManager::TakeSavedSubViewID(int plotType, long key) {
  if (key >= m_firstNewSubViewKey) return id::invalidID;
  struct Waiting {
    long subViewID = id::invalidID;
    int plotType = 0;
    long key = 0;
    bool entry = false;  // an entry of the map, else an id no entry names
  };
  std::optional<Waiting> taken;
  auto consider = [&taken, key](const Waiting& w) {
    const bool sameKey = w.entry && w.key == key;
    const bool takenSameKey = taken && taken->entry && taken->key == key;
    if (!taken || (sameKey && !takenSameKey) ||
        (sameKey == takenSameKey && w.subViewID < taken->subViewID))
      taken = w;
  };
  // The ids a saved sub-view leaves: its camera's, its settings' owner.
  std::set<long> saved = m_savedCameraSubViewIDs;
  m_pAttrManager->GetAllIDs(saved, false);
  std::erase_if(saved,
                [this](long id) { return id < id::initialID || id >= m_pIDServer->PeekNextID(); });
  std::set<long> named = GetIDsOfOwnersButSubViews();
  for (const auto& [pt, idMap] : m_plotTypeIDIDMap) {
    for (const auto& [k, subViewID] : idMap) {
      named.insert(subViewID);
      if (!m_askedSubViews.contains({pt, k}) && saved.contains(subViewID))
        consider({.subViewID = subViewID, .plotType = pt, .key = k, .entry = true});
    }
  }
  saved.insert(m_subViewIDsAside.begin(), m_subViewIDsAside.end());
  for (long subViewID : saved)
    if (!named.contains(subViewID)) consider({.subViewID = subViewID});
  if (!taken) return id::invalidID;
  m_subViewIDsAside.erase(taken->subViewID);
  if (taken->entry) {
    auto ptIter = m_plotTypeIDIDMap.find(taken->plotType);
    ptIter->second.erase(taken->key);
    if (ptIter->second.empty() && taken->plotType != plotType) m_plotTypeIDIDMap.erase(ptIter);
    const bool otherType = taken->plotType != plotType;
    PostSavedValueRepaired(
        L"PtID", io::CBlock_value(otherType ? static_cast<long>(taken->plotType) : taken->key),
        AString::Format(L"%ld", otherType ? static_cast<long>(plotType) : key));
  }
  return taken->subViewID;
}

std::set<long> PlotDisplayDataManager::GetAllSubViewIDs() const {
  std::set<long> ids;
  for (const auto& [plotType, idMap] : m_plotTypeIDIDMap)
    for (const auto& [key, subViewID] : idMap) ids.insert(subViewID);
  return ids;
}

io::ReadError PlotDisplayDataManager::DoDataExchangePlotTypeSubViewIDMap(io::CBlock& block,
                                                                         bool reading) {
  io::CBlockPtr all(L"AllPtSVID");
  if (!reading) {
    for (const auto& [plotType, idMap] : m_plotTypeIDIDMap) {
      io::CBlockFuncPtr func(L"PtID");
      *func << io::CBlock_value(static_cast<long>(plotType));
      for (const auto& [key, subViewID] : idMap)
        *func << io::CBlock_value(key) << io::CBlock_value(subViewID);
      *all << func;
    }
    block << all;
    return io::kReadOK;
  }
  m_plotTypeIDIDMap.clear();
  m_askedSubViews.clear();
  m_subViewIDsAside.clear();
  block >> all;
  if (!block.Found()) {
    block.ResetFound(true);
    return io::kReadOK;
  }
  // The X-axis row's id is judged after the sub-views (a row id equal to a sub-view's is the
  // row's damage, repaired to the row of no curve), so it claims no sub-view id here.
  std::set<long> others = GetIDsOfOwnersButSubViews();
  others.erase(m_xAxisStackID);
  // Nor does a stock id its stock source lost (the stock ids are judged after the sub-views).
  for (long id : GetStockIDsLost()) others.erase(id);
  auto soundSubViewID = [&](long id) {
    return id >= id::initialID && id < kLastSavedNextID &&
           (!others.contains(id) || SetAsideDrawingOfSubViewID(id));
  };
  struct ReadEntry {
    int plotType;
    long key;
    long subViewID;
    io::CBlock_value saved;  // the value that cannot stand, when one does not
    bool stands;
  };
  std::vector<ReadEntry> read;
  for (const auto& entry : *all) {
    if (entry->GetKind() != io::CBlock_item::kFunctionItem || entry->GetName() != AString(L"PtID"))
      continue;
    const auto& func = static_cast<const io::CBlock_func&>(*entry);
    // A list that does not pair lost or repeated a value: which one cannot be told, and its
    // sub-views take their ids back by their saved settings and cameras.
    if (func.Size() % 2 == 0) {
      PostSavedValueRepaired(L"PtID", SavedListItem(func, 0), AString(L"dropped"));
      continue;
    }
    long plotType = 0;
    const bool typeStands = SavedListID(func, 0, plotType) && IsPlotTypeKey(plotType);
    if (!typeStands) PostSavedValueRepaired(L"PtID", SavedListItem(func, 0), AString(L"dropped"));
    if (typeStands) m_plotTypeIDIDMap[static_cast<int>(plotType)];
    for (std::size_t i = 1; i + 1 < func.Size(); i += 2) {
      ReadEntry e{.plotType = typeStands ? static_cast<int>(plotType) : kPTNoPlotType,
                  .key = 0,
                  .subViewID = id::invalidID,
                  .saved = SavedListItem(func, i),
                  .stands = typeStands};
      const bool keyStands = SavedListID(func, i, e.key) && e.key >= -1 && e.key < kLastSavedNextID;
      if (!SavedListID(func, i + 1, e.subViewID) || !soundSubViewID(e.subViewID)) {
        e.saved = SavedListItem(func, i + 1);
        e.subViewID = id::invalidID;
        e.stands = false;
      } else if (!keyStands) {
        e.stands = false;
      }
      read.push_back(e);
    }
  }
  // Of two entries of one key of a plot type, or of one sub-view id, neither can be told the
  // damaged one.
  std::map<std::pair<int, long>, int> keys;
  std::map<long, int> subViews;
  for (const ReadEntry& e : read) {
    if (!e.stands) continue;
    ++keys[{e.plotType, e.key}];
    ++subViews[e.subViewID];
  }
  for (ReadEntry& e : read) {
    if (e.stands && (keys[{e.plotType, e.key}] > 1 || subViews[e.subViewID] > 1)) {
      e.stands = false;
      e.saved = io::CBlock_value(e.key);
    }
    if (e.stands) {
      m_plotTypeIDIDMap[e.plotType][e.key] = e.subViewID;
      continue;
    }
    if (e.subViewID != id::invalidID) m_subViewIDsAside.insert(e.subViewID);
    // An entry of a list whose plot type cannot stand was said with its plot type.
    if (IsPlotTypeKey(e.plotType)) PostSavedValueRepaired(L"PtID", e.saved, AString(L"dropped"));
  }
  return io::kReadOK;
}
