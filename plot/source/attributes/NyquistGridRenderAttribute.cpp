/*
 * Keeps the line style for a Nyquist grid and exchanges it as one embedded block.
 */
#include "attributes/NyquistGridRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

NyquistGridRenderAttribute::NyquistGridRenderAttribute() {
  // Comes before the setters, so the three values they give the line have the last word.
  ReadUndoableFromStorage();
  m_gridLine.SetStyle(LINESTYLE_SOLID);
  m_gridLine.SetWidth(1);
  m_gridLine.SetColor(kDefaultColor);
}

NyquistGridRenderAttribute::~NyquistGridRenderAttribute() = default;

io::ReadError NyquistGridRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeEmbedded(block, reading, L"GridLine", m_gridLine);
  return err;
}
