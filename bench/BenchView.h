#pragma once
// The first view of one of a benchmark host's rectangular plots with the view's screen device,
// painted as the host paints it (BenchHost.h holds the host).
#include <list>
#include <string>

#include "BenchHost.h"
#include "cartesian/CartesianCurveMediator.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotDoc.h"

namespace {

// The first view of a rectangular plot of the host.
struct BenchView {
  // Finds the plot named `name`, its first view, its curve mediator and the view's screen
  // device, and paints the view once; false when one of them is missing.
  bool FindView(BenchHost& bench, const std::string& name) {
    PlotHost::Plot* plot = bench.host.Find(name);
    doc = plot ? dynamic_cast<PlotDoc*>(plot->wrapper.get()) : nullptr;
    if (!doc) return false;
    std::list<IPlotView*> views;
    doc->GetPlotViews(views);
    view = views.empty() ? nullptr : dynamic_cast<BasePlotView*>(views.front());
    mediator = dynamic_cast<CartesianCurveMediator*>(
        doc->GetDisplayTypeManager()->GetCurveContainerForEdit());
    if (!view || !mediator) return false;
    screen = static_cast<IPlotRefreshContext&>(*view).GetScreenDevice();
    Paint();
    return true;
  }
  void Paint() {
    view->DrawBackground(screen);
    view->RefreshTo(screen);
  }

  PlotDoc* doc = nullptr;
  BasePlotView* view = nullptr;
  CartesianCurveMediator* mediator = nullptr;
  CScreen3DDevice* screen = nullptr;
};

}  // namespace
