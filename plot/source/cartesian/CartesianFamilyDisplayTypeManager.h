#pragma once
// The base of the display-type managers whose mediator is a Cartesian-family mediator
// (rectangular, Nyquist, Bode and eye plots): the mediator makes the sub-view controllers for
// a view's refresh context and answers the coordinate services. The members are defined in
// CartesianFamilyDisplayTypeManagerImpl.h and instantiated once, in the source of each kind's
// manager, where its mediator is complete.
#include <memory>

#include "engine/MediatorDisplayTypeManager.h"
#include "plot/PlotApi.h"

class IPlotCoordinate;
class IPlotSubViewRenderController;
class IPlotView;

template <class Mediator>
class PLOT_API CartesianFamilyDisplayTypeManager : public MediatorDisplayTypeManager<Mediator> {
 protected:
  explicit CartesianFamilyDisplayTypeManager(IPlotDoc& doc);
  ~CartesianFamilyDisplayTypeManager() override;

  // The mediator's controller of the sub-view for the view's refresh context; null without a
  // mediator or for a view that is not a refresh context.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;
};
