/*
 * Sets the starting look of a marker's cursor box, font and outline, and moves those settings
 * between the object and a block. One method serves both directions, with `reading` choosing
 * which, so an item's name is spelled once for loading and saving.
 */
#include "plot/CartesianXMarkerRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

// Read as a COLORREF, 0x0000FFFF has red and green full and blue zero, a yellow box.
CartesianXMarkerRenderAttribute::CartesianXMarkerRenderAttribute()
    : m_cursorBoxBg(0x0000FFFF), m_markerIsLocked(false), m_showCurveIntersectionsOnScreen(true) {
  m_cursorOutline.SetStyle(LINESTYLE_SOLID);
  m_cursorOutline.SetColor(0x00000000);
  m_font.SetColor(0x00000000);
}

CartesianXMarkerRenderAttribute::~CartesianXMarkerRenderAttribute() = default;

io::ReadError CartesianXMarkerRenderAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                    bool reading) {
  // Results are added up, so a failed item does not stop the ones after it.
  io::CReadError err;
  err += DoDataExchangeColor(block, reading, L"CursorBoxBg", m_cursorBoxBg);
  err += DoDataExchangeFlag(block, reading, L"MarkerIsLocked", m_markerIsLocked);
  err += DoDataExchangeFlag(block, reading, L"ShowCurveIntersectionsOnScreen",
                            m_showCurveIntersectionsOnScreen);
  err += DoDataExchangeEmbedded(block, reading, L"Font", m_font);
  err += DoDataExchangeEmbedded(block, reading, L"CursorOutline", m_cursorOutline);
  return err;
}
