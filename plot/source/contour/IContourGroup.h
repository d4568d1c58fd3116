#pragma once
// The one curve group of a contour plot, as its mediator sees it: a group that answers the
// engine's query by type (for its ICurveGroup face) and makes its stock sources (axes and grid).
#include "plot/IInterfaceQueriable.h"
#include "plot/PlotApi.h"

class PLOT_API IContourGroup : public IInterfaceQueriable {
 public:
  ~IContourGroup() override;
  virtual void CreateStockSources() = 0;
};
