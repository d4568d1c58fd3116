/*
 * Copies a note's layout without its margin, which Reset works out afresh, and scales the box
 * alone.
 */
#include "engine/NoteViewLayoutData.h"

#include <cmath>

NoteViewLayoutData::NoteViewLayoutData(const NoteViewLayoutData& other)
    : m_valid(other.m_valid), m_box(other.m_box), m_lines(other.m_lines) {}

NoteViewLayoutData& NoteViewLayoutData::operator=(const NoteViewLayoutData& other) {
  m_valid = other.m_valid;
  m_lines = other.m_lines;
  m_box = other.m_box;
  return *this;
}

void NoteViewLayoutData::Reset(double scaleFactor) {
  // Adding 0.5 before truncating rounds a positive margin to the nearest pixel: factor 1.4 gives
  // 5.6 + 0.5 = 6.1, so 6.
  m_margin = static_cast<int>(std::trunc(kBaseMargin * scaleFactor + 0.5));
}

void NoteViewLayoutData::Scale(double factor) {
  // The cast drops the fraction toward zero: 7 * 1.5 becomes 10.
  m_box.left = static_cast<LONG>(m_box.left * factor);
  m_box.top = static_cast<LONG>(m_box.top * factor);
  m_box.right = static_cast<LONG>(m_box.right * factor);
  m_box.bottom = static_cast<LONG>(m_box.bottom * factor);
}
