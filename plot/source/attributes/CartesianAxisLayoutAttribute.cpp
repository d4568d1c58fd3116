#include "attributes/CartesianAxisLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

// Empty until laid out, so an attribute saved or copied before its first layout holds zeros.
CartesianAxisLayoutAttribute::CartesianAxisLayoutAttribute()
    : m_axisRect{0, 0, 0, 0}, m_gridRect{0, 0, 0, 0} {}

CartesianAxisLayoutAttribute::~CartesianAxisLayoutAttribute() = default;

io::ReadError CartesianAxisLayoutAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeRect(block, reading, L"AxisRect", m_axisRect);
  err += DoDataExchangeRect(block, reading, L"GridRect", m_gridRect);
  return err;
}
