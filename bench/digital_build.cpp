// Building a 10,000,000-sample integer signal whose value changes at 1 % of its samples into
// its step sequence must stay within 2 times one pass copying its X and Y columns into doubles;
// building a record (bus) row from 32 children of 100,000 change times each must stay within 4
// times a k-way heap merge of the same lists (both in the same run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "digital/DigitalCurveBuilder.h"
#include "engine/PlotKinds.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/IntColumn.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "support/samplekind/SampleCameraView.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"

namespace {

// Limit for the integer signal against the copy pass; the record row has its own limit below.
constexpr double kLimit = 2.0;
constexpr std::size_t kSamples = 10000000;
constexpr double kRecordLimit = 4.0;
constexpr int kChildren = 32;
constexpr std::size_t kChildTimes = 100000;

// The signal's columns, filled once.
class SignalSource : public ICurveDataSource {
 public:
  // Fills the columns from a fixed seed, so every run sees the same signal. A draw from 0 to 99
  // equals 0 about once in 100 samples, which gives about 100,000 changes. Each change adds 1 and
  // wraps from 15 to 0, so the new value always differs from the one before it.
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
    // One scope spans both columns while their values are set; the reading code below opens a
    // scope in the same way before it calls GetValues.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({&m_x, &m_y});
    // Moved rather than copied: the X values alone take 80 MB.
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
  // The signal has no interpolation flags, and a null column says so.
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }
  AString GetItemName() const override { return L"SignalSource"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return 7; }
  void SetID(long) override {}
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return io::kReadOK; }

  // Public so that the copy pass can read the columns directly, without going through the data
  // source interface.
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
  // Declared outside the loop: assign reuses their capacity, so only the first iteration
  // allocates.
  std::vector<double> x, y;
  for (auto _ : state) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({&s.m_x, &s.m_y});
    x.assign(s.m_x.GetValues().begin(), s.m_x.GetValues().end());
    // Converts every 32-bit integer to a double, so the baseline touches each sample of both
    // columns once.
    y.assign(s.m_y.GetValues().begin(), s.m_y.GetValues().end());
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
}

// Left by the benchmark for main, which prints it and fails the run when it is still 0.
std::size_t g_steps = 0;

void IntegerSteps(benchmark::State& state) {
  SignalSource& s = Source();
  DigitalCurveBuilder builder(true);
  builder.SetConvertUnits(true);
  // The X range ends at the last sample, (10,000,000 - 1) * 1e-9 s, and the Y range below covers
  // the signal's values 0 to 15. Change these together with the formulas in SignalSource.
  builder.SetNormalization(false, 0.0, (kSamples - 1) * 1e-9);
  builder.SetNormalization(true, 0.0, 15.0);
  SampleCurveDrawing drawing(1, &s);
  for (auto _ : state) {
    builder.Build(drawing, nullptr, nullptr);
    benchmark::DoNotOptimize(drawing.m_segments.data());
  }
  // Takes the steps of the first segment only; no segment at all counts as 0 steps.
  g_steps = drawing.m_segments.empty() ? 0 : drawing.m_segments.front().x.size();
}

// A child row's drawing holding the one segment of change times its build gave.
class ChildDrawing : public SampleCurveDrawing {
 public:
  // The Y values are sized from m_xVec, not from the parameter, which has already been moved from.
  // Every Y is 1.0, so only the change times carry information.
  ChildDrawing(long id, std::vector<double> times) : SampleCurveDrawing(id) {
    m_segment.m_xVec = std::move(times);
    m_segment.m_yVec.assign(m_segment.m_xVec.size(), 1.0);
  }
  unsigned GetNumSegments() const override { return 1; }
  // Index 0 is the one valid segment; any other index sets the pointer to null and returns false.
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const override {
    out = index == 0 ? &m_segment : nullptr;
    return out != nullptr;
  }
  const std::vector<double>& Times() const { return m_segment.m_xVec; }

 private:
  CurveSegmentRenderData m_segment;
};

// The digital plot's manager answers each child source's drawing from the bus's map.
std::map<long, const IPlotDrawing*> g_childDrawings;

class ChildMapManager : public SampleDisplayTypeManager {
 public:
  using SampleDisplayTypeManager::SampleDisplayTypeManager;
  // Replaces whatever the caller's list held. An ID that is not in the map gives an empty list and
  // 0, and the lookup adds no entry to the map.
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    if (auto it = g_childDrawings.find(id); it != g_childDrawings.end()) out.push_back(it->second);
    return static_cast<unsigned>(out.size());
  }
};

// A digital plot holding one record and its 32 built children, whose change times overlap.
struct Bus {
  // Sets the plot kind override before the plot is created and given its type, so that the plot
  // gets a ChildMapManager. It then adds the record, and after it the children.
  Bus() {
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new ChildMapManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new SampleCameraView(doc); }};
    SetPlotKindOverride(kPTDigitalPlot, &makers);
    wrapper = KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
    wrapper->SetPlotType(kPTDigitalPlot);
    auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(wrapper.get());
    recordID = digital->AddDigitalRecordTrace(L"Bus", L"y", L"", 3, 0, nullptr, 1, -1, 0, false);
    // Two points are enough to create each child trace. The long lists of change times are held by
    // the ChildDrawing objects and reached through the map.
    const std::vector<double> x{0, 1};
    const std::vector<int> v{0, 1};
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> step(0.5, 1.5);
    for (int c = 0; c < kChildren; ++c) {
      const long childID = digital->AddIntDigitalSignalTrace(
          L"", L"s", L"", 2, x.begin(), v.begin(), 3, 0, nullptr, 2 + c, 1, 0, false, false);
      std::vector<double> times(kChildTimes);
      double t = 0;
      // Advances t by 0.5 to 1.5 and stores the new t: steps of 0.7 and 1.2 give 0.7 and 1.9. Each
      // list is therefore strictly ascending, as the heap merge needs. One generator serves all
      // children, so their lists differ while covering about the same span.
      for (double& time : times) time = t += step(random);
      children.push_back(std::make_unique<ChildDrawing>(1000 + c, std::move(times)));
      // The key is the ID the plot gave the trace, not the drawing's own 1000 + c. The map points
      // at the drawing itself, which stays in place when the children vector grows.
      g_childDrawings[childID] = children.back().get();
    }
    doc = dynamic_cast<PlotDoc*>(wrapper.get());
  }
  // The order matters. The map is emptied while its drawings still exist, and the plot is
  // destroyed before the override is removed. Without the explicit reset the plot would outlive
  // the children, because they are declared after the wrapper and so destroyed before it.
  ~Bus() {
    g_childDrawings.clear();
    wrapper.reset();
    SetPlotKindOverride(kPTDigitalPlot, nullptr);
  }
  // Looks the record up by ID on each call. The cast is needed because the manager is handed out
  // as const while the builder's drawing takes a record that can be changed.
  DigitalRecordDataSource& Record() {
    return *const_cast<DigitalHeirarchyMgr*>(doc->GetDigitalMgr())->GetRecord(recordID);
  }

  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  std::unique_ptr<IPlotWrapperV2> wrapper;
  PlotDoc* doc = nullptr;
  long recordID = -1;
  std::vector<std::unique_ptr<ChildDrawing>> children;
};

// Built once, by the setup step in main, and shared by the heap merge and the record build so that
// both work on the same lists.
Bus& TheBus() {
  static Bus bus;
  return bus;
}

// The number of merged times from each method; main requires the two to be equal.
std::size_t g_heapTimes = 0;
std::size_t g_recordTimes = 0;

// The baseline: one k-way merge of the children's lists through a heap, equal times kept once.
void HeapMerge(benchmark::State& state) {
  const Bus& bus = TheBus();
  std::vector<double> merged;
  using Head = std::pair<double, std::size_t>;  // time, child
  for (auto _ : state) {
    merged.clear();
    // For each child, the index of its time now in the heap. The heap holds at most one entry per
    // child, so never more than 32.
    std::vector<std::size_t> next(bus.children.size(), 0);
    // std::greater puts the smallest time on top; equal times come out in order of child index.
    std::priority_queue<Head, std::vector<Head>, std::greater<>> heap;
    for (std::size_t c = 0; c < bus.children.size(); ++c)
      if (!bus.children[c]->Times().empty()) heap.emplace(bus.children[c]->Times()[0], c);
    while (!heap.empty()) {
      // A copy, not a reference, because pop removes the entry.
      const auto [time, c] = heap.top();
      heap.pop();
      // Equal times leave the heap one after another, so comparing with the last one kept is
      // enough. Lists {1, 3} and {1, 2} pop as 1, 1, 2, 3 and merge to 1, 2, 3.
      if (merged.empty() || merged.back() != time) merged.push_back(time);
      const std::vector<double>& times = bus.children[c]->Times();
      if (++next[c] < times.size()) heap.emplace(times[next[c]], c);
    }
    benchmark::DoNotOptimize(merged.data());
  }
  g_heapTimes = merged.size();
}

void RecordBuild(benchmark::State& state) {
  Bus& bus = TheBus();
  DigitalCurveBuilder builder(true);
  // Given the document as well as the record, since the children's drawings are answered by that
  // document's display type manager.
  SampleCurveDrawing drawing(900, bus.Record(), bus.doc);
  for (auto _ : state) {
    builder.Build(drawing, nullptr, nullptr);
    benchmark::DoNotOptimize(drawing.m_segments.data());
  }
  g_recordTimes = drawing.m_segments.empty() ? 0 : drawing.m_segments.front().x.size();
}

// Each baseline is registered just before the benchmark measured against it. The function names
// are the keys used in main's ratio checks.
BENCHMARK(CopyPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(IntegerSteps)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(HeapMerge)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RecordBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        Source();
        TheBus();
        return true;
      }))
    return 1;
  const bool ok = reporter.CheckRatio("IntegerSteps", "CopyPass", kLimit);
  // Kept as a separate statement so that this check also runs when the first one has failed.
  const bool recordOk = reporter.CheckRatio("RecordBuild", "HeapMerge", kRecordLimit);
  std::printf("integer signal: %zu samples, %zu steps built\n", kSamples, g_steps);
  std::printf("record: %d children of %zu times, %zu merged times (heap merge %zu)\n", kChildren,
              kChildTimes, g_recordTimes, g_heapTimes);
  // Guards against a fast but wrong build: the record must have as many distinct times as the heap
  // merge, at most 32 x 100,000 = 3,200,000. The test for more than 0 stops two empty results from
  // passing as equal.
  const bool same = g_recordTimes > 0 && g_recordTimes == g_heapTimes;
  return ok && recordOk && same && g_steps > 0 ? 0 : 1;
}
