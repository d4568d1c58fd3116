#include "attributes/CartesianXMarkerLayoutAttribute.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianXMarkerLayoutAttribute::CartesianXMarkerLayoutAttribute()
    : m_textBoxMaxY(9900),
      m_textBoxHeight(100),
      m_lineMaxYXInGrid(10000),
      m_lineMaxYXOutOfGrid(10000) {}

CartesianXMarkerLayoutAttribute::~CartesianXMarkerLayoutAttribute() = default;

void CartesianXMarkerLayoutAttribute::SetTextBoxHeight(int ht) {
  KX_ASSERT(ht > 0);
  m_textBoxHeight = ht;
}

void CartesianXMarkerLayoutAttribute::SetLineMaxY(int inGrid, int outOfGrid) {
  m_lineMaxYXInGrid = inGrid;
  m_lineMaxYXOutOfGrid = outOfGrid;
}

io::ReadError CartesianXMarkerLayoutAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                    bool reading) {
  io::CReadError err;
  err += io::DoDataExchange(block, reading, L"TextBoxMaxY", m_textBoxMaxY);
  err += io::DoDataExchange(block, reading, L"TextBoxHeight", m_textBoxHeight);
  err += io::DoDataExchange(block, reading, L"LineMaxYXInGrid", m_lineMaxYXInGrid);
  err += io::DoDataExchange(block, reading, L"LineMaxYXOutOfGrid", m_lineMaxYXOutOfGrid);
  return err;
}
