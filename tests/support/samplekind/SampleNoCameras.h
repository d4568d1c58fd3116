#pragma once
// A sub-view provider without views or cameras: a curve build sees the whole unit square,
// ratio 1.
#include <list>
#include <map>

#include "plot/IViewSubViewProvider.h"

class SampleNoCameras : public IViewSubViewProvider {
 public:
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView&, long) override {
    return nullptr;
  }
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long) override {
    out.clear();
  }
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>&, long) const override {}
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>&, long) override {}
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>&,
                                   long) const override {}
};
