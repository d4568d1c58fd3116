// Placing and dragging markers on the 10,000,000-point noisy trace of the rectangular plot shown
// on a 1920 x 1080 screen, with one marker on the curve. The plot is painted once; then one mouse
// move in the marker mode (snap to the curve and the marker, caret, snap tooltip) and one drag
// step of the marker (exclusive-or feedback, snap, caret) must each take at most the time of one
// repaint of the same view: medians of 100 moves and 100 steps against the median of 10
// repaints, in the same run. No trace column may be loaded during the moves or the steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "NoisySineTrace.h"
#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "engine/CMarkerDrawing.h"
#include "interaction/CMarkerDraggableAdapter.h"
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/IUIFSM.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"

namespace {

constexpr double kLimit = 1.0;
constexpr int kMoves = 100;
constexpr int kRepaints = 10;
constexpr long kTraceID = 1, kCurveID = 1;

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "marker_snap"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(PLOT_MODULE_PATH, error) &&
         runner.RunText("set-up", "create Snap\ninit Snap 1 1920 1080\n") && GiveTrace() &&
         runner.RunText("refresh", "refresh Snap\nactivate Snap\n") &&
         runner.RunText("marker", "add-marker Snap m1 \"Trace 1 : Cartesian\" 2500\n") && Find();
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  // The noisy trace handed to the plot as the host hands traces over.
  bool GiveTrace() {
    const BenchSource& s = Source();
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(s.m_x, s.m_y);
    const std::vector<double>& x = s.m_x.GetValues();
    const std::vector<double>& y = s.m_y.GetValues();
    PlotHost::Plot* plot = host.Find("Snap");
    if (!plot) return false;
    plot->report->owner.AddTrace(kTraceID, L"Trace 1");
    sourceID = plot->wrapper->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(),
                                       y.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                       false, kTraceID, kCurveID, false, nullptr);
    if (sourceID < 0) return false;
    // Points spread over the whole trace, away from its gap: where the moves and steps go.
    for (int k = 0; k < kMoves; ++k) {
      std::size_t i = (2 * static_cast<std::size_t>(k) + 1) * kPoints / (2 * kMoves);
      while (i < kPoints && !std::isfinite(y[i])) ++i;
      if (i == kPoints) return false;
      along.push_back({x[i], y[i]});
    }
    return true;
  }
  bool Find() {
    PlotHost::Plot* plot = host.Find("Snap");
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
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    for (const auto& [id, list] : bySource)
      for (const IPlotDrawing* d : list)
        if (auto* m = dynamic_cast<const CMarkerDrawing*>(d))
          marker = const_cast<CMarkerDrawing*>(m);
    if (!marker) return false;
    for (auto& [x, y] : along) {
      double px = 0, py = 0;
      if (!group->SIToScreen(x, AXIS_X, screen, *view, px) ||
          !group->SIToScreen(y, AXIS_Y1, screen, *view, py))
        return false;
      moves.push_back({static_cast<int>(px), static_cast<int>(py)});
    }
    view->GetUIFSM().SetMarkerMode();
    return true;
  }
  void Paint() {
    view->DrawBackground(screen);
    view->RefreshTo(screen);
  }

  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  long sourceID = -1;
  PlotDoc* doc = nullptr;
  BasePlotView* view = nullptr;
  CartesianCurveGroup* group = nullptr;
  CMarkerDrawing* marker = nullptr;
  CScreen3DDevice* screen = nullptr;
  std::vector<std::pair<double, double>> along;
  std::vector<std::pair<int, int>> moves;
  bool ok = false;
};

Host& TheHost() {
  static Host host;
  return host;
}

int g_move = 0;
int g_snapped = 0;
int g_step = 0;
unsigned long g_loads = 0;

void Repaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state) h.Paint();
}

// One marker-mode move per repetition, each to the next point along the curve.
void MarkerModeMove(benchmark::State& state) {
  Host& h = TheHost();
  const auto [x, y] = h.moves[static_cast<std::size_t>(g_move++ % kMoves)];
  const unsigned long loads = FileColumnManager::GetNumLoads();
  for (auto _ : state) h.view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  g_loads += FileColumnManager::GetNumLoads() - loads;
  // A move that snapped shows the caret.
  if (GetCaretState().showCount > 0) ++g_snapped;
}

// One drag step of the marker per repetition, each to the next point along the curve.
void MarkerDragStep(benchmark::State& state) {
  Host& h = TheHost();
  static CMarkerDraggableAdapter* drag = [&h] {
    static CMarkerDraggableAdapter adapter(h.marker, h.doc);
    adapter.BeginDrag(h.moves[0].first, h.moves[0].second, h.view);
    return &adapter;
  }();
  const auto [x, y] = h.moves[static_cast<std::size_t>(1 + g_step++ % (kMoves - 1))];
  const unsigned long loads = FileColumnManager::GetNumLoads();
  for (auto _ : state) drag->Drag(x, y, h.view, h.view);
  g_loads += FileColumnManager::GetNumLoads() - loads;
}

BENCHMARK(Repaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepaints)
    ->ReportAggregatesOnly(true);
BENCHMARK(MarkerModeMove)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kMoves)
    ->ReportAggregatesOnly(true);
BENCHMARK(MarkerDragStep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kMoves)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!TheHost().ok) return 1;  // set up and painted before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool move = reporter.CheckRatio("MarkerModeMove", "Repaint", kLimit);
  const bool step = reporter.CheckRatio("MarkerDragStep", "Repaint", kLimit);
  std::printf("moves that snapped: %d of %d; columns loaded during the moves and steps: %lu\n",
              g_snapped, kMoves, g_loads);
  return move && step && g_snapped == kMoves && g_loads == 0 ? 0 : 1;
}
