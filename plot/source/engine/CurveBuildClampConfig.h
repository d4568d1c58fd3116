#pragma once
// Infinities replaced by a clamp value per axis, and whether data splits into runs of
// defined values.
#include <limits>

struct CurveBuildClampConfig {
  static constexpr double kNoClamp = std::numeric_limits<double>::max() / 100.0;

  bool m_clampX = false;
  bool m_clampY = false;
  double m_xClampValue = kNoClamp;
  double m_yClampValue = kNoClamp;
  bool m_split = true;
};
