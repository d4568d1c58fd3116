#include "plot/PlotDoc.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "document/CPlotCoordinateBar.h"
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
#include "mfc/dlg/CDialog.h"
#include "kxcore/message/IMessageManager.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/message/DesktopMessage.h"
#include "mfc/dlg/DDX.h"
#include "mfc/modal/ModalDriver.h"
#include "win32/WinSystem.h"
#include "mfc/core/CRect.h"
#include "mfc/wnd/CView.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRenderCustomizer.h"
#include "plot/IPlotView.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotKinds.h"
#include "plot/CurveDataSource.h"
#include "kxcore/numeric/AComplex.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include <cmath>
#include <complex>
#include "properties/CMiscPlotProperty.h"
#include "properties/CPlotPropertyServerManager.h"
#include "win32/WinAccel.h"
#include "win32/WinResource.h"
#include "win32/WinWindow.h"

CPlotCoordinateBar* PlotDoc::m_pCoordinateBar = nullptr;
unsigned PlotDoc::m_nCoordinateBarUser = 0;

namespace {
constexpr UINT kPlotAcceleratorID = 45532;
constexpr UINT kViewControlID = 999;

// The one highlight context of documents until highlighting is built.
const CDrawingHighlightContext& EmptyHighlightContext() {
  static const CDrawingHighlightContext empty;
  return empty;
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
  m_plotPropertyServerManager = new CPlotPropertyServerManager(*this);
  m_pDataMgr = owner ? owner->GetDisplayDataManager() : nullptr;
  if (!m_pDataMgr) {
    m_bOwnsDataMgr = true;
    m_pDataMgr = new PlotDisplayDataManager(owner, nullptr);
  }
  m_pMiscPlotProperty = new CMiscPlotProperty(this, 0, 0);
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
  DeleteAllTraces(false);
  m_pDataMgr->StopManagerPlotDoc(*this);
  UnInitialize();
  m_plotPropertyServerManager->UnregisterFromPropertyWindow();
  if (m_bOwnsDataMgr) delete m_pDataMgr;
  m_pDataMgr = nullptr;
  m_plotPropertyServerManager->CleanUp();
  delete m_plotPropertyServerManager;
  m_plotPropertyServerManager = nullptr;

  // Only a document counted among the bar's users gives its use back, once.
  if (m_bCoordinateBarUser) {
    m_bCoordinateBarUser = false;
    if (--m_nCoordinateBarUser == 0) {
      delete m_pCoordinateBar;
      m_pCoordinateBar = nullptr;
    } else if (m_pCoordinateBar) {
      m_pCoordinateBar->Reset();
    }
  } else if (m_pCoordinateBar) {
    m_pCoordinateBar->Reset();
  }

  delete m_pMiscPlotProperty;
  m_pMiscPlotProperty = nullptr;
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
  CView* view = kind ? kind->makeView(*this) : nullptr;
  if (!view) {
    // A plot without a view is no success.
    KX_ASSERT(!ACHAR("Unimplemented plot type"));
    return false;
  }
  if (auto* plotView = dynamic_cast<IPlotView*>(view)) plotView->ReadViewInfo(saved);

  CRect rect(0, 0, 100, 100);
  if (restoreDim) {
    const CRect* pRestoreDim = restoreDim;
    KX_ASSERT(pRestoreDim->top == 0 && pRestoreDim->left == 0);
    rect = *restoreDim;
  }
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    rect, parent, kViewControlID)) {
    delete view;  // never shown, so nobody else holds it
    return false;
  }
  AddView(view);
  view->OnInitialUpdate();
  if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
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

bool PlotDoc::IsActiveView(IPlotView* view) { return view && view->GetStateFlag(); }

CView3D* PlotDoc::Get3DViewFromActiveView(CView* view) {
  CWnd* wnd = view;
  while (wnd) {
    if (auto* view3D = dynamic_cast<BasicDocBased3DView*>(wnd)) return view3D;
    wnd = wnd->GetWindow(GW_CHILD);
  }
  return nullptr;
}

// --- Saved document state

void PlotDoc::SaveWrapperInfo(io::CBlock& block) const {
  std::list<IPlotView*> allViews;
  GetPlotViews(allViews);
  if (allViews.empty()) return;
  KX_ASSERT(allViews.size() == 1);
  IPlotView* view = allViews.front();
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

// --- Coordinate bar

void PlotDoc::CreateCoordinateBar(CWnd*) {
  if (!m_pCoordinateBar && GetDisplayMgr()) m_pCoordinateBar = new CPlotCoordinateBar;
  // A document is one user, however often its plot is initialised.
  if (!m_bCoordinateBarUser) {
    m_bCoordinateBarUser = true;
    ++m_nCoordinateBarUser;
  }
}

void PlotDoc::ResetCoordinateBar() {
  if (m_pCoordinateBar) m_pCoordinateBar->Reset();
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

bool PlotDoc::RemoveDrawObject(const IDrawing3D* drawing, bool refresh) {
  m_drawings.remove(drawing);
  bool wasSelected = false;
  if (auto* pd = dynamic_cast<const IPlotDrawing*>(drawing)) {
    wasSelected = m_selection.erase(pd) > 0;
    m_selectionOrder.remove(pd);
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
  m_drawings.clear();
  ClearSelectionList();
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
  for (const IDrawing3D* d : m_drawings) {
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

// --- Selection (the parts that need no display-type manager)

unsigned PlotDoc::GetCurrentSelection(std::list<const IPlotDrawing*>& out) const {
  out = m_selectionOrder;
  return static_cast<unsigned>(out.size());
}

bool PlotDoc::IsDrawingSelected(const IPlotDrawing& drawing) const {
  return m_selection.count(&drawing) > 0;
}

void PlotDoc::ClearSelectionList() {
  const bool wasSelected = !m_selectionOrder.empty();
  m_selection.clear();
  m_selectionOrder.clear();
  if (wasSelected) OnSelectionChanged();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->NotifySelectionChanged(false);
}

void PlotDoc::DeselectAll() {
  ClearSelectionList();
  RefreshAllViews(false, false);
}

// --- Forwarders to the display-type manager

void PlotDoc::LinkDataSource(const IPlotDataSource& source) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr())
    mgr->LinkDataSource(source);
  else
    KX_ASSERT(0);
}

void PlotDoc::UnlinkDataSource(const IPlotDataSource& source) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr())
    mgr->UnlinkDataSource(source);
  else
    KX_ASSERT(0);
}

void PlotDoc::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                           const IPlotDrawing* drawing) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->SortDrawings(drawings, drawing);
}

unsigned PlotDoc::GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const {
  out.clear();
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawings(sourceID, out);
  return static_cast<unsigned>(out.size());
}

unsigned PlotDoc::GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) {
  out.clear();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawingsForEdit(sourceID, out);
  return static_cast<unsigned>(out.size());
}

unsigned PlotDoc::GetAllDrawings(DrawingMap& out) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) return mgr->GetAllDrawings(out);
  KX_ASSERT(0);
  out.clear();
  return 0;
}

unsigned PlotDoc::GetAllVisibleDrawings(DrawingMap& out, const IPlotRefreshContext& context) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr())
    return mgr->GetAllVisibleDrawings(out, context);
  KX_ASSERT(0);
  out.clear();
  return 0;
}

IDocDrawing3DSink& PlotDoc::GetPlotDrawSink() const { return const_cast<PlotDoc&>(*this); }
IPlotDrawingSorter& PlotDoc::GetDrawingSorter() const { return const_cast<PlotDoc&>(*this); }
ISelectionManager& PlotDoc::GetSelectionManager() const { return const_cast<PlotDoc&>(*this); }
IHighlightManager& PlotDoc::GetHighlightManager() const { return const_cast<PlotDoc&>(*this); }

int PlotDoc::GetActiveCurveDataSourceIDs(std::vector<long>& out) const {
  return PlotDocPlotWrapperV2Impl::GetActiveCurveDataSourceIDs(out);
}

// --- Operations whose behaviour is built with later steps: neutral answers until then.

void PlotDoc::RefreshOutput(const IPlotDataSource&, bool) {}
bool PlotDoc::GetMenu(CMenu&, std::vector<CCmdTarget*>&, MenuType) { return false; }
void PlotDoc::SynchronizePlotDerivedData(bool, IProgressMonitor*) {
  m_bHiddenDrawingsRestored = false;
  m_hiddenDrawingIDs.clear();
}
void PlotDoc::DoRefreshViews() { RefreshAllViews(false, false); }
void PlotDoc::SynchronizeCurveData(bool, IProgressMonitor*) {}
void PlotDoc::DoFitXInView() {}

// The data manager's id server, attribute server and attribute manager join with the data
// model; asking for them before is a programming error.
const IPropOwner& PlotDoc::GetPropOwner() const {
  throw std::logic_error("PlotDoc: the property owner is not available yet");
}
IPropOwner& PlotDoc::GetPropOwnerForEdit() {
  throw std::logic_error("PlotDoc: the property owner is not available yet");
}

const ICurveManager* PlotDoc::GetCurveManager() const {
  KX_ASSERT(GetDisplayTypeManager());
  return nullptr;
}
ICurveManager* PlotDoc::GetCurveManagerForEdit() {
  KX_ASSERT(GetDisplayTypeManager());
  return nullptr;
}
const IPlotCoordinate* PlotDoc::GetPlotCoordinate() const { return nullptr; }
const BasePlotView* PlotDoc::GetActiveView(bool) const { return nullptr; }
BasePlotView* PlotDoc::GetActiveViewForEdit(bool) { return nullptr; }
void PlotDoc::RefreshAllViews(bool, bool) const {
  for (CView* view : GetViews()) view->Invalidate(TRUE);
}
void PlotDoc::InvalidateLayoutInAllViews(const std::list<const IPlotDrawing*>&, bool, bool) const {}
void PlotDoc::InvalidateLayoutInAllViews(bool, bool) const {}
const BasePlotView* PlotDoc::GetView(long) const { return nullptr; }
BasePlotView* PlotDoc::GetViewForEdit(long) { return nullptr; }
void PlotDoc::GetAllViews(std::list<const BasePlotView*>& out) const { out.clear(); }
void PlotDoc::GetAllViewsForEdit(std::list<BasePlotView*>& out) { out.clear(); }
void PlotDoc::SetScreenXYToCoordinateBar(int, int, const IPlotRefreshContext&,
                                         const IPlotCoordinate*) {}
void PlotDoc::SetValueToCoordinateBar(const std::vector<Value>&, long, const IPlotCoordinate*) {}
IPropServer* PlotDoc::GetPlotIPropServer(const AString&) { return nullptr; }
int PlotDoc::GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>&, const AString&, bool) {
  return 0;
}
void PlotDoc::DeselectTraces() const {}
void PlotDoc::SelectTracesOfSelectedCurveDrawings() {}
void PlotDoc::DeleteSelection() {}
void PlotDoc::MoveMarkerToNextDataPoint() {}
void PlotDoc::MoveMarkerToPreviousDataPoint() {}
void PlotDoc::MoveMarkerToNextCurve() {}
void PlotDoc::MoveMarkerToPreviousCurve() {}
void PlotDoc::MoveXMarkerToNextDataPoint() {}
void PlotDoc::MoveXMarkerToPreviousDataPoint() {}
int PlotDoc::GetMiscPlotPropertyServersForEdit(PropServerTabs& out) {
  return static_cast<int>(out.size());
}
void PlotDoc::Update(IVelmarCommand*) {}
void PlotDoc::Synchronize(IVelmarCommand*) {}
void PlotDoc::SynchronizeLegend() {}
bool PlotDoc::OwnsPropWin() const { return false; }
bool PlotDoc::OwnsPropDlg() const { return false; }
bool PlotDoc::AddColorKeyToPlotDoc(IColorKey*) { return false; }
bool PlotDoc::RemoveColorKeyForCurveDrawing(ICurveDrawing&) { return false; }
bool PlotDoc::IsAnyDrawingSelected(const IPlotDataSource&) const { return false; }
bool PlotDoc::IsAnyCurveSelected() const { return false; }
bool PlotDoc::IsYAxisSelected(CartesianAxisType) const { return false; }
bool PlotDoc::IsAnyYAxisSelected() const { return false; }
void PlotDoc::RemoveAllCurvesFromSelection() {}
void PlotDoc::MouseDownOnEmptyArea(bool keepSelection) {
  if (!keepSelection) ClearSelectionList();
}
void PlotDoc::RemoveFromSelection(const std::list<const IPlotDrawing*>& drawings) {
  bool any = false;
  for (const IPlotDrawing* d : drawings) {
    if (m_selection.erase(d) > 0) {
      m_selectionOrder.remove(d);
      any = true;
    }
  }
  if (any) OnSelectionChanged();
}
bool PlotDoc::SetSelection(const std::list<const IPlotDrawing*>&, bool) { return false; }
bool PlotDoc::SetSelection(const IPlotDrawing&, bool) { return false; }
void PlotDoc::HandleSelectionDoubleClick() {}
void PlotDoc::OnSelectionChanged() { RefreshAllViews(false, false); }
void PlotDoc::HighlightDrawings(std::unique_ptr<CDrawingHighlightContext>) {}
void PlotDoc::HighlightDrawing(const IPlotDrawing*, std::unique_ptr<IInterfaceQueriable>) {}
const CDrawingHighlightContext& PlotDoc::GetHighlightDrawingContext() const {
  return EmptyHighlightContext();
}

// --- Data model services

IIDServer& PlotDoc::GetDocIDServer() const { return m_pDataMgr->GetIDServer(); }
PlotAttributeServer& PlotDoc::GetDocAttribServer() const { return *m_pDataMgr->GetDocAttrServer(); }
PlotAttributeManager& PlotDoc::GetAttributeManager() const { return *m_pDataMgr->GetAttrManager(); }

unsigned PlotDoc::GetAllSources(std::list<const IPlotDataSource*>& out, bool withCurves) const {
  out.clear();
  m_pDataMgr->GetAllSources(out);
  if (withCurves) {
    std::list<const ICurveDataSource*> curves;
    GetAllCurveDataSources(curves);
    for (const ICurveDataSource* curve : curves) out.push_back(curve);
  }
  return static_cast<unsigned>(out.size());
}

long PlotDoc::GetIDForStockSource(const AString& name) {
  return m_pDataMgr->GetIDForStockSource(name);
}

long PlotDoc::GetDrawingIDForSource(const IPlotDataSource& source, long key) const {
  return m_pDataMgr->GetDrawingIDForSource(GetPlotType(), source, key);
}

long PlotDoc::GetCurveDataSourceID(long traceID, long curveID, long subID) {
  return m_pDataMgr->GetCurveDataSourceID(traceID, curveID, subID);
}

long PlotDoc::GetCurveDataSourceID(long traceID, long curveID) {
  return m_pDataMgr->GetCurveDataSourceID(traceID, curveID);
}

bool PlotDoc::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID, long& subID,
                                                      long sourceID) const {
  return m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, subID, sourceID);
}

bool PlotDoc::GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                      long sourceID) const {
  if (m_pIPlotOwner) KX_ASSERT(m_pIPlotOwner->GetPlotType() != kPTDigitalPlot);
  return m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID);
}

bool PlotDoc::GetAccumulateMode() const { return m_pDataMgr->GetAccumulateMode(); }

bool PlotDoc::ToggleAccumulateMode() {
  if (m_pDataMgr->GetAccumulateMode()) {
    DeleteAllAccumulatedCurves();
    DoSynchronize(nullptr);
  }
  return m_pDataMgr->ToggleAccumulateMode();
}

bool PlotDoc::IsAccumulateCurve(long sourceID) const {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  if (!m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID))
    return false;
  return IsAccumulatedCurve(traceID, curveID, sourceID);
}

// --- Primary sweep

namespace {

constexpr double kSweepTolerance = 1e-14;

bool NearlyEqual(double a, double b, double scale) {
  return std::fabs(a - b) <= kSweepTolerance * std::fabs(scale);
}

}  // namespace

// The curve's sweep column and where its points lie in it; false when any is missing.
static bool FindSweep(const PlotDoc& doc, IPlotOwner* owner, long sourceID, const Column*& col,
                      long& start, long& count) {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  if (!owner || !doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID))
    return false;
  col = owner->GetPrimarySweepColumn(traceID);
  if (!col) return false;
  if (!owner->GetCurveRange(traceID, curveID, start, count)) return false;
  return start >= 0 && count >= 0;
}

AString PlotDoc::GetPrimarySweepName(long sourceID) const {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  if (!m_pIPlotOwner || !GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID))
    return AString();
  return m_pIPlotOwner->GetPrimarySweepName(traceID);
}

bool PlotDoc::GetPrimarySweepValueFromDataIndex(Value& value, unsigned index,
                                                long sourceID) const {
  const Column* col = nullptr;
  long start = 0;
  long count = 0;
  if (!FindSweep(*this, m_pIPlotOwner, sourceID, col, start, count)) return false;
  if (index >= static_cast<unsigned long>(count)) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  const std::size_t at = static_cast<std::size_t>(start) + index;
  if (auto* real = dynamic_cast<const DoubleColumn*>(col)) {
    double v = 0.0;
    if (!real->GetValue(at, v)) return false;
    value = Value(v, col->GetUnits());
    return true;
  }
  if (auto* cplx = dynamic_cast<const ComplexColumn*>(col)) {
    AComplex<double> c;
    if (!cplx->GetValue(at, c)) return false;
    value = Value(std::complex<double>(c.Real(), c.Imag()), col->GetUnits());
    return true;
  }
  return false;
}

bool PlotDoc::GetDataIndexFromPrimarySweepValue(unsigned& index, const Value& value,
                                                long sourceID, bool nearest) const {
  const Column* col = nullptr;
  long start = 0;
  long count = 0;
  if (!FindSweep(*this, m_pIPlotOwner, sourceID, col, start, count)) return false;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*col);
  if (auto* real = dynamic_cast<const DoubleColumn*>(col)) {
    const std::vector<double>& all = real->GetValues();
    const std::size_t first = std::min(all.size(), static_cast<std::size_t>(start));
    const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(count));
    if (first == last) return false;
    const double v = value.GetValue();
    const double scale = all[last - 1];
    std::size_t found = last;
    for (std::size_t i = first; i < last && found == last; ++i)
      if (NearlyEqual(all[i], v, scale)) found = i;
    if (found == last) {
      for (std::size_t i = first; i < last; ++i)
        if (all[i] < v) found = i;
    }
    if (found == last) return false;  // below the first point
    if (!nearest && !NearlyEqual(all[found], v, v)) return false;
    index = static_cast<unsigned>(found - first);
    return true;
  }
  if (auto* cplx = dynamic_cast<const ComplexColumn*>(col)) {
    const std::vector<AComplex<double>>& all = cplx->GetValues();
    const std::size_t first = std::min(all.size(), static_cast<std::size_t>(start));
    const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(count));
    const std::complex<double> v = value.GetComplexValue();
    for (std::size_t i = first; i < last; ++i) {
      if (NearlyEqual(all[i].Real(), v.real(), v.real()) &&
          NearlyEqual(all[i].Imag(), v.imag(), v.imag())) {
        index = static_cast<unsigned>(i - first);
        return true;
      }
    }
  }
  return false;
}

// --- Notes

namespace {

// The "Add Note" dialog: one text field.
class NoteTextDialog : public CDialog {
 public:
  NoteTextDialog() : CDialog(45200, nullptr) {}
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 45201, m_text);
  }
  CString m_text;
};

}  // namespace

void PlotDoc::AddNote(CPoint point) {
  AString text;
  {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    NoteTextDialog dlg;
    if (dlg.DoModal() != IDOK) return;
    text = AString(dlg.m_text.ToWide());
    if (text.empty()) {
      AfxMessageBox("Cannot add empty note.", MB_OK);
      return;
    }
  }
  AddNote(point, text);
}

// The note joins the plot through the scripted add-note command, which comes with the command
// executor; until then nothing is added.
void PlotDoc::AddNote(CPoint, const AString&) {}

// --- Host messages

void PlotDoc::AddMessage(MessageSeverity severity, const std::vector<AString>& args, int a, int b,
                         int c) const {
  IDesktop* desktop = GetGlobalIDesktop();
  IMessageManager* manager = desktop ? desktop->GetMessageManager() : nullptr;
  if (!manager) {
    KX_ASSERT(0);
    return;
  }
  if (!m_pIPlotOwner) return;
  IDesignEditorInstance* instance = m_pIPlotOwner->GetDesignEditorInstance();
  IProject* project = instance ? instance->GetProject() : nullptr;
  if (!project) return;
  DesktopMessage message(static_cast<int>(severity), b, a, c, project, nullptr, nullptr, AString(),
                         6, AString(), AString(), false);
  for (std::size_t i = 0; i < args.size(); ++i) message.AddArg(static_cast<int>(i), args[i]);
  manager->AddMessage(message);
}
