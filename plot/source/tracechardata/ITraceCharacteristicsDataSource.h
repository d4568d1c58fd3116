#pragma once
// The data source of one trace characteristic.
#include "plot/IPlotDataSource.h"

class TraceCharacteristicsParameters;

class PLOT_API ITraceCharacteristicsDataSource : public IPlotDataSource {
 public:
  ~ITraceCharacteristicsDataSource() override;
  // Copies the definition into the caller's object.
  virtual void GetParameters(TraceCharacteristicsParameters& params) const = 0;
};
