/*
 * Ties a handle number to its drawing and manipulator for a visitor; CreateRectHit passes 0 to 7.
 */
#include "probes/ProbeResizeHit.h"

#include "probes/IPlotProbeHitVisitor.h"

ProbeResizeHit::ProbeResizeHit(IRectDrawingManipulator* manipulator, IPlotDrawing* drawing,
                               int handle)
    : m_pDrawing(drawing), m_handle(handle), m_pManipulator(manipulator) {}

ProbeResizeHit::~ProbeResizeHit() = default;

bool ProbeResizeHit::GetTooltip(std::vector<AString>&) const { return false; }

std::unique_ptr<IPlotProbeHit> ProbeResizeHit::Clone() const {
  // Copies the pointers, not the objects behind them, so both hits refer to the same manipulator.
  return std::make_unique<ProbeResizeHit>(*this);
}

void ProbeResizeHit::Accept(IPlotProbeHitVisitor& visitor) { visitor.Visit(*this); }
