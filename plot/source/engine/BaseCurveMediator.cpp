/*
 * Works on the curve groups that GetAllCurveGroups reports: finds one by sub-view id, synchronizes
 * them, probes and snaps on them, moves their cameras and refreshes the legend source. Cameras
 * read from a plot block wait in m_savedCameras or, when their sub-view id cannot be used, in
 * m_strayCameras. SettleSavedCameraViews brings them under the plot's view, and ApplySavedCamera
 * hands a camera to its controller and removes it. WriteCameraBlock joins the live cameras with
 * those still waiting. An interactive drag lives in m_svrcDragState from BeginInteractiveDrag to
 * EndInteractiveDrag.
 */
#include "plot/BaseCurveMediator.h"

#include <algorithm>
#include <climits>
#include <list>
#include <set>
#include <utility>

#include "datamodel/LegendDataSource.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_ptr.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/BasePlotSubViewController.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotCommandInfoLookup.h"

namespace {

// The stock-source name of the plot's curve legend; its id is the same on every load.
const wchar_t* const kLegendStockName = L"Legend";
// Shared by WriteCameraBlock and ReadCameraBlock and named in the repair messages. If it changed,
// cameras in existing files would be read without a sub-view id and become strays.
const wchar_t* const kSubViewIDKey = L"svid";

// A part of a saved camera that a damaged file lacks or repeats: said as any damaged saved value
// is, and read as `taken`.
void PostCameraPartRepaired(const wchar_t* key, const wchar_t* taken) {
  // The saved value is given as "?" because a missing or repeated part has no single value to
  // show.
  PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {AString(key), AString(L"?"), AString(taken)},
                         nullptr);
}

}  // namespace

// The idle state. Beginning and ending a drag both assign a fresh one, so no group or camera of an
// earlier drag carries over.
BaseCurveMediator::SvrcDragState::SvrcDragState() : m_viewID(id::invalidID) {}

BaseCurveMediator::BaseCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc)
    : m_pDoc(doc), m_pDispMgr(manager) {}

// The legend source is unlinked while it still exists, because CreateLegendDataSource gave the
// manager a reference to it.
BaseCurveMediator::~BaseCurveMediator() {
  if (m_pLegendDs && m_pDispMgr != nullptr) m_pDispMgr->UnlinkDataSource(*m_pLegendDs);
  m_pLegendDs.reset();
  ClearSavedCameras();
  m_svrcDragState.m_groups.clear();
}

// Must run before the legend getters are used. The source takes its id from the document, and it
// is kept, unlinked, even when there is no display-type manager.
void BaseCurveMediator::CreateLegendDataSource() {
  if (!KX_ASSERT(m_pDoc != nullptr && "a mediator has a document")) return;
  m_pLegendDs = std::make_unique<LegendDataSource>(m_pDoc->GetIDForStockSource(kLegendStockName));
  if (KX_ASSERT(m_pDispMgr != nullptr && "a mediator has a display-type manager")) {
    m_pDispMgr->LinkDataSource(*m_pLegendDs);
  }
}

// The assertion only reports: before CreateLegendDataSource has run, the answer is null.
const LegendDataSource* BaseCurveMediator::GetLegendDataSource() const {
  KX_ASSERT(m_pLegendDs && "the stock legend source exists");
  return m_pLegendDs.get();
}

LegendDataSource* BaseCurveMediator::GetLegendDataSourceForEdit() {
  KX_ASSERT(m_pLegendDs && "the stock legend source exists");
  return m_pLegendDs.get();
}

// Does nothing without a legend source or a document, so callers need not test for either.
void BaseCurveMediator::RefreshLegend() {
  if (m_pLegendDs && m_pDoc != nullptr) m_pDoc->RefreshOutput(*m_pLegendDs, true);
}

// Asks for the groups anew at each call, so the answer follows groups made or removed since. The
// first non-null group with the id is taken; null means that none has it.
ICurveGroup* BaseCurveMediator::FindCurveGroupBySubViewID(long subViewID) const {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    if (g != nullptr && g->GetSubViewID() == subViewID) return g;
  }
  return nullptr;
}

// Groups are told apart by sub-view id, not by address. The link flags are set whether or not
// another group exists: X linked, Y not.
void BaseCurveMediator::GetOtherCurveGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                            bool& linkY, const ICurveGroup& group) const {
  out.clear();
  linkX = true;
  linkY = false;
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    if (g != nullptr && g->GetSubViewID() != group.GetSubViewID()) out.push_back(g);
  }
}

int BaseCurveMediator::GetNumManagedCurves() const {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  int count = 0;
  for (const ICurveGroup* g : groups) count += g->GetNumCurves();
  return count;
}

// The legend is refreshed last so that it shows the curves as they are after the synchronization.
void BaseCurveMediator::SynchronizeCurveData(IProgressMonitor* monitor) {
  DoSynchronizeCurveData(monitor);
  RefreshLegend();
}

// Only ever raises changed, so a true value from the caller survives. The loop does not stop at
// the first change, because each group has to see the command.
void BaseCurveMediator::SynchronizeGroups(IVelmarCommand* command, bool& changed) {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    if (g->Synchronize(command)) changed = true;
  }
}

// Decides whether the command touches something the legend shows, and refreshes the legend once at
// the end. The result is true on both paths and does not tell whether anything changed.
bool BaseCurveMediator::Synchronize(IVelmarCommand* command) {
  // Without a command there is nothing to compare with, so the legend is refreshed unconditionally
  // and the groups are not synchronized here.
  if (command == nullptr) {
    RefreshLegend();
    return true;
  }
  IPlotOwner* owner = m_pDoc != nullptr ? m_pDoc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  bool changed = false;
  SynchronizeGroups(command, changed);
  if (GetReportDefinitionCmdInfo(command, owner) != nullptr) changed = true;
  // The record is asked only about sources of this plot's owner. Without a record or an owner, the
  // groups and the report definition alone decide.
  if (record != nullptr && owner != nullptr) {
    const long ownerID = owner->GetID();
    std::vector<long> added, edited, deleted;
    // The three getters share one signature, so they run through member pointers. Each fills a
    // fresh vector, so the sum does not depend on whether a getter clears its output.
    for (auto get : {&CPlotVelmarCommandInfo::GetCreatedMarkers,
                     &CPlotVelmarCommandInfo::GetCreatedDeltaMarkers,
                     &CPlotVelmarCommandInfo::GetCreatedXMarkers}) {
      std::vector<long> ids;
      (record->*get)(ids, ownerID);
      added.insert(added.end(), ids.begin(), ids.end());
    }
    record->GetAllEditedSources(edited, ownerID);
    record->GetAllDeletedSources(deleted, ownerID);
    if ((m_pLegendDs && record->IsSourceEdited(m_pLegendDs->GetID(), ownerID)) ||
        record->HasAddedTraceCharacteristics(ownerID) ||
        record->HasEditedTraceCharacteristics(ownerID) ||
        record->HasDeletedTraceCharacteristics(ownerID)) {
      changed = true;
    } else if (!added.empty() || !edited.empty() || !deleted.empty()) {
      changed = true;
    }
  }
  if (changed) RefreshLegend();
  return true;
}

// Nests the cameras as CurveMed, MedCamera, one svrc per sub-view, and in it one view entry
// holding the view id and its cam. The result reports only the exchange of the sub-view ids.
bool BaseCurveMediator::WriteCameraBlock(io::CBlock& block) const {
  io::CReadError err;
  io::CBlockPtr curveMed(L"CurveMed");
  io::CBlockPtr medCamera(L"MedCamera");
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  std::vector<long> subViewIDs;
  for (const ICurveGroup* group : groups) subViewIDs.push_back(group->GetSubViewID());
  // A camera read with the plot for a sub-view whose group is not made yet (its trace has not
  // come back) is saved after the groups' cameras, as it was read.
  std::set<long> waiting;
  for (const auto& [viewID, cameras] : m_savedCameras)
    for (const auto& [svid, camera] : cameras)
      if (std::find(subViewIDs.begin(), subViewIDs.end(), svid) == subViewIDs.end())
        waiting.insert(svid);
  // The set sorts the waiting ids and merges those saved for several views. With groups 4 and 2
  // and saved cameras for 2, 7 and 9, the order written is 4, 2, 7, 9.
  subViewIDs.insert(subViewIDs.end(), waiting.begin(), waiting.end());
  for (const long subViewID : subViewIDs) {
    io::CBlockPtr svrc(L"svrc");
    long svid = subViewID;
    err += io::DoDataExchange(*svrc, false, kSubViewIDKey, svid);
    std::list<IPlotSubViewRenderController*> controllers;
    if (m_pDispMgr != nullptr) m_pDispMgr->GetSubViewControllerList(controllers, svid);
    // Views whose controller has written its live camera. A saved camera of the same view is
    // skipped below, so the live one wins and no view is entered a second time from the saved
    // ones.
    std::set<long> written;
    for (const IPlotSubViewRenderController* c : controllers) {
      io::CBlock_func view(L"view");
      view << c->GetControllerViewID();
      io::CBlock_func cam(L"cam");
      c->WriteCamera(cam);
      view << cam;
      *svrc << view;
      written.insert(c->GetControllerViewID());
    }
    // A camera read with the plot that no view has taken yet (the plot was not painted since)
    // is saved as it was read, so that the file does not depend on a paint.
    for (const auto& [viewID, cameras] : m_savedCameras) {
      const auto saved = cameras.find(svid);
      if (saved == cameras.end() || written.contains(viewID)) continue;
      io::CBlock_func view(L"view");
      view << viewID;
      view << *saved->second;
      *svrc << view;
    }
    *medCamera << svrc;
  }
  *curveMed << medCamera;
  block << curveMed;
  return err.GetValue() == io::kReadOK;
}

// Replaces all that an earlier read left, even when the block holds no cameras. A damaged view or
// sub-view id makes the result false, yet the cameras read are kept for settling; a false result
// therefore does not mean that nothing was loaded.
bool BaseCurveMediator::ReadCameraBlock(io::CBlock& block) {
  ClearSavedCameras();
  if (m_pDoc != nullptr) m_pDoc->GetDataModel().SetSavedCameraSubViewIDs({});
  io::CBlockPtr curveMed(L"CurveMed");
  block >> curveMed;
  // A plot without the block has no cameras to restore, which is no error. The found flag is reset
  // so that the caller does not take this miss for one of its own.
  if (!block.Found()) {
    block.ResetFound();
    return true;
  }
  io::CBlockPtr medCamera(L"MedCamera");
  *curveMed >> medCamera;
  if (!curveMed->Found()) return true;
  io::CReadError err;
  for (const auto& item : *medCamera) {
    io::CBlock* svrc = item->AsBlock();
    if (svrc == nullptr || svrc->GetName() != AString(L"svrc")) continue;
    // A sub-view id that is no id the plot hands out is settled when the view applies cameras.
    const io::CBlock_named_value* savedSvid = svrc->FindValue(kSubViewIDKey);
    long svid = id::invalidID;
    // GetValue fills svid before the range is tested, so the order of the conditions matters. The
    // upper bound has an effect only where long is wider than int.
    const bool svidStands = savedSvid != nullptr && savedSvid->GetValue(svid) &&
                            svid >= id::initialID && svid <= INT_MAX;
    if (!svidStands) err += io::kReadNotTaken;
    for (const auto& child : *svrc) {
      const io::CBlock_func* saved = child->AsFunction();
      if (saved == nullptr || saved->GetName() != AString(L"view")) continue;
      // The saved item is const, so the extraction works on a copy, and the original still yields
      // its first item for the message text below.
      io::CBlock_func view(*saved);
      long viewID = id::invalidID;
      view >> viewID;
      // A view entry that names no view waits for the plot's view (SettleSavedCameraViews).
      if (!view.Found()) {
        err += io::kReadNotFound;
        viewID = id::invalidID;
        view.ResetFound();
      }
      const io::CBlock_named_value* savedView =
          saved->Item(0) != nullptr ? saved->Item(0)->AsValue() : nullptr;
      // Keeps what the file said for the view, to be quoted if SettleSavedCameraViews has to move
      // its cameras. The first entry for an id holds, and "?" stands in when the first item is no
      // plain value.
      m_savedViewEntries.try_emplace(viewID, savedView != nullptr
                                                 ? savedView->GetBlockValue()
                                                 : io::CBlock_value(AString(L"?")));
      auto cam = std::make_unique<io::CBlock_func>(L"cam");
      view >> *cam;
      // A view entry without a camera is passed over without an error; there is nothing to apply.
      if (!view.Found()) continue;
      // The camera itself may be good, so it is kept with the damaged id's text until
      // SettleStrayCameras knows the plot's sub-views.
      if (!svidStands) {
        m_strayCameras.push_back(
            {.viewID = viewID,
             .saved = savedSvid ? savedSvid->GetBlockValue() : io::CBlock_value(AString(L"?")),
             .camera = std::move(cam)});
        continue;
      }
      // A second camera of one view and sub-view is left out: the first one saved holds.
      if (m_savedCameras[viewID].contains(svid)) {
        PostCameraPartRepaired(L"cam", L"the first");
        continue;
      }
      StoreSavedCamera(viewID, svid, std::move(cam));
    }
  }
  if (m_pDoc != nullptr) {
    // Tells the data model which sub-view ids the saved cameras refer to. Strays are left out,
    // since they have no usable id.
    std::set<long> subViewIDs;
    for (const auto& [viewID, cameras] : m_savedCameras)
      for (const auto& [svid, camera] : cameras) subViewIDs.insert(svid);
    m_pDoc->GetDataModel().SetSavedCameraSubViewIDs(std::move(subViewIDs));
  }
  return err.GetValue() == io::kReadOK;
}

// Gives one id per waiting camera, so ids repeat: two cameras and one stray of view 3 give 3, 3,
// 3.
std::vector<long> BaseCurveMediator::GetSavedCameraViewIDs() const {
  std::vector<long> ids;
  for (const auto& [viewID, cameras] : m_savedCameras)
    ids.insert(ids.end(), cameras.size(), viewID);
  for (const StrayCamera& stray : m_strayCameras) ids.push_back(stray.viewID);
  return ids;
}

void BaseCurveMediator::SettleSavedCameraViews(long viewID) {
  // A plot holds one view: a camera read under another view id is one whose entry was damaged.
  svBlkFuncMap& own = m_savedCameras[viewID];
  // The reference to the plot's own cameras must stay valid while entries of other views are
  // erased, so only those others are erased in the loop.
  for (auto it = m_savedCameras.begin(); it != m_savedCameras.end();) {
    if (it->first == viewID) {
      ++it;
      continue;
    }
    // Quotes the view as the file had it, or the id itself when no entry text was kept.
    const auto entry = m_savedViewEntries.find(it->first);
    const io::CBlock_value saved =
        entry != m_savedViewEntries.end() ? entry->second : io::CBlock_value(it->first);
    for (auto& [svid, camera] : it->second) {
      // A camera the plot's view already has is not replaced. With view 3 as the plot's view and a
      // camera of sub-view 10 under view 7, it moves to view 3 and the message says 3; if view 3
      // has its own camera for sub-view 10, the message says dropped and the erase below destroys
      // the other.
      const bool taken = own.try_emplace(svid, std::move(camera)).second;
      PostSavedValueRepaired(L"view", saved,
                             taken ? AString::Format(L"%ld", viewID) : AString(L"dropped"));
    }
    it = m_savedCameras.erase(it);
  }
  // The lookup at the top may have created an empty entry. It is removed because an entry for a
  // view means that a camera is waiting.
  if (own.empty()) m_savedCameras.erase(viewID);
  // Strays follow the same rule, or SettleStrayCameras would not find them under the plot's view.
  for (StrayCamera& stray : m_strayCameras) stray.viewID = viewID;
  m_savedViewEntries.clear();
}

// ReadCameraBlock filters repeats with a message before it calls this, so a duplicate arriving
// here means a caller skipped that check.
void BaseCurveMediator::StoreSavedCamera(long viewID, long subViewID,
                                         std::unique_ptr<io::CBlock_func> camera) {
  if (!KX_ASSERT(camera != nullptr && "a saved camera item")) return;
  svBlkFuncMap& cameras = m_savedCameras[viewID];
  // A refused duplicate is dropped here, with its item.
  if (!KX_ASSERT(cameras.find(subViewID) == cameras.end() &&
                 "one saved camera per view and sub-view")) {
    return;
  }
  cameras.emplace(subViewID, std::move(camera));
}

// Gathers the view's cameras that name no sub-view of the plot, then either gives the single one
// to the single sub-view or drops them with a message. Afterwards the view has no strays left, so
// a further call reports nothing twice.
void BaseCurveMediator::SettleStrayCameras(long viewID) {
  // Nothing to settle for a view with no saved camera (a new plot, or one settled already).
  if (m_strayCameras.empty() && !m_savedCameras.contains(viewID)) return;
  std::vector<StrayCamera> strays;
  for (StrayCamera& stray : m_strayCameras)
    if (stray.viewID == viewID) strays.push_back(std::move(stray));
  // The entries moved out above still carry their viewID, since moving an integer leaves it in
  // place, and so they are matched and removed here.
  std::erase_if(m_strayCameras, [viewID](const StrayCamera& s) { return s.viewID == viewID; });
  // The plot's sub-view ids, read with it or made since, and those of its groups; a camera of
  // another id names nothing.
  std::set<long> subViewIDs =
      m_pDoc != nullptr ? m_pDoc->GetDataModel().GetAllSubViewIDs() : std::set<long>();
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (const ICurveGroup* group : groups) subViewIDs.insert(group->GetSubViewID());
  if (auto v = m_savedCameras.find(viewID); v != m_savedCameras.end()) {
    // An id that was well formed in the file can still name no sub-view of this plot; its camera
    // joins the strays, with the id as the text to report.
    for (auto it = v->second.begin(); it != v->second.end();) {
      if (subViewIDs.contains(it->first)) {
        ++it;
        continue;
      }
      strays.push_back({.viewID = viewID,
                        .saved = io::CBlock_value(it->first),
                        .camera = std::move(it->second)});
      it = v->second.erase(it);
    }
  }
  if (strays.empty()) return;
  svBlkFuncMap& cameras = m_savedCameras[viewID];
  // Only a plot of one sub-view, whose own camera is lost, tells whose the one camera was.
  const bool oneSubView =
      subViewIDs.size() == 1 && strays.size() == 1 && !cameras.contains(*subViewIDs.begin());
  // If the plot's only sub-view is 5 and its one camera was saved under 9, the camera goes to 5
  // and the message says so. With two strays, or a camera already held for 5, the choice would be
  // a guess, so each stray is reported with "-" and dropped.
  for (StrayCamera& stray : strays) {
    if (oneSubView) {
      const long taken = *subViewIDs.begin();
      PostSavedValueRepaired(kSubViewIDKey, stray.saved, AString::Format(L"%ld", taken));
      cameras.emplace(taken, std::move(stray.camera));
    } else {
      PostSavedValueRepaired(kSubViewIDKey, stray.saved, AString(L"-"));
    }
  }
  // Dropping the strays can leave the entry empty, and an empty entry would make the view look as
  // if cameras were still waiting.
  if (cameras.empty()) m_savedCameras.erase(viewID);
}

// Hands the controller the camera saved for this view and sub-view, if one waits, and answers
// whether it did. With false the controller's camera has not been touched here.
bool BaseCurveMediator::ApplySavedCamera(IPlotSubViewRenderController& controller,
                                         const IPlotView& view, long subViewID) {
  // Has to come before the lookup, because settling can add this view's entry, change its cameras
  // or erase it.
  SettleStrayCameras(view.GetViewID());
  auto v = m_savedCameras.find(view.GetViewID());
  if (v == m_savedCameras.end()) return false;
  auto s = v->second.find(subViewID);
  const bool found = s != v->second.end();
  if (found) {
    ReadLaidOutCamera(controller, *s->second, FindCurveGroupBySubViewID(subViewID));
    // A saved camera is used once. If it stayed, a later call would put the controller back to it
    // and undo the user's zoom.
    v->second.erase(s);
  }
  if (v->second.empty()) m_savedCameras.erase(v);
  return found;
}

// Reads a saved camera but lets the group's own fit-all window overrule the saved one. Without a
// group, or when the group has no window to give, the saved camera is read as it stands.
void BaseCurveMediator::ReadLaidOutCamera(IPlotSubViewRenderController& controller,
                                          io::CBlock_func& saved, const ICurveGroup* group) {
  using Camera = BasePlotSubViewController::Camera;
  Camera laidOut;
  if (group == nullptr || !group->GetFitAllWindow(laidOut.x0, laidOut.x1, laidOut.y0, laidOut.y1)) {
    controller.ReadCamera(saved);
    return;
  }
  // The fit-all camera is the group's, laid out anew at every synchronisation: held before the
  // saved camera is read, it is what a damaged one falls back on, and a saved fit-all that is
  // not the group's is damage, repaired to it with the message (the zoom the user set is kept).
  controller.SetFitAllCameraSettings(laidOut.x0, laidOut.x1, laidOut.y0, laidOut.y1, true);
  controller.ReadCamera(saved);
  Camera read;
  // Z is fetched only because the getter demands it; the comparison covers X and Y.
  float z0 = 0.0f, z1 = 1.0f;
  controller.GetFitAllCameraSettings(read.x0, read.x1, read.y0, read.y1, z0, z1);
  if (read == laidOut) return;
  // The message names the camera's first item when there is one, else the camera block itself.
  const io::CBlock_item* item = saved.Item(0);
  BasePlotSubViewController::PostCameraRepaired(item ? item->GetName() : saved.GetName(), read,
                                                laidOut);
  controller.SetFitAllCameraSettings(laidOut.x0, laidOut.x1, laidOut.y0, laidOut.y1, false);
}

void BaseCurveMediator::ClearSavedCameras() {
  m_savedCameras.clear();
  m_strayCameras.clear();
  m_savedViewEntries.clear();
}

// True for the dragged group and the groups linked to it, but only in the view where the drag
// began; the same group in another view is not in the drag.
bool BaseCurveMediator::IsInInteractiveDrag(const IPlotSubViewRenderController& svrc,
                                            const IPlotRefreshContext& viewCtxt) const {
  if (!m_svrcDragState.m_bInDrag || viewCtxt.GetViewID() != m_svrcDragState.m_viewID) {
    return false;
  }
  ICurveGroup* group = FindCurveGroupBySubViewID(svrc.GetSubViewID());
  return group != nullptr && m_svrcDragState.m_groups.count(group) != 0;
}

// Starts a drag for the controller's group and the groups linked to it in this view. A controller
// whose sub-view has no group starts nothing.
void BaseCurveMediator::BeginInteractiveDrag(IPlotSubViewRenderController& svrc,
                                             const IPlotRefreshContext& viewCtxt) {
  ICurveGroup* group = FindCurveGroupBySubViewID(svrc.GetSubViewID());
  if (group == nullptr) return;
  std::vector<ICurveGroup*> linked;
  bool linkX = false, linkY = false;
  GetLinkedGroups(linked, linkX, linkY, *group, viewCtxt);
  // Checked before the state is touched, so a refused second drag leaves the running one as it
  // was.
  if (!KX_ASSERT(!m_svrcDragState.m_bInDrag && "one interactive drag at a time")) return;
  m_svrcDragState = SvrcDragState();
  m_svrcDragState.m_bInDrag = true;
  m_svrcDragState.m_viewID = viewCtxt.GetViewID();
  // The dragged controller's camera is kept in the order x0, x1, y0, y1, z0, z1, the order in
  // which GetInteractiveDragCamera gives it back.
  float* c = m_svrcDragState.m_camera;
  svrc.GetCurrentCameraSettings(c[0], c[1], c[2], c[3], c[4], c[5]);
  m_svrcDragState.m_groups.insert(group);
  m_svrcDragState.m_groups.insert(linked.begin(), linked.end());
  // The state is complete before the groups are told, so a group that asks IsInInteractiveDrag
  // from here gets true. The set makes sure that a group also listed as linked is told once.
  for (ICurveGroup* g : m_svrcDragState.m_groups) g->BeginInteractiveDrag(viewCtxt);
}

// The assertion reports a controller or view that does not belong to the drag, but the running
// drag is ended all the same; only without a drag does nothing happen.
void BaseCurveMediator::EndInteractiveDrag(IPlotSubViewRenderController& svrc,
                                           const IPlotRefreshContext& viewCtxt) {
  KX_ASSERT(IsInInteractiveDrag(svrc, viewCtxt) && "ending the drag that runs in this view");
  if (!m_svrcDragState.m_bInDrag) return;
  // The groups are passed by reference out of the drag state, so the state may be reset only after
  // this call.
  EndDragForGroups(m_svrcDragState.m_groups, svrc, viewCtxt);
  m_svrcDragState = SvrcDragState();
}

void BaseCurveMediator::EndDragForGroups(const std::set<ICurveGroup*>& groups,
                                         IPlotSubViewRenderController& /*svrc*/,
                                         const IPlotRefreshContext& viewCtxt) {
  for (ICurveGroup* g : groups) g->EndInteractiveDrag(viewCtxt);
}

// The outputs are left untouched when the answer is false. Otherwise they get the camera recorded
// when the drag began, for linked groups too.
bool BaseCurveMediator::GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1,
                                                 float& z0, float& z1,
                                                 const IPlotSubViewRenderController& svrc,
                                                 const IPlotRefreshContext& viewCtxt) const {
  if (!IsInInteractiveDrag(svrc, viewCtxt)) return false;
  DataUtil::CopyToOutputs(m_svrcDragState.m_camera, x0, x1, y0, y1, z0, z1);
  return true;
}

// --- Probing and snapping: the first group that finds something

std::unique_ptr<IPlotProbeHit> BaseCurveMediator::ProbeForScreen(int x, int y,
                                                                 CScreen3DDevice* device,
                                                                 IPlotRefreshContext& context) {
  // When groups overlap on the screen, their order in GetAllCurveGroups decides, as later groups
  // are not asked after a hit.
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups)
    if (std::unique_ptr<IPlotProbeHit> hit = group->ProbeForScreen(x, y, device, context))
      return hit;
  return nullptr;
}

CPlotSnappedData BaseCurveMediator::Snap(int x, int y, IPlotRefreshContext& context) {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  // Any kind other than kNothing ends the search, so a nearer point in a later group is not
  // considered.
  for (ICurveGroup* group : groups) {
    CPlotSnappedData snapped = group->Snap(x, y, context);
    if (snapped.m_kind != CPlotSnappedData::kNothing) return snapped;
  }
  return CPlotSnappedData();
}

CPlotSnappedData BaseCurveMediator::SnapToXInScreenCoords(int x, int y,
                                                          IPlotRefreshContext& context) {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups) {
    CPlotSnappedData snapped = group->SnapToXInScreenCoords(x, y, context);
    if (snapped.m_kind != CPlotSnappedData::kNothing) return snapped;
  }
  return CPlotSnappedData();
}

void BaseCurveMediator::FitAllSubViews(const IPlotRefreshContext& viewCtxt) {
  std::vector<ICurveGroup*> groups;
  GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    if (IPlotSubViewRenderController* c = g->GetSubViewRenderController(viewCtxt)) {
      c->ResetToFitAll();
    }
    // Told even when the group has no controller in this view, so a group must not take this call
    // as proof of one.
    g->OnCameraChanged(viewCtxt, 0);
  }
}

// Works in two passes: it first collects the groups with their axes, then sets the cameras. All
// links are thus resolved before a camera moves, and a group reached by several paths is set and
// notified once.
void BaseCurveMediator::SetCameraSettings(const CameraSettingsRequest& request) {
  struct Apply {
    ICurveGroup* group;
    bool x, y, z;
  };
  if (!KX_ASSERT(request.viewContext != nullptr && "a camera request names its view")) return;
  const IPlotRefreshContext& viewCtxt = *request.viewContext;
  std::vector<Apply> entries;
  auto enter = [&entries](ICurveGroup* g, bool x, bool y, bool z) {
    // The first entry of a group holds. One entered through a link keeps the axes of that link,
    // even if its own controller comes later in the request.
    const bool known =
        std::any_of(entries.begin(), entries.end(), [g](const Apply& a) { return a.group == g; });
    if (!known) entries.push_back(Apply{g, x, y, z});
  };
  for (IPlotSubViewRenderController* svrc : request.controllers) {
    if (svrc == nullptr) continue;
    ICurveGroup* group = FindCurveGroupBySubViewID(svrc->GetSubViewID());
    if (group == nullptr) continue;
    enter(group, request.applyX, request.applyY, request.applyZ);
    std::vector<ICurveGroup*> linked;
    bool linkX = false, linkY = false;
    GetLinkedGroups(linked, linkX, linkY, *group, viewCtxt);
    for (ICurveGroup* g : linked) {
      // X and Y reach a linked group only over a linked axis, while Z has no link flag and follows
      // the request.
      enter(g, linkX && request.applyX, linkY && request.applyY, request.applyZ);
    }
  }
  if (!request.applyX && !request.applyY && !request.applyZ) return;
  for (const Apply& a : entries) {
    // With only X requested, a group linked in Y alone is entered with no axis and is skipped,
    // without a notice.
    if (!a.x && !a.y && !a.z) continue;
    IPlotSubViewRenderController* c = a.group->GetSubViewRenderController(viewCtxt);
    if (c == nullptr) continue;
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
    c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
    const bool keep = request.keepUnselectedAxes;
    // With X alone requested as 0 to 5, a camera at x 1 to 2 and y 3 to 4 becomes x 0 to 5 and y 3
    // to 4 if unselected axes are kept. If they are not kept, all three ranges come from the
    // request.
    if (!keep || a.x) x0 = request.x0, x1 = request.x1;
    if (!keep || a.y) y0 = request.y0, y1 = request.y1;
    if (!keep || a.z) z0 = request.z0, z1 = request.z1;
    c->SetCurrentCameraSettings(x0, x1, y0, y1, z0, z1, true);
    if (!request.noNotice) a.group->OnCameraChanged(viewCtxt, request.noticeArgument);
  }
}
