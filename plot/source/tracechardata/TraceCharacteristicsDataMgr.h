#pragma once
// The computed value of every trace characteristic on every curve of the plot, in SI units as
// the function library returns them, and the value in display units for whoever shows it. A
// pair of characteristic and curve without an entry is missing.
#include <map>
#include <vector>

#include "plot/PlotApi.h"

class TraceCharacteristicsMgr;

class PLOT_API TraceCharacteristicsDataMgr {
 public:
  explicit TraceCharacteristicsDataMgr(TraceCharacteristicsMgr* mgr);
  TraceCharacteristicsDataMgr(const TraceCharacteristicsDataMgr&) = delete;
  TraceCharacteristicsDataMgr& operator=(const TraceCharacteristicsDataMgr&) = delete;
  ~TraceCharacteristicsDataMgr();

  // False when missing.
  bool GetCachedValue(double& out, long characteristicID, long curveID) const;
  bool IsValueMissing(long curveID, long characteristicID) const;
  // Creates or overwrites the entry.
  void SetValue(long characteristicID, long curveID, double value);
  // Drop cached values so that the next regeneration computes them afresh.
  void EraseCharacteristic(long characteristicID);
  void EraseCurve(long curveID);
  void EraseOutermostFunctions(const std::vector<long>& traceIDs);
  // Computes every missing value.
  void RegenerateValues();

  // The value as the plot shows it; false when missing or for an unknown characteristic.
  bool GetCharacteristicValue(double& out, long characteristicID, long curveID) const;

 private:
  std::map<long, std::map<long, double>> m_values;
  // Per trace, the owner's answer to which function is applied outermost to its y values.
  std::map<long, int> m_outermostFunctions;
  TraceCharacteristicsMgr* m_pMgr;
};
