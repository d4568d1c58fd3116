#pragma once
// The document of one plot: an MFC document of the 3D view library, the object the host drives
// (its wrapper base) and the object every part of the module reaches for data, selection,
// highlight and refresh (IPlotDoc and the further faces). Its definitions are spread by
// concern: PlotDoc.cpp (lifetime and views), PlotDocServices.cpp, PlotDocSelection.cpp and
// PlotDocCommands.cpp.
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "kxscene/view/Basic3DDoc.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/CReportColorKey.h"
#include "plot/IDocDrawing3DSink.h"
#include "plot/IHighlightManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingSorter.h"
#include "plot/ISelectionManager.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotApi.h"
#include "plot/PlotDocPlotWrapperV2Impl.h"

class CartesianXMarkerDrawing;
class CCmdUI;
class CMiscPlotProperty;
class CPlotCoordinateBar;
class CPlotPropertyServerManager;
class ICurveDrawing;
class IDrawing3DSink;
class INamedDrawing3D;
class IPlotPropertyServerManager;

class PLOT_API PlotDoc : public Basic3DDoc,
                         public PlotDocPlotWrapperV2Impl,
                         public IPlotDoc,
                         public ISourceDrawingMapper,
                         public ISelectionManager,
                         public IDocDrawing3DSink,
                         public IPlotDrawingSorter,
                         public IHighlightManager {
 public:
  PlotDoc(IPlotOwner* owner, const IPlotViewDefaults* viewDefaults,
          const IPlotRenderCustomizer* customizer);
  ~PlotDoc() override;

  // --- Wrapper slots of the document
  void SaveWrapperInfo(io::CBlock& block) const override;
  void SetPlotOwner(IPlotOwner* owner) override;
  void SetActive(bool active) override;
  bool GetMenu(CMenu& menu, std::vector<CCmdTarget*>& targets, MenuType type) override;
  void SynchronizePlotDerivedData(bool refresh, IProgressMonitor* monitor) override;
  void* DoGetInterface(const VelmarTypeInfo& type) override;
  const DigitalHeirarchyMgr* GetDigitalMgr() const override;

  // --- Basic3DDoc
  HACCEL GetDefaultAccelerator() override { return m_hAccel; }
  bool IsPlainBackground() override { return true; }
  bool GetNeedLights() override { return false; }
  // The screen's background is the plot's background colour ("Back Color").
  void GetPlainBakColor(float rgb[3]) override;
  void SetPlainBakColor(float rgb[3]) override;
  CView3D* Get3DViewFromActiveView(CView* view) override;
  bool IsAnythingSelected() override { return !m_selectionOrder.empty(); }
  bool IsAnythingSelectedInAnyView() override { return IsAnythingSelected(); }
  bool IsAnythingHideableSelected() override;
  void DeselectAll() override;
  void GetAllDrawings(std::vector<INamedDrawing3D*>& out) override;

  // --- IPlotDataLink
  void LinkDataSource(const IPlotDataSource& source) override;
  void UnlinkDataSource(const IPlotDataSource& source) override;
  void RefreshOutput(const IPlotDataSource& source, bool notify) override;

  // --- IPlotDoc
  IIDServer& GetDocIDServer() const override;
  IDocDrawing3DSink& GetPlotDrawSink() const override;
  IPlotDrawingSorter& GetDrawingSorter() const override;
  PlotAttributeServer& GetDocAttribServer() const override;
  PlotAttributeManager& GetAttributeManager() const override;
  ISelectionManager& GetSelectionManager() const override;
  IHighlightManager& GetHighlightManager() const override;
  const IPlotViewDefaults* GetPlotViewDefaults() const override { return m_pPlotViewDefaults; }
  const IPlotRenderCustomizer* GetPlotRenderCustomizer() const override {
    return m_pRenderCustomizer;
  }
  const PlotDisplayDataManager& GetDisplayDataManager() const override { return *m_pDataMgr; }
  PlotDisplayDataManager& GetDisplayDataManager() override { return *m_pDataMgr; }
  const IPlotDisplayDataManager& GetDataModel() const override;
  IPlotDisplayDataManager& GetDataModel() override;
  const ICurveManager* GetCurveManager() const override;
  ICurveManager* GetCurveManagerForEdit() override;
  const IPlotCoordinate* GetPlotCoordinate() const override;
  const IDisplayTypeManager* GetDisplayTypeManager() const override { return GetDisplayMgr(); }
  IDisplayTypeManager* GetDisplayTypeManager() override { return GetDisplayMgr(); }
  unsigned GetAllSources(std::list<const IPlotDataSource*>& out, bool withCurves) const override;
  long GetIDForStockSource(const AString& name) override;
  long GetDrawingIDForSource(const IPlotDataSource& source, long index) const override;
  IPlotOwner* GetPlotOwner() const override;
  const IPropOwner& GetPropOwner() const override;
  IPropOwner& GetPropOwnerForEdit() override;
  bool IsActiveView(IPlotView* view) override;
  const BasePlotView* GetActiveView(bool fallBackToFirst) const override;
  BasePlotView* GetActiveViewForEdit(bool fallBackToFirst) override;
  IPlotWrapperV2* GetPlotWrapperForEdit() override { return this; }
  void RefreshAllViews(bool allManagedDocs, bool erase) const override;
  void InvalidateLayoutInAllViews(const std::list<const IPlotDrawing*>& drawings,
                                  bool allManagedDocs, bool repaint) const override;
  void InvalidateLayoutInAllViews(bool allManagedDocs, bool repaint) const override;
  const BasePlotView* GetView(long viewID) const override;
  BasePlotView* GetViewForEdit(long viewID) override;
  void GetAllViews(std::list<const BasePlotView*>& out) const override;
  void GetAllViewsForEdit(std::list<BasePlotView*>& out) override;
  long GetCurveDataSourceID(long traceID, long curveID, long subID) override;
  long GetCurveDataSourceID(long traceID, long curveID) override;
  bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID, long& subID,
                                               long sourceID) const override;
  bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                               long sourceID) const override;
  bool GetDataIndexFromPrimarySweepValue(unsigned& index, const Value& value, long sourceID,
                                         bool nearest) const override;
  bool GetPrimarySweepValueFromDataIndex(Value& value, unsigned index,
                                         long sourceID) const override;
  AString GetPrimarySweepName(long sourceID) const override;
  void AddNote(CPoint point, const AString& text) override;
  void AddNote(CPoint point) override;
  void CreateCoordinateBar(CWnd* parent) override;
  void SetScreenXYToCoordinateBar(int x, int y, const IPlotRefreshContext& context,
                                  const IPlotCoordinate* coordinate) override;
  void SetValueToCoordinateBar(const std::vector<Value>& values, long sourceID,
                               const IPlotCoordinate* coordinate) override;
  void ResetCoordinateBar() override;
  void AddMessage(MessageSeverity severity, const std::vector<AString>& args, int a, int b,
                  int c) const override;
  IPropServer* GetPlotIPropServer(const AString& name) override;
  int GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>& out, const AString& traceName,
                                  bool select) override;
  void DeselectTraces() const override;
  void SelectTracesOfSelectedCurveDrawings() override;
  bool GetAccumulateMode() const override;
  bool ToggleAccumulateMode() override;
  bool IsAccumulateCurve(long sourceID) const override;
  int GetActiveCurveDataSourceIDs(std::vector<long>& out) const override;
  void MakeNewCurveAttributes(long sourceID) override;
  void DeleteSelection() override;
  void MoveMarkerToNextDataPoint() override;
  void MoveMarkerToPreviousDataPoint() override;
  void MoveMarkerToNextCurve() override;
  void MoveMarkerToPreviousCurve() override;
  void MoveXMarkerToNextDataPoint() override;
  void MoveXMarkerToPreviousDataPoint() override;
  int GetMiscPlotPropertyServersForEdit(PropServerTabs& out) override;
  void Update(IVelmarCommand* command) override;
  void Synchronize(IVelmarCommand* command) override;
  void SynchronizeLegend() override;
  bool OwnsPropWin() const override;
  bool OwnsPropDlg() const override;
  bool AddColorKeyToPlotDoc(IColorKey* key) override;
  bool RemoveColorKeyForCurveDrawing(ICurveDrawing& curve) override;
  double GetGlobalPlotScaleFactor() const override;

  // --- ISourceDrawingMapper
  unsigned GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const override;
  unsigned GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) override;
  unsigned GetAllDrawings(DrawingMap& out) const override;
  unsigned GetAllVisibleDrawings(DrawingMap& out,
                                 const IPlotRefreshContext& context) const override;

  // --- ISelectionManager
  unsigned GetCurrentSelection(std::list<const IPlotDrawing*>& out) const override;
  bool IsDrawingSelected(const IPlotDrawing& drawing) const override;
  bool IsAnyDrawingSelected(const IPlotDataSource& source) const override;
  bool IsAnyCurveSelected() const override;
  bool IsYAxisSelected(CartesianAxisType axis) const override;
  bool IsAnyYAxisSelected() const override;
  void ClearSelectionList() override;
  void RemoveAllCurvesFromSelection() override;
  void MouseDownOnEmptyArea(bool keepSelection) override;
  void RemoveFromSelection(const std::list<const IPlotDrawing*>& drawings) override;
  bool SetSelection(const std::list<const IPlotDrawing*>& drawings, bool add) override;
  bool SetSelection(const IPlotDrawing& drawing, bool add) override;
  void HandleSelectionDoubleClick() override;
  void OnSelectionChanged() override;

  // --- IDocDrawing3DSink
  bool AddDrawObject(const IDrawing3D* drawing, bool refresh) override;
  bool AddDrawObject(const std::list<const IDrawing3D*>& drawings, bool refresh) override;
  bool RemoveDrawObject(const IDrawing3D* drawing, bool refresh) override;
  bool RemoveAllDrawObjects(bool refresh) override;
  bool ReplaceDrawObject(const IDrawing3D* oldDrawing, const IDrawing3D* newDrawing,
                         bool refresh) override;
  bool AddColorKey(IColorKey* key) override;
  bool RemoveColorKey(IColorKey* key) override;
  bool AddDrawObject2(const IDrawing3D* drawing, bool refresh, bool addToViews) override;
  bool AddDrawObject2(const std::list<const IDrawing3D*>& drawings, bool refresh,
                      bool addToViews) override;

  // --- IPlotDrawingSorter
  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* drawing) const override;

  // --- IHighlightManager
  void HighlightDrawings(std::unique_ptr<CDrawingHighlightContext> context) override;
  void HighlightDrawing(const IPlotDrawing* drawing,
                        std::unique_ptr<IInterfaceQueriable> info) override;
  const CDrawingHighlightContext& GetHighlightDrawingContext() const override;

  // --- Commands of the plot's menus (PlotDocMenus.cpp); the plot's command target forwards
  // the host's menu commands to the same handlers.
  afx_msg void OnPlotCntxt1Properties();
  afx_msg void OnUpdatePlotCntxt1Properties(CCmdUI* cmdUI);
  afx_msg void OnPlotCntxt1SelectAllCurves();
  afx_msg void OnPlotcntxt1Markermode();
  afx_msg void OnPlotcntxt1Endmarkermode();
  afx_msg void OnPlotcntxt1Deltamarkermode();
  afx_msg void OnUpdatePlotcntxt1Markermode(CCmdUI* cmdUI);
  afx_msg void OnUpdatePlotcntxt1Deltamarkermode(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextpeak();
  afx_msg void OnUpdateMarkerNextpeak(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextminimum();
  afx_msg void OnUpdateMarkerNextminimum(CCmdUI* cmdUI);
  afx_msg void OnMarkerPrevisouspeak();
  afx_msg void OnUpdateMarkerPrevisouspeak(CCmdUI* cmdUI);
  afx_msg void OnMarkerPreviousminimum();
  afx_msg void OnUpdateMarkerPreviousminimum(CCmdUI* cmdUI);
  afx_msg void OnMarkerAddmaximum();
  afx_msg void OnUpdateMarkerAddmaximum(CCmdUI* cmdUI);
  afx_msg void OnMarkerAddminimum();
  afx_msg void OnUpdateMarkerAddminimum(CCmdUI* cmdUI);
  afx_msg void OnEditClear();
  afx_msg void OnUpdateEditClear(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextdatapoint();
  afx_msg void OnUpdateMarkerNextdatapoint(CCmdUI* cmdUI);
  afx_msg void OnMarkerPreviousdatapoint();
  afx_msg void OnUpdateMarkerPreviousdatapoint(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextcurve();
  afx_msg void OnUpdateMarkerNextcurve(CCmdUI* cmdUI);
  afx_msg void OnMarkerPreviouscurve();
  afx_msg void OnUpdateMarkerPreviouscurve(CCmdUI* cmdUI);
  afx_msg void OnMarkerClearall();
  afx_msg void OnUpdateMarkerClearall(CCmdUI* cmdUI);
  afx_msg void OnHideSelectionActiveView();
  afx_msg void OnHideSelectionAllViews();
  afx_msg void OnExportEyeMaskViolation();
  afx_msg void OnUpdateExportEyeMaskViolation(CCmdUI* cmdUI);
  afx_msg void OnMarkerGotoStart();
  afx_msg void OnUpdateMarkerGotoStart(CCmdUI* cmdUI);
  afx_msg void OnMarkerGotoEnd();
  afx_msg void OnUpdateMarkerGotoEnd(CCmdUI* cmdUI);
  afx_msg void OnExportMarkerTable();
  afx_msg void OnExportDeltaMarkerTable();
  afx_msg void OnExportLegendTable();

  // --- Markers and x-markers stepped along their curves (PlotDocCommands.cpp); every move is
  // one undoable host command per marker.
  void MoveMarkerToFirstDataPoint();
  void MoveMarkerToLastDataPoint();
  void MoveXMarkerToFirstDataPoint();
  void MoveXMarkerToLastDataPoint();
  // The data-source ids of the selected point markers, in selection order.
  void GetSelectedMarkerDataSourceID(std::vector<long>& ids) const;
  // Appends the selected curve drawings, in selection order.
  void GetSelectedCurveDrawings(std::vector<const ICurveDrawing*>& out) const;
  // Appends the selected x-marker drawings.
  void GetSelectedXMarkers(std::list<const CartesianXMarkerDrawing*>& out) const;

  // Gives a new view every drawing (leaving out hidden ones) and every colour key.
  void AddAllDrawingsTo(IDrawing3DSink* sink);
  void AddAllColorKeysTo(IDrawing3DSink* sink);
  // The first drawing given to the document with that drawing id, or null.
  const IPlotDrawing* GetDrawingByID(long drawingID) const override;
  // Selects (or, adding, toggles) the drawing and those selected together with it, without
  // notification; answers whether the selection changed.
  bool SetSelectionImpl(const IPlotDrawing& drawing, bool add);
  // Every view re-sorts its drawings with this one on top.
  void BubbleSelectedDrawingToTop(const IPlotDrawing& drawing);
  // Puts another property server manager in place of the document's own (tests record what
  // reaches it); without one, selection changes reach no property editor.
  void SetPropertyServerManager(std::unique_ptr<CPlotPropertyServerManager> manager);
  // The views that are plot views, in the document's order.
  void GetPlotViews(std::list<IPlotView*>& out) const;
  // The restored hidden-drawing ids and whether a list was restored.
  const std::set<long>& GetHiddenDrawingIDs() const { return m_hiddenDrawingIDs; }
  bool AreHiddenDrawingsRestored() const { return m_bHiddenDrawingsRestored; }
  // Whether the curve data is being synchronised with the views' layout to follow, which
  // reduces a long curve on the pixel columns it is drawn on: a curve group may leave such a
  // curve to the layout rather than build it twice.
  bool LayoutFollowsCurveSync() const override { return m_layoutFollowsCurveSync; }
  bool OwnsDataManager() const { return m_ownedDataMgr != nullptr; }

  // The coordinate bar shared by all documents and how many documents use it.
  static const CPlotCoordinateBar* GetCoordinateBar() { return m_pCoordinateBar.get(); }
  static unsigned GetCoordinateBarUserCount() { return m_nCoordinateBarUser; }

 protected:
  DECLARE_MESSAGE_MAP()

  void DoMoveWindow(RECT* rect, int repaint) override;
  void DoInitWrapperDoc(const io::CBlock* saved) override;
  bool DoCreateDisplayView(CWnd* parent, int plotType, CString name, const io::CBlock* saved,
                           const CRect* restoreDim) override;
  void DoRefreshViews() override;
  void PostDisplayManagerCreationInit() override;
  void SynchronizeCurveData(bool refresh, IProgressMonitor* monitor) override;
  void DoFitXInView() override;

 private:
  // Ends every view's interaction that is still handling a press (a drag holds its drawing)
  // and makes the marker modes forget their snaps: called before drawings leave the document.
  void EndBusyInteractions();

  // What a marker command does to each selected point marker (PlotDocCommands.cpp).
  enum class MarkerMove {
    kNextPoint,
    kPreviousPoint,
    kFirstPoint,
    kLastPoint,
    kNextPeak,
    kPreviousPeak,
    kNextMinimum,
    kPreviousMinimum,
    kNextCurve,
    kPreviousCurve
  };
  enum class XMarkerMove { kNext, kPrevious, kFirst, kLast };
  void MoveSelectedMarkers(MarkerMove move);
  void MoveSelectedXMarkers(XMarkerMove move);
  // Markers at every maximum (or minimum) of each selected curve (PlotDocMenus.cpp).
  void AddMarkersAtExtrema(bool maxima);
  // The marker-function bits for an update: 0 without an active plot view, 1 on a menu, else
  // the active view's own.
  unsigned GetSupportedMarkerFuncs(const CCmdUI* cmdUI) const;
  // The update rules shared by several commands; a digital plot's stepping items ask whether
  // the x-marker may move towards the end (next, end) or the start (previous, start).
  void UpdateSteppingItem(CCmdUI* cmdUI, bool towardsEnd);
  void UpdatePeakItem(CCmdUI* cmdUI);
  void UpdateExtremaItem(CCmdUI* cmdUI);
  void UpdateCurveSteppingItem(CCmdUI* cmdUI);
  // Whether the plot is a digital plot (owner plot type 24).
  bool IsDigitalPlot() const;

  void CreateAccelerators();
  // The property editor's side of the selection; null when there is none.
  IPlotPropertyServerManager* GetPropertyServerManager() const;
  // Eye-diagram plots count their own kinds of curve drawings.
  bool IsAnyEyeCurveSelected() const;

  std::set<const IPlotDrawing*> m_selection;
  std::list<const IPlotDrawing*> m_selectionOrder;
  CDrawingHighlightContext m_highlightContext;
  std::list<const IDrawing3D*> m_drawings;
  // The data manager the document made when its owner had none; null when it is borrowed.
  std::unique_ptr<PlotDisplayDataManager> m_ownedDataMgr;
  // The data manager in use, owned or borrowed from the owner; never null after construction.
  PlotDisplayDataManager* m_pDataMgr = nullptr;
  IPlotOwner* m_pIPlotOwner = nullptr;
  const IPlotViewDefaults* m_pPlotViewDefaults = nullptr;
  const IPlotRenderCustomizer* m_pRenderCustomizer = nullptr;
  std::unique_ptr<CPlotPropertyServerManager> m_plotPropertyServerManager;
  std::unique_ptr<CMiscPlotProperty> m_pMiscPlotProperty;
  HACCEL m_hAccel = nullptr;
  bool m_bHiddenDrawingsRestored = false;
  bool m_layoutFollowsCurveSync = false;
  std::set<long> m_hiddenDrawingIDs;
  // The colour keys of traces the document accepted, at most one per trace.
  std::vector<std::unique_ptr<CReportColorKey>> m_traceColorKeys;
  // Whether this document is counted among the coordinate bar's users (at most once).
  bool m_bCoordinateBarUser = false;

  static std::unique_ptr<CPlotCoordinateBar> m_pCoordinateBar;
  static unsigned m_nCoordinateBarUser;
};
