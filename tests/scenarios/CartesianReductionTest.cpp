// Data reduction measured on a curve of the rectangular plot (the Cartesian kind), as the host
// feeds it: a reducible curve of a million points reaches the rasteriser with at most four points
// per pixel column of the graph (a column, centred on its pixel, is one of the reducer's buckets
// along x, which keeps its first and last samples and its least and greatest y), on a 1920-pixel
// screen, and on a screen narrower than the graph too: a picture wider than the screen still
// takes a bucket per column of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "engine/DataReductionConfig.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxface/registry/RegistryStore.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace {

class CartesianReductionTest : public InProcessRectangularTest {
 protected:
  bool Run(const std::string& text) { return InProcessRectangularTest::Run("reduction", text); }
  const CurveDrawing& Curve() {
    std::list<const ICurveDataSource*> curves;
    Doc().GetAllCurveDataSources(curves);
    EXPECT_EQ(curves.size(), 1u);
    std::list<const IPlotDrawing*> drawings;
    Doc().GetDrawings(curves.front()->GetID(), drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return *dynamic_cast<const CurveDrawing*>(drawings.front());
  }
  // The device pixel columns of the graph, as its curve was last reduced for them.
  int GraphColumns() {
    IDisplayTypeManager* manager = Doc().GetDisplayTypeManager();
    auto* mediator = dynamic_cast<CartesianCurveMediator*>(manager->GetCurveContainerForEdit());
    auto* provider = dynamic_cast<IViewSubViewProvider*>(manager);
    EXPECT_TRUE(mediator && provider);
    if (!mediator || !provider) return 0;
    DataReductionConfig config;
    config.Compute(*provider, mediator->GetCurveGroup()->GetSubViewID());
    return static_cast<int>(std::lround(config.m_pixelColumns));
  }
  // The points of the curve's strips by pixel column of a screen `width` wide over the view
  // (the strips are in the graph's normalised coordinates, 0 .. 1 across the view; column c is
  // centred on c / width), and the number of points on an edge between two columns. A sample
  // on an edge (at 500 columns the million samples put one on every edge) is the first or last
  // of the bucket on one side; the single precision of the strips cannot tell which, so it is
  // counted apart.
  std::vector<int> PointsPerColumn(int width, int& onEdges) {
    std::vector<int> perColumn(static_cast<std::size_t>(width) + 1, 0);
    onEdges = 0;
    const vgl_DList* list = Curve().GetDisplayList();
    EXPECT_NE(list, nullptr);
    if (!list) return perColumn;
    for (const vgl_DrawCall& call : list->Calls()) {
      if (call.op != vgl_Op::PolyLine) continue;
      for (std::size_t k = 0; k + 2 < call.f.size(); k += 3) {
        const double at = static_cast<double>(call.f[k]) * width;
        if (std::fabs(at - std::floor(at) - 0.5) < kEdge) {
          ++onEdges;
          continue;
        }
        const int column = std::clamp(static_cast<int>(std::lround(at)), 0, width);
        ++perColumn[static_cast<std::size_t>(column)];
      }
    }
    return perColumn;
  }
  // Within the single precision of a normalised coordinate, in columns.
  static constexpr double kEdge = 1e-4;
};

TEST_F(CartesianReductionTest, AReducibleCurveReachesTheScreenWithAtMostFourPointsPerColumn) {
  struct Screen {
    int width;
    const char* setup;
  };
  for (const Screen& screen : {Screen{1920, ""}, Screen{500, "screen-width 500\n"}}) {
    ASSERT_TRUE(Run(std::string(screen.setup) +
                    "create Rect\ninit Rect 1 640 480\n"
                    "add-trace Rect 1 1 real Continuous gen 1000000\nrender Rect a.png\n"))
        << m_log.str();
    std::list<const ICurveDataSource*> curves;
    Doc().GetAllCurveDataSources(curves);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_TRUE(Doc().GetDisplayTypeManager()->IsCurveReducible(curves.front()->GetID()));
    const int columns = GraphColumns();
    ASSERT_GT(columns, 400) << "the graph of a 640-pixel plot";
    int onEdges = 0;
    const std::vector<int> perColumn = PointsPerColumn(columns, onEdges);
    int total = onEdges;
    for (int n : perColumn) total += n;
    // At most the first and the last sample of each bucket lie on its edges.
    EXPECT_LE(onEdges, 2 * (columns + 1)) << columns;
    // Thinned: far fewer points than the million, and each column of the screen holds some (the
    // sine is fast: a column holds its top and its bottom).
    EXPECT_LT(total, 5 * columns) << columns;
    EXPECT_GT(total, columns) << columns;
    EXPECT_LE(*std::max_element(perColumn.begin(), perColumn.end()), 4) << columns;
    EXPECT_GE(std::count_if(perColumn.begin(), perColumn.end(), [](int n) { return n > 0; }),
              columns * 9 / 10)
        << columns;
    ASSERT_TRUE(Run("destroy Rect\n")) << m_log.str();
  }
}

// A new plot's long curve is reduced once, on the pixel columns of the view's first layout, not
// also before it on none; a short curve, which no reduction touches, is built at once. A plot
// narrower than its margins gives its graph no columns: its long curve is still built, once.
TEST_F(CartesianReductionTest, ANewPlotBuildsItsLongCurveOnceOnItsLayoutsColumns) {
  struct Case {
    const char* size;
    int points;
  };
  for (const Case& c : {Case{"640 480", 1000000}, Case{"640 480", 100}, Case{"40 30", 1000000}}) {
    SCOPED_TRACE(std::string(c.size) + ", " + std::to_string(c.points) + " points");
    diag::MemoryTimeProfiler& profiler = diag::MemoryTimeProfiler::Recorder();
    profiler.Reset();
    ASSERT_TRUE(Run(std::string("create Rect\ninit Rect 1 ") + c.size +
                    "\nadd-trace Rect 1 1 real Continuous gen " + std::to_string(c.points) +
                    "\nrefresh Rect\n"))
        << m_log.str();
    EXPECT_EQ(profiler.GetTotals(L"CurveBuilder::Build").begun, 1u);
    ASSERT_TRUE(Run("render Rect a.png\n")) << m_log.str();
    std::vector<double> x, y;
    Curve().GetAllPoints(x, y);
    EXPECT_GT(x.size(), 1u) << "the curve is built";
    if (c.points > 1000 && GraphColumns() > 0) {
      int onEdges = 0;
      const std::vector<int> perColumn = PointsPerColumn(GraphColumns(), onEdges);
      EXPECT_LE(*std::max_element(perColumn.begin(), perColumn.end()), 4);
    }
    ASSERT_TRUE(Run("destroy Rect\n")) << m_log.str();
  }
}

}  // namespace
