/*
 * Owns the plot's characteristics and keeps cached values, property servers and drawings in step
 * with them. Script calls and DeleteByIDs build a command that Run gives to the owner, while
 * AddTraceCharacteristic and DeleteTraceCharacteristics change the source map under a command
 * through a delta state. Synchronize drops the values a command's change record makes stale,
 * matches the property servers to the sources and has missing values computed. Reading a file
 * fills the same map without a command; sources whose saved id cannot be used wait in m_setAside
 * until AdoptSetAside.
 */
#include "tracechardata/TraceCharacteristicsMgr.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "datamodel/SavedRepeats.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/names/VelmarNameServer.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/prop/IPropServer.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotType.h"
#include "tracechardata/AddAllEyeMeasurementsCmd.h"
#include "tracechardata/AddTraceCharacteristicsCmd.h"
#include "tracechardata/DeleteAllTraceCharacteristicsCmd.h"
#include "tracechardata/DeleteTraceCharacteristicsCmd.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsDeltaState.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

namespace {
// One maker serves all managers. It is null until SetPropServerMaker installs one, and until then
// SyncPropServers makes no servers.
TraceCharacteristicsMgr::PropServerMaker& InstalledPropServerMaker() {
  static TraceCharacteristicsMgr::PropServerMaker maker = nullptr;
  return maker;
}

// Refused means that the script's arguments could not be read and nothing was started; not run
// means that there was no owner or that the owner's execution failed.
constexpr VelmarCommandError kCommandRefused = 514;
constexpr VelmarCommandError kCommandNotRun = 531;
}  // namespace

void TraceCharacteristicsMgr::SetPropServerMaker(PropServerMaker maker) {
  InstalledPropServerMaker() = maker;
}

TraceCharacteristicsMgr::TraceCharacteristicsMgr(IPlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

TraceCharacteristicsMgr::~TraceCharacteristicsMgr() {
  // The drawings are unlinked while the sources still exist, because the operation is carried out
  // on the sources themselves.
  TraceCharacteristicsUtils::DoSourceOpForAll(m_sources, IPlotDisplayDataManager::kRemoveSource,
                                              m_pDisplayMgr);
  for (auto& [id, source] : m_sources) delete source;
  m_sources.clear();
  m_propServers.clear();
}

void TraceCharacteristicsMgr::GetAllNames(std::list<AString>& names) const {
  for (const auto& [id, source] : m_sources) names.push_back(source->GetName());
}

const TraceCharacteristicsDataSource* TraceCharacteristicsMgr::GetDataSource(long id) const {
  auto it = m_sources.find(id);
  return it == m_sources.end() ? nullptr : it->second;
}

TraceCharacteristicsDataSource* TraceCharacteristicsMgr::GetDataSourceForEdit(long id) {
  auto it = m_sources.find(id);
  return it == m_sources.end() ? nullptr : it->second;
}

// Appends to the vector; what the caller already has in it stays.
void TraceCharacteristicsMgr::GetAllIDs(std::vector<long>& ids) const {
  for (const auto& [id, source] : m_sources) ids.push_back(id);
}

// Compares names ignoring case. An unknown name counts as the caller's error: it is reported and
// answered with the invalid id.
long TraceCharacteristicsMgr::GetIDByName(const AString& name) const {
  for (const auto& [id, source] : m_sources)
    if (source->GetName().EqualsNoCase(name)) return id;
  KX_FAIL("A trace characteristic is asked for by a name the plot has");
  return id::invalidID;
}

AString TraceCharacteristicsMgr::GetName(long id) const {
  const TraceCharacteristicsDataSource* source = GetDataSource(id);
  if (!source) {
    KX_FAIL("A trace characteristic's name is asked for an id the plot has");
    return AString();
  }
  return source->GetName();
}

bool TraceCharacteristicsMgr::IsNameUnique(const AString& name) const {
  return m_pDisplayMgr && m_pDisplayMgr->GetNameServer().IsNameUnique(name);
}

long TraceCharacteristicsMgr::GetPlotType() const {
  // DropFunctionsOfNoCatalogue relies on the answer kPTNoPlotType to leave the characteristics
  // alone while no document shows the plot.
  if (!m_pDisplayMgr || m_pDisplayMgr->GetManagedPlotDocs().empty()) {
    KX_FAIL("The plot type is asked of a plot shown in a document");
    return kPTNoPlotType;
  }
  return m_pDisplayMgr->GetPlotTypeOfFirstDoc();
}

IPropServer* TraceCharacteristicsMgr::GetPropServer(long id) const {
  auto it = m_propServers.find(id);
  return it == m_propServers.end() ? nullptr : it->second.get();
}

// A qualified name is the owner's name, a colon and the characteristic's name, such as "Plot
// 1:max", compared ignoring case. The answer is also null for a characteristic that matches but
// has no server yet.
IPropServer* TraceCharacteristicsMgr::GetPropServerByQualifiedName(const AString& name) const {
  IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  const AString ownerName = owner ? owner->GetOwnerName() : AString();
  for (const auto& [id, source] : m_sources) {
    if ((ownerName + L":" + source->GetName()).EqualsNoCase(name)) return GetPropServer(id);
  }
  return nullptr;
}

// A free function name is used as it is. If "max" is taken, the name server is asked for a unique
// name built on "max_", counting from 1.
AString TraceCharacteristicsMgr::MakeUniqueName(const AString& functionName) const {
  if (!m_pDisplayMgr) return functionName;
  VelmarNameServer& names = m_pDisplayMgr->GetNameServer();
  if (names.IsNameUnique(functionName)) return functionName;
  return names.GetUniqueName(functionName + L"_", 1);
}

bool TraceCharacteristicsMgr::AddTraceCharacteristic(
    IVelmarCommand* command, const TraceCharacteristicsParameters& definition) {
  if (!KX_ASSERT(command && m_pDisplayMgr && "A characteristic is added under a command"))
    return false;
  // Works on a copy, because an empty name is filled in and the caller's definition must stay as
  // it was.
  TraceCharacteristicsParameters copy(definition);
  if (copy.GetName().empty()) copy.SetName(MakeUniqueName(copy.GetFunctionName()));
  const long id = m_pDisplayMgr->GetIDServer().GetNewID();
  auto* source = new TraceCharacteristicsDataSource(id, copy, this);
  // RedoIt does the insertion and the linking of drawings, so the first run and a later redo take
  // the same path. Once released to the command, the state belongs to it.
  auto state = std::make_unique<TraceCharacteristicsDeltaState>(&m_sources, m_pDisplayMgr);
  state->RecordItem(id, source, true);
  state->RedoIt();
  command->AddDeltaState(state.release());
  if (CPlotVelmarCommandInfo* record =
          m_pDisplayMgr->GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command))
    record->RecordAddedTraceCharacteristics(id, m_pDisplayMgr->GetOwnerID());
  // The new characteristic has no cached entries yet, so filling in what is missing computes its
  // values.
  m_dataMgr.RegenerateValues();
  return true;
}

bool TraceCharacteristicsMgr::DeleteTraceCharacteristics(IVelmarCommand* command,
                                                         const std::vector<long>& ids) {
  if (!KX_ASSERT(command && m_pDisplayMgr && "Characteristics are deleted under a command"))
    return false;
  auto state = std::make_unique<TraceCharacteristicsDeltaState>(&m_sources, m_pDisplayMgr);
  CPlotVelmarCommandInfo* record =
      m_pDisplayMgr->GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  // The loop only records items; the map stays whole until RedoIt below, and all deletions form
  // one undo step. For the ids 4, 4 and 9 on a plot that has only 4, one item is recorded: the
  // second 4 is skipped and 9 is reported.
  for (long id : ids) {
    auto it = m_sources.find(id);
    if (it == m_sources.end()) {
      KX_FAIL("Only characteristics the plot has are deleted");
      continue;
    }
    // The same characteristic named twice is deleted once.
    if (state->GetRemovedItems().count(id)) continue;
    state->RecordItem(id, it->second, false);
    // This record is how Synchronize learns which cached values to drop; the deletion itself does
    // not touch m_dataMgr.
    if (record) record->RecordDeletedTraceCharacteristics(id, m_pDisplayMgr->GetOwnerID());
  }
  state->RedoIt();
  command->AddDeltaState(state.release());
  return true;
}

VelmarCommandContext TraceCharacteristicsMgr::MakeCommandContext() const {
  IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  if (!owner) return VelmarCommandContext();
  IDesignEditorInstance* instance = owner->GetDesignEditorInstance();
  return VelmarCommandContext(instance ? instance->GetProject() : nullptr, nullptr, instance,
                              owner->GetName());
}

// Takes ownership of the command: it is deleted here when there is no owner, and passed on to the
// owner otherwise, so a caller must not use it afterwards. Zero means success.
VelmarCommandError TraceCharacteristicsMgr::Run(IVelmarCommand* command) {
  IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  if (!owner) {
    delete command;
    return kCommandNotRun;
  }
  return owner->ExecuteCommand(command) ? 0 : kCommandNotRun;
}

// Deletes those of the ids that are characteristics of this plot. Others are filtered out and
// reported by the assertion, but do not stop the deletion. False when none is left or the command
// did not run.
bool TraceCharacteristicsMgr::DeleteByIDs(const std::vector<long>& ids) {
  std::vector<long> taken;
  for (long id : ids)
    if (m_sources.count(id)) taken.push_back(id);
  if (taken.empty()) return false;
  KX_ASSERT(taken.size() == ids.size() &&
            "A deletion of characteristics holds nothing else; the others are the caller's");
  return Run(new DeleteTraceCharacteristicsCmd(MakeCommandContext(), taken, this)) == 0;
}

// DoDataExchange puts sources into the map without linking their drawings; this links all of them
// at once.
void TraceCharacteristicsMgr::LinkAllSources() {
  TraceCharacteristicsUtils::DoSourceOpForAll(m_sources, IPlotDisplayDataManager::kAddSource,
                                              m_pDisplayMgr);
}

// Removes characteristics whose function is unknown to Value::GetFunctions. An eye measurement is
// unknown there too, so on the two eye plot types it is looked up separately and kept; on another
// plot type it goes. The plot type must be known for this, hence the early return without a
// document.
void TraceCharacteristicsMgr::DropFunctionsOfNoCatalogue() {
  const long plotType = GetPlotType();
  if (plotType == kPTNoPlotType) return;
  const bool eyePlot = plotType == kEyeDiagramPlot || plotType == kPTPMFEyeDiagramPlot;
  for (auto it = m_sources.begin(); it != m_sources.end();) {
    TraceCharacteristicsParameters params;
    it->second->GetParameters(params);
    const AString& function = params.GetFunctionName();
    if (!Value::GetFunctions(function).empty() ||
        (eyePlot && TraceCharacteristicsUtils::IsEyeMeasurementFunction(function, *this))) {
      ++it;
      continue;
    }
    PostSavedValueRepaired(L"FunctionName", io::CBlock_value(function), AString(L"dropped"));
    // The drawings are unlinked before the source is deleted, since the call takes the live
    // source. No delta state is recorded, so this removal cannot be undone.
    if (m_pDisplayMgr)
      m_pDisplayMgr->DoSourceOp(*it->second, IPlotDisplayDataManager::kRemoveSource);
    m_propServers.erase(it->first);
    delete it->second;
    it = m_sources.erase(it);
  }
}

// When a command deletes x-markers, each characteristic whose range is of type 2, the one tied to
// the markers, is set back to type 0. This happens under the same command, so that one undo takes
// back both. A single message then names all the characteristics changed.
void TraceCharacteristicsMgr::UpdateForCommand(IVelmarCommand* command) {
  if (!command || !m_pDisplayMgr) return;
  IPlotOwner* owner = m_pDisplayMgr->GetIPlotOwner();
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return;
  std::vector<long> deletedXMarkers;
  record->GetDeletedXMarkers(deletedXMarkers, m_pDisplayMgr->GetOwnerID());
  if (deletedXMarkers.empty()) return;
  AString names;
  for (auto& [id, source] : m_sources) {
    TraceCharacteristicsParameters params;
    source->GetParameters(params);
    TraceCharacteristicsRangeParameters range;
    params.GetRangeParameters(range);
    if (range.GetType() != 2) continue;
    range.SetType(0);
    params.SetRangeParameters(range);
    // SetParameters also records the characteristic as edited, which makes Synchronize drop the
    // values measured between the old markers.
    source->SetParameters(command, params);
    if (!names.empty()) names += L", ";
    names += params.GetName();
  }
  if (!names.empty()) PlotUtils::PostMessage(0, 45130, -1, {names}, owner);
}

// The order matters: stale entries are erased first, because RegenerateValues computes only what
// is missing, and the legends come last, because they show the new values. Without a command the
// change record is skipped, but servers, missing values and a pending curve data change are still
// handled.
void TraceCharacteristicsMgr::Synchronize(IVelmarCommand* command) {
  IPlotOwner* owner = m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
  bool measuredAfresh = false;
  if (command && m_pDisplayMgr) {
    const long ownerID = m_pDisplayMgr->GetOwnerID();
    const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
    if (record) {
      std::vector<long> stale;
      record->GetEditedTraceCharacteristics(stale, ownerID);
      // Undoing an addition and doing or redoing a deletion both take the characteristic out of
      // the plot, so the direction decides which list is read. One that comes back later has no
      // cached entry and is measured again.
      if (command->IsUndo())
        record->GetAddedTraceCharacteristics(stale, ownerID);
      else
        record->GetDeletedTraceCharacteristics(stale, ownerID);
      for (long id : stale) m_dataMgr.EraseCharacteristic(id);
    }
    // Traces whose report definition changed: their curves' values and their outermost
    // functions are asked afresh. Each list is handled on do, undo and redo alike.
    if (const rep::IReportDefinitionCmdInfo* report = GetReportDefinitionCmdInfo(command, owner)) {
      std::set<long> traces, listed;
      report->GetChangedTraceIDs(listed, ownerID);
      traces.insert(listed.begin(), listed.end());
      report->GetAddedTraceIDs(listed, ownerID);
      traces.insert(listed.begin(), listed.end());
      report->GetRemovedTraceIDs(listed, ownerID);
      traces.insert(listed.begin(), listed.end());
      if (!traces.empty()) {
        // The set has merged the three lists, so a trace that stands in more than one of them is
        // handled once.
        const std::vector<long> traceIDs(traces.begin(), traces.end());
        std::vector<long> ids;
        // Values are cached by curve id but outermost functions by trace id, so the traces are
        // first resolved to their curves.
        std::map<SCurveID, long> curves;
        m_pDisplayMgr->GetAllAffectedDataStructuresForGivenTraces(ids, curves, traceIDs);
        for (const auto& [key, curveID] : curves) m_dataMgr.EraseCurve(curveID);
        m_dataMgr.EraseOutermostFunctions(traceIDs);
      }
    }
    // A plot that now shows its curves' values otherwise (a Bode plot's gain switched between
    // decibels and plain, the owner change its setting raises) is measured afresh.
    constexpr std::size_t kShownValuesChangedBit = 14;
    if (record && record->GetOwnerChangeFlags(ownerID).test(kShownValuesChangedBit)) {
      for (const auto& [id, source] : m_sources) m_dataMgr.EraseCharacteristic(id);
      // Without characteristics no value was dropped, and the legends need no rebuilding on this
      // account.
      measuredAfresh = !m_sources.empty();
    }
    std::vector<long> editedXMarkers;
    if (record && record->GetEditedXMarkers(editedXMarkers, ownerID) > 0) {
      // Only ranges of type 2 depend on where the markers stand; the other characteristics keep
      // their values when one moves.
      for (const auto& [id, source] : m_sources) {
        TraceCharacteristicsParameters params;
        source->GetParameters(params);
        TraceCharacteristicsRangeParameters range;
        params.GetRangeParameters(range);
        if (range.GetType() == 2) m_dataMgr.EraseCharacteristic(id);
      }
    }
  }
  // Values dropped for new curve data are measured afresh too; the legend the curve's new
  // data rebuilt was built before they were.
  if (std::exchange(m_curveDataChanged, false) && !m_sources.empty()) measuredAfresh = true;
  SyncPropServers();
  m_dataMgr.RegenerateValues();
  // The legend's columns show the values: it is built again from the new ones (a value that
  // no longer exists included), as it was built before they were measured.
  if (measuredAfresh && m_pDisplayMgr)
    for (IPlotDoc* doc : m_pDisplayMgr->GetManagedPlotDocs()) doc->SynchronizeLegend();
}

// A curve's plot type is that of a document showing it, so one that left a plot but still stands
// in another may have to be measured differently. Such curves are measured again and the legends
// rebuilt at once. If curves 7 and 8 left and only 8 is still shown, only 8 is erased; if neither
// is, nothing is rebuilt.
void TraceCharacteristicsMgr::CurvesLeftPlot(const std::vector<long>& curveIDs) {
  if (m_sources.empty() || !m_pDisplayMgr) return;
  bool measured = false;
  for (long curveID : curveIDs) {
    if (!m_dataMgr.IsCurveShown(curveID)) continue;
    m_dataMgr.EraseCurve(curveID);
    measured = true;
  }
  if (!measured) return;
  m_dataMgr.RegenerateValues();
  for (IPlotDoc* doc : m_pDisplayMgr->GetManagedPlotDocs()) doc->SynchronizeLegend();
}

void TraceCharacteristicsMgr::CurveDataChanged(long curveID) {
  m_dataMgr.EraseCurve(curveID);
  // Nothing is computed here. The next Synchronize reads and clears the flag, so several curves
  // changing before it cost one round of measuring and one rebuild of the legends.
  m_curveDataChanged = true;
}

// Existing servers are kept, not remade. If the maker answers null, the characteristic stays
// without a server and is tried again at the next call.
void TraceCharacteristicsMgr::SyncPropServers() {
  const PropServerMaker maker = InstalledPropServerMaker();
  for (const auto& [id, source] : m_sources) {
    if (m_propServers.count(id) || !maker) continue;
    if (std::unique_ptr<IPropServer> server = maker(id, *this))
      m_propServers.emplace(id, std::move(server));
  }
  // A server whose source has left the map, through a deletion or an undone addition, is dropped
  // here.
  std::erase_if(m_propServers, [&](const auto& entry) { return !m_sources.count(entry.first); });
}

// Writing stores one block per source inside a manager block. Reading keeps each entry, sets it
// aside or drops it. Damage to one entry costs at most that entry: both directions answer kReadOK.
io::ReadError TraceCharacteristicsMgr::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr mgrBlock(L"TraceCharacteristicsMgr");
  if (!reading) {
    for (const auto& [id, source] : m_sources) {
      io::CBlockPtr item(source->GetItemName());
      source->DoDataExchange(*item, false);
      *mgrBlock << item;
    }
    block << mgrBlock;
    return io::kReadOK;
  }
  block >> mgrBlock;
  if (!block.Found()) {
    // The failed lookup left the parent block's found flag false; it is set again so that an
    // absent block does not count as a reading failure.
    block.ResetFound(true);  // a plot without characteristics
    return io::kReadOK;
  }
  // Frees sources that an earlier reading set aside and nobody adopted.
  m_setAside.clear();
  SavedRepeats repeats;
  const AString ownName(L"TraceCharacteristicsDataSource");
  for (const auto& entry : *mgrBlock) {
    // A damaged file may leave another item or block among the characteristics (a line or a
    // block out of place, a block of another plot): it is none, and is dropped with the message.
    if (!entry->IsBlock() || entry->GetName() != ownName) {
      PostSavedValueRepaired(entry->GetName(), io::CBlock_value(mgrBlock->GetName()),
                             AString(L"dropped"));
      continue;
    }
    const auto& saved = static_cast<const io::CBlock&>(*entry);
    if (repeats.Drops(saved, saved, L"ID")) continue;
    // Held by a unique_ptr until it enters the map or the list set aside, so that leaving the loop
    // pass early frees it.
    auto source = std::make_unique<TraceCharacteristicsDataSource>(this);
    source->Read(saved);
    // A characteristic measures with a named function: one whose name a damaged file lost (no
    // text, or none) has nothing to measure with, and is dropped with the message naming it.
    TraceCharacteristicsParameters params;
    source->GetParameters(params);
    if (params.GetFunctionName().IsEmpty()) {
      // The saved value is looked up again in the file's block, because the source now holds only
      // an empty name. The message shows "-" where the value or its block is missing.
      const io::CBlock_item* parameters = saved.Find(L"Parameters", io::CBlock_item::kBlockItem);
      const io::CBlock_named_value* function =
          parameters ? parameters->AsBlock()->FindValue(L"FunctionName") : nullptr;
      PostSavedValueRepaired(L"FunctionName",
                             function ? function->GetBlockValue() : io::CBlock_value(AString(L"-")),
                             AString(L"dropped"));
      continue;
    }
    // A damaged file: an id that is none, or another characteristic's, waits for the plot.
    const io::CBlock_named_value* named = saved.FindValue(L"ID");
    long id = id::invalidID;
    // An id is usable when it reads as a number, lies from initialID up to INT_MAX and is free in
    // the map. If two blocks carry 12 and the second was not dropped as a repeat, the first takes
    // 12 and the second is set aside with 12 as its saved value.
    const bool isID = named && named->GetBlockValue().GetValue(id) && id >= id::initialID &&
                      id <= INT_MAX && !m_sources.contains(id);
    if (!isID) {
      // Cleared so that AdoptSetAside can tell a source that was never given a new id.
      source->SetID(id::invalidID);
      m_setAside.push_back(
          {.source = std::move(source),
           .saved = named ? named->GetBlockValue() : io::CBlock_value(AString(L"-"))});
      continue;
    }
    // Set from the checked value, so that the source's own id and its key in the map agree.
    source->SetID(id);
    m_sources.emplace(id, source.release());
  }
  return io::kReadOK;
}

// Moves out of the map each source whose id is not below next or is in taken. With next 20 and 5
// taken, 4 stays while 5 and 20 are set aside.
void TraceCharacteristicsMgr::SetAsideFrom(long next, const std::set<long>& taken) {
  for (auto it = m_sources.begin(); it != m_sources.end();) {
    const long id = it->first;
    if (id < next && !taken.contains(id)) {
      ++it;
      continue;
    }
    // The map holds plain pointers and its erase frees nothing, so ownership passes to the
    // unique_ptr before the entry goes.
    m_setAside.push_back({.source = std::unique_ptr<TraceCharacteristicsDataSource>(it->second),
                          .saved = io::CBlock_value(id)});
    it = m_sources.erase(it);
  }
}

// Each source set aside must first be given a valid id that the map does not use. One without such
// an id trips the assertion, stays out of the map and is freed by the clear below.
void TraceCharacteristicsMgr::AdoptSetAside() {
  for (SetAside& aside : m_setAside) {
    const long id = aside.source->GetID();
    if (!KX_ASSERT(id != id::invalidID && !m_sources.contains(id) &&
                   "a characteristic set aside takes an id of its own")) {
      continue;
    }
    m_sources.emplace(id, aside.source.release());
  }
  m_setAside.clear();
}

VelmarCommandError TraceCharacteristicsMgr::AddTraceCharacteristics(AString&,
                                                                    const AString& functionName,
                                                                    const ScriptArgInfo& args,
                                                                    const ScriptArgInfo& range) {
  auto command = std::make_unique<AddTraceCharacteristicsCmd>(MakeCommandContext(), this);
  // A command whose arguments cannot be read is freed by the unique_ptr and never reaches the
  // owner; otherwise it is released, because Run takes it over.
  if (command->SetFromScript(functionName, args, range) != io::kReadOK) return kCommandRefused;
  return Run(command.release());
}

VelmarCommandError TraceCharacteristicsMgr::DeleteTraceCharacteristics(AString&,
                                                                       const ScriptArgInfo& names) {
  auto command = std::make_unique<DeleteTraceCharacteristicsCmd>(MakeCommandContext(), this);
  // Names that cannot be read refuse the whole call before anything is deleted.
  if (command->SetFromScript(names) != io::kReadOK) return kCommandRefused;
  return Run(command.release());
}

// There are no arguments to refuse, so the only error this can answer is kCommandNotRun.
VelmarCommandError TraceCharacteristicsMgr::ClearAllTraceCharacteristics(AString&) {
  return Run(new DeleteAllTraceCharacteristicsCmd(MakeCommandContext(), this));
}

VelmarCommandError TraceCharacteristicsMgr::AddAllEyeMeasurements(AString&) {
  return Run(new AddAllEyeMeasurementsCmd(MakeCommandContext(), this));
}
