// The drawings of a Nyquist plot on a Cartesian group: the grid's extent lines at the data's
// smallest and largest values (none on the grid's edge, none out of view, hit by a click) and
// the axes' labels of those extents (on the edge too).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CartesianAxisTestFixture.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianXAxisDrawing.h"
#include "nyquist/NyquistGridDrawing.h"
#include "nyquist/NyquistXAxisDrawing.h"
#include "plot/CartesianAxisDetails.h"
#include "probes/ProbeDrawingHit.h"

namespace cartesian_test {
namespace {

constexpr long kNyquistGridID = 960;
constexpr long kNyquistAxisID = 961;

class NyquistDrawingTest : public CartesianAxisFixture {
 protected:
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    m_grid = std::make_unique<NyquistGridDrawing>(kNyquistGridID, m_group->GetGridSource(), 10.0f,
                                                  &DocI(), m_group.get());
    SetGridLayout(kNyquistGridID);
  }
  void TearDown() override {
    m_grid.reset();
    CartesianAxisFixture::TearDown();
  }
  // The extent lines: two-point polylines at the grid's depth + 5.
  static std::vector<const vgl_DrawCall*> Extents(const std::vector<vgl_DrawCall>& calls) {
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyLine))
      if (c->f.size() == 6 && c->f[2] == 15.0f && c->f[5] == 15.0f) out.push_back(c);
    return out;
  }
  std::unique_ptr<NyquistGridDrawing> m_grid;
};

TEST_F(NyquistDrawingTest, ExtentLinesStandInsideTheGridInThePlotsLineAndAreHit) {
  // The curve's values (X 0 .. 10, Y 1 .. 3) are its axes' range ends: in the full window they
  // lie on the grid's edges and get no line.
  EXPECT_TRUE(Extents(DrawOn(*m_grid)).empty());
  // Zoomed out to a window a quarter wider on every side, all four stand inside the grid
  // (drawing x 1000 .. 9000, y 2000 .. 9000): at an eighth and seven eighths of each span.
  for (float& w : Ticks().m_window) w = w == 0.0f ? -0.25f : 1.25f;
  bool created = false;
  NyquistGridRenderAttribute* render = nullptr;
  ASSERT_TRUE(DocI().GetDocAttribServer().GetAttribForEdit(created, &render,
                                                           m_group->GetGridSource()->GetID()));
  render->GetGridLineForEdit().SetColor(RGB(10, 20, 30));
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_grid);
  const auto lines = Extents(calls);
  ASSERT_EQ(lines.size(), 4u);
  const float ys[2] = {2000.0f + 7000.0f / 6.0f, 9000.0f - 7000.0f / 6.0f};
  const float xs[2] = {1000.0f + 8000.0f / 6.0f, 9000.0f - 8000.0f / 6.0f};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i]->f[1], ys[i], 0.5);  // horizontal, from left to right
    EXPECT_EQ(lines[i]->f[4], lines[i]->f[1]);
    EXPECT_EQ(lines[i]->f[0], 1000.0f);
    EXPECT_EQ(lines[i]->f[3], 9000.0f);
    EXPECT_NEAR(lines[2 + i]->f[0], xs[i], 0.5);  // vertical, from bottom to top
    EXPECT_EQ(lines[2 + i]->f[3], lines[2 + i]->f[0]);
    EXPECT_EQ(lines[2 + i]->f[1], 2000.0f);
    EXPECT_EQ(lines[2 + i]->f[4], 9000.0f);
  }
  // The plot's line, the colour set last before the lines.
  const vgl_DrawCall* color = nullptr;
  for (const vgl_DrawCall& c : calls) {
    if (&c == lines[0]) break;
    if (c.op == vgl_Op::Color) color = &c;
  }
  ASSERT_NE(color, nullptr);
  EXPECT_NEAR(color->f[0], 10.0f / 255.0f, 1e-6);
  EXPECT_NEAR(color->f[2], 30.0f / 255.0f, 1e-6);
  // A click on the upper line (screen y 600 - drawing y x 0.06) hits the grid.
  std::unique_ptr<IPlotProbeHit> hit = Probe(*m_grid, 400, static_cast<int>(600 - ys[1] * 0.06));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(static_cast<ProbeDrawingHit&>(*hit).GetDrawingID(), kNyquistGridID);
}

TEST_F(NyquistDrawingTest, AnExtentZoomedOutOfViewLosesItsLine) {
  // Below the range's lower end up to its middle: only the smallest Y value is in view.
  Ticks().m_window[2] = -0.25f;
  Ticks().m_window[3] = 0.5f;
  EXPECT_EQ(Extents(DrawOn(*m_grid)).size(), 1u);
  Ticks().m_window[2] = 0.2f;
  EXPECT_TRUE(Extents(DrawOn(*m_grid)).empty());
}

TEST_F(NyquistDrawingTest, TheRealAxisLabelsItsExtentsEvenOnTheGridsEdge) {
  SetAxisLayout(kNyquistAxisID, kXStrip);
  SetAxisLayout(kNyquistAxisID + 1, kXStrip);
  NyquistXAxisDrawing nyquist(kNyquistAxisID, Axis(AXIS_X), 20.0f, &DocI(), m_group.get());
  CartesianXAxisDrawing plain(kNyquistAxisID + 1, Axis(AXIS_X), 20.0f, &DocI(), m_group.get());
  const auto withExtents = Texts(DrawOn(nyquist));
  const auto ticksOnly = Texts(DrawOn(plain));
  // Both data extents, 0 and 10, stand on the grid's edges and still get their labels.
  ASSERT_EQ(withExtents.size(), ticksOnly.size() + 2);
}

}  // namespace
}  // namespace cartesian_test
