#include "plot/BasePlotDataSource.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

BasePlotDataSource::BasePlotDataSource(long id, const AString& name) : m_id(id), m_name(name) {}

BasePlotDataSource::~BasePlotDataSource() = default;

io::ReadError BasePlotDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  io::CReadError result;
  // A script argument block names no id: the source keeps the one it has.
  if (!IsInScripting()) result += io::DoDataExchange(block, reading, L"SourceID", m_id);
  result += DoDataExchangeSaved(block, reading, L"SourceName", m_name);
  RecordError(result);
  return result;
}
