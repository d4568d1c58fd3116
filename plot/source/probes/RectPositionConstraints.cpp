/*
 * Keeps four margins under a single unit flag, so they are converted together or not at all.
 */
#include "probes/RectPositionConstraints.h"

#include "kxcore/diag/Assert.h"
#include "plot/ICoordinateMapper.h"

RectPositionConstraints::RectPositionConstraints(bool logical, int minVisibleTop,
                                                 int minVisibleBottom, int minVisibleLeft,
                                                 int minVisibleRight)
    : m_logical(logical),
      m_minVisibleTop(minVisibleTop),
      m_minVisibleBottom(minVisibleBottom),
      m_minVisibleLeft(minVisibleLeft),
      m_minVisibleRight(minVisibleRight) {
  KX_ASSERT(minVisibleTop >= 0);
  KX_ASSERT(minVisibleLeft >= 0);
  KX_ASSERT(minVisibleRight >= 0);
  KX_ASSERT(minVisibleBottom >= 0);
}

// The amount is in the margins' current unit: added before ToPixels it is scaled with them, added
// after it counts as pixels.
void RectPositionConstraints::AddToAll(int n) {
  m_minVisibleTop += n;
  m_minVisibleBottom += n;
  m_minVisibleLeft += n;
  m_minVisibleRight += n;
}

void RectPositionConstraints::ToPixels(const ICoordinateMapper& mapper,
                                       const IDraw3DDevice* device) {
  // Margins already in pixels stay as they are, which makes a second call harmless; without the
  // flag they would be scaled twice.
  if (!m_logical) return;
  mapper.LogicalToScreenX(device, m_minVisibleLeft);
  mapper.LogicalToScreenX(device, m_minVisibleRight);
  mapper.LogicalToScreenY(device, m_minVisibleTop);
  mapper.LogicalToScreenY(device, m_minVisibleBottom);
  m_logical = false;
}
