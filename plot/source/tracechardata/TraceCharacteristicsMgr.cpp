#include "tracechardata/TraceCharacteristicsMgr.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"

TraceCharacteristicsMgr::TraceCharacteristicsMgr(IPlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

TraceCharacteristicsMgr::~TraceCharacteristicsMgr() {
  for (auto& [id, source] : m_sources) delete source;
  m_sources.clear();
}

void TraceCharacteristicsMgr::GetAllNames(std::list<AString>& names) const {
  for (const auto& [id, source] : m_sources) names.push_back(source->GetName());
}

const TraceCharacteristicsDataSource* TraceCharacteristicsMgr::GetDataSource(long id) const {
  auto it = m_sources.find(id);
  return it == m_sources.end() ? nullptr : it->second;
}

TraceCharacteristicsDataSource* TraceCharacteristicsMgr::GetDataSourceForEdit(long id) {
  auto it = m_sources.find(id);
  return it == m_sources.end() ? nullptr : it->second;
}

void TraceCharacteristicsMgr::GetAllIDs(std::vector<long>& ids) const {
  for (const auto& [id, source] : m_sources) ids.push_back(id);
}

io::ReadError TraceCharacteristicsMgr::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr mgrBlock(L"TraceCharacteristicsMgr");
  if (!reading) {
    io::CReadError result;
    for (const auto& [id, source] : m_sources) {
      io::CBlockPtr item(source->GetItemName());
      result += source->DoDataExchange(*item, false);
      *mgrBlock << item;
    }
    block << mgrBlock;
    return result;
  }
  block >> mgrBlock;
  if (!block.Found()) {
    block.ResetFound(true);  // a plot without characteristics
    return io::kReadOK;
  }
  io::CReadError result;
  for (const auto& entry : *mgrBlock) {
    if (!KX_ASSERT(entry->IsBlock())) continue;
    auto* source = new TraceCharacteristicsDataSource(this);
    result += source->Read(static_cast<const io::CBlock&>(*entry));
    long dataSourceID = source->GetID();
    KX_ASSERT(dataSourceID != id::invalidID);
    auto [it, inserted] = m_sources.emplace(dataSourceID, source);
    if (!inserted) {
      delete it->second;
      it->second = source;
    }
  }
  return result;
}
