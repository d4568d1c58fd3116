#include "plot/PlotDisplayDataManager.h"

// The ids of a saved plot judged against each other once everything is read: a stock id that
// cannot stand is found again among the settings nobody claims, and the next id to hand out
// lies above every id read.
#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "datamodel/INoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "datamodel/SavedNumberExchange.h"
#include "document/CMarkerDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "document/SavedOwnerCandidates.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/names/VelmarIDServer.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeManager.h"
#include "plot/XMarkerMgr.h"
#include "stacked/StackRow.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

using Owners = std::map<long, std::set<VelmarTypeInfo>>;

AString IDText(long id) {
  return id == id::invalidID ? AString(L"-") : AString::Format(L"%ld", id);
}

// Whether a drawing listed for the source `id` has its place kept in a class that `kind` draws.
bool HasDrawingOfKind(const std::vector<std::pair<long, long>>& drawings, const Owners& placed,
                      long id, SavedOwnerCandidates::Kind kind) {
  return std::any_of(drawings.begin(), drawings.end(), [&](const std::pair<long, long>& entry) {
    const auto places = placed.find(entry.second);
    return entry.first == id && places != placed.end() &&
           std::any_of(places->second.begin(), places->second.end(),
                       [kind](const VelmarTypeInfo& type) {
                         return SavedOwnerCandidates::DrawnByKind(type, kind);
                       });
  });
}

}  // namespace

bool PlotDisplayDataManager::InIDRange(long id) { return id >= id::initialID && id <= kLastID; }

std::set<long> PlotDisplayDataManager::GetIDsOfCurvesAndCharacteristics() const {
  std::set<long> ids;
  for (const auto& [key, id] : m_curveSourceIDMap) ids.insert(id);
  for (const auto& [key, id] : m_accumulatedCurveMap) ids.insert(id);
  for (const StrayCurveEntry& stray : m_strayCurveEntries) ids.insert(stray.sourceID);
  std::vector<long> traceCharIDs;
  m_traceCharsMgr->GetAllIDs(traceCharIDs);
  ids.insert(traceCharIDs.begin(), traceCharIDs.end());
  return ids;
}

std::set<long> PlotDisplayDataManager::GetIDsOfReadSources() const {
  std::set<long> ids = GetIDsOfCurvesAndCharacteristics();
  for (const IPlotDataSource* source : m_sourceList) ids.insert(source->GetID());
  return ids;
}

std::vector<std::pair<long, long>> PlotDisplayDataManager::GetDrawingEntries() const {
  std::vector<std::pair<long, long>> entries;
  auto collect = [&entries](const std::map<long, std::map<long, long>>& trMap) {
    for (const auto& [trKey, srcMap] : trMap)
      entries.insert(entries.end(), srcMap.begin(), srcMap.end());
  };
  for (const auto& [plotType, trMap] : m_transformationSrcDwgIDMap) collect(trMap);
  for (const StrayDrawingIDMap& stray : m_strayDrawingIDMaps) collect(stray.map);
  for (const AsideDrawingEntry& aside : m_asideDrawingEntries)
    if (aside.drawingID != id::invalidID) entries.emplace_back(aside.sourceID, aside.drawingID);
  for (const AsideDrawingList& aside : m_asideDrawingLists)
    entries.insert(entries.end(), aside.drawings.begin(), aside.drawings.end());
  return entries;
}

std::set<long> PlotDisplayDataManager::GetIDsOfOwnersButViewsAndSubViews() const {
  std::set<long> ids = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) ids.insert(stockID);
  if (m_pHeaderDs) ids.insert(m_pHeaderDs->GetID());
  ids.insert(m_xAxisStackID);
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) ids.insert({srcID, dwgID});
  return ids;
}

std::set<long> PlotDisplayDataManager::GetIDsOfOwnersButSubViews() const {
  std::set<long> ids = GetIDsOfOwnersButViewsAndSubViews();
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  ids.insert(views.begin(), views.end());
  return ids;
}

std::set<long> PlotDisplayDataManager::GetIDsClaimedByObjects() const {
  std::set<long> claimed = GetIDsOfOwnersButViewsAndSubViews();
  const std::set<long> subViews = GetAllSubViewIDs();
  claimed.insert(subViews.begin(), subViews.end());
  return claimed;
}

std::set<long> PlotDisplayDataManager::GetOwnersOfStockSettings() const {
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  std::set<long> ids;
  for (const auto& [id, types] : owners)
    if (std::any_of(types.begin(), types.end(), SavedOwnerCandidates::KeptByStockSources))
      ids.insert(id);
  return ids;
}

bool PlotDisplayDataManager::IsUnclaimedViewID(long id) const {
  return InIDRange(id) && id < m_pIDServer->PeekNextID() && !GetIDsClaimedByObjects().contains(id);
}

bool PlotDisplayDataManager::MayBeXMarkerDrawingID(long id) const {
  IXMarkerMgr::XMarkerList xMarkers;
  m_xMarkerMgr->GetAllXMarkers(xMarkers);
  std::set<long> xMarkerIDs = {id::invalidID};
  for (const CartesianXMarkerDataSource* xMarker : xMarkers) xMarkerIDs.insert(xMarker->GetID());
  bool drawn = false;
  for (const auto& [sourceID, drawingID] : GetDrawingEntries()) {
    if (drawingID != id) continue;
    if (xMarkerIDs.contains(sourceID)) return true;
    drawn = true;
  }
  // Another source's drawing keeps no x-marker's tag place.
  if (drawn) return false;
  return IsUnclaimedViewID(id) && !m_pAttrManager->GetViewIDs().contains(id);
}

std::optional<SCurveID> PlotDisplayDataManager::TakeUnclaimedCurveKey(const SCurveID& key) {
  // A saved key of three or four whole numbers is the key of a curve of its own, which may yet
  // come back (its results are late, or come after others): a curve of another key never takes
  // its settings, even one that differs from it in one part. Only an entry that holds no
  // sub-curve key can be one whose sub-curve key was lost, and then only for a curve of a
  // sub-curve key, which no such entry can be saved for: one of the older form that lost a line
  // (the trace's, the curve's or the sub-curve's), or one of four numbers whose sub-curve key
  // reads as none.
  if (key.subID == id::invalidID) return std::nullopt;
  const long parts[3] = {key.traceID, key.curveID, key.subID};
  for (auto it = m_unclaimedCurveKeys.begin(); it != m_unclaimedCurveKeys.end(); ++it) {
    if (it->key.subID != id::invalidID || !m_curveSourceIDMap.contains(it->key)) continue;
    const long saved[2] = {it->key.traceID, it->key.curveID};
    int part = -1;
    if (it->older && parts[1] == saved[0] && parts[2] == saved[1])
      part = 0;
    else if (it->older && parts[0] == saved[0] && parts[2] == saved[1])
      part = 1;
    else if (parts[0] == saved[0] && parts[1] == saved[1])
      part = 2;
    if (part < 0) continue;
    PostSavedValueRepaired(L"IDMapItem", io::CBlock_value(part == 2 ? id::invalidID : saved[part]),
                           AString::Format(L"%ld", parts[part]));
    const SCurveID taken = it->key;
    m_unclaimedCurveKeys.erase(it);
    return taken;
  }
  return std::nullopt;
}

void PlotDisplayDataManager::RepairCurveSourceIDs() {
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  auto keepsCurveSettings = [&owners](long id) {
    const auto it = owners.find(id);
    return it != owners.end() &&
           std::any_of(it->second.begin(), it->second.end(), SavedOwnerCandidates::KeptByCurves);
  };
  // The header's id is the header's; of a curve and a stock or listed source of one id, the one
  // whose settings the id keeps holds it.
  std::set<long> others;
  for (const auto& [name, stockID] : m_stockNameIDMap) others.insert(stockID);
  for (const IPlotDataSource* source : m_sourceList) others.insert(source->GetID());
  const long headerID = m_pHeaderDs ? m_pHeaderDs->GetID() : id::invalidID;
  // The X axis row's id, which stands once read, is that row's alone.
  const long xAxisRow = m_xAxisStackID;
  if (xAxisRow != id::invalidID) others.insert(xAxisRow);
  // So are the ids of drawings, views, sub-views and rows: a curve's settings under one tell
  // that the curve holds it, and the other item's entry is the damaged one.
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) others.insert(dwgID);
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  others.insert(views.begin(), views.end());
  const std::set<long> subViews = GetAllSubViewIDs();
  others.insert(subViews.begin(), subViews.end());
  const std::set<long> rows = GetRowIDs();
  others.insert(rows.begin(), rows.end());
  for (auto it = m_curveSourceIDMap.begin(); it != m_curveSourceIDMap.end();) {
    const long id = it->second;
    if (id != headerID && id != xAxisRow && (!others.count(id) || keepsCurveSettings(id))) {
      ++it;
      continue;
    }
    m_idlessCurveEntries.push_back({.key = it->first, .saved = io::CBlock_value(id)});
    it = m_curveSourceIDMap.erase(it);
  }
  if (m_idlessCurveEntries.empty()) return;
  std::sort(m_idlessCurveEntries.begin(), m_idlessCurveEntries.end(),
            [](const IdlessCurveEntry& a, const IdlessCurveEntry& b) { return a.key < b.key; });
  // The ids of curve settings that no curve, source, stock source or sub-view claims.
  std::set<long> claimed = GetIDsOfReadSources();
  claimed.insert(others.begin(), others.end());
  claimed.insert(headerID);
  claimed.insert(subViews.begin(), subViews.end());
  std::vector<long> meant;
  for (const auto& [id, types] : owners)
    if (InIDRange(id) && id < kLastSavedNextID && !claimed.count(id) && keepsCurveSettings(id))
      meant.push_back(id);
  // An entry read with no source id after a sub-curve key that names curve settings no curve
  // claims had the two swapped: the key takes none back, the id its settings.
  std::erase_if(m_idlessCurveEntries, [&](const IdlessCurveEntry& idless) {
    long read = 0;
    const SCurveID whole{idless.key.traceID, idless.key.curveID, id::invalidID};
    const auto at = std::find(meant.begin(), meant.end(), idless.key.subID);
    if (!idless.saved.GetValue(read) || read != id::invalidID || at == meant.end() ||
        m_curveSourceIDMap.contains(whole))
      return false;
    m_curveSourceIDMap.emplace(whole, *at);
    PostSavedValueRepaired(L"IDMapItem", idless.saved, IDText(*at));
    meant.erase(at);
    return true;
  });
  for (std::size_t i = 0; i < m_idlessCurveEntries.size(); ++i) {
    const IdlessCurveEntry& idless = m_idlessCurveEntries[i];
    if (meant.size() != m_idlessCurveEntries.size()) {
      PostSavedValueRepaired(L"IDMapItem", idless.saved, AString(L"dropped"));
      continue;
    }
    m_curveSourceIDMap.emplace(idless.key, meant[i]);
    PostSavedValueRepaired(L"IDMapItem", idless.saved, IDText(meant[i]));
  }
  m_idlessCurveEntries.clear();
}

std::set<long> PlotDisplayDataManager::GetRowIDs() const {
  std::set<long> named;
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    long row = id::invalidID;
    if (StackRow::GetStackIDOfStockName(name, row)) named.insert(row);
  }
  std::set<long> rows;
  for (const auto& [plotType, subViews] : m_plotTypeIDIDMap)
    for (const auto& [key, subViewID] : subViews)
      if (key >= id::initialID && named.contains(key)) rows.insert(key);
  return rows;
}

std::set<long> PlotDisplayDataManager::GetStockIDsLost() const {
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  // The ids items read stand under; a drawing's source id is not one, as a lost id keeps its
  // drawings.
  std::set<long> claimed = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) claimed.insert(stockID);
  if (m_pHeaderDs) claimed.insert(m_pHeaderDs->GetID());
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) claimed.insert(dwgID);
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  claimed.insert(views.begin(), views.end());
  const std::set<long> subViews = GetAllSubViewIDs();
  claimed.insert(subViews.begin(), subViews.end());
  auto keepsKind = [&owners](long id, SavedOwnerCandidates::Kind kind) {
    const auto it = owners.find(id);
    return it != owners.end() &&
           std::any_of(it->second.begin(), it->second.end(), [kind](const VelmarTypeInfo& type) {
             return SavedOwnerCandidates::KeptByKind(type, kind);
           });
  };
  std::set<long> lost;
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    SavedOwnerCandidates::Kind kind = SavedOwnerCandidates::Kind::Axis;
    if (!SavedOwnerCandidates::KindOfStockName(name, kind) || keepsKind(stockID, kind)) continue;
    if (std::any_of(owners.begin(), owners.end(), [&](const auto& owner) {
          return InIDRange(owner.first) && owner.first < kLastSavedNextID &&
                 !claimed.contains(owner.first) && keepsKind(owner.first, kind);
        }))
      lost.insert(stockID);
  }
  return lost;
}

std::set<long> PlotDisplayDataManager::CurveIDsTakenFromDrawings(
    const std::set<long>& drawings) const {
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  auto keepsCurveSettings = [&owners](long id) {
    const auto it = owners.find(id);
    return it != owners.end() &&
           std::any_of(it->second.begin(), it->second.end(), SavedOwnerCandidates::KeptByCurves);
  };
  std::set<long> claimed = GetIDsOfReadSources();
  claimed.insert(drawings.begin(), drawings.end());
  for (const auto& [name, stockID] : m_stockNameIDMap) claimed.insert(stockID);
  if (m_pHeaderDs) claimed.insert(m_pHeaderDs->GetID());
  const std::set<long> subViews = GetAllSubViewIDs();
  claimed.insert(subViews.begin(), subViews.end());
  const bool settingsWait = std::any_of(owners.begin(), owners.end(), [&](const auto& owner) {
    return InIDRange(owner.first) && owner.first < kLastSavedNextID &&
           !claimed.contains(owner.first) && keepsCurveSettings(owner.first);
  });
  std::set<long> taken;
  if (!settingsWait) return taken;
  for (const auto& [key, id] : m_curveSourceIDMap)
    if (drawings.contains(id) && !keepsCurveSettings(id)) taken.insert(id);
  return taken;
}

SavedOwnerCandidates PlotDisplayDataManager::CollectOwnerCandidates() const {
  using Kind = SavedOwnerCandidates::Kind;
  SavedOwnerCandidates candidates;
  const AString xAxis = GetCartesianItemName(0);
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    Kind kind = Kind::Axis;
    if (!SavedOwnerCandidates::KindOfStockName(name, kind)) continue;
    // The X axis row's grid and Y axes ("Stack6_Grid", "Stack6_AxisY1" with row 6 the X's).
    long stackID = id::invalidID;
    const bool band = StackRow::GetStackIDOfStockName(name, stackID) && stackID == m_xAxisStackID &&
                      !name.str().ends_with(xAxis.str());
    if (band)
      candidates.AddBandSource(stockID, kind);
    else
      candidates.AddSource(stockID, kind);
  }
  if (m_pHeaderDs) candidates.AddSource(m_pHeaderDs->GetID(), Kind::Header);
  for (const IPlotDataSource* source : m_sourceList) {
    if (dynamic_cast<const INoteDataSource*>(source))
      candidates.AddSource(source->GetID(), Kind::Note);
    else if (dynamic_cast<const IMarkerDataSource*>(source) ||
             dynamic_cast<const IDeltaMarkerDataSource*>(source))
      candidates.AddItemOfNoKind(source->GetID());
  }
  IXMarkerMgr::XMarkerList xMarkers;
  m_xMarkerMgr->GetAllXMarkers(xMarkers);
  for (const CartesianXMarkerDataSource* xMarker : xMarkers)
    candidates.AddItemOfNoKind(xMarker->GetID());
  std::vector<long> traceCharIDs;
  m_traceCharsMgr->GetAllIDs(traceCharIDs);
  for (long id : traceCharIDs) candidates.AddItemOfNoKind(id);
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    Kind kind = Kind::Axis;
    if (!SavedOwnerCandidates::KindOfStockName(name, kind)) candidates.AddItemOfNoKind(stockID);
  }
  // A view keeps its own layout alone, none of the classes that tell a kind.
  for (long id : m_pAttrManager->GetViewIDs()) candidates.AddView(id);
  // A stacked plot's rows, the keys of their sub-views, keep none either.
  for (const auto& [plotType, subViews] : m_plotTypeIDIDMap)
    for (const auto& [key, subViewID] : subViews)
      if (key >= id::initialID) candidates.AddItemOfNoKind(key);
  for (const auto& [key, id] : m_curveSourceIDMap) {
    candidates.AddSource(id, Kind::Curve);
    candidates.AddTrace(key.traceID);
  }
  for (const auto& [key, id] : m_accumulatedCurveMap) {
    candidates.AddSource(id, Kind::Curve);
    candidates.AddTrace(key.traceID);
  }
  for (const StrayCurveEntry& stray : m_strayCurveEntries)
    candidates.AddSource(stray.sourceID, Kind::Curve);
  for (long id : GetAllSubViewIDs()) candidates.AddSource(id, Kind::SubView);
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) candidates.AddDrawing(srcID, dwgID);
  return candidates;
}

void PlotDisplayDataManager::DropMarkersOnNoCurve() {
  // A marker waits for its curve while the curve is out of the plot (its id then names nothing
  // read); an id of another item read (a characteristic, a listed source, a stock source, the
  // header, a sub-view, a view or a drawing) is no curve's, and the marker has nothing to stand
  // on.
  std::set<long> notCurves;
  for (const auto& [sourceID, drawingID] : GetDrawingEntries()) notCurves.insert(drawingID);
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  notCurves.insert(views.begin(), views.end());
  for (const long curve : GetIDsOfCurvesAndCharacteristics()) notCurves.erase(curve);
  std::vector<long> traceCharIDs;
  m_traceCharsMgr->GetAllIDs(traceCharIDs);
  notCurves.insert(traceCharIDs.begin(), traceCharIDs.end());
  for (const IPlotDataSource* source : m_sourceList) notCurves.insert(source->GetID());
  for (const auto& [name, stockID] : m_stockNameIDMap) notCurves.insert(stockID);
  if (m_pHeaderDs) notCurves.insert(m_pHeaderDs->GetID());
  const std::set<long> subViews = GetAllSubViewIDs();
  notCurves.insert(subViews.begin(), subViews.end());
  for (auto it = m_sourceList.begin(); it != m_sourceList.end();) {
    const auto* marker = dynamic_cast<const IMarkerDataSource*>(*it);
    if (marker == nullptr || !marker->IsAttachedToDrawing() ||
        !notCurves.contains(marker->GetCurveID())) {
      ++it;
      continue;
    }
    PostSavedValueRepaired(L"CurveID", io::CBlock_value(marker->GetCurveID()), AString(L"dropped"));
    delete *it;
    it = m_sourceList.erase(it);
  }
}

void PlotDisplayDataManager::AlignMarkerCurveDefinitions() {
  // The plot's kind, as the sub-views the file lists say it when they name one kind alone (a
  // plot read has no document yet to ask); otherwise its markers align when a change of report
  // tells the kind.
  if (m_plotTypeIDIDMap.size() != 1) return;
  const int plotType = static_cast<int>(m_plotTypeIDIDMap.begin()->first);
  // The map and the markers witness the kind alike, and either may be the damaged one: the map
  // is trusted only when a marker agrees with it. A map entry that names another kind is
  // repaired when the view asks for its sub-view, and its markers stay as they were read.
  bool agreed = false;
  for (const IPlotDataSource* source : m_sourceList) {
    const auto* marker = dynamic_cast<const IMarkerDataSource*>(source);
    if (marker != nullptr && marker->IsAttachedToDrawing() &&
        CMarkerDataSource::CurveDefinitionFor(plotType, marker->GetCurveDefinition()) ==
            marker->GetCurveDefinition())
      agreed = true;
  }
  if (!agreed) return;
  for (IPlotDataSource* source : m_sourceList) {
    auto* marker = dynamic_cast<IMarkerDataSource*>(source);
    if (marker == nullptr || !marker->IsAttachedToDrawing()) continue;
    const int read = marker->GetCurveDefinition();
    const int wanted = CMarkerDataSource::CurveDefinitionFor(plotType, read);
    if (wanted < 0 || wanted == read) continue;
    const AString readName = CMarkerDataSource::GetCurveDefinitionName(read);
    PostSavedValueRepaired(L"CurveDefinition",
                           io::CBlock_value(readName.IsEmpty() ? AString(L"-") : readName),
                           CMarkerDataSource::GetCurveDefinitionName(wanted));
    marker->SetCurveDefinition(wanted);
  }
}

void PlotDisplayDataManager::DropDeltaMarkersOnNoMarker() {
  std::set<long> markers;
  for (const IPlotDataSource* source : m_sourceList)
    if (dynamic_cast<const IMarkerDataSource*>(source) != nullptr) markers.insert(source->GetID());
  for (auto it = m_sourceList.begin(); it != m_sourceList.end();) {
    const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(*it);
    long first = id::invalidID;
    long second = id::invalidID;
    if (delta != nullptr) delta->GetMarkerIDs(first, second);
    if (delta == nullptr || (markers.contains(first) && markers.contains(second))) {
      ++it;
      continue;
    }
    const bool firstLost = !markers.contains(first);
    PostSavedValueRepaired(firstLost ? L"Marker1" : L"Marker2",
                           io::CBlock_value(firstLost ? first : second), AString(L"dropped"));
    delete *it;
    it = m_sourceList.erase(it);
  }
}

void PlotDisplayDataManager::RepairSourceIDs(const std::vector<SavedSourceID>& read,
                                             long savedNextID) {
  // Ids of other owners, which a listed source cannot share. The header's entry is the header's
  // source's id, made before anything is read: one naming another id is the damaged one.
  std::set<long> others = GetIDsOfCurvesAndCharacteristics();
  for (const auto& [name, stockID] : m_stockNameIDMap)
    if (!m_pHeaderDs || name != GetPlotItemName(0) || stockID == m_pHeaderDs->GetID())
      others.insert(stockID);
  if (m_pHeaderDs) others.insert(m_pHeaderDs->GetID());
  // A stock id that is also a listed source's, with none of its kind's settings under it while
  // such settings wait under an id nothing claims, is the damaged one: the stock ids' judge finds
  // it again by them, and the listed source keeps its id.
  std::set<long> listedIDs;
  for (const SavedSourceID& entry : read)
    if (entry.isID) listedIDs.insert(entry.source->GetID());
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  m_pAttrManager->GetViewOwners(owners);
  // The ids items hold; a drawing's source id may be the stock id that was damaged.
  std::set<long> claimed = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) claimed.insert(stockID);
  if (m_pHeaderDs) claimed.insert(m_pHeaderDs->GetID());
  claimed.insert(m_xAxisStackID);
  for (const auto& [sourceID, drawingID] : GetDrawingEntries()) claimed.insert(drawingID);
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  claimed.insert(views.begin(), views.end());
  const std::set<long> subViews = GetAllSubViewIDs();
  claimed.insert(subViews.begin(), subViews.end());
  const std::set<long> notStock = GetIDsOfCurvesAndCharacteristics();
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    SavedOwnerCandidates::Kind kind = SavedOwnerCandidates::Kind::Axis;
    if (!listedIDs.contains(stockID) || notStock.contains(stockID) ||
        (m_pHeaderDs && stockID == m_pHeaderDs->GetID()) ||
        !SavedOwnerCandidates::KindOfStockName(name, kind))
      continue;
    auto keepsKindSettings = [&](const std::set<VelmarTypeInfo>& types) {
      return std::any_of(types.begin(), types.end(), [kind](const VelmarTypeInfo& type) {
        return SavedOwnerCandidates::KeptByKind(type, kind);
      });
    };
    const auto held = owners.find(stockID);
    if (held != owners.end() && keepsKindSettings(held->second)) continue;
    if (std::any_of(owners.begin(), owners.end(), [&](const auto& owner) {
          return InIDRange(owner.first) && !claimed.contains(owner.first) &&
                 keepsKindSettings(owner.second);
        }))
      others.erase(stockID);
  }
  // The sources the drawing maps hold drawings of.
  std::set<long> drawn;
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) drawn.insert(srcID);

  // An id that is none, of another owner or of an earlier source cannot stand; one at or above
  // the saved next id with no drawing stands only when no drawing waits for a source.
  std::set<long> standing;
  std::vector<const SavedSourceID*> damaged;
  std::vector<const SavedSourceID*> beyondNext;
  for (const SavedSourceID& entry : read) {
    const long id = entry.source->GetID();
    if (!entry.isID || others.count(id) || standing.count(id)) {
      damaged.push_back(&entry);
    } else if (id >= savedNextID && !drawn.count(id)) {
      beyondNext.push_back(&entry);
    } else {
      standing.insert(id);
    }
  }
  // The drawings of no source are what the damaged ids meant, but for those of an id with a
  // stock source's settings: a stock id damaged too is found again by them.
  const std::set<long> stocks = GetOwnersOfStockSettings();
  std::vector<long> meant;
  for (long id : drawn)
    if (InIDRange(id) && !standing.count(id) && !others.count(id) && !stocks.contains(id))
      meant.push_back(id);
  if (damaged.size() + beyondNext.size() == meant.size()) {
    damaged.insert(damaged.end(), beyondNext.begin(), beyondNext.end());
    std::sort(damaged.begin(), damaged.end());  // back in the list's order
  } else {
    // They stand: a new id handed out below is above them.
    for (const SavedSourceID* entry : beyondNext) {
      standing.insert(entry->source->GetID());
      ReserveReadID(entry->source->GetID());
    }
  }
  if (damaged.empty()) return;

  std::set<const IPlotDataSource*> dropped;
  if (damaged.size() == meant.size() || meant.empty()) {
    // Ids are handed out in the order sources are made, which the list keeps: the damaged
    // sources take the waiting drawings' ids in that order, or new ids when none waits.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
      const long taken = meant.empty() ? m_pIDServer->GetNewID() : meant[i];
      damaged[i]->source->SetID(taken);
      PostSavedValueRepaired(damaged[i]->key, damaged[i]->saved, IDText(taken));
    }
  } else {
    // Which drawing a source meant cannot be told: the listed sources go, and so do those
    // drawings; a trace characteristic, whose settings are the user's, takes a new id.
    for (const SavedSourceID* entry : damaged) {
      if (std::find(m_sourceList.begin(), m_sourceList.end(), entry->source) ==
          m_sourceList.end()) {
        const long taken = m_pIDServer->GetNewID();
        entry->source->SetID(taken);
        PostSavedValueRepaired(entry->key, entry->saved, IDText(taken));
        continue;
      }
      dropped.insert(entry->source);
      PostSavedValueRepaired(entry->key, entry->saved, AString(L"dropped"));
    }
    auto erase = [&meant](std::map<long, std::map<long, long>>& trMap) {
      for (auto& [trKey, srcMap] : trMap)
        for (long id : meant) srcMap.erase(id);
    };
    for (auto& [plotType, trMap] : m_transformationSrcDwgIDMap) erase(trMap);
    for (StrayDrawingIDMap& stray : m_strayDrawingIDMaps) erase(stray.map);
  }
  for (auto it = m_sourceList.begin(); it != m_sourceList.end();) {
    if (!dropped.count(*it)) {
      ++it;
      continue;
    }
    delete *it;
    it = m_sourceList.erase(it);
  }
}

void PlotDisplayDataManager::RepairStockIDs(std::map<AString, io::CBlock_value> notTaken,
                                            long savedNextID) {
  const std::set<long> sourceIDs = GetIDsOfReadSources();
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  // Sources with drawings of their own are named by the drawing map even without settings.
  const std::vector<std::pair<long, long>> drawings = GetDrawingEntries();
  for (const auto& [srcID, dwgID] : drawings) owners[srcID];
  auto typesOf = [&](long id) {
    const auto it = owners.find(id);
    return it == owners.end() ? std::set<VelmarTypeInfo>() : it->second;
  };
  // The classes that every other stock source of the name's kind owns; empty when the kind
  // has no other member with settings.
  auto kindTypes = [&](const AString& name) {
    std::optional<std::set<VelmarTypeInfo>> common;
    for (const auto& [other, otherID] : m_stockNameIDMap) {
      if (other == name ||
          SavedOwnerCandidates::StockKind(other) != SavedOwnerCandidates::StockKind(name) ||
          sourceIDs.count(otherID))
        continue;
      const std::set<VelmarTypeInfo> own = typesOf(otherID);
      if (own.empty()) continue;
      if (!common) {
        common = own;
        continue;
      }
      std::set<VelmarTypeInfo> both;
      std::set_intersection(common->begin(), common->end(), own.begin(), own.end(),
                            std::inserter(both, both.end()));
      common = std::move(both);
    }
    return common.value_or(std::set<VelmarTypeInfo>());
  };
  auto ofKind = [&](const std::set<VelmarTypeInfo>& types, const std::set<VelmarTypeInfo>& kind) {
    return std::includes(types.begin(), types.end(), kind.begin(), kind.end());
  };

  // The ids of drawings, sub-views and the X axis row are no source's; nor is a view's, unless
  // a drawing map names it a source or settings that tell a kind are kept under it (the view's
  // own id was then the damaged one).
  std::set<long> notSources = GetAllSubViewIDs();
  notSources.insert(m_xAxisStackID);
  // Nor is a row's.
  const std::set<long> rows = GetRowIDs();
  notSources.insert(rows.begin(), rows.end());
  Owners allOwners;
  m_pAttrManager->GetDocOwners(allOwners);
  m_pAttrManager->GetViewOwners(allOwners);
  for (long view : m_pAttrManager->GetViewIDs()) {
    const auto held = allOwners.find(view);
    const bool drawn = std::any_of(drawings.begin(), drawings.end(),
                                   [view](const auto& entry) { return entry.first == view; });
    if (!drawn && (held == allOwners.end() || std::none_of(held->second.begin(), held->second.end(),
                                                           SavedOwnerCandidates::TellsAKind)))
      notSources.insert(view);
  }
  for (const auto& [srcID, dwgID] : drawings) notSources.insert(dwgID);
  // The header's id is its source's, made before anything is read.
  const AString headerName = GetPlotItemName(0);
  // A stock id stands when it is in range, below the next id the plot would have handed out,
  // of no other source, of no drawing or sub-view, and the header's source's for the header only.
  std::map<long, std::vector<AString>> namesOfID;
  // The header's entry under another name, the header's own missing, is the header's entry
  // with its name damaged: it is the header's again.
  const bool headerNamed =
      !m_pHeaderDs || m_stockNameIDMap.contains(headerName) || notTaken.contains(headerName);
  for (auto it = m_stockNameIDMap.begin(); it != m_stockNameIDMap.end();) {
    const auto& [name, stockID] = *it;
    SavedOwnerCandidates::Kind kind = SavedOwnerCandidates::Kind::Axis;
    if (!headerNamed && name != headerName && stockID == m_pHeaderDs->GetID() &&
        !SavedOwnerCandidates::KindOfStockName(name, kind)) {
      const long headerID = stockID;
      PostSavedValueRepaired(name, io::CBlock_value(headerID), headerName);
      it = m_stockNameIDMap.erase(it);
      m_stockNameIDMap.emplace(headerName, headerID);
      continue;
    }
    const bool namesNothing = stockID >= savedNextID;
    const bool notHeaders = name == headerName && m_pHeaderDs && stockID != m_pHeaderDs->GetID();
    const bool headers = name != headerName && m_pHeaderDs && stockID == m_pHeaderDs->GetID();
    if (!InIDRange(stockID) || namesNothing || notHeaders || headers || sourceIDs.count(stockID) ||
        notSources.count(stockID)) {
      notTaken.emplace(name, io::CBlock_value(stockID));
      it = m_stockNameIDMap.erase(it);
      continue;
    }
    namesOfID[stockID].push_back(name);
    ++it;
  }
  // The axes of a plot, a row or a half are made one after another, X first, so their ids
  // ascend in the order of their names. Of names sharing an id, one may have lost an id nothing
  // read claims: put in its place, the axes of each name sharing the id ascend.
  std::set<long> waiting;
  for (const auto& [id, types] : owners)
    if (InIDRange(id) && id < savedNextID && !namesOfID.contains(id) && !sourceIDs.count(id) &&
        !notSources.count(id))
      waiting.insert(id);
  auto ascends = [&](const AString& member, const AString& lost, long id) {
    const std::wstring& text = member.str();
    const std::wstring prefix = text.substr(0, text.rfind(L'_') + 1);
    long last = LONG_MIN;
    for (const auto& [name, stockID] : m_stockNameIDMap) {
      if (!name.str().starts_with(prefix) ||
          name.str().find(L'_', prefix.size()) != std::wstring::npos ||
          SavedOwnerCandidates::StockKind(name) != SavedOwnerCandidates::StockKind(member))
        continue;
      const long each = name == lost ? id : stockID;
      if (each <= last) return false;
      last = each;
    }
    return true;
  };
  auto mayHaveLost = [&](const AString& lost, const std::vector<AString>& sharing) {
    return std::any_of(waiting.begin(), waiting.end(), [&](long id) {
      return std::all_of(sharing.begin(), sharing.end(),
                         [&](const AString& member) { return ascends(member, lost, id); });
    });
  };
  // Whether settings of the name's kind (or its drawings' places) stand under the id.
  Owners placed;
  m_pAttrManager->GetViewOwners(placed);
  auto keepsOwnKind = [&](const AString& name, long id) {
    SavedOwnerCandidates::Kind kind = SavedOwnerCandidates::Kind::Axis;
    if (!SavedOwnerCandidates::KindOfStockName(name, kind)) return false;
    const std::set<VelmarTypeInfo> own = typesOf(id);
    if (std::any_of(own.begin(), own.end(), [kind](const VelmarTypeInfo& type) {
          return SavedOwnerCandidates::KeptByKind(type, kind);
        }))
      return true;
    return HasDrawingOfKind(drawings, placed, id, kind);
  };
  // A name of a kind with none of its kind's settings under its id, while they wait under an id
  // nothing claims, lost its id.
  auto lostOwnKind = [&](const AString& name, long id) {
    SavedOwnerCandidates::Kind kind = SavedOwnerCandidates::Kind::Axis;
    return SavedOwnerCandidates::KindOfStockName(name, kind) && !keepsOwnKind(name, id) &&
           std::any_of(waiting.begin(), waiting.end(),
                       [&](long other) { return keepsOwnKind(name, other); });
  };
  // Of names that share an id, the one alone in holding its kind's settings there keeps it, or
  // the one alone in not having lost them; else the one of the kind the id's settings show; of
  // two that fit, the one that cannot have lost an id nothing claims; else the first.
  std::set<long> claimed;
  for (const auto& [stockID, names] : namesOfID) {
    claimed.insert(stockID);
    if (names.size() < 2) continue;
    const std::set<VelmarTypeInfo> own = typesOf(stockID);
    auto fits = [&](const AString& name) {
      const std::set<VelmarTypeInfo> kind = kindTypes(name);
      return kind.empty() || ofKind(own, kind);
    };
    std::vector<AString> fitting;
    std::copy_if(names.begin(), names.end(), std::back_inserter(fitting), fits);
    const auto keeper = std::find_if(names.begin(), names.end(), fits);
    AString kept = keeper != names.end() ? *keeper : names.front();
    if (fitting.size() == 2 && mayHaveLost(fitting[0], fitting) != mayHaveLost(fitting[1], fitting))
      kept = mayHaveLost(fitting[0], fitting) ? fitting[1] : fitting[0];
    std::vector<AString> holding;
    std::vector<AString> notLost;
    for (const AString& name : names) {
      if (keepsOwnKind(name, stockID)) holding.push_back(name);
      if (!lostOwnKind(name, stockID)) notLost.push_back(name);
    }
    if (holding.size() == 1)
      kept = holding.front();
    else if (notLost.size() == 1)
      kept = notLost.front();
    for (const AString& name : names) {
      if (name == kept) continue;
      notTaken.emplace(name, io::CBlock_value(stockID));
      m_stockNameIDMap.erase(name);
    }
  }

  // Settings that no source claims are what a damaged stock id meant: the ones of its kind,
  // or, for a kind of one member, the ones with a class no claimed source owns.
  std::set<VelmarTypeInfo> claimedTypes;
  for (const auto& [id, types] : owners)
    if (claimed.count(id) || sourceIDs.count(id)) claimedTypes.insert(types.begin(), types.end());
  std::map<long, std::set<VelmarTypeInfo>> unclaimed;
  for (const auto& [id, types] : owners)
    if (InIDRange(id) && !claimed.count(id) && !sourceIDs.count(id) && !notSources.count(id))
      unclaimed[id] = types;
  auto candidatesFor = [&](const AString& name) {
    std::vector<long> found;
    const std::set<VelmarTypeInfo> kind = kindTypes(name);
    for (const auto& [id, types] : unclaimed) {
      const bool fits = !kind.empty()
                            ? ofKind(types, kind)
                            : std::any_of(types.begin(), types.end(), [&](const VelmarTypeInfo& t) {
                                return claimedTypes.count(t) == 0;
                              });
      if (fits) found.push_back(id);
    }
    return found;
  };

  std::map<AString, long> taken;
  for (const auto& [name, saved] : notTaken) {
    long id = id::invalidID;
    if (m_pHeaderDs && name == headerName) {
      id = m_pHeaderDs->GetID();
    } else if (const std::vector<long> found = candidatesFor(name); found.size() == 1) {
      id = found.front();
    }
    taken[name] = id;
    if (id != id::invalidID) {
      m_stockNameIDMap[name] = id;
      unclaimed.erase(id);
    }
  }
  // A source of a kind of its own whose settings show no class of their own (the eye's mask,
  // histogram and composite, the data table, the digital grid: a drawing, a layout, a subplot
  // index) is known only as a source nobody claims. It is taken when it is the one such id and
  // one name lacks it. The eye makes its parts in the order of their item names (histogram,
  // mask, composite), so their ids ascend in that order: as many of them lacking as ids nobody
  // claims take those in that order.
  auto eyeRank = [](const AString& name) {
    for (int item = 0; item < 3; ++item)
      if (name == GetEyeItemName(item)) return item;
    return -1;
  };
  std::vector<AString> lacking;
  for (const auto& [name, id] : taken)
    if (id == id::invalidID && kindTypes(name).empty()) lacking.push_back(name);
  const bool allEyeParts = std::all_of(lacking.begin(), lacking.end(),
                                       [&](const AString& name) { return eyeRank(name) >= 0; });
  if (!lacking.empty() && lacking.size() == unclaimed.size() &&
      (lacking.size() == 1 || allEyeParts)) {
    std::sort(lacking.begin(), lacking.end(),
              [&](const AString& a, const AString& b) { return eyeRank(a) < eyeRank(b); });
    auto id = unclaimed.begin();
    for (const AString& name : lacking) {
      taken[name] = id->first;
      m_stockNameIDMap[name] = id->first;
      ++id;
    }
  }

  // Otherwise the source gets a new id when it is made.
  for (const auto& [name, saved] : notTaken)
    PostSavedValueRepaired(name, saved, IDText(taken[name]));
  // The header's entry is the header's, whatever the file lost.
  if (m_pHeaderDs && !m_stockNameIDMap.contains(headerName)) {
    m_stockNameIDMap.emplace(headerName, m_pHeaderDs->GetID());
    PostSavedValueRepaired(headerName, io::CBlock_value(AString(L"-")),
                           IDText(m_pHeaderDs->GetID()));
  }
  m_waitingStockIDs.clear();
  for (const auto& [id, types] : unclaimed)
    if (std::none_of(taken.begin(), taken.end(), [id](const auto& t) { return t.second == id; }))
      m_waitingStockIDs.insert(id);
  m_unaskedStockNames.clear();
  for (const auto& [name, id] : m_stockNameIDMap) m_unaskedStockNames.insert(name);
}

long PlotDisplayDataManager::TakeWaitingStockID(const AString& name) {
  if (m_waitingStockIDs.empty() && m_unaskedStockNames.empty()) return id::invalidID;
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  const std::vector<std::pair<long, long>> drawings = GetDrawingEntries();
  for (const auto& [srcID, dwgID] : drawings) owners[srcID];
  auto typesOf = [&](long id) {
    const auto it = owners.find(id);
    return it == owners.end() ? std::set<VelmarTypeInfo>() : it->second;
  };
  // The places of drawings are kept by the views.
  Owners drawn;
  m_pAttrManager->GetViewOwners(drawn);
  // The classes every other stock source of the name's kind owns.
  std::optional<std::set<VelmarTypeInfo>> kind;
  for (const auto& [other, otherID] : m_stockNameIDMap) {
    if (SavedOwnerCandidates::StockKind(other) != SavedOwnerCandidates::StockKind(name)) continue;
    const std::set<VelmarTypeInfo> own = typesOf(otherID);
    if (own.empty()) continue;
    std::set<VelmarTypeInfo> both;
    std::set_intersection(own.begin(), own.end(), kind ? kind->begin() : own.begin(),
                          kind ? kind->end() : own.end(), std::inserter(both, both.end()));
    kind = std::move(both);
  }
  // Without others of its kind, a stock source of a kind written there fits the settings of a
  // class its kind keeps.
  SavedOwnerCandidates::Kind ownKind = SavedOwnerCandidates::Kind::Axis;
  const bool known = SavedOwnerCandidates::KindOfStockName(name, ownKind);
  auto fits = [&](long id) {
    const std::set<VelmarTypeInfo> own = typesOf(id);
    if (kind && !kind->empty())
      return std::includes(own.begin(), own.end(), kind->begin(), kind->end());
    // One of no kind keeps no settings: it is known by its drawings alone.
    if (!known) return own.empty() && owners.contains(id);
    if (std::any_of(own.begin(), own.end(), [ownKind](const VelmarTypeInfo& type) {
          return SavedOwnerCandidates::KeptByKind(type, ownKind);
        }))
      return true;
    // A kind that keeps no class of its own (an eye part keeps only the tag of its half) fits
    // settings that tell no kind.
    if (!own.empty() && std::none_of(own.begin(), own.end(), SavedOwnerCandidates::TellsAKind))
      return true;
    // A kind whose settings are its drawings' (a marker legend's or a data table's place) is
    // known by them.
    return HasDrawingOfKind(drawings, drawn, id, ownKind);
  };
  std::vector<long> found;
  for (long id : m_waitingStockIDs)
    if (fits(id)) found.push_back(id);
  // The names of a row or a half come together (its axes, grid and range mask): an entry of the
  // name's kind under a prefix no other entry shares is one of them with its name damaged.
  auto prefixOf = [](const AString& stockName) {
    const std::wstring& text = stockName.str();
    const auto underscore = text.rfind(L'_');
    return underscore == std::wstring::npos ? std::wstring() : text.substr(0, underscore);
  };
  auto aloneInItsRow = [&](const AString& other) {
    const std::wstring prefix = prefixOf(other);
    if (prefix.empty() || prefixOf(name).empty() || prefix == prefixOf(name) ||
        SavedOwnerCandidates::StockKind(other) != SavedOwnerCandidates::StockKind(name))
      return false;
    return std::count_if(m_stockNameIDMap.begin(), m_stockNameIDMap.end(),
                         [&](const auto& entry) { return prefixOf(entry.first) == prefix; }) == 1;
  };
  // A name the map lacks may be in it under a damaged name, not asked for: one no plot asks
  // for, one of no kind, or one alone in its row. An id no entry names is what a lost entry
  // meant, and is taken first; two entries that could be the name leave it new.
  std::vector<AString> renamed;
  for (const AString& unasked : m_unaskedStockNames) {
    const auto it = m_stockNameIDMap.find(unasked);
    SavedOwnerCandidates::Kind unaskedKind = SavedOwnerCandidates::Kind::Axis;
    const bool ofNoKind = (known || (kind && !kind->empty())) &&
                          !SavedOwnerCandidates::KindOfStockName(unasked, unaskedKind);
    const bool askedByNone = !SavedOwnerCandidates::IsStockName(unasked);
    if (it == m_stockNameIDMap.end() || !(ofNoKind || askedByNone || aloneInItsRow(unasked)))
      continue;
    // A stock source of no kind may have left nothing in the file but its entry (a scroller
    // not shown): its name is the only sign, and the id must keep no settings.
    const bool nameTells =
        askedByNone && !known && !(kind && !kind->empty()) && typesOf(it->second).empty();
    if (!fits(it->second) && !nameTells) continue;
    renamed.push_back(unasked);
  }
  if (found.empty())
    for (const AString& unasked : renamed) found.push_back(m_stockNameIDMap.at(unasked));
  else
    renamed.clear();
  if (found.size() != 1) return id::invalidID;
  const long taken = found.front();
  m_waitingStockIDs.erase(taken);
  if (!renamed.empty()) {
    m_stockNameIDMap.erase(renamed.front());
    m_unaskedStockNames.erase(renamed.front());
    PostSavedValueRepaired(renamed.front(), io::CBlock_value(taken), name);
  } else {
    PostSavedValueRepaired(name, io::CBlock_value(AString(L"-")), IDText(taken));
  }
  return taken;
}

long PlotDisplayDataManager::GetHighestIDInUse(bool withJudgedIDs) const {
  std::set<long> ids = GetIDsOfReadSources();
  // Settings' owner ids are judged against the next id as stock ids are.
  if (withJudgedIDs) {
    // Settings under a trace's id (the host's) hold none of the plot's ids.
    std::map<long, std::set<VelmarTypeInfo>> owners;
    m_pAttrManager->GetDocOwners(owners);
    m_pAttrManager->GetViewOwners(owners);
    for (const auto& [id, types] : owners)
      if (!std::all_of(types.begin(), types.end(), [](const VelmarTypeInfo& type) {
            return type.Get() != nullptr && SavedOwnerCandidates::KeptUnderTraceIDs(*type.Get());
          }))
        ids.insert(id);
    const std::set<long> views = m_pAttrManager->GetViewIDs();
    ids.insert(views.begin(), views.end());
    for (const auto& [name, stockID] : m_stockNameIDMap) ids.insert(stockID);
  }
  for (const auto& [srcID, dwgID] : GetDrawingEntries()) ids.insert({srcID, dwgID});
  const std::set<long> subViewIDs = GetAllSubViewIDs();
  ids.insert(subViewIDs.begin(), subViewIDs.end());
  ids.insert(m_xAxisStackID);
  // Ids outside the range are repaired by their own readers and are not in use; no sound plot
  // holds one at or above the largest next id saved, and new ids are never handed out past it.
  long highest = id::initialID - 1;
  for (long id : ids)
    if (InIDRange(id) && id < kLastSavedNextID) highest = std::max(highest, id);
  return highest;
}

void PlotDisplayDataManager::ReserveReadID(long id) {
  // Reserving an id no sound plot holds (at or above the largest next id saved) would hand out
  // ids past an int.
  if (id < kLastSavedNextID) m_pIDServer->ReserveID(id);
}

void PlotDisplayDataManager::RepairNextID(const std::optional<io::CBlock_value>& saved) {
  const long highest = GetHighestIDInUse(true);
  // A file without a next id continues past every id it holds, as the plot that saved it did.
  if (!saved) {
    if (m_pIDServer->PeekNextID() <= highest) m_pIDServer->SetNextID(highest + 1);
    return;
  }
  long read = 0;
  if (saved->GetValue(read) && read > highest && read >= id::initialID && read <= kLastSavedNextID)
    return;
  m_pIDServer->SetNextID(highest + 1);
  PostSavedValueRepaired(VelmarIDServer::kNextIDKey, *saved,
                         AString::Format(L"%ld", m_pIDServer->PeekNextID()));
}
