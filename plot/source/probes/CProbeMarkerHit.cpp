/*
 * Lets a marker hit copy itself, accept a visitor and make a drag adapter through a maker function
 * registered at run time.
 */
#include "probes/CProbeMarkerHit.h"

#include "plot/IDraggable.h"
#include "probes/IPlotProbeHitVisitor.h"

namespace {

// One maker serves all marker hits. As a function-local static it is ready on first use, even for
// a call made during static initialisation.
CProbeMarkerHit::DraggableMaker& MarkerDraggableMaker() {
  static CProbeMarkerHit::DraggableMaker maker = nullptr;
  return maker;
}

}  // namespace

CProbeMarkerHit::~CProbeMarkerHit() = default;

bool CProbeMarkerHit::GetTooltip(std::vector<AString>& lines) const {
  lines.clear();
  return false;
}

std::unique_ptr<IPlotProbeHit> CProbeMarkerHit::Clone() const {
  return std::make_unique<CProbeMarkerHit>(*this);
}

void CProbeMarkerHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }

std::unique_ptr<IDraggable> CProbeMarkerHit::CreateDraggable() const {
  const DraggableMaker maker = MarkerDraggableMaker();
  return maker ? maker(m_pMarker, m_pDoc) : nullptr;
}

void CProbeMarkerHit::SetDraggableMaker(DraggableMaker maker) { MarkerDraggableMaker() = maker; }
