/*
 * Holds a table column's width and position, both -1 at first, and exchanges them with a saved
 * block; a failure on the width does not keep the position from being exchanged.
 */
#include "attributes/CTableColumnAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

CTableColumnAttribute::CTableColumnAttribute() : m_columnWidth(-1), m_columnSequence(-1) {}

CTableColumnAttribute::~CTableColumnAttribute() = default;

io::ReadError CTableColumnAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeSaved(block, reading, L"ColumnWidth", m_columnWidth);
  err += DoDataExchangeSaved(block, reading, L"ColumnSequence", m_columnSequence);
  return err;
}
