// The grid shared by the rows of a digital waveform plot: vertical lines at the shared X axis's
// major ticks from the top row down to the X axis, the border, their depths and colours, the pass
// it draws in, and that it is never hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "DigitalPlotFixture.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "digital/DigitalGridDataSource.h"
#include "digital/DigitalGridDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "stacked/StackedUtil.h"

namespace {

// Draws the grid into a recording draw function and compares the recorded calls with places worked
// out separately from the row layout and the X axis ticks. SetUp makes three rows of fixed height,
// lays out the view and then creates the grid source and its drawing by hand, with nothing shown.
// The tests switch on what they need through Show, draw through DrawGrid and pick calls by kind
// with Of. Layout rectangles are logical units with y growing downwards, while recorded points
// have y growing upwards, so an expected y is 10000 minus the logical one.
class DigitalGridDrawingTest : public DigitalPlotFixture {
 protected:
  void SetUp() override {
    DigitalPlotFixture::SetUp();
    // Three rows of 30 pixels at the top, well above the X axis at the bottom.
    bool created = false;
    StackedLayoutModeAttribute* mode = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &mode, -1);
    // With auto fit on, the rows would share the whole area and the 30 pixels set next would not
    // apply.
    mode->SetAutoFitMode(false);
    mode->SetStackHeightInPixels(30);
    const std::vector<double> times{0, 10, 20, 30, 40};
    for (long item : {5, 6, 7}) Ints(item, id::invalidID, times, {0, 1, 0, 1, 0});
    Sync();
    // The layout has to run before a test asks for its area: LaidOut reads rectangles that the
    // layout stored in the view's attributes.
    m_view->UpdateLayout(false);
    // Show and Render edit the document attributes stored under this source's id, so the source
    // must exist before either is called.
    m_source = std::make_unique<DigitalGridDataSource>(
        Doc(*m_plot).GetIDForStockSource(L"Digital::Grid"), &Doc(*m_plot), &Mediator());
    m_grid = m_source->CreateStageDrawing(Doc(*m_plot));
    Show(false, false);
  }
  void TearDown() override {
    // The drawing goes before the source that made it, and both go before the base teardown,
    // because the source was given pointers to the plot's document and mediator.
    m_grid.reset();
    m_source.reset();
    DigitalPlotFixture::TearDown();
  }
  void Show(bool xMajor, bool border) {
    bool created = false;
    CartesianGridDescAttribute* desc = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(
        Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &desc, m_source->GetID()));
    desc->SetShowXMajor(xMajor);
    desc->SetShowBorder(border);
    // Settings without effect on the digital grid.
    desc->SetShowXMinor(true);
    desc->SetShowYMajor(true);
    desc->SetShowYMinor(true);
  }
  // Hands out the stored attribute by reference, so a colour set on it is what the next DrawGrid
  // uses.
  CartesianGridRenderAttribute& Render() {
    bool created = false;
    CartesianGridRenderAttribute* render = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &render, m_source->GetID());
    return *render;
  }
  // Runs one pass on a fresh recorder and returns a copy of its calls, since recorder and device
  // end with this function. Draw has to return true even when the pass draws nothing, as with
  // opaque false.
  std::vector<vgl_DrawCall> DrawGrid(bool opaque = true) {
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 800, 600);
    EXPECT_TRUE(m_grid->Draw(&device, m_view, opaque));
    return df.Calls();
  }
  // The result points into the given vector, which must live as long as the result is used. A
  // temporary will do only when everything happens in one expression, as in the line count taken
  // before zooming.
  static std::vector<const vgl_DrawCall*> Of(const std::vector<vgl_DrawCall>& calls, vgl_Op op) {
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall& c : calls)
      if (c.op == op) out.push_back(&c);
    return out;
  }
  // The logical rectangle laid out for the one drawing of a source.
  template <class Layout>
  RECT LaidOut(long sourceID, const RECT& (Layout::*get)() const) {
    // The view stores layouts under the drawing's id, not the source's, hence the way through the
    // manager. Without a drawing or a stored layout the result is an all-zero rectangle, so a test
    // fails on its numbers instead of on a null pointer.
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(sourceID, drawings);
    const Layout* layout = nullptr;
    EXPECT_EQ(drawings.size(), 1u);
    if (drawings.empty() ||
        !m_view->GetViewAttrServer()->GetAttrib(&layout, drawings.front()->GetDrawingID()))
      return RECT{};
    return (layout->*get)();
  }
  CartesianCurveGroup* TopRow() {
    CartesianCurveGroup* group = nullptr;
    Mediator().GetStackGroupManager().FindStackByStackID(StackedUtil::GetTopStackID(Mediator()),
                                                         group);
    return group;
  }
  // The top row's grid rectangle down to the top of the shared X axis.
  RECT ExpectedArea() {
    RECT area = LaidOut<BasicLayoutAttribute>(TopRow()->GetGridSource()->GetID(),
                                              &BasicLayoutAttribute::GetLayoutRect);
    // Only the bottom is replaced; left, right and top stay those of the top row.
    area.bottom = LaidOut<CartesianAxisLayoutAttribute>(
                      Mediator().GetXAxisStackGroup()->GetAxisSource(AXIS_X)->GetID(),
                      &CartesianAxisLayoutAttribute::GetAxisRect)
                      .top;
    return area;
  }
  // Where the visible major ticks of the shared X axis lie between the area's sides.
  std::vector<float> ExpectedLineXs(const RECT& area) {
    const CartesianCurveGroup* xGroup = Mediator().GetXAxisStackGroup();
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    // The window is read anew on each call, so after a zoom the expected lines follow the new
    // window.
    xGroup->GetViewWindow(x0, x1, y0, y1, *m_view);
    std::vector<double> minors, majors;
    EXPECT_TRUE(xGroup->GetTickValues(AXIS_X, *m_view, minors, majors));
    std::vector<float> xs;
    for (double t : majors) {
      // The tick's share of the visible range, 0 at the left side and 1 at the right. With a
      // window from 0 to 40 and an area from 1000 to 9000, a tick at 10 gives 0.25 and lands at x
      // = 3000.
      const double h = (t - x0) / (x1 - x0);
      if (h >= 0.0 && h <= 1.0)
        xs.push_back(static_cast<float>(area.left + h * (area.right - area.left)));
    }
    return xs;
  }

  std::unique_ptr<DigitalGridDataSource> m_source;
  std::unique_ptr<IPlotDrawing> m_grid;
};

TEST_F(DigitalGridDrawingTest, MajorLinesRunFromTheTopRowDownToTheXAxisAtDepthEleven) {
  Show(true, false);
  Render().GetMajorGridForEdit().SetColor(RGB(255, 0, 0));
  const RECT area = ExpectedArea();
  // The rows end far above the X axis: the lines do not stop at the last row.
  ASSERT_GT(area.bottom - area.top, 3 * 300);
  const std::vector<vgl_DrawCall> calls = DrawGrid();
  std::vector<float> xs;
  for (const vgl_DrawCall* line : Of(calls, vgl_Op::PolyLine)) {
    // Two points of x, y and depth: the lower end first, then the upper one. A logical bottom of
    // 9000 is recorded as y = 1000.
    ASSERT_EQ(line->f.size(), 6u);
    EXPECT_EQ(line->f[0], line->f[3]);
    EXPECT_FLOAT_EQ(line->f[1], 10000.0f - area.bottom);
    EXPECT_FLOAT_EQ(line->f[4], 10000.0f - area.top);
    EXPECT_EQ(line->f[2], 11.0f);
    xs.push_back(line->f[0]);
  }
  const std::vector<float> expected = ExpectedLineXs(area);
  // Without this, an axis with no ticks would let the comparison below pass on two empty lists.
  EXPECT_GE(expected.size(), 2u);
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 0.01) << i;
  // Neither a frame nor any horizontal line.
  EXPECT_TRUE(Of(calls, vgl_Op::Polygon).empty());
  ASSERT_FALSE(Of(calls, vgl_Op::Color).empty());
  // Colour channels of 0 to 255 are recorded as floats from 0 to 1.
  EXPECT_EQ(Of(calls, vgl_Op::Color).front()->f, (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalGridDrawingTest, ZoomingMovesTheLinesWithTheTicksAndDropsThoseOutside) {
  Show(true, false);
  const RECT area = ExpectedArea();
  const std::size_t before = Of(DrawGrid(), vgl_Op::PolyLine).size();
  IPlotSubViewRenderController* controller =
      Mediator().GetXAxisStackGroup()->GetSubViewRenderController(*m_view);
  ASSERT_NE(controller, nullptr);
  // No layout pass follows the zoom, so the area taken before it still holds and the lines have to
  // move through the window alone.
  controller->SetCurrentCameraSettings(0.3f, 0.45f, 0.0f, 1.0f, 0.0f, 1.0f, false);
  const std::vector<float> expected = ExpectedLineXs(area);
  const std::vector<vgl_DrawCall> zoomed = DrawGrid();
  std::vector<float> xs;
  for (const vgl_DrawCall* line : Of(zoomed, vgl_Op::PolyLine)) xs.push_back(line->f[0]);
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_NEAR(xs[i], expected[i], 0.01) << i;
    EXPECT_TRUE(xs[i] >= area.left && xs[i] <= area.right) << xs[i];
  }
  EXPECT_GE(before, 2u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalGridDrawingTest, TheBorderFramesTheAreaAtDepthTwelveInTheBorderColour) {
  Show(false, true);
  Render().SetBorderColor(RGB(0, 0, 255));
  Render().GetMajorGridForEdit().SetColor(RGB(255, 0, 0));
  const RECT area = ExpectedArea();
  const std::vector<vgl_DrawCall> calls = DrawGrid();
  // The frame is recorded as one polygon, so a PolyLine here could only be a grid line.
  EXPECT_TRUE(Of(calls, vgl_Op::PolyLine).empty());
  const std::vector<const vgl_DrawCall*> frames = Of(calls, vgl_Op::Polygon);
  ASSERT_EQ(frames.size(), 1u);
  const float l = area.left, r = area.right, b = 10000.0f - area.bottom, t = 10000.0f - area.top;
  // Four corners from the lower left, each with depth 12. They can be compared exactly because
  // whole numbers of this size have exact float values.
  EXPECT_EQ(frames[0]->f, (std::vector<float>{l, b, 12, r, b, 12, r, t, 12, l, t, 12}));
  // The border colour replaces the major lines' colour, which is not used.
  std::vector<std::vector<float>> colours;
  for (const vgl_DrawCall* colour : Of(calls, vgl_Op::Color)) colours.push_back(colour->f);
  EXPECT_NE(std::find(colours.begin(), colours.end(), std::vector<float>{0, 0, 1}), colours.end());
  EXPECT_EQ(std::find(colours.begin(), colours.end(), std::vector<float>{1, 0, 0}), colours.end());
}

TEST_F(DigitalGridDrawingTest, NothingIsDrawnOutsideTheOpaquePassOrWithNothingShown) {
  // SetUp left the minor X and both Y settings on, so the empty result also shows that they draw
  // nothing.
  EXPECT_TRUE(DrawGrid().empty());
  Show(true, true);
  EXPECT_FALSE(DrawGrid().empty());
  EXPECT_TRUE(DrawGrid(false).empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalGridDrawingTest, TheGridIsAStageSourceWhoseDrawingNoProbeHits) {
  EXPECT_EQ(m_source->GetStageKind(), 0);
  EXPECT_EQ(m_source->GetItemName(), AString(L"DigitalGridDataSource"));
  EXPECT_EQ(m_grid->GetDrawingID(), Doc(*m_plot).GetDrawingIDForSource(*m_source, id::invalidID));
  EXPECT_EQ(m_grid->GetDataSource(), m_source.get());
  EXPECT_EQ(m_grid->GetName(), AString(L"DigitalGridDrawing"));
  EXPECT_EQ(m_grid->GetTypeName(), AString(L"DigitalGridDrawing"));
  // Lines and border are both on, so there is something under the probe that could be hit.
  Show(true, true);
  IProbeHitProvider* provider = m_grid->GetProbeHitProvider();
  ASSERT_NE(provider, nullptr);
  // The 10000 logical units span 800 by 600 pixels: a left side of 1000 is pixel 80.
  const RECT area = ExpectedArea();
  // On the border and on the middle of the area, in screen pixels.
  for (const CPoint& at :
       {CPoint(area.left * 800 / 10000, 300), CPoint(400, area.top * 600 / 10000)})
    EXPECT_EQ(provider->ProbeForScreen(at.x, at.y, m_view->GetScreenDevice(), *m_view), nullptr);
}

}  // namespace
