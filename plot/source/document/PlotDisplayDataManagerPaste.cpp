// Copying traces from one plot and pasting them into another: the copy and paste blocks, and
// the renumbering of a pasted copy against the target plot.
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "datamodel/SavedNumberExchange.h"
#include "document/CMarkerDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "document/UtilVelmarNameServer.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/undo/VelmarDeltaState.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/ITracePasteContext.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeStore.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"

namespace {

const wchar_t* const kSourceListKey = L"SourceList";
const wchar_t* const kListItemKey = L"ListItem";
const wchar_t* const kSourceIDMapKey = L"SourceIDMap";

// A delta state that runs what it is given.
class CallbackDeltaState : public VelmarDeltaState {
 public:
  CallbackDeltaState(std::function<void()> undo, std::function<void()> redo)
      : VelmarDeltaState(1), m_undo(std::move(undo)), m_redo(std::move(redo)) {}
  void UndoIt() override {
    VelmarDeltaState::UndoIt();
    m_undo();
  }
  void RedoIt() override {
    VelmarDeltaState::RedoIt();
    m_redo();
  }

 private:
  std::function<void()> m_undo;
  std::function<void()> m_redo;
};

// The curve's explicit look as saved; empty without one.
std::string SavedLook(PlotAttributeManager& attributes, long sourceID) {
  CurveRenderAttribute* look = nullptr;
  if (!attributes.GetExplicitDocAttrib(&look, sourceID) || !look) return {};
  // As a curve of its own class: a contour graph fed under a pasted look takes it over into
  // the contour's class.
  CurveRenderAttribute plain;
  plain = *look;
  io::CBlock block(L"Look");
  plain.Write(block);
  return io::CBlockText::Write(block);
}

}  // namespace

// What a paste added to the curve id map and to the document's settings, and the settings
// undoing the paste gave the curves fed under the pasted entries since.
struct PlotDisplayDataManager::PastedCurveEntries {
  using Owners = std::map<long, std::set<VelmarTypeInfo>>;
  std::map<SCurveID, long> added;
  Owners settings;
  // The pasted look of each pasted curve, as saved: a feed that made the curve a look of its
  // own (a pasted curve without one) is left it by undo.
  std::map<long, std::string> looks;
  PlotAttributeStore heldSettings;  // the pasted ones, while the paste is undone
  Owners given;
  PlotAttributeStore heldGiven;  // the given ones, while the paste is redone
};

int PlotDisplayDataManager::GetAllAffectedDataStructuresForGivenTraces(
    std::vector<long>& ids, std::map<SCurveID, long>& curves, std::list<IPlotDataSource*>& sources,
    const std::vector<long>& traceIDs) const {
  const std::size_t first = ids.size();
  const int count = GetAllAffectedDataStructuresForGivenTraces(ids, curves, traceIDs);
  const std::vector<long> curveIDs(ids.begin() + static_cast<std::ptrdiff_t>(first), ids.end());
  BaseDataSourceStats stats;
  stats.CollectStats(m_sourceList);
  std::vector<long> markerIDs;
  for (IMarkerDataSource* marker : stats.GetMarkerSourceList()) {
    if (std::find(curveIDs.begin(), curveIDs.end(), marker->GetCurveID()) == curveIDs.end())
      continue;
    sources.push_back(marker);
    markerIDs.push_back(marker->GetID());
  }
  // A delta marker travels only with both of its markers.
  auto copied = [&](long id) {
    return std::find(markerIDs.begin(), markerIDs.end(), id) != markerIDs.end();
  };
  for (IDeltaMarkerDataSource* delta : stats.GetDeltaMarkerSourceList()) {
    long firstID = id::invalidID, secondID = id::invalidID;
    delta->GetMarkerIDs(firstID, secondID);
    if (copied(firstID) && copied(secondID)) sources.push_back(delta);
  }
  return count;
}

io::ReadError PlotDisplayDataManager::ReadMapIDItems(std::map<SCurveID, long>& map,
                                                     const io::CBlock& block,
                                                     CurveMapLeftovers* leftovers) {
  io::CReadError result;
  std::set<long> sourceIDs;
  for (const auto& [key, sourceID] : map) sourceIDs.insert(sourceID);
  auto inInt = [](long value, long min) { return value >= min && value <= INT_MAX; };
  for (const auto& entry : block) {
    if (entry->GetKind() != io::CBlock_item::kFunctionItem) {
      result += io::kReadNotTaken;
      continue;
    }
    const auto& item = static_cast<const io::CBlock_func&>(*entry);
    // Three or four whole numbers: trace, curve, (sub-curve,) source id; the older form holds
    // no sub-curve key.
    std::vector<io::CBlock_value> saved;
    for (std::size_t i = 0; i < item.Size(); ++i) {
      const auto* value = dynamic_cast<const io::CBlock_named_value*>(item.Item(i));
      saved.push_back(value ? value->GetBlockValue() : io::CBlock_value(AString(L"-")));
    }
    // One value too many, repeated beside itself: the repeat is dropped.
    if (saved.size() == 5 && leftovers) {
      for (std::size_t i = 0; i + 1 < saved.size(); ++i) {
        long one = 0, other = 0;
        if (saved[i].GetValue(one) && saved[i + 1].GetValue(other) && one == other) {
          PostSavedValueRepaired(L"IDMapItem", saved[i], AString(L"dropped"));
          saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
    const std::size_t count = saved.size();
    long values[4] = {id::invalidID, id::invalidID, id::invalidID, id::invalidID};
    for (std::size_t i = 0; i < count && i < 4; ++i)
      if (!saved[i].GetValue(values[i])) values[i] = id::invalidID;
    const SCurveID key{values[0], values[1], count == 4 ? values[2] : id::invalidID};
    const long sourceID = count == 3 || count == 4 ? values[count - 1] : id::invalidID;
    long part = 0;
    const bool keyWhole =
        (count == 3 || count == 4) &&
        std::all_of(saved.begin(), saved.end() - 1,
                    [&part](const io::CBlock_value& value) { return value.GetValue(part); });
    const bool keyStands = keyWhole && inInt(key.traceID, 0) && inInt(key.curveID, 0) &&
                           (key.subID == id::invalidID || inInt(key.subID, 0)) &&
                           !map.contains(key);
    // Ids a plot hands out lie below the largest next id it saves.
    const bool idStands =
        sourceID >= id::initialID && sourceID < kLastSavedNextID && !sourceIDs.contains(sourceID);
    if (keyStands && idStands) {
      map[key] = sourceID;
      sourceIDs.insert(sourceID);
      if (leftovers) leftovers->keys.push_back({.key = key, .older = count == 3});
      continue;
    }
    result += io::kReadNotTaken;
    if (!leftovers) continue;
    // A curve whose key is damaged keeps its source id (and so its settings) until a curve of
    // no saved key comes back and takes it; one whose source id is damaged keeps its key until
    // the ids are judged; anything else names no curve.
    if (idStands) {
      leftovers->strays.push_back({.sourceID = sourceID, .saved = item});
      sourceIDs.insert(sourceID);
    } else if (keyStands) {
      leftovers->idless.push_back({.key = key, .saved = saved[count - 1]});
    } else {
      PostSavedValueRepaired(L"IDMapItem", io::CBlock_value(sourceID), AString(L"dropped"));
    }
  }
  return result;
}

void PlotDisplayDataManager::WriteMapIDItems(const std::map<SCurveID, long>& map,
                                             io::CBlock& block) {
  for (const auto& [key, sourceID] : map) {
    io::CBlockFuncPtr item(L"IDMapItem");
    *item << io::CBlock_value(key.traceID) << io::CBlock_value(key.curveID)
          << io::CBlock_value(key.subID) << io::CBlock_value(sourceID);
    block << item;
  }
}

io::ReadError PlotDisplayDataManager::CopyPlotAttributesOfTraces(
    io::CBlock& parent, const std::vector<long>& traceIDs) const {
  std::vector<long> ids;
  std::map<SCurveID, long> curves;
  std::list<IPlotDataSource*> sources;
  GetAllAffectedDataStructuresForGivenTraces(ids, curves, sources, traceIDs);

  io::CBlockPtr block(GetItemName());
  io::CReadError result;
  result += DoDataExchangeSourceList(*block, false, kSourceListKey, kListItemKey, sources, nullptr);
  result += static_cast<io::ReadError>(m_pAttrManager->WriteAttribsOfIDs(*block, ids));
  if (m_pEnumSchemeMgr) result += m_pEnumSchemeMgr->CopyAttributesOfDataSources(*block, ids);
  io::CBlockPtr mapBlock(kSourceIDMapKey);
  WriteMapIDItems(curves, *mapBlock);
  *block << mapBlock;
  parent << block;
  return result;
}

io::ReadError PlotDisplayDataManager::WritePlotAttributesForPaste(io::CBlock& parent) {
  io::CBlockPtr block(GetItemName());
  io::CReadError result;
  result +=
      DoDataExchangeSourceList(*block, false, kSourceListKey, kListItemKey, m_sourceList, nullptr);
  result += m_pAttrManager->DoDataExchange(*block, false);
  if (m_pEnumSchemeMgr) result += m_pEnumSchemeMgr->DoDataExchange(*block, false);
  io::CBlockPtr mapBlock(kSourceIDMapKey);
  WriteMapIDItems(m_curveSourceIDMap, *mapBlock);
  *block << mapBlock;
  parent << block;
  return result;
}

io::ReadError PlotDisplayDataManager::PastePlotAttributes(IVelmarCommand* command,
                                                          const io::CBlock& parent) {
  io::CBlockPtr found(GetItemName());
  parent >> found;
  if (!parent.Found()) return io::kReadNotFound;
  io::CBlock block = *found;

  io::CReadError result;
  io::CBlockPtr mapBlock(kSourceIDMapKey);
  block >> mapBlock;
  const std::map<SCurveID, long> mapBefore = m_curveSourceIDMap;
  PastedCurveEntries::Owners settingsBefore;
  m_pAttrManager->GetDocOwners(settingsBefore);
  if (block.Found())
    result += ReadMapIDItems(m_curveSourceIDMap, *mapBlock, nullptr);
  else
    block.ResetFound(true);
  result += static_cast<io::ReadError>(m_pAttrManager->PasteAttribs(command, block));
  if (m_pEnumSchemeMgr) result += m_pEnumSchemeMgr->PasteAttributesOfDataSources(command, block);
  // The pasted curves' entries and settings belong to the command: undoing it takes them out,
  // or a curve fed later under a pasted key would take the pasted curve's source id and look.
  auto pasted = std::make_shared<PastedCurveEntries>();
  for (const auto& entry : m_curveSourceIDMap)
    if (!mapBefore.contains(entry.first)) pasted->added.insert(entry);
  PastedCurveEntries::Owners settingsAfter;
  m_pAttrManager->GetDocOwners(settingsAfter);
  for (const auto& [id, types] : settingsAfter) {
    const auto held = settingsBefore.find(id);
    for (const VelmarTypeInfo& type : types)
      if (held == settingsBefore.end() || !held->second.contains(type))
        pasted->settings[id].insert(type);
  }
  for (const auto& [key, id] : pasted->added) pasted->looks[id] = SavedLook(*m_pAttrManager, id);
  if (command && (!pasted->added.empty() || !pasted->settings.empty()))
    command->AddDeltaState(
        new CallbackDeltaState([this, pasted] { UndoPastedCurveEntries(*pasted); },
                               [this, pasted] { RedoPastedCurveEntries(*pasted); }));

  std::list<IPlotDataSource*> read;
  result += DoDataExchangeSourceList(block, true, kSourceListKey, kListItemKey, read, this);
  // Every read source is either handed over to the list under the command or deleted here.
  std::list<std::unique_ptr<IPlotDataSource>> pending;
  for (IPlotDataSource* source : read) pending.emplace_back(source);
  auto* pVelmarCmd = dynamic_cast<VelmarCommand*>(command);
  if (!KX_ASSERT(pVelmarCmd && "Pasted sources are added under a host command")) return result;
  // A marker copied from another kind of plot is placed on this plot's curves as its own are.
  const int plotType = m_plotOwner ? m_plotOwner->GetPlotType() : int{kPTNoPlotType};
  for (std::unique_ptr<IPlotDataSource>& source : pending) {
    auto* marker = dynamic_cast<IMarkerDataSource*>(source.get());
    const int definition =
        marker ? CMarkerDataSource::CurveDefinitionFor(plotType, marker->GetCurveDefinition()) : -1;
    if (definition >= 0) marker->SetCurveDefinition(definition);
  }
  for (std::unique_ptr<IPlotDataSource>& source : pending) {
    if (OnNewDataSource(source.get(), pVelmarCmd)) source.release();
  }
  return result;
}

void PlotDisplayDataManager::UndoPastedCurveEntries(PastedCurveEntries& pasted) {
  std::vector<long> live;
  if (!m_managedDocs.empty()) m_managedDocs.front()->GetActiveCurveDataSourceIDs(live);
  std::set<long> remade;
  for (const auto& [key, sourceID] : pasted.added)
    if (std::find(live.begin(), live.end(), sourceID) != live.end() &&
        !pasted.given.contains(sourceID) &&
        SavedLook(*m_pAttrManager, sourceID) != pasted.looks[sourceID])
      remade.insert(sourceID);
  m_pAttrManager->SetDocAttribsOfOwnersAside(pasted.settings, pasted.heldSettings);
  // An entry a curve was fed under since stays with that curve (the host's data stays in the
  // plot): it keeps the pasted settings but its look, and takes the look of a curve new to the
  // plot; the other entries go. One changed or taken out since (a trace's curves collected) is
  // left as it is.
  m_pAttrManager->TakeDocAttribsOfOwners(pasted.given, pasted.heldGiven);
  PastedCurveEntries::Owners kept;
  for (const auto& [key, sourceID] : pasted.added) {
    const auto it = m_curveSourceIDMap.find(key);
    if (it == m_curveSourceIDMap.end() || it->second != sourceID) continue;
    if (std::find(live.begin(), live.end(), sourceID) == live.end()) {
      m_curveSourceIDMap.erase(it);
      continue;
    }
    // Given once: undone again, the curve takes back the same look.
    if (!pasted.given.contains(sourceID) && !remade.contains(sourceID)) {
      PastedCurveEntries::Owners before, now;
      m_pAttrManager->GetDocOwners(before);
      m_managedDocs.front()->MakeNewCurveAttributes(sourceID);
      m_pAttrManager->GetDocOwners(now);
      std::set<VelmarTypeInfo>& given = pasted.given[sourceID];
      for (const VelmarTypeInfo& type : now[sourceID])
        if (!before[sourceID].contains(type)) given.insert(type);
    }
    const auto settings = pasted.settings.find(sourceID);
    if (settings == pasted.settings.end()) continue;
    for (const VelmarTypeInfo& type : settings->second)
      if (!pasted.given[sourceID].contains(type)) kept[sourceID].insert(type);
  }
  m_pAttrManager->TakeDocAttribsOfOwners(kept, pasted.heldSettings);
}

void PlotDisplayDataManager::RedoPastedCurveEntries(PastedCurveEntries& pasted) {
  // The look undo gave a curve makes way for the pasted one.
  m_pAttrManager->SetDocAttribsOfOwnersAside(pasted.given, pasted.heldGiven);
  m_pAttrManager->TakeDocAttribsOfOwners(pasted.settings, pasted.heldSettings);
  for (const auto& entry : pasted.added) m_curveSourceIDMap.insert(entry);
}

void PlotDisplayDataManager::ReAssignIDsAndNames(PlotDisplayDataManager& target,
                                                 IPlotTracePasteContext* ctx) {
  if (!KX_ASSERT(ctx && "A paste renumbers through the host's paste context")) return;
  IIDServer& ids = target.GetIDServer();
  // The map's values are rewritten from the recorded pairs by UpdateReferredIDsAndNames.
  for (const auto& [key, sourceID] : m_curveSourceIDMap)
    ctx->RecordIDPair(sourceID, ids.GetNewID());
  for (IPlotDataSource* source : m_sourceList) {
    const long newID = ids.GetNewID();
    ctx->RecordIDPair(source->GetID(), newID);
    source->SetID(newID);
  }
  // An id an attribute holds that names no copied source (the row of a stacked curve) is the
  // copy's own and would name another row of the target: it is renumbered too, so the curves
  // copied from one row share a new row.
  std::set<long> referred;
  m_pAttrManager->GetReferredIdValues(referred);
  for (const long oldID : referred) {
    // An id already paired is a copied source's.
    if (oldID >= 0 && ctx->MapID(oldID) == oldID) ctx->RecordIDPair(oldID, ids.GetNewID());
  }
  m_explicitSourceIDs.clear();
  for (const IPlotDataSource* source : m_sourceList) m_explicitSourceIDs.push_back(source->GetID());
  UtilVelmarNameServer names(target);
  for (IPlotDataSource* source : m_sourceList) source->ReAssignName(names, ctx);
}

void PlotDisplayDataManager::UpdateReferredIDsAndNames(IPlotTracePasteContext* ctx) {
  if (!KX_ASSERT(ctx && "A paste renumbers through the host's paste context")) return;
  std::map<SCurveID, long> rebuilt;
  for (const auto& [key, sourceID] : m_curveSourceIDMap) {
    SCurveID mapped = key;
    mapped.traceID = ctx->MapTraceID(key.traceID);
    rebuilt[mapped] = ctx->MapID(sourceID);
  }
  m_curveSourceIDMap.swap(rebuilt);
  for (IPlotDataSource* source : m_sourceList) {
    source->UpdateReferredIDs(ctx);
    source->UpdateReferredNames(ctx);
  }
  m_pAttrManager->UpdateReferredIDs(ctx);
  if (m_pEnumSchemeMgr) m_pEnumSchemeMgr->UpdateReferredIDs(ctx);
}

void PlotDisplayDataManager::UpdateIDsForReportPaste(ITracePasteContext* ctx) {
  if (!KX_ASSERT(ctx && "A report paste maps trace ids through the host's context")) return;
  std::map<SCurveID, long> rebuilt;
  for (const auto& [key, sourceID] : m_curveSourceIDMap) {
    SCurveID mapped = key;
    mapped.traceID = ctx->MapTraceID(key.traceID);
    rebuilt[mapped] = sourceID;
  }
  m_curveSourceIDMap.swap(rebuilt);
}
