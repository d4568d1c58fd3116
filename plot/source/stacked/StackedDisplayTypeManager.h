#pragma once
// The display-type manager of a stacked plot (plot type 21): its parts are the stacked mediator
// with its stacks, the stacked link visitor, the Cartesian sorter and selection policy, the
// plot-wide property server and, once the stock sources exist, the x-marker intersection source.
// The curve legend docks at the left by default, never floats and is never transposed.
#include <memory>
#include <typeinfo>
#include <vector>

#include "cartesian/XMarkerIntersectionSourceOwner.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "stacked/BaseStackedDisplayTypeManager.h"

class StackedCurveMediator;

class PLOT_API StackedDisplayTypeManager : public BaseStackedDisplayTypeManager,
                                           public XMarkerIntersectionSourceOwner {
 public:
  explicit StackedDisplayTypeManager(IPlotDoc& doc);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kPTStackedPlot; }

  // The parts' mediator; null while the parts are released.
  StackedCurveMediator* GetStackedMediator() const;

 protected:
  // The mediator's stock sources (the X-axis stack among them), then the x-marker intersection
  // source, linked.
  void DoCreateStockSources() override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
