// Placing and dragging markers on the 10,000,000-point noisy trace of the rectangular plot shown
// on a 1920 x 1080 screen, with one marker on the curve. The plot is painted once; then one mouse
// move in the marker mode (snap to the curve and the marker, caret, snap tooltip) and one drag
// step of the marker (exclusive-or feedback, snap, caret) must each take at most the time of one
// repaint of the same view: medians of 100 moves and 100 steps against the median of 10
// repaints, in the same run. No trace column may be loaded during the moves or the steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "NoisySineTrace.h"
#include "NoisyTracePlot.h"
#include "RatioReporter.h"
#include "engine/CMarkerDrawing.h"
#include "interaction/CMarkerDraggableAdapter.h"
#include "plot/IUIFSM.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"

namespace {

constexpr double kLimit = 1.0;
constexpr int kMoves = 100;
constexpr int kRepaints = 10;

struct Host : NoisyTracePlot {
  Host() : NoisyTracePlot("marker_snap", "Snap", kMoves, 0) {
    ok = Open("activate Snap\nadd-marker Snap m1 \"Trace 1 : Cartesian\" 2500\n") && FindMarker();
  }
  bool FindMarker() {
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    for (const auto& [id, list] : bySource)
      for (const IPlotDrawing* d : list)
        if (auto* m = dynamic_cast<const CMarkerDrawing*>(d))
          marker = const_cast<CMarkerDrawing*>(m);
    if (!marker) return false;
    view->GetUIFSM().SetMarkerMode();
    return true;
  }

  CMarkerDrawing* marker = nullptr;
};

Host& TheHost() { return TheBenchHost<Host>(); }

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
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] { return TheHost().ok; })) return 1;
  const bool move = reporter.CheckRatio("MarkerModeMove", "Repaint", kLimit);
  const bool step = reporter.CheckRatio("MarkerDragStep", "Repaint", kLimit);
  std::printf("moves that snapped: %d of %d; columns loaded during the moves and steps: %lu\n",
              g_snapped, kMoves, g_loads);
  return move && step && g_snapped == kMoves && g_loads == 0 ? 0 : 1;
}
