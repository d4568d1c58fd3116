#pragma once
// A probe on a marker's label. The marker drag state moves the marker from it.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IPlotDoc;
class IPlotDrawing;

// Not yet: the drag adapter (CreateDraggable) comes with the marker drag state
// («marker placement modes»); until then the hit carries the marker's drawing and document for it.
class PLOT_API CProbeMarkerHit : public IPlotProbeHit {
 public:
  CProbeMarkerHit(IPlotDrawing* marker, IPlotDoc* doc) : m_pMarker(marker), m_pDoc(doc) {}
  ~CProbeMarkerHit() override;

  // No tooltip: the lines are emptied.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  IPlotDrawing* GetMarkerDrawing() const { return m_pMarker; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }

 private:
  IPlotDrawing* m_pMarker;
  IPlotDoc* m_pDoc;
};
