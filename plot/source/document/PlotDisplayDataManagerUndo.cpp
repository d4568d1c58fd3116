/*
 * Source list changes run through a delta state handed to the host command. Its callbacks link or
 * unlink the source in the managed documents and bring back or set aside its drawing ids, stock
 * names and attributes, so undo and redo take the same path as the first run. Edits of settings
 * instead save the object with the command before changing it, and both kinds note the change in
 * the command's record. Update then lets the annotations react and takes out those recorded as
 * deleted, and Synchronize refreshes the output of the sources recorded as edited.
 */
#include "plot/PlotDisplayDataManager.h"

// Changes of the plot's sources under host commands, the change record each command carries,
// and bringing the documents up to date after a command was done, undone or redone.
#include <algorithm>
#include <iterator>
#include <memory>

#include "datamodel/INoteDataSource.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/undo/CallBackListDeltaState.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/CContourAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/XMarkerMgr.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

using SourceListState = CallBackListDeltaState<IPlotDataSource*>;

// The stock axis sources by axis index: 0 the X axis, 1 to 4 the Y axes.
const wchar_t* const kAxisStockNames[] = {L"AxisX", L"AxisY1", L"AxisY2", L"AxisY3", L"AxisY4"};

}  // namespace

// --- The change record

CPlotVelmarCommandInfo* PlotDisplayDataManager::GetOrCreatePlotVelmarCommandInfoAndAddToCmd(
    IVelmarCommand* command) const {
  if (!KX_ASSERT(command && "A change record belongs to a command")) return nullptr;
  // The record is reused, so several changes under one command gather in a single record.
  if (CPlotVelmarCommandInfo* found = GetPlotVelmarCommandInfo(command, m_plotOwner)) return found;
  // A record of another class under the key stays; the new one is found first from now on.
  auto* record = new CPlotVelmarCommandInfo();
  // With an owner the record is kept through it, otherwise on the command itself. Synchronize
  // makes the same choice when it looks the record up, so the two must change together.
  if (m_plotOwner)
    m_plotOwner->AddCommandInfo(command, record, kPlotVelmarCommandInfoKey);
  else
    command->AddInfo(kPlotVelmarCommandInfoKey, record);
  return record;
}

// Marks a source as edited by its id alone, for the setters further down, which change a render
// attribute and not the source object. With a null command there is no record and nothing is
// noted.
void PlotDisplayDataManager::AddCmdInfoForEditedDataSource(VelmarCommand* command, long id,
                                                           int infoType, int infoSubType) {
  CPlotVelmarCommandInfo* record = GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  if (!record) return;
  record->AddInfoType(infoType);
  record->AddInfoSubType(infoSubType);
  record->RecordEditedSource(id, GetOwnerID());
}

// --- Changing sources

bool PlotDisplayDataManager::AddDefaultDataSource(IPlotDataSource* source) {
  // The source enters the list outside any command: there is no state to undo and, unlike in
  // OnNewDataSource, no document is linked to it here.
  if (!source) return false;
  m_explicitSourceIDs.push_back(source->GetID());
  m_sourceList.push_back(source);
  return true;
}

namespace {

// A state over the source list that links or unlinks each source it moves. It owns the sources
// it leaves outside the list.
std::unique_ptr<SourceListState> MakeSourceListState(std::list<IPlotDataSource*>& list,
                                                     PlotDisplayDataManager& mgr) {
  // The first callback serves a source entering the list, the second one leaving it. Both hold the
  // manager by reference, so a command must not undo or redo the state after the manager is gone.
  return std::make_unique<SourceListState>(
      list, true,
      [&mgr](IPlotDataSource* s) { mgr.DoSourceOp(*s, PlotDisplayDataManager::kBringBackSource); },
      [&mgr](IPlotDataSource* s) { mgr.DoSourceOp(*s, PlotDisplayDataManager::kTakeOutSource); });
}

}  // namespace

bool PlotDisplayDataManager::OnNewDataSource(IPlotDataSource* source, IVelmarCommand* command) {
  if (!source || !command) return false;
  m_explicitSourceIDs.push_back(source->GetID());
  std::unique_ptr<SourceListState> state = MakeSourceListState(m_sourceList, *this);
  // The index equals the size, so the source is appended: in a list of three it goes in at 3.
  state->AddInsertRecord(source, m_sourceList.size());
  // RedoIt makes the insertion itself, callbacks included; adding the record alone leaves the list
  // unchanged. The command then takes over the state through release().
  state->RedoIt();
  command->AddDeltaState(state.release());
  CPlotVelmarCommandInfo* record = GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  record->AddInfoType(VelmarCommandInfo::kObjectChange);
  record->AddInfoSubType(VelmarCommandInfo::kObjectCreated);
  record->RecordCreatedDataSource(source, GetOwnerID());
  return true;
}

void PlotDisplayDataManager::RemoveSourceUnderCommand(IPlotDataSource& source,
                                                      IVelmarCommand& command) {
  auto it = std::find(m_sourceList.begin(), m_sourceList.end(), &source);
  if (!KX_ASSERT(it != m_sourceList.end() && "Only a listed source can be removed")) return;
  std::unique_ptr<SourceListState> state = MakeSourceListState(m_sourceList, *this);
  // The index is the one at this moment. Deleting the sources at 1 and 2 one after the other
  // records 1 twice; undone in reverse, the second returns to 1, then the first goes in at 1 and
  // pushes the second back to 2.
  state->AddRemoveRecord(&source,
                         static_cast<std::size_t>(std::distance(m_sourceList.begin(), it)));
  state->RedoIt();
  command.AddDeltaState(state.release());
}

// Ids without a source are skipped, and the result is true once at least one source was removed.
bool PlotDisplayDataManager::OnDeleteDataSource(const std::vector<long>& ids,
                                                IVelmarCommand* command) {
  if (!command || ids.empty()) return false;
  CPlotVelmarCommandInfo* record = GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  record->AddInfoType(VelmarCommandInfo::kObjectChange);
  record->AddInfoSubType(VelmarCommandInfo::kObjectDeleted);
  bool removed = false;
  for (long id : ids) {
    IPlotDataSource* source = GetPlotDataSource(id);
    if (!source) continue;
    // Recorded while the source is still listed and linked, before the removal unlinks it.
    record->RecordDeletedDataSource(source, GetOwnerID());
    // One state per source: undoing them in reverse order puts each back where it was.
    RemoveSourceUnderCommand(*source, *command);
    removed = true;
  }
  return removed;
}

bool PlotDisplayDataManager::OnEditDataSource(MUndoableObject* target, MUndoableObject& newState,
                                              IVelmarCommand* command) const {
  if (!target || !command) return false;
  // The object goes to the command before Assign overwrites it, so that undo has the old values to
  // return to.
  command->AddObjectToUndo(target);
  target->Assign(&newState);
  // A target that is not a plot source is still changed and can be undone, but leaves no entry in
  // the change record.
  if (auto* source = dynamic_cast<IPlotDataSource*>(target)) {
    CPlotVelmarCommandInfo* record = GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
    record->AddInfoType(VelmarCommandInfo::kObjectChange);
    record->AddInfoSubType(VelmarCommandInfo::kObjectEdited);
    record->RecordEditedDataSource(source, GetOwnerID());
  }
  return true;
}

// --- Linking sources into the documents

void PlotDisplayDataManager::DoSourceOp(const IPlotDataSource& source, ESourceOp op) {
  switch (op) {
    case kBringBackSource:
      // What the source left behind returns before the documents link it, so its drawing ids,
      // stock names and attributes are in place during the linking. Taking out runs the other way
      // round: unlink first, then set aside.
      TakeRemainsBack(source.GetID());
      DoSourceOp({&source}, m_managedDocs, kAddSource);
      return;
    case kTakeOutSource:
      DoSourceOp({&source}, m_managedDocs, kRemoveSource);
      SetRemainsAside(source.GetID());
      return;
    // These two change the links alone and leave the source's ids and attributes where they are.
    case kAddSource:
    case kRemoveSource:
      break;
  }
  DoSourceOp({&source}, m_managedDocs, op);
}

// --- What a source out of the plot leaves behind

struct PlotDisplayDataManager::SourceRemains {
  // One entry of the transformation map, flattened: the plot type and transformation key that lead
  // to it, and the drawing id it held for the source.
  struct Drawing {
    int plotType;
    long transformationKey;
    long drawingID;
  };
  std::vector<Drawing> drawings;
  std::vector<AString> stockNames;
  // The attributes of the source and of its drawings together, as one bundle that goes back in one
  // call.
  PlotAttributeManager::AttribsAside attribs;
};

void PlotDisplayDataManager::SetRemainsAside(long sourceID) {
  auto remains = std::make_shared<SourceRemains>();
  // Attributes are set aside by owner id, and each drawing is an owner besides the source. A
  // source 12 with drawings 40 and 41 gives the owners 12, 40 and 41.
  std::vector<long> owners = {sourceID};
  for (auto& [plotType, trMap] : m_transformationSrcDwgIDMap) {
    for (auto& [trKey, srcMap] : trMap) {
      auto it = srcMap.find(sourceID);
      if (it == srcMap.end()) continue;
      remains->drawings.push_back({plotType, trKey, it->second});
      owners.push_back(it->second);
      // Only this source's entry goes; other sources under the same plot type and key keep theirs.
      srcMap.erase(it);
    }
  }
  for (auto it = m_stockNameIDMap.begin(); it != m_stockNameIDMap.end();) {
    if (it->second != sourceID) {
      ++it;
      continue;
    }
    remains->stockNames.push_back(it->first);
    // erase returns the next entry, so the loop advances here only when it keeps an entry. The
    // name is copied out first because erasing destroys the key.
    it = m_stockNameIDMap.erase(it);
  }
  m_pAttrManager->SetAttribsAside(owners, remains->attribs);
  m_remainsAside[sourceID] = std::move(remains);
}

void PlotDisplayDataManager::TakeRemainsBack(long sourceID) {
  auto found = m_remainsAside.find(sourceID);
  // A source listed for the first time has nothing set aside, so its insertion passes through here
  // without effect.
  if (found == m_remainsAside.end()) return;
  // The local pointer keeps the remains alive after their entry is erased from the map.
  const std::shared_ptr<SourceRemains> remains = std::move(found->second);
  m_remainsAside.erase(found);
  for (const SourceRemains::Drawing& d : remains->drawings)
    m_transformationSrcDwgIDMap[d.plotType][d.transformationKey].emplace(sourceID, d.drawingID);
  // emplace leaves an existing entry alone, so a stock name that meanwhile went to another source
  // stays with that one.
  for (const AString& name : remains->stockNames) m_stockNameIDMap.emplace(name, sourceID);
  m_pAttrManager->TakeAttribsBack(remains->attribs);
}

// Finds the set-aside source that held the stock name and restores everything it left, not the
// name alone. A name in use now is left as it is.
void PlotDisplayDataManager::TakeStockRemainsBack(const AString& name) {
  if (m_stockNameIDMap.contains(name)) return;
  for (const auto& [sourceID, remains] : m_remainsAside) {
    if (std::find(remains->stockNames.begin(), remains->stockNames.end(), name) ==
        remains->stockNames.end())
      continue;
    // This erases the entry the loop stands on, so the function must return at once and not step
    // to the next one.
    TakeRemainsBack(sourceID);
    return;
  }
}

void PlotDisplayDataManager::DoSourceOp(ESourceOp op) { DoSourceOp(nullptr, op); }

// A null document stands for all managed documents.
void PlotDisplayDataManager::DoSourceOp(IPlotDoc* doc, ESourceOp op) {
  std::list<const IPlotDataSource*> sources;
  GetAllSources(sources);
  if (doc)
    DoSourceOp(sources, {doc}, op);
  else
    DoSourceOp(sources, m_managedDocs, op);
}

void PlotDisplayDataManager::DoSourceOp(const std::list<const IPlotDataSource*>& sources,
                                        const std::vector<IPlotDoc*>& docs, ESourceOp op) {
  for (const IPlotDataSource* source : sources) {
    if (!KX_ASSERT(source && "pDs")) continue;
    for (IPlotDoc* doc : docs) {
      // Any operation but kAddSource unlinks here, which is why the overload for one source turns
      // kBringBackSource into kAddSource before it calls this one.
      if (op == kAddSource)
        doc->LinkDataSource(*source);
      else
        doc->UnlinkDataSource(*source);
    }
  }
}

// The source must not be null: it is dereferenced for each document.
void PlotDisplayDataManager::RefreshOutput(IPlotDataSource* source) {
  for (IPlotDoc* doc : m_managedDocs) doc->RefreshOutput(*source, true);
}

// --- After a host command

bool PlotDisplayDataManager::Update(IVelmarCommand* command) {
  BaseDataSourceStats stats;
  stats.CollectStats(m_sourceList);
  // The annotations are gathered in a vector of their own because the loop below may take sources
  // out of m_sourceList.
  std::vector<IPlotDataSource*> annotations;
  for (auto* marker : stats.GetMarkerSourceList()) annotations.push_back(marker);
  for (auto* delta : stats.GetDeltaMarkerSourceList()) annotations.push_back(delta);
  for (auto* note : stats.GetNoteSources()) annotations.push_back(note);
  if (auto* table = stats.GetMarkerLegendSource()) annotations.push_back(table);
  if (auto* table = stats.GetDeltaMarkerLegendSource()) annotations.push_back(table);

  // The record is looked up, not created. It can be non-null only when there is a command, which
  // the removal below relies on when it dereferences the command.
  const CPlotVelmarCommandInfo* record =
      command ? GetPlotVelmarCommandInfo(command, m_plotOwner) : nullptr;
  bool result = true;
  for (IPlotDataSource* source : annotations) {
    // The call stands before && result so that it runs for each annotation. With the operands
    // swapped, one false result would keep the later annotations from being updated.
    result = source->UpdateForCommand(command) && result;
    // A source that lost what it depends on recorded itself deleted: it leaves the list under
    // the running command, so that undo brings it back.
    if (record && record->IsSourceDeleted(source->GetID(), GetOwnerID()))
      RemoveSourceUnderCommand(*source, *command);
  }
  // The current and reference x-markers are repaired first: the documents' update reads the
  // current one.
  m_xMarkerMgr->Update(command);
  for (IPlotDoc* doc : m_managedDocs) doc->Update(command);
  m_traceCharsMgr->UpdateForCommand(command);
  if (m_pEnumSchemeMgr) m_pEnumSchemeMgr->DoUpdate(command);
  return result;
}

void PlotDisplayDataManager::Synchronize(IVelmarCommand* command) {
  m_traceCharsMgr->Synchronize(command);
  for (IPlotDoc* doc : m_managedDocs) doc->Synchronize(command);
  if (command) {
    VelmarCommandInfo* info = m_plotOwner
                                  ? m_plotOwner->GetCommandInfo(command, kPlotVelmarCommandInfoKey)
                                  : command->GetInfo(kPlotVelmarCommandInfoKey);
    // Whatever record stands under the key invalidates the layout; refreshing single sources needs
    // one of the plot's own class.
    if (info) {
      InvalidateLayoutInAllManagedDocs(true);
      if (auto* record = dynamic_cast<CPlotVelmarCommandInfo*>(info)) SynchronizePlotInfo(record);
    }
    if (m_plotOwner) {
      // The report definition's record is reached only through the owner, so a plot without one
      // skips this step.
      VelmarCommandInfo* owner =
          m_plotOwner->GetCommandInfo(command, m_plotOwner->GetReportDefinitionInfoKey());
      if (auto* record = dynamic_cast<rep::IReportDefinitionCmdInfo*>(owner))
        SynchronizeOwnerInfo(record);
    }
  }
  if (!command) m_markerMgr->SynchronizeTranslatedMarkers();
  m_xMarkerMgr->Synchronize(command);
  if (m_pEnumSchemeMgr) m_pEnumSchemeMgr->DoSynchronize(command);
}

void PlotDisplayDataManager::SynchronizePlotInfo(IPlotVelmarCommandInfo* record) {
  std::vector<long> edited;
  record->GetAllEditedSources(edited, GetOwnerID());
  for (long id : edited) {
    // An id in the record that finds no source is skipped.
    if (IPlotDataSource* source = GetPlotDataSource(id)) RefreshOutput(source);
  }
  m_markerMgr->SynchronizeMarkerLegend(record);
}

void PlotDisplayDataManager::SynchronizeMarkersAndMarkerTables() {
  m_markerMgr->SynchronizeMarkersAndMarkerTables();
}

void PlotDisplayDataManager::SynchronizeOwnerInfo(rep::IReportDefinitionCmdInfo* record) {
  std::set<long> traceIDs;
  record->GetChangedTraceIDs(traceIDs, GetOwnerID());
  if (traceIDs.empty()) return;
  std::vector<long> ids;
  std::map<SCurveID, long> curves;
  std::list<IPlotDataSource*> sources;
  // Of what this call gathers, only the sources are used; the other two containers are there to
  // satisfy its parameters.
  GetAllAffectedDataStructuresForGivenTraces(ids, curves, sources,
                                             std::vector<long>(traceIDs.begin(), traceIDs.end()));
  for (IPlotDataSource* source : sources) RefreshOutput(source);
}

// --- Edits the host makes directly

void PlotDisplayDataManager::SetTraceType(const std::vector<long>& traceIDs, TraceType type,
                                          VelmarCommand* command) {
  if (!command) {
    KX_FAIL("A trace type is changed under a host command");
    return;
  }
  std::vector<long> curveIDs;
  // The type is kept in the render attribute of each curve, so the traces are first resolved to
  // their curves.
  GetAllCurvesForGivenTraces(curveIDs, {traceIDs.begin(), traceIDs.end()}, true);
  if (!m_pDocAttrServer) {
    KX_FAIL("A trace type is changed through the document attribute server");
    return;
  }
  for (long id : curveIDs) {
    bool created = false;
    CurveRenderAttribute* render = nullptr;
    if (!m_pDocAttrServer->GetAttribForEdit(created, &render, id) || !render) continue;
    // A curve that already has the type is left out of both the undo data and the record.
    // Otherwise the attribute is saved first and changed after.
    if (render->GetTraceType() == type) continue;
    command->AddObjectToUndo(render);
    render->SetTraceType(type);
    AddCmdInfoForEditedDataSource(command, id, VelmarCommandInfo::kObjectChange,
                                  VelmarCommandInfo::kObjectEdited);
  }
}

void PlotDisplayDataManager::SetCartesianAxisScale(rep::YAxis axis, ECartesianAxisScale scale,
                                                   VelmarCommand* command) {
  // The range check also guards the table of stock names: its five entries take the indices 0 to
  // 4, and the axis is used as the index unchanged.
  if (!command || !m_pDocAttrServer || axis < rep::kXAxis || axis > rep::kY4Axis) {
    KX_FAIL("An axis scale is changed under a host command, for the X axis or Y1 to Y4");
    return;
  }
  const long id = GetIDForStockSource(kAxisStockNames[axis]);
  bool created = false;
  LineAxisRenderAttribute* line = nullptr;
  if (!m_pDocAttrServer->GetDocAttribForEditFromUserDefault(created, &line, id, axis) || !line) {
    KX_FAIL("Every axis has a line attribute to edit");
    return;
  }
  if (line->GetAxisScale() == scale) return;
  command->AddObjectToUndo(line);
  line->SetAxisScale(scale);
  CPlotVelmarCommandInfo* record = GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
  // Both calls reach the same record, since the second finds the one obtained here. One notes the
  // axis, the other the stock source's id as edited.
  record->RecordEditedAxisWithFlag(id, GetOwnerID(), 1);
  AddCmdInfoForEditedDataSource(command, id, VelmarCommandInfo::kObjectChange,
                                VelmarCommandInfo::kObjectEdited);
}

void PlotDisplayDataManager::SetContourColorKeyScale(const std::vector<long>& ids,
                                                     ECartesianAxisScale scale,
                                                     VelmarCommand* command) {
  if (!KX_ASSERT_TEXT(command && m_pDocAttrServer, "0")) return;
  // A scale that is neither linear nor logarithmic changes nothing.
  if (!KX_ASSERT_TEXT(scale >= AXIS_LINEAR && scale <= AXIS_LOGARTHMIC,
                      "contourColorKeyScale >= AXIS_LINEAR && contourColorKeyScale <= "
                      "AXIS_LOGARTHMIC"))
    return;
  // The check above leaves two scales, so false here means linear.
  const bool log = scale == AXIS_LOGARTHMIC;
  for (long id : ids) {
    // The contour settings are kept by trace id; the key's scale is their level spacing.
    const CContourAttribute* current = nullptr;
    bool created = false;
    CContourAttribute* contour = nullptr;
    // The lookups that fill both pointers run inside the assertion, so its condition must be
    // evaluated in every build. The order matters too: the attribute is requested for editing only
    // after the id proved to have one, and an id without one is skipped.
    if (!KX_ASSERT_TEXT(m_pDocAttrServer->GetAttrib(&current, id) && current &&
                            m_pDocAttrServer->GetAttribForEdit(created, &contour, id) && contour,
                        "0"))
      continue;
    if (contour->GetScaling().IsLog() == log) continue;
    command->AddObjectToUndo(contour);
    contour->GetScalingForEdit().SetLog(log);
    AddCmdInfoForEditedDataSource(command, id, VelmarCommandInfo::kObjectChange,
                                  VelmarCommandInfo::kObjectEdited);
    // Set only after a contour really changed: if each id already has the wanted spacing, the loop
    // never gets here and the flag is not touched.
    GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command)->m_contourColorKeyScaleChanged = 1;
  }
}
