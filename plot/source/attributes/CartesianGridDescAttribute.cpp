/*
 * Holds five switches for the parts of a Cartesian grid: minor and major lines in x and y, and the
 * border. All start shown.
 */
#include "plot/CartesianGridDescAttribute.h"

#include "datamodel/SavedNumberExchange.h"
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

// Each flag has its own key, and a failure on one does not stop the others. A new flag needs both
// a default in the constructor and a line here.
io::ReadError CartesianGridDescAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowXMinor", m_showXMinor);
  err += DoDataExchangeFlag(block, reading, L"ShowYMinor", m_showYMinor);
  err += DoDataExchangeFlag(block, reading, L"ShowXMajor", m_showXMajor);
  err += DoDataExchangeFlag(block, reading, L"ShowYMajor", m_showYMajor);
  err += DoDataExchangeFlag(block, reading, L"ShowBorder", m_showBorder);
  return err;
}
