// The statistical eye's first paint against a plain raster fill of the same cells. The example
// statistical eye (examples/first-statistical-eye.scn: a 24 x 30 probability grid, drawn as a
// density grid of 1,000 x 500 cells over two unit intervals) is built once; before each paint
// the front-panel look is switched on (untimed) and off again (timed), which drops the cloud, so
// every timed paint records its cloud anew and draws it as a first paint does, at the example's
// point size, into the example's 600 x 500 PNG. The baseline writes the colour of every one of the
// 1,000 x 500 cells, looked up in a table from the cell's density, into a buffer of the cells: the
// least a paint whose cost follows its cells can do. Both sides are timed by the process's CPU
// time, interleaved over several rounds (each side's fastest), and the ratio is printed with the
// load; the paint may take at most kLimit times the fill. The paint also draws the rest of the plot
// (axes, labels, the inner eye) and writes the PNG, as the host does: by a profile of the paint,
// about 30 to 35 fills' worth, which leaves the cloud (its recording and its pixels) about 25.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "RatioReporter.h"

namespace {

constexpr double kLimit = 60.0;
constexpr int kRounds = 5;
constexpr int kColumns = 1000, kRows = 500;  // the density grid the example's eye is drawn from
constexpr int kColors = 64;

struct Host : BenchHost {
  Host() : BenchHost("eye_paint") {
    std::filesystem::create_directories(out / "data");
    std::filesystem::copy_file(
        std::filesystem::path(buildpaths::SourceDir()) / "examples" / "data" / "stat-eye.csv",
        out / "data" / "stat-eye.csv", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(out / "build.scn") << "create S\n"
                                        "init S 26 600 500\n"
                                        "add-eye-pmf S 1 1 csv data/stat-eye.csv time_ui value "
                                        "probability\n"
                                        "eye-set S filter Max \"Eye Height\"\n";
    std::string error;
    ok = Load(error) && runner.RunFile((out / "build.scn").string()) && Prepare() && Paint();
    if (!ok) Report(error);
  }
  bool Prepare() { return runner.RunText("prepare", "eye-set S front-panel on\n"); }
  bool Paint() { return runner.RunText("paint", "eye-set S front-panel off\nrender S eye.png\n"); }
};

Host& TheHost() { return TheBenchHost<Host>(); }

void StatisticalEyePaint(benchmark::State& state) {
  Host& h = TheHost();
  for (auto _ : state) {
    state.PauseTiming();
    if (!h.Prepare()) state.SkipWithError("front-panel on");
    state.ResumeTiming();
    if (!h.Paint()) state.SkipWithError("render");
  }
}

void RasterFill(benchmark::State& state) {
  // A density per cell that varies over the grid as a cloud's does.
  static const std::vector<double> density = [] {
    std::vector<double> d(static_cast<std::size_t>(kColumns) * kRows);
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < kRows; ++r)
        d[static_cast<std::size_t>(c) * kRows + r] =
            static_cast<double>((c * 7 + r * 13) % 101) / 100;
    return d;
  }();
  std::vector<std::uint32_t> table(kColors);
  for (int k = 0; k < kColors; ++k)
    table[k] = 0xff000000u | static_cast<std::uint32_t>(k * 4) << 16;
  std::vector<std::uint32_t> cells(density.size());
  for (auto _ : state) {
    for (std::size_t k = 0; k < density.size(); ++k) {
      const double d = density[k];
      cells[k] = d > 0 ? table[static_cast<std::size_t>(d * (kColors - 1))] : 0u;
    }
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!TheHost().ok) return 1;
  benchmark::RegisterBenchmark("StatisticalEyePaint", StatisticalEyePaint)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->MeasureProcessCPUTime();
  benchmark::RegisterBenchmark("RasterFill", RasterFill)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->MeasureProcessCPUTime();
  RatioReporter reporter(RatioReporter::Measure::kMinimumCpu);
  reporter.RunInterleaved(kRounds);
  return reporter.CheckRatio("StatisticalEyePaint", "RasterFill", kLimit) ? 0 : 1;
}
