#pragma once
// The base of the display-type managers whose curves live in one Cartesian curve mediator
// (rectangular and Nyquist plots): the Cartesian sorter and selection policy, the plot-wide
// property server over the mediator, the mediator's sub-view controllers and stock sources,
// and the interfaces and coordinate services it answers.
#include <memory>
#include <typeinfo>
#include <vector>

#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianFamilyDisplayTypeManager.h"
#include "plot/PlotApi.h"

// Instantiated in the source. The mediator is complete here: the instantiations take their
// (exported) visibility from it, whichever file a unity batch starts with.
extern template class MediatorDisplayTypeManager<CartesianCurveMediator>;
extern template class CartesianFamilyDisplayTypeManager<CartesianCurveMediator>;

class PLOT_API CartesianMediatorDisplayTypeManager
    : public CartesianFamilyDisplayTypeManager<CartesianCurveMediator> {
 public:
  // --- IInterfaceQueriable: ICartesianAxisGridController* (the group's),
  // ICartesianServiceProvider* (the mediator's), CartesianCurveMediator* and
  // BaseCartesianCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  // --- IPlotCoordinate: the mediator's read-out kind and screen answers.
  int GetCoordinateKind() const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  CartesianCurveMediator* GetCartesianMediator() const { return m_mediator.get(); }

 protected:
  // With the Cartesian sorter and selection policy; the kind makes the mediator, then its link
  // visitor, then MakeDisplayTypeProperty.
  explicit CartesianMediatorDisplayTypeManager(IPlotDoc& doc);
  ~CartesianMediatorDisplayTypeManager() override;

  // The plot-wide property server over the mediator, from the installed maker.
  void MakeDisplayTypeProperty();
  // Lets the parts go in the order they need: the property server, the policy, the mediator,
  // the sorter, the link visitor. The kind's destructor calls it once its drawings are gone.
  void ReleaseParts();

  // The mediator's stock sources.
  void DoCreateStockSources() override;
};
