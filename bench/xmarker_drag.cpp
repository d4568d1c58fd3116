// Dragging an x-marker on the rectangular plot (four curves of 200,000 points, two x-markers)
// shown on a 1600 x 900 screen: one drag step, which draws only the x-marker and the delta-x
// display in exclusive-or mode, must take at most a twentieth of a full repaint of the same view,
// in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchView.h"
#include "RatioReporter.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianXMarkerDraggableAdapter.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "plot/CartesianXMarkerDataSource.h"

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

struct Host : BenchHost, BenchView {
  Host() : BenchHost("xmarker_drag") {
    std::string error;
    ok = Load(error) && runner.RunText("set-up", kSetUp) && Find();
    if (!ok) Report(error);
  }
  bool Find() {
    if (!FindView(*this, "Drag")) return false;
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

  CartesianXMarkerDrawing* drawing = nullptr;
  int start = 0;
};

Host& TheHost() { return TheBenchHost<Host>(); }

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
