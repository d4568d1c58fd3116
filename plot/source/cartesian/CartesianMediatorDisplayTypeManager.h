#pragma once
// The base of the display-type managers whose curves live in one Cartesian curve mediator
// (rectangular and Nyquist plots): the parts they share (the Cartesian sorter and selection
// policy, the plot-wide property server over the mediator), the mediator's sub-view controllers
// and stock sources, and the interfaces and coordinate services it answers.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

class PLOT_API CartesianMediatorDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  // --- IInterfaceQueriable: ICartesianAxisGridController* (the group's),
  // ICartesianServiceProvider* (the mediator's), CartesianCurveMediator* and
  // BaseCartesianCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  // --- IPlotCoordinate: the mediator's read-out kind and screen answers.
  int GetCoordinateKind() const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  // The parts' mediator; null while the parts are released.
  CartesianCurveMediator* GetCartesianMediator() const;

 protected:
  explicit CartesianMediatorDisplayTypeManager(IPlotDoc& doc);

  // The parts over the kind's mediator: the Cartesian sorter and selection policy and the
  // plot-wide property server from the installed maker. The kind adds its link visitor.
  DisplayTypeParts MakeCartesianParts(std::unique_ptr<CartesianCurveMediator> mediator);

  // The mediator's stock sources.
  void DoCreateStockSources() override;
  // The mediator's controller of the sub-view for the view's refresh context.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;
};
