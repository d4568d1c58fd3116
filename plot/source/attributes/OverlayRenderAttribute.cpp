/*
 * Keeps the border and background look of an overlay: two show flags, two colours and a border
 * width, exchanged with a block as five separate items.
 */
#include "plot/OverlayRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

OverlayRenderAttribute::OverlayRenderAttribute()
    : m_borderLineWidth(1),
      m_showBorder(true),
      m_showBackground(true),
      m_backgroundColor(0x00FFFFFF),
      m_borderColor(0x00000000) {}

OverlayRenderAttribute::~OverlayRenderAttribute() = default;

// A width of 0 or below fails the assertion and leaves the old width in place.
void OverlayRenderAttribute::SetBorderLineWidth(int borderWidth) {
  if (KX_ASSERT(borderWidth > 0)) m_borderLineWidth = borderWidth;
}

io::ReadError OverlayRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // The flag doesn't gate the items after it, so a hidden border still saves its width and colour.
  err += DoDataExchangeFlag(block, reading, L"ShowBorder", m_showBorder);
  err += DoDataExchangeSaved(block, reading, L"BorderLineWidth", m_borderLineWidth);
  err += DoDataExchangeColor(block, reading, L"BorderColor", m_borderColor);
  err += DoDataExchangeFlag(block, reading, L"ShowBackground", m_showBackground);
  err += DoDataExchangeColor(block, reading, L"BackgroundColor", m_backgroundColor);
  return err;
}
