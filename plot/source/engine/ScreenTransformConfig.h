#pragma once
// The polar screen transforms: angle in x, magnitude in y, mapped onto the unit circle (the
// slice maps the magnitudes minMag..maxMag onto radius 0..1, angles clockwise from the top).
enum EScreenTransformType : int {
  TRANSFORM_NONE = 0,
  TRANSFORM_POLAR = 1,
  TRANSFORM_POLARSLICE = 2,
};

struct ScreenTransformConfig {
  int m_transformType = TRANSFORM_NONE;
  double m_minMag = 0.0;
  double m_maxMag = 1.0;
};
