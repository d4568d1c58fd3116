// Curve symbols: the values without a shape, solid and hollow conversions, scaled geometries and
// the fill-then-outline order, and the segment marker.
#include <gtest/gtest.h>

#include <vector>

#include "engine/PlotAttributeUtil.h"
#include "engine/SymbolDrawUtil.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "support/ProcessStateTest.h"

namespace {

// Draws into a recorder instead of a screen, so tests can read back the calls and their order. The
// recorder is declared before the device because the device is built with its address.
class SymbolDrawUtilTest : public ProcessStateTest {
 protected:
  // The pixel offsets (x, y pairs) of a device-offset call.
  static std::vector<int> Offsets(const vgl_DrawCall& call) {
    // The call stores the point count at index 1 and then three integers per point from index 2.
    // Point 1 therefore has x at 5 and y at 6; the third value of each point is skipped.
    std::vector<int> xy;
    for (int k = 0; k < call.i[1]; ++k) {
      xy.push_back(call.i[static_cast<std::size_t>(2 + 3 * k)]);
      xy.push_back(call.i[static_cast<std::size_t>(3 + 3 * k)]);
    }
    return xy;
  }
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 100, 100};
  SymbolDrawUtil& m_symbols = SymbolDrawUtil::Instance();
};

TEST_F(SymbolDrawUtilTest, ValuesWithoutShapeDrawNothing) {
  for (int v : {0, 9, 18}) {
    EXPECT_FALSE(
        m_symbols.DrawSymbol(&m_device, &m_df, 0, 0, 0, static_cast<ECurveSymbol>(v), 0, 0, 1.0))
        << v;
  }
  // An empty record means that not even a mode or colour call was made before the symbol was
  // turned down.
  EXPECT_TRUE(m_df.Calls().empty());
}

TEST_F(SymbolDrawUtilTest, SolidAndHollowFormsConvert) {
  EXPECT_EQ(SYMBOL_VERTICAL_UP_TRIANGLE,
            PlotAttributeUtil::ToSolidSymbol(SYMBOL_HOLLOW_VERTICAL_UP_TRIANGLE));
  EXPECT_EQ(SYMBOL_HOLLOW_VERTICAL_UP_TRIANGLE,
            PlotAttributeUtil::ToHollowSymbol(SYMBOL_VERTICAL_UP_TRIANGLE));
  // The separator lies between the two groups and has no counterpart in either, so both
  // conversions fall back to SYMBOL_NONE.
  EXPECT_EQ(SYMBOL_NONE, PlotAttributeUtil::ToSolidSymbol(SYMBOL_SOLID_HOLLOW_SEP));
  EXPECT_EQ(SYMBOL_NONE, PlotAttributeUtil::ToHollowSymbol(SYMBOL_SOLID_HOLLOW_SEP));
}

// The box at 2.0 scales without a remainder, from 3 to 6. The triangle at 1.5 shows the rounding:
// a y of -5 becomes -7.5 and must give -8, where truncation would give -7.
TEST_F(SymbolDrawUtilTest, ScaledShapesRoundAwayFromZero) {
  ASSERT_TRUE(m_symbols.DrawSymbol(&m_device, &m_df, 0, 0, 0, SYMBOL_HOLLOW_BOX, 0, 0, 2.0));
  auto calls = m_df.CallsOf(vgl_Op::PolygonDC);
  ASSERT_EQ(1u, calls.size());  // hollow: outlined only
  EXPECT_EQ((std::vector<int>{-6, -6, 6, -6, 6, 6, -6, 6}), Offsets(*calls.front()));
  // Drops the box's calls, so the count of two polygons belongs to the triangle alone.
  m_df.ClearCalls();
  ASSERT_TRUE(
      m_symbols.DrawSymbol(&m_device, &m_df, 0, 0, 0, SYMBOL_VERTICAL_UP_TRIANGLE, 0, 0, 1.5));
  calls = m_df.CallsOf(vgl_Op::PolygonDC);
  ASSERT_EQ(2u, calls.size());  // solid: filled, then outlined
  EXPECT_EQ((std::vector<int>{-6, -8, 6, -8, 0, 9}), Offsets(*calls.front()));
}

TEST_F(SymbolDrawUtilTest, SolidSymbolIsFilledBeforeItIsOutlined) {
  ASSERT_TRUE(m_symbols.DrawSymbol(&m_device, &m_df, 1, 2, 3, SYMBOL_BOX, 0x0000FF, 4.0f, 1.0));
  // Polygon modes and drawn polygons go into one list, with -1 standing for a polygon. The
  // expected start 0, -1, 1, -1 thus reads as fill mode, polygon, outline mode, polygon.
  std::vector<int> modes;
  for (const vgl_DrawCall& c : m_df.Calls()) {
    if (c.op == vgl_Op::SetMode && c.i[0] == vgl_DrawFun::kModePolygon) modes.push_back(c.i[1]);
    if (c.op == vgl_Op::PolygonDC) {
      modes.push_back(-1);
      // The symbol sits at y = 2 and the offset is 4, so both polygons must be placed at 6.
      EXPECT_FLOAT_EQ(6.0f, c.f[1]);  // y plus the offset
    }
  }
  EXPECT_EQ((std::vector<int>{0, -1, 1, -1}), std::vector<int>(modes.begin(), modes.begin() + 4));
}

// The integer outline is not symmetric: it reaches 5 on one side and -4 on the other. Scaled sizes
// that start from this circle inherit the difference.
TEST_F(SymbolDrawUtilTest, CircleSpansMinusFourToFive) {
  const SymbolGeometry* circle = m_symbols.GetGeometry(SYMBOL_CIRCLE);
  ASSERT_NE(nullptr, circle);
  int n = 0;
  const int(*points)[3] = circle->GetPoints(n);
  ASSERT_EQ(359, n);
  int lo = 0;
  int hi = 0;
  for (int k = 0; k < n; ++k) {
    lo = std::min({lo, points[k][0], points[k][1]});
    hi = std::max({hi, points[k][0], points[k][1]});
  }
  EXPECT_EQ(-4, lo);
  EXPECT_EQ(5, hi);
}

TEST_F(SymbolDrawUtilTest, CircleWithCrossIsAHalfCircleAndTwoLines) {
  // Scale 1.0 already means half size for this marker. The circle's 5 becomes 2.5 and rounds to 3,
  // while the cross reaches only 2, with the horizontal line drawn first.
  m_symbols.DrawCircleWithCross(&m_device, &m_df, 0, 0, 0, 0, 1.0);
  auto polygons = m_df.CallsOf(vgl_Op::PolygonDC);
  ASSERT_EQ(1u, polygons.size());  // the hollow circle
  std::vector<int> circle = Offsets(*polygons.front());
  EXPECT_EQ(3, *std::max_element(circle.begin(), circle.end()));  // 5 at half size
  auto lines = m_df.CallsOf(vgl_Op::PolyLineDC);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ((std::vector<int>{-2, 0, 2, 0}), Offsets(*lines[0]));
  EXPECT_EQ((std::vector<int>{0, 2, 0, -2}), Offsets(*lines[1]));
}

}  // namespace
