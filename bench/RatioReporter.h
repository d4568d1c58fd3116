#pragma once
// Prints as the console does and keeps each benchmark's time per iteration, so that a
// benchmark's main can compare the module against its baseline run. By default the real time
// (the median of its repetitions when it repeats); with kMinimumCpu the CPU time (the process's,
// for benchmarks that measure it) of its fastest repetition, which other work on a busy machine
// does not lengthen as it does the real time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  enum class Measure { kMedianReal, kMinimumCpu };

  explicit RatioReporter(Measure measure = Measure::kMedianReal) : m_measure(measure) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        m_times[name] = run.GetAdjustedRealTime();
        const double cpu = run.GetAdjustedCPUTime();
        auto [it, added] = m_minimumCpu.emplace(name, cpu);
        if (!added && cpu < it->second) it->second = cpu;
      } else if (run.aggregate_name == "median") {
        m_medians[name] = run.GetAdjustedRealTime();
      }
    }
  }
  // 0 when the benchmark did not run.
  double Time(const std::string& name) const {
    if (m_measure == Measure::kMinimumCpu) {
      auto it = m_minimumCpu.find(name);
      return it != m_minimumCpu.end() ? it->second : 0;
    }
    for (const auto* times : {&m_medians, &m_times})
      if (auto it = times->find(name); it != times->end()) return it->second;
    return 0;
  }
  // Prints how the measured benchmark's time compares with the baseline's; true when the ratio
  // stays within the limit. A pair of which a side did not run (a filter left it out) has no
  // ratio: it is said to be skipped, and not failed.
  bool CheckRatio(const std::string& measured, const std::string& baseline, double limit) const {
    const double time = Time(measured);
    const double base = Time(baseline);
    const char* what = m_measure == Measure::kMinimumCpu ? " (CPU time, fastest repetition)" : "";
    if (!(time > 0) || !(base > 0)) {
      std::printf("%s against %s: skipped, %s did not run\n", measured.c_str(), baseline.c_str(),
                  time > 0 ? baseline.c_str() : measured.c_str());
      return true;
    }
    const double ratio = time / base;
    const bool ok = ratio <= limit;
    std::printf("%s: %.2f, %s: %.2f%s, ratio %.2f (limit %.2f): %s\n", measured.c_str(), time,
                baseline.c_str(), base, what, ratio, limit, ok ? "ok" : "TOO SLOW");
    return ok;
  }

 private:
  Measure m_measure;
  std::map<std::string, double> m_times;
  std::map<std::string, double> m_medians;
  std::map<std::string, double> m_minimumCpu;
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
