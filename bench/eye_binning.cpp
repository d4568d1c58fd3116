// Folding a long waveform into an eye grid is the eye's cost: on 10,000,000 samples of a PRBS-7
// eye (2 % noise, 500 x 500 bins) at 1,000, 64 and 16 samples per unit interval, folding with the
// grid's densities may take at most 2.5 times a bare binning pass over the same points, and the
// measurement stages after the binning (automatic delay to the filled record, without the rise
// and fall pass) at most a quarter of the bare pass over the samples. Every case is checked,
// each side by the process's CPU time (the fastest of seven rounds that run every benchmark in
// turn, so that both sides of a ratio meet the same load; the load is printed beside each
// ratio); a pair that a --benchmark_filter leaves out is skipped.
//
// The bare passes count points into the same counts, one count each, with no library call and
// no division per point (column from the point's whole number of column widths modulo the
// columns, row from value):
// - BareBinning counts the samples alone.
// - BareEdgeBinning counts the samples and every point where the waveform (the line between
//   two neighbouring samples) crosses a column edge, its value there stepped along the line.
// The fold's cells are those the waveform passes through: in each column, every row between the
// column's lowest and highest value, its samples and its values at both column edges. With
// fewer samples than columns a trace is a handful of samples, and most of its 500 columns lie
// between two samples, so counting the samples alone would count a few dots per trace where the
// eye shows a line: there the fair baseline is BareEdgeBinning, which visits the same points
// the fold must visit (and still leaves out filling the rows between them). Every case is
// checked against it; where a unit interval has at least as many samples as columns, the fold
// is also checked against BareBinning, as those points are then mostly samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "EyeWaveform.h"
#include "RatioReporter.h"
#include "eyedata/EyeDiagramBinAccumulator.h"
#include "eyedata/EyeDiagramMeasurementsHelper.h"
#include "eyedata/EyeMeasurementData.h"

namespace {

constexpr std::size_t kSamples = 10'000'000;
constexpr int kBins = 500;
constexpr double kUI = 1e-9;
constexpr double kFoldLimit = 2.5;
constexpr double kStagesLimit = 0.25;

struct Eye {
  std::vector<double> x, y;
  std::vector<char> orders;
  EyeMeasurementParams params;
};

const Eye& EyeOf(int spu) {
  static std::map<int, Eye> eyes;
  Eye& eye = eyes[spu];
  if (eye.x.empty()) {
    EyeWaveform::GeneratePRBS(kSamples / spu, spu, 0.02, 0.0, kUI, eye.x, eye.y);
    eye.orders.assign(eye.x.size(), 1);
    eye.params = EyeMeasurementParams(kBins, kBins, eye.x.front(), eye.x.back(), kUI, true, 0);
  }
  return eye;
}

// Times a bare pass over the eye's points into fresh counts: `pass` (eye, cells, lowest value,
// rows per value, columns per time).
template <class Pass>
void TimeBarePass(benchmark::State& state, Pass pass) {
  const Eye& eye = EyeOf(static_cast<int>(state.range(0)));
  const auto [lo, hi] = std::minmax_element(eye.y.begin(), eye.y.end());
  const double yMin = *lo, perRow = kBins / (*hi - *lo), perColumn = kBins / kUI;
  EyeDiagramBinAccumulator counts;
  for (auto _ : state) {
    counts.Initialize(kBins, kBins);
    std::uint32_t* cells = counts.GetHitCountVecForEdit().data();
    pass(eye, cells, yMin, perRow, perColumn);
    benchmark::DoNotOptimize(cells);
  }
}

// Every sample counted in its cell, nothing in between.
void BareBinning(benchmark::State& state) {
  TimeBarePass(state, [](const Eye& eye, std::uint32_t* cells, double yMin, double perRow,
                         double perColumn) {
    const std::size_t n = eye.x.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Times are not negative: the whole columns since 0, modulo a unit interval's columns.
      const auto columns = static_cast<std::uint64_t>(eye.x[i] * perColumn);
      const int column = static_cast<int>(columns % kBins);
      const int row = std::min(static_cast<int>((eye.y[i] - yMin) * perRow), kBins - 1);
      ++cells[column * kBins + row];
    }
  });
}

// Every sample, and every crossing of a column edge between two samples, counted in its cell.
void BareEdgeBinning(benchmark::State& state) {
  TimeBarePass(state, [](const Eye& eye, std::uint32_t* cells, double yMin, double perRow,
                         double perColumn) {
    auto count = [cells](std::uint64_t columns, double row) {
      const int column = static_cast<int>(columns % kBins);
      ++cells[column * kBins + std::clamp(static_cast<int>(row), 0, kBins - 1)];
    };
    const std::size_t n = eye.x.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Time in column widths since 0, value in rows.
      const double t = eye.x[i] * perColumn;
      const double u = (eye.y[i] - yMin) * perRow;
      const auto columns = static_cast<std::uint64_t>(t);
      count(columns, u);
      if (i + 1 == n) break;
      const double tNext = eye.x[i + 1] * perColumn;
      const auto lastEdge = static_cast<std::uint64_t>(tNext);
      if (lastEdge == columns) continue;
      // The edges after this sample up to the next one, one column width apart.
      const double rowsPerColumn = ((eye.y[i + 1] - yMin) * perRow - u) / (tNext - t);
      double row = u + (static_cast<double>(columns + 1) - t) * rowsPerColumn;
      for (std::uint64_t edge = columns + 1; edge <= lastEdge; ++edge, row += rowsPerColumn)
        count(edge, row);
    }
  });
}

void FoldAndInitialize(benchmark::State& state) {
  const Eye& eye = EyeOf(static_cast<int>(state.range(0)));
  EyeDiagramMeasurementsHelper helper(eye.x, eye.y, eye.orders, eye.params);
  EyeMeasurementData data;
  for (auto _ : state) {
    helper.PopulateBinsAndComputeMaskViolations(data, true, false, 0);
    benchmark::DoNotOptimize(data.GetBinData().GetBins());
  }
}

// Automatic delay, centering and every measurement up to the filled record, on the folded
// two-unit-interval grid (copied in before each run, untimed).
void StagesAfterBinning(benchmark::State& state) {
  const Eye& eye = EyeOf(static_cast<int>(state.range(0)));
  EyeDiagramMeasurementsHelper helper(eye.x, eye.y, eye.orders, eye.params);
  EyeMeasurementData data;
  helper.PopulateBinsAndComputeMaskViolations(data, true, false, 0);
  data.GetBinDataForEdit().ConvertToBinDataForTwiceUI();
  const EyeDiagramBinData folded = data.GetBinData();
  bool ok = true;
  for (auto _ : state) {
    state.PauseTiming();
    EyeDiagramBinData grid = folded;
    state.ResumeTiming();
    EyeDiagramMeasurementsHelper::Results r{};
    double shift = 0, c1 = 0, c2 = 0, crossingLow = 0, crossingHigh = 0, center = 0;
    int first = 0, last = 0;
    ok = helper.ComputeAutoDelay(grid, shift) && grid.ApplyDelay(static_cast<int>(shift)) &&
         helper.FindCrossings(grid, c1, c2) &&
         helper.FindCrossingLevel(crossingLow, crossingHigh, c1, c2, grid);
    r.crossingRow = (crossingLow + crossingHigh) / 2;
    r.delay = shift * kUI / kBins;
    ok = ok && helper.ComputeEyeLevels(c1, c2, r.l0, r.l1, r.s0, r.s1, grid, r.crossingRow) &&
         helper.ComputeJitter(r.t1, r.t2, r.j1, r.j2, r.p1, r.p2, grid, r.crossingRow) &&
         helper.FindEyeCenter(r.delay, shift, r.t1, r.t2, grid, center) &&
         helper.ComputeEyeOpeningHeight(r.emptyRows, grid, r.crossingRow, center) &&
         helper.ComputeEyeOpeningWidth(r.emptyColumns, first, last, grid, r.crossingRow, center) &&
         helper.FillMeasurements(data, r);
    benchmark::DoNotOptimize(ok);
  }
  state.SetLabel(ok ? "measured" : "NOT MEASURED");
}

constexpr int kSamplesPerUI[] = {1000, 64, 16};

std::string Name(const char* what, int spu) {
  return std::string(what) + "/" + std::to_string(spu);
}

// Each side by the process's CPU time, the fastest of its rounds: other work on a busy machine
// neither takes the module's time nor decides the ratio.
constexpr int kRounds = 7;

void Register() {
  for (int spu : kSamplesPerUI) {
    benchmark::RegisterBenchmark(Name("BareBinning", spu).c_str(), BareBinning)
        ->Arg(spu)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark(Name("BareEdgeBinning", spu).c_str(), BareEdgeBinning)
        ->Arg(spu)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark(Name("FoldAndInitialize", spu).c_str(), FoldAndInitialize)
        ->Arg(spu)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark(Name("StagesAfterBinning", spu).c_str(), StagesAfterBinning)
        ->Arg(spu)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20)
        ->MeasureProcessCPUTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int spu : kSamplesPerUI) EyeOf(spu);  // made before any timing
  Register();
  RatioReporter reporter(RatioReporter::Measure::kMinimumCpu);
  reporter.RunInterleaved(kRounds);
  bool ok = true;
  for (int spu : kSamplesPerUI) {
    std::printf("%d samples per unit interval:\n", spu);
    const std::string fold = Name("FoldAndInitialize", spu);
    bool passed = reporter.CheckRatio(fold, Name("BareEdgeBinning", spu), kFoldLimit);
    if (spu >= kBins)
      passed = reporter.CheckRatio(fold, Name("BareBinning", spu), kFoldLimit) && passed;
    passed = reporter.CheckRatio(Name("StagesAfterBinning", spu), Name("BareBinning", spu),
                                 kStagesLimit) &&
             passed;
    ok = passed && ok;
  }
  return ok ? 0 : 1;
}
