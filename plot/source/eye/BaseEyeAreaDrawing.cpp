/*
 * Answers the common drawing questions for whole-area eye drawings, mostly by passing them to the
 * curve group, which supplies both the sub-view controller and the probe hits. The group and the
 * source are kept as plain pointers and not deleted here.
 */
#include "eye/BaseEyeAreaDrawing.h"

#include "eye/EyeDiagramEyeCurveGroup.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotSubViewRenderController.h"

BaseEyeAreaDrawing::BaseEyeAreaDrawing(long drawingID, EyeDiagramEyeCurveGroup* group,
                                       const IPlotDataSource* source, double depth, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr),
      m_pGroup(group),
      m_pSource(source),
      m_depth(depth) {}

BaseEyeAreaDrawing::~BaseEyeAreaDrawing() = default;

bool BaseEyeAreaDrawing::GetBoundingBox(double min[3], double max[3]) const {
  // Only x and y span the unit square; z runs from 0 to 100, whatever the drawing's own depth.
  min[0] = min[1] = min[2] = 0.0;
  max[0] = max[1] = 1.0;
  max[2] = 100.0;
  return true;
}

ISubViewRenderController* BaseEyeAreaDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  if (context == nullptr || m_pGroup == nullptr) return nullptr;
  return m_pGroup->GetSubViewRenderController(*context);
}

void BaseEyeAreaDrawing::Accept(IPlotDrawingVisitor& visitor) const { visitor.VisitDrawing(*this); }

// Null when the drawing has no group, so callers check before probing.
IProbeHitProvider* BaseEyeAreaDrawing::GetProbeHitProvider() { return m_pGroup; }
