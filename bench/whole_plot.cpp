// The whole rectangular plot (four curves of 1,000,000 points on three Y axes, grid with minor
// lines, legend docked right, two x-markers with tags, point markers, a delta marker with both
// tables, the scroller) repainted by the host into a 1600 x 900 PNG: once built and its display
// lists recorded, a repaint must take at most 1.25 times a repaint of the same plot with every
// drawing but the curves hidden, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <list>
#include <sstream>
#include <string>

#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotDoc.h"

namespace {

constexpr double kLimit = 1.25;

// The plot, as examples/rectangular-full.scn makes it, with generated curves of 1,000,000
// points each.
const char* const kSetUp = R"(plot-defaults 2 on on on
create Full
init Full 1 1600 900
add-trace Full 1 1 real Continuous gen 1000000
add-trace Full 2 1 real Continuous gen 1000000 0.5
add-trace Full 3 1 real Continuous y2 gen 1000000 0.002
add-trace Full 4 1 real Continuous y3 gen 1000000 1000
axis Full 1 units 67
axis Full 1 title Voltage
axis Full 2 title Current
axis Full Y3 scale log
add-xmarker Full 2
add-xmarker Full 6
add-marker Full m1 "Trace 1 : Cartesian" 3
add-marker Full m2 "Trace 2 : Cartesian" 5
add-delta-marker Full d1 "Trace 1 : Cartesian" 2 d2 "Trace 2 : Cartesian" 4
scroller Full show
refresh Full
)";

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "whole_plot"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(PLOT_MODULE_PATH, error) && runner.RunText("set-up", kSetUp) &&
         runner.RunText("first paint", "render Full whole.png\n");
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  // Hides or shows every drawing that is not a curve.
  bool ShowAllButCurves(bool show) {
    PlotHost::Plot* plot = host.Find("Full");
    auto* doc = plot ? dynamic_cast<PlotDoc*>(plot->wrapper.get()) : nullptr;
    if (!doc) return false;
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    std::ostringstream line;
    line << (show ? "show" : "hide") << " Full";
    for (const auto& [id, list] : bySource)
      for (const IPlotDrawing* drawing : list)
        if (!dynamic_cast<const ICurveDrawing*>(drawing)) line << " " << drawing->GetDrawingID();
    line << "\n";
    return runner.RunText(show ? "show" : "hide", line.str());
  }

  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  bool ok = false;
};

Host& TheHost() {
  static Host host;
  return host;
}

void Repaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state)
    if (!h.runner.RunText("repaint", "render Full whole.png\n")) state.SkipWithError("render");
}

void WholePlot(benchmark::State& state) {
  if (!TheHost().ShowAllButCurves(true)) state.SkipWithError("show");
  Repaint(state);
}

void CurvesOnly(benchmark::State& state) {
  if (!TheHost().ShowAllButCurves(false)) state.SkipWithError("hide");
  Repaint(state);
}

BENCHMARK(WholePlot)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CurvesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!TheHost().ok) return 1;  // set up before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.CheckRatio("WholePlot", "CurvesOnly", kLimit) ? 0 : 1;
}
