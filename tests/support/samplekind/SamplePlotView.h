#pragma once
// The sample plot kind's view: a BasePlotView whose UI controller records what reaches it and
// whose layout manager gives the whole view to its one sub-view. Tests choose the marker
// functions and the optional menu parts it supports.
#include <list>

#include "plot/BasePlotView.h"
#include "plot/IPlotDrawingLayoutManager.h"
#include "support/samplekind/SampleUIController.h"

class SamplePlotView : public BasePlotView {
 public:
  // Lays nothing out: the sub-view has the whole view. Counts what the view asks of it.
  class SampleLayout : public IPlotDrawingLayoutManager {
   public:
    void Invalidate() override;
    void ResetKindLayout() override { ++m_kindResets; }
    void OnDrawingsChanged(const DrawingList& drawings) override;
    bool IsSynchronized() const override { return m_bValid; }
    bool Layout(IDraw3DDevice* device, const DrawingList& drawings) override;
    void ApplyKindLayout(IDraw3DDevice*, const DrawingList&) override { ++m_kindLayouts; }
    void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) override;

    bool m_bValid = false;
    int m_invalidations = 0;
    int m_kindResets = 0;
    int m_kindLayouts = 0;
    int m_layouts = 0;
    DrawingList m_changed;  // every drawing passed to OnDrawingsChanged, in order
    DrawingList m_applied;  // every drawing passed to ApplyLayout, in order
    SamplePlotView* m_view = nullptr;
  };

  explicit SamplePlotView(IPlotDoc& doc);
  ~SamplePlotView() override;

  IUIFSM& GetUIFSM() override { return m_ui; }
  IUIInteractor& GetUIController() override { return m_ui; }
  IPlotDrawingLayoutManager& DoGetLayoutManager() override { return m_layout; }
  using BasePlotView::DoGetLayoutManager;
  unsigned GetSupportedMarkerFuncs() override { return m_markerFuncs; }
  using BasePlotView::GetSupportedMarkerFuncs;
  bool SupportsAccumulateMode() const override { return m_bAccumulate; }
  bool SupportsTraceCharacteristics() const override { return m_bTraceCharacteristics; }
  bool SupportsLegendExport() const override { return m_bLegendExport; }

  // Notes without a place in the view get one, 5000 x 2500 at their default position, as the
  // engine's layout managers give them.
  void PlaceNotes(const std::list<IPlotDrawing*>& drawings);

  SampleUIController& UI() { return m_ui; }
  SampleLayout& LayoutManager() { return m_layout; }
  void SetMarkerFuncs(unsigned funcs) { m_markerFuncs = funcs; }
  void SetSupports(bool accumulate, bool traceCharacteristics, bool legendExport) {
    m_bAccumulate = accumulate;
    m_bTraceCharacteristics = traceCharacteristics;
    m_bLegendExport = legendExport;
  }

 private:
  SampleUIController m_ui;
  SampleLayout m_layout;
  unsigned m_markerFuncs = kMarkerFuncPoint;
  bool m_bAccumulate = true;
  bool m_bTraceCharacteristics = true;
  bool m_bLegendExport = true;
};
