#pragma once
// A marker table or a delta-marker table.
#include <vector>

#include "plot/IPlotDataSource.h"

class PLOT_API IMarkerLegendDataSource : public virtual IPlotDataSource {
 public:
  ~IMarkerLegendDataSource() override;
  // Empties the vector, appends the listed marker ids and returns their number.
  virtual int GetMarkerIDs(std::vector<long>& ids) const = 0;
  virtual bool IsDeltaMarkerLegend() const = 0;
};
