/*
 * Holds the table look by value, so copying an attribute copies its look, and exchanges it by
 * handing the sub-block to the look's own exchange.
 */
#include "attributes/MarkerTableLookAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/SubBlockExchange.h"

MarkerTableLookAttribute::MarkerTableLookAttribute() = default;

MarkerTableLookAttribute::MarkerTableLookAttribute(const MarkerTableLookAttribute& other) = default;

MarkerTableLookAttribute& MarkerTableLookAttribute::operator=(
    const MarkerTableLookAttribute& other) = default;

MarkerTableLookAttribute::~MarkerTableLookAttribute() = default;

// This base overrides no field exchange, so a derived class has to call this from its own.
io::ReadError MarkerTableLookAttribute::DoDataExchangeTableLook(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, AString(L"TableAttrib"), [&](io::CBlock& sub) {
    return m_table.DoDataExchange(sub, reading);
  });
}
