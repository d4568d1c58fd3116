#pragma once
// A probe on an x-marker's line or label box. The drag state moves the x-marker from it unless
// the x-marker is locked.
#include <memory>

#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class BaseCartesianXMarkerMediator;
class IDraggable;
class IPlotDrawing;

class PLOT_API ProbeXMarkerHit : public IPlotProbeHit {
 public:
  // noDrag: the x-marker's "MarkerIsLocked" setting (false without an attribute).
  ProbeXMarkerHit(IPlotDrawing* xMarker, BaseCartesianXMarkerMediator* mediator, bool noDrag)
      : m_bNoDrag(noDrag), m_pXMarker(xMarker), m_pMediator(mediator) {}
  ~ProbeXMarkerHit() override;

  // No tooltip: the lines are emptied.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  // A drag adapter over the drawing and the mediator; the caller checks IsNoDrag first.
  std::unique_ptr<IDraggable> CreateDraggable() const;

  bool IsNoDrag() const { return m_bNoDrag; }
  IPlotDrawing* GetXMarkerDrawing() const { return m_pXMarker; }
  BaseCartesianXMarkerMediator* GetXMarkerMediator() const { return m_pMediator; }

 private:
  bool m_bNoDrag;
  IPlotDrawing* m_pXMarker;
  BaseCartesianXMarkerMediator* m_pMediator;
};
