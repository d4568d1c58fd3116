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
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveProbe.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/IUIFSM.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "win32/WinMessages.h"

namespace {

constexpr double kLimit = 1.0;
constexpr int kMoves = 100;
constexpr int kRepaints = 10;
constexpr int kCurveHitCursor = 3;
constexpr long kTraceID = 1, kCurveID = 1;

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "hover_probe"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(PLOT_MODULE_PATH, error) &&
         runner.RunText("set-up", "create Hover\ninit Hover 1 1920 1080\n") && GiveTrace() &&
         runner.RunText("refresh", "refresh Hover\n") && Find();
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  // The noisy trace handed to the plot as the host hands traces over.
  bool GiveTrace() {
    const BenchSource& s = Source();
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(s.m_x, s.m_y);
    const std::vector<double>& x = s.m_x.GetValues();
    const std::vector<double>& y = s.m_y.GetValues();
    PlotHost::Plot* plot = host.Find("Hover");
    if (!plot) return false;
    plot->report->owner.AddTrace(kTraceID, L"Trace 1");
    sourceID = plot->wrapper->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(),
                                       y.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                       false, kTraceID, kCurveID, false, nullptr);
    return sourceID >= 0 && PointsOnTheCurve(x, y);
  }
  bool Find() {
    PlotHost::Plot* plot = host.Find("Hover");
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
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    for (const IPlotDrawing* d : bySource[sourceID])
      if (auto* c = dynamic_cast<const CurveDrawing*>(d)) curve = c;
    Paint();
    return curve != nullptr && ToScreen();
  }
  // Trace points spread over the whole trace, away from its gap and off the grid line at y = 0
  // (a grid line is hit before a curve): where the moves go.
  bool PointsOnTheCurve(const std::vector<double>& x, const std::vector<double>& y) {
    constexpr std::size_t kOffGrid = 970;  // a twentieth of the sine's period: y near 0.3
    for (int k = 0; k < kMoves; ++k) {
      std::size_t i = (2 * static_cast<std::size_t>(k) + 1) * kPoints / (2 * kMoves) + kOffGrid;
      while (i < kPoints && !std::isfinite(y[i])) ++i;
      if (i == kPoints) return false;
      along.push_back({x[i], y[i]});
    }
    return true;
  }
  bool ToScreen() {
    for (auto& [x, y] : along) {
      double px = 0, py = 0;
      if (!group->SIToScreen(x, AXIS_X, screen, *view, px) ||
          !group->SIToScreen(y, AXIS_Y1, screen, *view, py))
        return false;
      moves.push_back({static_cast<int>(px), static_cast<int>(py)});
    }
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
  const CurveDrawing* curve = nullptr;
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
