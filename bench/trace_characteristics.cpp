// One computation pass of each trace characteristic (load the curve's columns, extract, compute,
// store) on a real curve of 1,000,000 and of 10,000,000 samples (a noisy pulse train) on a
// rectangular plot must stay within 1.5 times a plain loop that reads the same columns once in
// the same run: the y column for the extremes and their positions, the x and y columns for the
// others, twice for the rise and fall times, which first find the swing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "TempFolder.h"
#include "buildpaths/BuildPaths.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/records/YAxis.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

constexpr double kLimit = 1.5;
constexpr long kSizes[] = {1'000'000, 10'000'000};

// The three kinds of plain loop a function is measured against.
enum Baseline { kReadY, kReadXY, kReadXYTwice };

struct Measured {
  const wchar_t* function;
  std::vector<AString> args;
  Baseline baseline;
};

const std::vector<Measured>& Functions() {
  static const std::vector<Measured> functions = {
      {L"Minimum", {}, kReadY},
      {L"Maximum", {}, kReadY},
      {L"PeakToPeak", {}, kReadY},
      {L"XAtMinimum", {}, kReadY},
      {L"XAtMaximum", {}, kReadY},
      {L"Average", {}, kReadXY},
      {L"RMS", {}, kReadXY},
      {L"Integral", {}, kReadXY},
      // The last crossing of the level (its occurrence counted on each curve): a whole scan.
      {L"XAtValue", {L"0.5"}, kReadXY},
      {L"RiseTime", {L"10", L"90"}, kReadXYTwice},
      {L"FallTime", {L"90", L"10"}, kReadXYTwice},
  };
  return functions;
}

// The one host of the benchmark (the module's process-wide state exists once).
struct PulseHost {
  PulseHost()
      : folder("trace_characteristics_bench"),
        out(folder.path()),
        runner(host, out.string(), log, log) {
    std::string error;
    loaded = !out.empty() && host.Load(buildpaths::ModulePath(), error);
    if (!loaded) std::fprintf(stderr, "%s\n", error.c_str());
  }
  TempFolder folder;  // the run's own
  std::filesystem::path out;
  std::ostringstream log;
  PlotHost host;
  ScenarioRunner runner;
  bool loaded = false;
};

// Made on first use and closed at the end of main, before the platform's own state goes.
std::unique_ptr<PulseHost> g_host;

PulseHost& TheHost() {
  if (!g_host) g_host = std::make_unique<PulseHost>();
  return *g_host;
}

// PREFIX followed by the number; appended, as "literal" + std::to_string(...) makes GCC 12 warn
// falsely of an overlapping copy (-Wrestrict) at -O2.
std::string Named(const char* prefix, long number) {
  std::string name = prefix;
  name += std::to_string(number);
  return name;
}

// A rectangular plot with one noisy pulse train of `points` samples and every function of the
// set as a characteristic over the whole curve.
struct PulsePlot {
  explicit PulsePlot(long points) {
    PulseHost& h = TheHost();
    const std::string name = Named("P", points);
    if (!h.loaded ||
        !h.runner.RunText("set-up", "create " + name + "\ninit " + name + " 1 800 600\n"))
      return;
    std::vector<double> x(static_cast<std::size_t>(points)), y(x.size());
    unsigned noise = 12345;
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] = static_cast<double>(i) * 1e-12;
      noise = noise * 1103515245u + 12345u;
      const double jitter = static_cast<double>((noise >> 16) & 0x7fff) / 32768.0 - 0.5;
      // A trapezoid pulse every 10,000 samples, with a little noise on top.
      const double phase = static_cast<double>(i % 10'000);
      const double level = std::clamp(std::min(phase - 1000.0, 6000.0 - phase) / 500.0, 0.0, 1.0);
      y[i] = level + 0.02 * jitter;
    }
    PlotHost::Plot* plot = h.host.Find(name);
    if (!plot) return;
    plot->report->owner.AddTrace(1, L"Pulse");
    curve = plot->wrapper->AddTrace(L"", L"y", L"", static_cast<unsigned>(x.size()), x.begin(),
                                    y.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                    false, 1, 1, false, nullptr);
    doc = dynamic_cast<PlotDoc*>(plot->wrapper.get());
    auto* data = doc ? dynamic_cast<PlotDisplayDataManager*>(&doc->GetDataModel()) : nullptr;
    if (!data || curve < 0) return;
    chars = data->GetTraceCharacteristicsMgrForEdit();
    long crossings = 0;
    for (std::size_t i = 1; i < y.size(); ++i) {
      const double a = y[i - 1] - 0.5, b = y[i] - 0.5;
      if ((a < 0.0 && b >= 0.0) || (a > 0.0 && b <= 0.0)) ++crossings;
    }
    for (const Measured& m : Functions()) {
      std::vector<AString> args = m.args;
      if (AString(m.function) == AString(L"XAtValue")) args.push_back(std::to_wstring(crossings));
      AString message;
      data->AddTraceCharacteristics(message, m.function, ScriptArgInfo(args),
                                    ScriptArgInfo(std::vector<AString>{L"Full"}));
    }
    chars->GetAllIDs(ids);
    if (ids.size() != Functions().size()) chars = nullptr;
    source = doc->GetCurveManager()->GetCurveSource(curve);
  }

  PlotDoc* doc = nullptr;
  TraceCharacteristicsMgr* chars = nullptr;
  const ICurveDataSource* source = nullptr;
  std::vector<long> ids;
  long curve = -1;
};

std::map<long, PulsePlot> g_plots;

PulsePlot& ThePlot(long points) {
  auto it = g_plots.find(points);
  if (it == g_plots.end()) it = g_plots.emplace(points, PulsePlot(points)).first;
  return it->second;
}

bool g_valuesComputed = true;

// One pass of the function: its value dropped, then computed again from the loaded columns.
void ComputePass(benchmark::State& state, long points, std::size_t index) {
  PulsePlot& plot = ThePlot(points);
  if (!plot.chars) {
    state.SkipWithError("no plot");
    return;
  }
  TraceCharacteristicsDataMgr& values = plot.chars->GetDataMgrForEdit();
  const long id = plot.ids[index];
  for (auto _ : state) {
    values.EraseCharacteristic(id);
    values.ComputeForCurve(plot.curve, {id});
  }
  double value = 0.0;
  if (!values.GetCachedValue(value, id, plot.curve)) g_valuesComputed = false;
  state.counters["samples/s"] = benchmark::Counter(static_cast<double>(points),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

// The plain loops: the same columns loaded and read once (twice), as cheaply as C++ reads them.
void PlainLoop(benchmark::State& state, long points, Baseline kind) {
  PulsePlot& plot = ThePlot(points);
  if (!plot.source) {
    state.SkipWithError("no plot");
    return;
  }
  const DoubleColumn& xColumn = *plot.source->GetXColumn();
  const auto& yColumn = dynamic_cast<const DoubleColumn&>(*plot.source->GetYColumn());
  for (auto _ : state) {
    if (kind == kReadY) {
      FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(yColumn);
      const std::vector<double>& y = yColumn.GetValues();
      benchmark::DoNotOptimize(*std::max_element(y.begin(), y.end()));
      continue;
    }
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(xColumn, yColumn);
    const std::vector<double>& x = xColumn.GetValues();
    const std::vector<double>& y = yColumn.GetValues();
    for (int pass = 0; pass < (kind == kReadXYTwice ? 2 : 1); ++pass) {
      double sum = 0.0;
      for (std::size_t i = 1; i < x.size(); ++i) sum += (y[i] + y[i - 1]) * (x[i] - x[i - 1]);
      benchmark::DoNotOptimize(sum);
    }
  }
  state.counters["samples/s"] = benchmark::Counter(static_cast<double>(points),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

std::string BaselineName(Baseline kind) {
  switch (kind) {
    case kReadY:
      return "ReadY";
    case kReadXY:
      return "ReadXY";
    default:
      return "ReadXYTwice";
  }
}

std::string FunctionName(std::size_t index) {
  return AString(Functions()[index].function).ToUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (long points : kSizes) {
    const std::string size = Named("_", points);
    for (Baseline kind : {kReadY, kReadXY, kReadXYTwice})
      benchmark::RegisterBenchmark(
          (BaselineName(kind) + size).c_str(),
          [points, kind](benchmark::State& s) { PlainLoop(s, points, kind); })
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
    for (std::size_t i = 0; i < Functions().size(); ++i)
      benchmark::RegisterBenchmark((FunctionName(i) + size).c_str(),
                                   [points, i](benchmark::State& s) { ComputePass(s, points, i); })
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
  }
  for (long points : kSizes) ThePlot(points);  // made before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool ok = g_valuesComputed;
  if (!g_valuesComputed) std::printf("a characteristic computed no value\n");
  for (long points : kSizes) {
    const std::string size = Named("_", points);
    for (std::size_t i = 0; i < Functions().size(); ++i)
      ok = reporter.CheckRatio(FunctionName(i) + size, BaselineName(Functions()[i].baseline) + size,
                               kLimit) &&
           ok;
  }
  g_plots.clear();
  g_host.reset();
  return ok ? 0 : 1;
}
