#pragma once
// How much of a manipulated rectangle must stay inside the view, from each edge, in logical
// plot units or in pixels. Margins are never negative.
#include "plot/PlotApi.h"

class ICoordinateMapper;
class IDraw3DDevice;

class PLOT_API RectPositionConstraints {
 public:
  RectPositionConstraints() = default;  // logical, all 0
  RectPositionConstraints(bool logical, int minVisibleTop, int minVisibleBottom, int minVisibleLeft,
                          int minVisibleRight);

  void AddToAll(int n);
  // Logical margins become pixels (x conversion left and right, y top and bottom).
  void ToPixels(const ICoordinateMapper& mapper, const IDraw3DDevice* device);

  bool m_logical = true;
  int m_minVisibleTop = 0;
  int m_minVisibleBottom = 0;
  int m_minVisibleLeft = 0;
  int m_minVisibleRight = 0;
};
