/*
 * Turns a probe hit on an x-marker into a drag adapter over the marker and mediator it holds.
 * Visitors reach it by double dispatch.
 */
#include "plot/ProbeXMarkerHit.h"

#include "cartesian/CartesianXMarkerDraggableAdapter.h"
#include "probes/IPlotProbeHitVisitor.h"

ProbeXMarkerHit::~ProbeXMarkerHit() = default;

bool ProbeXMarkerHit::GetTooltip(std::vector<AString>& lines) const {
  // Emptied even though no tooltip is offered, so no lines from an earlier hit remain.
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> ProbeXMarkerHit::Clone() const {
  return std::make_unique<ProbeXMarkerHit>(*this);
}

void ProbeXMarkerHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

std::unique_ptr<IDraggable> ProbeXMarkerHit::CreateDraggable() const {
  return std::make_unique<CartesianXMarkerDraggableAdapter>(m_pXMarker, m_pMediator);
}
