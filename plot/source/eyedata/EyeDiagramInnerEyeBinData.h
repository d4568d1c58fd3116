#pragma once
// The contour of the open inner eye of a PMF eye, in bin coordinates of its grid: the upper
// boundary from left to right, then the lower boundary from right to left, not closed.
#include <utility>
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API EyeDiagramInnerEyeBinData {
 public:
  using Point = std::pair<int, int>;

  void SetContour(const std::vector<Point>& points, int uiFactor, int numXBins, int numYBins);
  void Reset();
  // Follows the grid's ApplyDelay: xBin becomes xBin - delay, wrapped into the grid.
  bool ApplyDelay(int delay);
  void ConvertToTwiceUI();
  void ConvertToUI();

  int GetUIFactor() const { return m_uiFactor; }
  int GetNumXBins() const { return m_numXBins; }
  int GetNumYBins() const { return m_numYBins; }
  const std::vector<Point>& GetPoints() const { return m_points; }

 private:
  int m_uiFactor = 1;
  int m_numXBins = 0;
  int m_numYBins = 0;
  std::vector<Point> m_points;
};
