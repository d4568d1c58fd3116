#pragma once
// The sub-view controller of one stack (row) of a stack-type plot: a plot sub-view controller
// without curve group and without a kept aspect ratio, clipped to the row area that the plot's
// row scroll coordinator stored for its view, so that a row scrolled out of the rows is clipped
// away.
#include "plot/PlotApi.h"
#include "plot/PlotSubViewController.h"

class IVerticalRowScrollCoordinator;

class PLOT_API StackedSubViewController : public PlotSubViewController {
 public:
  // The coordinator is the mediator's (not owned); without one nothing is clipped.
  StackedSubViewController(long subViewID, PlotAttributeServer* attrServer, IPlotView* view,
                           const IVerticalRowScrollCoordinator* coordinator);
  ~StackedSubViewController() override;

  // The row area stored for the controller's view; an empty rectangle and false without one.
  bool GetClipRect(RECT& out) const override;

 private:
  const IVerticalRowScrollCoordinator* m_pRowScrollCoordinator;
};
