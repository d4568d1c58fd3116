#include "attributes/HeaderRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

HeaderRenderAttribute::HeaderRenderAttribute() {
  m_titleFont.SetFontHeightInPoints(14);
  m_titleFont.SetFontWieght(FontAttribute::kNormal);
  m_subtitleFont.SetFontHeightInPoints(10);
  m_subtitleFont.SetFontWieght(FontAttribute::kNormal);
}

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
  io::CBlockPtr title(L"TitleFont");
  io::CBlockPtr subtitle(L"SubtitleFont");
  if (reading) {
    // A missing sub-block leaves its font as it was and adds the font's own 2.
    block >> title;
    block >> subtitle;
    err += m_titleFont.DoDataExchange(*title, true);
    err += m_subtitleFont.DoDataExchange(*subtitle, true);
  } else {
    err += m_titleFont.DoDataExchange(*title, false);
    err += m_subtitleFont.DoDataExchange(*subtitle, false);
    block << title;
    block << subtitle;
  }
  return err;
}
