/*
 * Reset clears only the shown flags and leaves the old rectangles in place; Scale changes the
 * rectangles themselves, so a second call scales the already scaled values again.
 */
#include "engine/HeaderViewLayoutData.h"

namespace {

void ScaleRect(RECT& r, double f) {
  r.left = static_cast<LONG>(r.left * f);
  r.top = static_cast<LONG>(r.top * f);
  r.right = static_cast<LONG>(r.right * f);
  r.bottom = static_cast<LONG>(r.bottom * f);
}

}  // namespace

void HeaderViewLayoutData::Reset(double) {
  m_companyShown = false;
  m_designShown = false;
  m_titleShown = false;
}

void HeaderViewLayoutData::Scale(double factor) {
  ScaleRect(m_headerRect, factor);
  ScaleRect(m_companyRect, factor);
  ScaleRect(m_designRect, factor);
  ScaleRect(m_titleRect, factor);
}
