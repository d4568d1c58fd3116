#include "plot/CartesianXMarkerGlobalRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianXMarkerGlobalRenderAttribute::CartesianXMarkerGlobalRenderAttribute()
    : m_show(true), m_snapToV(false) {
  m_line.SetStyle(LINESTYLE_SOLID);
  m_line.SetColor(0x00000000);
  m_font.SetColor(0x00000000);
}

CartesianXMarkerGlobalRenderAttribute::~CartesianXMarkerGlobalRenderAttribute() = default;

io::ReadError CartesianXMarkerGlobalRenderAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                          bool reading) {
  io::CReadError err;
  err += io::DoDataExchange(block, reading, L"Show", m_show);
  io::CBlockPtr font(L"FA");
  io::CBlockPtr line(L"LRA");
  if (reading) {
    // A missing block leaves its attribute as it was and adds that attribute's own 2.
    block >> font;
    block >> line;
    err += m_font.DoDataExchange(*font, true);
    err += m_line.DoDataExchange(*line, true);
  } else {
    err += m_font.DoDataExchange(*font, false);
    err += m_line.DoDataExchange(*line, false);
    block << font;
    block << line;
  }
  err += io::DoDataExchange(block, reading, L"SnapToV", m_snapToV);
  return err;
}
