#include "cartesian/BaseCartesianCurveGroupDrawing.h"

#include "plot/ICartesianCurveGroup.h"

BaseCartesianCurveGroupDrawing::BaseCartesianCurveGroupDrawing(
    long drawingID, IPlotDoc* doc, ICartesianCurveGroup* group,
    std::unique_ptr<IPlotPropertyServer> server)
    : BasePlotDrawing(drawingID, doc, std::move(server)), m_pCurveGroup(group) {}

BaseCartesianCurveGroupDrawing::~BaseCartesianCurveGroupDrawing() = default;

const ICurveGroup* BaseCartesianCurveGroupDrawing::GetCurveGroup() const { return m_pCurveGroup; }

ICurveGroup* BaseCartesianCurveGroupDrawing::GetCurveGroupForEdit() { return m_pCurveGroup; }
