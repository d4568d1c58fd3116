#pragma once
// The benchmarks' trace: 10,000,000 points of a noisy sine with single-sample spikes, one NaN
// gap and sparse interpolation flags, on a plot of the sample kind whose curve is continuous.
// Made once per process, before any timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <vector>

#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

// Each benchmark is one translation unit: these stay local to it, and a benchmark may use
// only some of them.
namespace {

constexpr std::size_t kPoints = 10000000;
constexpr std::size_t kGap = 6000000;  // the one NaN
constexpr std::size_t kSpikeEvery = 99991;
constexpr std::size_t kFlagEvery = 50000;
constexpr long kSourceID = 4242;

// The trace's columns, filled once.
class BenchSource : public ICurveDataSource {
 public:
  BenchSource() {
    std::vector<double> x(kPoints), y(kPoints);
    std::vector<char> flags(kPoints, 0);
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    for (std::size_t i = 0; i < kPoints; ++i) {
      x[i] = static_cast<double>(i) * 1e-3;
      y[i] = std::sin(static_cast<double>(i) * 2 * std::numbers::pi / 20000) + noise(random);
      if (i % kSpikeEvery == kSpikeEvery / 2) {
        y[i] += (i / kSpikeEvery) % 2 ? 3.0 : -3.0;
        m_spikes.insert(static_cast<unsigned>(i));
      }
      if (i % kFlagEvery == 0) flags[i] = 1;
    }
    y[kGap] = std::nan("");
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({&m_x, &m_y, &m_flags});
    m_x.SetValues(std::move(x));
    m_y.SetValues(std::move(y));
    m_flags.SetValues(std::move(flags));
  }
  AString GetTraceName() const override { return L"bench"; }
  Units::FullUnitType GetYUnits() const override { return Units::knone; }
  AString GetXName() const override { return L"x"; }
  Units::FullUnitType GetXUnits() const override { return Units::knone; }
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return 0; }
  const AString& GetSecondTraceText() const override { return m_text; }
  unsigned GetPointCount() const override { return static_cast<unsigned>(kPoints); }
  const DoubleColumn* GetXColumn() const override { return &m_x; }
  const Column* GetYColumn() const override { return &m_y; }
  const CharColumn* GetInterpolationColumn() const override { return &m_flags; }
  AString GetItemName() const override { return L"BenchSource"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return kSourceID; }
  void SetID(long) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return 0; }

  const std::set<unsigned>& Spikes() const { return m_spikes; }
  DoubleColumn m_x;
  DoubleColumn m_y;
  CharColumn m_flags;

 private:
  AString m_text;
  std::set<unsigned> m_spikes;
};

// A plot of the sample kind, for the curve's trace type.
struct Plot {
  Plot() : kind(1) {
    owner.AddTrace(7, L"t");
    wrapper = KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
    wrapper->SetPlotType(1);
    doc = dynamic_cast<IPlotDoc*>(wrapper.get());
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    doc->GetDocAttribServer().GetAttribForEdit(created, &cra, kSourceID);
    cra->SetTraceType(TRACE_CONTINUOUS);
  }
  ScopedSamplePlotKind kind;
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  std::unique_ptr<IPlotWrapperV2> wrapper;
  IPlotDoc* doc = nullptr;
};

[[maybe_unused]] BenchSource& Source() {
  static BenchSource source;
  return source;
}
[[maybe_unused]] Plot& ThePlot() {
  static Plot plot;
  return plot;
}

// The baseline the curve benchmarks are measured against: one min/max pass over the trace's X
// and Y columns.
[[maybe_unused]] void MinMaxPass(benchmark::State& state) {
  const BenchSource& s = Source();
  for (auto _ : state) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(s.m_x, s.m_y);
    const std::vector<double>& x = s.m_x.GetValues();
    const std::vector<double>& y = s.m_y.GetValues();
    auto mx = std::minmax_element(x.begin(), x.end());
    auto my = std::minmax_element(y.begin(), y.end());
    benchmark::DoNotOptimize(mx);
    benchmark::DoNotOptimize(my);
  }
}

}  // namespace
