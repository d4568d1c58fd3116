#pragma once
// The sample plot kind's view: a library view that shows the document's drawings and draws them
// in the document's drawing order.
#include "kxscene/view/BasicDocBased3DView.h"
#include "plot/IPlotView.h"

class SamplePlotView : public BasicDocBased3DView, public IPlotView {
 public:
  explicit SamplePlotView(IPlotDoc& doc);
  ~SamplePlotView() override;

  std::unique_ptr<IPlotProbeHit> ProbeHit(int x, int y) override;
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int x, int y) override;
  void ReadViewInfo(const io::CBlock*) override {}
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
  long GetViewID() const override { return m_viewID; }

 private:
  IPlotDoc& m_doc;
  long m_viewID;
  bool m_active = false;
};
