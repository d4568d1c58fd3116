#pragma once
// The noisy trace shown on a rectangular plot of a host of its own on a 1920 x 1080 screen, with
// points spread along the curve and their places on the screen: where the mouse benchmarks move.
// It hands over the trace of NoisySineTrace.h.
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "BenchView.h"
#include "NoisySineTrace.h"
#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/records/YAxis.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/TraceType.h"

namespace {

struct NoisyTracePlot : BenchHost, BenchView {
  static constexpr long kTraceID = 1, kCurveID = 1;

  // `moves` points, each `offset` samples after the start of its share of the trace.
  NoisyTracePlot(const std::string& folder, const std::string& plotName, int moves,
                 std::size_t offset)
      : BenchHost(folder), name(plotName), numMoves(moves), moveOffset(offset) {}

  // Loads the module, makes the plot, hands it the trace, refreshes it, runs `then`, and paints
  // the view once; false, with the log printed, when a step fails.
  bool Open(const std::string& then) {
    std::string error;
    const bool opened =
        Load(error) &&
        runner.RunText("set-up", "create " + name + "\ninit " + name + " 1 1920 1080\n") &&
        GiveTrace() && runner.RunText("refresh", "refresh " + name + "\n" + then) &&
        FindView(*this, name) && (group = mediator->GetCurveGroup()) != nullptr && ToScreen();
    if (!opened) Report(error);
    return opened;
  }

  std::string name;
  int numMoves = 0;
  std::size_t moveOffset = 0;
  long sourceID = -1;
  CartesianCurveGroup* group = nullptr;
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
