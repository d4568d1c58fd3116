// The whole rectangular plot (four curves of 1,000,000 points on three Y axes, one of them
// logarithmic, grid with minor lines, legend docked right, two x-markers with tags, point
// markers, a delta marker with both tables, the scroller) repainted by the host into a
// 1600 x 900 PNG: once built and its display lists recorded, a repaint must take at most 1.5
// times a repaint of the same plot whose curves have 100 points each, in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "BenchHost.h"
#include "RatioReporter.h"

namespace {

constexpr double kLimit = 1.5;

// The plot, as examples/rectangular-full.scn makes it, with generated curves of `points`
// points each.
std::string SetUp(const std::string& name, int points) {
  std::string text = R"(create NAME
init NAME 1 1600 900
add-trace NAME 1 1 real Continuous gen POINTS
add-trace NAME 2 1 real Continuous gen POINTS 0.5
add-trace NAME 3 1 real Continuous y2 gen POINTS 0.002
add-trace NAME 4 1 real Continuous y3 gen POINTS 1000
axis NAME 1 units 67
axis NAME 1 title Voltage
axis NAME 2 title Current
axis NAME Y3 scale log
add-xmarker NAME 2
add-xmarker NAME 6
add-marker NAME m1 "Trace 1 : Cartesian" 3
add-marker NAME m2 "Trace 2 : Cartesian" 5
add-delta-marker NAME d1 "Trace 1 : Cartesian" 2 d2 "Trace 2 : Cartesian" 4
scroller NAME show
refresh NAME
render NAME NAME.png
)";
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"NAME", name}, {"POINTS", std::to_string(points)}})
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  return text;
}

struct Host : BenchHost {
  Host() : BenchHost("whole_plot") {
    std::string error;
    ok = Load(error) && runner.RunText("defaults", "plot-defaults 2 on on on\n") &&
         runner.RunText("full", SetUp("Full", 1000000)) &&
         runner.RunText("short", SetUp("Short", 100));
    if (!ok) Report(error);
  }
};

Host& TheHost() { return TheBenchHost<Host>(); }

void Repaint(benchmark::State& state, const std::string& name) {
  Host& h = TheHost();
  const std::string line = "render " + name + " " + name + ".png\n";
  for (auto _ : state)
    if (!h.runner.RunText("repaint", line)) state.SkipWithError("render");
}

void WholePlot(benchmark::State& state) { Repaint(state, "Full"); }
void ShortCurves(benchmark::State& state) { Repaint(state, "Short"); }

BENCHMARK(WholePlot)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShortCurves)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] { return TheHost().ok; })) return 1;
  return reporter.CheckRatio("WholePlot", "ShortCurves", kLimit) ? 0 : 1;
}
