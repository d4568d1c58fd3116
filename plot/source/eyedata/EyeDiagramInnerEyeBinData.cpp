/*
 * Keeps the inner eye contour in step with its grid: it stores the points with the grid's size,
 * shifts them when the grid is rotated, and tracks doubling and halving.
 */
#include "eyedata/EyeDiagramInnerEyeBinData.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"

void EyeDiagramInnerEyeBinData::SetContour(const std::vector<Point>& points, int uiFactor,
                                           int numXBins, int numYBins) {
  m_points = points;
  m_uiFactor = uiFactor;
  m_numXBins = numXBins;
  m_numYBins = numYBins;
  if (uiFactor != 1 && uiFactor != 2) VelDebug(0, 0, L"UIFactor is not 1 or 2!!");
}

void EyeDiagramInnerEyeBinData::Reset() { *this = EyeDiagramInnerEyeBinData(); }

bool EyeDiagramInnerEyeBinData::ApplyDelay(int delay) {
  KX_ASSERT(delay > 0);
  if (delay < 0) return false;
  if (!KX_ASSERT(delay < m_numXBins)) return false;
  for (Point& p : m_points) {
    p.first -= delay;
    // One addition is enough, because delay is below the column count: with 200 columns and delay
    // 50, column 30 becomes -20 and then 180.
    if (p.first < 0) p.first += m_numXBins;
  }
  return true;
}

void EyeDiagramInnerEyeBinData::ConvertToTwiceUI() {
  if (m_uiFactor > 1) return;
  KX_ASSERT(m_uiFactor == 1);
  m_uiFactor = 2;
  // Only the width changes; the points stay where they are.
  m_numXBins *= 2;
}

void EyeDiagramInnerEyeBinData::ConvertToUI() {
  if (m_uiFactor == 1) return;
  KX_ASSERT(m_uiFactor == 2);
  m_uiFactor = 1;
  m_numXBins /= 2;
}
