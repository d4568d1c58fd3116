// Move and resize hits of rectangles: the zones of a point, the handle of each zone, which
// hits a rectangle gives for which permissions and handle sets, and the hits themselves.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "probes/CProbeMarkerHit.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/ProbeHitUtil.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

using RectHitTest = ProcessStateTest;

// The tests only compare its address, so neither method has to do anything; GetRect leaves its
// outputs untouched.
class NoManipulator : public IRectDrawingManipulator {
 public:
  void GetRect(RECT&, RectPositionConstraints&, RectSizeConstraints&, IDraw3DDevice*,
               IPlotRefreshContext*) override {}
  void SetRect(IPlotRefreshContext*, IDraw3DDevice*, const RECT&, bool, bool) override {}
};

// Names the Visit overload a hit chose.
class WhichVisit : public IPlotProbeHitVisitor {
 public:
  void Visit(BaseProbeReflectionHit&) override { m_name = "reflection"; }
  void Visit(BaseProbeDraggableHit&) override { m_name = "draggable"; }
  void Visit(CProbeTableScrollBarHit&) override { m_name = "scroll bar"; }
  void Visit(CProbeMarkerHit&) override { m_name = "marker"; }
  void Visit(CProbeCellHit&) override { m_name = "cell"; }
  void Visit(CProbeColumnHeaderHit&) override { m_name = "column header"; }
  void Visit(CProbeGridLineHit&) override { m_name = "grid line"; }
  void Visit(CProbeLegendMarkerHit&) override { m_name = "legend marker"; }
  void Visit(ProbeLegendCurveHit&) override { m_name = "legend curve"; }
  void Visit(ProbeRepositionHit&) override { m_name = "reposition"; }
  void Visit(ProbeDrawingHit&) override { m_name = "drawing"; }
  void Visit(ProbeResizeHit&) override { m_name = "resize"; }
  void Visit(ProbeVertexHit&) override { m_name = "vertex"; }
  void Visit(ProbeHeaderHit&) override { m_name = "header"; }
  void Visit(ProbeXMarkerHit&) override { m_name = "x-marker"; }
  void Visit(ProbeCurveHit&) override { m_name = "curve"; }
  void VisitOther(IPlotProbeHit&) override { m_name = "other"; }
  // Stays empty if Accept calls no overload, which then matches none of the expected names.
  std::string m_name;
};

// Each call uses a fresh visitor, so a name left by an earlier hit can't pass for this one's.
std::string VisitOf(IPlotProbeHit& hit) {
  WhichVisit visitor;
  hit.Accept(visitor);
  return visitor.m_name;
}

// Left and top differ, so mixing up the axes changes the zones. Right 110 and bottom 120 are the
// first coordinates outside.
constexpr RECT kRect{10, 20, 110, 120};
constexpr int kThickness = 5;

// Zones count 0 outside, 1 the left or top band, 2 the middle, 3 the right or bottom band. Across,
// 10 to 15 is zone 1, 16 to 105 zone 2 and 106 to 109 zone 3: the near band includes the pixel at
// distance 5, the far one does not. A point outside on one axis gets 0 on both, as (9, 50) does
// although its y is in the middle.
TEST_F(RectHitTest, ZonesSplitTheRectangleIntoBandsAndItsRightAndBottomEdgesAreOutside) {
  struct Case {
    POINT p;
    int vertical, horizontal;
  };
  const Case cases[] = {
      {{9, 50}, 0, 0},   {{110, 50}, 0, 0}, {{50, 120}, 0, 0},  {{10, 20}, 1, 1},
      {{15, 25}, 1, 1},  {{16, 26}, 2, 2},  {{105, 115}, 2, 2}, {{106, 116}, 3, 3},
      {{109, 50}, 2, 3}, {{50, 119}, 3, 2},
  };
  for (const Case& c : cases) {
    // -1 is no zone, so an output that is never written shows up.
    int v = -1, h = -1;
    ProbeHitUtil::GetRectZones(kRect, kThickness, c.p, v, h);
    EXPECT_EQ(v, c.vertical) << c.p.x << "," << c.p.y;
    EXPECT_EQ(h, c.horizontal) << c.p.x << "," << c.p.y;
  }
}

// Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the edges clockwise from the
// top. For example (108, 22) is in the right and top bands and gives corner 1, while (108, 50) is
// in the right band only and gives edge 5.
TEST_F(RectHitTest, EachBandGivesItsResizeHandleAndTheMiddleAMove) {
  NoManipulator manipulator;
  struct Case {
    POINT p;
    int handle;  // -1: a move
  };
  const Case cases[] = {{{12, 22}, 0},  {{108, 22}, 1}, {{108, 118}, 2},
                        {{12, 118}, 3}, {{50, 22}, 4},  {{108, 50}, 5},
                        {{50, 118}, 6}, {{12, 50}, 7},  {{50, 50}, -1}};
  for (const Case& c : cases) {
    std::unique_ptr<IPlotProbeHit> hit = ProbeHitUtil::CreateRectHit(
        &manipulator, nullptr, kRect, kThickness, c.p, true, true, true, false);
    ASSERT_NE(hit, nullptr) << c.p.x << "," << c.p.y;
    if (c.handle < 0) {
      auto* move = dynamic_cast<ProbeRepositionHit*>(hit.get());
      ASSERT_NE(move, nullptr);
      EXPECT_TRUE(move->IsHoverCursor());
      EXPECT_FALSE(move->IsMovable());
      EXPECT_FALSE(move->IsColumnHeader());
      EXPECT_EQ(move->GetManipulator(), &manipulator);
    } else {
      auto* resize = dynamic_cast<ProbeResizeHit*>(hit.get());
      ASSERT_NE(resize, nullptr) << c.p.x << "," << c.p.y;
      EXPECT_EQ(resize->GetHandle(), c.handle);
      EXPECT_EQ(resize->GetManipulator(), &manipulator);
    }
  }
  // Ordinary hits must not report an assertion on the way.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(RectHitTest, PermissionsAndHandleSetsDecideWhatIsHit) {
  NoManipulator m;
  // By the bands of kRect, x = 12 lies in the left one and x = 108 in the right one; y = 50 is in
  // the middle, so these two points can only meet edge handles 7 and 5.
  const POINT middle{50, 50}, left{12, 50}, right{108, 50}, outside{200, 50};
  // The middle without moves is no resize handle.
  EXPECT_EQ(ProbeHitUtil::CreateRectHit(&m, nullptr, kRect, kThickness, middle, true, false, false,
                                        false),
            nullptr);
  // Without resizing the bands give nothing, and outside nothing is hit.
  EXPECT_EQ(
      ProbeHitUtil::CreateRectHit(&m, nullptr, kRect, kThickness, left, false, false, true, true),
      nullptr);
  EXPECT_EQ(
      ProbeHitUtil::CreateRectHit(&m, nullptr, kRect, kThickness, outside, true, true, true, true),
      nullptr);
  // A table docked at the right is resized only at its left edge, and the other way round.
  std::set<int> handles;
  ProbeHitUtil::GetResizeHandles(2, handles);
  EXPECT_EQ(handles, std::set<int>{5});
  // The set still holds 5 from the call before; expecting exactly {7} shows that the function
  // replaces the contents instead of adding to them.
  ProbeHitUtil::GetResizeHandles(1, handles);
  EXPECT_EQ(handles, std::set<int>{7});
  // This overload takes the set in place of the resize flags. With {7} the left band answers and
  // the right one, a band just the same, does not.
  EXPECT_NE(ProbeHitUtil::CreateRectHit(&m, nullptr, kRect, kThickness, left, handles, false, false,
                                        false),
            nullptr);
  EXPECT_EQ(ProbeHitUtil::CreateRectHit(&m, nullptr, kRect, kThickness, right, handles, false,
                                        false, false),
            nullptr);
  ProbeHitUtil::GetResizeHandles(0, handles);
  EXPECT_EQ(handles, ProbeHitUtil::GetAllHandles());
  EXPECT_EQ(handles.size(), 8u);
}

TEST_F(RectHitTest, AMissingManipulatorIsReported) {
  // The point is in the middle and every flag is on, which gives a move in the tests above, so the
  // null result here is due to the manipulator alone.
  EXPECT_EQ(ProbeHitUtil::CreateRectHit(nullptr, nullptr, kRect, kThickness, POINT{50, 50}, true,
                                        true, true, true),
            nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("pManip"));
}

// An item shown smaller than its handles (in a window of a few pixels) has no handle: all of it
// is its middle, a move where moves are allowed, and nothing else.
TEST_F(RectHitTest, ARectangleTooSmallForItsHandlesIsAllMiddle) {
  NoManipulator m;
  const struct {
    RECT rect;
    POINT p;
  } cases[] = {{RECT{0, 0, 10, 100}, POINT{1, 1}},
               {RECT{0, 0, 10, 100}, POINT{5, 50}},
               {RECT{0, 0, 100, 10}, POINT{98, 9}},
               {RECT{0, 0, 1, 1}, POINT{0, 0}}};
  // One short side is enough: at width 10 two bands of 5 leave no middle, and the height of 100
  // doesn't help. By the usual bands (1, 1) would be the top left corner and (98, 9) the bottom
  // right one.
  for (const auto& c : cases) {
    std::unique_ptr<IPlotProbeHit> hit =
        ProbeHitUtil::CreateRectHit(&m, nullptr, c.rect, 5, c.p, true, true, true, true);
    EXPECT_NE(dynamic_cast<ProbeRepositionHit*>(hit.get()), nullptr) << c.p.x << "," << c.p.y;
    // Only the move flag is off here. The point must not fall back to a resize handle although
    // resizing is allowed.
    EXPECT_EQ(ProbeHitUtil::CreateRectHit(&m, nullptr, c.rect, 5, c.p, true, true, false, true),
              nullptr);
  }
  EXPECT_EQ(ProbeHitUtil::CreateRectHit(&m, nullptr, RECT{0, 0, 10, 100}, 5, POINT{20, 50}, true,
                                        true, true, true),
            nullptr)
      << "outside the rectangle nothing is hit";
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(RectHitTest, HitsVisitTheirOwnOverloadCloneTheirDataAndHaveNoTooltip) {
  NoManipulator m;
  // The flags are hover cursor first, then the two that IsMovable and IsColumnHeader read back;
  // they are the reverse of what CreateRectHit gave above, so a clone that fell back to those
  // values would be noticed.
  ProbeRepositionHit move(&m, nullptr, false, true, true);
  ProbeResizeHit resize(&m, nullptr, 6);
  CProbeMarkerHit marker(nullptr, nullptr);
  EXPECT_EQ(VisitOf(move), "reposition");
  EXPECT_EQ(VisitOf(resize), "resize");
  EXPECT_EQ(VisitOf(marker), "marker");

  auto moveCopy = move.Clone();
  auto* copied = dynamic_cast<ProbeRepositionHit*>(moveCopy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsMovable());
  EXPECT_TRUE(copied->IsColumnHeader());
  EXPECT_FALSE(copied->IsHoverCursor());
  // The clone shares the manipulator pointer instead of copying the object behind it, so the
  // manipulator has to outlive both hits.
  EXPECT_EQ(copied->GetManipulator(), &m);
  auto resizeCopy = resize.Clone();
  // The cast to a reference throws if the clone has lost its type, which fails the test without a
  // separate null check.
  EXPECT_EQ(dynamic_cast<ProbeResizeHit&>(*resizeCopy).GetHandle(), 6);

  // The move and resize hits leave the caller's lines alone; the marker hit empties them.
  std::vector<AString> lines{L"kept"};
  // The order matters: the marker hit comes last because it empties the lines whose survival is
  // checked first.
  EXPECT_FALSE(move.GetTooltip(lines));
  EXPECT_FALSE(resize.GetTooltip(lines));
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(marker.GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
}

// Logical units are a tenth of a pixel across and a twentieth down.
class TenthsMapper : public SampleViewContext {
 public:
  TenthsMapper() : SampleViewContext(1) {}
  // The two axes use different divisors so that a swap shows: 5000 gives 500 across but would give
  // 250 down.
  void LogicalToScreenX(const IDraw3DDevice*, int& x) const override { x /= 10; }
  void LogicalToScreenY(const IDraw3DDevice*, int& y) const override { y /= 20; }
};

TEST_F(RectHitTest, ConstraintsRefuseNonPositiveLimitsAndNegativeMarginsAndConvertToPixels) {
  RectSizeConstraints size;
  EXPECT_FALSE(size.HasAnyConstraint());
  // A refused limit is reported and not stored, so the object still counts as unconstrained
  // afterwards.
  size.SetMaxX(0, true);
  size.SetMinY(-5, false);
  EXPECT_TRUE(diag::AssertSink::Has("maxX > 0"));
  EXPECT_TRUE(diag::AssertSink::Has("minY > 0"));
  EXPECT_FALSE(size.HasAnyConstraint());
  // The second argument says whether the limit is in logical units. ToPixels divides 5000 by 10
  // and 2500 by 20, but leaves the minimum of 30, given in pixels, alone.
  size.SetMaxX(5000, true);
  size.SetMaxY(2500, true);
  size.SetMinX(30, false);
  size.ToPixels(TenthsMapper(), nullptr);
  int value = 0;
  EXPECT_TRUE(size.GetMaxX(value));
  EXPECT_EQ(value, 500);
  EXPECT_TRUE(size.GetMaxY(value));
  EXPECT_EQ(value, 125);
  EXPECT_TRUE(size.GetMinX(value));
  EXPECT_EQ(value, 30);  // already pixels
  // The conversion also clears the logical flag; left set, it would mark a pixel value as still to
  // be converted.
  EXPECT_FALSE(size.IsMaxWidthConstraintLogical());
  size.ClearAll();
  EXPECT_FALSE(size.GetMaxX(value));
  // A missing limit returns false yet still writes 10000 to the output, so callers must go by the
  // result and not by the value.
  EXPECT_EQ(value, 10000);
  EXPECT_TRUE(size.IsMaxWidthConstraintLogical());

  // The margins come in the order top, bottom, left, right, so -1 is the top and -2 the left one.
  RectPositionConstraints negative(true, -1, 0, -2, 0);
  EXPECT_TRUE(diag::AssertSink::Has("minVisibleTop >= 0"));
  EXPECT_TRUE(diag::AssertSink::Has("minVisibleLeft >= 0"));
  RectPositionConstraints position(true, 200, 400, 100, 300);
  // Added before the conversion, the 100 is in logical units: 10 pixels across but only 5 down. So
  // top is (200 + 100) / 20 = 15 and left (100 + 100) / 10 = 20.
  position.AddToAll(100);
  position.ToPixels(TenthsMapper(), nullptr);
  EXPECT_FALSE(position.m_logical);
  EXPECT_EQ(position.m_minVisibleTop, 15);
  EXPECT_EQ(position.m_minVisibleBottom, 25);
  EXPECT_EQ(position.m_minVisibleLeft, 20);
  EXPECT_EQ(position.m_minVisibleRight, 40);
  // m_logical is false by now, which makes a second call harmless; dividing again would turn left
  // from 20 into 2.
  position.ToPixels(TenthsMapper(), nullptr);  // pixels stay pixels
  EXPECT_EQ(position.m_minVisibleLeft, 20);
}

}  // namespace
