/*
 * Carries one flag, whether gain is shown in dB, and saves or restores it under "ShowGainInDB". A
 * new attribute starts with the flag on.
 */
#include "plot/BodeDisplayTypeAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

BodeDisplayTypeAttribute::BodeDisplayTypeAttribute() : m_showGainInDB(true) {}

BodeDisplayTypeAttribute::~BodeDisplayTypeAttribute() = default;

io::ReadError BodeDisplayTypeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowGainInDB", m_showGainInDB);
  return err;
}
