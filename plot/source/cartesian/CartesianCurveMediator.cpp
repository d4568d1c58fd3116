/*
 * Answers curve, marker, coordinate and synchronisation requests by passing them to one owned
 * curve group; a missing group gives a neutral answer such as false, zero or null. Curve data
 * travel in two steps through a sync-data object keyed by sub-view ID: the gather step stores the
 * group's entry, and the apply step looks up the same key, so gathering has to come first. The
 * coordinate source, scroll target, x-marker tag group and axis-grid controller are one and the
 * same group object seen through different interfaces. Adding or removing a curve touches both the
 * legend, by source ID, and the group, by drawing.
 */
#include "cartesian/CartesianCurveMediator.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"

namespace {

long SourceIDOf(const ICurveDrawing& curve) {
  // A curve without a data source yields the invalid ID, and that is then the ID handed to the
  // legend.
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

}  // namespace

CartesianCurveMediator::CartesianCurveMediator(BaseDisplayTypeManager* manager,
                                               IViewSubViewProvider* subViews, IPlotDoc* doc,
                                               PlotType plotType)
    : SingleGroupCurveMediator(manager, doc),
      CartesianXMarkerCurveMediator(static_cast<BaseCurveMediator&>(*this)),
      m_graphSubViewID(doc != nullptr ? doc->GetDataModel().GetSubViewID(plotType, id::invalidID)
                                      : id::invalidID) {
  // The group takes the sub-view ID looked up in the initialiser list, so m_graphSubViewID must be
  // set before this runs. With a null document both hold the invalid ID.
  m_pCurveGrp =
      std::make_unique<CartesianCurveGroup>(manager, doc, subViews, m_graphSubViewID, 0, AString());
}

// Members are initialised in the order the class declares them, so the ID is read from the group
// before std::move empties the pointer. Declaring m_pCurveGrp ahead of m_graphSubViewID would make
// the ID invalid for every group passed in.
CartesianCurveMediator::CartesianCurveMediator(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                               std::unique_ptr<CartesianCurveGroup> group)
    : SingleGroupCurveMediator(manager, doc),
      CartesianXMarkerCurveMediator(static_cast<BaseCurveMediator&>(*this)),
      m_graphSubViewID(group != nullptr ? group->GetSubViewID() : id::invalidID),
      m_pCurveGrp(std::move(group)) {}

// The reset runs in the body, while this object still has its own overrides. It nulls the pointer
// before deleting the group, so a call arriving here during that deletion takes the null branches.
CartesianCurveMediator::~CartesianCurveMediator() { m_pCurveGrp.reset(); }

// --- Faces forwarded to the group

bool CartesianCurveMediator::GetScreenYOfZero(double& y, long curveDrawingID) const {
  return GetScreenYOfZeroIn(m_pCurveGrp.get(), y, curveDrawingID);
}

bool CartesianCurveMediator::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                       const IPlotRefreshContext& view) const {
  return m_pCurveGrp && m_pCurveGrp->GetPlotCoordinateByScreen(values, x, y, view);
}

int CartesianCurveMediator::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  return GetCoordinateNamesOf(m_pCurveGrp.get(), names);
}

const IPlotCoordinate* CartesianCurveMediator::GetCoordinateSource() const {
  return m_pCurveGrp.get();
}

// --- ICurveMediator

void CartesianCurveMediator::SynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  SynchronizeCartesianGroups(CartesianSyncOptions{}, 0);
}

bool CartesianCurveMediator::Synchronize(IVelmarCommand* command) {
  BaseCurveMediator::Synchronize(command);
  // The returned flag comes from the scroller and view window step alone, which runs whatever the
  // base step did.
  return SynchronizeScrollerAndViewWindow(command);
}

bool CartesianCurveMediator::SynchronizeForCommand(IVelmarCommand* command) {
  return m_pCurveGrp ? m_pCurveGrp->UpdateForDisplayType(command) : false;
}

bool CartesianCurveMediator::IsItemValid(const IPlotDataSource& item) const {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  if (marker == nullptr || !m_pCurveGrp) return false;
  // The single group's curves carry definition 0, so a marker with another number cannot sit on
  // one of them. It is reported here and never reaches the group's own check.
  if (marker->GetCurveDefinition() != 0)
    return KX_FAIL("Items on this plot's curves have curve definition 0");
  return m_pCurveGrp->IsMarkerValid(*marker);
}

Units::FullUnitType CartesianCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  return m_pCurveGrp ? m_pCurveGrp->GetCurveUnits(curve) : Units::knone;
}

void CartesianCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  // The legend is updated whether or not there is a group, and the same holds on removal. Keep the
  // two methods symmetric, or the legend and the group will list different curves.
  if (LegendDataSource* legend = GetLegendDataSourceForEdit()) legend->AddCurve(SourceIDOf(curve));
  if (m_pCurveGrp) m_pCurveGrp->AddCurve(&curve);
}

void CartesianCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->RemoveCurve(SourceIDOf(curve));
  if (m_pCurveGrp) m_pCurveGrp->RemoveCurve(&curve);
}

// --- BaseCurveMediator

ICurveGroup* CartesianCurveMediator::GetMediatedGroup() const { return m_pCurveGrp.get(); }

void CartesianCurveMediator::DoSynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  // A single call cannot do the work, because applying needs the entry that
  // TwoPhaseSyncGetSyncData stored beforehand.
  RefuseOnePhaseSynchronization();
}

void CartesianCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                             bool& linkY, ICurveGroup& group,
                                             const IPlotRefreshContext&) {
  // The outputs are set before the check, so the caller gets a defined "nothing linked" answer
  // even when the assertion reports a foreign group.
  out.clear();
  linkX = false;
  linkY = false;
  // The cast brings both sides to the same base type, so the comparison is between addresses of
  // the same subobject.
  KX_ASSERT(static_cast<ICurveGroup*>(m_pCurveGrp.get()) == &group &&
            "static_cast<ICurveGroup*>(m_pCurveGrp) == &toThis");
}

// --- BaseCartesianCurveMediator

void CartesianCurveMediator::CreateStockSources() {
  BaseCartesianCurveMediator::CreateStockSources();
  if (m_pCurveGrp) m_pCurveGrp->CreateStockSources();
}

int CartesianCurveMediator::GetNumUsedYAxes(bool& severalOnOne) const {
  // Cleared first so that the flag is defined when there is no group to set it.
  severalOnOne = false;
  return m_pCurveGrp ? m_pCurveGrp->GetNumUsedYAxes(severalOnOne) : 0;
}

AString CartesianCurveMediator::GetYAxisNameForSource(const ICurveDataSource& source) const {
  return m_pCurveGrp ? m_pCurveGrp->GetCurveAxisName(source) : AString();
}

void CartesianCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                                                     const CartesianSyncOptions& options,
                                                     int option) {
  if (!m_pCurveGrp) return;
  CartesianGroupSyncData groupData;
  m_pCurveGrp->GetSyncData(groupData, options.m_bRebuild, option);
  // The key is the group's own sub-view ID, which the apply step uses again. Gathering twice into
  // the same object replaces the earlier entry for that sub-view.
  syncData.m_subViewIDGroupSyncData[m_pCurveGrp->GetSubViewID()] = groupData;
}

void CartesianCurveMediator::TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                                       const CartesianSyncOptions& options,
                                                       int option) {
  if (!m_pCurveGrp) return;
  auto iter = syncData.m_subViewIDGroupSyncData.find(m_pCurveGrp->GetSubViewID());
  // The assertion's result also guards the code: without an entry, for example when the gather
  // step was skipped, iter is the end iterator and must not be dereferenced.
  if (!KX_ASSERT(iter != syncData.m_subViewIDGroupSyncData.end() &&
                 "iter != syncData.m_subViewIDGroupSyncData.end()"))
    return;
  m_pCurveGrp->ApplySyncData(iter->second, options.m_bForceApply, option);
}

CartesianCurveGroup* CartesianCurveMediator::GetGroupOfSubView(long subViewID) const {
  // There is just one sub-view to serve, so a request for another is reported and answered with
  // null instead of the wrong group.
  if (!KX_ASSERT(subViewID == m_graphSubViewID)) return nullptr;
  if (!KX_ASSERT(m_pCurveGrp && "m_pCurveGrp")) return nullptr;
  return m_pCurveGrp.get();
}

// --- Scroll target and x-markers

ICartesianCurveGroup* CartesianCurveMediator::GetScrollCurveGroup() const {
  return m_pCurveGrp.get();
}

std::vector<ICartesianCurveGroup*> CartesianCurveMediator::GetXMarkerTagGroups() const {
  // An empty list, not a list holding a null, so that callers can loop over the groups without
  // testing each one.
  if (!m_pCurveGrp) return {};
  return {m_pCurveGrp.get()};
}

// --- GroupCurveDrawingMapper

std::vector<GroupCurveDrawingMapper::DefinedGroup> CartesianCurveMediator::GetDefinedGroups()
    const {
  if (!m_pCurveGrp) return {};
  return {{0, m_pCurveGrp.get(), /*anyDefinition=*/true}};
}

Units::FullUnitType CartesianCurveMediator::GetXAxisUnit() const {
  // A missing group and missing axis details both end in the null branch below, so both are
  // reported and both give knone.
  const CartesianAxisDetails* det =
      m_pCurveGrp ? m_pCurveGrp->GetGroupData().GetAxisDetails(AXIS_X) : nullptr;
  if (det == nullptr) {
    KX_FAIL("The group has X axis details");
    return Units::knone;
  }
  // This is m_niceFut, a different field from m_dataFut, the unit in which CartesianDataTransform
  // reads axis values. The two are not interchangeable.
  return det->m_niceFut;
}

ICartesianAxisGridController* CartesianCurveMediator::GetAxisGridController() const {
  return m_pCurveGrp.get();
}
