#pragma once
// Per axis: linear (0) or logarithmic (1) with the axis range a log axis maps onto 0..1.
struct CurveBuildScalingConfig {
  static constexpr int kLinear = 0;
  static constexpr int kLogarithmic = 1;

  int m_xType = kLinear;
  int m_yType = kLinear;
  double m_xMin = 0.0;
  double m_xMax = 1.0;
  double m_yMin = 0.0;
  double m_yMax = 1.0;
};
