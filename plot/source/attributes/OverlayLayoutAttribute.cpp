#include "plot/OverlayLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

OverlayLayoutAttribute::OverlayLayoutAttribute()
    : m_boundingRect{0, 0, 10000, 10000}, m_modifySize(false), m_modifyPosition(false) {}

OverlayLayoutAttribute::~OverlayLayoutAttribute() = default;

void OverlayLayoutAttribute::SetLayout(const RECT& rect, bool modifySize, bool modifyPosition) {
  m_boundingRect = rect;
  m_modifySize = modifySize;
  m_modifyPosition = modifyPosition;
}

io::ReadError OverlayLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeRect(block, reading, L"BoundingRect", m_boundingRect);
  err += io::DoDataExchange(block, reading, L"ModifySize", m_modifySize);
  err += io::DoDataExchange(block, reading, L"ModifyPosition", m_modifyPosition);
  return err;
}
