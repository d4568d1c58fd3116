// The names, labels, tooltips and emphasis curves are shown with.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "engine/CurveUtil.h"
#include "kxcore/records/YAxis.h"
#include "plot/ICurveDrawing.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

TEST_F(PlotModuleTest, CurveNamesAndLabelsFollowTheirIds) {
  m_owner.AddTrace(1, L"T");
  auto plot = CreatePlot(&m_owner);
  PlotDoc& doc = Doc(*plot);
  PlotDisplayDataManager& mgr = doc.GetDisplayDataManager();
  // The curve index counts from 0 while the shown name counts from 1: index 0 is Curve1 and index
  // 2 is Curve3. The third argument, when given, is appended, as in Curve3_5.
  const long first = mgr.GetCurveDataSourceID(1, 0);
  const long sub = mgr.GetCurveDataSourceID(1, 2, 5);
  struct Case {
    long id;
    const wchar_t* name;
  };
  // The id 12345 was not handed out by the manager and must give an empty name.
  for (const Case& c : {Case{first, L"Curve1"}, Case{sub, L"Curve3_5"}, Case{12345, L""}})
    EXPECT_EQ(CurveUtil::GetCurveName(&doc, c.id), AString(c.name)) << c.id;
  // Without a text of its own the label is the trace name and the curve name. With one, the text
  // takes the curve's place and the curve name follows in brackets.
  EXPECT_EQ(CurveUtil::GetCurveLabel(&doc, first, L""), AString(L"T:Curve1"));
  EXPECT_EQ(CurveUtil::GetCurveLabel(&doc, first, L"v"), AString(L"T:v [Curve1]"));
}

}  // namespace

namespace {

// Two traces of the sample kind, each with its curve drawing.
class CurveEmphasisTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_owner.AddTrace(7, L"a");
    m_owner.AddTrace(8, L"b");
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(1);
    const std::vector<double> x = {0, 1}, y = {0, 1};
    for (long trace : {7L, 8L}) {
      const long id =
          m_plot->AddTrace(L"", L"y", L"", 2, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                           TRACE_CONTINUOUS, 0, false, trace, 1, true, nullptr);
      std::list<const IPlotDrawing*> drawings;
      Doc(*m_plot).GetDrawings(id, drawings);
      // The cast gives null for a drawing that is no curve, which the emphasis test checks first.
      // The pointers are borrowed from the plot.
      m_curves.push_back(dynamic_cast<const ICurveDrawing*>(drawings.front()));
    }
  }
  // The borrowed curve pointers go first, then the plot that owns the drawings, and the sample
  // kind only after the plot that uses it.
  void TearDown() override {
    m_curves.clear();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  std::pair<float, bool> Emphasis(int k) {
    // Both start values differ from the first expected result {0, false}, so a call that leaves
    // either one unwritten is noticed.
    float t = -1.0f;
    bool emphasised = true;
    CurveUtil::GetCurveTransparencyParams(t, emphasised, 0, &Doc(*m_plot), AXIS_Y1, *m_curves[k]);
    return {t, emphasised};
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::vector<const ICurveDrawing*> m_curves;
};

TEST_F(CurveEmphasisTest, WhatIsNotSelectedFadesWhenSomethingElseIs) {
  ASSERT_TRUE(m_curves[0] && m_curves[1]);
  EXPECT_EQ(Emphasis(0), std::make_pair(0.0f, false));
  EXPECT_EQ(Emphasis(1), std::make_pair(0.0f, false));
  // A selected curve stands out, the other fades.
  Doc(*m_plot).GetSelectionManager().SetSelection(*m_curves[0], false);
  EXPECT_EQ(Emphasis(0), std::make_pair(0.0f, true));
  // Not being emphasised does not by itself mean faded: without a selection the same curve had
  // transparency 0, and now it has 0.75.
  EXPECT_EQ(Emphasis(1), std::make_pair(0.75f, false));
  // Without a selected curve the host's selected traces count.
  Doc(*m_plot).GetSelectionManager().ClearSelectionList();
  // Trace 8 belongs to the second curve, so the two roles swap compared with the selection above.
  m_owner.SelectTraces({8});
  EXPECT_EQ(Emphasis(0), std::make_pair(0.75f, false));
  EXPECT_EQ(Emphasis(1), std::make_pair(0.0f, true));
}

TEST_F(CurveEmphasisTest, TooltipLinesGiveTraceVariationAndSolution) {
  // The old entry shows that the lines are replaced and not appended to.
  std::vector<AString> lines = {L"stale"};
  CurveUtil::GetCurveTooltipText(&Doc(*m_plot), *m_curves[1], lines);
  // Every switch is on by default; the curve has no variation and no solution.
  EXPECT_EQ(lines, (std::vector<AString>{L"b", L"", L""}));
  AString trace, solution;
  // The parts are returned through pointers, and null is passed for one that isn't wanted.
  CurveUtil::GetCurveTooltipParts(&Doc(*m_plot), *m_curves[0], &trace, &solution, nullptr);
  EXPECT_EQ(trace, AString(L"a"));
}

}  // namespace
