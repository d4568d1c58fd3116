// The grid of a Cartesian group: which lines it draws in which style, which Y axis its
// horizontal lines follow, its border and what a probe hits.
#include <gtest/gtest.h>

#include <cmath>

#include "CartesianAxisTestFixture.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianGridDrawing.h"
#include "cartesian/CartesianYAxisDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/ISelectionManager.h"
#include "probes/ProbeDrawingHit.h"

namespace cartesian_test {
namespace {

constexpr long kGridID = 950;

// Y1 has its majors at 0, 0.5 and 1, and Y2 gets ticks at other values, so the lines drawn show
// which axis the grid follows.
class CartesianGridDrawingTest : public CartesianAxisFixture {
 protected:
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    AddCurve(11, rep::kY2Axis);
    // The group is brought up to date before the Y2 ticks are written by hand, so that this update
    // cannot overwrite them.
    m_group->EnsureValid(0);
    Ticks().m_majors[AXIS_Y2] = {0.2, 0.4};
    Ticks().m_minors[AXIS_Y2] = {0.3};
    m_grid = std::make_unique<CartesianGridDrawing>(kGridID, m_group->GetGridSource(), 10.0f,
                                                    &DocI(), m_group.get());
    SetGridLayout(kGridID);
    // Each test starts with every line and the border off and turns on just what it checks.
    Show(false, false, false, false, false);
  }
  void TearDown() override {
    DocI().GetSelectionManager().ClearSelectionList();
    // The grid was given pointers to the document and the group, so it is destroyed before the
    // base fixture tears down.
    m_grid.reset();
    CartesianAxisFixture::TearDown();
  }
  void Show(bool xMinor, bool yMinor, bool xMajor, bool yMajor, bool border) {
    bool created = false;
    CartesianGridDescAttribute* desc = nullptr;
    // A failed ASSERT here returns from Show only; the calling test goes on with the old flags.
    ASSERT_TRUE(DocI().GetDocAttribServer().GetAttribForEdit(created, &desc,
                                                             m_group->GetGridSource()->GetID()));
    desc->SetShowXMinor(xMinor);
    desc->SetShowYMinor(yMinor);
    desc->SetShowXMajor(xMajor);
    desc->SetShowYMajor(yMajor);
    desc->SetShowBorder(border);
  }
  CartesianGridRenderAttribute& Render() {
    bool created = false;
    CartesianGridRenderAttribute* render = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &render,
                                                 m_group->GetGridSource()->GetID());
    return *render;
  }
  // The normalised Y values of the horizontal lines drawn (the grid spans drawing y 2000 to
  // 9000), with the depth each lies at.
  static std::vector<std::pair<double, float>> Horizontal(const std::vector<vgl_DrawCall>& calls) {
    std::vector<std::pair<double, float>> out;
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyLine)) {
      // A horizontal line is two points of x, y and z: six floats with equal y and different x.
      // Vertical lines and longer outlines are skipped.
      if (c->f.size() != 6 || c->f[1] != c->f[4] || c->f[0] == c->f[3]) continue;
      // Drawing y 5500 gives 3500 / 7000 = 0.5. Rounding to three decimals removes float noise, so
      // the tests can compare values exactly.
      out.emplace_back(std::round((c->f[1] - 2000.0) / 7000.0 * 1000.0) / 1000.0, c->f[2]);
    }
    return out;
  }
  static std::vector<double> Values(const std::vector<std::pair<double, float>>& lines) {
    std::vector<double> out;
    for (const auto& [v, z] : lines) out.push_back(v);
    return out;
  }

  std::unique_ptr<CartesianGridDrawing> m_grid;
};

TEST_F(CartesianGridDrawingTest, AMinorGridDrawsEveryYValueInTheMinorStyleAndProbesTheMajors) {
  Show(false, true, false, false, false);
  Render().GetMinorGridForEdit().SetColor(RGB(1, 2, 3));
  Render().GetMajorGridForEdit().SetColor(RGB(200, 100, 50));
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_grid);
  const auto lines = Horizontal(calls);
  // The minors come first, then the majors, which are drawn although their own flag is off: the
  // minor grid would otherwise have gaps at 0, 0.5 and 1.
  EXPECT_EQ(Values(lines), (std::vector<double>{0.25, 0.75, 0.0, 0.5, 1.0}));
  EXPECT_EQ(lines[0].second, 10.0f);                                // minors at the depth
  EXPECT_EQ(lines[2].second, 11.0f);                                // majors above them
  EXPECT_TRUE(Of(calls, vgl_Op::PolyLine).size() == lines.size());  // no vertical lines
  // The Y major at 0.5 lies at screen y 270, the minor at 0.25 at 375.
  std::unique_ptr<IPlotProbeHit> hit = Probe(*m_grid, 400, 273);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(static_cast<ProbeDrawingHit&>(*hit).GetDrawingID(), kGridID);
  // The probe lies exactly on the minor line at 0.25 and still misses, while a point 3 pixels off
  // a major hits. Minor lines are drawn but cannot be picked.
  EXPECT_EQ(Probe(*m_grid, 400, 375), nullptr);
  EXPECT_EQ(Probe(*m_grid, 400, 420), nullptr);
}

TEST_F(CartesianGridDrawingTest, WithEveryFlagOffOnlyTheBackgroundIsDrawnAndNothingIsHit) {
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_grid);
  EXPECT_TRUE(Of(calls, vgl_Op::PolyLine).empty());
  EXPECT_FALSE(Of(calls, vgl_Op::Polygon).empty());
  // These are the screen positions of the ticks 1, 0.5 and 0, with 300 lying between lines. The
  // top and bottom ones also cover the hidden border.
  for (int y : {60, 270, 300, 480}) EXPECT_EQ(Probe(*m_grid, 400, y), nullptr) << y;
  EXPECT_TRUE(DrawOn(*m_grid, false).empty());
}

TEST_F(CartesianGridDrawingTest, WithoutASelectionTheLinesFollowTheLowestAxis) {
  Show(false, false, false, true, false);
  EXPECT_EQ(m_grid->GetYAxisPriority(),
            (std::array<CartesianAxisType, 4>{AXIS_Y1, AXIS_Y2, AXIS_Y3, AXIS_Y4}));
  // Y2 lines would appear at 0.2 and 0.4, so these values can only come from Y1, the first in the
  // priority order.
  EXPECT_EQ(Values(Horizontal(DrawOn(*m_grid))), (std::vector<double>{0.0, 0.5, 1.0}));
}

TEST_F(CartesianGridDrawingTest, ATickExactlyAtTheEndGetsALineAndOneBeyondDoesNot) {
  Show(false, false, false, true, false);
  Ticks().m_majors[AXIS_Y1] = {1.0};
  EXPECT_EQ(Horizontal(DrawOn(*m_grid)).size(), 1u);
  // The end itself is included, but there is no tolerance beyond it: an excess of 1e-9 already
  // drops the line.
  Ticks().m_majors[AXIS_Y1] = {1.0 + 1e-9};
  EXPECT_TRUE(Horizontal(DrawOn(*m_grid)).empty());
}

TEST_F(CartesianGridDrawingTest, TheBorderLiesAboveTheLinesAndIsProbed) {
  Show(false, false, false, false, true);
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_grid);
  // Minor lines lie at depth 10 and majors at 11, so a shape at 12 can only be the border drawn
  // above both.
  bool atBorderDepth = false;
  for (const vgl_DrawCall& c : calls)
    if ((c.op == vgl_Op::Polygon || c.op == vgl_Op::PolyLine) && c.f.size() >= 3)
      atBorderDepth = atBorderDepth || c.f[2] == 12.0f;
  EXPECT_TRUE(atBorderDepth);
  // Left side at screen x 80, bottom at screen y 480.
  EXPECT_NE(Probe(*m_grid, 82, 300), nullptr);
  EXPECT_NE(Probe(*m_grid, 400, 477), nullptr);
  // The middle of the plot misses, so the border is hit along its edges and not as a filled area.
  EXPECT_EQ(Probe(*m_grid, 400, 300), nullptr);
}

TEST_F(CartesianGridDrawingTest, TheGridSnapsToNothing) {
  EXPECT_EQ(m_grid->GetTypeName(), AString(L"Cartesian Grid"));
  EXPECT_EQ(m_grid->GetDrawingCategory(), 4);
  EXPECT_EQ(m_grid->GetName(), AString(L"Grid"));
  IPlotSnapEngine* snap = m_grid->GetSnapEngine();
  ASSERT_NE(snap, nullptr);
  // The grid does return an engine, so callers get no null pointer, but using it only reports that
  // snapping is not implemented.
  snap->SnapToXInScreenCoords(1, 1, *m_view);
  EXPECT_TRUE(
      diag::AssertSink::Has("!\"Please implement IPlotSnapEngine::SnapToXInScreenCoords!!!\""));
  LineRenderAttribute any;
  EXPECT_TRUE(m_grid->IsAttributeValid(&any));
}

}  // namespace
}  // namespace cartesian_test
