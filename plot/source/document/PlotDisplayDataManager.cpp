#include "plot/PlotDisplayDataManager.h"

#include <algorithm>
#include <climits>
#include <list>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "datamodel/PlotHeaderDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "document/CPlotCmdTarget.h"
#include "document/PlotBlockIOUtil.h"
#include "document/PlotDataDumpBuilder.h"
#include "document/SavedDrawingLists.h"
#include "document/SavedOwnerCandidates.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/names/VelmarIDServer.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDefaults.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/MarkerMgr.h"
#include "plot/NotesMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotAttributeSetterForTranslation.h"
#include "plot/SettingRanges.h"
#include "plot/XMarkerMgr.h"
#include "properties/PlotV2Registry.h"
#include "stacked/StackRow.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechars/TraceCharacteristicsCmdTarget.h"

using SavedDrawingLists::IsPlotTypeKey;
using SavedDrawingLists::IsTransformationKey;
using SavedDrawingLists::ReadIDPairs;
using SavedDrawingLists::RealignedDrawingPairs;
using SavedDrawingLists::SavedListID;
using SavedDrawingLists::SavedListItem;
using SavedDrawingLists::SavedSubViewKeys;

PlotDisplayDataManager::PlotDisplayDataManager(IPlotOwner* owner, const IPlotDefaults* defaults)
    : m_pAttrManager(std::make_unique<PlotAttributeManager>()),
      m_pIDServer(std::make_unique<VelmarIDServer>(id::initialID)),
      m_xAxisStackID(id::invalidID),
      m_plotOwner(owner),
      m_pPlotDefaults(defaults),
      m_traceCharsMgr(std::make_unique<TraceCharacteristicsMgr>(this)),
      m_xMarkerMgr(std::make_unique<XMarkerMgr>(*this)),
      m_pNotesMgr(std::make_unique<NotesMgr>(*this)),
      m_markerMgr(std::make_unique<MarkerMgr>(*this)),
      m_dumpBuilder(std::make_unique<PlotDataDumpBuilder>(*this)) {
  m_pCmdTarget = std::make_unique<CPlotCmdTarget>();
  m_pTraceCharsCmdTarget = std::make_unique<TraceCharacteristicsCmdTarget>(this);
  m_pDocAttrServer = std::make_unique<PlotAttributeServer>(m_pAttrManager.get());
  CreateStockSources();
  UpdatePlotOptions();
  const int reportKind = GetOwnerReportKind();
  if (reportKind == 12 || reportKind == 4)
    m_pEnumSchemeMgr = std::make_unique<EnumDisplaySchemeManager>(this);
  InitializePlotDefaults(defaults);
}

PlotDisplayDataManager::~PlotDisplayDataManager() {
  std::list<const IPlotDataSource*> sources;
  GetAllSources(sources);
  for (IPlotDoc* doc : m_managedDocs) {
    for (const IPlotDataSource* source : sources) doc->UnlinkDataSource(*source);
  }
  for (IPlotDoc* doc : m_managedDocs) {
    for (const IPlotDataSource* table :
         {static_cast<const IPlotDataSource*>(m_markerMgr->GetMarkerLegend()),
          static_cast<const IPlotDataSource*>(m_markerMgr->GetDeltaMarkerLegend())})
      if (table) doc->UnlinkDataSource(*table);
  }
  m_markerMgr.reset();
  m_traceCharsMgr.reset();  // unlinks the characteristics from the documents
  // The explicit sources still listed belong to the manager; nothing else deletes them.
  for (IPlotDataSource* source : m_sourceList) delete source;
  m_sourceList.clear();
  // The rest in this order: the attribute server uses the attribute manager.
  m_pHeaderDs.reset();
  m_pEnumSchemeMgr.reset();
  m_pIDServer.reset();
  m_pDocAttrServer.reset();
  m_pAttrManager.reset();
}

// --- Owner and defaults

void PlotDisplayDataManager::SetIPlotOwner(IPlotOwner* pIPlotOwner) {
  if (!KX_ASSERT(pIPlotOwner)) return;
  KX_ASSERT(m_plotOwner == 0);
  m_plotOwner = pIPlotOwner;
}

long PlotDisplayDataManager::GetOwnerID() const {
  return m_plotOwner ? m_plotOwner->GetID() : id::invalidID;
}

int PlotDisplayDataManager::GetOwnerReportKind() const {
  return m_plotOwner ? m_plotOwner->GetReportKind() : -1;
}

bool PlotDisplayDataManager::IsOwnerDigitalPlot() const {
  return m_plotOwner && m_plotOwner->GetPlotType() == kPTDigitalPlot;
}

void PlotDisplayDataManager::InitializePlotDefaults(const IPlotDefaults* defaults) {
  if (!defaults || !m_pDocAttrServer) return;
  CartesianGridDescAttribute* grid = nullptr;
  if (m_pDocAttrServer->GetDocDefaultAttribForEdit(&grid) && grid) {
    grid->SetShowXMinor(defaults->GetShowMinorGrid());
    grid->SetShowYMinor(defaults->GetShowMinorGrid());
    grid->SetShowXMajor(defaults->GetShowMajorGrid());
    grid->SetShowYMajor(defaults->GetShowMajorGrid());
  }
  LineAxisRenderAttribute* axis = nullptr;
  if (m_pDocAttrServer->GetDocDefaultAttribForEdit(&axis) && axis)
    axis->SetShowAxisTitle(defaults->GetShowAxisTitle());
  // A dock mode the legend does not know leaves the legend's own.
  LegendRenderAttribute* legend = nullptr;
  if (m_pDocAttrServer->GetDocDefaultAttribForEdit(&legend) && legend &&
      SettingRanges::kLegendDockMode.Admits(defaults->GetLegendDockMode()))
    legend->SetDockMode(defaults->GetLegendDockMode());
}

void PlotDisplayDataManager::UpdatePlotOptions() {
  GeneralPlotDefaults general;
  PlotV2Registry::Instance().ReadGeneralDefaults(general);
  m_accumulateDepth = general.m_accumulateDepth;
}

// --- Members handed out

IIDServer& PlotDisplayDataManager::GetIDServer() { return *m_pIDServer; }

const TraceCharacteristicsMgr* PlotDisplayDataManager::GetTraceCharacteristicsMgr() const {
  return m_traceCharsMgr.get();
}

TraceCharacteristicsMgr* PlotDisplayDataManager::GetTraceCharacteristicsMgrForEdit() {
  return m_traceCharsMgr.get();
}

std::unique_ptr<PlotAttributeServer> PlotDisplayDataManager::GetViewAttrServer(long viewID) {
  return std::make_unique<PlotAttributeServer>(m_pAttrManager.get(), viewID);
}

std::unique_ptr<IPlotAttributeSetterForTranslation>
PlotDisplayDataManager::GetPlotAttributeSetterForTranslation() {
  return std::make_unique<PlotAttributeSetterForTranslation>(*this, *m_pAttrManager);
}

// --- Ids of curves

long PlotDisplayDataManager::GetCurveDataSourceID(long traceID, long curveID) {
  return GetCurveDataSourceID(traceID, curveID, id::invalidID);
}

long PlotDisplayDataManager::GetCurveDataSourceID(long traceID, long curveID, long subID) {
  if (traceID == id::invalidID || curveID == id::invalidID) return m_pIDServer->GetNewID();
  const SCurveID key{traceID, curveID, subID};
  auto it = m_curveSourceIDMap.find(key);
  if (it != m_curveSourceIDMap.end()) {
    m_awaitedTraceIDs.erase(traceID);
    std::erase_if(m_unclaimedCurveKeys,
                  [&key](const SavedCurveKey& saved) { return saved.key == key; });
    return it->second;
  }
  m_awaitedTraceIDs.erase(traceID);
  if (!m_strayCurveEntries.empty()) {
    // The curve a damaged key meant: the first one to come back under a key of no entry.
    const long taken = m_strayCurveEntries.front().sourceID;
    m_strayCurveEntries.erase(m_strayCurveEntries.begin());
    PostSavedValueRepaired(L"IDMapItem", io::CBlock_value(taken),
                           AString::Format(L"%ld %ld %ld", traceID, curveID, subID));
    m_curveSourceIDMap.emplace(key, taken);
    return taken;
  }
  if (const std::optional<SCurveID> saved = TakeUnclaimedCurveKey(key)) {
    const long taken = m_curveSourceIDMap.at(*saved);
    m_curveSourceIDMap.erase(*saved);
    m_curveSourceIDMap.emplace(key, taken);
    if (std::none_of(m_curveSourceIDMap.begin(), m_curveSourceIDMap.end(),
                     [&saved](const auto& e) { return e.first.traceID == saved->traceID; }))
      m_awaitedTraceIDs.erase(saved->traceID);
    return taken;
  }
  const long newID = m_pIDServer->GetNewID();
  m_curveSourceIDMap.emplace(key, newID);
  return newID;
}

long PlotDisplayDataManager::UpdateCurveDataSourceIDForAccumulate(long traceID, long curveID,
                                                                  long oldCurveDataSouceID) {
  KX_ASSERT(!IsOwnerDigitalPlot());
  if (m_managedDocs.empty() || traceID == id::invalidID || curveID == id::invalidID) {
    KX_FAIL("Accumulating needs a managed document and a valid trace and curve id");
    return id::invalidID;
  }
  const SCurveID key{traceID, curveID, id::invalidID};
  auto findIter = m_curveSourceIDMap.find(key);
  if (findIter == m_curveSourceIDMap.end()) {
    KX_FAIL("No curve of this trace and curve id to accumulate");
    return id::invalidID;
  }
  KX_ASSERT(findIter->second == oldCurveDataSouceID);
  m_accumulatedCurveMap.emplace(key, oldCurveDataSouceID);
  findIter->second = m_pIDServer->GetNewID();
  return findIter->second;
}

bool PlotDisplayDataManager::DoGetTraceAndCurveIDFromCurveDataSourceID(
    SCurveID& key, long sourceID, bool allowAccumulated) const {
  for (const auto& [k, v] : m_curveSourceIDMap) {
    if (v == sourceID) {
      key = k;
      return true;
    }
  }
  if (!allowAccumulated) return false;
  for (const auto& [k, v] : m_accumulatedCurveMap) {
    if (v == sourceID) {
      key = k;
      return true;
    }
  }
  return false;
}

bool PlotDisplayDataManager::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                                     long sourceID) const {
  SCurveID key;
  if (!DoGetTraceAndCurveIDFromCurveDataSourceID(key, sourceID, true)) return false;
  traceID = key.traceID;
  curveID = key.curveID;
  return true;
}

bool PlotDisplayDataManager::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                                     long& subID,
                                                                     long sourceID) const {
  SCurveID key;
  if (!DoGetTraceAndCurveIDFromCurveDataSourceID(key, sourceID, !IsOwnerDigitalPlot()))
    return false;
  traceID = key.traceID;
  curveID = key.curveID;
  subID = key.subID;
  return true;
}

bool PlotDisplayDataManager::IsAccumulatedCurveID(long sourceID) const {
  long traceID = id::invalidID, curveID = id::invalidID, subID = id::invalidID;
  if (!GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID)) {
    KX_FAIL("No trace and curve of this curve data-source id");
    return false;
  }
  auto range = m_accumulatedCurveMap.equal_range(SCurveID{traceID, curveID, id::invalidID});
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == sourceID) return true;
  }
  return false;
}

void PlotDisplayDataManager::GetTraceIDsFromCurveDataSourceIDs(
    std::set<long>& traceIDs, const std::set<long>& curveDataSourceIDs) const {
  std::size_t numCurveDataSourceIDsFound = 0;
  auto collect = [&](const SCurveID& key, long value) {
    if (curveDataSourceIDs.count(value)) {
      traceIDs.insert(key.traceID);
      ++numCurveDataSourceIDsFound;
    }
  };
  for (const auto& [k, v] : m_curveSourceIDMap) collect(k, v);
  for (const auto& [k, v] : m_accumulatedCurveMap) collect(k, v);
  KX_ASSERT(numCurveDataSourceIDsFound == curveDataSourceIDs.size());
}

void PlotDisplayDataManager::GetAllCurvesForGivenTraces(std::vector<long>& out,
                                                        const std::set<long>& traceIDs,
                                                        bool withAccumulated) const {
  for (const auto& [k, v] : m_curveSourceIDMap) {
    if (traceIDs.count(k.traceID)) out.push_back(v);
  }
  if (!withAccumulated) return;
  for (const auto& [k, v] : m_accumulatedCurveMap) {
    if (traceIDs.count(k.traceID)) out.push_back(v);
  }
}

int PlotDisplayDataManager::GetAllAffectedDataStructuresForGivenTraces(
    std::vector<long>& ids, std::map<SCurveID, long>& curves,
    const std::vector<long>& traceIDs) const {
  for (const auto& [k, v] : m_curveSourceIDMap) {
    if (std::find(traceIDs.begin(), traceIDs.end(), k.traceID) == traceIDs.end()) continue;
    ids.push_back(v);
    curves[k] = v;
  }
  return static_cast<int>(ids.size());
}

int PlotDisplayDataManager::GetNumCurvesForTrace(long traceID) const {
  return static_cast<int>(std::count_if(m_curveSourceIDMap.begin(), m_curveSourceIDMap.end(),
                                        [&](const auto& e) { return e.first.traceID == traceID; }));
}

namespace {
// Shared by every plot of the process, so that new curves of different plots differ too.
long s_curveStyleCounter = 0;
}  // namespace

void PlotDisplayDataManager::ResetCurveStyleCounterForTests() { s_curveStyleCounter = 0; }

bool PlotDisplayDataManager::CreateAttributesForCurve(long traceID, long curveID) {
  const long sourceID = GetCurveDataSourceID(traceID, curveID);
  CurveRenderAttribute* render = nullptr;
  if (!m_pAttrManager->GetExplicitDocAttrib(&render, sourceID)) {
    bool created = false;
    m_pDocAttrServer->GetDocAttribForEditFromUserDefault(created, &render, sourceID,
                                                         ++s_curveStyleCounter);
  }
  return true;
}

// --- Stock sources and other ids

void PlotDisplayDataManager::CreateStockSources() {
  if (!KX_ASSERT(m_pHeaderDs == 0)) return;
  m_pHeaderDs = std::make_unique<PlotHeaderDataSource>(GetIDForStockSource(GetPlotItemName(0)));
}

bool PlotDisplayDataManager::DoesIDExistForStockSource(const AString& name, long& id) const {
  auto it = m_stockNameIDMap.find(name);
  if (it == m_stockNameIDMap.end()) return false;
  id = it->second;
  return true;
}

long PlotDisplayDataManager::GetIDForStockSource(const AString& name) {
  long stockID = id::invalidID;
  if (DoesIDExistForStockSource(name, stockID)) {
    KX_ASSERT(stockID != id::invalidID);
    m_unaskedStockNames.erase(name);
    return stockID;
  }
  stockID = TakeWaitingStockID(name);
  if (stockID == id::invalidID) stockID = m_pIDServer->GetNewID();
  m_stockNameIDMap[name] = stockID;
  return stockID;
}

long PlotDisplayDataManager::GetXAxisStackID() {
  if (m_xAxisStackID == id::invalidID) m_xAxisStackID = m_pIDServer->GetNewID();
  return m_xAxisStackID;
}

void PlotDisplayDataManager::RepairXAxisStackIDOfASource() {
  // The X axis row's id is a row's alone: one a source or a stock source holds is damaged, and
  // the plot has no X axis row until its rows tell which it is.
  if (m_xAxisStackID == id::invalidID) return;
  std::set<long> held = GetIDsOfReadSources();
  if (m_pHeaderDs) held.insert(m_pHeaderDs->GetID());
  // The rows the stock sources are named by: when the X axis row's id is one of them, a stock
  // source holding that id is the damaged one, and its id is repaired with the stock ids.
  std::set<long> rows;
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    long row = id::invalidID;
    if (StackRow::GetStackIDOfStockName(name, row)) rows.insert(row);
  }
  if (!rows.contains(m_xAxisStackID))
    for (const auto& [name, stockID] : m_stockNameIDMap) held.insert(stockID);
  // Likewise a curve holding the id of a row the stock sources name is the damaged one: its id
  // is repaired with the curves' ids (RepairCurveSourceIDs), and the row stays.
  if (rows.contains(m_xAxisStackID))
    for (const auto& [key, id] : m_curveSourceIDMap)
      if (id == m_xAxisStackID) return;
  if (!held.contains(m_xAxisStackID)) return;
  PostSavedValueRepaired(L"XAxisStackID", io::CBlock_value(m_xAxisStackID),
                         AString::Format(L"%ld", id::invalidID));
  m_xAxisStackID = id::invalidID;
}

bool PlotDisplayDataManager::RepairXAxisStackID(const std::vector<long>& rows,
                                                const std::vector<long>& curveRows) {
  if (m_xAxisStackID == id::invalidID && rows.empty()) return false;
  auto holds = [](const std::vector<long>& ids, long id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // The X-axis row holds no curve: when one row alone holds none, it is that row.
  std::vector<long> free;
  for (long row : rows)
    if (!holds(curveRows, row)) free.push_back(row);
  const bool told = free.size() == 1;
  if (holds(rows, m_xAxisStackID) && (!told || free.front() == m_xAxisStackID)) return false;
  const long taken = rows.empty() ? id::invalidID : told ? free.front() : rows.front();
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                         {AString(L"XAxisStackID"), AString::Format(L"%ld", m_xAxisStackID),
                          AString::Format(L"%ld", taken)},
                         nullptr);
  m_xAxisStackID = taken;
  return true;
}

void PlotDisplayDataManager::GetStockSourceNames(std::vector<AString>& names) const {
  names.clear();
  for (const auto& [name, stockID] : m_stockNameIDMap) names.push_back(name);
}

long PlotDisplayDataManager::GetDrawingIDForSource(PlotType plotType, const IPlotDataSource& source,
                                                   long transformationKey) {
  auto ptIter = m_transformationSrcDwgIDMap.find(plotType);
  if (ptIter == m_transformationSrcDwgIDMap.end() && !m_strayDrawingIDMaps.empty()) {
    // A map saved under a damaged plot type is the one this plot type meant.
    StrayDrawingIDMap& stray = m_strayDrawingIDMaps.front();
    PostSavedValueRepaired(L"ID", stray.saved, AString::Format(L"%d", static_cast<int>(plotType)));
    m_transformationSrcDwgIDMap[plotType] = std::move(stray.map);
    m_strayDrawingIDMaps.erase(m_strayDrawingIDMaps.begin());
    ptIter = m_transformationSrcDwgIDMap.find(plotType);
  }
  if (ptIter == m_transformationSrcDwgIDMap.end() && AdoptDrawingMapOfNoDoc(plotType))
    ptIter = m_transformationSrcDwgIDMap.find(plotType);
  if (ptIter == m_transformationSrcDwgIDMap.end()) {
    m_transformationSrcDwgIDMap[plotType];
    ptIter = m_transformationSrcDwgIDMap.find(plotType);
    if (!KX_ASSERT(ptIter != m_transformationSrcDwgIDMap.end())) return id::invalidID;
  }
  auto& ptIDIDIDMap = ptIter->second;
  auto trIter = ptIDIDIDMap.find(transformationKey);
  if (trIter == ptIDIDIDMap.end()) {
    ptIDIDIDMap[transformationKey];
    trIter = ptIDIDIDMap.find(transformationKey);
    if (!KX_ASSERT(trIter != ptIDIDIDMap.end())) return id::invalidID;
  }
  auto [it, inserted] = trIter->second.emplace(source.GetID(), id::invalidID);
  if (inserted) {
    it->second = TakeAsideDrawingID(plotType, transformationKey, source.GetID());
    if (it->second == id::invalidID) it->second = m_pIDServer->GetNewID();
  }
  return it->second;
}

// --- Sources

IPlotDataSource* PlotDisplayDataManager::GetPlotDataSource(long id) const {
  for (IPlotDataSource* source : m_sourceList) {
    if (source->GetID() == id) return source;
  }
  return nullptr;
}

void PlotDisplayDataManager::GetAllStockSources(std::list<const IPlotDataSource*>& sources) const {
  sources.push_back(m_pHeaderDs.get());
}

int PlotDisplayDataManager::GetAllSources(std::list<const IPlotDataSource*>& sources) const {
  sources.clear();
  GetAllStockSources(sources);
  sources.remove(nullptr);
  sources.insert(sources.end(), m_sourceList.begin(), m_sourceList.end());
  return static_cast<int>(sources.size());
}

// --- Names

void PlotDisplayDataManager::GetAllNames(std::list<AString>& names) const {
  for (const IPlotDataSource* source : m_sourceList) names.push_back(source->GetName());
  names.insert(names.end(), m_tempNames.begin(), m_tempNames.end());
  if (m_traceCharsMgr) m_traceCharsMgr->GetAllNames(names);
}

// --- Design name and plot title

namespace {

// The header drawings of the documents forget the layouts they measured in every view, so that
// a new title or design name is measured again, whatever device draws the header next.
void ClearHeaderLayouts(const std::vector<IPlotDoc*>& docs, const IPlotDataSource& header) {
  for (IPlotDoc* doc : docs) {
    IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
    if (!manager) continue;
    std::list<IPlotDrawing*> drawings;
    manager->GetDrawingsForEdit(header.GetID(), drawings);
    for (IPlotDrawing* drawing : drawings) drawing->SetNeedsRebuild();
  }
}

}  // namespace

bool PlotDisplayDataManager::SetDesignName(const AString& name, bool invalidate) {
  if (!m_pHeaderDs) {
    m_designName = name;
    return false;
  }
  ClearHeaderLayouts(m_managedDocs, *m_pHeaderDs);
  if (invalidate) InvalidateLayoutInAllManagedDocs(true);
  return true;
}

bool PlotDisplayDataManager::SetPlotTitle(const AString& title) {
  // Kept, so that the header shows the title the host set rather than dropping it while
  // answering that it was taken.
  m_plotTitle = title;
  if (!m_pHeaderDs) return false;
  ClearHeaderLayouts(m_managedDocs, *m_pHeaderDs);
  InvalidateLayoutInAllManagedDocs(true);
  return true;
}

// --- Digital records

bool PlotDisplayDataManager::GetRecordExpandedState(long recordID) const {
  return m_closedRecords.count(recordID) == 0;
}

void PlotDisplayDataManager::SetRecordExpandedState(long recordID, bool expanded) {
  if (expanded)
    m_closedRecords.erase(recordID);
  else
    m_closedRecords.insert(recordID);
}

// --- Accumulate settings

bool PlotDisplayDataManager::GetAccumulateMode() const {
  const int kind = GetOwnerReportKind();
  if (kind == 8 || kind == 12) return false;
  return m_bAccumulate;
}

void PlotDisplayDataManager::GetAccumulateOption(bool& on, int& depth) const {
  const int kind = GetOwnerReportKind();
  if (kind == 8 || kind == 12) {
    on = false;
    depth = 0;
    return;
  }
  on = m_bAccumulate;
  depth = m_accumulateDepth;
}

bool PlotDisplayDataManager::ToggleAccumulateMode() {
  m_bAccumulate = !m_bAccumulate;
  return m_bAccumulate;
}

void PlotDisplayDataManager::SetAccumulateOption(bool on, int depth) {
  m_bAccumulate = on;
  // A depth out of its range keeps the one held: every door refuses it first, with its message.
  SettingRanges::kAccumulateDepth.Store(depth, m_accumulateDepth);
}

bool PlotDisplayDataManager::DoesSupportTraceCharacteristics(long kind) {
  switch (kind) {
    case 0:
    case 6:
    case 7:
    case 12:
    case 13:
    case 14:
      return false;
    default:
      return true;
  }
}

bool PlotDisplayDataManager::DoesSupportDeltaMarkers(long kind) {
  switch (kind) {
    case 4:
    case 6:
    case 7:
    case 12:
      return false;
    default:
      return true;
  }
}

// --- Persistence

AString PlotDisplayDataManager::GetItemName() const { return L"PlotDisplayDataManager"; }

io::ReadError PlotDisplayDataManager::DoDataExchange(io::CBlock& parent, bool reading) {
  // The plot's whole block: what a damaged file carried away from its place goes back before
  // anything here looks for it, its own block among them.
  if (reading) TakeBackMovedBlocks(parent);
  return DoDataExchange(parent, 1, reading);
}

io::ReadError PlotDisplayDataManager::DoDataExchange(io::CBlock& parent, int readMethod,
                                                     bool reading) {
  // A full save (method 1) holds only what the plot still shows; other methods (copies of
  // traces) write what is held.
  if (!reading && readMethod == 1) {
    GarbageCollect();
    // The view stores of every plot of the report are saved with it: a layout that a command
    // (an undo or a redo among them) left to a plot's next paint is brought up to date first,
    // as each plot does for its own view, so that no place goes missing from the file.
    for (IPlotDoc* doc : m_managedDocs) {
      std::list<BasePlotView*> views;
      if (doc) doc->GetAllViewsForEdit(views);
      for (BasePlotView* view : views) view->UpdateLayout(false);
    }
  }
  // A curve or stock source that comes back after the plot was saved is a new one, whatever
  // saved key or settings wait.
  if (!reading) {
    m_unclaimedCurveKeys.clear();
    m_waitingStockIDs.clear();
    m_unaskedStockNames.clear();
  }
  return io::DoDataExchangeSubBlock(parent, reading, *this, [&](io::CBlock& b) {
    io::CReadError result;
    // The saved next id and stock ids are judged once every id is read.
    std::optional<io::CBlock_value> savedNextID;
    std::map<AString, io::CBlock_value> stockIDsNotTaken;
    if (reading) {
      // The ids the read plot hands out anew may be those of sources out of the plot before.
      m_remainsAside.clear();
      if (const io::CBlock_named_value* item = b.FindValue(VelmarIDServer::kNextIDKey))
        savedNextID = item->GetBlockValue();
      result += m_pIDServer->ResetNextUniqueID(b);
    } else {
      m_pIDServer->WriteNextUniqueID(b);
    }
    result += m_pHeaderDs->DoDataExchange(b, reading);
    result += DoDataExchangeStockNameIDMap(b, reading, stockIDsNotTaken);
    std::vector<SavedSourceID> savedSourceIDs;
    result += DoDataExchangeSourceList(b, reading, L"SourceList", L"ListItem", m_sourceList, this,
                                       reading ? &savedSourceIDs : nullptr);
    if (reading)
      result += ReadMisplacedSourceItems(b, L"SourceList", L"ListItem", m_sourceList, this,
                                         &savedSourceIDs);
    // The saved next id as read, when it is one, or else the largest a plot saves; the ids at
    // or above it are judged once the drawings are read.
    long savedNext = kLastSavedNextID;
    if (reading && (!savedNextID || !savedNextID->GetValue(savedNext) ||
                    savedNext < id::initialID || savedNext > kLastSavedNextID))
      savedNext = kLastSavedNextID;
    // A damaged next id must not hand out the id of a source read.
    for (const SavedSourceID& read : savedSourceIDs)
      if (read.isID && read.source->GetID() < savedNext) ReserveReadID(read.source->GetID());
    result += m_pAttrManager->DoDataExchange(b, reading);
    if (m_pEnumSchemeMgr) result += m_pEnumSchemeMgr->DoDataExchange(b, reading);
    result += m_pDocAttrServer->DoDataExchange(b, reading);
    result += DoDataExchangeIDMap(b, reading);
    // The trace characteristics' and the x-markers' results are their own.
    m_traceCharsMgr->DoDataExchange(b, reading);
    if (reading) {
      // Ids read from a file are never handed out again, whatever the saved next id says.
      // A characteristic does not share the id of a stock source whose settings, or the
      // header read, stand there.
      std::set<long> stockSettings = GetOwnersOfStockSettings();
      stockSettings.insert(m_pHeaderDs->GetID());
      std::set<long> taken;
      for (const auto& [name, stockID] : m_stockNameIDMap)
        if (stockSettings.contains(stockID)) taken.insert(stockID);
      // Nor the id of a curve or of a listed source (a marker, an x-marker, a note) read before
      // it: a damaged file gave the characteristic that id, so it is the one repaired, and the
      // item whose id it is stays whole.
      for (const auto& [key, id] : m_curveSourceIDMap) taken.insert(id);
      for (const auto& [key, id] : m_accumulatedCurveMap) taken.insert(id);
      for (const StrayCurveEntry& stray : m_strayCurveEntries) taken.insert(stray.sourceID);
      for (const SavedSourceID& read : savedSourceIDs)
        if (read.isID) taken.insert(read.source->GetID());
      m_traceCharsMgr->SetAsideFrom(savedNext, taken);
      std::vector<long> traceCharIDs;
      m_traceCharsMgr->GetAllIDs(traceCharIDs);
      for (long id : traceCharIDs) ReserveReadID(id);
      // A characteristic whose id cannot stand, or stands at or above the saved next id, is
      // judged with the listed sources' ids.
      for (const TraceCharacteristicsMgr::SetAside& aside : m_traceCharsMgr->GetSetAside())
        savedSourceIDs.push_back({.source = aside.source.get(),
                                  .key = AString(L"ID"),
                                  .saved = aside.saved,
                                  .isID = aside.source->GetID() != id::invalidID});
    }
    m_xMarkerMgr->DoDataExchange(b, reading);
    result += DoDataExchangeClosedRecordSet(b, reading);
    // No id, or the id of a row.
    result += DoDataExchangeInRange(b, reading, L"XAxisStackID", m_xAxisStackID,
                                    {.min = id::invalidID, .max = LONG_MAX});
    if (reading) RepairXAxisStackIDOfASource();
    result += DoDataExchangeTransormationSrcDwgIDMap(b, reading, &savedSourceIDs);
    result += DoDataExchangePlotTypeSubViewIDMap(b, reading);
    if (reading) {
      SetAsideDrawingListsOfNoSubView();
      RepairCurveSourceIDs();
      RepairSourceIDs(savedSourceIDs, savedNext);
      m_traceCharsMgr->AdoptSetAside();
      std::vector<long> traceCharIDs;
      m_traceCharsMgr->GetAllIDs(traceCharIDs);
      for (long id : traceCharIDs) ReserveReadID(id);
      DropMarkersOnNoCurve();
      AlignMarkerCurveDefinitions();
      DropDeltaMarkersOnNoMarker();
      // The x-markers' ids are final: the current and reference ids must name one of them.
      result += m_xMarkerMgr->RepairSavedIDs();
      for (const IPlotDataSource* source : m_sourceList) ReserveReadID(source->GetID());
      // A stock id at or above the saved next id names nothing, or, when that next id is not
      // sound, at or above the largest one a plot saves.
      long next = kLastSavedNextID;
      if (!savedNextID || !savedNextID->GetValue(next) || next <= GetHighestIDInUse(false) ||
          next > kLastSavedNextID)
        next = kLastSavedNextID;
      RepairStockIDs(std::move(stockIDsNotTaken), next);
      m_pAttrManager->SetAsideViewStoresFrom(next);
      const SavedOwnerCandidates candidates = CollectOwnerCandidates();
      m_pAttrManager->JudgeReadOwners(
          next,
          [&candidates](const IPlotAttribute& attribute) { return candidates.For(attribute); },
          [&candidates](const IPlotAttribute& attribute, long owner,
                        const std::function<bool(long)>& holdsClass) {
            return candidates.Misplaced(attribute, owner, holdsClass);
          },
          [&candidates](const IPlotAttribute& attribute, long owner,
                        const std::function<bool(long)>& holdsClass) {
            return candidates.Misplaced(attribute, owner, holdsClass, true);
          },
          [](const IPlotAttribute& attribute) {
            return SavedOwnerCandidates::KeptUnderTraceIDs(typeid(attribute));
          });
      RepairNextID(savedNextID);
      RepairAsideDrawingIDs();
      m_firstNewSubViewKey = m_pIDServer->PeekNextID();
      m_explicitSourceIDs.clear();
      for (const IPlotDataSource* source : m_sourceList)
        m_explicitSourceIDs.push_back(source->GetID());
    }
    return result;
  });
}

io::ReadError PlotDisplayDataManager::DoDataExchangeStockNameIDMap(
    io::CBlock& block, bool reading, std::map<AString, io::CBlock_value>& notTaken) {
  io::CBlockFuncPtr func(L"StockNameIDMap");
  if (!reading) {
    for (const auto& [name, stockID] : m_stockNameIDMap)
      *func << io::CBlock_named_value(name, io::CBlock_value(stockID));
    block << func;
    return io::kReadOK;
  }
  block >> func;
  if (!block.Found()) return io::kReadNotFound;
  io::CReadError result;
  m_stockNameIDMap.clear();
  for (const auto& item : *func) {
    const auto* value = dynamic_cast<const io::CBlock_named_value*>(item.get());
    if (!value) {
      result += io::kReadNotTaken;
      continue;
    }
    long stockID = id::invalidID;
    if (!value->GetBlockValue().GetValue(stockID)) {
      notTaken.emplace(value->GetName(), value->GetBlockValue());
      result += io::kReadNotTaken;
      continue;
    }
    m_stockNameIDMap[value->GetName()] = stockID;
  }
  return result;
}

io::ReadError PlotDisplayDataManager::DoDataExchangeIDMap(io::CBlock& block, bool reading) {
  io::CBlockPtr mapBlock(L"SourceIDMap");
  if (!reading) {
    WriteMapIDItems(m_curveSourceIDMap, *mapBlock);
    for (const StrayCurveEntry& stray : m_strayCurveEntries) *mapBlock << stray.saved;
    block << mapBlock;
    return io::kReadOK;
  }
  block >> mapBlock;
  if (!block.Found()) {
    block.ResetFound(true);
    return io::kReadOK;
  }
  CurveMapLeftovers leftovers;
  const io::ReadError result = ReadMapIDItems(m_curveSourceIDMap, *mapBlock, &leftovers);
  m_strayCurveEntries = std::move(leftovers.strays);
  m_idlessCurveEntries = std::move(leftovers.idless);
  m_unclaimedCurveKeys = std::move(leftovers.keys);
  m_awaitedTraceIDs.clear();
  for (const auto& [key, id] : m_curveSourceIDMap) m_awaitedTraceIDs.insert(key.traceID);
  for (const IdlessCurveEntry& idless : m_idlessCurveEntries)
    m_awaitedTraceIDs.insert(idless.key.traceID);
  return result;
}

io::ReadError PlotDisplayDataManager::DoDataExchangeClosedRecordSet(io::CBlock& block,
                                                                    bool reading) {
  std::vector<long> ids(m_closedRecords.begin(), m_closedRecords.end());
  if (!reading) return io::DoDataExchange(block, false, L"DigitalClosedRecordsItem", ids);
  ids.clear();
  io::ReadError r = io::DoDataExchange(block, true, L"DigitalClosedRecordsItem", ids);
  if (r == io::kReadOK) m_closedRecords.insert(ids.begin(), ids.end());
  return r;
}

io::ReadError PlotDisplayDataManager::DoDataExchangeTransormationSrcDwgIDMap(
    io::CBlock& block, bool reading, const std::vector<SavedSourceID>* listed) {
  io::CBlockPtr all(L"AllTransSrcDwg");
  if (!reading) {
    // A transformation with no drawings holds nothing: it is not written, so that the plot
    // read back saves the same bytes.
    auto holdsDrawings = [](const auto& entry) { return !entry.second.empty(); };
    for (const auto& [plotType, trMap] : m_transformationSrcDwgIDMap) {
      if (std::none_of(trMap.begin(), trMap.end(), holdsDrawings)) continue;
      io::CBlockPtr pt(L"PT");
      long ptID = plotType;
      io::DoDataExchange(*pt, false, L"ID", ptID);
      for (const auto& [trKey, srcMap] : trMap) {
        if (srcMap.empty()) continue;
        io::CBlockFuncPtr func(L"TransSrcDwg");
        *func << io::CBlock_value(trKey);
        for (const auto& [srcID, dwgID] : srcMap)
          *func << io::CBlock_value(srcID) << io::CBlock_value(dwgID);
        *pt << func;
      }
      *all << pt;
    }
    block << all;
    return io::kReadOK;
  }
  m_transformationSrcDwgIDMap.clear();
  m_strayDrawingIDMaps.clear();
  m_asideDrawingEntries.clear();
  m_asideDrawingLists.clear();
  block >> all;
  if (!block.Found()) {
    block.ResetFound(true);
    return io::kReadOK;
  }
  std::vector<ReadDrawingEntry> read;
  const std::set<long> subViewKeys = SavedSubViewKeys(block);
  // The ids of the sources read, by which a list whose values do not pair is paired again.
  std::set<long> sources = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) sources.insert(stockID);
  if (m_pHeaderDs) sources.insert(m_pHeaderDs->GetID());
  std::vector<const io::CBlock*> pts;
  io::GetSubBlocks_G(*all, pts);
  for (const io::CBlock* ptBlock : pts) {
    if (ptBlock->GetName() != AString(L"PT")) continue;
    io::CBlock pt = *ptBlock;
    long plotType = 0;
    const io::CBlock_named_value* savedType = pt.FindValue(L"ID");
    const bool known = savedType && savedType->GetValue(plotType) && IsPlotTypeKey(plotType) &&
                       !m_transformationSrcDwgIDMap.contains(static_cast<int>(plotType));
    // A map under a damaged plot type waits for the plot type that asks for drawings first.
    std::map<long, std::map<long, long>> strayMap;
    if (known) m_transformationSrcDwgIDMap[static_cast<int>(plotType)];
    std::vector<const io::CBlock_func*> lists;
    std::map<long, int> keyCounts;
    for (const auto& entry : pt) {
      if (entry->GetKind() != io::CBlock_item::kFunctionItem ||
          entry->GetName() != AString(L"TransSrcDwg"))
        continue;
      lists.push_back(static_cast<const io::CBlock_func*>(entry.get()));
      long trKey = 0;
      if (SavedListID(*lists.back(), 0, trKey)) ++keyCounts[trKey];
    }
    for (const io::CBlock_func* list : lists) {
      const io::CBlock_func& func = *list;
      long trKey = 0;
      const bool keyRead = SavedListID(func, 0, trKey);
      // Values that do not pair: one was deleted or repeated. A key that is a source's, its
      // drawing next, is the first source's: the key's line was deleted; but a key a sub-view is
      // saved under stands, and the value lost is one of its pairs'.
      const bool unpaired = func.Size() % 2 == 0;
      long second = 0;
      const bool keyLost = known && unpaired && keyRead && sources.count(trKey) &&
                           !subViewKeys.contains(trKey) &&
                           !(SavedListID(func, 1, second) && sources.count(second));
      if (keyLost) {
        AsideDrawingList aside{.plotType = static_cast<int>(plotType),
                               .savedKey = io::CBlock_value(AString(L"-")),
                               .drawings = {}};
        ReadIDPairs(func, 0, L"TransSrcDwg", aside.drawings);
        m_asideDrawingLists.push_back(std::move(aside));
        continue;
      }
      if (!keyRead && !known) {
        PostSavedValueRepaired(L"TransSrcDwg", SavedListItem(func, 0), AString(L"dropped"));
        continue;
      }
      // Of two lists of one key, either may be the damaged one: both wait for their sources.
      if (known && (!keyRead || !IsTransformationKey(trKey) || keyCounts[trKey] > 1)) {
        AsideDrawingList aside{.plotType = static_cast<int>(plotType),
                               .savedKey = SavedListItem(func, 0),
                               .drawings = {}};
        ReadIDPairs(func, 1, L"TransSrcDwg", aside.drawings);
        m_asideDrawingLists.push_back(std::move(aside));
        continue;
      }
      if (!known) {
        auto& srcMap = strayMap[trKey];
        srcMap.clear();
        ReadIDPairs(func, 1, L"TransSrcDwg", srcMap);
        continue;
      }
      if (unpaired) {
        // The key repeated is the first value of the pairs.
        const std::size_t first = SavedListID(func, 1, second) && second == trKey ? 2 : 1;
        if (first == 2)
          PostSavedValueRepaired(L"TransSrcDwg", SavedListItem(func, 1), AString(L"dropped"));
        for (auto& [source, drawing] : RealignedDrawingPairs(func, first, sources))
          read.push_back({.plotType = static_cast<int>(plotType),
                          .transformationKey = trKey,
                          .source = source,
                          .drawing = drawing});
        continue;
      }
      for (std::size_t i = 1; i < func.Size(); i += 2) {
        if (i + 1 >= func.Size()) {
          PostSavedValueRepaired(L"TransSrcDwg", SavedListItem(func, i), AString(L"dropped"));
          continue;
        }
        read.push_back({.plotType = static_cast<int>(plotType),
                        .transformationKey = trKey,
                        .source = SavedListItem(func, i),
                        .drawing = SavedListItem(func, i + 1)});
      }
    }
    if (!known)
      m_strayDrawingIDMaps.push_back(
          {.saved = savedType ? savedType->GetBlockValue() : io::CBlock_value(AString(L"?")),
           .map = std::move(strayMap)});
  }
  SetAsideDamagedDrawingEntries(read, listed);
  return io::kReadOK;
}

void PlotDisplayDataManager::SetAsideDrawingListsOfNoSubView() {
  // A sub-view's key of any plot type: a plot's drawings may be kept under another plot type.
  std::set<long> subViewKeys = {-1, 0};
  for (const auto& [plotType, idMap] : m_plotTypeIDIDMap)
    for (const auto& [key, subViewID] : idMap) subViewKeys.insert(key);
  for (auto& [plotType, trMap] : m_transformationSrcDwgIDMap) {
    for (auto it = trMap.begin(); it != trMap.end();) {
      const long trKey = it->first;
      if (subViewKeys.contains(trKey)) {
        ++it;
        continue;
      }
      m_asideDrawingLists.push_back(
          {.plotType = plotType, .savedKey = io::CBlock_value(trKey), .drawings = it->second});
      it = trMap.erase(it);
    }
  }
}
