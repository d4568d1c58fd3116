#pragma once
// The noisy trace shown on a rectangular plot of a host of its own on a 1920 x 1080 screen, with
// points spread along the curve and their places on the screen: where the mouse benchmarks move.
// It hands over the trace of NoisySineTrace.h.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "NoisySineTrace.h"
#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

struct NoisyTracePlot {
  static constexpr long kTraceID = 1, kCurveID = 1;

  // `moves` points, each `offset` samples after the start of its share of the trace.
  NoisyTracePlot(const std::string& folder, const std::string& plotName, int moves,
                 std::size_t offset)
      : out(std::filesystem::temp_directory_path() / folder),
        runner(host, out.string(), log, log),
        name(plotName),
        numMoves(moves),
        moveOffset(offset) {}

  // Loads the module, makes the plot, hands it the trace, refreshes it, runs `then`, and paints
  // the view once; false, with the log printed, when a step fails.
  bool Open(const std::string& then) {
    std::filesystem::create_directories(out);
    std::string error;
    const bool opened =
        host.Load(buildpaths::ModulePath(), error) &&
        runner.RunText("set-up", "create " + name + "\ninit " + name + " 1 1920 1080\n") &&
        GiveTrace() && runner.RunText("refresh", "refresh " + name + "\n" + then) && FindView() &&
        ToScreen();
    if (!opened) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
    return opened;
  }
  void Paint() {
    view->DrawBackground(screen);
    view->RefreshTo(screen);
  }

  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  std::string name;
  int numMoves = 0;
  std::size_t moveOffset = 0;
  long sourceID = -1;
  PlotDoc* doc = nullptr;
  BasePlotView* view = nullptr;
  CartesianCurveGroup* group = nullptr;
  CScreen3DDevice* screen = nullptr;
  std::vector<std::pair<double, double>> along;
  std::vector<std::pair<int, int>> moves;

 private:
  // The trace handed to the plot as the host hands traces over, and the points along it, away
  // from its gap.
  bool GiveTrace() {
    const BenchSource& s = Source();
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(s.m_x, s.m_y);
    const std::vector<double>& x = s.m_x.GetValues();
    const std::vector<double>& y = s.m_y.GetValues();
    PlotHost::Plot* plot = host.Find(name);
    if (!plot) return false;
    plot->report->owner.AddTrace(kTraceID, L"Trace 1");
    sourceID = plot->wrapper->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(),
                                       y.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                       false, kTraceID, kCurveID, false, nullptr);
    if (sourceID < 0) return false;
    const auto count = static_cast<std::size_t>(numMoves);
    for (std::size_t k = 0; k < count; ++k) {
      std::size_t i = (2 * k + 1) * kPoints / (2 * count) + moveOffset;
      while (i < kPoints && !std::isfinite(y[i])) ++i;
      if (i >= kPoints) return false;
      along.push_back({x[i], y[i]});
    }
    return true;
  }
  bool FindView() {
    PlotHost::Plot* plot = host.Find(name);
    doc = plot ? dynamic_cast<PlotDoc*>(plot->wrapper.get()) : nullptr;
    if (!doc) return false;
    std::list<IPlotView*> views;
    doc->GetPlotViews(views);
    view = views.empty() ? nullptr : dynamic_cast<BasePlotView*>(views.front());
    auto* mediator = dynamic_cast<CartesianCurveMediator*>(
        doc->GetDisplayTypeManager()->GetCurveContainerForEdit());
    group = mediator ? mediator->GetCurveGroup() : nullptr;
    if (!view || !group) return false;
    screen = static_cast<IPlotRefreshContext&>(*view).GetScreenDevice();
    Paint();
    return true;
  }
  bool ToScreen() {
    for (const auto& [x, y] : along) {
      double px = 0, py = 0;
      if (!group->SIToScreen(x, AXIS_X, screen, *view, px) ||
          !group->SIToScreen(y, AXIS_Y1, screen, *view, py))
        return false;
      moves.push_back({static_cast<int>(px), static_cast<int>(py)});
    }
    return true;
  }
};

}  // namespace
