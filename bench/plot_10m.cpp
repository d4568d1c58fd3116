// A 10,000,000-point trace on the real rectangular plot, driven as the host drives it: a
// simulator's noisy band (a 50 kHz sine with uniform noise of +-0.1 and five single-sample
// spikes, over 10 ms) handed over with the wrapper's AddTrace as storage the plot shares,
// UpdatePlot, and a paint of the 1920 x 1080 view into a PNG file. Measured in the same run, each
// side by the process's CPU time (the fastest of seven rounds that run every benchmark in turn,
// so that both sides of a ratio meet the same load; the load is printed beside each ratio):
// - the first paint (AddTrace to a new plot, UpdatePlot, the PNG) against one min/max pass over
//   the trace's X and Y values (a plain loop compiled here): at most 3 times; a repaint (UpdatePlot
//   after UpdateTrace, the PNG) against the same pass: at most 4 times; the PNG's size is printed
//   beside them;
// - the first paint of a 1,000-point trace of the same band: under 30 ms, the fixed cost of a
//   first paint, which a user pays for every plot however short its traces; and a 1,000-point
//   trace's first paint in a fresh process of the host simulator against the same process not
//   painting: under 30 ms more;
// - the band check: the curve's pixels in the PNG against the pixels of every sample's column
//   extent (each column of the plot covers the heights the samples take inside it), within 3%;
// - the peak memory the plot takes from AddTrace to the PNG, against the size of the trace's
//   data: at most 1.5 times;
// - the host's CSV reader on the same trace written as a 10,000,000-row file, against a bare
//   std::from_chars pass over the same file: at most 1.5 times.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CsvColumns.h"
#include "PlotHost.h"
#include "RatioReporter.h"
#include "ScenarioRunner.h"
#include "TempFolder.h"
#include "buildpaths/BuildPaths.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "kxcore/records/YAxis.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasePlotView.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

constexpr std::size_t kPoints = 10000000;
constexpr std::size_t kShortPoints = 1000;
constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kFirstPaintLimit = 3.0;
constexpr double kRepaintLimit = 4.0;
constexpr double kShortFirstPaintLimitMs = 30.0;
constexpr double kMemoryLimit = 1.5;
constexpr double kCsvLimit = 1.5;
constexpr double kBandLimit = 0.03;
constexpr long kTraceID = 1, kCurveID = 1;

// The band as `count` samples over 10 ms, made before any timing, as storage the host shares
// with the plot.
std::pair<std::vector<double>, std::vector<double>> Samples(std::size_t count) {
  std::vector<double> x(count), y(count);
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> noise(-0.1, 0.1);
  for (std::size_t i = 0; i < count; ++i) {
    x[i] = static_cast<double>(i) * (1e-2 / static_cast<double>(count));
    y[i] = std::sin(x[i] * 2 * std::numbers::pi * 50e3) + noise(random);
  }
  for (std::size_t k = 0; k < 5; ++k) y[(2 * k + 1) * count / 10 + 7] += k % 2 ? 3.0 : -3.0;
  return {std::move(x), std::move(y)};
}
struct Trace {
  explicit Trace(std::size_t count) : Trace(Samples(count)) {}
  explicit Trace(std::pair<std::vector<double>, std::vector<double>> samples)
      : xs(std::make_shared<const std::vector<double>>(std::move(samples.first))),
        ys(std::make_shared<const std::vector<double>>(std::move(samples.second))),
        x(*xs),
        y(*ys) {}
  IPlotWrapperV2::SharedReals xs, ys;
  const std::vector<double>& x;
  const std::vector<double>& y;
};

Trace& TheTrace() {
  static Trace trace(kPoints);
  return trace;
}
Trace& TheShortTrace() {
  static Trace trace(kShortPoints);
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

// The run's files (the PNG, the CSV file, the fresh processes' scenarios) go into a folder of
// its own, which goes when the run ends.
struct Host {
  Host() : folder("plot_10m"), out(folder.path()), runner(host, out.string(), log, log) {
    std::string error;
    ok = !out.empty();
    if (!ok) std::fprintf(stderr, "no folder for the run in the temporary directory\n");
    ok = ok && host.Load(buildpaths::ModulePath(), error);
    if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
  }
  // A new plot in place of the last one.
  bool NewPlot() {
    sourceID = -1;
    const std::string destroy = host.Find("P") ? "destroy P\n" : "";
    return runner.RunText("set-up", destroy + "create P\ninit P 1 " + std::to_string(kWidth) + " " +
                                        std::to_string(kHeight) + "\n");
  }
  IPlotWrapperV2& Wrapper() { return *host.Find("P")->wrapper; }
  // The trace handed to the plot: added the first time, updated after.
  bool Give(const Trace& t) {
    IPlotWrapperV2& w = Wrapper();
    if (sourceID < 0) {
      host.Find("P")->report->owner.AddTrace(kTraceID, L"Trace 1");
      sourceID = w.AddTrace(L"", L"y", L"", t.xs, t.ys, Units::knone, rep::kY1Axis,
                            TRACE_CONTINUOUS, 0, false, kTraceID, kCurveID, false, nullptr);
    } else {
      w.UpdateTrace(sourceID, L"", L"y", L"", t.xs, t.ys, Units::knone, rep::kY1Axis,
                    TRACE_CONTINUOUS, 0, false, false, kTraceID, kCurveID, false, nullptr);
    }
    return sourceID >= 0;
  }
  bool RefreshAndPaint() { return runner.RunText("refresh", "refresh P\nrender P plot_10m.png\n"); }
  std::filesystem::path Png() const { return out / "plot_10m.png"; }

  TempFolder folder;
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
  if (!h.NewPlot()) return false;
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
  if (!ok) std::fprintf(stderr, "%s\n", h.log.str().c_str());
  return ok;
}

// The band check: the curve's pixels in the PNG (those of its colour, the commonest one that is
// neither white nor grey) against the pixels of every sample's column extent, the heights the
// samples take inside each pixel column, found where the plot puts the samples' values.
bool BandCheck() {
  Host& h = TheHost();
  const Trace& t = TheTrace();
  PlotDoc* doc = dynamic_cast<PlotDoc*>(h.host.Find("P")->wrapper.get());
  std::list<IPlotView*> views;
  if (doc) doc->GetPlotViews(views);
  auto* view = views.empty() ? nullptr : dynamic_cast<BasePlotView*>(views.front());
  auto* mediator = doc ? dynamic_cast<CartesianCurveMediator*>(
                             doc->GetDisplayTypeManager()->GetCurveContainerForEdit())
                       : nullptr;
  CartesianCurveGroup* group = mediator ? mediator->GetCurveGroup() : nullptr;
  if (!view || !group) return false;
  CScreen3DDevice* screen = static_cast<IPlotRefreshContext&>(*view).GetScreenDevice();
  // Screen places are linear in the values: two of each axis give them all.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!group->SIToScreen(0.0, AXIS_X, screen, *view, x0) ||
      !group->SIToScreen(1.0, AXIS_X, screen, *view, x1) ||
      !group->SIToScreen(0.0, AXIS_Y1, screen, *view, y0) ||
      !group->SIToScreen(1.0, AXIS_Y1, screen, *view, y1))
    return false;
  std::vector<double> lo(kWidth, HUGE_VAL), hi(kWidth, -HUGE_VAL);
  for (std::size_t i = 0; i < kPoints; ++i) {
    const long col = std::lround(x0 + t.x[i] * (x1 - x0));
    if (col < 0 || col >= kWidth) continue;
    const double row = y0 + t.y[i] * (y1 - y0);
    lo[static_cast<std::size_t>(col)] = std::min(lo[static_cast<std::size_t>(col)], row);
    hi[static_cast<std::size_t>(col)] = std::max(hi[static_cast<std::size_t>(col)], row);
  }
  double expected = 0;
  for (int c = 0; c < kWidth; ++c)
    if (lo[c] <= hi[c]) expected += std::max(1.0, std::floor(hi[c]) - std::ceil(lo[c]) + 1);
  cairo_surface_t* png = cairo_image_surface_create_from_png(h.Png().c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return false;
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  std::map<std::uint32_t, long> counts;
  for (int r = 0; r < cairo_image_surface_get_height(png); ++r)
    for (int c = 0; c < cairo_image_surface_get_width(png); ++c) {
      const std::uint32_t p =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(r) * stride)[c] &
          0xFFFFFF;
      const int red = p >> 16, green = (p >> 8) & 0xFF, blue = p & 0xFF;
      if (red != green || green != blue) ++counts[p];
    }
  cairo_surface_destroy(png);
  long drawn = 0;
  for (const auto& [colour, count] : counts) drawn = std::max(drawn, count);
  const double ratio = expected > 0 ? drawn / expected : 0;
  const bool ok = std::fabs(ratio - 1.0) <= kBandLimit;
  std::printf(
      "band check: %ld curve pixels in the PNG, %.0f of every sample's column extents, "
      "ratio %.3f (limit 1 +- %.2f): %s\n",
      drawn, expected, ratio, kBandLimit, ok ? "ok" : "OFF");
  return ok;
}

// The floor: the least and the greatest of n values in one plain loop, in four independent lanes
// so that the compiler keeps them in registers and the loop runs at the speed of memory (a
// library min/max search compares one value at a time and costs several times as much).
std::pair<double, double> PlainMinMax(const double* v, std::size_t n) {
  constexpr std::size_t kLanes = 4;
  double lo[kLanes], hi[kLanes];
  for (std::size_t l = 0; l < kLanes; ++l) lo[l] = HUGE_VAL, hi[l] = -HUGE_VAL;
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes)
    for (std::size_t l = 0; l < kLanes; ++l) {
      const double a = v[i + l];
      lo[l] = a < lo[l] ? a : lo[l];
      hi[l] = a > hi[l] ? a : hi[l];
    }
  for (; i < n; ++i) {
    lo[0] = v[i] < lo[0] ? v[i] : lo[0];
    hi[0] = v[i] > hi[0] ? v[i] : hi[0];
  }
  for (std::size_t l = 1; l < kLanes; ++l) {
    lo[0] = lo[l] < lo[0] ? lo[l] : lo[0];
    hi[0] = hi[l] > hi[0] ? hi[l] : hi[0];
  }
  return {lo[0], hi[0]};
}

void MinMaxPass(benchmark::State& state) {
  const Trace& t = TheTrace();
  for (auto _ : state) {
    auto mx = PlainMinMax(t.x.data(), t.x.size());
    auto my = PlainMinMax(t.y.data(), t.y.size());
    benchmark::DoNotOptimize(mx);
    benchmark::DoNotOptimize(my);
  }
}

// AddTrace to a new plot, its first refresh and its PNG.
void TimeFirstPaint(benchmark::State& state, const Trace& t) {
  Host& h = TheHost();
  for (auto _ : state) {
    state.PauseTiming();
    const bool made = h.NewPlot();
    state.ResumeTiming();
    if (!made || !h.Give(t) || !h.RefreshAndPaint()) state.SkipWithError(h.log.str().c_str());
  }
  std::error_code ec;
  state.counters["PNG_kB"] = static_cast<double>(std::filesystem::file_size(h.Png(), ec)) / 1024;
}
void FirstPaint(benchmark::State& state) { TimeFirstPaint(state, TheTrace()); }
void ShortFirstPaint(benchmark::State& state) { TimeFirstPaint(state, TheShortTrace()); }

// A fresh process's first paint: the host simulator started anew each time, once opening a plot
// window and stopping (the process's start, the module's loading), once also adding a trace of
// kShortPoints points, refreshing and writing the PNG. The difference of the two processes' CPU
// times (user and system, from wait4), each the fastest of the rounds, is what a user pays for
// a first plot beyond starting the application.
struct FreshProcess {
  double fastestMs[2] = {HUGE_VAL, HUGE_VAL};  // [0] no paint, [1] the paint
  bool failed = false;
};
FreshProcess& TheFreshProcess() {
  static FreshProcess fresh;
  return fresh;
}

// The child's CPU time in ms, or a negative number when it could not run or failed.
double RunPlothost(const std::filesystem::path& scenario, const std::filesystem::path& out) {
  const std::string host = buildpaths::PlothostPath(), outText = out.string(),
                    scenarioText = scenario.string();
  char* args[] = {const_cast<char*>(host.c_str()),
                  const_cast<char*>("run"),
                  const_cast<char*>("--out"),
                  const_cast<char*>(outText.c_str()),
                  const_cast<char*>(scenarioText.c_str()),
                  nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int started = posix_spawn(&child, host.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void TimeFreshProcess(benchmark::State& state, bool paint) {
  const std::filesystem::path dir = TheHost().out / "fresh";
  std::filesystem::create_directories(dir);
  const std::filesystem::path scenario = dir / (paint ? "paint.scn" : "no-paint.scn");
  std::ofstream(scenario) << "create P\ninit P 1 " << kWidth << " " << kHeight << "\n"
                          << (paint ? "add-trace P 1 1 real Continuous gen " +
                                          std::to_string(kShortPoints) +
                                          "\nrefresh P\nrender P fresh.png\n"
                                    : std::string());
  FreshProcess& fresh = TheFreshProcess();
  for (auto _ : state) {
    const double ms = RunPlothost(scenario, dir);
    if (ms < 0) {
      fresh.failed = true;
      state.SkipWithError("the host simulator failed");
      continue;
    }
    fresh.fastestMs[paint] = std::min(fresh.fastestMs[paint], ms);
    state.counters["child_CPU_ms"] = ms;
  }
}
void FreshNoPaint(benchmark::State& state) { TimeFreshProcess(state, false); }
void FreshPaint(benchmark::State& state) { TimeFreshProcess(state, true); }

// UpdateTrace (not timed: the host's new trace, what the refresh has to show), the refresh and
// the PNG.
void Repaint(benchmark::State& state) {
  Host& h = TheHost();
  const Trace& t = TheTrace();
  for (auto _ : state) {
    state.PauseTiming();
    const bool given = h.Give(t);
    state.ResumeTiming();
    if (!given || !h.RefreshAndPaint()) state.SkipWithError(h.log.str().c_str());
  }
  std::error_code ec;
  state.counters["PNG_kB"] = static_cast<double>(std::filesystem::file_size(h.Png(), ec)) / 1024;
}

// The trace as a CSV file of 10,000,000 rows, written once.
const std::filesystem::path& CsvFile() {
  static const std::filesystem::path path = [] {
    const Trace& t = TheTrace();
    auto p = TheHost().out / "plot_10m.csv";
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

// Once a round each, in this order: the repaint updates the plot that the long trace's first
// paint leaves.
BENCHMARK(ShortFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();
BENCHMARK(MinMaxPass)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();
BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(FreshNoPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FreshPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FromCharsPass)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(CsvRead)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
constexpr int kRounds = 7;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TheTrace();
  TheShortTrace();
  if (!TheHost().ok || !FirstPlot()) return 1;  // set up, and measured, before any timing
  const bool band = BandCheck();
  CsvFile();
  RatioReporter reporter(RatioReporter::Measure::kMinimumCpu);
  reporter.RunInterleaved(kRounds);
  // A pair left out by --benchmark_filter is skipped.
  auto check = [&](const char* measured, const char* baseline, double limit) {
    return reporter.CheckRatio(measured, baseline, limit);
  };
  bool ok = TheHost().peakRatio <= kMemoryLimit && band;
  ok = check("FirstPaint", "MinMaxPass", kFirstPaintLimit) && ok;
  ok = check("Repaint", "MinMaxPass", kRepaintLimit) && ok;
  if (const double shortPaint = reporter.Time("ShortFirstPaint"); shortPaint > 0) {
    const bool fast = shortPaint < kShortFirstPaintLimitMs;
    std::printf(
        "first paint of %zu points: %.1f ms of CPU, fastest round (limit %.0f ms): %s, %s\n",
        kShortPoints, shortPaint, kShortFirstPaintLimitMs, fast ? "ok" : "TOO SLOW",
        reporter.LoadText().c_str());
    ok = fast && ok;
  }
  if (const FreshProcess& fresh = TheFreshProcess(); fresh.failed) {
    std::printf("first paint of a fresh process: the host simulator failed\n");
    ok = false;
  } else if (fresh.fastestMs[0] < HUGE_VAL && fresh.fastestMs[1] < HUGE_VAL) {
    const double more = fresh.fastestMs[1] - fresh.fastestMs[0];
    const bool fast = more < kShortFirstPaintLimitMs;
    std::printf(
        "first paint of %zu points in a fresh process: %.1f ms of CPU more than not painting "
        "(%.1f against %.1f, fastest rounds; limit %.0f ms): %s, %s\n",
        kShortPoints, more, fresh.fastestMs[1], fresh.fastestMs[0], kShortFirstPaintLimitMs,
        fast ? "ok" : "TOO SLOW", reporter.LoadText().c_str());
    ok = fast && ok;
  }
  ok = check("CsvRead", "FromCharsPass", kCsvLimit) && ok;
  // The plot is closed here, while the window layer it closes into is still there: at exit,
  // static objects go in an order of their own.
  ok = TheHost().runner.RunText("tear-down", "destroy P\n") && ok;
  return ok ? 0 : 1;
}
