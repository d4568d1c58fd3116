/*
 * Records the pointers and flags a drag needs and hands them to a visitor; nothing here moves the
 * drawing.
 */
#include "probes/ProbeRepositionHit.h"

#include "probes/IPlotProbeHitVisitor.h"

ProbeRepositionHit::ProbeRepositionHit(IRectDrawingManipulator* manipulator, IPlotDrawing* drawing,
                                       bool hoverCursor, bool movable, bool columnHeader)
    : m_hoverCursor(hoverCursor),
      m_movable(movable),
      m_columnHeader(columnHeader),
      m_pDrawing(drawing),
      m_pManipulator(manipulator) {}

ProbeRepositionHit::~ProbeRepositionHit() = default;

bool ProbeRepositionHit::GetTooltip(std::vector<AString>&) const { return false; }

std::unique_ptr<IPlotProbeHit> ProbeRepositionHit::Clone() const {
  // Builds exactly this type, so a derived class that overrides IsColumnHeader must override Clone
  // too, or its clones answer from the flag.
  return std::make_unique<ProbeRepositionHit>(*this);
}

void ProbeRepositionHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
