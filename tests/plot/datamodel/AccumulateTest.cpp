// Accumulate mode: the bounded history of earlier curves per host curve.
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/units/Units.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

// Update passes only the start of both lists together with the count 3, so each must keep at least
// three entries.
const std::vector<double> kX{1, 2, 3};
const std::vector<double> kY{10, 20, 30};
// Compared with whole log entries, so it counts only drops for trace 7, curve 1, the default
// arguments of Update. Drops on other traces do not show up in Drops().
const AString kDropText = L"Deleting earliest accumulated curve for trcID(7), curveID(1)";

// Fixture for the accumulate history. It leaves the plot type unset, so each test decides whether
// the document is managed before curves arrive; one test depends on it not being so.
class AccumulateTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kinds.push_back(std::make_unique<ScopedRecordingKind>(1));
    m_kinds.push_back(std::make_unique<ScopedRecordingKind>(6));
    m_plot = CreatePlot(&m_owner);
  }
  // The plot is released while its kinds are still installed, then the kinds go, then the base
  // state.
  void TearDown() override {
    m_plot.reset();
    m_kinds.clear();
    PlotModuleTest::TearDown();
  }
  // Sends the same three points each time. What differs between calls is the id: a new one when
  // the earlier curve is kept, the old one when the curve is refilled.
  long Update(long trace = 7, long curve = 1) {
    return m_plot->UpdateTrace(-1, L"", L"y", L"", 3, kX.begin(), kY.begin(), Units::knone,
                               static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false, false, trace,
                               curve, false, nullptr);
  }
  std::vector<long> Curves() {
    std::vector<long> ids;
    Doc(*m_plot).GetActiveCurveDataSourceIDs(ids);
    return ids;
  }
  // Each matching log entry adds 1 through the conversion from bool.
  static std::size_t Drops() {
    std::size_t n = 0;
    for (const auto& e : diag::VelDebugLog::Entries()) n += e.text == kDropText;
    return n;
  }

  // Installed after the base set-up, which drops every plot-kind override.
  std::vector<std::unique_ptr<ScopedRecordingKind>> m_kinds;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

}  // namespace

TEST_F(AccumulateTest, DepthThreeKeepsTheLiveCurveAndTwoEarlierOnes) {
  m_plot->SetPlotType(1);
  m_plot->SetAccumulateOption(true, 3);
  std::vector<long> ids;
  // The fourth update finds three earlier curves where depth 3 allows two, so ids[0] is deleted
  // and one drop is logged.
  for (int i = 0; i < 4; ++i) ids.push_back(Update());
  EXPECT_EQ(Curves(), (std::vector<long>{ids[1], ids[2], ids[3]}));
  EXPECT_EQ(Drops(), 1u);
  PlotDoc& doc = Doc(*m_plot);
  EXPECT_TRUE(doc.IsAccumulatedCurve(7, 1, ids[1]));
  EXPECT_TRUE(doc.IsAccumulatedCurve(7, 1, ids[2]));
  // The live curve does not belong to the history, although it counts towards the depth.
  EXPECT_FALSE(doc.IsAccumulatedCurve(7, 1, ids[3]));
  EXPECT_TRUE(doc.IsAccumulateCurve(ids[2]));
}

TEST_F(AccumulateTest, SwitchingOffDeletesEveryAccumulatedCurve) {
  m_plot->SetPlotType(1);
  m_plot->SetAccumulateOption(true, 3);
  Update();
  Update();
  Update(8, 1);
  Update(8, 1);
  // The third update of each trace makes its live curve. With two earlier ones per trace, six
  // curves exist before the switch.
  const long live7 = Update();
  const long live8 = Update(8, 1);
  EXPECT_EQ(Curves().size(), 6u);
  m_plot->SetAccumulateOption(false, 3);
  // Switching off leaves one live curve per trace; min and max put the two ids in the ascending
  // order of the expected list.
  EXPECT_EQ(Curves(), (std::vector<long>{std::min(live7, live8), std::max(live7, live8)}));
  EXPECT_FALSE(Doc(*m_plot).GetAccumulateMode());
}

TEST_F(AccumulateTest, ZeroDepthIsRefusedAndKeepsTheSetting) {
  m_plot->SetAccumulateOption(true, 2);
  // The refusal covers the whole call: the false that comes with the zero depth is not applied
  // either, so mode and depth stay at true and 2.
  m_plot->SetAccumulateOption(false, 0);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Negative or zero depth make it a no-op\")"));
  // Both start with values unlike the expected ones, so the results must come from the call.
  bool on = false;
  int depth = 0;
  Doc(*m_plot).GetDisplayDataManager().GetAccumulateOption(on, depth);
  EXPECT_TRUE(on);
  EXPECT_EQ(depth, 2);
}

TEST_F(AccumulateTest, ToggleOffRemovesAccumulatedCurvesFirst) {
  m_plot->SetPlotType(1);
  m_plot->SetAccumulateOption(true, 5);
  Update();
  const long live = Update();
  // The toggle answers the new state. False means the mode is now off, and by then the earlier
  // curve is already gone.
  EXPECT_FALSE(Doc(*m_plot).ToggleAccumulateMode());
  EXPECT_EQ(Curves(), std::vector<long>{live});
}

// Before any document is managed the data manager has no new id to give: the curve is refilled
// in place instead of colliding under an invalid id.
TEST_F(AccumulateTest, WithoutAManagedDocumentTheCurveIsRefilledInPlace) {
  // SetPlotType is left out deliberately; that is what keeps the document unmanaged here.
  m_plot->SetAccumulateOption(true, 3);
  const long id = Update();
  EXPECT_EQ(Update(), id);
  EXPECT_EQ(Update(), id);
  EXPECT_EQ(Curves(), std::vector<long>{id});
}

// A deleted earlier curve no longer counts against the depth.
TEST_F(AccumulateTest, DeletedCurvesLeaveTheHistory) {
  m_plot->SetPlotType(1);
  m_plot->SetAccumulateOption(true, 3);
  const long a = Update();
  const long b = Update();
  m_plot->DeleteTrace(a, false);
  EXPECT_FALSE(Doc(*m_plot).IsAccumulatedCurve(7, 1, a));
  const long c = Update();
  EXPECT_EQ(Drops(), 0u);
  EXPECT_EQ(Curves(), (std::vector<long>{b, c}));
  // This is the update that tells the difference. If the deleted curve still counted, a, b and c
  // would be three earlier ones and b or a drop entry would show it; without it, b and c fit into
  // depth 3.
  const long d = Update();
  EXPECT_EQ(Drops(), 0u);
  EXPECT_EQ(Curves(), (std::vector<long>{b, c, d}));
}

// Depth 1 or 2 keeps one earlier curve; depth N at most N - 1.
TEST_F(AccumulateTest, SmallDepthsKeepOneEarlierCurve) {
  m_plot->SetPlotType(1);
  for (short depth : {short(1), short(2)}) {
    // Clears what the previous depth left, so the final list holds only curves made under the
    // current one.
    m_plot->DeleteAllTraces(false);
    m_plot->SetAccumulateOption(true, depth);
    long previous = -1;
    long live = -1;
    for (int i = 0; i < 4; ++i) {
      // Trails one step behind live, so after the loop the two variables name the last two curves
      // made.
      previous = live;
      live = Update();
    }
    EXPECT_EQ(Curves(), (std::vector<long>{previous, live})) << depth;
  }
}
