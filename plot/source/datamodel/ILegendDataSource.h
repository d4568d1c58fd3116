#pragma once
// The curve legend: the curves of a curve mediator in the order they joined.
#include <vector>

#include "plot/IPlotDataSource.h"

class PLOT_API ILegendDataSource : public virtual IPlotDataSource {
 public:
  ~ILegendDataSource() override;
  // Empties the vector, appends the ids in curve order and returns their number.
  virtual int GetCurveIDs(std::vector<long>& ids) const = 0;
  virtual int GetCurveCount() const = 0;
};
