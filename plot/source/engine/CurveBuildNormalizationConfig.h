#pragma once
// The data ranges that map onto the unit square when enabled.
struct CurveBuildNormalizationConfig {
  bool m_enabled = false;
  double m_xMin = 0.0;
  double m_xMax = 1.0;
  double m_yMin = 0.0;
  double m_yMax = 1.0;
};
