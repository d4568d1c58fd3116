// The drawings' toolbox on the recorder: colour arithmetic, rectangle corner orders, ticks,
// circles, shadows, callout boxes and the highlight forms of lines and fonts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/LineRenderAttribute.h"
#include "support/ProcessStateTest.h"

namespace {

// Drawing calls go to a recorder instead of a screen, and the tests read back the recorded points.
// The recorder keeps calls until ClearCalls, so a test that draws twice must clear it in between
// or PolygonXY finds two polygons.
class VKIDrawUtilTest : public ProcessStateTest {
 protected:
  // The corners of the one polygon drawn, as (x, y) pairs.
  std::vector<float> PolygonXY(vgl_Op op = vgl_Op::Polygon) const {
    // EXPECT is used because ASSERT cannot leave a function that returns a value. With nothing
    // recorded the empty result then fails the caller's comparison instead of reading front() of
    // an empty list.
    auto calls = m_df.CallsOf(op);
    EXPECT_EQ(1u, calls.size());
    std::vector<float> xy;
    if (calls.empty()) return xy;
    const vgl_DrawCall& c = *calls.front();
    // i[1] holds the number of points and f their x, y, z in sequence, so point i starts at 3 * i;
    // z is skipped.
    for (int i = 0; i < c.i[1]; ++i) {
      xy.push_back(c.f[static_cast<std::size_t>(3 * i)]);
      xy.push_back(c.f[static_cast<std::size_t>(3 * i + 1)]);
    }
    return xy;
  }
  vgl_RecordDrawFun m_df;
};

TEST_F(VKIDrawUtilTest, ColourArithmeticClampsItsFactor) {
  const COLORREF grey = VKIDrawUtil::LightenColor(0, 0.5);
  EXPECT_NEAR(128, GetRValue(grey), 1);
  EXPECT_NEAR(128, GetGValue(grey), 1);
  EXPECT_NEAR(128, GetBValue(grey), 1);
  EXPECT_EQ(0x00FFFFFFu, VKIDrawUtil::LightenColor(0x123456, 1.0));
  EXPECT_EQ(0x123456u, VKIDrawUtil::LightenColor(0x123456, -0.1));
  EXPECT_EQ(0u, VKIDrawUtil::DarkenColor(0x123456, 1.0));
  EXPECT_EQ(0x00FF0000u, VKIDrawUtil::BlendColors(0x0000FF, 0xFF0000, 2.0));
  EXPECT_EQ(0x000000FFu, VKIDrawUtil::BlendColors(0x0000FF, 0xFF0000, -1.0));
}

TEST_F(VKIDrawUtilTest, RectanglesReadTheirCornersInTwoOrders) {
  const RECT r{1, 2, 3, 4};  // left, top, right, bottom
  // The polygon runs (left, y1), (right, y1), (right, y2), (left, y2). Here y1 is the bottom, 4;
  // in the gradient call below it is the top, 2.
  VKIDrawUtil::DrawRectFromRect(&m_df, r, 0.0f, 0, false);
  EXPECT_EQ((std::vector<float>{1, 4, 3, 4, 3, 2, 1, 2}), PolygonXY());
  m_df.ClearCalls();
  VKIDrawUtil::DrawGradientRectFromRect(&m_df, r, 0x0000FF, 0xFF0000, 0.0f, true);
  EXPECT_EQ((std::vector<float>{1, 2, 3, 2, 3, 4, 1, 4}), PolygonXY(vgl_Op::PolygonColor));
  // Along y the first colour (red) is at both corners of y1.
  const vgl_DrawCall& c = *m_df.CallsOf(vgl_Op::PolygonColor).front();
  // The four points take f[0] to f[11], and the colours follow with three values per corner. So
  // 12, 15 and 18 are the red parts of the first three corners, the third being blue.
  EXPECT_FLOAT_EQ(1.0f, c.f[12]);
  EXPECT_FLOAT_EQ(1.0f, c.f[15]);
  EXPECT_FLOAT_EQ(0.0f, c.f[18]);
}

TEST_F(VKIDrawUtilTest, TicksWithinTheSlackAreDrawn) {
  // The three entries already present must be replaced, since only the four ticks drawn may
  // remain. An entry holds both ends of a segment, which puts the y of the second end at index 4.
  std::vector<VKIDrawUtil::PickSegment> picks(3);
  VKIDrawUtil::DrawTickMarks(&m_df, {-0.00001, 0.0, 50.0, 100.00005, 100.01}, 0, 0, 100, 0, 0, 5,
                             0.0f, 0.0f, 100.0f, &picks);
  // The slack is 1e-4 here: both values just outside the ends are drawn, 100.01 is not.
  ASSERT_EQ(4u, picks.size());
  EXPECT_FLOAT_EQ(0.0f, picks[1][0]);
  EXPECT_FLOAT_EQ(50.0f, picks[2][0]);
  EXPECT_FLOAT_EQ(5.0f, picks[2][4]);
  EXPECT_EQ(4u, m_df.CallsOf(vgl_Op::PolyLine).size());
}

// The line loop joins its fourth point to the first by itself. Picks are made between consecutive
// points only, giving three for four points.
TEST_F(VKIDrawUtilTest, CircleLeavesTheClosingSegmentUnpicked) {
  std::vector<VKIDrawUtil::PickSegment> picks;
  VKIDrawUtil::DrawCircle(&m_df, 0, 0, 0, 1, 4, picks);
  EXPECT_EQ(3u, picks.size());
  auto lines = m_df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(vgl_DrawFun::kLineLoop, lines.front()->i[0]);
  EXPECT_EQ(4, lines.front()->i[1]);
}

TEST_F(VKIDrawUtilTest, ShadowOffsetGrowsWithTheScaleAndSkipsVectorDevices) {
  const RECT r{10, 100, 50, 20};
  // Scale 1.0 shifts by 6 pixels and 1.1 by 7, where 6.6 cut off would stay at 6. The shadow goes
  // right and, with y up, down: at 1.0 the left edge 10 becomes 16 and the top 100 becomes 95.
  for (auto [scale, offset] : {std::pair{1.0, 6}, std::pair{1.1, 7}}) {
    m_df.ClearCalls();
    CDrawFun3DDevice screen(&m_df, IDraw3DDevice::kScreenDevice, 100, 100);
    VKIDrawUtil::DrawShadow(&screen, r, 0.0f, scale, false);
    const float l = static_cast<float>(10 + offset);
    const float r2 = static_cast<float>(50 + offset);
    const float t = static_cast<float>(100 + 1 - offset);
    const float b = static_cast<float>(20 + 1 - offset);
    EXPECT_EQ((std::vector<float>{l, b, r2, b, r2, t, l, t}), PolygonXY()) << scale;
  }
  m_df.ClearCalls();
  CDrawFun3DDevice vector(&m_df, IDraw3DDevice::kVectorDevice, 100, 100);
  VKIDrawUtil::DrawShadow(&vector, r, 0.0f, 1.0, false);
  EXPECT_TRUE(m_df.Calls().empty());
}

TEST_F(VKIDrawUtilTest, CalloutBoxPointsItsWedgeAtTheAnchor) {
  CDrawFun3DDevice screen(&m_df, IDraw3DDevice::kScreenDevice, 100, 100);
  const RECT box{10, 50, 40, 20};  // y up: top 50, bottom 20
  // The anchor (20, 30) lies inside the box, so no wedge is drawn and the outline keeps its four
  // corners.
  VKIDrawUtil::DrawCalloutBox(&m_df, POINT{20, 30}, box, 0.0f, 0xFFFFFF, 0, 1, nullptr, 1, &screen,
                              nullptr);
  auto polygons = m_df.CallsOf(vgl_Op::Polygon);
  ASSERT_EQ(2u, polygons.size());
  EXPECT_EQ(4, polygons[0]->i[1]);
  m_df.ClearCalls();
  // The anchor (60, 30) lies right of the box. The outline then goes from the anchor round the
  // corners and back, so two wedge sides take the place of the right edge.
  VKIDrawUtil::DrawCalloutBox(&m_df, POINT{60, 30}, box, 0.0f, 0xFFFFFF, 0, 1, nullptr, 1, &screen,
                              nullptr);
  polygons = m_df.CallsOf(vgl_Op::Polygon);
  ASSERT_EQ(2u, polygons.size());
  // anchor, c1 (right, top), c0, c3, c2.
  const std::vector<float> xy(polygons[0]->f.begin(), polygons[0]->f.end());
  EXPECT_EQ((std::vector<float>{60, 30, 0, 40, 50, 0, 10, 50, 0, 10, 20, 0, 40, 20, 0}), xy);
}

TEST_F(VKIDrawUtilTest, HighlightWidensWithoutRenderAttributeByTwo) {
  LineRenderAttribute line;
  // The start width of 3 grows to 5. Without a render attribute the highlight colour, blue as a
  // COLORREF, is taken unmixed.
  line.SetWidth(3);
  VKIDrawUtil::AdjustLineAttributeForHighlight(line, nullptr, 0.0f, true, true);
  EXPECT_EQ(5u, line.GetWidth());
  EXPECT_EQ(0x00FF0000u, line.GetColor());  // no render attribute: no blend
  VKIDrawUtil::AdjustLineAttributeForHighlight(line, nullptr, 1.5f, false, false);
  EXPECT_TRUE(diag::AssertSink::Has("origLineTrans <= 1.0f"));
}

TEST_F(VKIDrawUtilTest, HighlightFontOnlyChangesWhenHighlighted) {
  LOGFONTA in{};
  in.lfWeight = 400;
  // out starts zeroed, so a weight of 400 after the first call proves that the input font is
  // copied even without a highlight.
  LOGFONTA out{};
  VKIDrawUtil::MakeHighlightFont(out, in, false, true, true);
  EXPECT_EQ(0, out.lfUnderline);
  EXPECT_EQ(400, out.lfWeight);
  VKIDrawUtil::MakeHighlightFont(out, in, true, true, true);
  EXPECT_EQ(1, out.lfUnderline);
  EXPECT_EQ(900, out.lfWeight);
}

TEST_F(VKIDrawUtilTest, DepthOffsetFollowsTheDevicePixelSize) {
  // The second recorder is built with 2 where m_df has its default. The device around it gets
  // -0.5, the one around m_df exactly 0.
  vgl_RecordDrawFun printer(2);
  CDrawFun3DDevice screen(&m_df, IDraw3DDevice::kScreenDevice, 100, 100);
  CDrawFun3DDevice paper(&printer, IDraw3DDevice::kPrinterDevice, 100, 100);
  EXPECT_EQ(0.0, VKIDrawUtil::GetDrawFunDepthOffset(&screen));
  EXPECT_EQ(-0.5, VKIDrawUtil::GetDrawFunDepthOffset(&paper));
}

}  // namespace
