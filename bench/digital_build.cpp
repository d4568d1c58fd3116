// Building a 10,000,000-sample integer signal whose value changes at 1 % of its samples into
// its step sequence must stay within 2 times one pass copying its X and Y columns into doubles
// (in the same run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/IntColumn.h"
#include "plot/ICurveDataSource.h"
#include "stacked/DigitalCurveBuilder.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

constexpr double kLimit = 2.0;
constexpr std::size_t kSamples = 10000000;

// The signal's columns, filled once.
class SignalSource : public ICurveDataSource {
 public:
  SignalSource() {
    std::vector<double> x(kSamples);
    std::vector<std::int32_t> y(kSamples);
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> change(0, 99);
    std::int32_t value = 0;
    for (std::size_t i = 0; i < kSamples; ++i) {
      x[i] = static_cast<double>(i) * 1e-9;
      if (change(random) == 0) value = (value + 1) % 16;
      y[i] = value;
    }
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({&m_x, &m_y});
    m_x.SetValues(std::move(x));
    m_y.SetValues(std::move(y));
  }
  AString GetTraceName() const override { return L"bus"; }
  Units::FullUnitType GetYUnits() const override { return Units::knone; }
  AString GetXName() const override { return L"Time"; }
  Units::FullUnitType GetXUnits() const override { return Units::kSecond; }
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return 0; }
  const AString& GetSecondTraceText() const override { return m_text; }
  unsigned GetPointCount() const override { return static_cast<unsigned>(kSamples); }
  const DoubleColumn* GetXColumn() const override { return &m_x; }
  const Column* GetYColumn() const override { return &m_y; }
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }
  AString GetItemName() const override { return L"SignalSource"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return 7; }
  void SetID(long) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return io::kReadOK; }

  DoubleColumn m_x;
  IntColumn m_y;

 private:
  AString m_text;
};

SignalSource& Source() {
  static SignalSource source;
  return source;
}

void CopyPass(benchmark::State& state) {
  const SignalSource& s = Source();
  std::vector<double> x, y;
  for (auto _ : state) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({&s.m_x, &s.m_y});
    x.assign(s.m_x.GetValues().begin(), s.m_x.GetValues().end());
    y.assign(s.m_y.GetValues().begin(), s.m_y.GetValues().end());
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
}

std::size_t g_steps = 0;

void IntegerSteps(benchmark::State& state) {
  SignalSource& s = Source();
  DigitalCurveBuilder builder(true);
  builder.SetConvertUnits(true);
  builder.SetNormalization(false, 0.0, (kSamples - 1) * 1e-9);
  builder.SetNormalization(true, 0.0, 15.0);
  SampleCurveDrawing drawing(1, &s);
  for (auto _ : state) {
    builder.Build(drawing, nullptr, nullptr);
    benchmark::DoNotOptimize(drawing.m_segments.data());
  }
  g_steps = drawing.m_segments.empty() ? 0 : drawing.m_segments.front().x.size();
}

BENCHMARK(CopyPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(IntegerSteps)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Source();  // made before any timing
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool ok = reporter.CheckRatio("IntegerSteps", "CopyPass", kLimit);
  std::printf("integer signal: %zu samples, %zu steps built\n", kSamples, g_steps);
  return ok && g_steps > 0 ? 0 : 1;
}
