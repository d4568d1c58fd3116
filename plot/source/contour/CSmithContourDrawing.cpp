#include "contour/CSmithContourDrawing.h"

#include "polar/PolarCurveSteps.h"

CSmithContourDrawing::~CSmithContourDrawing() = default;

// The level lines as a polar curve draws, without the contour drawing's mask.
bool CSmithContourDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                bool opaquePass) {
  return PolarCurveSteps::DrawOnChart(*this, device, context, opaquePass);
}

bool CSmithContourDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                           int unused) {
  return PolarCurveSteps::DrawHighlightedOnChart(*this, device, context, unused);
}
