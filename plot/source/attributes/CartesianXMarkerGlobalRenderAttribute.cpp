/*
 * Holds the shared look of Cartesian x-markers: whether they show, their font and line, and the
 * "SnapToV" switch. They start shown, unsnapped and black.
 */
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianXMarkerGlobalRenderAttribute::CartesianXMarkerGlobalRenderAttribute()
    : m_show(true), m_snapToV(false) {
  // Only style and colour are set here; the line's other settings stay as its own constructor left
  // them.
  m_line.SetStyle(LINESTYLE_SOLID);
  m_line.SetColor(0x00000000);
  m_font.SetColor(0x00000000);
}

CartesianXMarkerGlobalRenderAttribute::~CartesianXMarkerGlobalRenderAttribute() = default;

io::ReadError CartesianXMarkerGlobalRenderAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                          bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"Show", m_show);
  // The font and line are embedded as whole attributes under their own keys.
  err += DoDataExchangeEmbedded(block, reading, L"FA", m_font);
  err += DoDataExchangeEmbedded(block, reading, L"LRA", m_line);
  err += DoDataExchangeFlag(block, reading, L"SnapToV", m_snapToV);
  return err;
}
