// Hovering over a 1,000,000-point curve (the most the host makes) on the rectangular plot shown on
// a 1920 x 1080 screen: one mouse move through the view's routing (probe, hit cursor, tooltip
// window, highlight) must take at most the time of one repaint of the same view onto its screen
// image, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <list>
#include <sstream>
#include <string>

#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/PlotDoc.h"
#include "win32/WinMessages.h"

namespace {

constexpr double kLimit = 1.0;

const char* const kSetUp = R"(create Hover
init Hover 1 1920 1080
add-trace Hover 1 1 real Continuous gen 1000000
refresh Hover
render Hover first.png
)";

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "hover_probe"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(PLOT_MODULE_PATH, error) && runner.RunText("set-up", kSetUp) && Find();
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  bool Find() {
    PlotHost::Plot* plot = host.Find("Hover");
    auto* doc = plot ? dynamic_cast<PlotDoc*>(plot->wrapper.get()) : nullptr;
    if (!doc) return false;
    std::list<IPlotView*> views;
    doc->GetPlotViews(views);
    view = views.empty() ? nullptr : dynamic_cast<BasePlotView*>(views.front());
    if (!view) return false;
    screen = static_cast<IPlotRefreshContext&>(*view).GetScreenDevice();
    Paint();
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
  BasePlotView* view = nullptr;
  CScreen3DDevice* screen = nullptr;
  bool ok = false;
};

Host& TheHost() {
  static Host host;
  return host;
}

void Repaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state) h.Paint();
}

// Moves along the middle row of the plot, where the curve crosses, a column at a time.
void MouseMove(benchmark::State& state) {
  Host& h = TheHost();
  int step = 0;
  for (auto _ : state) {
    const int x = 200 + (step++ % 1500);
    h.view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 540));
  }
}

BENCHMARK(Repaint)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(MouseMove)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!TheHost().ok) return 1;  // set up before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.CheckRatio("MouseMove", "Repaint", kLimit) ? 0 : 1;
}
