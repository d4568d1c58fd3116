// A 10,000,000-point trace (a noisy sine with single-sample spikes) on the real rectangular
// plot, driven as the host drives it: the wrapper's AddTrace, UpdatePlot, and a paint of the
// 1600 x 900 view into a PNG file. Measured in the same run:
// - refresh and paint (UpdatePlot after the trace changed, then the PNG) against one min/max
//   pass over the trace's X and Y values: at most 4 times;
// - the peak memory the plot takes from AddTrace to the PNG, against the size of the trace's
//   data: at most 1.5 times;
// - the host's CSV reader on the same trace written as a 10,000,000-row file, against a bare
//   std::from_chars pass over the same file: at most 1.5 times.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CsvColumns.h"
#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "kxcore/records/YAxis.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/TraceType.h"

namespace {

constexpr std::size_t kPoints = 10000000;
constexpr std::size_t kSpikeEvery = 99991;
constexpr double kTimeLimit = 4.0;
constexpr double kMemoryLimit = 1.5;
constexpr double kCsvLimit = 1.5;
constexpr long kTraceID = 1, kCurveID = 1;

// The trace, made once before any timing.
struct Trace {
  Trace() : x(kPoints), y(kPoints) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    for (std::size_t i = 0; i < kPoints; ++i) {
      x[i] = static_cast<double>(i) * 1e-3;
      y[i] = std::sin(static_cast<double>(i) * 2 * std::numbers::pi / 2000000) + noise(random);
      if (i % kSpikeEvery == kSpikeEvery / 2) y[i] += (i / kSpikeEvery) % 2 ? 3.0 : -3.0;
    }
  }
  std::vector<double> x, y;
};

Trace& TheTrace() {
  static Trace trace;
  return trace;
}

// Resident memory of the process in kB: now ("VmRSS:") or its peak ("VmHWM:"), which writing
// 5 to clear_refs resets to now.
long MemoryKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

struct Host {
  Host()
      : out(std::filesystem::temp_directory_path() / "plot_10m"),
        runner(host, out.string(), log, log) {
    std::filesystem::create_directories(out);
    std::string error;
    ok = host.Load(PLOT_MODULE_PATH, error) &&
         runner.RunText("set-up", "create P\ninit P 1 1600 900\n");
    if (!ok) std::fprintf(stderr, "%s%s\n", error.c_str(), log.str().c_str());
  }
  IPlotWrapperV2& Wrapper() { return *host.Find("P")->wrapper; }
  // The trace handed to the plot: added the first time, updated after.
  bool Give(const Trace& t) {
    IPlotWrapperV2& w = Wrapper();
    const auto n = static_cast<unsigned>(t.x.size());
    if (sourceID < 0) {
      host.Find("P")->report->owner.AddTrace(kTraceID, L"Trace 1");
      sourceID = w.AddTrace(L"", L"y", L"", n, t.x.begin(), t.y.begin(), Units::knone, rep::kY1Axis,
                            TRACE_CONTINUOUS, 0, false, kTraceID, kCurveID, false, nullptr);
    } else {
      w.UpdateTrace(sourceID, L"", L"y", L"", n, t.x.begin(), t.y.begin(), Units::knone,
                    rep::kY1Axis, TRACE_CONTINUOUS, 0, false, false, kTraceID, kCurveID, false,
                    nullptr);
    }
    return sourceID >= 0;
  }
  bool RefreshAndPaint() { return runner.RunText("refresh", "refresh P\nrender P plot_10m.png\n"); }

  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  bool ok = false;
  long sourceID = -1;
  double peakRatio = 0;
};

Host& TheHost() {
  static Host host;
  return host;
}

// The first trace and picture, outside any timing: the peak memory they take.
bool FirstPlot() {
  Host& h = TheHost();
  const Trace& t = TheTrace();
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = MemoryKb("VmRSS:");
  const bool ok = h.Give(t) && h.RefreshAndPaint();
  const long peak = MemoryKb("VmHWM:") - before;
  const double dataKb = 2.0 * kPoints * sizeof(double) / 1024;
  h.peakRatio = peak / dataKb;
  std::printf(
      "peak memory from AddTrace to the PNG: %.0f MB for %.0f MB of data, ratio %.2f "
      "(limit %.2f): %s\n",
      peak / 1024.0, dataKb / 1024, h.peakRatio, kMemoryLimit,
      h.peakRatio <= kMemoryLimit ? "ok" : "TOO MUCH");
  return ok;
}

void MinMaxPass(benchmark::State& state) {
  const Trace& t = TheTrace();
  for (auto _ : state) {
    auto mx = std::minmax_element(t.x.begin(), t.x.end());
    auto my = std::minmax_element(t.y.begin(), t.y.end());
    benchmark::DoNotOptimize(mx);
    benchmark::DoNotOptimize(my);
  }
}

void RefreshAndPaint(benchmark::State& state) {
  Host& h = TheHost();
  const Trace& t = TheTrace();
  for (auto _ : state) {
    state.PauseTiming();
    const bool given = h.Give(t);  // the host's new trace: what the refresh has to show
    state.ResumeTiming();
    if (!given || !h.RefreshAndPaint()) state.SkipWithError(h.log.str().c_str());
  }
}

// The trace as a CSV file of 10,000,000 rows, written once.
const std::filesystem::path& CsvFile() {
  static const std::filesystem::path path = [] {
    const Trace& t = TheTrace();
    auto p = std::filesystem::temp_directory_path() / "plot_10m.csv";
    std::ofstream out(p, std::ios::binary);
    out << "x,y\n";
    char line[64];
    for (std::size_t i = 0; i < kPoints; ++i) {
      char* end = std::to_chars(line, line + 30, t.x[i]).ptr;
      *end++ = ',';
      end = std::to_chars(end, end + 30, t.y[i]).ptr;
      *end++ = '\n';
      out.write(line, end - line);
    }
    return p;
  }();
  return path;
}

void CsvRead(benchmark::State& state) {
  for (auto _ : state) {
    const int fd = ::open(CsvFile().c_str(), O_RDONLY | O_CLOEXEC);
    CsvColumns csv;
    std::string error;
    if (fd < 0 || !csv.Read(fd, {"x", "y"}, error)) state.SkipWithError(error.c_str());
    if (fd >= 0) ::close(fd);
    benchmark::DoNotOptimize(csv.Rows());
  }
}

// The least a reader must do: read the file in large blocks and convert every field.
void FromCharsPass(benchmark::State& state) {
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    const int fd = ::open(CsvFile().c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<double> x, y;
    x.reserve(kPoints);
    y.reserve(kPoints);
    std::size_t held = 0;
    bool header = true;
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data() + held, buffer.size() - held);
      if (n <= 0) break;
      const char* p = buffer.data();
      const char* end = p + held + n;
      if (header) p = std::find(p, end, '\n') + 1, header = false;
      for (;;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!nl) break;
        double a = 0, b = 0;
        const char* comma = std::from_chars(p, nl, a).ptr;
        std::from_chars(comma + 1, nl, b);
        x.push_back(a);
        y.push_back(b);
        p = nl + 1;
      }
      held = static_cast<std::size_t>(end - p);
      std::memmove(buffer.data(), p, held);
    }
    ::close(fd);
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
}

BENCHMARK(MinMaxPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RefreshAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FromCharsPass)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CsvRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TheTrace();
  if (!TheHost().ok || !FirstPlot()) return 1;  // set up, and measured, before any timing
  CsvFile();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A pair left out by --benchmark_filter is not checked.
  auto check = [&](const char* measured, const char* baseline, double limit) {
    if (reporter.Time(measured) == 0 && reporter.Time(baseline) == 0) return true;
    return reporter.CheckRatio(measured, baseline, limit);
  };
  bool ok = TheHost().peakRatio <= kMemoryLimit;
  ok = check("RefreshAndPaint", "MinMaxPass", kTimeLimit) && ok;
  ok = check("CsvRead", "FromCharsPass", kCsvLimit) && ok;
  return ok ? 0 : 1;
}
