#include "plot/CartesianGridRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianGridRenderAttribute::CartesianGridRenderAttribute() : m_borderColor(0x00000000) {
  // Registered by the base already; a second registration leaves it registered once.
  ReadUndoableFromStorage();
  m_minorGrid.SetColor(0x00F0F0F0);
  m_minorGrid.SetStyle(LINESTYLE_SOLID);
  m_minorGrid.SetWidth(1);
  m_majorGrid.SetColor(0x00E1E1E1);
  m_majorGrid.SetStyle(LINESTYLE_SOLID);
  m_majorGrid.SetWidth(1);
}

CartesianGridRenderAttribute::~CartesianGridRenderAttribute() = default;

io::ReadError CartesianGridRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  io::CBlockPtr major(L"MajorGrid");
  io::CBlockPtr minor(L"MinorGrid");
  if (reading) {
    // A missing line block leaves its line as it was and adds the line's own 2.
    block >> major;
    block >> minor;
    err += m_majorGrid.DoDataExchange(*major, true);
    err += m_minorGrid.DoDataExchange(*minor, true);
  } else {
    err += m_majorGrid.DoDataExchange(*major, false);
    err += m_minorGrid.DoDataExchange(*minor, false);
    block << major;
    block << minor;
  }
  err += io::DoDataExchangeRGB(block, reading, L"BorderColor", m_borderColor);
  return err;
}
