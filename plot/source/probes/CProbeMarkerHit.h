#pragma once
// A probe on a marker's label. The drag state moves the marker through the draggable it makes.
#include <memory>

#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IDraggable;
class IPlotDoc;
class IPlotDrawing;

class PLOT_API CProbeMarkerHit : public IPlotProbeHit {
 public:
  CProbeMarkerHit(IPlotDrawing* marker, IPlotDoc* doc) : m_pMarker(marker), m_pDoc(doc) {}
  ~CProbeMarkerHit() override;

  // No tooltip: the lines are emptied.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  // A new drag adapter over the marker's drawing and document; null until the interaction
  // states have installed their maker (they do when the module loads).
  std::unique_ptr<IDraggable> CreateDraggable() const;
  using DraggableMaker = std::unique_ptr<IDraggable> (*)(IPlotDrawing* marker, IPlotDoc* doc);
  static void SetDraggableMaker(DraggableMaker maker);

  IPlotDrawing* GetMarkerDrawing() const { return m_pMarker; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }

 private:
  IPlotDrawing* m_pMarker;
  IPlotDoc* m_pDoc;
};
