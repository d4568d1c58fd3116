/*
 * Passes the base class a data source and otherwise empty arguments, so the source is the
 * drawing's only real input.
 */
#include "contour/CTmpCurveDrawingForContourBuild.h"

#include "kxcore/id/Ids.h"
#include "plot/IPlotPropertyServer.h"

CTmpCurveDrawingForContourBuild::CTmpCurveDrawingForContourBuild(ICurveDataSource* source)
    : CurveDrawing(id::invalidID, nullptr, nullptr, source, 0.0f, nullptr, nullptr) {}

CTmpCurveDrawingForContourBuild::~CTmpCurveDrawingForContourBuild() = default;
