/*
 * Decides on a delta marker's end by one set lookup of its curve.
 */
#include "engine/CurveVisibilityFilter.h"

CurveVisibilityFilter::~CurveVisibilityFilter() = default;

bool CurveVisibilityFilter::Accept(const IPlotDrawing*, const IPlotDrawing* curve) const {
  return m_drawings.contains(curve);
}
