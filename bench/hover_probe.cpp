// Hovering over the 10,000,000-point noisy trace on the rectangular plot shown on a 1920 x 1080
// screen. The plot is painted once; then one mouse move along the curve through the view's
// routing (probe, hit cursor, tooltip window, highlight) must take at most the time of one
// repaint of the same view (its display lists replayed onto the screen image, no file): the
// median of 100 moves against the median of 10 repaints, in the same run. It also checks that
// the curve's probe holds the drawn (reduced) geometry, with no more points per pixel column
// than the curve drawing benchmark allows, and that no trace column is loaded during a move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "NoisySineTrace.h"
#include "NoisyTracePlot.h"
#include "RatioReporter.h"
#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveProbe.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IUIFSM.h"
#include "win32/WinMessages.h"

namespace {

constexpr double kLimit = 1.0;
constexpr int kMoves = 100;
constexpr int kRepaints = 10;
constexpr int kCurveHitCursor = 3;

// Points a twentieth of the sine's period (y near 0.3) into their shares of the trace, off the
// grid line at y = 0 (a grid line is hit before a curve).
constexpr std::size_t kOffGrid = 970;

struct Host : NoisyTracePlot {
  Host() : NoisyTracePlot("hover_probe", "Hover", kMoves, kOffGrid) {
    ok = Open("") && FindCurve();
  }
  bool FindCurve() {
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    for (const IPlotDrawing* d : bySource[sourceID])
      if (auto* c = dynamic_cast<const CurveDrawing*>(d)) curve = c;
    return curve != nullptr;
  }

  const CurveDrawing* curve = nullptr;
};

Host& TheHost() { return TheBenchHost<Host>(); }

int g_move = 0;
int g_curveHits = 0;
unsigned long g_loadsDuringMoves = 0;

void Repaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state) h.Paint();
}

// One move per repetition, each to the next point along the curve.
void MouseMove(benchmark::State& state) {
  Host& h = TheHost();
  const auto [x, y] = h.moves[static_cast<std::size_t>(g_move++ % kMoves)];
  const unsigned long loads = FileColumnManager::GetNumLoads();
  for (auto _ : state) h.view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  g_loadsDuringMoves += FileColumnManager::GetNumLoads() - loads;
  if (h.view->GetUIFSM().GetCursorCode() == kCurveHitCursor) ++g_curveHits;
}

BENCHMARK(Repaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kRepaints)
    ->ReportAggregatesOnly(true);
BENCHMARK(MouseMove)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kMoves)
    ->ReportAggregatesOnly(true);

// The most probe points of the curve in one pixel column of the screen, or -1 when a point
// has no place on it.
long MaxProbePointsPerColumn(const Host& h, std::size_t& points) {
  std::vector<CPos3D_T<double>> probed;
  h.group->GetCurveProbe()->GetCurvePoints(h.curve->GetDrawingID(), probed);
  points = probed.size();
  std::vector<long> perColumn(2000, 0);
  for (const CPos3D_T<double>& p : probed) {
    double px = 0;
    if (!h.group->SIToScreen(h.group->NormalizedToSI(AXIS_X, p.x), AXIS_X, h.screen, *h.view, px))
      return -1;
    const auto column = static_cast<std::size_t>(std::clamp(px, 0.0, 1999.0));
    ++perColumn[column];
  }
  return *std::max_element(perColumn.begin(), perColumn.end());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Host& h = TheHost();  // set up and painted before any timing
  if (!h.ok) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool ok = reporter.CheckRatio("MouseMove", "Repaint", kLimit);

  // The limit of the curve drawing benchmark: 4 points per column for a curve thinned along x
  // only, 8 for one reduced in both directions.
  const IDisplayTypeManager* manager = h.doc->GetDisplayTypeManager();
  const long limit = manager && manager->IsCurveReducible(h.sourceID) ? 4 : 8;
  std::size_t probed = 0;
  const long most = MaxProbePointsPerColumn(h, probed);
  const bool drawn = probed == h.curve->GetNumPoints();
  std::printf(
      "probe: %zu curve points, drawn: %zu (%s); at most %ld per pixel column (limit %ld)\n",
      probed, h.curve->GetNumPoints(), drawn ? "the same" : "DIFFERENT", most, limit);
  std::printf("moves on the curve: %d of %d; columns loaded during the moves: %lu\n", g_curveHits,
              kMoves, g_loadsDuringMoves);
  ok =
      ok && drawn && most >= 1 && most <= limit && g_curveHits == kMoves && g_loadsDuringMoves == 0;
  return ok ? 0 : 1;
}
