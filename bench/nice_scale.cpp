// FindNiceAxisScale sorts a copy of the values and counts them into at most 200 bins, so on
// the largest list it examines (20,000,000 values) it may take no more than 1.3 times a
// std::sort of a copy of the same values, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "plot/AxisDisplayPolicy.h"

namespace {

constexpr std::size_t kValues = 20000000;
constexpr double kLimit = 1.3;

// Positive values spread evenly in log over six decades, in random order.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> exponent(0, 6);
    std::vector<double> v(kValues);
    for (double& x : v) x = std::pow(10.0, exponent(random));
    return v;
  }();
  return values;
}

void SortCopy(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> copy = Values();
    std::sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
}

void FindNiceAxisScale(benchmark::State& state) {
  ECartesianAxisScale scale = AXIS_LINEAR;
  for (auto _ : state) {
    AxisDisplayPolicy::FindNiceAxisScale(scale, Values());
    benchmark::DoNotOptimize(scale);
  }
  state.SetLabel(scale == AXIS_LOGARTHMIC ? "logarithmic" : "linear");
}

BENCHMARK(SortCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FindNiceAxisScale)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        Values();
        return true;
      }))
    return 1;
  return reporter.CheckRatio("FindNiceAxisScale", "SortCopy", kLimit) ? 0 : 1;
}
