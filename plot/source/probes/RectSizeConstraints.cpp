/*
 * Keeps an optional upper and lower limit in x and in y, each with its own unit flag. A limit
 * counts once its setter has accepted a value, and clearing it puts back a default number.
 * ToPixels overwrites the stored numbers, so the logical values cannot be read back afterwards.
 */
#include "probes/RectSizeConstraints.h"

#include "kxcore/diag/Assert.h"
#include "plot/ICoordinateMapper.h"

void RectSizeConstraints::SetMaxX(int maxX, bool logical) {
  // A value of 0 or less leaves the earlier limit and its unit unchanged.
  if (!KX_ASSERT(maxX > 0)) return;
  m_maxX = maxX;
  m_hasMaxX = true;
  m_maxXLogical = logical;
}

void RectSizeConstraints::SetMaxY(int maxY, bool logical) {
  if (!KX_ASSERT(maxY > 0)) return;
  m_maxY = maxY;
  m_hasMaxY = true;
  m_maxYLogical = logical;
}

void RectSizeConstraints::SetMinX(int minX, bool logical) {
  if (!KX_ASSERT(minX > 0)) return;
  m_minX = minX;
  m_hasMinX = true;
  m_minXLogical = logical;
}

void RectSizeConstraints::SetMinY(int minY, bool logical) {
  if (!KX_ASSERT(minY > 0)) return;
  m_minY = minY;
  m_hasMinY = true;
  m_minYLogical = logical;
}

void RectSizeConstraints::ClearMaxX() {
  m_maxX = 10000;
  m_hasMaxX = false;
  m_maxXLogical = true;
}

void RectSizeConstraints::ClearMaxY() {
  m_maxY = 10000;
  m_hasMaxY = false;
  m_maxYLogical = true;
}

void RectSizeConstraints::ClearMinX() {
  m_minX = 100;
  m_hasMinX = false;
  m_minXLogical = true;
}

void RectSizeConstraints::ClearMinY() {
  m_minY = 100;
  m_hasMinY = false;
  m_minYLogical = true;
}

void RectSizeConstraints::ClearAll() {
  ClearMaxX();
  ClearMaxY();
  ClearMinX();
  ClearMinY();
}

bool RectSizeConstraints::GetMaxX(int& value) const {
  // Written even when no limit is set (10000 after a clear), so the caller must go by the answer.
  value = m_maxX;
  return m_hasMaxX;
}

bool RectSizeConstraints::GetMaxY(int& value) const {
  value = m_maxY;
  return m_hasMaxY;
}

bool RectSizeConstraints::GetMinX(int& value) const {
  value = m_minX;
  return m_hasMinX;
}

bool RectSizeConstraints::GetMinY(int& value) const {
  value = m_minY;
  return m_hasMinY;
}

bool RectSizeConstraints::HasAnyConstraint() const {
  return m_hasMaxX || m_hasMaxY || m_hasMinX || m_hasMinY;
}

void RectSizeConstraints::ToPixels(const ICoordinateMapper& mapper, const IDraw3DDevice* device) {
  // Each limit is tested by itself because units can differ: after SetMaxX(300, false) and
  // SetMinX(50, true) only the 50 is converted.
  if (m_maxXLogical) mapper.LogicalToScreenX(device, m_maxX);
  if (m_minXLogical) mapper.LogicalToScreenX(device, m_minX);
  if (m_maxYLogical) mapper.LogicalToScreenY(device, m_maxY);
  if (m_minYLogical) mapper.LogicalToScreenY(device, m_minY);
  m_maxXLogical = m_minXLogical = m_maxYLogical = m_minYLogical = false;
}
