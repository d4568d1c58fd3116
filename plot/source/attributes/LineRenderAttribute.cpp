/*
 * Keeps a line's style, width and colour, starting solid, 1 wide and 0x00FF0000, and exchanges the
 * three with a block, adding their results into one. The setter and the exchange name the same
 * width range.
 */
#include "plot/LineRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

LineRenderAttribute::LineRenderAttribute()
    : m_style(LINESTYLE_SOLID), m_width(1), m_color(0x00FF0000) {}

LineRenderAttribute::~LineRenderAttribute() = default;

// A width outside the range is refused with false, and the old width stays.
bool LineRenderAttribute::SetWidth(unsigned int setTo) {
  if (!SettingRanges::kLineWidth.Admits(setTo)) return false;
  m_width = setTo;
  return true;
}

io::ReadError LineRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeSavedName(block, reading, L"LineStyle", PlotNameTables::kDefaultFallback,
                                 PlotNameTables::kNumLineStyleNames,
                                 PlotNameTables::LineStyleNames(), m_style);
  // Saved as a signed item although the field is unsigned.
  int width = static_cast<int>(m_width);
  // The local starts as the present width, so that is what a repaired value falls back to.
  err += DoDataExchangeInRange(block, reading, L"LineWidth", width, SettingRanges::kLineWidth);
  if (reading) m_width = static_cast<unsigned int>(width);
  err += DoDataExchangeColor(block, reading, L"LineColor", m_color);
  return err;
}
