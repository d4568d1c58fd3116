/*
 * Defines construction and destruction out of line, adding no settings.
 */
#include "plot/CContourCurveRenderAttribute.h"

CContourCurveRenderAttribute::CContourCurveRenderAttribute() = default;

CContourCurveRenderAttribute::~CContourCurveRenderAttribute() = default;
