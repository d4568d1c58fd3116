/*
 * Pins down the integer and rectangle arithmetic of the Win32 helpers by comparing results with
 * worked values. The cases concentrate on the borders: halves and overflow in MulDiv, the excluded
 * edges in PtInRect, and empty, inverted or merely touching rectangles in the others.
 */
#include <gtest/gtest.h>

#include <climits>

#include "win32/WinRect.h"

namespace {

struct MulDivCase {
  int a, b, c, expected;
};

TEST(MulDiv, MatchesWindowsRoundingOverflowAndZeroDivisor) {
  // The result is a*b/c rounded to nearest with halves away from zero: 8*96/72 = 10.67 gives 11,
  // and -1*1/2 = -0.5 gives -1. A zero divisor or an unrepresentable result also gives -1, so that
  // value alone doesn't prove failure. The product needs more than 32 bits: 65536*65536 is 2^32,
  // yet dividing by 65536 fits again.
  const MulDivCase cases[] = {
      {10, 10, 3, 33},
      {5, 1, 3, 2},
      {4, 1, 3, 1},
      {-5, 1, 3, -2},
      {1, 1, 2, 1},
      {-1, 1, 2, -1},
      {1, -1, 2, -1},
      {-1, -1, 2, 1},
      {3, 1, -2, -2},
      {3, 1, 2, 2},
      {-3, -1, -2, -2},
      {0, 5, 7, 0},
      {12, 96, 72, 16},
      {7, 96, 72, 9},
      {8, 96, 72, 11},
      {9, 96, 72, 12},
      {1, 1, 0, -1},
      {0, 0, 0, -1},
      {INT_MAX, 2, 1, -1},
      {INT_MIN, 1, -1, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MAX, 2, 2, INT_MAX},
      {65536, 65536, 65536, 65536},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected)
        << "MulDiv(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(PtInRect, ExcludesRightAndBottomEdges) {
  const RECT r{0, 0, 10, 20};
  struct {
    long x, y;
    bool in;
  } cases[] = {{0, 0, true},   {9, 19, true},   {10, 5, false}, {5, 20, false}, {-1, 5, false},
               {5, -1, false}, {10, 20, false}, {0, 19, true},  {9, 0, true}};
  for (const auto& c : cases) {
    POINT p{c.x, c.y};
    EXPECT_EQ(PtInRect(&r, p) != 0, c.in) << c.x << "," << c.y;
  }
  const RECT empty{5, 5, 5, 5};
  EXPECT_FALSE(PtInRect(&empty, POINT{5, 5}));
  // No x satisfies 10 <= x < 0, so an inverted rectangle contains nothing; it is not normalised
  // first.
  const RECT inverted{10, 10, 0, 0};
  EXPECT_FALSE(PtInRect(&inverted, POINT{5, 5}));
  EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}

TEST(RectFunctions, IntersectInflateAndEmptiness) {
  RECT out{1, 2, 3, 4};
  const RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, far{30, 30, 40, 40}, touching{10, 0, 20, 10};
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  // The overlap takes the larger left, max(0, 5), and the smaller bottom, min(10, 20).
  EXPECT_EQ(out.left, 5);
  EXPECT_EQ(out.bottom, 10);
  // Disjoint or edge-touching rectangles give an all-zero result and FALSE.
  EXPECT_FALSE(IntersectRect(&out, &a, &far));
  EXPECT_TRUE(out.left == 0 && out.top == 0 && out.right == 0 && out.bottom == 0);
  EXPECT_FALSE(IntersectRect(&out, &a, &touching));

  RECT r{10, 10, 20, 20};
  // A positive amount moves both edges outward and a negative one inward, so the width grows by 4
  // and the height shrinks by 6.
  InflateRect(&r, 2, -3);
  EXPECT_EQ(r.left, 8);
  EXPECT_EQ(r.right, 22);
  EXPECT_EQ(r.top, 13);
  EXPECT_EQ(r.bottom, 17);
  InflateRect(&r, 0, -3);  // collapses vertically
  EXPECT_TRUE(IsRectEmpty(&r));
  // One zero dimension is enough to be empty, even with a width of 10.
  const RECT line{0, 0, 10, 0};
  EXPECT_TRUE(IsRectEmpty(&line));
  EXPECT_FALSE(IsRectEmpty(&a));

  RECT u;
  const RECT e{0, 0, 0, 0};
  EXPECT_TRUE(UnionRect(&u, &e, &b));  // empty rectangles take no part
  EXPECT_EQ(u.left, 5);
  // The union is the bounding box, so it also covers the gap between 10 and 30.
  EXPECT_TRUE(UnionRect(&u, &a, &far));
  EXPECT_EQ(u.right, 40);
  EXPECT_EQ(u.left, 0);
}

}  // namespace
