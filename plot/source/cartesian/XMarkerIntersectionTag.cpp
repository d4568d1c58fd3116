/*
 * Positions a tag's box beside its crossing and tests whether two boxes touch.
 */
#include "cartesian/XMarkerIntersectionTag.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"

namespace {

// Either order of top and bottom.
bool Meet(LONG a0, LONG a1, LONG b0, LONG b1) {
  // Shared ends count: 0..10 and 10..20 meet, 0..10 and 11..20 do not.
  return std::min(a0, a1) <= std::max(b0, b1) && std::min(b0, b1) <= std::max(a0, a1);
}

}  // namespace

bool XMarkerIntersectionTag::Overlaps(const XMarkerIntersectionTag& other) const {
  return Meet(m_box.left, m_box.right, other.m_box.left, other.m_box.right) &&
         Meet(m_box.bottom, m_box.top, other.m_box.bottom, other.m_box.top);
}
void XMarkerIntersectionTag::PlaceOnSide(int side) {
  const LONG width = m_box.right - m_box.left;
  const LONG height = m_box.top - m_box.bottom;
  if (side != kLeft && side != kRight) {
    KX_FAIL("A tag goes left or right of its crossing");
    // Falls back to left, so m_side ends up as one of the two sides.
    side = kLeft;
  }
  if (side == kLeft) {
    // The gap to the crossing equals the box height: with x 100, width 40 and height 10, left
    // gives 50..90 and right 110..150.
    m_box.right = m_point.x - height;
    m_box.left = m_box.right - width;
  } else {
    m_box.left = m_point.x + height;
    m_box.right = m_box.left + width;
  }
  // Integer halving: height 15 at y 100 gives 93..108.
  m_box.bottom = m_point.y - height / 2;
  m_box.top = m_box.bottom + height;
  m_side = side;
}
