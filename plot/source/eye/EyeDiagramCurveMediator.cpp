/*
 * Divides the work on an eye plot's curves between two groups: an eye group, which exists for the
 * mediator's whole life, and a Cartesian group, which is made only for a transient eye plot and is
 * otherwise null. Screen queries try the Cartesian group first where the view shows it, then fall
 * back to the eye group; calls about a curve find its group by the stored sub-plot kind or by
 * membership. Synchronisation handles the Cartesian group, the eye group, the legend and the
 * layout in that order. Axis settings are mostly passed to both groups.
 */
#include "eye/EyeDiagramCurveMediator.h"

#include <list>

#include "cartesian/CartesianCamSetting.h"
#include "cartesian/CartesianGroupSyncData.h"
#include "datamodel/LegendDataSource.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Value.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/EyeDisplayTypeAttribute.h"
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
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotSubViewController.h"
#include "plot/PlotType.h"

namespace {

// The legend lists curves by data source id, not by drawing id. A curve without a source yields
// the invalid id.
long EyeCurveSourceIDOf(const ICurveDrawing& curve) {
  const ICurveDataSource* source = curve.GetCurveDataSource();
  return source != nullptr ? source->GetID() : id::invalidID;
}

// The plot type is fixed here, so a statistical plot gets its eye sub-view id by the same lookup
// as a transient one.
long EyeSubViewIDOf(IPlotDoc* doc, long key) {
  return doc->GetDataModel().GetSubViewID(kEyeDiagramPlot, key);
}

// A missing document or owner counts as not transient, and the plot then gets no Cartesian group.
bool IsTransientEyePlot(const IPlotDoc* doc) {
  const IPlotOwner* owner = doc != nullptr ? doc->GetPlotOwner() : nullptr;
  return owner != nullptr && owner->GetPlotType() == kEyeDiagramPlot;
}

}  // namespace

// The eye sub-view id is looked up in the initialiser list because the eye group is made with it.
// The Cartesian id stays invalid unless the plot is transient, and CreateSubViewRenderController
// tests requests against both ids.
EyeDiagramCurveMediator::EyeDiagramCurveMediator(IDisplayTypeManager* manager,
                                                 IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseCurveMediator(manager, doc),
      BaseCartesianCurveMediator(static_cast<BaseCurveMediator&>(*this)),
      m_eyeSubViewID(EyeSubViewIDOf(doc, kEyeSubViewKey)),
      m_cartesianSubViewID(id::invalidID) {
  m_pEyeGroup = std::make_unique<EyeDiagramEyeCurveGroup>(manager, subViews, doc, m_eyeSubViewID);
  if (IsTransientEyePlot(doc)) {
    m_cartesianSubViewID = EyeSubViewIDOf(doc, kCartesianSubViewKey);
    m_pCartesianGroup = std::make_unique<EyeDiagramCartesianCurveGroup>(
        dynamic_cast<BaseDisplayTypeManager*>(manager), doc, subViews, this, m_cartesianSubViewID);
  }
}

EyeDiagramCurveMediator::~EyeDiagramCurveMediator() {
  // Resetting by hand fixes the order, eye group first, whatever the order in which the members
  // are declared.
  m_pEyeGroup.reset();
  m_pCartesianGroup.reset();
}

// --- Queries of the property servers

const CartesianAxisDetails* EyeDiagramCurveMediator::GetEyeAxisDetails(int axis) const {
  // Ties the range test below to the eye group's own number of axes, so that an index it lets
  // through exists there. An axis outside the range gives null.
  static_assert(kNumEyeAxes == EyeDiagramEyeCurveGroup::kNumAxes, "the eye group's axes");
  if (axis < 0 || axis >= kNumEyeAxes) return nullptr;
  return m_pEyeGroup->GetGroupData().GetAxisDetails(static_cast<CartesianAxisType>(axis));
}

AString EyeDiagramCurveMediator::GetEyeMeasurementText(bool hasAxis, int axis, double si) const {
  // The axis is looked at only when hasAxis is true; without one the value is shown as a plain
  // number.
  const Units::FullUnitType unit =
      hasAxis ? m_pEyeGroup->GetGroupData().GetMeasurementUnit(static_cast<CartesianAxisType>(axis))
              : Units::knone;
  return PlotUtils::ReadoutValueText(Value(si, unit), GetPlotDoc(), true);
}

bool EyeDiagramCurveMediator::GetFilteredCurveDrawingID(int condition, int function, double& value,
                                                        const ICurveDrawing*& curve, bool& hasAxis,
                                                        int& axis) const {
  // The argument order turns round here: the group data takes the outputs first, and the condition
  // and function last.
  return m_pEyeGroup->GetGroupData().GetFilteredMeasurement(value, curve, hasAxis, axis, condition,
                                                            function);
}

// --- Finding the group

int EyeDiagramCurveMediator::GetSubPlotKind(const ICurveDrawing& curve) const {
  const IPlotDoc* doc = GetPlotDoc();
  // Without a document the answer is one past the Cartesian kind, which stands for an unknown
  // kind, so that the curve is not taken for a Cartesian one.
  return doc != nullptr ? GetEyeSubPlot(doc->GetDocAttribServer(), curve.GetDrawingID())
                        : kEyeSubPlotCartesian + 1;
}

// Gives null for an unknown kind, and for the Cartesian kind on a plot without that group, so
// callers must test the result.
ICurveGroup* EyeDiagramCurveMediator::GetGroupOfKind(int kind) const {
  if (kind == kEyeSubPlotEye) return m_pEyeGroup.get();
  if (kind == kEyeSubPlotCartesian) return m_pCartesianGroup.get();
  return nullptr;
}

// Goes by membership, unlike GetSubPlotKind, which reads the stored attribute. A curve that has a
// kind but has not yet been added to its group is therefore not found here.
ICurveGroup* EyeDiagramCurveMediator::GetGroupOfCurve(long curveDrawingID) const {
  if (m_pCartesianGroup && m_pCartesianGroup->GetCurveDrawing(curveDrawingID) != nullptr)
    return m_pCartesianGroup.get();
  if (m_pEyeGroup->GetCurveDrawing(curveDrawingID) != nullptr) return m_pEyeGroup.get();
  return nullptr;
}

// The one test of whether the Cartesian group may answer a screen query: it must exist and not be
// hidden in the asking view. The answer holds for that view only, so it is asked again on each
// call.
CartesianCurveGroup* EyeDiagramCurveMediator::GetCartesianGroupShownIn(
    const IPlotRefreshContext& view) const {
  return m_pCartesianGroup && !m_pCartesianGroup->IsHiddenInView(view) ? m_pCartesianGroup.get()
                                                                       : nullptr;
}

// --- BaseCurveMediator

void EyeDiagramCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  // Appends without clearing the list, the eye group first; on a statistical plot it is the only
  // group added.
  out.push_back(m_pEyeGroup.get());
  if (m_pCartesianGroup) out.push_back(m_pCartesianGroup.get());
}

void EyeDiagramCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                              bool& linkY, ICurveGroup& group,
                                              const IPlotRefreshContext&) {
  // A group is linked with nothing but itself, and on neither axis, so the eye and the Cartesian
  // view keep separate ranges.
  out.push_back(&group);
  linkX = false;
  linkY = false;
}

std::unique_ptr<IPlotProbeHit> EyeDiagramCurveMediator::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& context) {
  // A miss in the Cartesian group falls through to the eye group, whose answer is final even when
  // it is null.
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(context))
    if (std::unique_ptr<IPlotProbeHit> hit = full->ProbeForScreen(x, y, device, context))
      return hit;
  return m_pEyeGroup->ProbeForScreen(x, y, device, context);
}

CPlotSnappedData EyeDiagramCurveMediator::Snap(int x, int y, IPlotRefreshContext& context) {
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(context)) {
    CPlotSnappedData snapped = full->Snap(x, y, context);
    // Only a snap to a curve's data point settles the matter. Any other result of the Cartesian
    // group is discarded for the eye group's, even if that finds no data point either.
    if (snapped.m_kind == CPlotSnappedData::kCurveDataPoint) return snapped;
  }
  return m_pEyeGroup->Snap(x, y, context);
}

CPlotSnappedData EyeDiagramCurveMediator::SnapToXInScreenCoords(int x, int y,
                                                                IPlotRefreshContext& context) {
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(context)) {
    CPlotSnappedData snapped = full->SnapToXInScreenCoords(x, y, context);
    // Same rule as in Snap, so both ways of snapping prefer the same group.
    if (snapped.m_kind == CPlotSnappedData::kCurveDataPoint) return snapped;
  }
  return m_pEyeGroup->SnapToXInScreenCoords(x, y, context);
}

// --- Synchronisation

void EyeDiagramCurveMediator::SynchronizeCurveData(IProgressMonitor* monitor) {
  IPlotDoc* doc = GetPlotDocForEdit();
  std::list<BasePlotView*> allViews;
  if (doc != nullptr) doc->GetAllViewsForEdit(allViews);
  KX_ASSERT(allViews.size() <= 1 && "allViews.size() <= 1");
  // Only the first view has its camera carried over and its drawings laid out again; without a
  // view the groups and the legend are still synchronised.
  BasePlotView* view = allViews.empty() ? nullptr : allViews.front();
  if (m_pCartesianGroup) {
    CartesianCamSetting camSetting;
    // A view without a controller for this group has no camera to keep, and both camera steps are
    // then skipped. Otherwise the camera is captured before the sync data is gathered, and
    // FollowViewWindow runs between gathering and applying it, while the old window and the new
    // data are both at hand.
    const bool withCamera =
        view != nullptr && m_pCartesianGroup->GetSubViewRenderController(*view) != nullptr;
    if (withCamera) camSetting.Capture(*m_pCartesianGroup, *view);
    CartesianGroupSyncData syncData;
    m_pCartesianGroup->GetSyncData(syncData, false, 0);
    if (withCamera) FollowViewWindow(camSetting, *m_pCartesianGroup, *view, syncData);
    m_pCartesianGroup->ApplySyncData(syncData, false, 0);
  }
  // Must come before the legend, because SynchronizeLegend asks the eye group's data which curve
  // the filter picks. The layout follows once the groups and the legend have settled.
  m_pEyeGroup->SynchronizeCurves(monitor);
  SynchronizeLegend();
  if (view != nullptr) view->RelayoutDrawings(true);
}

void EyeDiagramCurveMediator::DoSynchronizeCurveData(IProgressMonitor* /*monitor*/) {
  // Both groups are brought up to date by SynchronizeCurveData itself, so this single-phase hook
  // has no work to do and refuses the call.
  RefuseOnePhaseSynchronization();
}

bool EyeDiagramCurveMediator::Synchronize(IVelmarCommand* command) {
  BaseCurveMediator::Synchronize(command);
  SynchronizeScrollerAndViewWindow(command);
  IPlotDoc* doc = GetPlotDocForEdit();
  IPlotOwner* owner = doc != nullptr ? doc->GetDataModel().GetIPlotOwner() : nullptr;
  // The change flags are kept per owner, so without an owner there is no record to look up and the
  // legend is left as it is.
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  // A filter change alters which curve the legend should list without a new synchronisation of the
  // curves, so the legend is brought up to date here as well.
  if (record != nullptr &&
      (record->GetOwnerChangeFlags(owner->GetID()).to_ulong() & kEyeFilterChangedFlag) != 0)
    SynchronizeLegend();
  return true;
}

bool EyeDiagramCurveMediator::SynchronizeForCommand(IVelmarCommand* command) {
  m_pEyeGroup->UpdateForDisplayType(command);
  if (m_pCartesianGroup) m_pCartesianGroup->UpdateForDisplayType(command);
  return true;
}

// Rewrites the list only on a statistical eye plot; any other plot just gets the refresh at the
// end. If a filter is set and its curve has a drawing, the legend lists that curve alone,
// otherwise the curves of the eye group.
void EyeDiagramCurveMediator::SynchronizeLegend() {
  const IPlotDoc* doc = GetPlotDoc();
  const IPlotOwner* owner = doc != nullptr ? doc->GetPlotOwner() : nullptr;
  if (owner != nullptr && owner->GetPlotType() == kPTPMFEyeDiagramPlot) {
    const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(*doc);
    KX_ASSERT(pEDTA && "pEDTA");
    LegendDataSource* pLegendDS = GetLegendDataSourceForEdit();
    bool shown = false;
    // Filter function 0 means that no filter is set.
    if (pEDTA != nullptr && pEDTA->GetFilterFunction() != 0) {
      const long filtered = m_pEyeGroup->GetGroupData().GetFilteredCurveDrawingID(
          pEDTA->GetFilterCondition(), pEDTA->GetFilterFunction());
      if (filtered != id::invalidID) {
        // The group data may name a curve that has no drawing in the group. In that case shown
        // stays false and the full list below takes over.
        if (const ICurveDrawing* curve = m_pEyeGroup->GetCurveDrawing(filtered)) {
          if (pLegendDS != nullptr) {
            pLegendDS->ClearCurves();
            pLegendDS->AddCurve(EyeCurveSourceIDOf(*curve));
          }
          // Set even when there is no legend source, so that the full list and its assertion are
          // skipped.
          shown = true;
        } else {
          VelDebug(0, 0, L"No drawing for filtered curve! Showing all in legend!!");
        }
      }
    }
    // Comparing the counts avoids needless rewriting. After a filter the legend holds 1 entry, so
    // with 3 managed curves it is filled again, while a legend with 3 entries is left as it is.
    // With a single managed curve the filtered list and the full one are the same.
    if (!shown && KX_ASSERT(pLegendDS && "pLegendDS") &&
        pLegendDS->GetCurveCount() != GetNumManagedCurves()) {
      pLegendDS->ClearCurves();
      std::list<const ICurveDrawing*> curves;
      m_pEyeGroup->GetCurveDrawings(curves);
      for (const ICurveDrawing* curve : curves) pLegendDS->AddCurve(EyeCurveSourceIDOf(*curve));
    }
  }
  RefreshLegend();
}

// --- ICurveMediator

bool EyeDiagramCurveMediator::IsCurveValid(const ICurveDrawing& curve) const {
  const int kind = GetSubPlotKind(curve);
  if (kind == kEyeSubPlotEye) return m_pEyeGroup->IsCurveValid(curve);
  if (kind == kEyeSubPlotCartesian)
    return m_pCartesianGroup && m_pCartesianGroup->IsCurveValid(curve);
  // The negated text is false, so the assertion fails and its value, false, is returned: a curve
  // of an unknown kind is not valid.
  return KX_ASSERT(!"Unknown curve definition in marker for eye");
}

bool EyeDiagramCurveMediator::IsItemValid(const IPlotDataSource& item) const {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  if (marker == nullptr) return false;
  // A marker's curve definition holds a sub-view key, not the sub-plot kind that IsCurveValid goes
  // by. Sources other than markers were already turned away above.
  const long key = marker->GetCurveDefinition();
  if (key == kEyeSubViewKey) return m_pEyeGroup->IsMarkerValid(*marker);
  if (key == kCartesianSubViewKey)
    return m_pCartesianGroup && m_pCartesianGroup->IsMarkerValid(*marker);
  return KX_ASSERT(!"Unknown curve definition in marker for eye");
}

Units::FullUnitType EyeDiagramCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  if (curve == nullptr) return Units::knone;
  // The Cartesian group works out the unit of its own curves, while for the eye group the data
  // unit of one axis serves them all. A curve in neither group has no unit.
  if (m_pCartesianGroup && m_pCartesianGroup->GetCurveDrawing(curve->GetDrawingID()) != nullptr)
    return m_pCartesianGroup->GetCurveUnits(curve);
  if (m_pEyeGroup->GetCurveDrawing(curve->GetDrawingID()) != nullptr) {
    // The eye group places every curve on Y1.
    const CartesianAxisDetails* y = GetEyeAxisDetails(AXIS_Y1);
    return y != nullptr ? y->m_dataFut : Units::knone;
  }
  return Units::knone;
}

void EyeDiagramCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  ICurveGroup* group = GetGroupOfKind(GetSubPlotKind(curve));
  // Leaving here keeps the legend in step: a curve that no group takes is not listed.
  if (group == nullptr) return;
  group->AddCurve(&curve);
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->AddCurve(EyeCurveSourceIDOf(curve));
}

void EyeDiagramCurveMediator::RemoveCurveDrawing(ICurveDrawing& curve) {
  // The legend entry is removed before the group is looked up, so it goes even when no group
  // matches the curve's kind.
  if (LegendDataSource* legend = GetLegendDataSourceForEdit())
    legend->RemoveCurve(EyeCurveSourceIDOf(curve));
  if (ICurveGroup* group = GetGroupOfKind(GetSubPlotKind(curve))) group->RemoveCurve(&curve);
}

void EyeDiagramCurveMediator::UpdateCurveDrawing(ICurveDrawing& curve) {
  const int kind = GetSubPlotKind(curve);
  ICurveGroup* group = GetGroupOfKind(kind);
  // Catches an unknown kind only. A Cartesian curve on a plot without that group passes, and the
  // null test below skips it.
  if (!KX_ASSERT_TEXT(kind == kEyeSubPlotEye || kind == kEyeSubPlotCartesian, "0")) return;
  if (group != nullptr) group->AddCurveToData(&curve);
}

// --- BaseCartesianCurveMediator

void EyeDiagramCurveMediator::CreateStockSources() {
  BaseCartesianCurveMediator::CreateStockSources();
  m_pEyeGroup->CreateStockSources();
  if (m_pCartesianGroup) m_pCartesianGroup->CreateStockSources();
}

// SynchronizeCurveData gathers and applies the sync data on the Cartesian group directly, so a
// call of this hook or its counterpart below is a programming error. The negated text makes the
// assertion fail.
void EyeDiagramCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData&,
                                                      const CartesianSyncOptions&, int) {
  KX_ASSERT(!ACHAR("TwoPhaseSyncGetSyncData is not to be called for eye"));
}

void EyeDiagramCurveMediator::TwoPhaseSyncApplySyncData(CartesianMediatorSyncData&,
                                                        const CartesianSyncOptions&, int) {
  KX_ASSERT(!ACHAR("TwoPhaseSyncApplySyncData is not to be called for eye"));
}

// Makes a new controller for one sub-view. A saved camera takes precedence, and the default view
// is set up only when none could be applied. The result is null for an id of neither sub-view, or
// when the Cartesian group is asked for but does not exist.
std::unique_ptr<IPlotSubViewRenderController>
EyeDiagramCurveMediator::CreateSubViewRenderController(long subViewID,
                                                       const IPlotRefreshContext& viewContext) {
  std::unique_ptr<PlotSubViewController> pSVRC;
  if (KX_ASSERT((subViewID == m_eyeSubViewID || subViewID == m_cartesianSubViewID) &&
                "subViewID == m_eyeSubViewID || subViewID == m_cartesianSubViewID")) {
    // Applying a saved camera needs a view that can be changed. If the context is not a view the
    // cast gives null and the default camera is used.
    auto* view = dynamic_cast<IPlotView*>(const_cast<IPlotRefreshContext*>(&viewContext));
    auto makeFor = [&](ICurveGroup* group) {
      // pSVRC is filled before the lambda returns, so the branches below may use it when the
      // result is false. True means that a saved camera was applied.
      pSVRC = std::make_unique<PlotSubViewController>(subViewID, viewContext.GetViewAttrServer(),
                                                      group, view, false);
      return view != nullptr && ApplySavedCamera(*pSVRC, *view, subViewID);
    };
    if (subViewID == m_eyeSubViewID) {
      // The eye group works in the normalised square.
      if (!makeFor(m_pEyeGroup.get())) pSVRC->SetFitAllCameraSettings(0.0f, 1.0f, 0.0f, 1.0f, true);
    } else if (m_pCartesianGroup) {
      if (!makeFor(m_pCartesianGroup.get())) {
        // Both calls belong to the default set-up and are skipped when a saved camera was applied.
        pSVRC->SetYZoomEnabled(false);
        m_pCartesianGroup->InitializeSubViewController(*pSVRC);
      }
    } else {
      KX_ASSERT_TEXT(false, "0");
    }
  }
  KX_ASSERT(pSVRC && "pSVRC");
  return pSVRC;
}

ICartesianCurveGroup* EyeDiagramCurveMediator::GetScrollCurveGroup() const {
  // Scrolling concerns the Cartesian group alone; the result is null on a plot without one.
  return m_pCartesianGroup.get();
}

// --- IPlotCoordinate

const IPlotCoordinate* EyeDiagramCurveMediator::GetCoordinateSourceOfCurve(
    long curveDrawingID) const {
  return GetGroupOfCurve(curveDrawingID);
}

bool EyeDiagramCurveMediator::GetScreenYOfZero(double& y, long curveDrawingID) const {
  const ICurveGroup* group = GetGroupOfCurve(curveDrawingID);
  // The null test is needed because a curve in neither group, on a plot without a Cartesian group,
  // would make both pointers null and therefore equal.
  if (group != nullptr && group == m_pCartesianGroup.get())
    return GetScreenYOfZeroIn(m_pCartesianGroup.get(), y, curveDrawingID);
  return group != nullptr && group->GetScreenYOfZero(y, curveDrawingID);
}

bool EyeDiagramCurveMediator::GetScreenCoordinateByPlot(int& x, int& y,
                                                        const std::vector<Value>& values,
                                                        long curveDrawingID,
                                                        const IPlotRefreshContext& view) const {
  // The invalid id stands for a place not tied to a curve, which is worked out on the eye group's
  // axes whatever the view shows.
  if (curveDrawingID == id::invalidID)
    return m_pEyeGroup->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
  // A curve of a Cartesian group hidden in this view falls through to the eye group, which does
  // not hold it, and the result is false.
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(view))
    if (full->GetCurveDrawing(curveDrawingID) != nullptr)
      return full->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
  return m_pEyeGroup->GetCurveDrawing(curveDrawingID) != nullptr &&
         m_pEyeGroup->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

bool EyeDiagramCurveMediator::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                        const IPlotRefreshContext& view) const {
  // The first group that can place the point fills the values. The eye group is asked only after
  // the Cartesian group is hidden, absent or has declined.
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(view))
    if (full->GetPlotCoordinateByScreen(values, x, y, view)) return true;
  return m_pEyeGroup->GetPlotCoordinateByScreen(values, x, y, view);
}

bool EyeDiagramCurveMediator::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                    const IPlotRefreshContext& view,
                                                    bool allowOutside) const {
  // allowOutside reaches the Cartesian group first, so if that group accepts a point outside its
  // area, the eye group is not asked.
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(view))
    if (full->GetPlotCoordinateText(texts, x, y, view, allowOutside)) return true;
  return m_pEyeGroup->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}

int EyeDiagramCurveMediator::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  names.clear();
  std::vector<AString> texts;
  // No view is passed in, so the Cartesian group gives the names whenever it exists, even if a
  // view hides it.
  if (m_pCartesianGroup)
    m_pCartesianGroup->GetCoordinateNames(texts);
  else
    m_pEyeGroup->GetCoordinateNames(texts);
  for (AString& text : texts) names.push_back(CartesianCoordinateName{std::move(text), 1});
  return static_cast<int>(names.size());
}

int EyeDiagramCurveMediator::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                          long curveDrawingID) const {
  // Emptied first, so that a curve in neither group leaves an empty list beside the result 0.
  indices.clear();
  if (m_pCartesianGroup && m_pCartesianGroup->GetCurveDrawing(curveDrawingID) != nullptr)
    return m_pCartesianGroup->GetCoordinateIndicesForCurve(indices, curveDrawingID);
  if (m_pEyeGroup->GetCurveDrawing(curveDrawingID) != nullptr)
    return m_pEyeGroup->GetCoordinateIndicesForCurve(indices, curveDrawingID);
  return 0;
}

long EyeDiagramCurveMediator::GetSubViewIDAtScreen(int x, int y,
                                                   const IPlotRefreshContext& view) const {
  if (CartesianCurveGroup* full = GetCartesianGroupShownIn(view)) {
    const long id = full->GetSubViewIDAtScreen(x, y, view);
    // The invalid id means the point lies in no sub-view of the Cartesian group, so the eye group
    // is asked next.
    if (id != id::invalidID) return id;
  }
  return m_pEyeGroup->GetSubViewIDAtScreen(x, y, view);
}

int EyeDiagramCurveMediator::GetCoordinateFormats(std::vector<AString>& out, long subViewID) const {
  out.clear();
  // Goes by sub-view id and not by a view, so a hidden Cartesian group still answers for its own
  // id.
  if (m_pCartesianGroup && m_pCartesianGroup->GetSubViewID() == subViewID)
    return m_pCartesianGroup->GetCoordinateFormats(out, subViewID);
  if (m_pEyeGroup->GetSubViewID() == subViewID)
    return m_pEyeGroup->GetCoordinateFormats(out, subViewID);
  return 0;
}

// --- ICartesianAxisGridController

template <class Setting>
void EyeDiagramCurveMediator::ForEachAxisController(Setting&& setting) {
  // The casts give both groups the same interface, so one callable serves either. It may run
  // twice, so it must not move from or use up what it captures.
  setting(static_cast<ICartesianAxisGridController&>(*m_pEyeGroup));
  if (m_pCartesianGroup) setting(static_cast<ICartesianAxisGridController&>(*m_pCartesianGroup));
}

void EyeDiagramCurveMediator::SetAxisTitle(CartesianAxisType axis, const AString& title,
                                           bool refresh) {
  // An empty title is ignored, so it cannot be used to clear the titles the groups have.
  if (title.IsEmpty()) return;
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisTitle(axis, title, refresh); });
}

// Accepted without effect: neither group is told of a change of scale.
void EyeDiagramCurveMediator::SetAxisScale(CartesianAxisType, ECartesianAxisScale, bool) {}

void EyeDiagramCurveMediator::SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format,
                                                  bool refresh) {
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisNumberFormat(axis, format, refresh); });
}

void EyeDiagramCurveMediator::SetAxisAutoUnits(CartesianAxisType axis, bool refresh) {
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisAutoUnits(axis, refresh); });
}

void EyeDiagramCurveMediator::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                           bool refresh) {
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisUnits(axis, unit, refresh); });
}

void EyeDiagramCurveMediator::SetAxisNumberFormatFields(CartesianAxisType axis, int width,
                                                        int precision, bool refresh) {
  ForEachAxisController([&](ICartesianAxisGridController& c) {
    c.SetAxisNumberFormatFields(axis, width, precision, refresh);
  });
}

void EyeDiagramCurveMediator::SetAxisAutoRange(CartesianAxisType axis, bool refresh) {
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisAutoRange(axis, refresh); });
}

void EyeDiagramCurveMediator::SetAxisRange(CartesianAxisType axis, double, double, bool) {
  // Neither group receives the range; the request is only refused through PlotUtils when there is
  // a document. Returning to the automatic range, by contrast, is passed to both groups.
  if (const IPlotDoc* doc = GetPlotDoc()) PlotUtils::RefuseHostAxisRange(*doc, axis);
}

void EyeDiagramCurveMediator::SetXAxisViewWindow(EViewWindowMode mode, double width) {
  // The view window belongs to the Cartesian x axis, so the call does nothing on a plot without
  // that group.
  if (m_pCartesianGroup) m_pCartesianGroup->SetXAxisViewWindow(mode, width);
}

void EyeDiagramCurveMediator::SetAxisDivisions(CartesianAxisType axis, long first, long second) {
  ForEachAxisController(
      [&](ICartesianAxisGridController& c) { c.SetAxisDivisions(axis, first, second); });
}

// --- GroupCurveDrawingMapper

std::vector<GroupCurveDrawingMapper::DefinedGroup> EyeDiagramCurveMediator::GetDefinedGroups()
    const {
  // The keys are those IsItemValid compares with a marker's curve definition, so the two must stay
  // in step. The Cartesian group comes first, as in GetGroupOfCurve.
  std::vector<DefinedGroup> groups;
  if (m_pCartesianGroup) groups.push_back({kCartesianSubViewKey, m_pCartesianGroup.get()});
  groups.push_back({kEyeSubViewKey, m_pEyeGroup.get()});
  return groups;
}
