// Building and reducing a curve of 10,000,000 points (a noisy sine with single-sample spikes
// and one NaN gap) must stay within 3 times one min/max pass over the same X and Y columns
// (std::minmax_element over each, in the same run), in bucket mode and in whole-curve mode with
// sparse interpolation flags; and every spike must be among the points handed to drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NoisySineTrace.h"
#include "RatioReporter.h"
#include "engine/CurveBuilder.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IViewSubViewProvider.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleNoCameras.h"

namespace {

constexpr double kLimit = 3.0;

std::size_t g_drawn[2] = {0, 0};
bool g_spikesKept[2] = {false, false};

void BuildAndReduce(benchmark::State& state, bool wholeCurve) {
  BenchSource& s = Source();
  CurveBuilder builder;
  builder.SetNormalization(false, 0.0, (kPoints - 1) * 1e-3);
  builder.SetNormalization(true, -4.2, 4.2);
  SampleNoCameras none;
  builder.SetupDataReduction(none, 1);
  if (wholeCurve) builder.WholeCurveInterpolationOn();
  SampleCurveDrawing drawing(1, &s, ThePlot().doc);
  // The builder keeps its run vectors between builds: time the builds after the first.
  builder.Build(drawing, nullptr, nullptr);
  for (auto _ : state) {
    builder.Build(drawing, nullptr, nullptr);
    benchmark::DoNotOptimize(drawing.m_segments.data());
  }
  std::set<unsigned> kept;
  std::size_t drawn = 0;
  for (const auto& seg : drawing.m_segments) {
    drawn += seg.x.size();
    for (const auto& [k, sample] : seg.map) kept.insert(sample);
    if (!seg.reduced)
      for (std::size_t k = 0; k < seg.x.size(); ++k)
        kept.insert(static_cast<unsigned>(seg.offset + static_cast<long>(k)));
  }
  g_drawn[wholeCurve] = drawn;
  g_spikesKept[wholeCurve] =
      std::includes(kept.begin(), kept.end(), s.Spikes().begin(), s.Spikes().end());
  state.counters["drawn"] = static_cast<double>(drawn);
}

void BucketMode(benchmark::State& state) { BuildAndReduce(state, false); }
void WholeCurveMode(benchmark::State& state) { BuildAndReduce(state, true); }

BENCHMARK(MinMaxPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BucketMode)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(WholeCurveMode)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        Source();
        ThePlot();
        return true;
      }))
    return 1;
  bool ok = true;
  for (const char* mode : {"BucketMode", "WholeCurveMode"})
    ok = reporter.CheckRatio(mode, "MinMaxPass", kLimit) && ok;
  for (int mode = 0; mode < 2; ++mode) {
    std::printf("%s: %zu points drawn, every spike kept: %s\n",
                mode ? "whole-curve mode" : "bucket mode", g_drawn[mode],
                g_spikesKept[mode] ? "yes" : "NO");
    ok = ok && g_spikesKept[mode];
  }
  return ok ? 0 : 1;
}
