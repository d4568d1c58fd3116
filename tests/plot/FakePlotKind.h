/*
 * Stands in for the display-type manager and the view, so that tests can check a document's calls
 * without real drawings. Calls of interest are counted or noted in public fields, while the other
 * methods give a fixed or empty answer that lets the document carry on. A test creates a
 * ScopedFakePlotKind before the plot and then reaches the objects made for it through the static
 * pointers. Tests that need real answers derive from the manager and override single methods.
 */
#pragma once
// A plot kind for tests: a display-type manager and a view that record what the document asks
// of them, installed over the plot-kind table for one plot type.
#include <list>
#include <set>
#include <vector>

#include "kxscene/view/BasicDocBased3DView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotView.h"
#include "support/samplekind/SampleDrawing.h"

class IPlotDoc;

// A plot drawing with an id.
class FakeDrawing : public SampleDrawing {
 public:
  // It has neither a data source nor a document, so it serves where only a drawing's identity
  // matters.
  explicit FakeDrawing(long id)
      : SampleDrawing(id, nullptr, nullptr, Kind::kOther, L"FakeDrawing") {}
};

class FakeDisplayTypeManager : public IDisplayTypeManager {
 public:
  FakeDisplayTypeManager(IPlotDoc& doc, int plotType) : m_doc(doc), m_plotType(plotType) {}
  ~FakeDisplayTypeManager() override;

  // Linked source ids in link order; unlinking takes the id out.
  void LinkDataSource(const IPlotDataSource& source) override;
  void UnlinkDataSource(const IPlotDataSource& source) override;
  // Every call is noted, repeats included, so the list shows how often and in which order sources
  // were refreshed. The flag is ignored.
  void RefreshOutput(const IPlotDataSource& source, bool) override;
  void SortDrawings(std::list<const IPlotDrawing*>&, const IPlotDrawing*) const override {}
  // The list is neither cleared nor filled: its current size is returned, so a list that comes in
  // with two drawings gives 2. GetAllDrawings, in contrast, empties its map.
  unsigned GetDrawings(long, std::list<const IPlotDrawing*>& out) const override {
    return static_cast<unsigned>(out.size());
  }
  unsigned GetDrawingsForEdit(long, std::list<IPlotDrawing*>& out) override {
    return static_cast<unsigned>(out.size());
  }
  unsigned GetAllDrawings(DrawingMap& out) const override {
    out.clear();
    return 0;
  }
  unsigned GetAllVisibleDrawings(DrawingMap& out, const IPlotRefreshContext&) const override {
    out.clear();
    return 0;
  }
  // No optional interface is offered, so callers take their path for a kind that lacks it.
  void* GetInterface(const std::type_info&) override { return nullptr; }
  bool ReadDisplayTypeBlock(io::CBlock& parent) override;
  bool WriteDisplayTypeBlock(io::CBlock& parent) const override;
  void Accept(IDisplayTypeManagerVisitor&) override {}
  long GetPlotType() const override { return m_plotType; }
  void CreateCoordinateBar(CWnd* parent) override;
  // Reports success without looking at the command, which may therefore be anything, null
  // included.
  bool BroadcastToDrawings(IVelmarCommand*) override {
    ++m_broadcastCalls;
    return true;
  }
  bool SynchronizeTraceStates(IVelmarCommand*) override {
    ++m_traceStateCalls;
    return true;
  }
  IPlotPropertyServer* GetDisplayTypeProperty() override { return nullptr; }
  void SynchronizeCurveData(IProgressMonitor*) override { ++m_curveDataCalls; }
  void RefreshLegend() override {}
  void CreateStockSources() override { ++m_stockSourceCalls; }
  int GetDefaultLegendDockMode() const override { return 0; }
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override { modes.clear(); }
  bool IsLegendTransposed(const ILegendDataSource&) const override { return false; }
  // The kind as a whole allows data reduction, yet IsCurveReducible refuses each single curve.
  bool SupportsDataReduction() const override { return true; }
  void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                           const IPlotDrawing& drawing) const override {
    // Adds just the drawing asked about and keeps what the list already held, so a selection does
    // not spread to related drawings.
    out.push_back(&drawing);
  }
  bool ShowDrawingInViews(const IPlotDrawing&) const override { return true; }
  void NotifySelectionChanged(bool) override {}
  bool IsCurveReducible(long) const override { return false; }
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing&) const override {
    return true;
  }
  unsigned GetCurveDefinitions(std::vector<long>& out, long) const override {
    out.clear();
    return 0;
  }
  // Agrees with GetCurveDefinitions, which lists none: each id is answered as having no
  // definition.
  long CheckCurve(long) const override { return kNoCurveDefinition; }
  // -1 means that there is no such drawing; GetCurveSourceIDByName uses the same answer for an
  // unknown name.
  long GetCurveDrawingID(long, long) const override { return -1; }
  const ICurveMediator* GetCurveContainer() const override { return nullptr; }
  ICurveMediator* GetCurveContainerForEdit() override { return nullptr; }
  const ICurveDrawing* FindCurveDrawing(long) const override { return nullptr; }
  ICurveDrawing* FindCurveDrawingForEdit(long) override { return nullptr; }
  unsigned GetAllCurveSourceIDs(std::vector<long>& out) const override {
    out.clear();
    return 0;
  }
  long GetCurveSourceIDByName(const AString&) const override { return -1; }
  unsigned GetAllCurveNames(std::vector<AString>& out) const override {
    out.clear();
    return 0;
  }
  AString GetCurveName(long) const override { return AString(); }
  const ICurveDataSource* GetCurveSource(long) const override { return nullptr; }
  // Despite the name nothing is created. Null here fits the queries below, which all clear their
  // output, so a view appears to have no sub-view controllers.
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView&, long) override {
    return nullptr;
  }
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long) override {
    out.clear();
  }
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                long) const override {
    out.clear();
  }
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>& out,
                                   long) override {
    out.clear();
  }
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>& out,
                                   long) const override {
    out.clear();
  }

  // A reference that is not owned: the document has to outlive the manager, which still uses it in
  // CreateCoordinateBar.
  IPlotDoc& m_doc;
  int m_plotType;
  // Like the counters below, it belongs to the one manager and starts at 0, whereas the counts in
  // ScopedFakePlotKind are shared.
  int m_stockSourceCalls = 0;
  bool m_readDispType = false;  // whether the saved "DispType" block was found
  std::vector<long> m_linked;
  std::vector<long> m_refreshed;
  int m_broadcastCalls = 0;
  int m_traceStateCalls = 0;
  int m_curveDataCalls = 0;
};

// It is a window view and a plot view in one object: the maker returns it as a CView, and
// GetView3D leads from the plot interface back to the same object.
class FakePlotView : public BasicDocBased3DView, public IPlotView {
 public:
  explicit FakePlotView(IPlotDoc& doc) : m_doc(doc) {}
  ~FakePlotView() override;

  // Null means that nothing was hit, whatever the position; the table version answers alike.
  std::unique_ptr<IPlotProbeHit> ProbeHit(int, int) override;
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int, int) override;
  void ReadViewInfo(const io::CBlock* block) override;
  void WriteViewInfo(io::CBlock& block) const override;
  CView3D* GetView3D() override { return this; }
  void UpdateForCommand(IVelmarCommand*) override { ++m_updateCalls; }
  void UpdateLayout(bool) override { ++m_layoutUpdates; }
  void SynchronizeDrawings() override {}
  void DrawHighlights(const CDrawingHighlightContext&) override {}
  void RefreshDrawings(const std::list<const IPlotDrawing*>&, bool) override {}
  void RefreshDrawing(const IPlotDrawing*, bool) override {}
  void InvalidateLayout(bool) override {}
  void RelayoutDrawings(bool) override {}
  void SortDrawings(const IDrawing3D*, bool) override {}
  // Returns what SetActive stored last, and false before the first call.
  bool GetStateFlag() const override { return m_active; }
  IPlotDoc& GetPlotDoc() const override { return m_doc; }
  void SetActive(bool active) override { m_active = active; }
  bool IsInteracting() const override { return false; }
  void ResetInteraction() override {}
  void HandleMouseWheel(int, int, short, unsigned) override {}
  // The id is the same for every instance, so two fake views cannot be told apart by it.
  long GetViewID() const override { return 7; }
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }

  IPlotDoc& m_doc;
  bool m_active = false;
  bool m_readViewInfo = false;
  bool m_readViewInfoBlock = false;  // whether it was given a block
  int m_updateCalls = 0;
  int m_layoutUpdates = 0;
};

// Installs the fake kind for a plot type for the lifetime of the object; counts what it made.
class ScopedFakePlotKind {
 public:
  explicit ScopedFakePlotKind(int plotType);
  ~ScopedFakePlotKind();
  // Static because the makers are plain functions without an object to write to.
  static int s_managersMade;
  static int s_viewsMade;
  // Null until a maker has run, and null again once the latest object is destroyed. Check it
  // before use if the plot may already be gone.
  static FakeDisplayTypeManager* s_lastManager;
  static FakePlotView* s_lastView;

 private:
  // Kept so that the destructor lifts the override from the same plot type.
  int m_plotType;
};
