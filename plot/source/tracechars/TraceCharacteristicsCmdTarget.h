#pragma once
// The command target of the trace characteristics' menu commands: "&Add..." opens the "Add Trace
// Characteristics" dialog, "&Clear All" and "Add All Eye Measurements" hand their command to the
// plot's owner. The data manager owns it and lists it after its general target. No update
// handlers: the items are enabled whenever the target is routed to.
#include "mfc/cmd/CCmdTarget.h"
#include "plot/PlotApi.h"

class IPlotDisplayDataManager;

class PLOT_API TraceCharacteristicsCmdTarget : public CCmdTarget {
 public:
  static constexpr UINT kAddCommand = 45512;
  static constexpr UINT kClearAllCommand = 45513;
  static constexpr UINT kAddAllEyeMeasurementsCommand = 45527;

  explicit TraceCharacteristicsCmdTarget(IPlotDisplayDataManager* displayMgr);
  ~TraceCharacteristicsCmdTarget() override;
  TraceCharacteristicsCmdTarget(const TraceCharacteristicsCmdTarget&) = delete;
  TraceCharacteristicsCmdTarget& operator=(const TraceCharacteristicsCmdTarget&) = delete;

 protected:
  afx_msg void OnAddTraceCharacteristics();
  afx_msg void OnClearAllTraceCharacteristics();
  afx_msg void OnAddAllEyeMeasurements();

 private:
  IPlotDisplayDataManager* m_pDisplayMgr;

  DECLARE_MESSAGE_MAP()
};
