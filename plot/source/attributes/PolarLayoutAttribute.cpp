/*
 * Keeps the rectangles of a polar chart's layout and exchanges them exactly as held, with y
 * growing upwards. Only GetPolarCircleRect can convert to y growing downwards, and it does so on a
 * copy.
 */
#include "attributes/PolarLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

// Empty until laid out, so an attribute saved or copied before its first layout holds zeros.
PolarLayoutAttribute::PolarLayoutAttribute()
    : m_polarCircleRect{0, 0, 0, 0}, m_axisRect{0, 0, 0, 0}, m_axisLabelRect{0, 0, 0, 0} {}

PolarLayoutAttribute::~PolarLayoutAttribute() = default;

RECT PolarLayoutAttribute::GetPolarCircleRect(bool topDown) const {
  RECT rect = m_polarCircleRect;
  if (topDown) {
    // A top of 9000 and a bottom of 1000 become 1000 and 9000; left and right do not change.
    rect.top = 10000 - m_polarCircleRect.top;
    rect.bottom = 10000 - m_polarCircleRect.bottom;
  }
  return rect;
}

io::ReadError PolarLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeRect(block, reading, L"PolarCircleRect", m_polarCircleRect);
  err += DoDataExchangeRect(block, reading, L"AxisRect", m_axisRect);
  err += DoDataExchangeRect(block, reading, L"AxisLabelRect", m_axisLabelRect);
  return err;
}
