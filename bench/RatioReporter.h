#pragma once
// Prints as the console does and keeps each benchmark's real time per iteration (the median of
// its repetitions when it repeats), so that a benchmark's main can compare the module against
// its baseline run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration)
        m_times[name] = run.GetAdjustedRealTime();
      else if (run.aggregate_name == "median")
        m_medians[name] = run.GetAdjustedRealTime();
    }
  }
  double Time(const std::string& name) const {
    for (const auto* times : {&m_medians, &m_times})
      if (auto it = times->find(name); it != times->end()) return it->second;
    return 0;
  }
  // Prints how the measured benchmark's time compares with the baseline's; true when both ran
  // and the ratio stays within the limit.
  bool CheckRatio(const std::string& measured, const std::string& baseline, double limit) const {
    const double time = Time(measured);
    const double base = Time(baseline);
    const double ratio = base > 0 ? time / base : 0;
    const bool ok = time > 0 && base > 0 && ratio <= limit;
    std::printf("%s: %.2f, %s: %.2f, ratio %.2f (limit %.2f): %s\n", measured.c_str(), time,
                baseline.c_str(), base, ratio, limit, ok ? "ok" : "TOO SLOW");
    return ok;
  }

 private:
  std::map<std::string, double> m_times;
  std::map<std::string, double> m_medians;
};

// Reads the command line, runs `prepare` (which makes what the benchmarks time, so that no
// timing includes it), then the benchmarks the command line names, reported to `reporter`;
// false, with nothing run, when `prepare` fails.
template <class Prepare>
bool RunBenchmarks(int& argc, char** argv, RatioReporter& reporter, Prepare prepare) {
  benchmark::Initialize(&argc, argv);
  if (!prepare()) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return true;
}
