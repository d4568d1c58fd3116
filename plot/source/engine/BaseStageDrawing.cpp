/*
 * Answers a stage drawing's queries from the stage data source it was constructed with.
 */
#include "engine/BaseStageDrawing.h"

#include "engine/IStageDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawingVisitor.h"

BaseStageDrawing::BaseStageDrawing(long drawingID, IStageDataSource* source, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr), m_pStageDataSource(source) {}

bool BaseStageDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

const IPlotDataSource* BaseStageDrawing::GetDataSource() const {
  // Gives null when the source is null or does not also implement IPlotDataSource, so callers must
  // test the result.
  return dynamic_cast<const IPlotDataSource*>(m_pStageDataSource);
}

void BaseStageDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitStageDrawing(*this);
}
