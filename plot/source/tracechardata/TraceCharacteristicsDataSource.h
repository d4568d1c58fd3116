#pragma once
// One trace characteristic as a data source; owned by the trace characteristics manager.
#include "tracechardata/ITraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

class TraceCharacteristicsMgr;

class PLOT_API TraceCharacteristicsDataSource : public ITraceCharacteristicsDataSource {
 public:
  TraceCharacteristicsDataSource(long id, const TraceCharacteristicsParameters& params,
                                 TraceCharacteristicsMgr* mgr);
  explicit TraceCharacteristicsDataSource(TraceCharacteristicsMgr* mgr);  // for reading
  ~TraceCharacteristicsDataSource() override;

  AString GetItemName() const override;
  // "ID", then the definition's "Parameters" block, directly in the given block.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void ReAssignName(UtilVelmarNameServer&, IPlotTracePasteContext*) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  void UpdateReferredNames(IPlotTracePasteContext*) override {}
  AString GetName() const override { return m_traceCharacteristicsParams.GetName(); }
  bool UpdateForCommand(IVelmarCommand*) override { return true; }
  void GetParameters(TraceCharacteristicsParameters& params) const override;

 private:
  long m_id;
  TraceCharacteristicsParameters m_traceCharacteristicsParams;
  TraceCharacteristicsMgr* m_pMgr;
};
