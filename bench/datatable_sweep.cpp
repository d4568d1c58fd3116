// A data table of four traces of 2,500,000 points each, on sweeps offset by a quarter step so
// that most X values are distinct (10,000,000 rows), one column limited to the upper half of
// its values: merging the primary sweep, laying every column out against it and computing the
// row filter must stay within 3 times a std::sort of a copy of the same 10,000,000 X values,
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "support/samplekind/ScopedDataTablePlotKind.h"

namespace {

constexpr int kTraces = 4;
// Four traces of this length give the 10,000,000 X values that both the sort and the merge work
// on.
constexpr std::size_t kPointsPerTrace = 2500000;
constexpr double kLimit = 3.0;

// Counts traces from 0, unlike the plot's trace numbers: trace 2 gives 0.5, 1.5, 2.5 and so on.
// Quarters are exact in a double at this size, so values of different traces never round to the
// same number.
std::vector<double> TraceX(int trace) {
  std::vector<double> x(kPointsPerTrace);
  for (std::size_t i = 0; i < kPointsPerTrace; ++i) x[i] = static_cast<double>(i) + 0.25 * trace;
  return x;
}

struct Table {
  // Gives the plot the same X values that AllX hands to the sort, which is what makes the two
  // timings comparable. The loop counts traces from 1, hence the trace - 1 passed to TraceX.
  Table() {
    owner.SetPlotType(25);
    wrapper = KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
    wrapper->SetPlotType(25);
    doc = dynamic_cast<IPlotDoc*>(wrapper.get());
    for (int trace = 1; trace <= kTraces; ++trace) {
      const std::vector<double> x = TraceX(trace - 1);
      std::vector<double> y(kPointsPerTrace);
      for (std::size_t i = 0; i < kPointsPerTrace; ++i) y[i] = std::sin(i * 1e-4) * trace;
      owner.AddTrace(trace, L"T");
      owner.SetPrimarySweepValues(trace, x);
      owner.FindTrace(trace)->curveRanges[1] = {0, static_cast<long>(kPointsPerTrace)};
      // The returned IDs are kept in trace order: they later select the column to limit and find
      // each column's drawing.
      ids.push_back(wrapper->AddTrace(L"", L"y", L"", kPointsPerTrace, x.begin(), y.begin(),
                                      Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false, trace,
                                      1, false, nullptr));
    }
    wrapper->UpdatePlot(true, nullptr);
    // The first column keeps only the upper half of its values.
    bool created = false;
    CDataTableDataAttribute* attribute = nullptr;
    doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, ids[0]);
    // The first column is sin(i * 1e-4), which swings between -1 and 1 about 40 times over the
    // trace, so a minimum of 0 passes roughly half of its values and gives the row filter real
    // work.
    attribute->m_specifyMin = attribute->m_minSpecified = true;
    attribute->m_minValue = Value(0.0, Units::knone);
  }
  CDataTableCurveMediator& Mediator() {
    return *ScopedDataTablePlotKind::LastManager()->GetDataTableMediator();
  }

  // Declared first and so destroyed last, after the wrapper and the fakes.
  ScopedDataTablePlotKind kind;
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  std::unique_ptr<IPlotWrapperV2> wrapper;
  IPlotDoc* doc = nullptr;
  std::vector<long> ids;
};

Table& TheTable() {
  static Table table;
  return table;
}

// Joins the traces end to end: 0, 1, 2 and so on, then 0.25, 1.25 and so on. Each quarter is
// ascending but the whole is not, so the sort has to interleave four runs, as the merge does.
const std::vector<double>& AllX() {
  static const std::vector<double> all = [] {
    std::vector<double> v;
    for (int trace = 0; trace < kTraces; ++trace) {
      const std::vector<double> x = TraceX(trace);
      v.insert(v.end(), x.begin(), x.end());
    }
    return v;
  }();
  return all;
}

void SortCopy(benchmark::State& state) {
  for (auto _ : state) {
    // Copied again in each iteration, because sorting the previous copy in place would leave
    // nothing to sort. The time of the copy counts towards the baseline.
    std::vector<double> copy = AllX();
    std::sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
}

// Repeats the whole chain on one table. The filter and the columns are invalidated in each
// iteration so that results of the previous one are not reused.
void MergeAlignFilter(benchmark::State& state) {
  Table& table = TheTable();
  CDataTableCurveMediator& mediator = table.Mediator();
  int rows = 0;
  for (auto _ : state) {
    mediator.InvalidateRowFilter();
    // The merged sweep comes first because the columns are laid out against it.
    mediator.GetPrimarySweepSource()->Rebuild(*table.doc);
    for (long id : table.ids) {
      CDataTableCurveDrawing* column = mediator.FindCurveDrawingBySource(id);
      column->InvalidateColumns();
      column->LoadColumns();
    }
    // Runs after the column loop, since the filter depends on the columns' values, here the
    // minimum set on the first one.
    mediator.ComputeRowFilter();
    rows = mediator.GetPrimarySweepValueCount();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = rows;
  state.counters["all rows"] = mediator.GetPrimarySweepSource()->GetAllValueCount();
}

BENCHMARK(SortCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MergeAlignFilter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  // Creates the X values and the plot before the runs, so neither benchmark pays for them in its
  // first iteration.
  if (!RunBenchmarks(argc, argv, reporter, [] {
        AllX();
        TheTable();
        return true;
      }))
    return 1;
  return reporter.CheckRatio("MergeAlignFilter", "SortCopy", kLimit) ? 0 : 1;
}
