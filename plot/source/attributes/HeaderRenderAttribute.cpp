/*
 * Sets up, copies and saves the two header fonts. Each starts as the default font and then gets
 * its own size and weight, and copying goes through FontAttribute::Set, which also clears any
 * underline.
 */
#include "attributes/HeaderRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

HeaderRenderAttribute::HeaderRenderAttribute() {
  m_titleFont.SetFontHeightInPoints(14);
  m_titleFont.SetFontWieght(FontAttribute::kNormal);
  m_subtitleFont.SetFontHeightInPoints(10);
  m_subtitleFont.SetFontWieght(FontAttribute::kNormal);
}

// The fonts are first built as defaults and then overwritten, so a font added to the class must be
// copied here and in the assignment.
HeaderRenderAttribute::HeaderRenderAttribute(const HeaderRenderAttribute& other)
    : PlotAttributeImpl(other) {
  m_titleFont.Set(other.m_titleFont);
  m_subtitleFont.Set(other.m_subtitleFont);
}

HeaderRenderAttribute& HeaderRenderAttribute::operator=(const HeaderRenderAttribute& other) {
  PlotAttributeImpl::operator=(other);
  m_titleFont.Set(other.m_titleFont);
  m_subtitleFont.Set(other.m_subtitleFont);
  return *this;
}

HeaderRenderAttribute::~HeaderRenderAttribute() = default;

io::ReadError HeaderRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeEmbedded(block, reading, L"TitleFont", m_titleFont);
  err += DoDataExchangeEmbedded(block, reading, L"SubtitleFont", m_subtitleFont);
  return err;
}
