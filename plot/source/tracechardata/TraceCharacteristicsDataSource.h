#pragma once
// One trace characteristic as a data source; owned by the trace characteristics manager.
#include "tracechardata/ITraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

class IVelmarCommand;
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

  // The name is the definition's: the interface's setter (a report) stays.
  using ITraceCharacteristicsDataSource::SetName;
  // Edits under the command (undoable), recorded as an edited characteristic in the plot's
  // change record: a rename (sub-type 2) or a new definition (sub-type 4).
  void SetName(IVelmarCommand* command, const AString& name);
  void SetParameters(IVelmarCommand* command, const TraceCharacteristicsParameters& params);

 private:
  long m_id;
  TraceCharacteristicsParameters m_traceCharacteristicsParams;
  void RecordEdited(IVelmarCommand* command, int infoSubType);

  TraceCharacteristicsMgr* m_pMgr;
};
