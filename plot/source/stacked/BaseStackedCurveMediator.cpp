/*
 * Runs a plot of stacked rows that share one X axis. Each stack is a CartesianCurveGroup held by
 * m_pStackGrpMgr; with two or more, the first in the manager's list is the X axis stack and the
 * others are data rows. Curves come and go through AddCurveDrawing and RemoveCurveDrawing, which
 * keep the legend and the X axis stack in step. Synchronising collects the data of all groups,
 * merges their X axes and then lets each group apply its share. X axis titles and units go to
 * every group and stay in m_xAxisSettings for stacks created later.
 */
#include "stacked/BaseStackedCurveMediator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/BasePlotView.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "probes/ProbeUtil.h"
#include "stacked/StackRow.h"
#include "stacked/StackedSubViewController.h"
#include "stacked/StackedUtil.h"

namespace {

// The ID under which the legend lists a curve; a curve without a data source gives id::invalidID.
long StackCurveSourceID(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

}  // namespace

BaseStackedCurveMediator::BaseStackedCurveMediator(BaseDisplayTypeManager* manager,
                                                   IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseCurveMediator(manager, doc),
      SharedXAxisCurveMediator(static_cast<BaseCurveMediator&>(*this)),
      m_rowScrollCoordinator(*this),
      m_pSubViewProvider(subViews),
      m_pStackGrpMgr(std::make_unique<StackedGroupManager>(*this)) {}

// The stack manager was given a reference to this mediator, so it is released first, while the
// other members still exist.
BaseStackedCurveMediator::~BaseStackedCurveMediator() { m_pStackGrpMgr.reset(); }

PlotType BaseStackedCurveMediator::GetStackPlotType() const {
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  return static_cast<PlotType>(manager != nullptr ? manager->GetPlotType() : 0);
}

// --- Stacks

long BaseStackedCurveMediator::GetXAxisGroupStackID() const {
  // The X axis stack is known by its position, first in the manager's list, and not by a special
  // ID. With no stacks this asserts and gives id::invalidID.
  const std::vector<CartesianCurveGroup*> stacks = m_pStackGrpMgr->GetStacks();
  if (!KX_ASSERT_TEXT(!stacks.empty(), "0")) return id::invalidID;
  return StackRow::StackIDOf(*stacks.front());
}

const CartesianCurveGroup* BaseStackedCurveMediator::GetXAxisStackGroup() const {
  return m_pStackGrpMgr->GetXAxisStackGroup();
}

CartesianCurveGroup* BaseStackedCurveMediator::GetXAxisStackGroupForEdit() {
  return m_pStackGrpMgr->GetXAxisStackGroupForEdit();
}

// Needs at least two stacks: a lone stack is first in the list but may carry the curves itself, so
// this is false for it and it is still probed and tagged like a data row.
bool BaseStackedCurveMediator::IsXAxisStackGroup(const CartesianCurveGroup& group) const {
  const std::vector<CartesianCurveGroup*> stacks = m_pStackGrpMgr->GetStacks();
  return stacks.size() >= 2 && StackRow::StackIDOf(group) == StackRow::StackIDOf(*stacks.front());
}

// With stack IDs 5, 6 and 7 in the manager's order, 5 is the X axis stack and the group of 6 is
// returned. A lone stack is returned itself, and no stacks give null.
CartesianCurveGroup* BaseStackedCurveMediator::GetFirstDataStackGroup() const {
  const std::vector<CartesianCurveGroup*> stacks = m_pStackGrpMgr->GetStacks();
  if (stacks.empty()) return nullptr;
  if (stacks.size() >= 2) {
    const long xStackID = StackRow::StackIDOf(*stacks.front());
    for (CartesianCurveGroup* group : stacks)
      if (StackRow::StackIDOf(*group) != xStackID) return group;
    KX_ASSERT_TEXT(false, "0");
  }
  return stacks.front();
}

long BaseStackedCurveMediator::GetStackSubViewID(long stackID) const {
  CartesianCurveGroup* group = nullptr;
  if (!KX_ASSERT_TEXT(m_pStackGrpMgr->FindStackByStackID(stackID, group), "0"))
    return id::invalidID;
  return group->GetSubViewID();
}

CartesianCurveGroup* BaseStackedCurveMediator::GetStackOfCurve(long curveDrawingID) const {
  CartesianCurveGroup* group = nullptr;
  m_pStackGrpMgr->FindStackOfCurve(curveDrawingID, group);
  return group;
}

// The rows open to hit tests, in the manager's order and not in the sorted one. The X axis stack
// drops out as soon as there is a second stack.
std::vector<CartesianCurveGroup*> BaseStackedCurveMediator::GetProbedStacks() const {
  std::vector<CartesianCurveGroup*> out;
  for (CartesianCurveGroup* group : m_pStackGrpMgr->GetStacks())
    if (!IsXAxisStackGroup(*group)) out.push_back(group);
  return out;
}

std::vector<CartesianCurveGroup*> BaseStackedCurveMediator::GetStackGroups() const {
  return GetSortedStackGroups();
}

// Puts the X axis stack first and the data stacks after it, in the order SortDataStackGroups
// gives. GetStackedRows relies on that front element to tell the X axis row. Fewer than two stacks
// are returned as they are, without a sort.
std::vector<CartesianCurveGroup*> BaseStackedCurveMediator::GetSortedStackGroups() const {
  const std::vector<CartesianCurveGroup*> groupVec = m_pStackGrpMgr->GetStacks();
  if (groupVec.size() < 2) return groupVec;
  const long xStackID = StackRow::StackIDOf(*groupVec.front());
  CartesianCurveGroup* pXGrp = nullptr;
  std::vector<CartesianCurveGroup*> grpsWithCurves;
  for (CartesianCurveGroup* group : groupVec) {
    if (StackRow::StackIDOf(*group) == xStackID)
      pXGrp = group;
    else
      grpsWithCurves.push_back(group);
  }
  const std::vector<CartesianCurveGroup*> sortedGrpsWithCurves =
      SortDataStackGroups(grpsWithCurves);
  KX_ASSERT_TEXT(sortedGrpsWithCurves.size() == grpsWithCurves.size(),
                 "sortedGrpsWithCurves.size() == grpsWithCurves.size()");
  std::vector<CartesianCurveGroup*> retVec;
  if (KX_ASSERT_TEXT(pXGrp, "pXGrp")) retVec.push_back(pXGrp);
  retVec.insert(retVec.end(), sortedGrpsWithCurves.begin(), sortedGrpsWithCurves.end());
  KX_ASSERT_TEXT(retVec.size() == groupVec.size(), "retVec.size() == groupVec.size()");
  return retVec;
}

// Keeps the order it is given. The result must hold each stack handed in exactly once, since
// GetSortedStackGroups builds its list from it and asserts that the counts agree.
std::vector<CartesianCurveGroup*> BaseStackedCurveMediator::SortDataStackGroups(
    const std::vector<CartesianCurveGroup*>& dataStacks) const {
  return dataStacks;
}

// Sorts the IDs in place from the bottom row to the top one, as GetRowsTopFirst reads the result
// backwards.
void BaseStackedCurveMediator::SortRowStackIDs(std::vector<long>& stackIDs) const {
  StackedUtil::SortStackIDs(stackIDs, GetXAxisGroupStackID());
}

// Does nothing here. UpdateCurveDrawing calls it last, when the curve's group has already taken
// the new data.
void BaseStackedCurveMediator::OnStackCurveUpdated(ICurveDrawing&) {}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> BaseStackedCurveMediator::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& context) {
  // The first row with a hit ends the search, so rows later in the list are not asked.
  for (CartesianCurveGroup* group : GetProbedStacks())
    if (std::unique_ptr<IPlotProbeHit> hit = group->ProbeForScreen(x, y, device, context))
      return hit;
  return nullptr;
}

CPlotSnappedData BaseStackedCurveMediator::Snap(int x, int y, IPlotRefreshContext& context) {
  for (CartesianCurveGroup* group : GetProbedStacks()) {
    CPlotSnappedData snapped = group->Snap(x, y, context);
    if (snapped.m_kind != CPlotSnappedData::kNothing) return snapped;
  }
  return CPlotSnappedData();
}

CPlotSnappedData BaseStackedCurveMediator::SnapToXInScreenCoords(int x, int,
                                                                 IPlotRefreshContext& context) {
  // In row order: of two rows as near, the upper one wins.
  std::vector<IPlotSnapEngine*> candidates;
  // Unlike the probes above, this search also takes in the X axis stack.
  for (CartesianCurveGroup* group : GetSortedStackGroups()) candidates.push_back(group);
  return ProbeUtil::FindNearestHitInX(x, context, candidates);
}

// --- ICurveMediator

bool BaseStackedCurveMediator::SynchronizeForCommand(IVelmarCommand* command) {
  // Having nothing to synchronise counts as success: without a command, document, owner or command
  // record the method returns true and changes nothing.
  if (command == nullptr) return true;
  IPlotDoc* doc = GetPlotDocForEdit();
  if (doc == nullptr) return true;
  IPlotOwner* owner = doc->GetDataModel().GetIPlotOwner();
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (record == nullptr || owner == nullptr) return true;
  const long ownerID = owner->GetID();
  std::vector<long> ids, more;
  record->GetAllEditedSources(ids, ownerID);
  record->GetAllDeletedSources(more, ownerID);
  ids.insert(ids.end(), more.begin(), more.end());
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  // Edited and deleted sources are treated alike. The first one that has drawings in this plot
  // triggers the copy of the X axis, and the loop ends there because CrossSyncXAxis already covers
  // all stacks.
  for (long sourceID : ids) {
    std::list<const IPlotDrawing*> drawings;
    if (manager == nullptr || manager->GetDrawings(sourceID, drawings) == 0) continue;
    CrossSyncXAxis(command, *record, ownerID);
    break;
  }
  return true;
}

void BaseStackedCurveMediator::SynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  SynchronizeCartesianGroups(CartesianSyncOptions{}, 0);
}

// Synchronising takes two phases here, since MergeXAxes needs the data of all groups before one of
// them applies its own. This one-phase entry therefore only refuses.
void BaseStackedCurveMediator::DoSynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  RefuseOnePhaseSynchronization();
}

void BaseStackedCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                               bool& linkY, ICurveGroup& group,
                                               const IPlotRefreshContext&) {
  GetOtherCurveGroups(out, linkX, linkY, group);
}

Units::FullUnitType BaseStackedCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  return GetUnitsOfCurve(curve);
}

// After the base and scroller steps, looks at what the command changed for this plot's owner. Only
// a change of the stack auto-fit or the stack height goes on to invalidate the views' layout,
// because those two settings decide the rows' rectangles.
bool BaseStackedCurveMediator::Synchronize(IVelmarCommand* command) {
  BaseCurveMediator::Synchronize(command);
  SynchronizeScrollerAndViewWindow(command);
  IPlotDoc* doc = GetPlotDocForEdit();
  IPlotOwner* owner = doc != nullptr ? doc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (record == nullptr || owner == nullptr) return true;
  const unsigned long flags = record->GetOwnerChangeFlags(owner->GetID()).to_ulong();
  if ((flags & (kStackAutoFitChangedFlag | kStackHeightChangedFlag)) == 0) return true;
  std::list<BasePlotView*> views;
  // The document needs no null test here: owner is non-null only if it was read from a document.
  doc->GetAllViewsForEdit(views);
  for (BasePlotView* view : views) view->InvalidateLayout(true);
  return true;
}

bool BaseStackedCurveMediator::IsCurveValid(const ICurveDrawing& curve) const {
  CartesianCurveGroup* group = nullptr;
  // A curve that is in no stack is a caller's error: it asserts, and the failed assertion's result
  // is returned.
  if (!m_pStackGrpMgr->FindStackOfCurve(curve, group))
    return KX_ASSERT(!ACHAR("No stack row. Cannot check"));
  return group->IsCurveValid(curve);
}

// Only markers can be valid items. A marker that is not attached to a drawing is valid as it
// stands, while an attached one must have curve definition 0 and sit on a trace that some stack
// holds and finds valid.
bool BaseStackedCurveMediator::IsItemValid(const IPlotDataSource& item) const {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  if (marker == nullptr) return false;
  if (!marker->IsAttachedToDrawing()) return true;
  if (marker->GetCurveDefinition() != 0) return false;
  for (CartesianCurveGroup* group : m_pStackGrpMgr->GetStacks()) {
    const ICurveDrawing* curve = group->GetCurveDrawingForSource(marker->GetCurveID());
    // The first stack holding the marker's curve decides, even when its answer is false.
    if (curve != nullptr) return group->IsCurveValid(*curve);
  }
  // The host deleted the marker's trace: the marker is hidden, as on a rectangular plot.
  return false;
}

// Gives a drawing its row: finds or creates the stack for its stack ID, enters the curve in the
// legend and the group, then refreshes the X axis stack and the legend order. A drawing without a
// stack ID is left out silently.
void BaseStackedCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  long stackID = id::invalidID;
  if (!StackedUtil::GetStackIDOfDrawing(curve, stackID)) return;
  CartesianCurveGroup* pStackGrp = nullptr;
  bool created = false;
  if (!m_pStackGrpMgr->FindOrCreateStack(stackID, m_xAxisSettings, pStackGrp, created)) {
    KX_ASSERT(!"InternalError: Failed to create stack!!!");
    return;
  }
  if (!KX_ASSERT_TEXT(pStackGrp, "pStackGrp")) return;
  // One curve to a row is expected, so the stack should still be empty at this point.
  KX_ASSERT_TEXT(pStackGrp->GetNumCurves() == 0, "pStackGrp->GetNumManagedCurves() == 0");
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->AddCurve(StackCurveSourceID(curve));
  // A stack created after CreateStockSources has run missed its loop and gets its sources here,
  // before its curve. One created earlier gets them from that loop later.
  if (created && m_bStockSourcesCreated) pStackGrp->CreateStockSources();
  pStackGrp->AddCurve(&curve);
  m_pStackGrpMgr->RefreshXAxisStack();
  // Must follow AddCurve, because the order is read from the curves the groups hold.
  OrderLegendByRows();
}

// Lists the legend's curves as the rows appear, from the top one down, and within a row in the
// group's own order. Without a legend there is nothing to do.
void BaseStackedCurveMediator::OrderLegendByRows() {
  LegendDataSource* legend = GetLegendDataSourceForEdit();
  if (legend == nullptr) return;
  std::vector<long> order;
  for (const CartesianCurveGroup* group : GetRowsTopFirst()) {
    std::list<const ICurveDrawing*> curves;
    group->GetCurveDrawings(curves);
    for (const ICurveDrawing* curve : curves) order.push_back(StackCurveSourceID(*curve));
  }
  legend->OrderCurves(order);
}

void BaseStackedCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->RemoveCurve(StackCurveSourceID(curve));
  // The result is asserted only at the end, so the X axis stack is brought up to date even if no
  // stack held the curve.
  const bool bOk = m_pStackGrpMgr->RemoveCurve(curve);
  // With one stack left, IsXAxisStackGroup no longer holds for any group, so the X axis stack has
  // to be looked at again.
  if (m_pStackGrpMgr->GetNumStacks() == 1) m_pStackGrpMgr->RefreshXAxisStack();
  KX_ASSERT_TEXT(bOk, "bOk");
}

void BaseStackedCurveMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  CartesianCurveGroup* group = nullptr;
  if (m_pStackGrpMgr->FindStackOfCurve(curve, group))
    group->AddCurveToData(&curve);
  else
    KX_ASSERT(!ACHAR("No stack row. Cannot update"));
  OnStackCurveUpdated(curve);
}

// --- BaseCurveMediator

void BaseStackedCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  for (CartesianCurveGroup* group : GetSortedStackGroups()) out.push_back(group);
}

// Asks each group what the command means for it and synchronises all groups together if one needs
// it, since they share the X axis. The flag changed is only ever set to true here, so a true value
// from the caller survives.
void BaseStackedCurveMediator::SynchronizeGroups(IVelmarCommand* command, bool& changed) {
  const std::vector<CartesianCurveGroup*> stacks = GetSortedStackGroups();
  bool reset = false, resync = false, kind3 = false, anyChange = false;
  for (CartesianCurveGroup* group : stacks) {
    // The second number selects the options: 1 synchronises with the defaults, 2 forces the groups
    // to apply their data, and 3 forces and rebuilds. A pair such as {1, 0} also synchronises with
    // the defaults, through anyChange.
    const CartesianCurveGroup::UpdateKind kind = group->GetUpdateKind(command);
    if (kind.first != 0) anyChange = true;
    if (kind.second == 1) reset = true;
    if (kind.second == 2) resync = true;
    if (kind.second == 3) resync = kind3 = true;
    if (resync) break;
  }
  if (reset || resync || anyChange) {
    CartesianSyncOptions options;
    options.m_bRebuild = kind3;
    options.m_bForceApply = resync;
    SynchronizeCartesianGroups(options, 0);
    changed = true;
  }
  // Runs whether or not a synchronisation took place, with the neutral kind {0, 0}; a group that
  // sets selected marks the plot as changed.
  for (CartesianCurveGroup* group : stacks) {
    bool selected = false;
    group->ApplyUpdateKind(CartesianCurveGroup::UpdateKind{0, 0}, command, selected);
    if (selected) changed = true;
  }
}

// --- BaseCartesianCurveMediator

void BaseStackedCurveMediator::CreateStockSources() {
  BaseCartesianCurveMediator::CreateStockSources();
  // Must come before the loop, so that an X axis stack made here also gets its stock sources. The
  // flag set at the end tells AddCurveDrawing to supply them for stacks created from then on.
  m_pStackGrpMgr->EnsureXAxisStack();
  for (CartesianCurveGroup* group : m_pStackGrpMgr->GetStacks()) group->CreateStockSources();
  m_bStockSourcesCreated = true;
}

// The first phase only collects. The records are keyed by subview ID, so each stack needs its own:
// two stacks sharing one would overwrite each other's record, and the second phase would find
// fewer records than stacks.
void BaseStackedCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                                                       const CartesianSyncOptions& options,
                                                       int option) {
  syncData.m_subViewIDGroupSyncData.clear();
  for (CartesianCurveGroup* group : GetSortedStackGroups()) {
    CartesianGroupSyncData groupData;
    group->GetSyncData(groupData, options.m_bRebuild, option);
    syncData.m_subViewIDGroupSyncData[group->GetSubViewID()] = groupData;
  }
  // The axes are merged while the data is still only collected, so that every group later applies
  // the shared X axis.
  if (!syncData.m_subViewIDGroupSyncData.empty()) MergeXAxes(syncData);
}

// Gives the collected records a common X axis, using the X axis settings of the X axis stack.
// Without that stack or its X axis attribute the records stay as they were collected.
void BaseStackedCurveMediator::MergeXAxes(CartesianMediatorSyncData& syncData) const {
  const CartesianCurveGroup* xStack =
      m_pStackGrpMgr->GetNumStacks() > 0 ? m_pStackGrpMgr->GetXAxisStackGroup() : nullptr;
  const LineAxisRenderAttribute* settings =
      xStack != nullptr ? xStack->GetAxisAttribute(AXIS_X) : nullptr;
  if (xStack == nullptr || settings == nullptr) return;
  // With data stacks present, the X axis stack's own (empty) record does not widen the range.
  const bool skipXStack = syncData.m_subViewIDGroupSyncData.size() >= 2;
  CartesianCurveGroupUtil::ShareXAxis(
      syncData.m_subViewIDGroupSyncData, *settings,
      [&](long subViewID, const CartesianGroupSyncData& group) {
        return !(skipXStack && subViewID == xStack->GetSubViewID()) &&
               CartesianCurveGroupUtil::ShowsCurves(group);
      });
}

// The second phase hands each group the record filed under its subview ID. It relies on the stacks
// being the same as in the first phase, which the size check asserts.
void BaseStackedCurveMediator::TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                                         const CartesianSyncOptions& options,
                                                         int option) {
  const std::vector<CartesianCurveGroup*> stackVec = GetSortedStackGroups();
  if (!stackVec.empty())
    KX_ASSERT_TEXT(syncData.m_subViewIDGroupSyncData.size() == stackVec.size(),
                   "syncData.m_subViewIDGroupSyncData.size() == stackVec.size()");
  for (CartesianCurveGroup* group : stackVec) {
    auto grpSyncIter = syncData.m_subViewIDGroupSyncData.find(group->GetSubViewID());
    // A stack without a record asserts and is passed over, and the others still get their data.
    if (!KX_ASSERT_TEXT(grpSyncIter != syncData.m_subViewIDGroupSyncData.end(),
                        "grpSyncIter != syncData.m_subViewIDGroupSyncData.end()"))
      continue;
    group->ApplySyncData(grpSyncIter->second, options.m_bForceApply, option);
  }
}

// Sets up the camera of a row's subview, and returns null when the subview belongs to no stack or
// the context is not an IPlotView.
std::unique_ptr<IPlotSubViewRenderController>
BaseStackedCurveMediator::CreateSubViewRenderController(long subViewID,
                                                        const IPlotRefreshContext& viewContext) {
  CartesianCurveGroup* group = GetGroupOfSubView(subViewID);
  if (group == nullptr) return nullptr;
  auto* view = dynamic_cast<IPlotView*>(const_cast<IPlotRefreshContext*>(&viewContext));
  if (view == nullptr) return nullptr;
  auto controller = std::make_unique<StackedSubViewController>(
      subViewID, viewContext.GetViewAttrServer(), view, &m_rowScrollCoordinator);
  // A saved camera ends the set-up here; going on would overwrite it with the fit to all data.
  if (ApplySavedCamera(*controller, *view, subViewID)) return controller;
  group->ApplyFitAllWindow(controller.get());
  const CartesianCurveGroup* xStack = m_pStackGrpMgr->GetXAxisStackGroup();
  // A data row takes over the X range the X axis row shows at the moment, so that it lines up with
  // rows that are already zoomed. This needs the X axis row's controller to exist in the same
  // view; otherwise it asserts and the row keeps its own fit.
  if (xStack != nullptr && xStack != group && m_pSubViewProvider != nullptr) {
    std::map<long, IPlotSubViewRenderController*> controllers;
    m_pSubViewProvider->GetSubViewControllersOfView(controllers, view->GetViewID());
    auto iter = controllers.find(xStack->GetSubViewID());
    const IPlotSubViewRenderController* pXSVRC = iter != controllers.end() ? iter->second : nullptr;
    if (KX_ASSERT_TEXT(pXSVRC, "pXSVRC")) {
      float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
      pXSVRC->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
      float ox0 = 0, ox1 = 1, oy0 = 0, oy1 = 1, oz0 = 0, oz1 = 1;
      controller->GetCurrentCameraSettings(ox0, ox1, oy0, oy1, oz0, oz1);
      // Only X comes from the X axis row. If that row shows 2 to 5 and this one was fitted to X 0
      // to 10 and Y 0 to 1, the result is X 2 to 5 with Y still 0 to 1.
      controller->SetCurrentCameraSettings(x0, x1, oy0, oy1, oz0, oz1, false);
    }
  }
  controller->SetYZoomEnabled(false);
  return controller;
}

CartesianCurveGroup* BaseStackedCurveMediator::GetGroupOfSubView(long subViewID) const {
  CartesianCurveGroup* group = nullptr;
  m_pStackGrpMgr->FindStackBySubViewID(subViewID, group);
  return group;
}

// --- IPlotCoordinate

CartesianCurveGroup* BaseStackedCurveMediator::GetGroupHoldingCurve(long curveDrawingID) const {
  return GetStackOfCurve(curveDrawingID);
}

bool BaseStackedCurveMediator::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                     const IPlotRefreshContext& view,
                                                     bool allowOutside) const {
  for (const CartesianCurveGroup* group : GetProbedStacks())
    if (group->GetPlotCoordinateText(texts, x, y, view, allowOutside)) return true;
  return false;
}

int BaseStackedCurveMediator::GetCoordinateNames(
    std::vector<CartesianCoordinateName>& names) const {
  // The first data row's names stand for the whole plot.
  return GetCoordinateNamesOf(GetFirstDataStackGroup(), names);
}

// --- Scroll target and x-markers

ICartesianCurveGroup* BaseStackedCurveMediator::GetScrollCurveGroup() const {
  return GetFirstDataStackGroup();
}

std::vector<ICartesianCurveGroup*> BaseStackedCurveMediator::GetXMarkerTagGroups() const {
  std::vector<ICartesianCurveGroup*> groups;
  // The X axis stack carries no marker tags once there are data rows, but a lone stack does.
  for (CartesianCurveGroup* group : m_pStackGrpMgr->GetStacks())
    if (!IsXAxisStackGroup(*group)) groups.push_back(group);
  return groups;
}

// --- GroupCurveDrawingMapper

std::vector<GroupCurveDrawingMapper::DefinedGroup> BaseStackedCurveMediator::GetDefinedGroups()
    const {
  std::vector<DefinedGroup> groups;
  // All stacks are listed, the X axis stack included, under the same definition 0 and with
  // anyDefinition set.
  for (CartesianCurveGroup* group : m_pStackGrpMgr->GetStacks())
    groups.push_back({0, group, /*anyDefinition=*/true});
  return groups;
}

// --- Keeping one X axis

void BaseStackedCurveMediator::CrossSyncXAxis(IVelmarCommand* command,
                                              CPlotVelmarCommandInfo& record, long ownerID) {
  const std::vector<CartesianCurveGroup*> stacks = m_pStackGrpMgr->GetStacks();
  if (stacks.size() < 2) return;
  const LineAxisRenderAttribute* source = stacks.front()->GetAxisAttribute(AXIS_X);
  if (source == nullptr) {
    KX_ASSERT(!"Internal error. Cannot cross-sync lara!!");
    return;
  }
  for (size_t i = 1; i < stacks.size(); ++i) {
    LineAxisRenderAttribute* pTgtLARA = stacks[i]->GetAxisAttributeForEdit(AXIS_X);
    const CartesianLineAxisDataSource* pXDs = stacks[i]->GetAxisSource(AXIS_X);
    if (!KX_ASSERT_TEXT((pTgtLARA != 0) && (pXDs != 0), "(pTgtLARA != 0) && (pXDs != 0)")) {
      KX_ASSERT(!"Internal error");
      return;
    }
    // Both records are made before Assign, while the attribute still has its old settings for the
    // undo entry.
    if (command != nullptr) command->AddObjectToUndo(pTgtLARA);
    record.RecordEditedDataSource(pXDs, ownerID);
    pTgtLARA->Assign(source);
  }
}

// --- ICartesianAxisGridController

std::vector<ICartesianAxisGridController*> BaseStackedCurveMediator::GetAxisGridGroups() const {
  const std::vector<CartesianCurveGroup*>& stacks = m_pStackGrpMgr->GetStacks();
  return {stacks.begin(), stacks.end()};
}

// Only the X axis is shared by the rows, so another axis asserts and changes nothing. An empty
// title is ignored and cannot be used to clear the present one.
void BaseStackedCurveMediator::SetAxisTitle(CartesianAxisType axis, const AString& title,
                                            bool refresh) {
  if (axis != AXIS_X) {
    KX_ASSERT(!ACHAR("Allowing SetAxisTitle only for X via plotWrapper"));
    return;
  }
  if (title.empty()) return;
  // The groups are told not to refresh, so that one refresh at the end serves them all.
  ForEveryAxisGridGroup(
      [&](ICartesianAxisGridController& g) { g.SetAxisTitle(axis, title, false); }, false);
  // Kept as well as applied, because AddCurveDrawing passes these settings on when it creates a
  // stack, and a later row thus gets the same title.
  m_xAxisSettings.m_bTitleSet = true;
  m_xAxisSettings.m_title = title;
  if (refresh) RefreshAxisGrid();
}

// Works as SetAxisTitle does: X only, applied to every group without a refresh, then kept for
// stacks created later.
void BaseStackedCurveMediator::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                            bool refresh) {
  if (axis != AXIS_X) {
    KX_ASSERT(!ACHAR("Allowing SetAxisUnits only for X via plotWrapper"));
    return;
  }
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetAxisUnits(axis, unit, false); },
                        false);
  m_xAxisSettings.m_bUnitSet = true;
  m_xAxisSettings.m_unit = unit;
  if (refresh) RefreshAxisGrid();
}

// The groups' ranges are taken again at once when asked: a paint before the next data change
// would otherwise read axes whose ranges are stale.
void BaseStackedCurveMediator::SetAxisAutoRange(CartesianAxisType axis, bool refresh) {
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetAxisAutoRange(axis, false); },
                        refresh);
}

// The limits and the refresh flag are not used: a range set by the host is refused for every axis,
// and without a document nothing happens at all.
void BaseStackedCurveMediator::SetAxisRange(CartesianAxisType axis, double, double, bool) {
  if (const IPlotDoc* doc = GetPlotDoc()) PlotUtils::RefuseHostAxisRange(*doc, axis);
}

// --- IStackedRows

std::vector<const CartesianCurveGroup*> BaseStackedCurveMediator::GetRowsTopFirst() const {
  const std::vector<CartesianCurveGroup*> sorted = GetSortedStackGroups();
  std::vector<long> order;
  for (const CartesianCurveGroup* group : sorted) order.push_back(StackRow::StackIDOf(*group));
  SortRowStackIDs(order);
  std::vector<const CartesianCurveGroup*> rows;
  for (auto id = order.rbegin(); id != order.rend(); ++id) {
    // Takes the first group with the ID, so stack IDs must be unique or one group would be listed
    // twice.
    const auto group =
        std::find_if(sorted.begin(), sorted.end(),
                     [&](const CartesianCurveGroup* g) { return StackRow::StackIDOf(*g) == *id; });
    if (group != sorted.end()) rows.push_back(*group);
  }
  return rows;
}

// Describes the rows from the top down, with their places in the given view. The output is cleared
// first, so a plot without stacks gives an empty list.
void BaseStackedCurveMediator::GetStackedRows(std::vector<StackedRowInfo>& out, long viewID) const {
  out.clear();
  const std::vector<CartesianCurveGroup*> sorted = GetSortedStackGroups();
  if (sorted.empty()) return;
  const IPlotDoc* doc = GetPlotDoc();
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  // Without a document this stays null, and the rows are still listed but have no rectangle.
  std::unique_ptr<PlotAttributeServer> viewServer =
      doc != nullptr ? const_cast<IPlotDoc*>(doc)->GetDataModel().GetViewAttrServer(viewID)
                     : nullptr;
  for (const CartesianCurveGroup* group : GetRowsTopFirst()) {
    StackedRowInfo row;
    row.m_stackID = StackRow::StackIDOf(*group);
    row.m_name = group->GetName();
    row.m_subViewID = group->GetSubViewID();
    // Compares with the first sorted group directly, so a lone stack is reported as the X axis
    // stack here, unlike in IsXAxisStackGroup.
    row.m_bXAxisStack = StackRow::StackIDOf(*group) == StackRow::StackIDOf(*sorted.front());
    std::list<const ICurveDrawing*> curves;
    group->GetCurveDrawings(curves);
    // The row is named after its first curve. The source and curve name keep their defaults when
    // the row is empty or that curve has no data source.
    if (!curves.empty() && curves.front()->GetCurveDataSource() != nullptr) {
      row.m_curveSourceID = curves.front()->GetCurveDataSource()->GetID();
      if (manager != nullptr) row.m_curveName = manager->GetCurveName(row.m_curveSourceID);
    }
    const BasicLayoutAttribute* layout = nullptr;
    // A row the last layout left out has a null place (the X axis row's band may have no
    // height and is still placed).
    if (viewServer && viewServer->GetAttrib(&layout, row.m_subViewID) && layout != nullptr &&
        !CRect(layout->GetLayoutRect()).IsRectNull()) {
      row.m_bHasRect = true;
      row.m_rect = layout->GetLayoutRect();
    }
    // Walks the axis types by number, so it relies on AXIS_X to AXIS_Y4 being consecutive. An axis
    // counts as shown when its source has drawings.
    for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
      const CartesianLineAxisDataSource* source =
          group->GetAxisSource(static_cast<CartesianAxisType>(axis));
      std::list<const IPlotDrawing*> drawings;
      if (source != nullptr && manager != nullptr &&
          manager->GetDrawings(source->GetID(), drawings))
        row.m_shownAxes.push_back(axis);
    }
    out.push_back(std::move(row));
  }
}

bool BaseStackedCurveMediator::ScrollRowsTo(int topRow) {
  // The X axis row is not counted as a scrolling row. With four stacks, rows is 3 and the top rows
  // 0, 1 and 2 are accepted while 3 is refused. Row 0 is accepted even when there is no data row.
  const int rows = m_pStackGrpMgr->GetNumStacks() - 1;
  if (topRow < 0 || (topRow > 0 && topRow >= rows)) return false;
  m_rowScrollCoordinator.SetTopRow(topRow);
  IPlotDoc* doc = GetPlotDocForEdit();
  std::list<BasePlotView*> views;
  if (doc != nullptr) doc->GetAllViewsForEdit(views);
  // The top row decides where the rows lie, so every view has to be laid out again.
  for (BasePlotView* view : views) view->InvalidateLayout(true);
  return true;
}
