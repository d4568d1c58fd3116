#include "plot/PlotDoc.h"

// The document's lifetime and views: construction and destruction, the owner, the views and
// the drawings they show, and the document's saved state.
#include <algorithm>
#include <memory>
#include <vector>

#include "document/CPlotCoordinateBar.h"
#include "engine/BasicDrawingStats.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "kxscene/toolbar/Editor3DFactory.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxscene/view/CView3D.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CRect.h"
#include "mfc/wnd/CView.h"
#include "plot/BasePlotView.h"
#include "plot/BasicUIFSM.h"
#include "plot/ICartesianPlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRenderCustomizer.h"
#include "plot/IPlotView.h"
#include "plot/IPlotViewDefaults.h"
#include "plot/PlotDisplayDataManager.h"
#include "properties/CMiscPlotProperty.h"
#include "properties/CPlotPropertyServerManager.h"
#include "win32/WinAccel.h"
#include "win32/WinResource.h"
#include "win32/WinWindow.h"

namespace {
constexpr UINT kPlotAcceleratorID = 45532;
constexpr UINT kViewControlID = 999;

// Whether the host's view defaults keep the drawing out of views: the legend when the legend
// is not shown, the header when the header is not shown.
bool HiddenByViewDefaults(const IDrawing3D* drawing, bool legendShown, bool headerShown) {
  auto* plotDrawing = dynamic_cast<const IPlotDrawing*>(drawing);
  if (!plotDrawing || (legendShown && headerShown)) return false;
  BasicDrawingStats stats;
  stats.CollectStats({plotDrawing});
  return (!legendShown && stats.m_pLegend) || (!headerShown && stats.m_pPlotHeader);
}
}  // namespace

// --- Construction and destruction

PlotDoc::PlotDoc(IPlotOwner* owner, const IPlotViewDefaults* viewDefaults,
                 const IPlotRenderCustomizer* customizer)
    : PlotDocPlotWrapperV2Impl(static_cast<IPlotDoc&>(*this)),
      m_pIPlotOwner(owner),
      m_pPlotViewDefaults(viewDefaults),
      m_pRenderCustomizer(customizer) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  m_plotPropertyServerManager = std::make_unique<CPlotPropertyServerManager>(*this);
  m_pDataMgr = owner ? owner->GetDisplayDataManager() : nullptr;
  if (!m_pDataMgr) {
    m_ownedDataMgr = std::make_unique<PlotDisplayDataManager>(owner, nullptr);
    m_pDataMgr = m_ownedDataMgr.get();
  }
  m_pMiscPlotProperty = std::make_unique<CMiscPlotProperty>(this);
  CreateAccelerators();
}

// The library's base keys first, then the module's own; a key bound in both resolves as the
// library binds it.
void PlotDoc::CreateAccelerators() {
  HACCEL hBaseAccel = Editor3DFactory::LoadBaseAccelerator();
  KX_ASSERT(hBaseAccel);
  HACCEL hPlotAccel = LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(kPlotAcceleratorID));
  KX_ASSERT(hPlotAccel);
  const int nBase = hBaseAccel ? CopyAcceleratorTableA(hBaseAccel, nullptr, 0) : 0;
  const int nPlot = hPlotAccel ? CopyAcceleratorTableA(hPlotAccel, nullptr, 0) : 0;
  std::vector<ACCEL> entries(static_cast<size_t>(nBase + nPlot));
  if (nBase > 0) CopyAcceleratorTableA(hBaseAccel, entries.data(), nBase);
  if (nPlot > 0) CopyAcceleratorTableA(hPlotAccel, entries.data() + nBase, nPlot);
  m_hAccel = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
  KX_ASSERT(m_hAccel);
  if (hBaseAccel) DestroyAcceleratorTable(hBaseAccel);
  if (hPlotAccel) DestroyAcceleratorTable(hPlotAccel);
}

PlotDoc::~PlotDoc() {
  // The traces and the plot kind's drawings go while the views still keep their layout places
  // (taking a drawing off lays the view out again). A plot that was never initialised was
  // never managed.
  DeleteAllTraces(false);
  const std::vector<IPlotDoc*> managed = m_pDataMgr->GetManagedPlotDocs();
  if (std::find(managed.begin(), managed.end(), this) != managed.end())
    m_pDataMgr->StopManagerPlotDoc(*this);
  UnInitialize();
  // Then the views' attribute stores, which live in the data manager's attribute manager:
  // views that outlive the document (their windows go later) drop them now.
  std::list<BasePlotView*> views;
  GetAllViewsForEdit(views);
  for (BasePlotView* view : views) view->ReleaseViewAttributes();
  if (m_plotPropertyServerManager) m_plotPropertyServerManager->UnregisterFromPropertyWindow();
  // A data manager borrowed from the owner stays with the owner.
  m_pDataMgr = nullptr;
  m_ownedDataMgr.reset();
  if (m_plotPropertyServerManager) m_plotPropertyServerManager->CleanUp();
  m_plotPropertyServerManager.reset();

  // Only a document counted among the bar's users gives its use back, once.
  if (m_bCoordinateBarUser) {
    m_bCoordinateBarUser = false;
    if (--m_nCoordinateBarUser == 0) {
      m_pCoordinateBar.reset();
    } else if (m_pCoordinateBar) {
      m_pCoordinateBar->Reset();
    }
  } else if (m_pCoordinateBar) {
    m_pCoordinateBar->Reset();
  }

  m_pMiscPlotProperty.reset();
  if (m_hAccel) DestroyAcceleratorTable(m_hAccel);
  m_hAccel = nullptr;
}

// --- Owner, data manager and interfaces

void PlotDoc::SetPlotOwner(IPlotOwner* owner) {
  KX_ASSERT(owner);
  KX_ASSERT(m_pIPlotOwner == 0);
  if (owner != m_pIPlotOwner) {
    m_pIPlotOwner = owner;
    m_pDataMgr->SetIPlotOwner(owner);
  }
}

IPlotOwner* PlotDoc::GetPlotOwner() const {
  KX_ASSERT(m_pIPlotOwner);
  return m_pIPlotOwner;
}

void PlotDoc::PostDisplayManagerCreationInit() {
  if (!KX_ASSERT(m_pDataMgr)) return;
  m_pDataMgr->StartManagingPlotDoc(*this);
}

void* PlotDoc::DoGetInterface(const VelmarTypeInfo& type) {
  if (type == VelmarTypeInfo(typeid(IPlotWrapperDigitalExtension*)))
    return static_cast<IPlotWrapperDigitalExtension*>(this);
  return nullptr;
}

const DigitalHeirarchyMgr* PlotDoc::GetDigitalMgr() const {
  return PlotDocPlotWrapperV2Impl::GetDigitalMgr();
}

double PlotDoc::GetGlobalPlotScaleFactor() const {
  if (!m_pRenderCustomizer) return 1.0;
  return std::min(m_pRenderCustomizer->GetGlobalPlotScaleFactor(), 1.0);
}

// --- Views

void PlotDoc::GetPlotViews(std::list<IPlotView*>& out) const {
  out.clear();
  for (CView* view : GetViews())
    if (auto* plotView = dynamic_cast<IPlotView*>(view)) out.push_back(plotView);
}

bool PlotDoc::DoCreateDisplayView(CWnd* parent, int plotType, CString, const io::CBlock* saved,
                                  const CRect* restoreDim) {
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  const PlotKindMakers* kind = FindPlotKind(plotType);
  // Held here until its window exists; from then on the window deletes itself when destroyed.
  std::unique_ptr<CView> view(kind ? kind->makeView(*this) : nullptr);
  if (!view) {
    // A plot without a view is no success.
    KX_ASSERT(!ACHAR("Unimplemented plot type"));
    return false;
  }
  if (auto* plotView = dynamic_cast<IPlotView*>(view.get())) plotView->ReadViewInfo(saved);

  CRect rect(0, 0, 100, 100);
  if (restoreDim) {
    const CRect* pRestoreDim = restoreDim;
    KX_ASSERT(pRestoreDim->top == 0 && pRestoreDim->left == 0);
    rect = *restoreDim;
  }
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    rect, parent, kViewControlID)) {
    return false;  // never shown, so it goes with the holder
  }
  CView* shown = view.release();
  AddView(shown);
  shown->OnInitialUpdate();
  if (auto* sink = dynamic_cast<IDrawing3DSink*>(shown)) {
    AddAllDrawingsTo(sink);
    AddAllColorKeysTo(sink);
  }
  return true;
}

void PlotDoc::DoMoveWindow(RECT* rect, int repaint) {
  if (!rect) return;
  const std::vector<CView*>& views = GetViews();
  const size_t numViews = views.size();
  KX_ASSERT(numViews <= 1);
  if (numViews == 0) return;
  views.front()->MoveWindow(static_cast<int>(rect->left), static_cast<int>(rect->top),
                            static_cast<int>(rect->right - rect->left),
                            static_cast<int>(rect->bottom - rect->top), repaint);
}

void PlotDoc::SetActive(bool active) {
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->SetActive(active);
}

const IPlotDisplayDataManager& PlotDoc::GetDataModel() const { return *m_pDataMgr; }

IPlotDisplayDataManager& PlotDoc::GetDataModel() { return *m_pDataMgr; }

bool PlotDoc::IsActiveView(IPlotView* view) { return view && view->GetStateFlag(); }

CView3D* PlotDoc::Get3DViewFromActiveView(CView* view) {
  CWnd* wnd = view;
  while (wnd) {
    if (auto* view3D = dynamic_cast<BasicDocBased3DView*>(wnd)) return view3D;
    wnd = wnd->GetWindow(GW_CHILD);
  }
  return nullptr;
}

void PlotDoc::DoRefreshViews() { RefreshAllViews(false, false); }

void PlotDoc::RefreshAllViews(bool allManagedDocs, bool erase) const {
  if (allManagedDocs && m_pDataMgr) {
    m_pDataMgr->RefreshAllManagedDocs();
    return;
  }
  for (CView* view : GetViews()) view->Invalidate(erase ? TRUE : FALSE);
}

void PlotDoc::InvalidateLayoutInAllViews(const std::list<const IPlotDrawing*>& drawings,
                                         bool allManagedDocs, bool repaint) const {
  if (allManagedDocs && m_pDataMgr) {
    m_pDataMgr->InvalidateLayoutInAllManagedDocs(drawings, repaint);
    return;
  }
  // Each view lays the listed drawings out again one by one, or the whole view when its layout
  // manager finds that they move other drawings.
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->InvalidateLayoutOf(drawings, repaint);
}

void PlotDoc::InvalidateLayoutInAllViews(bool allManagedDocs, bool repaint) const {
  if (allManagedDocs && m_pDataMgr) {
    m_pDataMgr->InvalidateLayoutInAllManagedDocs(repaint);
    return;
  }
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->InvalidateLayout(repaint);
}

const BasePlotView* PlotDoc::GetActiveView(bool fallBackToFirst) const {
  return const_cast<PlotDoc*>(this)->GetActiveViewForEdit(fallBackToFirst);
}

BasePlotView* PlotDoc::GetActiveViewForEdit(bool fallBackToFirst) {
  std::list<BasePlotView*> views;
  GetAllViewsForEdit(views);
  for (BasePlotView* view : views)
    if (view->GetStateFlag()) return view;
  return fallBackToFirst && !views.empty() ? views.front() : nullptr;
}

const BasePlotView* PlotDoc::GetView(long viewID) const {
  return const_cast<PlotDoc*>(this)->GetViewForEdit(viewID);
}

BasePlotView* PlotDoc::GetViewForEdit(long viewID) {
  std::list<BasePlotView*> views;
  GetAllViewsForEdit(views);
  for (BasePlotView* view : views)
    if (view->GetViewID() == viewID) return view;
  return nullptr;
}

void PlotDoc::GetAllViews(std::list<const BasePlotView*>& out) const {
  out.clear();
  for (CView* view : GetViews())
    if (auto* plotView = dynamic_cast<const BasePlotView*>(view)) out.push_back(plotView);
}

void PlotDoc::GetAllViewsForEdit(std::list<BasePlotView*>& out) {
  out.clear();
  for (CView* view : GetViews())
    if (auto* plotView = dynamic_cast<BasePlotView*>(view)) out.push_back(plotView);
}

// The host's "fit the X axis": each Cartesian view fits its X window to what its view window
// mode shows (the whole X range without one); views of other kinds have no X window.
void PlotDoc::DoFitXInView() {
  std::list<BasePlotView*> views;
  GetAllViewsForEdit(views);
  for (BasePlotView* view : views)
    if (auto* cartesian = dynamic_cast<ICartesianPlotView*>(view)) cartesian->FitXInView();
}

// --- Saved document state

void PlotDoc::SaveWrapperInfo(io::CBlock& block) const {
  std::list<IPlotView*> allViews;
  GetPlotViews(allViews);
  if (allViews.empty()) return;
  KX_ASSERT(allViews.size() == 1);
  IPlotView* view = allViews.front();
  // What is saved is what the view shows: a layout that a command (an undo or a redo among
  // them) left to the next paint is brought up to date first, so that no entry goes missing,
  // and each sub-view has the controller (the camera) its first paint would make, so that a
  // plot saves the same bytes painted or not.
  view->UpdateLayout(false);
  if (auto* plotView = dynamic_cast<BasePlotView*>(view)) plotView->MakeSubViewControllers();
  view->WriteViewInfo(block);

  std::list<const IDrawing3D*> shown;
  if (CView3D* view3D = view->GetView3D()) view3D->GetVisibleDrawings(shown);
  io::CBlock wrapperDoc(L"WrapperDoc");
  io::CBlock_func hidden(L"HiddenDrawings");
  for (const IDrawing3D* drawing : m_drawings) {
    auto* plotDrawing = dynamic_cast<const IPlotDrawing*>(drawing);
    if (plotDrawing && std::find(shown.begin(), shown.end(), drawing) == shown.end())
      hidden << io::CBlock_value(plotDrawing->GetDrawingID());
  }
  wrapperDoc << hidden;
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->WriteDisplayTypeBlock(wrapperDoc);
  WriteHostAxes(wrapperDoc);
  block << wrapperDoc;
}

void PlotDoc::DoInitWrapperDoc(const io::CBlock* saved) {
  if (!saved) return;
  m_bHiddenDrawingsRestored = false;
  m_hiddenDrawingIDs.clear();
  io::CBlock wrapperDoc(L"WrapperDoc");
  *saved >> wrapperDoc;
  if (!saved->Found()) {
    saved->ResetFound();
    return;
  }
  io::CBlock_func hidden(L"HiddenDrawings");
  wrapperDoc >> hidden;
  if (wrapperDoc.Found()) {
    m_bHiddenDrawingsRestored = true;
    for (size_t i = 0; i < hidden.Size(); ++i) {
      long id = id::invalidID;
      hidden >> id;
      if (id != id::invalidID) m_hiddenDrawingIDs.insert(id);
    }
  }
  wrapperDoc.ResetFound();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->ReadDisplayTypeBlock(wrapperDoc);
}

// --- Drawing sink

bool PlotDoc::AddDrawObject(const IDrawing3D* drawing, bool refresh) {
  return AddDrawObject2(drawing, refresh, true);
}

bool PlotDoc::AddDrawObject(const std::list<const IDrawing3D*>& drawings, bool refresh) {
  return AddDrawObject2(drawings, refresh, true);
}

bool PlotDoc::AddDrawObject2(const IDrawing3D* drawing, bool refresh, bool addToViews) {
  return AddDrawObject2(std::list<const IDrawing3D*>{drawing}, refresh, addToViews);
}

bool PlotDoc::AddDrawObject2(const std::list<const IDrawing3D*>& drawings, bool refresh,
                             bool addToViews) {
  m_drawings.insert(m_drawings.end(), drawings.begin(), drawings.end());
  std::list<const IDrawing3D*> toShow = drawings;
  if (m_bHiddenDrawingsRestored) {
    toShow.remove_if([this](const IDrawing3D* d) {
      auto* pd = dynamic_cast<const IPlotDrawing*>(d);
      return pd && m_hiddenDrawingIDs.count(pd->GetDrawingID()) > 0;
    });
  } else if (m_pPlotViewDefaults) {
    // Only the first legend or header of the list is held back.
    const bool legendShown = m_pPlotViewDefaults->IsLegendShown();
    const bool headerShown = m_pPlotViewDefaults->IsHeaderShown();
    auto first = std::find_if(toShow.begin(), toShow.end(), [&](const IDrawing3D* d) {
      return HiddenByViewDefaults(d, legendShown, headerShown);
    });
    if (first != toShow.end()) toShow.erase(first);
  }
  if (addToViews && !toShow.empty()) {
    for (CView* view : GetViews()) {
      if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
        bool bStatus = sink->AddDrawObject(toShow, refresh);
        KX_ASSERT(bStatus);
      }
    }
  }
  return true;
}

void PlotDoc::EndBusyInteractions() {
  for (CView* view : GetViews()) {
    auto* plotView = dynamic_cast<BasePlotView*>(view);
    auto* machine = plotView ? dynamic_cast<BasicUIFSM*>(&plotView->GetUIFSM()) : nullptr;
    if (!machine) continue;
    if (machine->IsBusy()) plotView->ResetInteraction();
    machine->ForgetSnappedDrawings();
  }
}

bool PlotDoc::RemoveDrawObject(const IDrawing3D* drawing, bool refresh) {
  // The drawing is about to go: an interaction may still hold it (a dragged x-marker).
  EndBusyInteractions();
  m_drawings.remove(drawing);
  bool wasSelected = false;
  if (auto* pd = dynamic_cast<const IPlotDrawing*>(drawing)) {
    wasSelected = m_selection.erase(pd) > 0;
    m_selectionOrder.remove(pd);
    m_highlightContext.Remove(pd);
  }
  for (CView* view : GetViews()) {
    if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
      bool bStatus = sink->RemoveDrawObject(drawing, refresh);
      KX_ASSERT(bStatus);
    }
  }
  if (wasSelected) OnSelectionChanged();
  return true;
}

bool PlotDoc::RemoveAllDrawObjects(bool refresh) {
  EndBusyInteractions();
  m_drawings.clear();
  ClearSelectionList();
  m_highlightContext.Clear();
  for (CView* view : GetViews()) {
    if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
      bool bStatus = sink->RemoveAllDrawObjects(refresh);
      KX_ASSERT(bStatus);
    }
  }
  return true;
}

bool PlotDoc::ReplaceDrawObject(const IDrawing3D* oldDrawing, const IDrawing3D* newDrawing,
                                bool refresh) {
  if (oldDrawing != newDrawing) {
    RemoveDrawObject(oldDrawing, false);
    AddDrawObject(newDrawing, refresh);
  }
  return true;
}

bool PlotDoc::AddColorKey(IColorKey* key) {
  Basic3DDoc::AddColorKey(key);
  return true;
}

bool PlotDoc::RemoveColorKey(IColorKey* key) {
  Basic3DDoc::RemoveColorKey(key);
  return true;
}

void PlotDoc::AddAllDrawingsTo(IDrawing3DSink* sink) {
  if (!sink) return;
  if (m_bHiddenDrawingsRestored) {
    std::list<const IDrawing3D*> shown;
    for (const IDrawing3D* d : m_drawings) {
      auto* pd = dynamic_cast<const IPlotDrawing*>(d);
      if (pd && !m_hiddenDrawingIDs.count(pd->GetDrawingID())) shown.push_back(d);
    }
    sink->AddDrawObject(shown, true);
    return;
  }
  const IDisplayTypeManager* mgr = GetDisplayMgr();
  const bool legendShown = !m_pPlotViewDefaults || m_pPlotViewDefaults->IsLegendShown();
  const bool headerShown = !m_pPlotViewDefaults || m_pPlotViewDefaults->IsHeaderShown();
  for (const IDrawing3D* d : m_drawings) {
    if (HiddenByViewDefaults(d, legendShown, headerShown)) continue;
    auto* pd = dynamic_cast<const IPlotDrawing*>(d);
    if (pd && mgr && !mgr->ShowDrawingInViews(*pd)) continue;
    sink->AddDrawObject(d, true);
  }
}

void PlotDoc::AddAllColorKeysTo(IDrawing3DSink* sink) {
  if (!sink) return;
  std::vector<IColorKey*> keys;
  GetAllColorKeys(keys);
  for (IColorKey* key : keys) sink->AddColorKey(key);
}

void PlotDoc::GetAllDrawings(std::vector<INamedDrawing3D*>& out) {
  out.clear();
  for (const IDrawing3D* d : m_drawings)
    if (auto* named = dynamic_cast<const INamedDrawing3D*>(d))
      out.push_back(const_cast<INamedDrawing3D*>(named));
}
