// A 10,000-fold zoom in a Cartesian curve group that holds one curve of 10,000,000 points and 50
// curves of 500 points: refreshing the curves for the new view may cost no more than a tenth of
// one min/max pass over the long curve's columns (in the same run). Only the long curve depends
// on the view, and its rebuild reads only the samples inside the window, found by binary search
// on its ascending X.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "cartesian/CartesianCurveGroup.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotFactory.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotSubViewController.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// BenchSource spaces its samples 0.001 apart in X, so this curve runs from 0 to 9999.999 and a
// short one from 0 to 0.499.
constexpr unsigned kLongPoints = 10000000;
constexpr unsigned kShortPoints = 500;
constexpr int kShortCurves = 50;
// The group and its controller must be given this same id, and the view context the id below,
// since OneView files its one controller under both.
constexpr long kSubView = 31;
constexpr long kViewID = 4;
constexpr double kLimit = 0.1;
// The zoomed window: a ten-thousandth of the whole X range.
constexpr float kWindowLeft = 0.3f;
constexpr float kWindowRight = 0.3001f;

// An in-memory curve that owns its two columns. The column getters return pointers to members, so
// a source has to outlive whatever drawing refers to it.
class BenchSource : public ICurveDataSource {
 public:
  BenchSource(long id, unsigned n) : m_id(id) {
    std::vector<double> x(n), y(n);
    // X rises strictly with the index, which the binary search for the window needs. The id varies
    // the sine: id 100 gives 100 % 7 = 2, so y = sin(3x).
    for (unsigned i = 0; i < n; ++i) x[i] = i * 1e-3, y[i] = std::sin(i * 1e-3 * (1 + id % 7));
    // Covers both SetValues calls and ends with the constructor; later readers open a scope of
    // their own, as MinMaxPass does.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(m_x, m_y);
    m_x.SetValues(std::move(x));
    m_y.SetValues(std::move(y));
  }
  AString GetTraceName() const override { return L"bench"; }
  Units::FullUnitType GetYUnits() const override { return Units::knone; }
  AString GetXName() const override { return L"x"; }
  Units::FullUnitType GetXUnits() const override { return Units::knone; }
  const AString& GetFirstTraceText() const override { return m_text; }
  long GetTraceTag() const override { return 0; }
  const AString& GetSecondTraceText() const override { return m_text; }
  unsigned GetPointCount() const override { return static_cast<unsigned>(m_x.GetCount()); }
  const DoubleColumn* GetXColumn() const override { return &m_x; }
  const Column* GetYColumn() const override { return &m_y; }
  const CharColumn* GetInterpolationColumn() const override { return nullptr; }
  AString GetItemName() const override { return L"BenchSource"; }
  void Accept(IPlotDataSourceVisitor&) override {}
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return 0; }

 private:
  long m_id;
  DoubleColumn m_x;
  DoubleColumn m_y;
  AString m_text;
};

// The group's one sub-view, shown in one view.
class OneView : public IViewSubViewProvider {
 public:
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView&, long) override {
    return nullptr;
  }
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long) override {
    // Keyed by view here, whereas the per-view queries below key the same controller by sub-view.
    // The id asked for is ignored, as there is just one of each.
    out = {{kViewID, &m_controller}};
  }
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                long) const override {
    // The list takes non-const pointers although this query is const, hence the cast; the
    // controller itself is not a const object.
    out = {const_cast<PlotSubViewController*>(&m_controller)};
  }
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>& out,
                                   long) override {
    out = {{kSubView, &m_controller}};
  }
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>& out,
                                   long) const override {
    out = {{kSubView, &m_controller}};
  }
  PlotSubViewController m_controller{kSubView, nullptr, nullptr, nullptr, false};
};

// Members are declared in the order they are needed: the plot kind is constructed before the
// wrapper is created with type 1, and is destroyed last.
struct Scene {
  Scene() : kind(1) {
    wrapper = KxDllGetFactoryInterface()->CreatePlot(&owner, &viewDefaults, &customizer);
    wrapper->SetPlotType(1);
    // The wrapper's own object seen through another interface; the wrapper keeps the ownership.
    doc = dynamic_cast<IPlotDoc*>(wrapper.get());
    manager = std::make_unique<SampleDisplayTypeManager>(*doc, 1);
    group = std::make_unique<CartesianCurveGroup>(manager.get(), doc, &views, kSubView, 0, L"");
    group->CreateStockSources();
    // The long curve must go in first: the baseline takes sources.front() and the check in main
    // takes curves.front().
    sources.push_back(std::make_unique<BenchSource>(100, kLongPoints));
    for (int i = 0; i < kShortCurves; ++i)
      sources.push_back(std::make_unique<BenchSource>(101 + i, kShortPoints));
    for (std::size_t i = 0; i < sources.size(); ++i) {
      // Each source sits in its own heap allocation, so this reference stays good however the
      // vector grows.
      curves.push_back(std::make_unique<SampleCurveDrawing>(static_cast<long>(200 + i), *sources[i],
                                                            doc, group.get()));
      group->AddCurve(curves.back().get());
    }
    // The group is made valid before the camera moves, so the zoomed window is new to the refresh
    // that follows. Only the first pair of limits is narrowed; the other two stay at 0 to 1.
    group->EnsureValid(0);
    views.m_controller.SetCurrentCameraSettings(kWindowLeft, kWindowRight, 0.0f, 1.0f, 0.0f, 1.0f,
                                                false);
  }
  ~Scene() {
    // The group holds raw pointers to the curves and to the manager, so it goes first. Left to the
    // reverse member order, the curves would be destroyed while the group still pointed to them.
    group.reset();
    manager.reset();
  }
  ScopedSamplePlotKind kind;
  FakePlotOwner owner;
  FakePlotViewDefaults viewDefaults;
  FakePlotRenderCustomizer customizer;
  std::unique_ptr<IPlotWrapperV2> wrapper;
  IPlotDoc* doc = nullptr;
  OneView views;
  std::unique_ptr<SampleDisplayTypeManager> manager;
  std::unique_ptr<CartesianCurveGroup> group;
  std::vector<std::unique_ptr<BenchSource>> sources;
  std::vector<std::unique_ptr<SampleCurveDrawing>> curves;
};

// Built on the first call and shared from then on, so main inspects the very curves that the
// benchmark refreshed.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The baseline: one min/max pass over the long curve's X and Y columns.
void MinMaxPass(benchmark::State& state) {
  const BenchSource& s = *TheScene().sources.front();
  for (auto _ : state) {
    // Opened inside the loop, so that loading the columns counts as part of each pass.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*s.GetXColumn(), *s.GetYColumn());
    const std::vector<double>& x = s.GetXColumn()->GetValues();
    const std::vector<double>& y = static_cast<const DoubleColumn*>(s.GetYColumn())->GetValues();
    auto mx = std::minmax_element(x.begin(), x.end());
    auto my = std::minmax_element(y.begin(), y.end());
    // Without a use of the results the compiler could drop the scans and leave nothing to time.
    benchmark::DoNotOptimize(mx);
    benchmark::DoNotOptimize(my);
  }
}

void RefreshAfterZoom(benchmark::State& state) {
  Scene& s = TheScene();
  // Carries the id under which OneView lists the controller with the zoomed camera.
  SampleViewContext view(kViewID);
  for (auto _ : state) s.group->RefreshCurvesForView(view);
}

BENCHMARK(MinMaxPass)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RefreshAfterZoom)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter, [] {
        TheScene();
        return true;
      }))
    return 1;
  // The refresh built the long curve again, from the window: the samples drawn lie inside it.
  std::size_t drawn = 0;
  // A curve may be drawn in several segments, so their sizes are summed.
  for (const SampleCurveDrawing::Segment& segment : TheScene().curves.front()->m_segments)
    drawn += segment.x.size();
  // In float the difference is slightly under 0.0001, so the product of about 999.87 is cut to
  // 999.
  const std::size_t window = static_cast<std::size_t>((kWindowRight - kWindowLeft) * kLongPoints);
  // One X unit at a spacing of 0.001 holds 1001 samples with both ends counted, which is 999 + 2.
  // An empty drawing fails too, and so does one of all 10,000,000 points.
  const bool rebuilt = drawn > 0 && drawn <= window + 2;
  std::printf("long curve drawn with %zu points for a window of about %zu samples: %s\n", drawn,
              window, rebuilt ? "ok" : "NOT FROM THE WINDOW");
  // CheckRatio stands first so that it runs even when the window check has failed; the exit code
  // is 0 only if both pass.
  return reporter.CheckRatio("RefreshAfterZoom", "MinMaxPass", kLimit) && rebuilt ? 0 : 1;
}
