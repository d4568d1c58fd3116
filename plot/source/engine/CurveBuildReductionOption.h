#pragma once
// Whether one continuous trace drawn whole goes through the peak-preserving interpolation
// rather than bucket reduction.
struct CurveBuildReductionOption {
  bool m_interpolateWholeCurve = false;
};
