#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/geom/CMatrix3x3.h"
#include "kxcore/geom/TwoCirclesIntersect.h"
#include "kxcore/geom/coordinate_transf.h"
#include "support/ProcessStateTest.h"

namespace {

constexpr double kPi = std::numbers::pi;

using GeomFrame = ProcessStateTest;

TEST_F(GeomFrame, OrthonormalFrameFromDirectionAndNormal) {
  // An arrow direction in the plot plane and the plot's normal.
  const CUnitVector3D_T<double> dir(CVec3D_T<double>(3.0, 4.0, 0.0));
  const CUnitVector3D_T<double> normal(0.0, 0.0, 1.0);
  const coordinate_transf frame(CPos3D_T<double>(1, 2, 3), dir, normal);
  const CMatrix3x3& m = frame.GetMatrix();
  EXPECT_NEAR(m.Element(0, 0), 0.6, 1e-15);
  EXPECT_NEAR(m.Element(0, 1), 0.8, 1e-15);
  EXPECT_NEAR(m.Element(0, 2), 0.0, 1e-15);
  // y = z x x, z = x x y: right-handed and orthonormal.
  EXPECT_NEAR(m.Element(1, 0), -0.8, 1e-15);
  EXPECT_NEAR(m.Element(1, 1), 0.6, 1e-15);
  EXPECT_NEAR(m.Element(2, 2), 1.0, 1e-15);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.Row(r).Dot(m.Row(c)), r == c ? 1.0 : 0.0, 1e-15);
  // Local and global coordinates convert both ways.
  const CPos3D_T<double> p(4, 6, 3);  // origin + 5 along the direction
  const CPos3D_T<double> local = frame.ToLocal(p);
  EXPECT_NEAR(local.x, 5.0, 1e-14);
  EXPECT_NEAR(local.y, 0.0, 1e-14);
  const CPos3D_T<double> back = frame.ToGlobal(local);
  EXPECT_NEAR(back.x, 4.0, 1e-14);
  EXPECT_NEAR(back.y, 6.0, 1e-14);
}

TEST_F(GeomFrame, NormalNotPerpendicularIsMadePerpendicular) {
  const coordinate_transf frame(CPos3D_T<double>(), CUnitVector3D_T<double>(1, 0, 0),
                                CUnitVector3D_T<double>(1, 0, 1));
  EXPECT_NEAR(frame.GetZAxis().x, 0.0, 1e-15);
  EXPECT_NEAR(frame.GetZAxis().z, 1.0, 1e-15);
}

TEST_F(GeomFrame, DegenerateAxesStillGiveAFrame) {
  // Parallel axes and a zero direction are reported; the frame stays orthonormal.
  for (const auto& z :
       {CUnitVector3D_T<double>(2, 0, 0), CUnitVector3D_T<double>(CVec3D_T<double>())}) {
    const coordinate_transf frame(CPos3D_T<double>(), CUnitVector3D_T<double>(1, 0, 0), z);
    const CMatrix3x3& m = frame.GetMatrix();
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(m.Row(r).Length(), 1.0, 1e-15);
    EXPECT_NEAR(m.Row(0).Dot(m.Row(1)), 0.0, 1e-15);
    EXPECT_NEAR(m.Row(1).Dot(m.Row(2)), 0.0, 1e-15);
  }
  EXPECT_FALSE(CUnitVector3D_T<double>(0, 0, 0).IsValid());
  CMatrix3x3 m;
  EXPECT_EQ(m.Element(3, 0), 0.0);  // out of range: reported, 0
  EXPECT_TRUE(diag::AssertSink::Has("xAxis.IsValid() && zAxis.IsValid() && y.Length() > 1e-12"));
  EXPECT_TRUE(diag::AssertSink::Has("InRange(row, col)"));
}

// A point on circle 1 at angle a lies inside disc 2.
bool Inside(double x1, double y1, double r1, double x2, double y2, double r2, double a) {
  return std::hypot(x1 + r1 * std::cos(a) - x2, y1 + r1 * std::sin(a) - y2) <= r2 + 1e-9;
}

TEST(GeomTwoCircles, ArcInsideTheOtherDisc) {
  double a1 = 0, a2 = 0;
  ASSERT_TRUE(core::TwoCirclesIntersect(0, 0, 1, 1, 0, 1, a1, a2));
  EXPECT_NEAR(a1, -kPi / 3, 1e-12);
  EXPECT_NEAR(a2, kPi / 3, 1e-12);
  // Generic placement: the returned arc is inside, its continuation is outside.
  ASSERT_TRUE(core::TwoCirclesIntersect(2, -1, 1.5, 0.5, 0.7, 2.0, a1, a2));
  EXPECT_LE(a1, a2);
  for (int k = 0; k <= 10; ++k)
    EXPECT_TRUE(Inside(2, -1, 1.5, 0.5, 0.7, 2.0, a1 + (a2 - a1) * k / 10));
  EXPECT_FALSE(Inside(2, -1, 1.5, 0.5, 0.7, 2.0, a2 + 0.05));
  EXPECT_FALSE(Inside(2, -1, 1.5, 0.5, 0.7, 2.0, a1 - 0.05));
}

TEST(GeomTwoCircles, WhollyInsideApartAndDegenerate) {
  double a1 = 7, a2 = 7;
  ASSERT_TRUE(core::TwoCirclesIntersect(0.2, 0, 0.5, 0, 0, 1, a1, a2));
  EXPECT_EQ(a1, 0.0);
  EXPECT_DOUBLE_EQ(a2, 2 * kPi);
  EXPECT_FALSE(core::TwoCirclesIntersect(5, 0, 1, 0, 0, 1, a1, a2));    // apart
  EXPECT_FALSE(core::TwoCirclesIntersect(2, 0, 1, 0, 0, 1, a1, a2));    // touching outside
  EXPECT_FALSE(core::TwoCirclesIntersect(0, 0, 5, 0.5, 0, 1, a1, a2));  // disc 2 inside circle 1
  EXPECT_FALSE(core::TwoCirclesIntersect(0, 0, 0, 0, 0, 1, a1, a2));
  EXPECT_FALSE(core::TwoCirclesIntersect(0, 0, 1, 0, 0, std::nan(""), a1, a2));
}

}  // namespace
