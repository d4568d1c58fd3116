#pragma once
// What one contour generation needs of its trace: the grid dimensions, the level scaling (with
// the automatic range already applied) and the colour map.
#include "plot/CAxisScalingSettings.h"
#include "plot/CColorMapSettings.h"

struct ReportContourParams {
  int m_nx = 0;
  int m_ny = 0;
  CAxisScalingSettings m_scaling;
  CColorMapSettings m_colorMap;
};
