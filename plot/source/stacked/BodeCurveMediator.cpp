/*
 * Joins two curve groups that show the same traces into one plot with a single X axis. A curve
 * drawing arrives with a role tag kept in the document, and the tag decides which half takes it;
 * once held, the drawing is found by its id. Data synchronisation gathers one record per half,
 * keyed by sub-view id, makes the X axis common to them and hands each half its own record back.
 * An edit command first copies the X axis settings, then takes this joint path or lets the halves
 * synchronise separately and compares their X ranges. Coordinate queries merge both halves into X,
 * gain, phase.
 */
#include "stacked/BodeCurveMediator.h"

#include <iterator>

#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "cartesian/CartesianXAxisDrawing.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotType.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeSubplotTag.h"

namespace {

// The source id, unlike the drawing id, is shared by a trace's gain and phase drawings, so it
// leads from one half to the other. A drawing without a source gives the invalid id.
long CurveSourceIDOf(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

long SubViewIDOf(IPlotDoc* doc, int kind) {
  return doc != nullptr ? doc->GetDataModel().GetSubViewID(kPTBodePlot, kind) : id::invalidID;
}

}  // namespace

// The bases are built in the order the class lists them, so the Cartesian part receives a
// reference to a finished BaseCurveMediator. The sub-view ids come next because the halves made in
// the body take them.
BodeCurveMediator::BodeCurveMediator(BaseDisplayTypeManager* manager,
                                     IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseCurveMediator(manager, doc),
      SharedXAxisCurveMediator(static_cast<BaseCurveMediator&>(*this)),
      m_magSubViewID(SubViewIDOf(doc, BodeCurveGroup::kMagnitudeKind)),
      m_phaseSubViewID(SubViewIDOf(doc, BodeCurveGroup::kPhaseKind)) {
  // Each half gets this mediator while it is still being built: both group pointers are null
  // during the first constructor, and the phase pointer is still null during the second.
  m_pMagGrp = std::make_unique<BodeCurveGroup>(manager, doc, true, this, subViews, m_magSubViewID);
  m_pPhaseGrp =
      std::make_unique<BodeCurveGroup>(manager, doc, false, this, subViews, m_phaseSubViewID);
}

BodeCurveMediator::~BodeCurveMediator() {
  // The explicit resets release the magnitude half first; left to the members' own destruction,
  // the phase half would go first, as it is declared last.
  m_pMagGrp.reset();
  m_pPhaseGrp.reset();
}

// --- Synchronisation

void BodeCurveMediator::SynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  SynchronizeCartesianGroups(CartesianSyncOptions{}, 0);
}

void BodeCurveMediator::DoSynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  RefuseOnePhaseSynchronization();
}

bool BodeCurveMediator::Synchronize(IVelmarCommand* command) {
  // The base's result is not passed on: the returned flag is that of the scroller and view window
  // step.
  BaseCurveMediator::Synchronize(command);
  return SynchronizeScrollerAndViewWindow(command);
}

bool BodeCurveMediator::SynchronizeForCommand(IVelmarCommand* /*command*/) { return true; }

void BodeCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY,
                                        ICurveGroup& group, const IPlotRefreshContext&) {
  GetOtherCurveGroups(out, linkX, linkY, group);
}

Units::FullUnitType BodeCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  return GetUnitsOfCurve(curve);
}

// --- Finding the half

BodeCurveGroup* BodeCurveMediator::GetGroupOfKind(long kind) const {
  // A known kind can still give null while its half does not exist, so callers test the result.
  if (kind == BodeCurveGroup::kMagnitudeKind) return m_pMagGrp.get();
  if (kind == BodeCurveGroup::kPhaseKind) return m_pPhaseGrp.get();
  KX_FAIL("A Bode curve definition is 2 (magnitude) or 3 (phase)");
  return nullptr;
}

// Works only for a drawing that a half already holds. Drawing ids are made per source and sub-plot
// kind, so the id alone tells the halves apart.
BodeCurveGroup* BodeCurveMediator::GetGroupOfCurve(long curveDrawingID) const {
  if (m_pMagGrp && m_pMagGrp->GetCurveDrawing(curveDrawingID) != nullptr) return m_pMagGrp.get();
  if (m_pPhaseGrp && m_pPhaseGrp->GetCurveDrawing(curveDrawingID) != nullptr)
    return m_pPhaseGrp.get();
  return nullptr;
}

// Reads the document's tag instead of asking the halves, so it also works for a drawing that has
// not been added yet. The magnitude flag is tested first and wins if both are set.
BodeCurveGroup* BodeCurveMediator::GetGroupOfTag(const ICurveDrawing& curve) const {
  const IPlotDoc* doc = GetPlotDoc();
  if (doc == nullptr) return nullptr;
  bool magnitude = false, phase = false;
  BodeSubplotTag::Read(*doc, curve.GetDrawingID(), magnitude, phase);
  if (magnitude) return m_pMagGrp.get();
  if (phase) return m_pPhaseGrp.get();
  return nullptr;
}

// --- ICurveMediator

bool BodeCurveMediator::IsCurveValid(const ICurveDrawing& curve) const {
  // One accepting half is enough for the curve to count as valid.
  if (m_pPhaseGrp && m_pPhaseGrp->IsCurveValid(curve)) return true;
  return m_pMagGrp && m_pMagGrp->IsCurveValid(curve);
}

bool BodeCurveMediator::IsItemValid(const IPlotDataSource& item) const {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  if (marker == nullptr) return false;
  // A marker with a definition other than 2 or 3 is reported by the lookup and then counts as
  // invalid, as does an item that is no marker.
  const BodeCurveGroup* group = GetGroupOfKind(marker->GetCurveDefinition());
  return group != nullptr && group->IsMarkerValid(*marker);
}

void BodeCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  BodeCurveGroup* group = GetGroupOfTag(curve);
  // The tag has to be set before this call. Without it the drawing is dropped here, before the
  // legend is touched.
  if (group == nullptr) return;
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->AddCurve(CurveSourceIDOf(curve));
  group->AddCurve(&curve);
}

void BodeCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  // The legend is addressed by source id, so removing either of a trace's two drawings asks for
  // the same entry.
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->RemoveCurve(CurveSourceIDOf(curve));
  BodeCurveGroup* group = GetGroupOfTag(curve);
  if (!KX_ASSERT(group && "a Bode curve drawing carries its half's role tag")) return;
  group->RemoveCurve(&curve);
}

void BodeCurveMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  BodeCurveGroup* group = GetGroupOfTag(curve);
  if (!KX_ASSERT(group && "a Bode curve drawing carries its half's role tag")) return;
  group->AddCurveToData(&curve);
}

// --- BaseCurveMediator

void BodeCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  if (m_pMagGrp) out.push_back(m_pMagGrp.get());
  if (m_pPhaseGrp) out.push_back(m_pPhaseGrp.get());
}

// Works in three steps whose order matters: the X settings are copied first, so that the
// synchronisation after it sees them; then the halves are brought up to date jointly or one by
// one; last, separately measured X ranges are brought together. The changed flag is only ever
// raised here, so a true value from the caller survives.
void BodeCurveMediator::SynchronizeGroups(IVelmarCommand* command, bool& changed) {
  if (!m_pMagGrp || !m_pPhaseGrp) return;
  IPlotDoc* doc = GetPlotDocForEdit();
  IPlotOwner* owner = doc != nullptr ? doc->GetDataModel().GetIPlotOwner() : nullptr;
  // Without an owner there is no command record, and just the copying of the X settings is
  // skipped.
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  // The X axis the user edits is the phase half's: the first edited X axis drawing decides.
  if (record != nullptr && GetDisplayTypeManager() != nullptr) {
    std::vector<long> edited;
    record->GetAllEditedSources(edited, owner->GetID());
    for (long id : edited) {
      std::list<const IPlotDrawing*> drawings;
      GetDisplayTypeManager()->GetDrawings(id, drawings);
      if (drawings.empty() ||
          dynamic_cast<const CartesianXAxisDrawing*>(drawings.front()) == nullptr)
        continue;
      // Whichever X axis drawing was edited, the phase half's settings are the ones copied. A
      // clone is stored under the magnitude axis's source id, which leaves the phase half's own
      // attribute in place.
      const LineAxisRenderAttribute* phsGrpXLARA = m_pPhaseGrp->GetAxisAttribute(AXIS_X);
      const CartesianLineAxisDataSource* magX = m_pMagGrp->GetAxisSource(AXIS_X);
      if (KX_ASSERT(phsGrpXLARA && "phsGrpXLARA") && KX_ASSERT(magX && "magGrpXLARA"))
        doc->GetDocAttribServer().SetAttrib(phsGrpXLARA->CloneAttribute(), magX->GetID());
      break;
    }
  }
  // The phase half's update kind decides for both halves. Kind 2 applies fresh data without a
  // rebuild, kind 3 also rebuilds; both force the apply. Any other kind falls through to the
  // halves' own synchronisation.
  const int kind = m_pPhaseGrp->GetUpdateKind(command).second;
  if (kind == 2 || kind == 3) {
    CartesianSyncOptions options;
    options.m_bRebuild = kind == 3;
    options.m_bForceApply = true;
    SynchronizeCartesianGroups(options, 0);
    changed = true;
    return;
  }
  // Two separate statements, so the magnitude half is synchronised even when the phase half has
  // already reported a change.
  if (m_pPhaseGrp->Synchronize(command)) changed = true;
  if (m_pMagGrp->Synchronize(command)) changed = true;
  // A half that resynchronised by itself (the gain's new unit) measured its X range alone.
  if (!HalvesShareXRange()) {
    // Running both halves through the joint path again sends their records through the X axis
    // sharing. The forced apply goes to both, including the half that reported no change.
    CartesianSyncOptions options;
    options.m_bForceApply = true;
    SynchronizeCartesianGroups(options, 0);
    changed = true;
  }
}

// The bounds are compared exactly. Ranges of 1 to 100 and 10 to 100 differ, which makes
// SynchronizeGroups run another joint pass; with a record missing there is nothing to compare, so
// no pass follows.
bool BodeCurveMediator::HalvesShareXRange() const {
  const CartesianAxisDetails* mag = m_pMagGrp ? m_pMagGrp->GetAxisDetails(AXIS_X) : nullptr;
  const CartesianAxisDetails* phase = m_pPhaseGrp ? m_pPhaseGrp->GetAxisDetails(AXIS_X) : nullptr;
  return mag == nullptr || phase == nullptr ||
         (mag->m_dataMin == phase->m_dataMin && mag->m_dataMax == phase->m_dataMax);
}

// --- BaseCartesianCurveMediator

void BodeCurveMediator::CreateStockSources() {
  BaseCartesianCurveMediator::CreateStockSources();
  // The phase half goes first here, unlike in the group lists, so its X axis source is made before
  // that of the magnitude half, which copies its settings.
  if (m_pPhaseGrp) m_pPhaseGrp->CreateStockSources();
  if (m_pMagGrp) m_pMagGrp->CreateStockSources();
}

int BodeCurveMediator::GetNumUsedYAxes(bool& severalOnOne) const {
  // Cleared first so that the output is defined even without a magnitude half. The phase half is
  // left out of the count: it draws the same traces again.
  severalOnOne = false;
  return m_pMagGrp ? m_pMagGrp->GetNumUsedYAxes(severalOnOne) : 0;
}

AString BodeCurveMediator::GetYAxisNameForSource(const ICurveDataSource& source) const {
  // The name needs both halves; with either missing it is empty rather than half a pair.
  if (!m_pMagGrp || !m_pPhaseGrp) return AString();
  AString name = m_pMagGrp->GetCurveAxisName(source);
  name += L" : ";
  name += m_pPhaseGrp->GetCurveAxisName(source);
  return name;
}

// First phase: collects the halves' records without applying them. Both must be in the map before
// the X axis is shared, since sharing works across the whole map. With gain 0 at X = 1 and samples
// up to X = 100, the magnitude half in decibels could start later than 1 while the phase half
// starts at 1.
void BodeCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                                                const CartesianSyncOptions& options, int option) {
  for (BodeCurveGroup* group : {m_pMagGrp.get(), m_pPhaseGrp.get()}) {
    if (group == nullptr) continue;
    CartesianGroupSyncData groupData;
    group->GetSyncData(groupData, options.m_bRebuild, option);
    // The sub-view id is the key by which the second phase finds the record again, so the halves
    // need different ids: with equal ones the later record would replace the earlier.
    syncData.m_subViewIDGroupSyncData[group->GetSubViewID()] = groupData;
  }
  // One X axis for both halves: a sample may be drawn in one half and not in the other (a gain
  // of zero has no decibels), so each half alone could measure a different X range.
  const LineAxisRenderAttribute* settings =
      m_pPhaseGrp ? m_pPhaseGrp->GetAxisAttribute(AXIS_X) : nullptr;
  // Without X settings in the phase half the records stay as each half measured them.
  if (settings != nullptr)
    CartesianCurveGroupUtil::ShareXAxis(syncData.m_subViewIDGroupSyncData, *settings,
                                        [](long, const CartesianGroupSyncData& group) {
                                          return CartesianCurveGroupUtil::ShowsCurves(group);
                                        });
}

// Second phase: needs the same syncData that the first phase filled. A half whose record is
// missing is reported and skipped, and the other is still applied.
void BodeCurveMediator::TwoPhaseSyncApplySyncData(CartesianMediatorSyncData& syncData,
                                                  const CartesianSyncOptions& options, int option) {
  for (BodeCurveGroup* group : {m_pMagGrp.get(), m_pPhaseGrp.get()}) {
    if (group == nullptr) continue;
    auto iter = syncData.m_subViewIDGroupSyncData.find(group->GetSubViewID());
    if (!KX_ASSERT(iter != syncData.m_subViewIDGroupSyncData.end() &&
                   "iter != syncData.m_subViewIDGroupSyncData.end()"))
      continue;
    group->ApplySyncData(iter->second, options.m_bForceApply, option);
  }
}

CartesianCurveGroup* BodeCurveMediator::GetGroupOfSubView(long subViewID) const {
  if (!KX_ASSERT((subViewID == m_magSubViewID || subViewID == m_phaseSubViewID) &&
                 "subViewID == m_magSubViewID || subViewID == m_phaseSubViewID"))
    return nullptr;
  // After the check above, an id that is not the magnitude half's can only be the phase half's.
  if (subViewID == m_magSubViewID) {
    if (!KX_ASSERT(m_pMagGrp && "m_pMagGrp")) return nullptr;
    return m_pMagGrp.get();
  }
  if (!KX_ASSERT(m_pPhaseGrp && "m_pPhaseGrp")) return nullptr;
  return m_pPhaseGrp.get();
}

// --- IPlotCoordinate

bool BodeCurveMediator::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                         long curveDrawingID) const {
  // Cleared at the start and filled only after both halves have answered, so a false return leaves
  // the list empty.
  values.clear();
  const BodeCurveGroup* group = GetGroupOfCurve(curveDrawingID);
  const ICurveDrawing* curve = group != nullptr ? group->GetCurveDrawing(curveDrawingID) : nullptr;
  // The given drawing may lie in either half. Its source id finds the trace's drawing in each, and
  // both must exist and give values at the sweep.
  const long sourceID = curve != nullptr ? CurveSourceIDOf(*curve) : id::invalidID;
  const ICurveDrawing* magCurve =
      m_pMagGrp ? m_pMagGrp->GetCurveDrawingForSource(sourceID) : nullptr;
  const ICurveDrawing* phaseCurve =
      m_pPhaseGrp ? m_pPhaseGrp->GetCurveDrawingForSource(sourceID) : nullptr;
  std::vector<Value> magValues, phaseValues;
  if (magCurve == nullptr || phaseCurve == nullptr ||
      !m_pMagGrp->GetCurveValuesAtSweepValue(magValues, sweep, magCurve->GetDrawingID()) ||
      !m_pPhaseGrp->GetCurveValuesAtSweepValue(phaseValues, sweep, phaseCurve->GetDrawingID()))
    return false;
  // Both halves share the X value: the gain's record, then the phase's values after its X.
  values = std::move(magValues);
  // Skipping the first element needs a list that is not empty. A gain record {100, 20} and a phase
  // record {100, -45} become {100, 20, -45}.
  if (!phaseValues.empty())
    values.insert(values.end(), std::next(phaseValues.begin()), phaseValues.end());
  return true;
}

bool BodeCurveMediator::GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                                  long curveDrawingID,
                                                  const IPlotRefreshContext& view) const {
  const BodeCurveGroup* group = GetGroupOfCurve(curveDrawingID);
  if (group == nullptr) return false;
  // A record of the pair (X, gain, phase) gives each half its own (X, value).
  if (values.size() == 3) {
    // From {100, 20, -45} the magnitude half gets {100, 20} and the phase half {100, -45}. A
    // record of another size is passed on unchanged, so a pair must already belong to the half
    // that holds the curve.
    const std::vector<Value> own{values[0], values[group->IsMagnitude() ? 1 : 2]};
    return group->GetScreenCoordinateByPlot(x, y, own, curveDrawingID, view);
  }
  return group->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

bool BodeCurveMediator::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                              const IPlotRefreshContext& view,
                                              bool allowOutside) const {
  // The half under the point answers (outside both, the phase half when that is allowed) with
  // its X and its value; the other half's field has no value there. One text per name:
  // X, Gain, Phase.
  const auto answer = [&](const BodeCurveGroup& group, bool outside) {
    std::vector<AString> own;
    // The caller's texts stay untouched unless the half gives at least an X and a value; fields
    // after these two are not used.
    if (!group.GetPlotCoordinateText(own, x, y, view, outside) || own.size() < 2) return false;
    const AString none(ReadoutText::kNoValue);
    texts = group.IsMagnitude() ? std::vector<AString>{own[0], own[1], none}
                                : std::vector<AString>{own[0], none, own[1]};
    return true;
  };
  for (const BodeCurveGroup* group : {m_pMagGrp.get(), m_pPhaseGrp.get()})
    if (group != nullptr && answer(*group, false)) return true;
  // Comes after both halves have been asked strictly. Asked earlier, the phase half could answer
  // for a point that lies in the magnitude half.
  return allowOutside && m_pPhaseGrp && answer(*m_pPhaseGrp, true);
}

int BodeCurveMediator::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  // The order is a contract: the merged sweep values, the coordinate texts and the curve indices
  // all use position 0 for X, 1 for gain and 2 for phase.
  names = {{L"X", 1}, {L"Gain", 1}, {L"Phase", 1}};
  return static_cast<int>(names.size());
}

int BodeCurveMediator::GetCoordinateIndicesForCurve(std::vector<int>& indices, long) const {
  indices = {0, 1, 2};
  return static_cast<int>(indices.size());
}

CartesianCurveGroup* BodeCurveMediator::GetGroupHoldingCurve(long curveDrawingID) const {
  return GetGroupOfCurve(curveDrawingID);
}

// --- Scroll target and x-markers: the phase half, which carries the X axis.

ICartesianCurveGroup* BodeCurveMediator::GetScrollCurveGroup() const { return m_pPhaseGrp.get(); }

std::vector<ICartesianCurveGroup*> BodeCurveMediator::GetXMarkerTagGroups() const {
  std::vector<ICartesianCurveGroup*> groups;
  for (BodeCurveGroup* group : {m_pMagGrp.get(), m_pPhaseGrp.get()})
    if (group != nullptr) groups.push_back(group);
  return groups;
}

// --- GroupCurveDrawingMapper

std::vector<GroupCurveDrawingMapper::DefinedGroup> BodeCurveMediator::GetDefinedGroups() const {
  // The numbers paired with the halves are the same kinds that GetGroupOfKind accepts for a
  // marker's curve definition.
  std::vector<DefinedGroup> groups;
  if (m_pMagGrp) groups.push_back({BodeCurveGroup::kMagnitudeKind, m_pMagGrp.get()});
  if (m_pPhaseGrp) groups.push_back({BodeCurveGroup::kPhaseKind, m_pPhaseGrp.get()});
  return groups;
}

// --- ICartesianAxisGridController

std::vector<ICartesianAxisGridController*> BodeCurveMediator::GetAxisGridGroups() const {
  std::vector<ICartesianAxisGridController*> groups;
  for (BodeCurveGroup* group : {m_pMagGrp.get(), m_pPhaseGrp.get()})
    if (group != nullptr) groups.push_back(group);
  return groups;
}

void BodeCurveMediator::SetAxisAutoRange(CartesianAxisType axis, bool refresh) {
  ForEveryAxisGridGroup([&](ICartesianAxisGridController& g) { g.SetAxisAutoRange(axis, refresh); },
                        false);
}

void BodeCurveMediator::SetAxisRange(CartesianAxisType axis, double, double, bool) {
  // The limits are not even named, as nothing is set in either half; without a document the call
  // does nothing.
  if (const IPlotDoc* doc = GetPlotDoc()) PlotUtils::RefuseHostAxisRange(*doc, axis);
}
