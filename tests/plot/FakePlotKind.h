#pragma once
// A plot kind for tests: a display-type manager and a view that record what the document asks
// of them, installed over the plot-kind table for one plot type.
#include <list>
#include <set>
#include <vector>

#include "kxscene/view/BasicDocBased3DView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotView.h"

class IPlotDoc;

// A plot drawing with an id.
class FakeDrawing : public IPlotDrawing {
 public:
  explicit FakeDrawing(long id) : m_id(id) {}
  bool Draw(IDraw3DDevice*, IView3DContext*, bool) override { return true; }
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return AString(L"d") + std::to_wstring(m_id); }
  AString GetTypeName() const override { return L"FakeDrawing"; }
  long GetDrawingID() const override { return m_id; }
  const IPlotDataSource* GetDataSource() const override { return nullptr; }
  IPropServer* GetPropServer(const AString&) override { return nullptr; }
  bool IsDeletable() const override { return true; }

 private:
  long m_id;
};

class FakeDisplayTypeManager : public IDisplayTypeManager {
 public:
  FakeDisplayTypeManager(IPlotDoc& doc, int plotType) : m_doc(doc), m_plotType(plotType) {}
  ~FakeDisplayTypeManager() override;

  void LinkDataSource(const IPlotDataSource&) override {}
  void UnlinkDataSource(const IPlotDataSource&) override {}
  void RefreshOutput(const IPlotDataSource&, bool) override {}
  void SortDrawings(std::list<const IPlotDrawing*>&, const IPlotDrawing*) const override {}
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
  void* GetInterface(const std::type_info&) override { return nullptr; }
  bool ReadDisplayTypeBlock(io::CBlock& parent) override;
  bool WriteDisplayTypeBlock(io::CBlock& parent) const override;
  void Accept(IDisplayTypeManagerVisitor&) override {}
  long GetPlotType() const override { return m_plotType; }
  void CreateCoordinateBar(CWnd* parent) override;
  bool BroadcastToDrawings(IVelmarCommand*) override { return true; }
  bool SynchronizeTraceStates(IVelmarCommand*) override { return true; }
  IPlotPropertyServer* GetDisplayTypeProperty() override { return nullptr; }
  void SynchronizeCurveData(IProgressMonitor*) override {}
  void RefreshLegend() override {}
  void CreateStockSources() override { ++m_stockSourceCalls; }
  int GetDefaultLegendDockMode() const override { return 0; }
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override { modes.clear(); }
  bool IsLegendTransposed(const ILegendDataSource&) const override { return false; }
  bool SupportsDataReduction() const override { return true; }
  void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                           const IPlotDrawing& drawing) const override {
    out.push_back(&drawing);
  }
  bool ShowDrawingInViews(const IPlotDrawing&) const override { return true; }
  void NotifySelectionChanged(bool) override {}
  bool IsCurveReducible(long) const override { return false; }

  IPlotDoc& m_doc;
  int m_plotType;
  int m_stockSourceCalls = 0;
  bool m_readDispType = false;  // whether the saved "DispType" block was found
};

class FakePlotView : public BasicDocBased3DView, public IPlotView {
 public:
  explicit FakePlotView(IPlotDoc& doc) : m_doc(doc) {}
  ~FakePlotView() override;

  std::unique_ptr<IPlotProbeHit> ProbeHit(int, int) override;
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int, int) override;
  void ReadViewInfo(const io::CBlock* block) override;
  void WriteViewInfo(io::CBlock& block) const override;
  CView3D* GetView3D() override { return this; }
  void UpdateForCommand(IVelmarCommand*) override {}
  void UpdateLayout(bool) override {}
  void SynchronizeDrawings() override {}
  void DrawHighlights(const CDrawingHighlightContext&) override {}
  void RefreshDrawings(const std::list<const IPlotDrawing*>&, bool) override {}
  void RefreshDrawing(const IPlotDrawing*, bool) override {}
  void InvalidateLayout(bool) override {}
  void RelayoutDrawings(bool) override {}
  void SortDrawings(const IDrawing3D*, bool) override {}
  bool GetStateFlag() const override { return m_active; }
  IPlotDoc& GetPlotDoc() const override { return m_doc; }
  void SetActive(bool active) override { m_active = active; }
  bool IsInteracting() const override { return false; }
  void ResetInteraction() override {}
  long GetViewID() const override { return 7; }

  IPlotDoc& m_doc;
  bool m_active = false;
  bool m_readViewInfo = false;
  bool m_readViewInfoBlock = false;  // whether it was given a block
};

// Installs the fake kind for a plot type for the lifetime of the object; counts what it made.
class ScopedFakePlotKind {
 public:
  explicit ScopedFakePlotKind(int plotType);
  ~ScopedFakePlotKind();
  static int s_managersMade;
  static int s_viewsMade;
  static FakeDisplayTypeManager* s_lastManager;
  static FakePlotView* s_lastView;

 private:
  int m_plotType;
};
