/*
 * Links a horizontal scroller to a plot, keeps the X view window in step with new data and host
 * commands, and passes fits and visual Y scales on to the Cartesian curve groups. Data
 * synchronisation runs in two phases over one sync-data object; the camera is captured before the
 * first phase and moved, if need be, between the two. For scrolling, the caller names a view,
 * which is looked up again in the document for editing before its camera is set.
 * CreateStockSources makes the scroller source, so linking has no effect before it has run.
 */
#include "cartesian/BaseCartesianCurveMediator.h"

#include <list>
#include <utility>
#include <vector>

#include "cartesian/CartesianCamSetting.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "cartesian/CartesianViewWindowPolicy.h"
#include "datamodel/PlotItemNames.h"
#include "engine/ICurveVisualYScalingContext.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/numeric/Tolerance.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"

IHorizontalScrollTarget::~IHorizontalScrollTarget() = default;

// The scroller's thumb area keeps its layout under an id the plot's file names, so that a
// reloaded plot finds its entry again instead of adding one beside it at every save.
BaseCartesianCurveMediator::BaseCartesianCurveMediator(BaseCurveMediator& mediator)
    : m_mediator(mediator),
      m_scrollerLayoutID(
          mediator.GetPlotDoc() != nullptr
              ? mediator.GetPlotDocForEdit()->GetIDForStockSource(kScrollerLayoutItemName)
              : id::invalidID) {}

BaseCartesianCurveMediator::~BaseCartesianCurveMediator() {
  // The source is unlinked while it still exists, because UnlinkDataSource takes it by reference;
  // only then is it destroyed.
  DetachScroller();
  m_pHScrollerDs.reset();
}

// --- Scroller

void BaseCartesianCurveMediator::AttachScroller() {
  // No record of being linked is kept here, so attaching a scroller that is already linked calls
  // LinkDataSource again.
  if (m_pHScrollerDs && m_mediator.GetDisplayTypeManager() != nullptr)
    m_mediator.GetDisplayTypeManager()->LinkDataSource(*m_pHScrollerDs);
}

void BaseCartesianCurveMediator::DetachScroller() {
  if (m_pHScrollerDs && m_mediator.GetDisplayTypeManager() != nullptr)
    m_mediator.GetDisplayTypeManager()->UnlinkDataSource(*m_pHScrollerDs);
}

void BaseCartesianCurveMediator::CreateStockSources() {
  m_mediator.CreateLegendDataSource();
  // A second call asks for the legend source again but keeps the existing scroller source. Without
  // a document there is no id to make the scroller under, so only the legend step is done.
  if (m_pHScrollerDs || m_mediator.GetPlotDoc() == nullptr) return;
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  m_pHScrollerDs = std::make_unique<CartesianHorizScrollerDataSource>(
      doc->GetIDForStockSource(GetCartesianItemName(kScrollerItemKind)));
  const CartesianHorizScrollerRenderAttribute* pCHSRA = nullptr;
  // The render attribute is looked up under the source's id, so the source has to be made first.
  // If the attribute is missing, the source stays but is not linked.
  doc->GetDocAttribServer().GetAttrib(&pCHSRA, m_pHScrollerDs->GetID());
  if (!KX_ASSERT(pCHSRA)) return;
  if (pCHSRA->GetVisibility()) AttachScroller();
}

// --- Synchronisation

void BaseCartesianCurveMediator::RefuseOnePhaseSynchronization() {
  KX_ASSERT(!"DoSynchronizeCurveGroupData should not be called for cartesian based display types");
}

BasePlotView* BaseCartesianCurveMediator::GetAffectedView() {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  if (doc == nullptr) return nullptr;
  // The active view wins; the full list is built only when there is none.
  if (BasePlotView* active = doc->GetActiveViewForEdit(false)) return active;
  std::list<BasePlotView*> views;
  doc->GetAllViewsForEdit(views);
  return views.empty() ? nullptr : views.front();
}

bool BaseCartesianCurveMediator::SynchronizeScrollerAndViewWindow(IVelmarCommand* command) {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  IPlotOwner* owner = doc != nullptr ? doc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  // The result is true on every path, so an early return means that nothing is left to do, not
  // that something failed. Without a record and an owner, neither the change flags nor the edited
  // axes can be read.
  if (record == nullptr || owner == nullptr) return true;
  const long ownerID = owner->GetID();
  if (record->GetOwnerChangeFlags(ownerID).to_ulong() & kScrollerChangedFlag) {
    const CartesianHorizScrollerRenderAttribute* pCHSRA = nullptr;
    // With no scroller source the pointer stays null, so the assertion below reports a change
    // flagged for a scroller that was never made.
    if (m_pHScrollerDs) doc->GetDocAttribServer().GetAttrib(&pCHSRA, m_pHScrollerDs->GetID());
    if (KX_ASSERT(pCHSRA)) {
      if (pCHSRA->GetVisibility())
        AttachScroller();
      else
        DetachScroller();
    }
  }
  // This second half does not depend on the first: a command may change the scroller, the X axis,
  // or both. The scroller step comes first, so a plot without a scroll group still has its
  // scroller linked or unlinked.
  ICartesianCurveGroup* group = GetScrollCurveGroupForEdit();
  if (group == nullptr) return true;
  const CartesianLineAxisDataSource* pHScrollXDs = group->GetAxisSource(AXIS_X);
  if (!KX_ASSERT(pHScrollXDs)) return true;
  std::map<long, IPlotVelmarCommandInfo::AxisChangeFlags> edited;
  record->GetEditedAxesWithFlags(edited, ownerID);
  // Only the X axis of the scroll group counts; edits to other axes leave the camera alone.
  auto it = edited.find(pHScrollXDs->GetID());
  if (it == edited.end()) return true;
  const LineAxisRenderAttribute* pLARA = group->GetAxisAttribute(AXIS_X);
  if (!KX_ASSERT(pLARA)) return true;
  // Either bit of the mask 0xC00 is enough. Axis flags of 0x800 go on to the view, while 0x200
  // shares no bit with the mask and ends here.
  if ((it->second.to_ulong() & kViewWindowFlags) == 0) return true;
  BasePlotView* view = GetAffectedView();
  if (view == nullptr) return true;
  // Mode 0 has no window to apply, so the view goes back to showing everything.
  if (pLARA->GetViewWindowMode() != 0)
    ReapplyViewWindow(*view);
  else
    view->FitAllSubViews();
  return true;
}

void BaseCartesianCurveMediator::ReapplyViewWindow(BasePlotView& view) {
  ICartesianCurveGroup* pHScrollGrp = GetScrollCurveGroupForEdit();
  if (!KX_ASSERT(pHScrollGrp)) return;
  float x0 = 0.0f, x1 = 1.0f;
  // No axis details are passed here, whereas FollowViewWindow passes the ones just gathered by the
  // synchronisation.
  const bool ok = CartesianViewWindowPolicy::ComputeViewWindow(x0, x1, *pHScrollGrp, view, nullptr);
  IPlotSubViewRenderController* controller = pHScrollGrp->GetSubViewRenderController(view);
  float f0 = 0, f1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  // Only y0 and y1 are used from this call; the fit-all X range gives way to the policy's window,
  // and Z is set to 0 to 1 below.
  if (controller != nullptr) controller->GetFitAllCameraSettings(f0, f1, y0, y1, z0, z1);
  // Without a window from the policy or a controller for the view, the camera stays as it was.
  if (!ok || controller == nullptr) return;
  view.SetSubViewCameraSettings(x0, x1, y0, y1, 0.0f, 1.0f, controller, true, true, 0, true, true,
                                false);
}

void BaseCartesianCurveMediator::SynchronizeCartesianGroups(const CartesianSyncOptions& options,
                                                            int /*unused*/) {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  std::list<BasePlotView*> allViews;
  if (doc != nullptr) doc->GetAllViewsForEdit(allViews);
  // Only the first view is captured, moved and laid out again, so the steps below rely on there
  // being at most one.
  KX_ASSERT(allViews.size() <= 1);
  BasePlotView* view = allViews.empty() ? nullptr : allViews.front();
  ICartesianCurveGroup* group = GetScrollCurveGroupForEdit();
  KX_ASSERT(group != nullptr && "pHGrp");
  CartesianCamSetting camSetting;
  const bool withCamera =
      view != nullptr && group != nullptr && group->GetSubViewRenderController(*view) != nullptr;
  // The capture comes before the get phase, so it holds the camera as it stood before the new
  // data. Captured later, it could no longer tell whether the view had been following the window.
  if (withCamera) camSetting.Capture(*group, *view);

  CartesianMediatorSyncData syncData;
  // Both phases are given the option 0, not options.m_option; the overrides can still read that
  // member from the options.
  TwoPhaseSyncGetSyncData(syncData, options, 0);
  if (withCamera) {
    // The group data is keyed by sub-view ID. An entry for the scroll group's sub-view is expected
    // after the get phase; if it is missing, the camera is not moved, but the apply phase still
    // runs.
    auto grpIter = syncData.m_subViewIDGroupSyncData.find(group->GetSubViewID());
    if (KX_ASSERT(grpIter != syncData.m_subViewIDGroupSyncData.end() &&
                  "grpIter != mediatorSyncData.m_subViewIDGroupSyncData.end()"))
      FollowViewWindow(camSetting, *group, *view, grpIter->second);
  }
  // The camera has been moved by now, so the apply phase runs with the new window in place. The
  // legend and the layout follow last, once the new data is applied.
  TwoPhaseSyncApplySyncData(syncData, options, 0);
  m_mediator.RefreshLegend();
  if (view != nullptr) view->RelayoutDrawings(true);
}

void BaseCartesianCurveMediator::FollowViewWindow(const CartesianCamSetting& camSetting,
                                                  ICartesianCurveGroup& group, BasePlotView& view,
                                                  const CartesianGroupSyncData& groupData) {
  // The details slot counts only when its flag says the get phase filled it; otherwise it is
  // treated as absent.
  const CartesianAxisDetails* xDetails =
      groupData.m_bInitializedAxisDet[AXIS_X] ? &groupData.m_axisDetails[AXIS_X] : nullptr;
  float x0 = 0.0f, x1 = 1.0f;
  // The tests run in this order because the policy is asked only with X details and a complete
  // capture. If any of them fails, the view keeps its camera, so a window the user chose by hand
  // is not overridden.
  if (xDetails == nullptr || !camSetting.IsComplete() ||
      !CartesianViewWindowPolicy::ComputeViewWindowIfFollowing(x0, x1, camSetting, group, view,
                                                               xDetails))
    return;
  view.SetSubViewCameraSettings(x0, x1, 0.0f, 1.0f, 0.0f, 1.0f,
                                group.GetSubViewRenderController(view), false, false, 0, true,
                                false, false);
}

// --- Visual Y scaling

bool BaseCartesianCurveMediator::GetVisualYScaleForSource(double& scale,
                                                          const IPlotDataSource& source) const {
  std::vector<ICurveGroup*> groups;
  m_mediator.GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    // The scaling context is keyed by drawing ID, so the source is first turned into the curve
    // that shows it in this group.
    const ICurveDrawing* curve = g->GetCurveDrawingForSource(source.GetID());
    auto* cartesian = dynamic_cast<ICartesianCurveGroup*>(g);
    if (curve == nullptr || cartesian == nullptr) continue;
    const ICurveVisualYScalingContext* ctx = cartesian->GetVisualYScalingContext();
    if (ctx == nullptr) continue;
    // The first Cartesian group that has both the curve and a context decides. The scale is
    // written even when the result is false: a factor of 1.0 gives false, 1.5 gives true. If no
    // group qualifies, the caller's value is left untouched.
    scale = ctx->GetScale(curve->GetDrawingID());
    return !core::IsEqual(scale, 1.0, 1e-14, 1e-14);
  }
  return false;
}

bool BaseCartesianCurveMediator::GetVisualYScale(double& scale, const ICurveDrawing& curve) const {
  std::vector<ICurveGroup*> groups;
  m_mediator.GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups) {
    auto* cartesian = dynamic_cast<ICartesianCurveGroup*>(g);
    const ICurveVisualYScalingContext* ctx =
        cartesian != nullptr ? cartesian->GetVisualYScalingContext() : nullptr;
    if (ctx == nullptr) continue;
    // The caller already holds the curve, so no source lookup is needed; the result follows the
    // same rule as in GetVisualYScaleForSource, with false for a factor of 1 within the tolerance.
    scale = ctx->GetScale(curve.GetDrawingID());
    return !core::IsEqual(scale, 1.0, 1e-14, 1e-14);
  }
  return false;
}

void BaseCartesianCurveMediator::ApplyBestVerticalFit(long viewID) {
  std::vector<ICurveGroup*> groups;
  // Groups that are not Cartesian are passed over, here and in ClearVisualYScales.
  m_mediator.GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups)
    if (auto* cartesian = dynamic_cast<ICartesianCurveGroup*>(g))
      cartesian->BestVerticalFit(static_cast<int>(viewID));
}

void BaseCartesianCurveMediator::ClearVisualYScales() {
  std::vector<ICurveGroup*> groups;
  m_mediator.GetAllCurveGroups(groups);
  for (ICurveGroup* g : groups)
    if (auto* cartesian = dynamic_cast<ICartesianCurveGroup*>(g)) cartesian->ClearVisualYScaling();
}

int BaseCartesianCurveMediator::GetNumUsedYAxes(bool& severalOnOne) const {
  severalOnOne = true;
  return 1;
}

AString BaseCartesianCurveMediator::GetYAxisNameForSource(const ICurveDataSource&) const {
  return AString();
}

std::unique_ptr<IPlotSubViewRenderController> BaseCartesianCurveMediator::CreateSubViewController(
    long subViewID, IPlotView& view) {
  // This is a cross-cast: it succeeds only if the object behind the view interface also implements
  // the refresh context. If it does not, the caller gets null, just as when the mediator makes no
  // controller.
  auto* context = dynamic_cast<IPlotRefreshContext*>(&view);
  if (!KX_ASSERT(context != nullptr && "a plot view is its own refresh context")) return nullptr;
  return CreateSubViewRenderController(subViewID, *context);
}

// --- IHorizontalScrollTarget

IPlotSubViewRenderController* BaseCartesianCurveMediator::GetScrollController(
    const IPlotRefreshContext& view) const {
  ICartesianCurveGroup* group = GetScrollCurveGroup();
  return group != nullptr ? group->GetSubViewRenderController(view) : nullptr;
}

bool BaseCartesianCurveMediator::GetScrollWindow(float& x0, float& x1,
                                                 const IPlotRefreshContext& view) const {
  IPlotSubViewRenderController* controller = GetScrollController(view);
  // On false, x0 and x1 are left as the caller set them.
  if (controller == nullptr) return false;
  float y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  return true;
}

void BaseCartesianCurveMediator::ClampScrollWindow(float& x0, float& x1,
                                                   const IPlotRefreshContext& view) const {
  IPlotSubViewRenderController* controller = GetScrollController(view);
  if (controller == nullptr) return;
  float f0 = 0, f1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  controller->GetFitAllCameraSettings(f0, f1, y0, y1, z0, z1);
  // The width is kept unless it exceeds the fit-all range. With a range of 0 to 1, a window of 0.8
  // to 1.1 keeps its width of 0.3 and becomes 0.7 to 1. A window of -0.2 to 1.5 is cut to a width
  // of 1 and becomes 0 to 1.
  const float w = std::min(f1 - f0, x1 - x0);
  if (f0 > x0) {
    x0 = f0;
    x1 = f0 + w;
  } else if (f1 < x1) {
    x1 = f1;
    x0 = f1 - w;
  }
}

void BaseCartesianCurveMediator::SetScrollWindow(const IPlotRefreshContext& view, float x0,
                                                 float x1, bool clamp) {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  // The caller has only a read-only context, so the editable view is found again through the
  // document by its ID.
  BasePlotView* pView = doc != nullptr ? doc->GetViewForEdit(view.GetViewID()) : nullptr;
  if (!KX_ASSERT(pView)) return;
  // x0 and x1 are copies, so the caller does not see the clamped values; it can get them from
  // ClampScrollWindow.
  if (clamp) ClampScrollWindow(x0, x1, *pView);
  pView->SetSubViewCameraSettings(x0, x1, 0.0f, 1.0f, 0.0f, 1.0f, GetScrollController(*pView), true,
                                  true, 0, true, false, false);
}

void BaseCartesianCurveMediator::BeginScrollDrag(const IPlotRefreshContext& view) {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  BasePlotView* pView = doc != nullptr ? doc->GetViewForEdit(view.GetViewID()) : nullptr;
  if (!KX_ASSERT(pView)) return;
  // The drag is opened on the scroll group's controller in this view, and EndScrollDrag looks the
  // controller up in the same way to close it.
  pView->BeginInteractiveDrag(GetScrollController(*pView));
}

void BaseCartesianCurveMediator::EndScrollDrag(const IPlotRefreshContext& view) {
  IPlotDoc* doc = m_mediator.GetPlotDocForEdit();
  BasePlotView* pView = doc != nullptr ? doc->GetViewForEdit(view.GetViewID()) : nullptr;
  if (!KX_ASSERT(pView)) return;
  pView->EndInteractiveDrag(GetScrollController(*pView));
}

// --- Coordinates of a Cartesian group

bool BaseCartesianCurveMediator::GetScreenYOfZeroIn(const CartesianCurveGroup* group, double& y,
                                                    long curveDrawingID) {
  double x = 0.0, n = 0.0;
  // The X of the origin is fetched but dropped, and y is written only on success, so a caller's
  // default survives a false result.
  if (group == nullptr || !group->GetNormalizedOrigin(x, n, curveDrawingID)) return false;
  y = n;
  return true;
}

int BaseCartesianCurveMediator::GetCoordinateNamesOf(const CartesianCurveGroup* group,
                                                     std::vector<CartesianCoordinateName>& names) {
  // Clearing first means that a null group leaves an empty list to match the result 0, not names
  // from an earlier call.
  names.clear();
  if (group == nullptr) return 0;
  std::vector<AString> texts;
  group->GetCoordinateNames(texts);
  for (AString& text : texts) names.push_back(CartesianCoordinateName{std::move(text), 1});
  return static_cast<int>(names.size());
}
