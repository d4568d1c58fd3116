/*
 * Keeps the look of a table: two fonts, line widths, colours and a margin. The constructor sets
 * the defaults, Set copies the fields for both the copy constructor and assignment, and IsValid
 * checks the widths and margin. DoDataExchangeFields runs one sequence for both reading and
 * writing, with each font in its own sub-block.
 */
#include "plot/CTableRenderAttribute.h"

#include "attributes/SavedSettingRanges.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/SettingRanges.h"

namespace {

// Shared by the table and title fonts, so both start at 8 points and normal weight.
void SetTableFontDefaults(FontAttribute& font) {
  font.SetFontHeightInPoints(8);
  font.SetFontWieght(FontAttribute::kNormal);
}

// An embedded font in a sub-block of its own: a missing sub-block or font block is the font's
// 2 and leaves it unchanged.
io::ReadError ExchangeFont(io::CBlock& block, bool reading, const wchar_t* key,
                           FontAttribute& font) {
  // The sub-block gives each font its own key space, so the two fonts can use the same item names
  // without clashing.
  return io::DoDataExchangeSubBlock(block, reading, AString(key), [&](io::CBlock& sub) {
    return font.DoDataExchange(sub, reading);
  });
}

}  // namespace

// The four default colours have equal red, green and blue bytes, so they read the same in either
// byte order.
CTableRenderAttribute::CTableRenderAttribute()
    : m_borderLineWidth(1),
      m_backgroundColor(0xFFFFFF),
      m_headerBackgroundColor(0xDBDBDB),
      m_gridLineWidth(1),
      m_gridLineColor(0x808080),
      m_borderLineColor(0x000000),
      m_margin(4, 4) {
  SetTableFontDefaults(m_tableFont);
  SetTableFontDefaults(m_titleFont);
}

CTableRenderAttribute::CTableRenderAttribute(const CTableRenderAttribute& other)
    : PlotAttributeImpl(other) {
  // The base copy does not bring over this class's own fields; Set fills them in.
  Set(other);
}

CTableRenderAttribute& CTableRenderAttribute::operator=(const CTableRenderAttribute& other) {
  PlotAttributeImpl::operator=(other);
  Set(other);
  return *this;
}

CTableRenderAttribute::~CTableRenderAttribute() = default;

// Copies only the fields declared by this class; the base part is left to the callers. A new field
// must be added here too, or copies and assignments will not carry it over.
void CTableRenderAttribute::Set(const CTableRenderAttribute& other) {
  if (&other == this) return;
  m_tableFont.Set(other.m_tableFont);
  m_titleFont.Set(other.m_titleFont);
  m_borderLineWidth = other.m_borderLineWidth;
  m_backgroundColor = other.m_backgroundColor;
  m_headerBackgroundColor = other.m_headerBackgroundColor;
  m_gridLineWidth = other.m_gridLineWidth;
  m_gridLineColor = other.m_gridLineColor;
  m_borderLineColor = other.m_borderLineColor;
  m_margin = other.m_margin;
}

// Line widths must be at least 1, while a margin of 0 is accepted: widths 1 and 1 with margin (0,
// 0) pass, but a grid line width of 0 fails.
bool CTableRenderAttribute::IsValid() const {
  // Fonts are always valid.
  return m_borderLineWidth > 0 && m_gridLineWidth > 0 && m_margin.cx >= 0 && m_margin.cy >= 0;
}

io::ReadError CTableRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // There is no early return, so an error in one item is collected and the rest are still
  // exchanged.
  err += ExchangeFont(block, reading, L"TableFontAttrib", m_tableFont);
  err += ExchangeFont(block, reading, L"TableTitleFontAttrib", m_titleFont);
  // Saved plots hold the colours as plain unsigned items, not as colour items.
  err += DoDataExchangeInRange(block, reading, L"TableBorderLineWidth", m_borderLineWidth,
                               SettingRanges::kLineWidth);
  err += DoDataExchangeInRange(block, reading, L"TableBorderLineColor", m_borderLineColor,
                               SettingRanges::kColor);
  err += DoDataExchangeInRange(block, reading, L"TableGridLineWidth", m_gridLineWidth,
                               SettingRanges::kLineWidth);
  err += DoDataExchangeInRange(block, reading, L"TableGridLineColor", m_gridLineColor,
                               SettingRanges::kColor);
  err += DoDataExchangeInRange(block, reading, L"TableBackgroundColor", m_backgroundColor,
                               SettingRanges::kColor);
  err += DoDataExchangeInRange(block, reading, L"TableHeaderBackgroundColor",
                               m_headerBackgroundColor, SettingRanges::kColor);
  return err;
}
