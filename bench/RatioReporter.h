#pragma once
// Prints as the console does and keeps each benchmark's time per iteration, so that a
// benchmark's main can compare the module against its baseline run. By default the real time
// (the median of its repetitions when it repeats); with kMinimumCpu the CPU time (the process's,
// for benchmarks that measure it) of its fastest run, which other work on a busy machine
// does not lengthen as it does the real time.
//
// Other work still slows a process's own CPU time (shared caches, memory bandwidth, clock
// speed), and its share changes within seconds. RunInterleaved runs all the benchmarks of a
// run once a round, over several rounds (A, B, A, B ...), so that both sides of a ratio meet
// every phase of the load and each side's fastest round is taken from the same stretch of time;
// each ratio is printed with the machine's load average while the rounds ran.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  enum class Measure { kMedianReal, kMinimumCpu };

  explicit RatioReporter(Measure measure = Measure::kMedianReal) : m_measure(measure) {}

  // The machine's load average over the last minute (/proc/loadavg); negative when unknown.
  static double LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double load = -1;
    return in >> load ? load : -1;
  }

  // Runs the benchmarks the command line names `rounds` times, each once a round, and prints
  // the round and the load at its start.
  void RunInterleaved(int rounds) {
    for (int round = 1; round <= rounds; ++round) {
      const double load = NoteLoad();
      std::printf("round %d of %d, load average %.1f\n", round, rounds, load);
      std::fflush(stdout);
      benchmark::RunSpecifiedBenchmarks(this);
    }
    NoteLoad();
  }

  // The machine's description once, not once a round.
  bool ReportContext(const Context& context) override {
    if (m_contextShown) return true;
    m_contextShown = true;
    return ConsoleReporter::ReportContext(context);
  }
  // The table's header once for each set of counter columns, not again at every change between
  // benchmarks with counters and benchmarks without, which the rounds would repeat.
  void PrintHeader(const Run& run) override {
    std::string columns;
    for (const auto& [name, counter] : run.counters) columns += name + "\n";
    if (m_headers.insert(columns).second) ConsoleReporter::PrintHeader(run);
  }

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
    const char* what = m_measure != Measure::kMinimumCpu ? ""
                       : m_loads.empty()                 ? " (CPU time, fastest repetition)"
                                                         : " (CPU time, fastest round)";
    if (!(time > 0) || !(base > 0)) {
      std::printf("%s against %s: skipped, %s did not run\n", measured.c_str(), baseline.c_str(),
                  time > 0 ? baseline.c_str() : measured.c_str());
      return true;
    }
    const double ratio = time / base;
    const bool ok = ratio <= limit;
    std::printf("%s: %.2f, %s: %.2f%s, ratio %.2f (limit %.2f): %s, %s\n", measured.c_str(), time,
                baseline.c_str(), base, what, ratio, limit, ok ? "ok" : "TOO SLOW",
                LoadText().c_str());
    return ok;
  }

  // "load average L" now, or "load average L1 to L2" over the interleaved rounds.
  std::string LoadText() const {
    char text[64];
    const double now = LoadAverage();
    if (m_loads.empty())
      std::snprintf(text, sizeof text, "load average %.1f", now);
    else
      std::snprintf(text, sizeof text, "load average %.1f to %.1f",
                    *std::min_element(m_loads.begin(), m_loads.end()),
                    *std::max_element(m_loads.begin(), m_loads.end()));
    return text;
  }

 private:
  double NoteLoad() {
    const double load = LoadAverage();
    if (load >= 0) m_loads.push_back(load);
    return load;
  }

  Measure m_measure;
  std::map<std::string, double> m_times;
  std::map<std::string, double> m_medians;
  std::map<std::string, double> m_minimumCpu;
  std::vector<double> m_loads;  // at the start of each round and after the last
  bool m_contextShown = false;
  std::set<std::string> m_headers;  // the counter columns of each header printed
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
