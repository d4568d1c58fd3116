/*
 * Starts with both read-outs on and exchanges them as two independent flags; the results are
 * summed, so a block lacking one still gets the other read.
 */
#include "attributes/CFloatingMarkerAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CFloatingMarkerAttribute::CFloatingMarkerAttribute() : m_showQ(true), m_showVSWR(true) {}

CFloatingMarkerAttribute::~CFloatingMarkerAttribute() = default;

io::ReadError CFloatingMarkerAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowQ", m_showQ);
  err += DoDataExchangeFlag(block, reading, L"ShowVSWR", m_showVSWR);
  return err;
}
