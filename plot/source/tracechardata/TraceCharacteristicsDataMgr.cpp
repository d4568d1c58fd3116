#include "tracechardata/TraceCharacteristicsDataMgr.h"

#include "kxcore/diag/Assert.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

TraceCharacteristicsDataMgr::TraceCharacteristicsDataMgr(TraceCharacteristicsMgr* mgr)
    : m_pMgr(mgr) {}

TraceCharacteristicsDataMgr::~TraceCharacteristicsDataMgr() = default;

bool TraceCharacteristicsDataMgr::GetCachedValue(double& out, long characteristicID,
                                                 long curveID) const {
  const auto characteristic = m_values.find(characteristicID);
  if (characteristic == m_values.end()) return false;
  const auto value = characteristic->second.find(curveID);
  if (value == characteristic->second.end()) return false;
  out = value->second;
  return true;
}

bool TraceCharacteristicsDataMgr::IsValueMissing(long curveID, long characteristicID) const {
  double unused = 0.0;
  return !GetCachedValue(unused, characteristicID, curveID);
}

void TraceCharacteristicsDataMgr::SetValue(long characteristicID, long curveID, double value) {
  m_values[characteristicID][curveID] = value;
}

void TraceCharacteristicsDataMgr::EraseCharacteristic(long characteristicID) {
  m_values.erase(characteristicID);
}

void TraceCharacteristicsDataMgr::EraseCurve(long curveID) {
  for (auto& [characteristic, values] : m_values) values.erase(curveID);
}

void TraceCharacteristicsDataMgr::EraseOutermostFunctions(const std::vector<long>& traceIDs) {
  for (long traceID : traceIDs) m_outermostFunctions.erase(traceID);
}

void TraceCharacteristicsDataMgr::RegenerateValues() {
  // Not yet: missing values stay missing until the function library computes them
  // («trace characteristic values»).
}

bool TraceCharacteristicsDataMgr::GetCharacteristicValue(double& out, long characteristicID,
                                                         long curveID) const {
  double cached = 0.0;
  if (!GetCachedValue(cached, characteristicID, curveID)) return false;
  if (!m_pMgr || !m_pMgr->GetDataSource(characteristicID)) {
    return KX_FAIL("A cached value belongs to a known trace characteristic");
  }
  // Not yet: the value is shown as computed, in SI units, until the function catalogue converts it
  // into the units in which the plot shows the curve («trace characteristic values»).
  out = cached;
  return true;
}
