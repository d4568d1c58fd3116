#pragma once
// A plot of the sample kind with a Cartesian curve group of its own: a manager that notes which
// sources it links and unlinks, controllers of the group's sub-view by view id, and curves that
// count their builds.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "kxcore/records/YAxis.h"
#include "kxcore/units/Units.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace cartesian_test {

constexpr long kSubView = 77;
constexpr long kViewID = 5;

// The sample kind's manager, noting which sources were linked and unlinked, and whether each
// was still alive then (its name is read).
class RecordingManager : public SampleDisplayTypeManager {
 public:
  using SampleDisplayTypeManager::SampleDisplayTypeManager;
  void LinkDataSource(const IPlotDataSource& source) override {
    m_log.emplace_back('L', source.GetID());
    SampleDisplayTypeManager::LinkDataSource(source);
  }
  void UnlinkDataSource(const IPlotDataSource& source) override {
    m_log.emplace_back('U', source.GetID());
    m_unlinkedNames.push_back(source.GetName());
    SampleDisplayTypeManager::UnlinkDataSource(source);
  }
  bool Unlinked(long id) const {
    for (const auto& [op, logged] : m_log)
      if (op == 'U' && logged == id) return true;
    return false;
  }
  std::vector<std::pair<char, long>> m_log;
  std::vector<AString> m_unlinkedNames;
};

// Controllers of the group's sub-view by view id.
class FakeSubViews : public IViewSubViewProvider {
 public:
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView&, long) override {
    return nullptr;
  }
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long subViewID) override {
    out.clear();
    if (subViewID == kSubView)
      for (auto& [view, c] : m_controllers) out[view] = c.get();
  }
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                long subViewID) const override {
    out.clear();
    if (subViewID == kSubView)
      for (auto& [view, c] : m_controllers) out.push_back(c.get());
  }
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>& out,
                                   long) override {
    out.clear();
  }
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>& out,
                                   long) const override {
    out.clear();
  }
  PlotSubViewController& Add(long viewID) {
    auto& c = m_controllers[viewID];
    c = std::make_unique<PlotSubViewController>(kSubView, nullptr, nullptr, nullptr, false);
    return *c;
  }
  std::map<long, std::unique_ptr<PlotSubViewController>> m_controllers;
};

// A curve drawing that counts its builds (every build starts by clearing the render data).
class CountingCurve : public SampleCurveDrawing {
 public:
  using SampleCurveDrawing::SampleCurveDrawing;
  void ClearRenderData() override {
    ++m_builds;
    SampleCurveDrawing::ClearRenderData();
  }
  int m_builds = 0;
};

// A curve source whose data carry units.
class UnitSource : public CurveBuildTestSource {
 public:
  UnitSource(std::vector<double> x, std::vector<double> y, long id, Units::FullUnitType yUnit)
      : CurveBuildTestSource(std::move(x), std::move(y), id), m_yUnit(yUnit) {}
  Units::FullUnitType GetYUnits() const override { return m_yUnit; }

 private:
  Units::FullUnitType m_yUnit;
};

class CartesianGroupFixture : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    m_manager = std::make_unique<RecordingManager>(Doc(*m_plot), 1);
  }
  void TearDown() override {
    m_group.reset();
    m_curves.clear();
    m_sources.clear();
    m_manager.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  IPlotDoc& DocI() { return Doc(*m_plot); }
  CartesianCurveGroup& MakeGroup(const AString& name = AString()) {
    m_group = std::make_unique<CartesianCurveGroup>(m_manager.get(), &DocI(), &m_subViews, kSubView,
                                                    0, name);
    m_group->CreateStockSources();
    return *m_group;
  }
  // A curve of `n` points (x = i, y from the function) on the Y axis, joined to the group.
  CountingCurve& AddCurve(int n, rep::YAxis axis, double (*y)(int) = nullptr,
                          Units::FullUnitType yUnit = Units::knone) {
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) xs[i] = i, ys[i] = y ? y(i) : 1.0 + i % 3;
    const long sourceID = 9000 + static_cast<long>(m_sources.size());
    m_sources.push_back(std::make_unique<UnitSource>(xs, ys, sourceID, yUnit));
    SetCurveAxis(sourceID, axis);
    const long drawingID = 500 + static_cast<long>(m_curves.size());
    m_curves.push_back(
        std::make_unique<CountingCurve>(drawingID, *m_sources.back(), &DocI(), m_group.get()));
    m_group->AddCurve(m_curves.back().get());
    return *m_curves.back();
  }
  void SetCurveAxis(long sourceID, rep::YAxis axis) {
    bool created = false;
    CurveCartesianAttribute* cca = nullptr;
    ASSERT_TRUE(DocI().GetDocAttribServer().GetAttribForEdit(created, &cca, sourceID));
    cca->SetYAxis(axis);
  }
  long AxisID(CartesianAxisType axis) { return m_group->GetAxisSource(axis)->GetID(); }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<RecordingManager> m_manager;
  FakeSubViews m_subViews;
  std::vector<std::unique_ptr<UnitSource>> m_sources;
  std::vector<std::unique_ptr<CountingCurve>> m_curves;
  std::unique_ptr<CartesianCurveGroup> m_group;
};

}  // namespace cartesian_test
