#pragma once
// The sub-view render controllers of a plot: one per view and sub-view, made on first request.
#include <list>
#include <map>

#include "plot/PlotApi.h"

class IPlotSubViewRenderController;
class IPlotView;

class PLOT_API IViewSubViewProvider {
 public:
  // The controller of that view and sub-view, made when there is none; null when the plot kind
  // cannot make one.
  virtual IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView& view,
                                                                     long subViewID) = 0;
  // View id -> controller of the sub-view.
  virtual void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                              long subViewID) = 0;
  // Every controller that reports the sub-view id as its own, in (view, sub-view) order.
  virtual void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                        long subViewID) const = 0;
  // Sub-view id -> controller of the view.
  virtual void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>& out,
                                           long viewID) = 0;
  virtual void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>& out,
                                           long viewID) const = 0;

 protected:
  ~IViewSubViewProvider() = default;
};
