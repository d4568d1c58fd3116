// Nyquist plots (plot type 23): the curve group widens each axis range to the origin, names the
// axes "Re" and "Im" and reads out angle and magnitude; a new plot starts without grid lines;
// the view has no x-markers; the axes carry no unit in their names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianGridDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "nyquist/NyquistCurveGroup.h"
#include "nyquist/NyquistDataSourceLinkVisitor.h"
#include "nyquist/NyquistDisplayTypeManager.h"
#include "nyquist/NyquistGridDrawing.h"
#include "nyquist/NyquistXAxisDrawing.h"
#include "nyquist/NyquistYAxisDrawing.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/NyquistPlotView.h"
#include "plot/PlotDoc.h"

namespace {

// Builds a real plot document of type 23 and checks how its curve group, display type manager,
// drawings and view behave together. A test calls Make first, since the other helpers reach the
// plot through the manager found there. AddTrace then links a complex trace through the link
// visitor, and the group's EnsureValid brings the axis details and curves up to date before they
// are read. The fixture owns the document and the sources; the manager pointer is borrowed from
// the document.
class NyquistPlotTest : public PlotModuleTest {
 protected:
  // The document goes first because its curves are linked to the sources, and both go before the
  // base fixture, whose owner, defaults and customizer the document was given.
  void TearDown() override {
    m_doc.reset();
    m_sources.clear();
    PlotModuleTest::TearDown();
  }
  // Returns void because the ASSERT macros need that. A failed assertion leaves only this helper,
  // not the test that called it.
  void Make() {
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 23, "P", nullptr, &size));
    m_manager = dynamic_cast<NyquistDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
  }
  // Dereferences the cast without a check, so it may be called only after Make has succeeded.
  NyquistCurveGroup& Group() {
    return *dynamic_cast<NyquistCurveGroup*>(m_manager->GetCartesianMediator()->GetCurveGroup());
  }
  // The points get 0, 1, 2 and so on as their x values; real and imaginary parts come from ys. The
  // id is set before the link is made, 9001 for the first trace, so that the curve can later be
  // looked up by it.
  void AddTrace(const std::vector<AComplex<double>>& ys) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < ys.size(); ++i) xs.push_back(static_cast<double>(i));
    m_sources.push_back(CurveBuildTestSource::Complex(xs, ys));
    m_sources.back()->SetID(9000 + static_cast<long>(m_sources.size()));
    m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
  }
  // Finds a drawing by its class and not by its id: the first match in the map's order, or null if
  // there is none. The const_cast is needed because the map holds const pointers.
  template <class T>
  T* Find() {
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    for (const auto& [id, drawings] : all)
      for (const IPlotDrawing* d : drawings)
        if (auto* t = dynamic_cast<T*>(const_cast<IPlotDrawing*>(d))) return t;
    return nullptr;
  }

  std::unique_ptr<PlotDoc> m_doc;
  NyquistDisplayTypeManager* m_manager = nullptr;
  std::vector<std::unique_ptr<CurveBuildTestSource>> m_sources;
};

TEST_F(NyquistPlotTest, EachRangeIsWidenedToContainTheOrigin) {
  Make();
  struct Case {
    double min, max, wantMin, wantMax;
  };
  // A range that misses the origin is extended past it by 5% of its own span: 2 to 10 spans 8, so
  // the minimum becomes -0.4, and -8 to -2 spans 6, so the maximum becomes 0.3. A range that
  // contains or touches 0 stays as it is, and 4 to 4 has no span, so it reaches exactly 0.
  for (const Case& c : {Case{2, 10, -0.4, 10},
                        {-8, -2, -8, 0.3},
                        {-1, 3, -1, 3},
                        {0, 5, 0, 5},
                        {-5, 0, -5, 0},
                        {4, 4, 0, 4}}) {
    double min = c.min, max = c.max;
    Group().AdjustAxisRange(min, max);
    EXPECT_DOUBLE_EQ(min, c.wantMin) << c.min << " .. " << c.max;
    EXPECT_DOUBLE_EQ(max, c.wantMax) << c.min << " .. " << c.max;
  }
}

TEST_F(NyquistPlotTest, TheAxesAreNamedReAndImAndKeepTheDataExtents) {
  Make();
  // Both parts miss the origin, the real one from above and the imaginary one from below, so each
  // axis is widened at a different end.
  AddTrace({{2, -8}, {6, -5}, {10, -2}});
  Group().EnsureValid(0);
  const CartesianAxisDetails* x = Group().GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* y = Group().GetAxisDetails(AXIS_Y1);
  ASSERT_TRUE(x != nullptr && y != nullptr);
  EXPECT_EQ(x->m_name, AString(L"Re"));
  EXPECT_EQ(y->m_name, AString(L"Im"));
  // The data extents must stay as measured although the range is widened, because the extent lines
  // and labels show the data's own limits.
  EXPECT_DOUBLE_EQ(x->m_dataMin, 2.0);
  EXPECT_DOUBLE_EQ(x->m_dataMax, 10.0);
  EXPECT_DOUBLE_EQ(y->m_dataMin, -8.0);
  EXPECT_DOUBLE_EQ(y->m_dataMax, -2.0);
  // The nice ranges hold the origin.
  EXPECT_LE(x->m_dataMinUN, 0.0);
  EXPECT_GE(y->m_dataMaxUN, 0.0);
  auto* xAxis = Find<NyquistXAxisDrawing>();
  auto* yAxis = Find<NyquistYAxisDrawing>();
  ASSERT_TRUE(xAxis != nullptr && yAxis != nullptr);
  EXPECT_EQ(xAxis->GetName(), AString(L"Re"));
  EXPECT_EQ(yAxis->GetName(), AString(L"Im"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(NyquistPlotTest, ReadOutsCarryAngleAndMagnitude) {
  struct Case {
    double re, im, angle, magnitude;
  };
  // Angles are in degrees and are turned positive, so -90 reads 270. The tiny negative angle of
  // the third case rounds to 360 when the turn is added, and the origin gives 0 for both values.
  for (const Case& c : {Case{-1, 0, 180, 1},
                        {0, -1, 270, 1},
                        {1, -1e-300, 360, 1},
                        {0, 0, 0, 0},
                        {1, 1, 45, std::sqrt(2.0)},
                        {-1, -1, 225, std::sqrt(2.0)}}) {
    std::vector<Value> values;
    NyquistCurveGroup::AppendAngleAndMagnitude(values, c.re, c.im);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0].GetValue(), c.angle, 1e-9) << c.re << " " << c.im;
    EXPECT_NEAR(values[1].GetValue(), c.magnitude, 1e-12) << c.re << " " << c.im;
  }
  Make();
  std::vector<CartesianCoordinateName> names;
  ASSERT_EQ(m_manager->GetCoordinateNames(names), 4);
  const std::vector<std::wstring> want{L"Re", L"Im", L"Ang", L"Mag"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].m_name, AString(want[i].c_str()));
    EXPECT_EQ(names[i].m_kind, 1);
  }
  std::vector<int> indices;
  EXPECT_EQ(m_manager->GetCoordinateIndicesForCurve(indices, 0), 4);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(m_manager->GetCoordinateKind(), 3);

  // The traced values are 3 + 4i with magnitude 5, and -1 with angle 180. They are read below at
  // index 3 for the magnitude and index 2 for the angle, the order of the names above.
  AddTrace({{3, 4}, {-1, 0}});
  Group().EnsureValid(0);
  std::vector<std::vector<Value>> points;
  unsigned component = 0;
  // GetCurveDataPoints takes the drawing's id and not the source's, so the group has to translate
  // the one into the other.
  const long curve = m_manager->GetCartesianMediator()
                         ->GetCurveGroup()
                         ->GetCurveDrawingForSource(m_sources.back()->GetID())
                         ->GetDrawingID();
  ASSERT_TRUE(m_manager->GetCurveDataPoints(points, component, curve));
  ASSERT_EQ(points.size(), 2u);
  ASSERT_EQ(points[0].size(), 4u);
  EXPECT_DOUBLE_EQ(points[0][3].GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(points[1][2].GetValue(), 180.0);
}

TEST_F(NyquistPlotTest, ANewPlotHasNoGridLinesNoXMarkersAndItsOwnDrawings) {
  Make();
  // The four line flags start as the opposite of what is expected, so a call that left them
  // untouched would fail the check.
  bool xMinor = true, yMinor = true, xMajor = true, yMajor = true, border = false;
  ASSERT_NE(Group().GetGridSource(), nullptr);
  Group().GetGridSource()->GetGridVisibility(xMinor, yMinor, xMajor, yMajor, border);
  EXPECT_FALSE(xMinor || yMinor || xMajor || yMajor);
  NyquistGridDrawing* grid = Find<NyquistGridDrawing>();
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->IsGrid());
  auto* view = dynamic_cast<NyquistPlotView*>(m_doc->GetViews().front());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(static_cast<BasePlotView*>(view)->GetSupportedMarkerFuncs(), 11u);
  EXPECT_EQ(m_manager->GetPlotType(), 23);
  EXPECT_FALSE(m_manager->IsCurveReducible(0));

  // A grid linked while the mediator has no curve group gets no drawing.
  NyquistDataSourceLinkVisitor orphan(*m_doc, *m_manager, nullptr);
  EXPECT_EQ(orphan.CreateGridDrawing(*Group().GetGridSource(), *m_doc), nullptr);
  // The refused grid is also reported: the call above is expected to leave an assertion with the
  // text 0 in the sink.
  EXPECT_TRUE(diag::AssertSink::Has("0"));
}

}  // namespace
