// Drawings of a rectangular plot that change are laid out again one by one: a floating marker
// table waits for the next layout update alone, with the view's layout kept, while a changed
// curve has the whole view laid out again (its axes may move).
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <sstream>
#include <string>

#include "InProcessRectangularTest.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/BasePlotView.h"
#include "plot/ICurveDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDrawingLayoutManager.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace {

class RelayoutScenarioTest : public InProcessRectangularTest {
 protected:
  bool Run(const std::string& text) { return InProcessRectangularTest::Run("relayout", text); }
  BasePlotView& View() {
    std::list<BasePlotView*> views;
    Doc().GetAllViewsForEdit(views);
    return *views.front();
  }
  const IPlotDrawing* DrawingOf(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    Doc().GetDrawings(sourceID, drawings);
    return drawings.empty() ? nullptr : drawings.front();
  }
  bool Awaits(const IPlotDrawing* drawing) {
    const std::list<IPlotDrawing*>& waiting = View().GetDrawingsAwaitingRelayout();
    return std::find(waiting.begin(), waiting.end(), drawing) != waiting.end();
  }
};

TEST_F(RelayoutScenarioTest, AChangedTableIsLaidOutAloneAndAChangedCurveRelaysTheView) {
  ASSERT_TRUE(
      Run("create Rect\ninit Rect 1 640 480\nadd-trace Rect 1 1 real Continuous gen 50\n"
          "add-marker Rect m1 \"Trace 1 : Cartesian\" 10\nrender Rect a.png\n"))
      << m_log.str();
  const IMarkerLegendDataSource* tableSource =
      Doc().GetDisplayDataManager().GetMarkerMgr().GetMarkerLegend();
  ASSERT_NE(tableSource, nullptr);
  const IPlotDrawing* table = DrawingOf(tableSource->GetID());
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(View().DoGetLayoutManager().IsSynchronized());
  ASSERT_FALSE(Awaits(table));

  Doc().InvalidateLayoutInAllViews({table}, false, false);
  EXPECT_TRUE(View().DoGetLayoutManager().IsSynchronized());
  EXPECT_TRUE(Awaits(table));
  // The next probe lays it out before it looks.
  ASSERT_TRUE(Run("probe Rect 5 5\n")) << m_log.str();
  EXPECT_FALSE(Awaits(table));

  std::list<const ICurveDataSource*> curves;
  Doc().GetAllCurveDataSources(curves);
  ASSERT_EQ(curves.size(), 1u);
  const IPlotDrawing* curve = DrawingOf(curves.front()->GetID());
  ASSERT_NE(curve, nullptr);
  Doc().InvalidateLayoutInAllViews({curve}, false, false);
  EXPECT_FALSE(View().DoGetLayoutManager().IsSynchronized());
  ASSERT_TRUE(Run("render Rect b.png\n")) << m_log.str();
  EXPECT_TRUE(View().DoGetLayoutManager().IsSynchronized());
}

}  // namespace
