#pragma once
// The window of a plot: a document view of the 3D view library bound to one plot document. It
// lays its drawings out lazily through its layout manager, maps logical units (0..10000 across
// and down) to pixels, routes input to the library or to the plot kind's UI controller, answers
// probes and snaps from the drawings it shows, passes camera requests to the curve mediator,
// and carries the plot's menus, image copy and hiding of drawings.
//
// Probing and snapping refuse a view whose provider lists are stale (curve drawings changed
// and SynchronizeDrawings has not run yet), and every list forgets a drawing the moment the
// view stops showing it.
#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "kxscene/drawing/INamedDrawing3DVisibilityHelper.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxscene/view/CView3DContext.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/IPlotViewRenderController.h"
#include "plot/IUIFSM.h"
#include "plot/PlotApi.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class ICurveMediator;
class IPlotDrawingLayoutManager;
class IProbeHitProvider;
class IUIFSM;
class IUIInteractor;
class PlotAttributeServer;

class PLOT_API BasePlotView : public BasicDocBased3DView,
                              public INamedDrawing3DVisibilityHelper,
                              public CView3DContext,
                              public virtual IPlotRefreshContext,
                              public virtual IPlotViewRenderController,
                              public virtual IPlotView {
  DECLARE_DYNAMIC(BasePlotView)

 public:
  // Bits of GetSupportedMarkerFuncs.
  static constexpr unsigned kMarkerFuncPoint = 1;
  static constexpr unsigned kMarkerFuncMoveAlong = 2;
  static constexpr unsigned kMarkerFuncXMarker = 4;
  static constexpr unsigned kMarkerFuncMinMax = 8;
  // Bits of GetSnapMode.
  static constexpr int kSnapToCurveData = 2;
  static constexpr int kSnapToMarkers = 4;

  explicit BasePlotView(IPlotDoc& doc);
  ~BasePlotView() override;

  // Fills a marker submenu, at its place holder, with the items of the marker groups in
  // `funcs` (the kMarkerFunc bits); the hotkey menus fill theirs with all of them.
  static void InsertMarkerMenu(CMenu* submenu, unsigned funcs);

  // --- Own operations the plot kinds supply or change
  // The view's interaction state machine (MakeStateMachine), which is its UI controller too.
  virtual IUIFSM& GetUIFSM();
  virtual int GetSnapMode(CPoint) { return GetSnapMode(); }
  virtual int GetSnapMode() { return kSnapToCurveData | kSnapToMarkers; }
  virtual unsigned GetSupportedMarkerFuncs(CPoint) { return GetSupportedMarkerFuncs(); }
  virtual unsigned GetSupportedMarkerFuncs() = 0;
  // Builds the plot context menu into `menu` at `position` for a client point and adds the
  // display data manager's command targets; true.
  virtual bool InsertContextMenu(CMenu* menu, std::vector<CCmdTarget*>& targets, int position,
                                 CPoint point);
  virtual void DoUpdatePlotContextMenu(CMenu*) {}
  // Adds to `result` the drawings tied to the given curve drawings (markers and the like).
  virtual void GetDependentDrawings(std::list<IPlotDrawing*>& result,
                                    const std::list<IPlotDrawing*>& drawings,
                                    const std::list<IPlotDrawing*>& allDrawings, bool showing);
  virtual bool SupportsAccumulateMode() const { return true; }
  virtual bool SupportsTraceCharacteristics() const { return true; }
  virtual bool SupportsLegendExport() const { return true; }
  virtual const IPlotDrawingLayoutManager& DoGetLayoutManager() const;
  virtual IPlotDrawingLayoutManager& DoGetLayoutManager() = 0;
  virtual IUIInteractor& GetUIController();

  // Draws the highlights over what the device shows, as the screen shows them after a hover.
  void DrawHighlightsTo(IDraw3DDevice* device, const CDrawingHighlightContext& highlighted,
                        bool frontBuffer);
  // The plot's main menu (45534) into `menu`; false when the resource does not load.
  bool BuildMainMenu(CMenu& menu);
  // Drops the view's per-view attributes now. A document that goes before its views (the
  // host deletes the plot, then its window) calls it while its attribute manager still exists.
  void ReleaseViewAttributes();

  // --- 3D view library
  void OnInitialUpdate() override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  bool RefreshTo(IDraw3DDevice* device) override;
  bool Refresh2D(IDraw3DDevice* device) override;

  // --- IPlotView
  std::unique_ptr<IPlotProbeHit> ProbeHit(int x, int y) override;
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int x, int y) override;
  void ReadViewInfo(const io::CBlock* block) override;
  void WriteViewInfo(io::CBlock& block) const override;
  CView3D* GetView3D() override { return this; }
  void UpdateForCommand(IVelmarCommand* command) override;
  void UpdateLayout(bool unused) override;
  // Gives every curve group's sub-view its controller in this view, as the view's first paint
  // does: a plot saved before it was painted saves the cameras a painted one saves.
  void MakeSubViewControllers();
  void SynchronizeDrawings() override;
  void DrawHighlights(const CDrawingHighlightContext& highlighted) override;
  void RefreshDrawings(const std::list<const IPlotDrawing*>& drawings, bool repaint) override;
  void RefreshDrawing(const IPlotDrawing* drawing, bool repaint) override;
  void InvalidateLayout(bool repaint) override;
  // Drawings the layout manager lets be laid out alone wait, as added drawings do, for the next
  // layout update (a paint, a probe or a snap).
  void InvalidateLayoutOf(const std::list<const IPlotDrawing*>& drawings, bool repaint) override;
  void RelayoutDrawings(bool repaint) override;
  void SortDrawings(const IDrawing3D* drawing, bool refresh) override;
  bool GetStateFlag() const override { return m_bActive; }
  IPlotDoc& GetPlotDoc() const override { return m_doc; }
  void SetActive(bool active) override;
  bool IsInteracting() const override { return !IsInNormalState(); }
  void ResetInteraction() override;
  void HandleMouseWheel(int, int, short, unsigned) override {}

  // --- IPlotSnapEngine
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // --- IViewIdentifier
  long GetViewID() const override { return m_viewID; }

  // --- IPlotRefreshContext
  CRect GetViewClientRect() const override;
  void LogicalToScreen(const IDraw3DDevice* dev, int& x, int& y) const override;
  void LogicalToScreenPoint(const IDraw3DDevice* dev, CPoint& point) const override;
  void LogicalToScreenRect(const IDraw3DDevice* dev, CRect& rect) const override;
  void LogicalToScreenX(const IDraw3DDevice* dev, int& x) const override;
  void LogicalToScreenY(const IDraw3DDevice* dev, int& y) const override;
  void ScreenToLogical(const IDraw3DDevice* dev, int& x, int& y) const override;
  void ScreenToLogicalPoint(const IDraw3DDevice* dev, CPoint& point) const override;
  void ScreenToLogicalRect(const IDraw3DDevice* dev, CRect& rect) const override;
  void ScreenToLogicalX(const IDraw3DDevice* dev, int& x) const override;
  void ScreenToLogicalY(const IDraw3DDevice* dev, int& y) const override;
  void ScreenToDevice(const IDraw3DDevice* dev, int& x, int& y) const override;
  void ScreenToDeviceRect(const IDraw3DDevice* dev, CRect& rect) const override;
  void ScreenToDeviceX(const IDraw3DDevice* dev, int& x) const override;
  void ScreenToDeviceY(const IDraw3DDevice* dev, int& y) const override;
  void DeviceToScreen(const IDraw3DDevice* dev, int& x, int& y) const override;
  void DeviceToScreenRect(const IDraw3DDevice* dev, CRect& rect) const override;
  void DeviceToScreenX(const IDraw3DDevice* dev, int& x) const override;
  void DeviceToScreenY(const IDraw3DDevice* dev, int& y) const override;
  CScreen3DDevice* GetScreenDevice() const override;
  PlotAttributeServer* GetViewAttrServer() const override { return m_pViewAttrServer.get(); }
  bool IsDrawingVisibleInView(const IDrawing3D* drawing) const override;

  // --- IViewRenderController
  bool IsInInteractiveDrag(const ISubViewRenderController* svrc) const override;
  void FitAllSubViews() override;
  void SetCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                 const std::list<ISubViewRenderController*>& svrcs, bool applyX, bool applyY,
                 bool applyZ) override;
  void SetCameraFromDrawFun(vgl_DrawFun* df, bool noNotice,
                            ISubViewRenderController* svrc) override;
  void SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                        ISubViewRenderController* svrc, bool applyX, bool applyY,
                        bool applyZ) override;
  void BeginInteractiveDrag(ISubViewRenderController* svrc) override;
  void EndInteractiveDrag(ISubViewRenderController* svrc) override;
  void GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0, float& z1,
                                const ISubViewRenderController* svrc) override;

  // --- IPlotViewRenderController
  void SetCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                         const std::list<ISubViewRenderController*>& svrcs, bool repaint,
                         bool relayout, int passedOn, bool applyX, bool applyY,
                         bool applyZ) override;
  void SetSubViewCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                ISubViewRenderController* svrc, bool repaint, bool relayout,
                                int passedOn, bool applyX, bool applyY, bool applyZ) override;

  // --- ISubViewRenderController: no typed interfaces, and no interaction of its own.
  void* GetInterface(const std::type_info& type) override;
  bool IsInteractionEnabled() const override { return false; }

  // --- INamedDrawing3DVisibilityHelper
  AString GetWindowTitle(const AString& baseText) override;
  void GetCategories(AString& defaultCategory, std::vector<AString>& categories) override;
  bool SupportsColorKeys() override { return false; }
  void GetAllNamedDrawings(std::vector<INamedDrawing3D*>& out) override;
  void HideDrawings(const std::vector<INamedDrawing3D*>& drawings) override;
  void HideDrawing(INamedDrawing3D* drawing) override;
  void ShowDrawings(const std::vector<INamedDrawing3D*>& drawings) override;
  void ShowDrawing(INamedDrawing3D* drawing) override;

  // --- Message handlers (client pixels, y down)
  void OnContextMenu(CWnd* wnd, CPoint screenPoint);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnSize(UINT type, int cx, int cy);
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  void OnCopyImage();
  void OnAddNote();
  void OnToggleAccumulate();
  void OnUpdateAccumulate(CCmdUI* cmdUI);
  void OnUpdatePageSetup(CCmdUI* cmdUI);
  void OnNewWindow();

  // What tests and the host read of the view's state.
  bool IsCacheCurveDataValid() const { return m_bCacheCurveDataIsValid; }
  const std::list<IProbeHitProvider*>& GetProbeHitProviders() const { return m_probeProviders; }
  const std::list<IPlotSnapEngine*>& GetSnapEngines() const { return m_snapEngines; }
  const std::list<IPlotDrawing*>& GetDrawingsAwaitingRelayout() const { return m_relayout; }
  CPoint GetLastRightClickPoint() const { return m_lastRightClick; }
  bool GetCoordinateReadOut() const { return m_bCoordinateReadOut; }

  // Reads the stored General "ClipBoardCaptureOptionBGColor" ("As Shown" or "White"); the
  // module's stored-defaults loader installs it.
  using ClipboardBackgroundReader = AString (*)();
  static void SetClipboardBackgroundReader(ClipboardBackgroundReader reader);
  // Which drawings are tables (the tables install it when the module loads): `ProbeTableHit`
  // asks only their providers.
  using TableDrawingTest = bool (*)(const IPlotDrawing& drawing);
  static void SetTableDrawingTest(TableDrawingTest test);

 protected:
  // Makes the view's state machine through the maker the interaction subsystem installs; the
  // kind's view calls it once, where its machine may start.
  void MakeStateMachine(IPlotDoc& doc);
  // Derived views may switch the coordinate read-out.
  void SetCoordinateReadOut(bool on) { m_bCoordinateReadOut = on; }

  // --- Hooks of the 3D view library
  void SortDrawingList(std::list<const IDrawing3D*>& drawings, const IDrawing3D* drawing) override;
  void OnDrawingListChanged(const std::list<const IDrawing3D*>& added,
                            const std::list<const IDrawing3D*>& removed) override;
  void UpdateContextMenu(CMenu* menu) override { DoUpdatePlotContextMenu(menu); }
  IView3DContext* GetView3DContext() override;
  unsigned GetSupportedDragModes() const override { return 0x0C00; }
  bool AllowsRotation() const override { return false; }

  // Released first when the view goes (each kind's view releases it before its own parts).
  std::unique_ptr<IUIFSM> m_pUIFSM;

  DECLARE_MESSAGE_MAP()

 private:
  // The extent of a device: its own pixel size when it has one, else the client area.
  CRect DeviceRect(const IDraw3DDevice* dev) const;
  // The layout manager's answer; false when the layout is not synchronised.
  bool IsLayoutValid() const;
  ICurveMediator* Mediator() const;
  // The id a read view takes (`read`: the plot was read with a view block): the one the saved
  // id, the per-view stores and the cameras read with the plot agree on, else a new one.
  long ReadViewID(bool read, long savedID) const;
  // The view's shown plot drawings, in drawing order.
  std::list<IPlotDrawing*> VisiblePlotDrawings() const;
  void RebuildProviderLists(const std::list<IPlotDrawing*>& drawings);
  static bool IsTableDrawing(const IPlotDrawing& drawing);
  // Takes removed drawings out of every list that may still name them.
  void ForgetDrawings(const std::list<IPlotDrawing*>& removed);
  void DrawHighlightsOn(const CDrawingHighlightContext& highlighted, bool frontBuffer);
  void NotifyDesktop();
  // Builds the plot context menu into `target` at `position` for a client point.
  void BuildPlotContextMenu(CMenu* target, int position, CPoint point);
  // Collects the plot drawings to hide or show and tells the layout manager; fills `all` with
  // the given drawings followed by their dependents.
  void CollectForVisibility(const std::vector<INamedDrawing3D*>& drawings, bool showing,
                            std::vector<INamedDrawing3D*>& all, std::list<IPlotDrawing*>& plot);
  void AnimateHiddenLegends(const std::list<IPlotDrawing*>& hidden);

  bool m_bCoordinateReadOut = true;
  bool m_bInitialUpdateDone = false;
  bool m_bActive = false;
  IPlotDoc& m_doc;
  long m_viewID;
  std::unique_ptr<PlotAttributeServer> m_pViewAttrServer;
  bool m_bCacheCurveDataIsValid = true;
  std::list<IProbeHitProvider*> m_probeProviders;
  std::list<IPlotSnapEngine*> m_snapEngines;
  std::set<const IDrawing3D*> m_visibleDrawings;
  CPoint m_lastMousePoint{-1, -1};
  CPoint m_lastRightClick{0, 0};
  std::list<IPlotDrawing*> m_relayout;
  // What each listed drawing gave the provider lists.
  using Providers = std::pair<IProbeHitProvider*, IPlotSnapEngine*>;
  std::map<const IPlotDrawing*, Providers> m_providersOf;
};
