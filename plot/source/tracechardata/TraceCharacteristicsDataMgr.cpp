#include "tracechardata/TraceCharacteristicsDataMgr.h"

#include <algorithm>
#include <cmath>

#include "kxcore/diag/Assert.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IXMarkerMgr.h"
#include "tracechardata/TraceCharacteristicsComputationHelper.h"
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

void TraceCharacteristicsDataMgr::CopyValuesTo(TraceCharacteristicsDataMgr& other) const {
  if (&other == this) return;
  other.m_values = m_values;
}

int TraceCharacteristicsDataMgr::GetOutermostFunction(long traceID) {
  auto it = m_outermostFunctions.find(traceID);
  if (it != m_outermostFunctions.end()) return it->second;
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  if (!owner || displayMgr->GetManagedPlotDocs().empty()) return 0;
  int flag = 0;
  switch (displayMgr->GetPlotTypeOfFirstDoc()) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 20:
    case 21:
    case 22:
    case 26:
      flag = 1;
      break;
    case 2:
    case 4:
    case 23:
      flag = 0;
      break;
    default:
      KX_FAIL("The outermost function is asked on a plot of curves");
      return 0;
  }
  const int answer = owner->GetOutermostFunction(traceID, flag);
  m_outermostFunctions[traceID] = answer;
  return answer;
}

bool TraceCharacteristicsDataMgr::HasData(const std::vector<double>& values) {
  if (values.empty()) return false;
  return values.size() > 1 || std::isfinite(values.front());
}

namespace {
template <class Y>
void CutPointsToRange(const std::vector<double>& x, const std::vector<Y>& y, double lower,
                      double upper, std::vector<double>& outX, std::vector<Y>& outY) {
  KX_ASSERT_TEXT(x.size() == y.size(), "inXComp.size() == inYComp.size()");
  // Never read past the shorter list.
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < lower || x[i] > upper) continue;
    outX.push_back(x[i]);
    outY.push_back(y[i]);
  }
}
}  // namespace

void TraceCharacteristicsDataMgr::CutToRange(const std::vector<double>& x,
                                             const std::vector<double>& y, double lower,
                                             double upper, std::vector<double>& outX,
                                             std::vector<double>& outY) {
  CutPointsToRange(x, y, lower, upper, outX, outY);
}

void TraceCharacteristicsDataMgr::CutToRange(const std::vector<double>& x,
                                             const std::vector<std::complex<double>>& y,
                                             double lower, double upper, std::vector<double>& outX,
                                             std::vector<std::complex<double>>& outY) {
  CutPointsToRange(x, y, lower, upper, outX, outY);
}

bool TraceCharacteristicsDataMgr::GetXMarkerRange(double& lower, double& upper) const {
  const IPlotDisplayDataManager* displayMgr = m_pMgr ? m_pMgr->GetDisplayDataManager() : nullptr;
  IXMarkerMgr::XMarkerList xMarkers;
  if (displayMgr) displayMgr->GetXMarkerMgr().GetAllXMarkers(xMarkers);
  if (xMarkers.size() != 2) return false;
  lower = xMarkers.front()->GetXValue();
  upper = xMarkers.back()->GetXValue();
  if (upper < lower) std::swap(lower, upper);
  return true;
}

bool TraceCharacteristicsDataMgr::GetRangeBounds(const TraceCharacteristicsRangeParameters& range,
                                                 double& lower, double& upper) const {
  switch (range.GetType()) {
    case 1:
      lower = range.GetStartValue();
      upper = range.GetEndValue();
      return true;
    case 2:
      return GetXMarkerRange(lower, upper);
    default:
      // An unrecognised range (or "Full", which has no bounds): no value rather than one
      // computed at x = 0.
      return false;
  }
}

void TraceCharacteristicsDataMgr::ComputeRealCurve(const std::vector<double>& x,
                                                   const std::vector<double>& y, long curveID,
                                                   const std::vector<long>& ids) {
  if (!HasData(x) || !HasData(y) || ids.empty() || !m_pMgr) return;
  for (long id : ids) {
    const TraceCharacteristicsDataSource* source = m_pMgr->GetDataSource(id);
    if (!source) {
      KX_FAIL("A characteristic to compute is one the plot has");
      return;
    }
    TraceCharacteristicsParameters params;
    source->GetParameters(params);
    TraceCharacteristicsRangeParameters range;
    params.GetRangeParameters(range);
    if (range.GetType() == 0) {
      // The whole curve: the function reads the values where they are.
      TraceCharacteristicsComputationHelper(this, curveID, id, &x, &y, nullptr).ComputeAndStore();
      continue;
    }
    double lower = 0.0, upper = 0.0;
    if (!GetRangeBounds(range, lower, upper)) continue;
    std::vector<double> cutX, cutY;
    CutToRange(x, y, lower, upper, cutX, cutY);
    TraceCharacteristicsComputationHelper(this, curveID, id, &cutX, &cutY, nullptr)
        .ComputeAndStore();
  }
}
