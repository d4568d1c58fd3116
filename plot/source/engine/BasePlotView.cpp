// The plot view's life, saved block, layout, provider lists, probing, snapping, drawing and
// coordinate mapping. Input and commands: BasePlotViewInput.cpp; menus, image copy and
// visibility: BasePlotViewMenus.cpp.
#include "plot/BasePlotView.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "datamodel/SavedNumberExchange.h"
#include "engine/BasicDrawingStats.h"
#include "engine/CurveVisibilityHelper.h"
#include "engine/ViewStateMachines.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/names/IIDServer.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IPropertyRefresh.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxscene/view/IVelContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/wnd/CFrameWnd.h"
#include "plot/BaseCurveMediator.h"
#include "plot/BaseLayoutManager.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IHighlightManager.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/IPlotDrawingSorter.h"
#include "plot/IPlotInPlaceEditing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IProbeHitProvider.h"
#include "plot/ISelectionManager.h"
#include "plot/IUIFSM.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"

IMPLEMENT_DYNAMIC(BasePlotView, BasicDocBased3DView)

namespace {

using viewport_math::kLogicalExtent;
// The change-record flag that asks views to sort and rebuild their drawing lists.
constexpr unsigned long kViewDrawingsChanged = 0x400;

// x scaled by num / den: the product in integers, the quotient in double, truncated.
int Scale(long value, long num, long den) {
  // The cast cuts towards zero on both sides: 7 * 3 / 2 gives 10 and -7 * 3 / 2 gives -10.
  return static_cast<int>(static_cast<double>(value * num) / static_cast<double>(den));
}

// A point, or one coordinate with the other taken as 0, through one of the view's conversions
// of both coordinates.
using PairConversion = void (BasePlotView::*)(const IDraw3DDevice*, int&, int&) const;

// The conversions take int references, which cannot bind to the members of a CPoint, so the point
// goes through two local ints and is built again.
void ConvertPoint(const BasePlotView& view, PairConversion convert, const IDraw3DDevice* dev,
                  CPoint& point) {
  int x = point.x, y = point.y;
  (view.*convert)(dev, x, y);
  point = CPoint(x, y);
}

// Passing 0 for y is right only for conversions that treat the two coordinates apart, as
// LogicalToScreen and ScreenToLogical do.
void ConvertX(const BasePlotView& view, PairConversion convert, const IDraw3DDevice* dev, int& x) {
  int y = 0;
  (view.*convert)(dev, x, y);
}

void ConvertY(const BasePlotView& view, PairConversion convert, const IDraw3DDevice* dev, int& y) {
  int x = 0;
  (view.*convert)(dev, x, y);
}

// Null for a drawing that is no plot drawing, and for null itself. The drawing lists hold const
// pointers while layout and drawing need to change the objects, hence the const_cast.
IPlotDrawing* AsPlotDrawing(const IDrawing3D* drawing) {
  return const_cast<IPlotDrawing*>(dynamic_cast<const IPlotDrawing*>(drawing));
}

// Keeps the order of the list, which matters to the callers: the provider lists are built in this
// order and probing depends on it.
std::list<IPlotDrawing*> PlotDrawingsOf(const std::list<const IDrawing3D*>& drawings) {
  std::list<IPlotDrawing*> out;
  for (const IDrawing3D* drawing : drawings)
    if (IPlotDrawing* plot = AsPlotDrawing(drawing)) out.push_back(plot);
  return out;
}

std::list<const IPlotDrawing*> AsConst(const std::list<IPlotDrawing*>& drawings) {
  return {drawings.begin(), drawings.end()};
}

IPlotSubViewRenderController* AsPlot(ISubViewRenderController* svrc) {
  return dynamic_cast<IPlotSubViewRenderController*>(svrc);
}

const IPlotSubViewRenderController* AsPlot(const ISubViewRenderController* svrc) {
  return dynamic_cast<const IPlotSubViewRenderController*>(svrc);
}

CameraSettingsRequest Limits(float x0, float x1, float y0, float y1, float z0, float z1) {
  CameraSettingsRequest r;
  r.x0 = x0;
  r.x1 = x1;
  r.y0 = y0;
  r.y1 = y1;
  r.z0 = z0;
  r.z1 = z1;
  return r;
}

}  // namespace

// --- Construction and destruction

BasePlotView::BasePlotView(IPlotDoc& doc)
    : CView3DContext(this), m_doc(doc), m_viewID(id::invalidID) {}

// The state machine goes first: it was made with a reference to this view, so the attributes and
// lists are still there while it is torn down.
BasePlotView::~BasePlotView() {
  m_pUIFSM.reset();
  // The view's per-view attributes live exactly as long as the view.
  ReleaseViewAttributes();
  m_probeProviders.clear();
  m_snapEngines.clear();
  m_visibleDrawings.clear();
  m_relayout.clear();
}

// MakeStateMachine must have made a machine before this or GetUIController is called; there is no
// test for null.
IUIFSM& BasePlotView::GetUIFSM() { return *m_pUIFSM; }

IUIInteractor& BasePlotView::GetUIController() { return *m_pUIFSM; }

void BasePlotView::MakeStateMachine(IPlotDoc& doc) {
  auto make = ViewStateMachines::Installed().makeMachine;
  KX_ASSERT(make && "The interaction subsystem installs the views' state machine");
  if (make) m_pUIFSM = make(*this, doc.GetSelectionManager(), doc.GetDisplayTypeManager(), this);
}

// Dropping the server after its attributes are deleted makes a second call do nothing.
void BasePlotView::ReleaseViewAttributes() {
  if (m_pViewAttrServer) m_pViewAttrServer->DeleteViewAttribs();
  m_pViewAttrServer.reset();
}

void* BasePlotView::GetInterface(const std::type_info&) { return nullptr; }

IView3DContext* BasePlotView::GetView3DContext() { return static_cast<IPlotRefreshContext*>(this); }

// --- The view block

void BasePlotView::ReadViewInfo(const io::CBlock* block) {
  // An invalid id marks a view that has not been read yet. A second read would give the view
  // another id while its attributes are stored under the first, so it is refused.
  if (!KX_ASSERT(m_viewID == id::invalidID)) {
    KX_ASSERT(!"View is already constructed fully!!");
    return;
  }
  // The id as saved: none for a new plot, "?" for a view block that holds no id.
  std::optional<io::CBlock_value> saved;
  long savedID = id::invalidID;
  if (block) {
    io::CBlock wrapperView(L"WrapperView");
    *block >> wrapperView;
    if (block->Found()) {
      io::CBlock_func idItem(L"ID");
      wrapperView >> idItem;
      // Three cases come out of this. Without a wrapper block, saved stays empty and the view
      // counts as new. With a wrapper but no usable ID item, saved is "?" and the id invalid.
      // Otherwise both hold what was read.
      const io::CBlock_item* first = wrapperView.Found() ? idItem.Item(0) : nullptr;
      const io::CBlock_named_value* value = first != nullptr ? first->AsValue() : nullptr;
      saved = value != nullptr ? value->GetBlockValue() : io::CBlock_value(AString(L"?"));
      if (value != nullptr) idItem >> savedID;
      // A value that could not be read as a number must not leave a half-read id behind, so it
      // counts as no id.
      if (value == nullptr || !idItem.Found()) savedID = id::invalidID;
    }
    block->ResetFound();
  }
  // The id is fixed before anything else is settled, because the stores, the cameras and the
  // attribute server below are all addressed by it.
  m_viewID = ReadViewID(saved.has_value(), savedID);
  // Nothing is posted for a new plot, where saved is empty. If the block held 12 but the stores
  // agreed on 15, the message shows 12 as read and 15 as taken.
  if (saved && m_viewID != savedID)
    PostSavedValueRepaired(L"ID", *saved, AString::Format(L"%ld", m_viewID));
  // The per-view settings and the cameras read with the plot now name this view.
  m_doc.GetAttributeManager().SettleViewStores(m_viewID, block != nullptr);
  // A new view (no saved block) has no saved cameras to settle.
  if (auto* mediator = block ? dynamic_cast<BaseCurveMediator*>(Mediator()) : nullptr)
    mediator->SettleSavedCameraViews(m_viewID);
  // Fetched after SettleViewStores, so that the stores already carry the id the server is asked
  // for.
  m_pViewAttrServer = m_doc.GetDataModel().GetViewAttrServer(m_viewID);
  KX_ASSERT(m_pViewAttrServer);
}

long BasePlotView::ReadViewID(bool read, long savedID) const {
  if (!read) return m_doc.GetDocIDServer().GetNewID();
  // The saved id, each per-view store and each camera read with the plot name the view: the
  // id most of them name holds, the saved id on a tie. An id another object of the plot has,
  // or one never handed out, names no view.
  const IPlotDisplayDataManager& model = m_doc.GetDataModel();
  // The map is ordered by id, which makes the outcome of a tie repeatable from one load to the
  // next.
  std::map<long, int> named;
  // An id that fails the test gets no entry at all, so it cannot win however often it is named.
  auto name = [&](long id) {
    if (model.IsUnclaimedViewID(id)) ++named[id];
  };
  name(savedID);
  for (long id : m_doc.GetAttributeManager().GetUnsettledViewIDs()) name(id);
  if (const auto* mediator = dynamic_cast<const BaseCurveMediator*>(Mediator()))
    for (long id : mediator->GetSavedCameraViewIDs()) name(id);
  long agreed = id::invalidID;
  int most = 0;
  for (const auto& [id, count] : named) {
    // With 5 saved and named once, and 7 named twice, 7 wins. With 7 and the saved 9 named twice
    // each, 7 is taken first and 9 then replaces it, being the saved id. In a tie without the
    // saved id the smallest id stays, since a later one needs a higher count.
    if (count > most || (count == most && id == savedID)) {
      agreed = id;
      most = count;
    }
  }
  // When no usable id was named, the view gets a new one just as a new plot does.
  return agreed != id::invalidID ? agreed : m_doc.GetDocIDServer().GetNewID();
}

// The names and the nesting must match what ReadViewInfo looks for; a change to one needs the same
// change to the other, or saved views lose their id.
void BasePlotView::WriteViewInfo(io::CBlock& block) const {
  io::CBlock wrapperView(L"WrapperView");
  io::CBlock_func idItem(L"ID");
  idItem << io::CBlock_value(m_viewID);
  wrapperView << idItem;
  block << wrapperView;
}

// --- Initial update, activation

void BasePlotView::OnInitialUpdate() {
  // The base class and the camera are set up once, while a repeated call still goes on to lay the
  // view out afresh.
  if (!m_bInitialUpdateDone) {
    BasicDocBased3DView::OnInitialUpdate();
    SetNeedLights(false);
    SetProjectionTypeToOrtho();
    // The eye is on the z axis and looks at the origin with y up, so the plot's x-y plane faces
    // the viewer.
    const double eye[3] = {0, 0, 100};
    const double target[3] = {0, 0, 0};
    const double up[3] = {0, 1, 0};
    SetLookAt(eye, target, up);
    m_bInitialUpdateDone = true;
  }
  // UpdateLayout does a full layout only when the layout manager is out of step, so the layout is
  // invalidated first.
  InvalidateLayout(true);
  UpdateLayout(false);
}

void BasePlotView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  BasicDocBased3DView::OnActivateView(activate, activated, deactivated);
  IPlotOwner* owner = m_doc.GetPlotOwner();
  if (IPlotInPlaceEditing* editing = owner ? owner->GetInPlaceEditing() : nullptr) {
    if (activate) {
      // Moving from one plot view to another does not end in-place editing: the deactivation is
      // passed on only when the view taking over is null or no plot view.
      editing->OnViewActivated();
    } else if (!activated || !dynamic_cast<BasePlotView*>(activated)) {
      editing->OnViewDeactivated();
    }
  }
  if (owner) {
    if (activate) {
      owner->OnViewActivated();
    } else {
      owner->OnViewDeactivated();
      m_doc.ResetCoordinateBar();
    }
  }
  SetActive(activate == 1);
}

void BasePlotView::SetActive(bool active) {
  if (active) {
    // FALSE keeps the frame from notifying the view of the activation, which would lead back into
    // OnActivateView and from there to here.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this, FALSE);
  }
  m_bActive = active;
}

// Input is fed to the state machine as if the user had made it: a key, then the change to
// selection mode, then a mouse move to a point outside the client area. The repaint comes last so
// that it shows the state reached after all three.
void BasePlotView::ResetInteraction() {
  IUIFSM& fsm = GetUIFSM();
  fsm.OnKeyDown(27, 0);
  fsm.SetSelectionMode();
  fsm.OnMouseMove(-1, -1);
  if (GetSafeHwnd()) Invalidate(TRUE);
}

// --- Layout

bool BasePlotView::IsLayoutValid() const { return DoGetLayoutManager().IsSynchronized(); }

// A derived view has to supply only the overload that is not const; this one borrows it and hands
// the result back as const.
const IPlotDrawingLayoutManager& BasePlotView::DoGetLayoutManager() const {
  return const_cast<BasePlotView*>(this)->DoGetLayoutManager();
}

std::list<IPlotDrawing*> BasePlotView::VisiblePlotDrawings() const {
  std::list<const IDrawing3D*> shown;
  GetVisibleDrawingList(shown);
  return PlotDrawingsOf(shown);
}

namespace {

// After a layout the sub-views may draw other pixel columns than their curves were reduced on.
void TellCurveGroupsOfLayout(ICurveMediator* curves, const IPlotRefreshContext& view) {
  // Also ends here when there are no curves to tell, as the cast of a null mediator gives null.
  auto* mediator = dynamic_cast<BaseCurveMediator*>(curves);
  if (mediator == nullptr) return;
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups) group->OnViewLayoutChanged(view);
}

}  // namespace

// Brings the layout up to date in one of two ways. If the manager is out of step, everything
// visible is laid out again; otherwise only the drawings waiting in m_relayout are placed in the
// layout that stands. With neither due, only the floating tables are settled. Without a window
// nothing happens and the waiting drawings go on waiting. The bool argument has no effect here.
void BasePlotView::UpdateLayout(bool) {
  IDraw3DDevice* device = GetSafeHwnd() ? CView3D::GetScreenDevice() : nullptr;
  if (!device) return;
  IPlotDrawingLayoutManager& layout = DoGetLayoutManager();
  if (!layout.IsSynchronized()) {
    layout.Invalidate();
    const std::list<IPlotDrawing*> drawings = VisiblePlotDrawings();
    // The sub-views and curve groups are told only after ApplyLayout, when the new places are in
    // force; a layout that failed changes nothing for them.
    if (layout.Layout(device, drawings)) {
      layout.ApplyLayout(device, drawings);
      NotifyOnSubviewScreenLayoutChange();
      TellCurveGroupsOfLayout(Mediator(), *this);
    }
    // A full layout takes in every visible drawing, so none has to wait for a layout of its own
    // any more.
    m_relayout.clear();
  } else if (!m_relayout.empty()) {
    layout.ApplyLayout(device, m_relayout);
    m_relayout.clear();
    TellCurveGroupsOfLayout(Mediator(), *this);
  }
  // At every paint, from what the plot shows now: a table that grew, or a marker label that
  // moved, without a new layout gets the place a fresh layout would give it.
  if (BaseLayoutManager* tables = layout.GetFloatingTableLayout();
      tables && layout.IsSynchronized())
    tables->SettleFloatingTables(device, VisiblePlotDrawings());
}

// Makes sure that each curve group's sub-view has a controller for this view. Several groups may
// name the same sub-view; the provider is then asked again for the same id.
void BasePlotView::MakeSubViewControllers() {
  auto* mediator = dynamic_cast<BaseCurveMediator*>(Mediator());
  auto* provider = dynamic_cast<IViewSubViewProvider*>(m_doc.GetDisplayTypeManager());
  if (mediator == nullptr || provider == nullptr) return;
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  for (const ICurveGroup* group : groups)
    provider->GetOrCreateSubViewController(*this, group->GetSubViewID());
}

// Only marks the layout as out of step. The work is done by the next UpdateLayout, which RefreshTo
// calls at each paint, so several calls in a row cost one layout.
void BasePlotView::InvalidateLayout(bool repaint) {
  DoGetLayoutManager().Invalidate();
  if (repaint && GetSafeHwnd()) Invalidate(TRUE);
}

void BasePlotView::InvalidateLayoutOf(const std::list<const IPlotDrawing*>& drawings,
                                      bool repaint) {
  std::list<IPlotDrawing*> changed;
  for (const IPlotDrawing* drawing : drawings)
    if (drawing) changed.push_back(const_cast<IPlotDrawing*>(drawing));
  IPlotDrawingLayoutManager& layout = DoGetLayoutManager();
  layout.OnDrawingsChanged(changed);
  // Asked after OnDrawingsChanged, because the manager may have given up the whole layout in
  // answer. A full layout is then due anyway and no drawing needs to wait.
  if (layout.IsSynchronized()) {
    const std::list<IPlotDrawing*> shown = VisiblePlotDrawings();
    // For A, A and B with B hidden, A is added once and B not at all: the waiting list is searched
    // again on each pass and so finds the first A.
    for (IPlotDrawing* drawing : changed) {
      const bool isShown = std::find(shown.begin(), shown.end(), drawing) != shown.end();
      const bool waits =
          std::find(m_relayout.begin(), m_relayout.end(), drawing) != m_relayout.end();
      if (isShown && !waits) m_relayout.push_back(drawing);
    }
  }
  if (repaint && GetSafeHwnd()) Invalidate(TRUE);
}

void BasePlotView::NotifyDesktop() {
  IDesktop* desktop = GetGlobalIDesktop();
  if (IPropertyRefresh* refresh = desktop ? desktop->GetPropertyRefresh() : nullptr)
    refresh->RefreshProperties(const_cast<IPropOwner*>(&m_doc.GetPropOwner()));
}

// Redoes the part of the layout that depends on the kind of plot, as after a camera change,
// without a full layout. A layout that is not valid is left alone, since the next UpdateLayout
// does all of it.
void BasePlotView::RelayoutDrawings(bool repaint) {
  if (!m_bInitialUpdateDone || !IsLayoutValid()) return;
  IDraw3DDevice* device = GetSafeHwnd() ? CView3D::GetScreenDevice() : nullptr;
  if (!device) return;
  DoGetLayoutManager().ApplyKindLayout(device, VisiblePlotDrawings());
  NotifyDesktop();
  if (repaint) Invalidate(TRUE);
}

// Tells the layout manager that the contents changed. Unlike InvalidateLayoutOf it puts nothing
// into m_relayout. The header is looked for among the visible drawings, so a hidden one is not
// brought along.
void BasePlotView::RefreshDrawings(const std::list<const IPlotDrawing*>& drawings, bool repaint) {
  const std::list<IPlotDrawing*> shown = VisiblePlotDrawings();
  BasicDrawingStats stats;
  stats.CollectStats(AsConst(shown));
  // The header comes along (it may show what changed), once: it may be among the drawings.
  std::list<IPlotDrawing*> changed;
  for (const IPlotDrawing* drawing : drawings)
    changed.push_back(const_cast<IPlotDrawing*>(drawing));
  const IPlotDrawing* header = stats.m_pPlotHeader;
  if (header && std::find(drawings.begin(), drawings.end(), header) == drawings.end())
    changed.push_front(const_cast<IPlotDrawing*>(header));
  DoGetLayoutManager().OnDrawingsChanged(changed);
  if (repaint && GetSafeHwnd()) Invalidate(TRUE);
}

void BasePlotView::RefreshDrawing(const IPlotDrawing* drawing, bool repaint) {
  RefreshDrawings({drawing}, repaint);
}

void BasePlotView::SortDrawings(const IDrawing3D* drawing, bool refresh) {
  TriggerDrawingSorting(drawing);
  if (refresh) RefreshView();
}

// --- Drawing lists

void BasePlotView::RebuildProviderLists(const std::list<IPlotDrawing*>& drawings) {
  // All three containers are rebuilt together from one list: ForgetDrawings relies on the map to
  // know what the two lists hold. The drawings must already be sorted, because the lists take over
  // their order.
  m_probeProviders.clear();
  m_snapEngines.clear();
  m_providersOf.clear();
  for (IPlotDrawing* drawing : drawings) {
    IProbeHitProvider* provider = drawing->GetProbeHitProvider();
    // Only the provider added last is compared, so neighbours that share one enter it once.
    // Drawings with providers P, P, Q, P give P, Q, P, which keeps the place of each in the
    // drawing order.
    if (provider && (m_probeProviders.empty() || m_probeProviders.back() != provider))
      m_probeProviders.push_back(provider);
    IPlotSnapEngine* engine = drawing->GetSnapEngine();
    if (engine && (m_snapEngines.empty() || m_snapEngines.back() != engine))
      m_snapEngines.push_back(engine);
    m_providersOf[drawing] = {provider, engine};
  }
}

void BasePlotView::ForgetDrawings(const std::list<IPlotDrawing*>& removed) {
  // The providers were noted when the lists were built, so a drawing on its way out is not
  // asked again; a provider shared with a drawing still shown stays.
  for (IPlotDrawing* drawing : removed) {
    // Done before the map is searched: a drawing added a moment ago may be waiting for its layout
    // without having an entry there.
    m_relayout.remove(drawing);
    const auto it = m_providersOf.find(drawing);
    if (it == m_providersOf.end()) continue;
    const auto [provider, engine] = it->second;
    // The entry has to go before stillUsed looks through the map, or the removed drawing would
    // count as a user of its own provider.
    m_providersOf.erase(it);
    // The pointer to member picks the provider or the snap engine of each pair, so one search
    // serves both.
    const auto stillUsed = [&](auto member, const void* p) {
      return std::any_of(m_providersOf.begin(), m_providersOf.end(),
                         [&](const auto& entry) { return entry.second.*member == p; });
    };
    // list::remove takes out all entries of the provider, including the repeated ones that
    // RebuildProviderLists can leave.
    if (provider && !stillUsed(&Providers::first, provider)) m_probeProviders.remove(provider);
    if (engine && !stillUsed(&Providers::second, engine)) m_snapEngines.remove(engine);
  }
}

void BasePlotView::OnDrawingListChanged(const std::list<const IDrawing3D*>& addedDrawings,
                                        const std::list<const IDrawing3D*>& removedDrawings) {
  const std::list<IPlotDrawing*> added = PlotDrawingsOf(addedDrawings);
  const std::list<IPlotDrawing*> removed = PlotDrawingsOf(removedDrawings);
  // New drawings wait here for their place. If a full layout comes first, it covers them and
  // empties the list.
  m_relayout.insert(m_relayout.end(), added.begin(), added.end());
  if (added.empty() && removed.empty()) return;

  // A removed drawing leaves every list at once, whatever happens to the rest: a stale list
  // must not keep a drawing the view no longer shows.
  ForgetDrawings(removed);

  std::list<const IPlotDrawing*> changed = AsConst(added);
  changed.insert(changed.end(), removed.begin(), removed.end());
  BasicDrawingStats stats;
  stats.CollectStats(changed);
  // Added and removed drawings are judged together: one drawing of another kind among them makes
  // this false.
  const bool onlyCurves = stats.m_curves.size() == changed.size();
  IPlotDrawingLayoutManager& layout = DoGetLayoutManager();
  // For curves alone, or when a rebuild is already due, sorting and the provider lists are put off
  // until SynchronizeDrawings, so a run of many curve changes pays for them once. Clearing the
  // flag is what makes that call do its work.
  if (onlyCurves || !m_bCacheCurveDataIsValid) {
    layout.ResetKindLayout();
    m_bCacheCurveDataIsValid = false;
  } else {
    // Sorting comes before RebuildProviderLists, which copies the order of the visible drawings.
    TriggerDrawingSorting(nullptr);
    layout.OnDrawingsChanged(added);
    layout.OnDrawingsChanged(removed);
    RebuildProviderLists(VisiblePlotDrawings());
  }

  std::list<const IDrawing3D*> visible;
  GetVisibleDrawings(visible);
  // This copy is what IsDrawingVisibleInView searches, so it is refreshed in both cases above,
  // even when the sorting was put off.
  m_visibleDrawings = {visible.begin(), visible.end()};
  // A drawing that left the view must not stay selected: SortDrawingList takes the front drawing
  // from the selection.
  if (!removed.empty()) m_doc.GetSelectionManager().RemoveFromSelection(AsConst(removed));
  RefreshModelessDialogs();
}

void BasePlotView::SortDrawingList(std::list<const IDrawing3D*>& drawings,
                                   const IDrawing3D* drawing) {
  std::list<const IPlotDrawing*> plot;
  std::list<const IDrawing3D*> others;
  for (const IDrawing3D* d : drawings) {
    // The drawings are split because the sorter knows plot drawings only. The others keep their
    // order among themselves and are put ahead of all plot drawings at the end.
    if (auto* p = dynamic_cast<const IPlotDrawing*>(d))
      plot.push_back(p);
    else
      others.push_back(d);
  }
  // Without a drawing just selected, the one selected last stays in front, and nothing once
  // the selection is empty: the order depends on what the plot holds and shows selected only.
  const IPlotDrawing* front = dynamic_cast<const IPlotDrawing*>(drawing);
  if (!front) {
    std::list<const IPlotDrawing*> selection;
    if (m_doc.GetSelectionManager().GetCurrentSelection(selection) > 0) front = selection.back();
  }
  m_doc.GetDrawingSorter().SortDrawings(plot, front);
  drawings = std::move(others);
  drawings.insert(drawings.end(), plot.begin(), plot.end());
}

// Makes up for what OnDrawingListChanged put off. The order counts: sort, copy that order into the
// provider lists, then lay out. The flag is set last and makes further calls return at once.
// Without a window UpdateLayout does nothing, but the layout stays invalid and is done at a later
// paint.
void BasePlotView::SynchronizeDrawings() {
  if (m_bCacheCurveDataIsValid) return;
  TriggerDrawingSorting(nullptr);
  RebuildProviderLists(VisiblePlotDrawings());
  DoGetLayoutManager().Invalidate();
  UpdateLayout(false);
  m_bCacheCurveDataIsValid = true;
}

void BasePlotView::UpdateForCommand(IVelmarCommand* command) {
  if (!command) return;
  IPlotOwner* owner = m_doc.GetPlotOwner();
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return;
  const long ownerID = m_doc.GetDataModel().GetOwnerID();
  // Only the one bit counts: flags of 0x401 pass, while 0x3ff has it clear and leaves the view as
  // it is.
  if ((record->GetOwnerChangeFlags(ownerID).to_ulong() & kViewDrawingsChanged) == 0) return;
  // The layout is only invalidated here, so probes get no answer until the next UpdateLayout has
  // run.
  DoGetLayoutManager().Invalidate();
  TriggerDrawingSorting(nullptr);
  RebuildProviderLists(VisiblePlotDrawings());
}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> BasePlotView::ProbeHit(int x, int y) {
  // Without a valid layout the geometry has no settled place, so the answer is no hit instead of
  // one from an old position.
  if (!IsLayoutValid()) return nullptr;
  // Drawings waiting to be laid out again are probed where they now are.
  if (!m_relayout.empty()) UpdateLayout(false);
  KX_ASSERT(m_bCacheCurveDataIsValid);
  // The color key covers what lies beneath it: a point on it is not passed to the providers.
  if (GetColorKeyHit(CPoint(x, y))) return nullptr;
  CScreen3DDevice* device = GetSafeHwnd() ? GetScreen3DDevice() : nullptr;
  if (!device) return nullptr;
  // What is drawn over the others answers first: the providers are in drawing order, so the
  // grid and the axes, drawn first, answer only where nothing drawn over them does.
  for (auto it = m_probeProviders.rbegin(); it != m_probeProviders.rend(); ++it) {
    if (auto hit = (*it)->ProbeForScreen(x, y, device, *this)) return hit;
  }
  return nullptr;
}

std::unique_ptr<IPlotProbeHit> BasePlotView::ProbeTableHit(int x, int y) {
  if (!IsLayoutValid()) return nullptr;
  CScreen3DDevice* device = GetSafeHwnd() ? GetScreen3DDevice() : nullptr;
  if (!device) return nullptr;
  for (IProbeHitProvider* provider : m_probeProviders) {
    // A provider knows nothing of its drawings here, so the map is searched for a table drawing
    // that uses it. Providers without one are skipped and cannot hide a table by answering first.
    // Unlike in ProbeHit, the list is walked from the front.
    const bool ofTable = std::any_of(
        m_providersOf.begin(), m_providersOf.end(),
        [&](const auto& e) { return e.second.first == provider && IsTableDrawing(*e.first); });
    if (!ofTable) continue;
    if (auto hit = provider->ProbeForScreen(x, y, device, *this)) return hit;
  }
  return nullptr;
}

CPlotSnappedData BasePlotView::Snap(int x, int y, IPlotRefreshContext& context) {
  if (!IsLayoutValid()) return CPlotSnappedData();
  if (!m_relayout.empty()) UpdateLayout(false);
  KX_ASSERT(m_bCacheCurveDataIsValid);
  const int mode = GetSnapMode(CPoint(x, y));
  CPlotSnappedData last;
  bool found = false;
  // Asks the engines in drawing order and stops at the first answer of the wanted kind. The answer
  // stays in last, which therefore holds what the engine asked last gave, whether or not it
  // matched.
  const auto ask = [&](int kind) {
    for (IPlotSnapEngine* engine : m_snapEngines) {
      last = engine->Snap(x, y, context);
      if (last.m_kind == kind) return true;
    }
    return false;
  };
  // A marker wins over curve data when the mode allows both. For curve data all engines are first
  // asked for a data point and only then for a position on a curve, so a data point of a later
  // curve beats a mere position on an earlier one.
  if (mode & kSnapToMarkers) found = ask(CPlotSnappedData::kMarker);
  if (!found && (mode & kSnapToCurveData))
    found = ask(CPlotSnappedData::kCurveDataPoint) || ask(CPlotSnappedData::kCurvePosition);
  // The coordinate bar shows values of a curve, so a match that names no curve leaves it
  // unchanged.
  if (found && last.m_pCurveDrawing) {
    m_doc.SetValueToCoordinateBar(last.m_values, last.m_pCurveDrawing->GetDrawingID(),
                                  m_doc.GetPlotCoordinate());
  }
  return last;
}

void BasePlotView::GetDependentDrawings(std::list<IPlotDrawing*>& result,
                                        const std::list<IPlotDrawing*>& drawings,
                                        const std::list<IPlotDrawing*>& allDrawings, bool showing) {
  const ICurveManager* pCurveMgr = m_doc.GetCurveManager();
  if (!KX_ASSERT(pCurveMgr)) return;
  std::list<IPlotDrawing*> found;
  // For showing, the helper also gets what this view displays at the moment; for hiding, the
  // curves and drawings are enough.
  if (showing) {
    std::set<const IPlotDrawing*> visible;
    for (const IPlotDrawing* drawing : allDrawings)
      if (IsDrawingVisibleInView(drawing)) visible.insert(drawing);
    found = CurveVisibilityHelper::GetMarkersToShow(*pCurveMgr, drawings, allDrawings, visible);
  } else {
    found = CurveVisibilityHelper::GetMarkersToHide(*pCurveMgr, drawings, allDrawings);
  }
  // Moves the found markers to the end of the caller's list; what was already in it stays.
  result.splice(result.end(), found);
}

// --- Drawing

bool BasePlotView::RefreshTo(IDraw3DDevice* device) {
  // The layout must be settled before the base class draws, since the drawings are painted at the
  // places it gives them.
  UpdateLayout(false);
  const bool drawn = CView3D::RefreshTo(device);
  if (drawn) {
    const CDrawingHighlightContext& highlighted =
        m_doc.GetHighlightManager().GetHighlightDrawingContext();
    // Highlights go over the finished picture, and only if there is one. Passing false keeps them
    // out of the front buffer.
    if (!highlighted.GetItems().empty()) DrawHighlightsOn(highlighted, false);
  }
  return drawn;
}

bool BasePlotView::Refresh2D(IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  // With nothing to draw on there is nothing that could fail, so this counts as success.
  if (!df) return true;
  VKIRenderContext context(df);
  // Vector output is left without alpha blending. The context is a local of this function so that
  // it is still in place while the base class draws.
  if (device->GetDeviceType() != IDraw3DDevice::kVectorDevice)
    context.Set_AlphaBlendedTransparency(true);
  return CView3D::Refresh2D(device);
}

// Paints straight into the front buffer, on the picture already shown, so no new paint of the view
// is needed.
void BasePlotView::DrawHighlights(const CDrawingHighlightContext& highlighted) {
  DrawHighlightsOn(highlighted, true);
}

void BasePlotView::DrawHighlightsOn(const CDrawingHighlightContext& highlighted, bool frontBuffer) {
  if (highlighted.GetItems().empty()) return;
  DrawHighlightsTo(GetSafeHwnd() ? CView3D::GetScreenDevice() : nullptr, highlighted, frontBuffer);
}

void BasePlotView::DrawHighlightsTo(IDraw3DDevice* device,
                                    const CDrawingHighlightContext& highlighted, bool frontBuffer) {
  if (highlighted.GetItems().empty()) return;
  if (!device || !device->GetDrawFun()) return;
  device->MakeCurrent();
  if (frontBuffer) device->BeginFrontBufferDrawing();
  {
    // The inner block ends the context, and with it these drawing modes, before front-buffer
    // drawing is ended below.
    VKIRenderContext context(device->GetDrawFun());
    // In XOR mode, painting the same highlight a second time brings the old pixels back, so a
    // highlight can be taken away without drawing the plot again. This needs both passes to paint
    // exactly alike.
    context.Set_XORDrawMode(true);
    context.Set_ZBuffering(false);
    context.Set_ZBufferWriting(false);
    if (frontBuffer) context.Set_FrontBufferDrawing(true);
    IPlotRefreshContext* self = this;
    // By drawing id, not by where the drawings live, so that every run paints the same.
    std::vector<IPlotDrawing*> drawings;
    for (const auto& [drawing, info] : highlighted.GetItems())
      if (drawing) drawings.push_back(const_cast<IPlotDrawing*>(drawing));
    std::stable_sort(drawings.begin(), drawings.end(), [](IPlotDrawing* a, IPlotDrawing* b) {
      return a->GetDrawingID() < b->GetDrawingID();
    });
    for (IPlotDrawing* plot : drawings) {
      ISubViewRenderController* svrc = plot->GetSubViewController(self);
      // The variable is not read, but it must have a name: a temporary would end at the semicolon,
      // and the sub-view's setup would be gone before DrawHighlighted runs. It ends with each
      // pass, so the next drawing starts from its own sub-view.
      std::unique_ptr<IVelContext> setup(svrc ? svrc->SetupDrawFun(device) : nullptr);
      plot->DrawHighlighted(device, self, 0);
    }
    // A loop of its own, so that item highlights come after all drawing highlights and without any
    // sub-view setup in force.
    for (IPlotDrawing* plot : drawings) plot->DrawItemHighlight(device, self, 0);
  }
  // The drawings and sub-view setups ran in between, so the device is made current again before
  // its front-buffer drawing is ended.
  device->MakeCurrent();
  if (frontBuffer) device->EndFrontBufferDrawing();
}

// --- Coordinate mapping

CRect BasePlotView::GetViewClientRect() const {
  // Without a window the rectangle is empty. The scaling functions see the zero size and leave
  // their coordinates alone.
  CRect rect(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&rect);
  return rect;
}

// The device's own size comes first, so that output to a device of another size than the window is
// mapped to that device. If the device is null, or a size is refused or left at -1, the window's
// client area is used.
CRect BasePlotView::DeviceRect(const IDraw3DDevice* dev) const {
  long w = -1, h = -1;
  if (dev && dev->GetDeviceSize(w, h) && w != -1 && h != -1) return CRect(0, 0, w, h);
  return GetViewClientRect();
}

// The logical range 0 to kLogicalExtent is spread over the device. In a device 500 wide, x equal
// to kLogicalExtent gives 500, one past the last pixel column, and 0 stays 0.
void BasePlotView::LogicalToScreen(const IDraw3DDevice* dev, int& x, int& y) const {
  const CRect r = DeviceRect(dev);
  const long w = r.Width(), h = r.Height();
  // Both coordinates stay unscaled if either side is too small, so a caller cannot tell from the
  // result that no mapping took place.
  if (w <= 1 || h <= 1) return;
  x = Scale(x, w, kLogicalExtent);
  y = Scale(y, h, kLogicalExtent);
}

void BasePlotView::LogicalToScreenPoint(const IDraw3DDevice* dev, CPoint& point) const {
  ConvertPoint(*this, &BasePlotView::LogicalToScreen, dev, point);
}

// Scales the edges directly instead of going through LogicalToScreen, so a side of one pixel is
// still scaled here; only a side of zero leaves the rectangle as it was.
void BasePlotView::LogicalToScreenRect(const IDraw3DDevice* dev, CRect& rect) const {
  const CRect r = DeviceRect(dev);
  const long w = r.Width(), h = r.Height();
  if (w == 0 || h == 0) return;
  const long e = kLogicalExtent;
  rect.left = Scale(rect.left, w, e);
  rect.right = Scale(rect.right, w, e);
  rect.top = Scale(rect.top, h, e);
  rect.bottom = Scale(rect.bottom, h, e);
}

void BasePlotView::LogicalToScreenX(const IDraw3DDevice* dev, int& x) const {
  ConvertX(*this, &BasePlotView::LogicalToScreen, dev, x);
}

void BasePlotView::LogicalToScreenY(const IDraw3DDevice* dev, int& y) const {
  ConvertY(*this, &BasePlotView::LogicalToScreen, dev, y);
}

// The reverse of LogicalToScreen, with the same limit on the size, which also keeps the division
// from meeting a zero. Both directions cut off the fraction, so a pixel taken to logical units and
// back can come out lower than it was.
void BasePlotView::ScreenToLogical(const IDraw3DDevice* dev, int& x, int& y) const {
  const CRect r = DeviceRect(dev);
  const long w = r.Width(), h = r.Height();
  if (w < 2 || h < 2) return;
  const long e = kLogicalExtent;
  x = Scale(x, e, w);
  y = Scale(y, e, h);
}

void BasePlotView::ScreenToLogicalPoint(const IDraw3DDevice* dev, CPoint& point) const {
  ConvertPoint(*this, &BasePlotView::ScreenToLogical, dev, point);
}

// The two corners go through the point conversion, so a view with a side under two pixels leaves
// the rectangle unchanged. Inverted edges stay inverted, as nothing is normalized.
void BasePlotView::ScreenToLogicalRect(const IDraw3DDevice* dev, CRect& rect) const {
  int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  ScreenToLogical(dev, l, t);
  ScreenToLogical(dev, r, b);
  rect = CRect(l, t, r, b);
}

void BasePlotView::ScreenToLogicalX(const IDraw3DDevice* dev, int& x) const {
  ConvertX(*this, &BasePlotView::ScreenToLogical, dev, x);
}

void BasePlotView::ScreenToLogicalY(const IDraw3DDevice* dev, int& y) const {
  ConvertY(*this, &BasePlotView::ScreenToLogical, dev, y);
}

// Screen and device pixels differ only in where y starts, at the top or at the bottom, so x is
// left as it is.
void BasePlotView::ScreenToDevice(const IDraw3DDevice* dev, int&, int& y) const {
  ScreenToDeviceY(dev, y);
}

// Each edge keeps its name. With a height of 400, top 10 and bottom 60 become 390 and 340, so top
// is the larger number in device pixels and Height() turns negative for a normal rectangle.
void BasePlotView::ScreenToDeviceRect(const IDraw3DDevice* dev, CRect& rect) const {
  const CRect devRect = DeviceRect(dev);
  const long h = devRect.Height();
  rect.top = h - rect.top;
  rect.bottom = h - rect.bottom;
  // A rectangle a window too small left inverted (empty) stays empty.
}

void BasePlotView::ScreenToDeviceX(const IDraw3DDevice*, int&) const {}

// With a height of 400, y 0 becomes 400 and 400 becomes 0, while 450 becomes -50.
void BasePlotView::ScreenToDeviceY(const IDraw3DDevice* dev, int& y) const {
  // A point below the view (the mouse moved out of it) flips as a point right of it does: it
  // lies outside the device, where nothing is found.
  y = static_cast<int>(DeviceRect(dev).Height() - y);
}

void BasePlotView::DeviceToScreen(const IDraw3DDevice* dev, int&, int& y) const {
  DeviceToScreenY(dev, y);
}

// The same flip as ScreenToDeviceRect, which undoes itself: with a height of 400, top 390 and
// bottom 340 return to 10 and 60.
void BasePlotView::DeviceToScreenRect(const IDraw3DDevice* dev, CRect& rect) const {
  const long h = DeviceRect(dev).Height();
  rect.top = h - rect.top;
  rect.bottom = h - rect.bottom;
  // A rectangle a window too small left inverted (empty) stays empty.
}

void BasePlotView::DeviceToScreenX(const IDraw3DDevice*, int&) const {}

void BasePlotView::DeviceToScreenY(const IDraw3DDevice* dev, int& y) const {
  y = static_cast<int>(DeviceRect(dev).Height() - y);
}

// For callers that know the view has a window. Without one this asserts and returns null.
CScreen3DDevice* BasePlotView::GetScreenDevice() const {
  auto* self = const_cast<BasePlotView*>(this);
  CScreen3DDevice* pScrnDevice = GetSafeHwnd() ? self->GetScreen3DDevice() : nullptr;
  KX_ASSERT(pScrnDevice);
  return pScrnDevice;
}

// Answers from the set that OnDrawingListChanged keeps, so a null drawing or one not in that set
// counts as not visible.
bool BasePlotView::IsDrawingVisibleInView(const IDrawing3D* drawing) const {
  return drawing && m_visibleDrawings.count(drawing) > 0;
}

// --- Cameras: the curve mediator owns them

ICurveMediator* BasePlotView::Mediator() const {
  // Looked up anew on each call and null when the document has no curve manager, so each caller
  // tests the result before using it.
  ICurveManager* curves = m_doc.GetCurveManagerForEdit();
  return curves ? curves->GetCurveContainerForEdit() : nullptr;
}

bool BasePlotView::IsInInteractiveDrag(const ISubViewRenderController* svrc) const {
  const IPlotSubViewRenderController* c = AsPlot(svrc);
  ICurveMediator* mediator = Mediator();
  return c && mediator && mediator->IsInInteractiveDrag(*c, *this);
}

// The layout follows the cameras: fitting moves the limits, so the kind's layout is redone
// afterwards.
void BasePlotView::FitAllSubViews() {
  if (ICurveMediator* mediator = Mediator()) mediator->FitAllSubViews(*this);
  RelayoutDrawings(true);
}

void BasePlotView::SetCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                             const std::list<ISubViewRenderController*>& svrcs, bool applyX,
                             bool applyY, bool applyZ) {
  SetCameraSettings(x0, x1, y0, y1, z0, z1, svrcs, true, true, 0, applyX, applyY, applyZ);
}

// Takes over the limits that a drawing context now has, as the camera of one sub-view. With
// noNotice both the notice and the new layout are held back.
void BasePlotView::SetCameraFromDrawFun(vgl_DrawFun* df, bool noNotice,
                                        ISubViewRenderController* svrc) {
  if (!df) return;
  // These limits, 0 to 1 on each axis, are only starting values for the call below to replace.
  double l[6] = {0, 1, 0, 1, 0, 1};
  core_vki::GetProjectionLimits(df, l[0], l[1], l[2], l[3], l[4], l[5]);
  ICurveMediator* mediator = Mediator();
  IPlotSubViewRenderController* c = AsPlot(svrc);
  if (mediator && c) {
    CameraSettingsRequest request =
        Limits(static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2]),
               static_cast<float>(l[3]), static_cast<float>(l[4]), static_cast<float>(l[5]));
    request.controllers = {c};
    request.viewContext = this;
    request.noNotice = noNotice;
    request.keepUnselectedAxes = true;
    request.applyX = request.applyY = request.applyZ = true;
    mediator->SetCameraSettings(request);
  }
  if (!noNotice) RelayoutDrawings(true);
}

void BasePlotView::SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                                    ISubViewRenderController* svrc, bool applyX, bool applyY,
                                    bool applyZ) {
  SetSubViewCameraSettings(x0, x1, y0, y1, z0, z1, svrc, true, true, 0, applyX, applyY, applyZ);
}

void BasePlotView::BeginInteractiveDrag(ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (IPlotSubViewRenderController* c = AsPlot(svrc); c && mediator)
    mediator->BeginInteractiveDrag(*c, *this);
}

// While a drag runs, SetSubViewCameraSettings leaves the layout alone, so it is brought up to date
// here, once the mediator has ended the drag.
void BasePlotView::EndInteractiveDrag(ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (IPlotSubViewRenderController* c = AsPlot(svrc); c && mediator)
    mediator->EndInteractiveDrag(*c, *this);
  RelayoutDrawings(true);
}

// The limits are left untouched if there is no mediator or svrc is not a plot controller, so they
// should hold usable values before the call.
void BasePlotView::GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0,
                                            float& z1, const ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (const IPlotSubViewRenderController* c = AsPlot(svrc); c && mediator)
    mediator->GetInteractiveDragCamera(x0, x1, y0, y1, z0, z1, *c, *this);
}

// One request carries all the controllers, so the mediator sees the change as a whole. Controllers
// of another kind are dropped, and the request is sent even if none is left. There is no test for
// a drag, unlike in SetSubViewCameraSettings.
void BasePlotView::SetCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                     const std::list<ISubViewRenderController*>& svrcs,
                                     bool repaint, bool relayout, int passedOn, bool applyX,
                                     bool applyY, bool applyZ) {
  if (ICurveMediator* mediator = Mediator()) {
    CameraSettingsRequest request = Limits(x0, x1, y0, y1, z0, z1);
    for (ISubViewRenderController* svrc : svrcs)
      if (IPlotSubViewRenderController* c = AsPlot(svrc)) request.controllers.push_back(c);
    request.viewContext = this;
    request.noticeArgument = passedOn;
    request.applyX = applyX;
    request.applyY = applyY;
    request.applyZ = applyZ;
    mediator->SetCameraSettings(request);
  }
  if (relayout) RelayoutDrawings(repaint);
}

// The setting for a single sub-view, also used for each step of a drag. The camera is passed on
// even during a drag, but without a notice and without a new layout, which would be too much work
// for every mouse move; EndInteractiveDrag does the layout at the end.
void BasePlotView::SetSubViewCameraSettings(float x0, float x1, float y0, float y1, float z0,
                                            float z1, ISubViewRenderController* svrc, bool repaint,
                                            bool relayout, int passedOn, bool applyX, bool applyY,
                                            bool applyZ) {
  const bool dragging = IsInInteractiveDrag(svrc);
  ICurveMediator* mediator = Mediator();
  if (IPlotSubViewRenderController* c = AsPlot(svrc); c && mediator) {
    CameraSettingsRequest request = Limits(x0, x1, y0, y1, z0, z1);
    request.controllers = {c};
    request.viewContext = this;
    request.noNotice = dragging;
    request.noticeArgument = passedOn;
    request.keepUnselectedAxes = true;
    request.applyX = applyX;
    request.applyY = applyY;
    request.applyZ = applyZ;
    mediator->SetCameraSettings(request);
  }
  // If no axis is applied, the limits on show have not moved and the layout can stay.
  if (relayout && !dragging && (applyX || applyY || applyZ)) RelayoutDrawings(repaint);
}
