#include "plot/BaseCurveGroupDrawing.h"

#include "plot/IPlotPropertyServer.h"

BaseCurveGroupDrawing::BaseCurveGroupDrawing(long drawingID, IPlotDoc* doc, ICurveGroup* group,
                                             std::unique_ptr<IPlotPropertyServer> server)
    : BasePlotDrawing(drawingID, doc, std::move(server)), m_pCurveGroup(group) {}
