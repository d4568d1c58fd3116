#include "plot/CartesianGridDescAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CartesianGridDescAttribute::CartesianGridDescAttribute()
    : m_showXMinor(true),
      m_showYMinor(true),
      m_showYMajor(true),
      m_showXMajor(true),
      m_showBorder(true) {
  // Registered by the base already; a second registration leaves it registered once.
  ReadUndoableFromStorage();
}

CartesianGridDescAttribute::~CartesianGridDescAttribute() = default;

io::ReadError CartesianGridDescAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += io::DoDataExchange(block, reading, L"ShowXMinor", m_showXMinor);
  err += io::DoDataExchange(block, reading, L"ShowYMinor", m_showYMinor);
  err += io::DoDataExchange(block, reading, L"ShowXMajor", m_showXMajor);
  err += io::DoDataExchange(block, reading, L"ShowYMajor", m_showYMajor);
  err += io::DoDataExchange(block, reading, L"ShowBorder", m_showBorder);
  return err;
}
