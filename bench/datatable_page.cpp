// Turning a data table to a middle page and filling and measuring its cells must cost about
// the same on a table of 10,000,000 rows as on one of 10,000: four traces on sweeps offset by
// a quarter step, the row filter computed beforehand. The large table's time stays within 1.5
// times the small one's, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/TraceType.h"
#include "support/samplekind/ScopedDataTablePlotKind.h"
#include "tables/CTableLayout.h"

namespace {

// Each trace's points end up on rows of their own, so a table has kTraces times the points per
// trace: 4 x 2500 gives 10,000 rows and 4 x 2500000 gives 10,000,000.
constexpr int kTraces = 4;
constexpr double kLimit = 1.5;

struct PagedTable {
  // Builds the plot once, outside the timed loop. The trace is registered with the owner before
  // FindTrace looks it up, and UpdatePlot runs before the table drawing is fetched from the
  // display type manager.
  explicit PagedTable(std::size_t pointsPerTrace) {
    owner.SetPlotType(25);
    wrapper = KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
    wrapper->SetPlotType(25);
    doc = dynamic_cast<IPlotDoc*>(wrapper.get());
    for (int trace = 1; trace <= kTraces; ++trace) {
      std::vector<double> x(pointsPerTrace);
      std::vector<double> y(pointsPerTrace);
      for (std::size_t i = 0; i < pointsPerTrace; ++i) {
        // Trace numbers start at 1, so the offsets are 0, 0.25, 0.5 and 0.75. For i = 3 the four
        // traces give 3, 3.25, 3.5 and 3.75, and no two traces share an X value.
        x[i] = static_cast<double>(i) + 0.25 * (trace - 1);
        y[i] = std::sin(i * 1e-4) * trace;
      }
      owner.AddTrace(trace, L"T");
      owner.SetPrimarySweepValues(trace, x);
      owner.FindTrace(trace)->curveRanges[1] = {0, static_cast<long>(pointsPerTrace)};
      wrapper->AddTrace(L"", L"y", L"", pointsPerTrace, x.begin(), y.begin(), Units::knone,
                        rep::kY1Axis, TRACE_CONTINUOUS, 0, false, trace, 1, false, nullptr);
    }
    wrapper->UpdatePlot(true, nullptr);
    auto* manager = dynamic_cast<CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager());
    table = manager->GetDataTableMediator()->GetDataTableDrawing();
    // The row filter is computed here so that its cost, which depends on the row count, stays out
    // of the page turns being timed.
    table->GetMediator()->ComputeRowFilter();
    table->Invalidate(true);
    middle = table->GetNumPages() / 2;
  }

  // One page turn: the cells of the page filled, its rows and columns measured.
  void TurnPage(int page) {
    table->GetScrollCoordinator().SetCurrentPage(page, true);
    // A new layout for every turn, so no measurement of the previous page is carried over in it.
    CTableLayout layout;
    table->MeasureRowHeights(layout, &device, nullptr, nullptr, false);
    table->MeasureColumnWidths(layout, &device, nullptr, nullptr, false);
    benchmark::DoNotOptimize(layout.m_columnWidths.size());
  }

  // Members are destroyed in reverse order, so the wrapper goes before the customizer, defaults,
  // owner and plot kind it was created with. The doc and table pointers own nothing; doc is the
  // wrapper object seen through another interface.
  ScopedDataTablePlotKind kind;
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  std::unique_ptr<IPlotWrapperV2> wrapper;
  IPlotDoc* doc = nullptr;
  CDataTableDrawing* table = nullptr;
  int middle = 0;
  vgl_RecordDrawFun recorder;
  // Holds a pointer to the recorder, so it must stay declared after it.
  CDrawFun3DDevice device{&recorder, IDraw3DDevice::kScreenDevice, 1000, 800};
};

PagedTable& Small() {
  // Built on the first call and kept until exit. The setup step in main makes that call, so
  // construction is not timed.
  static PagedTable table(2500);
  return table;
}

PagedTable& Large() {
  static PagedTable table(2500000);
  return table;
}

void Run(benchmark::State& state, PagedTable& table) {
  int turn = 0;
  // Alternates between the middle page and the one after it, so every turn moves to a page other
  // than the one just measured.
  for (auto _ : state) table.TurnPage(table.middle + (turn++ % 2));
  state.counters["rows"] = table.table->GetDataValueCount();
  state.counters["pages"] = table.table->GetNumPages();
}

void SmallTablePage(benchmark::State& state) { Run(state, Small()); }
void LargeTablePage(benchmark::State& state) { Run(state, Large()); }

// Both sizes run the same fixed number of turns. The function names are also the keys main passes
// to CheckRatio, so they must be renamed together.
BENCHMARK(SmallTablePage)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LargeTablePage)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        Small();
        Large();
        return true;
      }))
    return 1;
  // The small table is the baseline: the exit code is 0 only when the ratio check of the large one
  // against it passes.
  return reporter.CheckRatio("LargeTablePage", "SmallTablePage", kLimit) ? 0 : 1;
}
