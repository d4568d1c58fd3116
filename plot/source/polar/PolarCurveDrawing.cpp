#include "polar/PolarCurveDrawing.h"

#include "plot/PlotNameTables.h"
#include "plot/TraceType.h"

PolarCurveDrawing::PolarCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                                     ICurveDataSource* source, float depth, IPlotDoc* doc,
                                     int plotType)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc), m_plotType(plotType) {}

PolarCurveDrawing::~PolarCurveDrawing() = default;

void PolarCurveDrawing::GetAllowedTraceTypeNames(std::vector<AString>& names) const {
  const AString* all = PlotNameTables::TraceTypeNames();
  for (TraceType type : {TRACE_CONTINUOUS, TRACE_DISCRETE, TRACE_STICK_ZERO})
    names.push_back(all[type]);
}
