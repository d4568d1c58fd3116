/*
 * Keeps a single colour, kDefaultLiteralFGColor at first, and exchanges it with a block under the
 * name LiteralFGClr, the same call serving loading and saving.
 */
#include "plot/DigitalDisplayTypeAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

DigitalDisplayTypeAttribute::DigitalDisplayTypeAttribute()
    : m_literalFGColor(kDefaultLiteralFGColor) {}

DigitalDisplayTypeAttribute::~DigitalDisplayTypeAttribute() = default;

io::ReadError DigitalDisplayTypeAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeColor(block, reading, L"LiteralFGClr", m_literalFGColor);
  return err;
}
