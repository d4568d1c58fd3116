#include "plot/BaseStageDrawing.h"

#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IStageDataSource.h"

BaseStageDrawing::BaseStageDrawing(long drawingID, IStageDataSource* source, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr), m_pStageDataSource(source) {}

bool BaseStageDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

const IPlotDataSource* BaseStageDrawing::GetDataSource() const {
  return dynamic_cast<const IPlotDataSource*>(m_pStageDataSource);
}

void BaseStageDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitStageDrawing(*this);
}
