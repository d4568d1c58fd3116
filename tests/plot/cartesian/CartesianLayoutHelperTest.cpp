/*
 * Checks how the parts of a rectangular plot are placed in a given room, how stacked groups are
 * brought to common edges, and how tick spacing is chosen for the visible window. Fake axes,
 * x-marker boxes and scrollers report fixed sizes, so the expected rectangles can be worked out by
 * hand. The placing tests collect them in a GroupDrawings, run LayoutCartesian and inspect the
 * CartesianLayoutData it fills. The tick tests add a plot document and a view with a camera, whose
 * normalized window the fake axis values turn into SI values. Drawings are passed as raw pointers,
 * so the fakes must outlive the layout call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

namespace Layout = CartesianLayoutHelper;
using TickLayout = CartesianLayoutData::TickLayout;

// The tests look both texts up in the debug log with their spacing and line breaks, so rewording a
// message in the layout code has to be matched here.
constexpr const wchar_t* kNoXAxisText =
    L"[Bug]. CartesianLayoutHelper::LayoutCartesian Cannot layout XScroll or XMarkers\n"
    L"       When there is no X axis. Aborting layout \n";
constexpr const wchar_t* kNullControllerText =
    L"[Bug] CartesianLayoutHelper::LayoutTickSpacing Unexpected null render controller. "
    L"Returning midway!!\n";

// An axis that measures as told, of a group with the given axis values and document.
class FakeAxis : public ICartesianAxisLayoutDrawing {
 public:
  // With the defaults an axis asks for its strip and nothing more: FakeAxis(AXIS_X, 300) claims
  // 300 under the plot and no room at its sides.
  FakeAxis(CartesianAxisType type, int size, int labelWidth = 0, int overhang = 0)
      : m_type(type), m_size(size), m_labelWidth(labelWidth), m_overhang(overhang) {}
  CartesianAxisType GetAxisType() const override { return m_type; }
  // Device and context are ignored, which lets the tests pass a null device. The overhang is the
  // room wanted past the axis's ends: 700 on X pushes the plot's left and right edges inwards, 200
  // on a Y axis asks for 200 above the plot.
  bool GetRequiredLayoutSize(IDraw3DDevice*, const IPlotRefreshContext&, int& size, int& labelWidth,
                             int& overhang) override {
    size = m_size;
    labelWidth = m_labelWidth;
    overhang = m_overhang;
    return false;
  }
  // Stays null in the placing tests; the tick fixture assigns both the values and the document.
  const ICartesianAxisValueService* GetAxisValueService() const override { return m_values; }
  IPlotDoc* GetPlotDoc() const override { return m_doc; }

  // Public because SetY picks the slot by type and the tick tests swap the document between calls.
  CartesianAxisType m_type;
  int m_size, m_labelWidth, m_overhang;
  const ICartesianAxisValueService* m_values = nullptr;
  IPlotDoc* m_doc = nullptr;
};

class FakeXMarker : public ICartesianXMarkerLayoutDrawing {
 public:
  // The layout files the box's top and height under this id, so markers used together need
  // different ids.
  FakeXMarker(long id, int height) : m_id(id), m_height(height) {}
  long GetDrawingID() const override { return m_id; }
  int GetTextBoxHeight(IDraw3DDevice*, const ICoordinateMapper&) override { return m_height; }

 private:
  long m_id;
  int m_height;
};

class FakeScroller : public ICartesianHorizScrollerLayoutDrawing {
 public:
  // Under the x-marker boxes the three sizes add up, gap first, then bar, then label: 200, 150 and
  // 50 take 400 of the bottom margin.
  FakeScroller(int bar, int label, int gap) : m_bar(bar), m_label(label), m_gap(gap) {}
  void GetLayoutSizes(IDraw3DDevice*, const ICoordinateMapper&, int& bar, int& label,
                      int& gap) override {
    bar = m_bar;
    label = m_label;
    gap = m_gap;
  }

 private:
  int m_bar, m_label, m_gap;
};

// Axis values running linearly over 0 .. 100 (X) or 0 .. 10 (Y) SI, labelled in decimal.
class FakeAxisValues : public ICartesianAxisValueService {
 public:
  // A fixed format is needed because FORMAT_AUTO makes the tick layout raise an assertion. Width 3
  // and precision 2 are also the starting values in CartesianTickSpacingTest::Expected, so the two
  // places must change together.
  FakeAxisValues() {
    m_details.m_niceFormat = FORMAT_DECIMAL;
    m_details.m_fieldWidth = 3;
    m_details.m_fieldPrecision = 2;
  }
  // A null answer plays an axis whose details have not been worked out; one tick test switches to
  // it through m_hasDetails.
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType) const override {
    return m_hasDetails ? &m_details : nullptr;
  }
  // A camera window of 0.25 .. 0.75 becomes 25 .. 75 on X, and 0 .. 1 becomes 0 .. 10 on a Y axis.
  double NormalizedToSI(CartesianAxisType axis, double normalized) const override {
    return normalized * (axis == AXIS_X ? 100.0 : 10.0);
  }
  CartesianAxisDetails m_details;
  bool m_hasDetails = true;
};

// Compares the edges one by one, so a rectangle with the right size in the wrong place fails.
bool SameRect(const CRect& r, long left, long top, long right, long bottom) {
  return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}
// A macro rather than a function, so a failure is reported at the calling line, together with the
// actual edges. The rectangle argument is expanded several times and should have no side effects.
#define EXPECT_RECT(r, l, t, rr, b)     \
  EXPECT_TRUE(SameRect(r, l, t, rr, b)) \
      << (r).left << "," << (r).top << "," << (r).right << "," << (r).bottom

// --- Placing the parts

class CartesianLayoutTest : public ProcessStateTest {
 protected:
  // The right allowance comes before the left one, so Lay(1500, 0) grants room on the right. The
  // result goes into the shared m_layout, and a second call in the same test starts from what the
  // first one left there.
  bool Lay(int rightAllowance = 0, int leftAllowance = 0) {
    return Layout::LayoutCartesian(nullptr, m_available, m_context, m_drawings, rightAllowance,
                                   leftAllowance, m_layout);
  }
  // Files the axis under its own type and keeps its address only; a later axis of the same type
  // replaces it.
  void SetY(FakeAxis& axis) { m_drawings.yAxes[axis.m_type] = &axis; }

  // A room 8000 wide and 9000 high that doesn't start at zero, so an expected edge that forgets
  // the origin shows up. Y grows downwards.
  CRect m_available{1000, 500, 9000, 9500};
  // A bare context that is no plot view, so no render controller can be found through it. These
  // tests look at placing; tick spacing has its own fixture below.
  SampleViewContext m_context{1};
  Layout::GroupDrawings m_drawings;
  CartesianLayoutData m_layout;
};

// The gap between the X axis and the first box is a quarter of the mean box height: (300 + 500) /
// 2 = 400, a quarter is 100. The boxes then follow one another without a gap, so the second starts
// at 100 + 300 = 400 below the axis. A second layout with other markers checks the rounding.
TEST_F(CartesianLayoutTest, XMarkerBoxesStackUnderTheXAxisAfterAQuarterOfTheirMeanHeight) {
  FakeAxis x(AXIS_X, 300);
  FakeAxis y1(AXIS_Y1, 400, 1000);
  FakeXMarker a(11, 300), b(12, 500);
  m_drawings.xAxis = &x;
  SetY(y1);
  m_drawings.xMarkers = {&a, &b};
  // The right allowance of 1500 covers the 1200 a box may reach beyond the plot, so the right edge
  // stays put. On the left nothing is granted and the full 1200 comes off the plot, more than the
  // 400 of the Y1 strip.
  ASSERT_TRUE(Lay(1500, 0));

  // H = 800, g = 100: the plot keeps 300 + 800 + 100 below it.
  const CRect& p = m_layout.m_plotRect;
  EXPECT_EQ(p.bottom, 9500 - 1200);
  const long xBottom = m_layout.m_axisRects[AXIS_X].bottom;
  EXPECT_EQ(xBottom, p.bottom + 300);
  EXPECT_EQ(m_layout.m_cursorTextBoxTopY.at(11), xBottom + 100);
  EXPECT_EQ(m_layout.m_cursorTextBoxTopY.at(12), xBottom + 400);
  EXPECT_EQ(m_layout.m_cursorTextBoxHeight.at(11), 300);
  EXPECT_EQ(m_layout.m_cursorTextBoxHeight.at(12), 500);
  // The cursor line starts at the top of the plot, while its text box sits under the X axis.
  EXPECT_EQ(m_layout.m_cursorLineTopY, p.top);
  // The boxes may reach beyond the plot by the widest Y label and two gaps (1200): the left
  // side has no allowance, the right one has more than that.
  EXPECT_EQ(p.left, 1000 + 1200);
  EXPECT_EQ(p.right, 9000);

  FakeXMarker c(13, 200);
  FakeXMarker d(14, 300);
  m_drawings.xMarkers = {&c, &d, &b};
  // Laying out again over the same data must also drop the entries of markers that are gone, hence
  // the check that id 11 has no entry.
  ASSERT_TRUE(Lay());
  // 1000 / 3 = 333 (integer), 333 * 0.25 = 83.25.
  EXPECT_EQ(m_layout.m_cursorTextBoxTopY.at(13), m_layout.m_axisRects[AXIS_X].bottom + 83);
  EXPECT_EQ(m_layout.m_cursorTextBoxTopY.count(11), 0u);
}

// Margins larger than the room are cut to two thirds, truncated, until top and bottom fit
// together. In the first case 38 + 78 = 116 is still too much for 100, while 25 + 52 = 77 fits.
TEST_F(CartesianLayoutTest, MarginsThatDoNotFitAreSqueezed) {
  struct Case {
    int xHeight, yOverhang;
    long plotTop, plotBottom;
  };
  const Case cases[] = {
      // top 200 and bottom 400 in 100: 133/266, 88/177, 58/118, 38/78, 25/52.
      {400, 200, 25, 100 - 52},
      {50, 20, 20, 100 - 50},  // fits: unchanged
      // Still too large after 20 divisions: top 0, bottom 1.
      {400, 1000000, 0, 100 - 1},
  };
  // The axes live for one pass, so both pointers in m_drawings have to be set again before the
  // next layout.
  for (const Case& c : cases) {
    m_available = CRect(0, 0, 10000, 100);
    // The X strip height is the bottom margin and the Y overhang the top margin; with no markers
    // and no scroller nothing else adds to them.
    FakeAxis x(AXIS_X, c.xHeight);
    FakeAxis y1(AXIS_Y1, 10, 0, c.yOverhang);
    m_drawings.xAxis = &x;
    SetY(y1);
    ASSERT_TRUE(Lay());
    EXPECT_EQ(m_layout.m_plotRect.top, c.plotTop) << c.yOverhang;
    EXPECT_EQ(m_layout.m_plotRect.bottom, c.plotBottom) << c.yOverhang;
  }
}

// A squeezed bottom margin holds the x-marker box and the scroller whole, one under the other,
// and everything under the plot stays inside the room given: the X axis's band takes what the
// box, the shrunk gap and the scroller leave.
TEST_F(CartesianLayoutTest, SqueezedMarginsKeepTheBoxesAndTheScrollerInsideTheRoom) {
  // One cut is enough here: 133 + 816 = 949 fits in 1000. The box and the scroller keep their
  // sizes, while the gap shrinks in proportion and the X strip takes the remainder.
  m_available = CRect(0, 0, 10000, 1000);
  FakeAxis x(AXIS_X, 600);
  FakeAxis y1(AXIS_Y1, 10, 0, 200);
  FakeXMarker marker(5, 300);
  FakeScroller scroller(100, 100, 50);
  m_drawings.xAxis = &x;
  SetY(y1);
  m_drawings.xMarkers = {&marker};
  m_drawings.scroller = &scroller;
  ASSERT_TRUE(Lay());
  // Top 200 and bottom 600 + 300 + 75 + 250 = 1225 in 1000: 133 and 816; the gap 75 * 816 /
  // 1225 = 49, the band 816 - 49 - 300 - 250 = 217.
  const CRect& p = m_layout.m_plotRect;
  EXPECT_EQ(p.top, 133);
  EXPECT_EQ(p.bottom, 1000 - 816);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_X], 0, p.bottom, 10000, p.bottom + 217);
  EXPECT_EQ(m_layout.m_cursorTextBoxTopY.at(5), p.bottom + 217 + 49);
  EXPECT_EQ(m_layout.m_cursorTextBoxHeight.at(5), 300);
  // Adds up the band, the box, the gap above it and the scroller's own gap. With p.bottom at 184
  // this gives 800, so the bar and the label, 100 high each, end exactly at 1000, the bottom of
  // the room.
  const long t = p.bottom + 217 + 300 + 49 + 50;
  EXPECT_RECT(m_layout.m_hScrollThumbRect, p.left, t, p.right, t + 100);
  EXPECT_RECT(m_layout.m_hScrollAxisRect, 0, t + 100, 10000, t + 200);
  EXPECT_LE(m_layout.m_hScrollAxisRect.bottom, 1000);
}

// Strips on one side are stacked outwards from the plot, Y1 and Y2 next to it, Y3 and Y4 outside
// them. Where the X labels need more room than the strips, the strip next to the plot on the left
// takes the surplus.
TEST_F(CartesianLayoutTest, AxisStripsSitBesideAndUnderThePlot) {
  FakeAxis x(AXIS_X, 300, 0, 700);
  FakeAxis y1(AXIS_Y1, 400), y2(AXIS_Y2, 600);
  m_drawings.xAxis = &x;
  SetY(y1);
  SetY(y2);
  // On the left the 600 still wanted by the X labels beat the 400 of Y1, so the Y1 strip is
  // widened. On the right the allowance of 1000 covers the labels, and the 600 come from the Y2
  // strip.
  ASSERT_TRUE(Lay(1000, 100));
  // The X labels overhang by 700: 600 more than the left allowance, none on the right.
  const CRect& p = m_layout.m_plotRect;
  EXPECT_RECT(p, 1000 + 600, 500, 9000 - 600, 9500 - 300);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y1], 1000, 500, p.left - 1, p.bottom);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y2], p.right, 500, p.right + 600, p.bottom);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_X], 1000, p.bottom, 9000, p.bottom + 300);
  EXPECT_TRUE(m_layout.m_axisRects[AXIS_Y3].IsRectNull());
  EXPECT_TRUE(m_layout.m_axisRects[AXIS_Y4].IsRectNull());

  FakeAxis y3(AXIS_Y3, 200), y4(AXIS_Y4, 250);
  SetY(y3);
  SetY(y4);
  // Now without allowances. On the left Y3 and Y1 need 200 + 400 = 600, less than the 700 of the X
  // overhang, so Y1 gets the extra 100. On the right 600 + 250 = 850 exceed the overhang.
  ASSERT_TRUE(Lay());
  EXPECT_RECT(p, 1000 + 700, 500, 9000 - 850, 9500 - 300);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y3], 1000, 500, 1200, p.bottom);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y1], 1201, 500, p.left - 1, p.bottom);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y2], p.right, 500, p.right + 600, p.bottom);
  EXPECT_RECT(m_layout.m_axisRects[AXIS_Y4], p.right + 601, 500, 9000, p.bottom);
}

// The thumb bar spans the plot's width, while the scroller's axis spans the whole room. With one
// box of 400 the gap is 100, and the scroller takes another 400: 50 of gap, 200 of bar and 150 of
// label.
TEST_F(CartesianLayoutTest, TheScrollerSitsUnderTheXMarkerBoxes) {
  FakeAxis x(AXIS_X, 300);
  FakeXMarker marker(5, 400);
  FakeScroller scroller(200, 150, 50);
  m_drawings.xAxis = &x;
  m_drawings.xMarkers = {&marker};
  m_drawings.scroller = &scroller;
  ASSERT_TRUE(Lay());
  const CRect& p = m_layout.m_plotRect;
  EXPECT_EQ(p.bottom, 9500 - (300 + 400 + 100 + 400));
  // p.bottom is 8300, so the bar starts at 9150 and the label ends at 9500, the bottom of the
  // room.
  const long t = p.bottom + 300 + 400 + 100 + 50;
  EXPECT_RECT(m_layout.m_hScrollThumbRect, p.left, t, p.right, t + 200);
  EXPECT_RECT(m_layout.m_hScrollAxisRect, 1000, t + 200, 9000, t + 350);
}

// Markers and the scroller hang below the X axis, so without one there is nothing to place them
// by. The layout then has to refuse before writing anything, and the values planted beforehand
// show whether it did.
TEST_F(CartesianLayoutTest, ScrollerOrXMarkersWithoutXAxisChangeNothing) {
  FakeAxis y1(AXIS_Y1, 400);
  SetY(y1);
  FakeXMarker marker(5, 400);
  FakeScroller scroller(200, 150, 50);
  // The first pass has a marker and no scroller, the second a scroller and no marker, so each
  // alone must cause the refusal. The log is emptied in between, or the second pass would find the
  // first one's message.
  for (int withScroller = 0; withScroller < 2; ++withScroller) {
    diag::VelDebugLog::Reset();
    m_drawings.scroller = withScroller ? &scroller : nullptr;
    m_drawings.xMarkers.clear();
    if (!withScroller) m_drawings.xMarkers = {&marker};
    m_layout.m_plotRect.SetRect(1, 2, 3, 4);
    m_layout.m_axisRects[AXIS_Y1].SetRect(5, 6, 7, 8);
    m_layout.m_cursorTextBoxHeight[9] = 10;
    m_layout.m_tickLayouts[AXIS_Y1] = {.fieldWidth = 4, .precision = 1, .tickSpacing = 2};

    EXPECT_FALSE(Lay());
    EXPECT_TRUE(diag::VelDebugLog::Has(kNoXAxisText));
    EXPECT_RECT(m_layout.m_plotRect, 1, 2, 3, 4);
    EXPECT_RECT(m_layout.m_axisRects[AXIS_Y1], 5, 6, 7, 8);
    // The planted entry under key 9 must be the one left: a cleared map would have size 0, and an
    // added box for marker 5 would make it 2.
    EXPECT_EQ(m_layout.m_cursorTextBoxHeight.size(), 1u);
    EXPECT_EQ(m_layout.m_tickLayouts[AXIS_Y1].tickSpacing, 2);
  }
}

// The Y axes are indexed by axis type, so slot 0 belongs to X and has to stay empty. A stray axis
// there is logged twice, once per function that meets it, but the layout carries on and uses the
// proper X axis: 300 high, not 500.
TEST_F(CartesianLayoutTest, AnAxisInTheXSlotOfTheYAxesIsReported) {
  FakeAxis x(AXIS_X, 300), stray(AXIS_X, 500);
  m_drawings.xAxis = &x;
  m_drawings.yAxes[AXIS_X] = &stray;
  ASSERT_TRUE(Lay());
  EXPECT_TRUE(diag::VelDebugLog::Has(
      L"[Bug] CartesianLayoutHelper::LayoutCartesian Internal inconsistency. yAxes[0] is not 0\n"));
  EXPECT_TRUE(diag::VelDebugLog::Has(
      L"[Bug]CartesianLayoutHelper::GetAllAxisDims. yAxes[0] sould be null\n"));
  EXPECT_EQ(m_layout.m_axisRects[AXIS_X].Height(), 300);
}

// --- Aligning stacked groups

CartesianLayoutData Group(CRect plot, std::initializer_list<std::pair<int, CRect>> axes) {
  CartesianLayoutData data;
  data.m_plotRect = plot;
  // The X strip is the same 1000 .. 9000 whatever the plot's edges are, so the alignment test can
  // tell that it is left alone.
  data.m_axisRects[AXIS_X] = CRect(1000, plot.bottom, 9000, plot.bottom + 300);
  // Axes missing from the list keep their default rectangle, which is how a group without that
  // axis looks.
  for (const auto& [axis, rect] : axes) data.m_axisRects[axis] = rect;
  return data;
}

// The common plot runs from the largest left edge to the smallest right edge, max(1400, 1600) =
// 1600 to min(8400, 9000) = 8400. Strips get the widest width found among the groups and are set
// outwards from there; tops and bottoms stay as they were.
TEST(CartesianLayoutAlignTest, GroupsShareThePlotEdgesAndTheWidestStrips) {
  std::map<long, CartesianLayoutData> layouts;
  layouts[1] = Group(CRect(1400, 0, 8400, 5000), {{AXIS_Y1, CRect(1000, 0, 1399, 5000)},
                                                  {AXIS_Y2, CRect(8400, 0, 9000, 5000)},
                                                  {AXIS_Y4, CRect(9001, 0, 9500, 5000)}});
  layouts[1].m_hScrollThumbRect = CRect(1400, 6000, 8400, 6100);
  layouts[2] = Group(CRect(1600, 5000, 9000, 8000), {{AXIS_Y1, CRect(1000, 5000, 1599, 8000)},
                                                     {AXIS_Y3, CRect(700, 5000, 999, 8000)}});
  // AlignGroupLayouts works in place, so a copy is needed to compare with afterwards.
  const std::map<long, CartesianLayoutData> before = layouts;

  Layout::AlignGroupLayouts(layouts);
  const CartesianLayoutData& a = layouts[1];
  const CartesianLayoutData& b = layouts[2];
  EXPECT_RECT(a.m_plotRect, 1600, 0, 8400, 5000);
  EXPECT_RECT(b.m_plotRect, 1600, 5000, 8400, 8000);
  // Y1 is 399 wide in the first group and 599 in the second, so both get 1600 - 599 = 1001 as left
  // edge. Y3, 299 wide, continues from there to 702.
  EXPECT_RECT(a.m_axisRects[AXIS_Y1], 1001, 0, 1600, 5000);
  EXPECT_RECT(b.m_axisRects[AXIS_Y1], 1001, 5000, 1600, 8000);
  EXPECT_RECT(b.m_axisRects[AXIS_Y3], 702, 5000, 1001, 8000);
  EXPECT_TRUE(a.m_axisRects[AXIS_Y3].IsRectNull());
  EXPECT_RECT(a.m_axisRects[AXIS_Y2], 8400, 0, 9000, 5000);
  // Y4 starts where Y2 ends, at 9000, and keeps its width of 499.
  EXPECT_RECT(a.m_axisRects[AXIS_Y4], 9000, 0, 9499, 5000);
  // The group without Y2 keeps none, but its plot ends at the common right.
  EXPECT_TRUE(b.m_axisRects[AXIS_Y2].IsRectNull());
  EXPECT_TRUE(b.m_axisRects[AXIS_Y4].IsRectNull());
  EXPECT_RECT(a.m_hScrollThumbRect, 1600, 6000, 8400, 6100);
  // A group without a scroller must not get one by having its empty thumb stretched to the plot's
  // edges.
  EXPECT_TRUE(b.m_hScrollThumbRect.IsRectNull());
  EXPECT_TRUE(a.m_axisRects[AXIS_X].EqualRect(before.at(1).m_axisRects[AXIS_X]));
  EXPECT_TRUE(b.m_axisRects[AXIS_X].EqualRect(before.at(2).m_axisRects[AXIS_X]));

  // With a single group its own edges are the common ones, so the plot stays as it was.
  std::map<long, CartesianLayoutData> single{{1, before.at(2)}};
  Layout::AlignGroupLayouts(single);
  EXPECT_RECT(single[1].m_plotRect, 1600, 5000, 9000, 8000);
}

// --- Tick spacing

// A plot view that is its own refresh context, as plot views are.
class ContextView : public SampleViewContext, public IPlotView {
 public:
  // Keeps a reference to the document, so the view has to be destroyed before the plot.
  ContextView(long id, IPlotDoc& doc) : SampleViewContext(id), m_doc(doc) {}
  virtual ~ContextView() = default;
  // The qualified call picks the context's id; unqualified, the function would call itself.
  long GetViewID() const override { return SampleViewContext::GetViewID(); }
  std::unique_ptr<IPlotProbeHit> ProbeHit(int, int) override { return nullptr; }
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int, int) override { return nullptr; }
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override { return {}; }
  void ReadViewInfo(const io::CBlock*) override {}
  void WriteViewInfo(io::CBlock&) const override {}
  CView3D* GetView3D() override { return nullptr; }
  void UpdateForCommand(IVelmarCommand*) override {}
  void UpdateLayout(bool) override {}
  void SynchronizeDrawings() override {}
  void DrawHighlights(const CDrawingHighlightContext&) override {}
  void RefreshDrawings(const std::list<const IPlotDrawing*>&, bool) override {}
  void RefreshDrawing(const IPlotDrawing*, bool) override {}
  void InvalidateLayout(bool) override {}
  void RelayoutDrawings(bool) override {}
  void SortDrawings(const IDrawing3D*, bool) override {}
  bool GetStateFlag() const override { return false; }
  IPlotDoc& GetPlotDoc() const override { return m_doc; }
  void SetActive(bool) override {}
  bool IsInteracting() const override { return false; }
  void ResetInteraction() override {}
  void HandleMouseWheel(int, int, short, unsigned) override {}

 private:
  IPlotDoc& m_doc;
};

class CartesianTickSpacingTest : public PlotModuleTest {
 protected:
  // The plot kind has to be registered before a plot of type 1 is set up, and the view needs the
  // plot's document, which fixes the order here. The layout names the sub-view whose controller
  // the tests steer, so the camera they set is the one the layout reads.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(1);
    m_view = std::make_unique<ContextView>(3, Doc(*m_plot));
    for (FakeAxis* axis : {&m_x, &m_y1}) {
      axis->m_values = &m_values;
      axis->m_doc = &Doc(*m_plot);
    }
    m_layout.m_subViewID = SampleCurveMediator::kSubViewID;
    // 8000 wide and 5000 high: the lengths of X and Y that the expectations below use.
    m_layout.m_plotRect = CRect(1000, 1000, 9000, 6000);
    m_yAxes[AXIS_Y1] = &m_y1;
  }
  // Undoes SetUp backwards: the view refers to the plot's document, and the plot belongs to the
  // registered kind.
  void TearDown() override {
    m_view.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  IPlotSubViewRenderController& Controller() {
    return *Doc(*m_plot).GetDisplayTypeManager()->GetOrCreateSubViewController(
        *m_view, SampleCurveMediator::kSubViewID);
  }
  // Always passes the fixture's Y axes, while X can be left out with a null pointer.
  void Spacing(const IPlotRefreshContext& context, ICartesianAxisLayoutDrawing* x) {
    Layout::LayoutTickSpacing(m_layout, nullptr, context, x, m_yAxes);
  }
  // The spacing the axis reports for a window over lo .. hi (SI).
  static double VisibleSpacing(double lo, double hi) {
    AxisDisplayPolicy::NiceValues nice;
    AxisDisplayPolicy::GetLinearNiceAxisValues2(nice, Units::knone, lo, hi, 1.0,
                                                AxisDisplayPolicy::MANUAL_UNITS);
    return nice.tickSpacing;
  }
  // What the axis policy makes of an axis over lo .. hi (SI).
  TickLayout Expected(CartesianAxisType axis, double lo, double hi, int length, double minLabel) {
    // The coarser of the projection's spacing and the visible range's nice one, as drawn, at
    // a nice multiple of the visible range's spacing.
    const double spacing = CartesianCurveGroupUtil::NiceMultipleOf(
        VisibleSpacing(lo, hi),
        std::max(VisibleSpacing(lo, hi),
                 AxisDisplayPolicy::GetNiceTickSpacingForViewProjection(
                     axis, lo, hi, Units::knone, *m_view, length, minLabel, axis == AXIS_X)));
    // The labels show the ticks drawn, whole multiples of the spacing, with a neighbour
    // beyond each end of the window.
    std::vector<double> ticks;
    // Lists the ticks by whole multiples. For 25 .. 75 with spacing 25, k runs from 0 to 4 and
    // gives 0, 25, 50, 75 and 100, one beyond each end.
    for (double k = std::ceil(lo / spacing) - 1; k <= std::floor(hi / spacing) + 1; ++k)
      ticks.push_back(k * spacing);
    // Starts from the same format as FakeAxisValues; the call below may change the three values to
    // suit the ticks.
    ENumberFormat format = FORMAT_DECIMAL;
    int width = 3, precision = 2;
    AxisDisplayPolicy::CalculateNiceFormatAndFieldParams(format, width, precision, ticks);
    return {.fieldWidth = width, .precision = precision, .tickSpacing = spacing};
  }
  static void ExpectTick(const TickLayout& actual, const TickLayout& expected) {
    EXPECT_EQ(actual.fieldWidth, expected.fieldWidth);
    EXPECT_EQ(actual.precision, expected.precision);
    // An exact comparison, which a NaN spacing on either side fails because NaN is unequal to
    // itself. ExpectReset therefore asks isnan instead.
    EXPECT_EQ(actual.tickSpacing, expected.tickSpacing);
  }
  static void ExpectReset(const TickLayout& t) {
    EXPECT_EQ(t.fieldWidth, -1);
    EXPECT_EQ(t.precision, -1);
    EXPECT_TRUE(std::isnan(t.tickSpacing));
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<ContextView> m_view;
  FakeAxisValues m_values;
  FakeAxis m_x{AXIS_X, 300, 2000};
  FakeAxis m_y1{AXIS_Y1, 400};
  Layout::AxisDrawings m_yAxes{};
  CartesianLayoutData m_layout;
};

// Checks the spacing against the axis policy for a zoomed X axis and a full Y axis, then the reset
// of axes that are not there, then the lengths used when the plot has no area.
TEST_F(CartesianTickSpacingTest, AxesGetTheSpacingOfTheVisibleWindow) {
  // Half of X is visible, 25 .. 75 SI, and Y in full, 0 .. 10.
  Controller().SetCurrentCameraSettings(0.25f, 0.75f, 0.0f, 1.0f, 0.0f, 1.0f, false);
  // Planted for an axis the group doesn't have; it must be reset, not kept from an earlier layout.
  m_layout.m_tickLayouts[AXIS_Y2] = {.fieldWidth = 9, .precision = 9, .tickSpacing = 9};
  Spacing(*m_view, &m_x);

  // X: labels two widths (4000 pixels) apart over the plot's 8000.
  const TickLayout x = Expected(AXIS_X, 25, 75, 8000, 4000);
  // Makes sure the case can tell two label widths from one; if both gave the same spacing, the
  // check below would prove nothing.
  ASSERT_NE(x.tickSpacing, Expected(AXIS_X, 25, 75, 8000, 2000).tickSpacing);
  ExpectTick(m_layout.m_tickLayouts[AXIS_X], x);
  // The labels kept apart stand at values the axis calls nice: the window 25 .. 75 reports
  // ticks of 12.5, and labels 20 apart would stand at 40 and 60.
  ASSERT_EQ(VisibleSpacing(25, 75), 12.5);
  // 50 SI over 8000 pixels are 160 pixels a unit. Ticks of 12.5 would put labels 2000 pixels
  // apart, one label width; 25, twice the nice spacing, gives the 4000 needed.
  EXPECT_EQ(m_layout.m_tickLayouts[AXIS_X].tickSpacing, 25.0);
  ExpectTick(m_layout.m_tickLayouts[AXIS_Y1], Expected(AXIS_Y1, 0, 10, 5000, NAN));
  ExpectReset(m_layout.m_tickLayouts[AXIS_Y2]);

  // Without a plot area the axis strips give the lengths.
  m_layout.m_plotRect.SetRectEmpty();
  m_layout.m_axisRects[AXIS_Y1] = CRect(0, 0, 100, 900);
  // With X passed as null its earlier result must be cleared. Y1 falls back on its strip's height
  // of 900.
  Spacing(*m_view, nullptr);
  ExpectReset(m_layout.m_tickLayouts[AXIS_X]);
  ExpectTick(m_layout.m_tickLayouts[AXIS_Y1], Expected(AXIS_Y1, 0, 10, 900, NAN));
}

// Takes away one thing at a time that the tick layout depends on, and puts it back before the next
// step, so that each call gets as far as the check it is meant for.
TEST_F(CartesianTickSpacingTest, MissingServicesStopAfterTheReset) {
  m_layout.m_tickLayouts[AXIS_X] = {.fieldWidth = 9, .precision = 9, .tickSpacing = 9};
  // Has the same id as m_view but is no plot view, so there is no render controller for it. The
  // planted 9s must be gone even so, as the reset comes before the lookup.
  const SampleViewContext notAView(3);
  Spacing(notAView, &m_x);
  EXPECT_TRUE(diag::VelDebugLog::Has(kNullControllerText));
  ExpectReset(m_layout.m_tickLayouts[AXIS_X]);

  // Without a document there is no display manager to ask for a controller.
  m_x.m_doc = nullptr;
  Spacing(*m_view, &m_x);
  EXPECT_TRUE(diag::AssertSink::Has("pDispMgr"));
  m_x.m_doc = &Doc(*m_plot);

  m_values.m_hasDetails = false;
  Spacing(*m_view, &m_x);
  EXPECT_TRUE(diag::AssertSink::Has("pAxDet"));
  ExpectReset(m_layout.m_tickLayouts[AXIS_X]);

  m_values.m_hasDetails = true;
  m_values.m_details.m_niceFormat = FORMAT_AUTO;
  Spacing(*m_view, &m_x);
  EXPECT_TRUE(diag::AssertSink::Has("pAxDet->m_niceFormat != FORMAT_AUTO"));
}

// LayoutCartesian must fill in the tick spacing itself, as its last step. LayoutGroupTickSpacing
// can repeat that step alone, for example after the visible window changed, and must leave the
// placing as it is.
TEST_F(CartesianTickSpacingTest, LayoutEndsWithTheTickSpacing) {
  Layout::GroupDrawings drawings;
  drawings.xAxis = &m_x;
  drawings.yAxes = m_yAxes;
  ASSERT_TRUE(Layout::LayoutCartesian(nullptr, CRect(0, 0, 10000, 10000), *m_view, drawings, 0, 0,
                                      m_layout));
  EXPECT_FALSE(std::isnan(m_layout.m_tickLayouts[AXIS_X].tickSpacing));
  EXPECT_FALSE(std::isnan(m_layout.m_tickLayouts[AXIS_Y1].tickSpacing));

  // A copy, not a reference, so it still holds the old rectangle after the second call.
  const CRect plot = m_layout.m_plotRect;
  m_layout.m_tickLayouts[AXIS_Y1] = TickLayout{};
  EXPECT_TRUE(Layout::LayoutGroupTickSpacing(m_layout, nullptr, *m_view, drawings));
  EXPECT_FALSE(std::isnan(m_layout.m_tickLayouts[AXIS_Y1].tickSpacing));
  EXPECT_TRUE(m_layout.m_plotRect.EqualRect(plot));
}

}  // namespace
