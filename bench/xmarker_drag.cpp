// Dragging an x-marker on the rectangular plot (four curves of 200,000 points, two x-markers)
// shown on a 1600 x 900 screen: one drag step, which draws only the x-marker and the delta-x
// display in exclusive-or mode, must take at most a twentieth of a full repaint of the same view,
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianXMarkerDraggableAdapter.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotDoc.h"

namespace {

constexpr double kLimit = 0.05;
constexpr int kRow = 450;

const char* const kSetUp = R"(create Drag
init Drag 1 1600 900
add-trace Drag 1 1 real Continuous gen 200000
add-trace Drag 2 1 real Continuous gen 200000 0.5
add-trace Drag 3 1 real Continuous gen 200000 2
add-trace Drag 4 1 real Continuous gen 200000 3
add-xmarker Drag Left 2
add-xmarker Drag Right 6
refresh Drag
render Drag first.png
)";

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "xmarker_drag"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(buildpaths::ModulePath(), error) && runner.RunText("set-up", kSetUp) && Find();
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  bool Find() {
    PlotHost::Plot* plot = host.Find("Drag");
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
    ISourceDrawingMapper::DrawingMap bySource;
    doc->GetAllDrawings(bySource);
    for (const auto& [id, list] : bySource)
      for (const IPlotDrawing* d : list)
        if (auto* x = dynamic_cast<const CartesianXMarkerDrawing*>(d);
            x && x->GetXMarkerDataSource()->GetName() == AString(L"Left"))
          drawing = const_cast<CartesianXMarkerDrawing*>(x);
    double px = 0;
    if (!drawing || !mediator->GetCurveGroup()->SIToScreen(2.0, AXIS_X, screen, *view, px))
      return false;
    start = static_cast<int>(px);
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
  PlotDoc* doc = nullptr;
  BasePlotView* view = nullptr;
  CartesianCurveMediator* mediator = nullptr;
  CScreen3DDevice* screen = nullptr;
  CartesianXMarkerDrawing* drawing = nullptr;
  int start = 0;
  bool ok = false;
};

Host& TheHost() {
  static Host host;
  return host;
}

void FullRepaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state) h.Paint();
}

void DragStep(benchmark::State& state) {
  Host& h = TheHost();
  CartesianXMarkerDraggableAdapter drag(h.drawing, h.mediator);
  drag.BeginDrag(h.start, kRow, h.view);
  int step = 0;
  for (auto _ : state) drag.Drag(h.start + 40 + (step++ % 2) * 40, kRow, h.view, h.view);
  drag.EndDrag(h.start, kRow, h.view, true);
}

BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] { return TheHost().ok; })) return 1;
  return reporter.CheckRatio("DragStep", "FullRepaint", kLimit) ? 0 : 1;
}
