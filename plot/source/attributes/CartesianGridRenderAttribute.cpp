/*
 * Holds the border colour and the minor and major line looks of a Cartesian grid, and exchanges
 * them with a saved block.
 */
#include "attributes/CartesianGridRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianGridRenderAttribute::CartesianGridRenderAttribute() : m_borderColor(0x00000000) {
  // Registered by the base already; a second registration leaves it registered once.
  ReadUndoableFromStorage();
  // The minor lines are lighter than the major ones, 0xF0 against 0xE1 per channel, so the major
  // grid stands out on a white background.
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
  // Each line attribute is embedded under its own key, which keeps the two apart.
  err += DoDataExchangeEmbedded(block, reading, L"MajorGrid", m_majorGrid);
  err += DoDataExchangeEmbedded(block, reading, L"MinorGrid", m_minorGrid);
  err += DoDataExchangeColor(block, reading, L"BorderColor", m_borderColor);
  return err;
}
