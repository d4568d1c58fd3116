// The horizontal scroller of a Cartesian plot: paging by trough clicks, thumb and edge drags
// through the scroll target, probing, where the thumb and x-markers sit on the strip, the
// layout sizes, and the hits and draggers that drive it.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CartesianAxisTestFixture.h"
#include "PlotTestFixture.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianHorizScrollerDrawing.h"
#include "cartesian/IHorizontalScrollTarget.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/names/IIDServer.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/BaseProbeDraggableHit.h"
#include "plot/BaseProbeReflectionHit.h"
#include "plot/CartesianHScrollerThumbHit.h"
#include "plot/CartesianHScrollerTroughHit.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CartesianPlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"
#include "probes/IPlotProbeHitVisitor.h"

namespace cartesian_test {
namespace {

// The drawing and its source have separate ids, and the tests key attributes by both: the strip's
// layout is stored in the view under the drawing's id, while the render attribute with the thumb
// height is edited under the source's id.
constexpr long kScrollerID = 950;
constexpr long kScrollerSourceID = 951;
// The strip in logical units (y down): 80..720 pixels across an 800-pixel view, 540..570 down.
constexpr RECT kStrip{1000, 9000, 9000, 9500};
// Halfway between 540 and 570, so a probe at this height is well inside the strip.
constexpr int kStripY = 555;

// The pixel at a fraction of the strip.
int StripPixel(double f) { return static_cast<int>(std::lround((1000 + 8000 * f) * 800 / 10000)); }

// A scroll target over the fixture's group: a window it keeps, clamped into 0..1 as the
// mediator clamps into the fit-all range.
class FakeScrollTarget : public IHorizontalScrollTarget {
 public:
  // The group is borrowed from the fixture. The layout test sets m_group to null to see how the
  // scroller copes without one.
  explicit FakeScrollTarget(ICartesianCurveGroup* group) : m_group(group) {}
  ICartesianCurveGroup* GetScrollCurveGroup() const override { return m_group; }
  bool GetScrollWindow(float& x0, float& x1, const IPlotRefreshContext&) const override {
    x0 = m_x0;
    x1 = m_x1;
    return true;
  }
  // Keeps the width and shifts the window back inside: -0.2..0.3 becomes 0..0.5. A window wider
  // than 1 is first cut to a width of 1, so -0.5..1.5 becomes 0..1 whichever branch takes it.
  void ClampScrollWindow(float& x0, float& x1, const IPlotRefreshContext&) const override {
    const float w = std::min(1.0f, x1 - x0);
    if (x0 < 0.0f) {
      x0 = 0.0f;
      x1 = w;
    } else if (x1 > 1.0f) {
      x1 = 1.0f;
      x0 = 1.0f - w;
    }
  }
  // The caller decides whether the window is clamped; without the flag it is stored as given, even
  // outside 0..1. The count tells a step that was ignored from one that set the same window again,
  // which the two ends alone could not show.
  void SetScrollWindow(const IPlotRefreshContext& view, float x0, float x1, bool clamp) override {
    if (clamp) ClampScrollWindow(x0, x1, view);
    m_x0 = x0;
    m_x1 = x1;
    ++m_sets;
  }
  // Begin and end are just counted, so that a test can check that a drag reports one of each
  // however many steps it has.
  void BeginScrollDrag(const IPlotRefreshContext&) override { ++m_begins; }
  void EndScrollDrag(const IPlotRefreshContext&) override { ++m_ends; }

  ICartesianCurveGroup* m_group;
  float m_x0 = 0.0f;
  float m_x1 = 1.0f;
  int m_sets = 0;
  int m_begins = 0;
  int m_ends = 0;
};

class HorizScrollerTest : public CartesianAxisFixture {
 protected:
  // The base fixture comes first because it provides the group and the view used here. The drawing
  // is built last, since it is given plain pointers to the source and the target; TearDown lets go
  // in the reverse order.
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    m_target = std::make_unique<FakeScrollTarget>(m_group.get());
    m_source = std::make_unique<CartesianHorizScrollerDataSource>(kScrollerSourceID);
    m_scroller = std::make_unique<CartesianHorizScrollerDrawing>(kScrollerID, m_source.get(),
                                                                 &DocI(), m_target.get());
    SetStrip(kStrip);
  }
  void TearDown() override {
    m_scroller.reset();
    m_source.reset();
    m_target.reset();
    CartesianAxisFixture::TearDown();
  }
  // The view's attribute server takes over the released layout. It is filed under the drawing's
  // id, which is why a drawing with another id has no place in this view. A test may call this
  // again after SetUp to give the strip another shape.
  void SetStrip(const RECT& strip) {
    auto layout = std::make_unique<CartesianHorizScrollerLayoutAttribute>();
    layout->SetScrollThumbAreaRect(strip);
    m_view->GetViewAttrServer()->SetAttrib(layout.release(), kScrollerID);
  }
  // Writes the fields directly, past SetScrollWindow, so nothing is clamped and m_sets does not
  // move. Tests need this to start from a window such as -0.5..0.5, which clamping would shift to
  // 0..1.
  void SetWindow(float x0, float x1) {
    m_target->m_x0 = x0;
    m_target->m_x1 = x1;
  }
  // Both passes, as a view draws them; the probe record is then complete.
  std::vector<vgl_DrawCall> DrawBothPasses() {
    std::vector<vgl_DrawCall> calls = DrawOn(*m_scroller, true);
    // The first pass alone holds the end labels, ticks and x-markers, so tests of those draw just
    // that one. Probing needs this second pass as well, because the thumb is drawn here.
    const std::vector<vgl_DrawCall> thumb = DrawOn(*m_scroller, false);
    calls.insert(calls.end(), thumb.begin(), thumb.end());
    return calls;
  }

  std::unique_ptr<FakeScrollTarget> m_target;
  std::unique_ptr<CartesianHorizScrollerDataSource> m_source;
  std::unique_ptr<CartesianHorizScrollerDrawing> m_scroller;
};

TEST_F(HorizScrollerTest, TroughClicksPageByAtMostOneWindowTowardTheClick) {
  struct Case {
    const char* what;
    float x0, x1;
    double stripFraction;
    float expect0, expect1;
    bool moves;
  };
  // A page is one window width unless less room is left. From 0.5..0.9 a full page right would
  // give 0.9..1.3, so it stops at 0.6..1.0. On the widened strip, 0.6 stands for -0.5 + 0.6 * 1.5
  // = 0.4, which is still left of the thumb's end at 0.5.
  const Case cases[] = {
      {"left of a window 0.1 from the start pages by 0.1", 0.1f, 0.4f, 0.05, 0.0f, 0.3f, true},
      {"right pages by the window width", 0.1f, 0.4f, 0.9, 0.4f, 0.7f, true},
      {"right near the end stops at the end", 0.5f, 0.9f, 0.95, 0.6f, 1.0f, true},
      {"under the thumb does nothing", 0.1f, 0.4f, 0.25, 0.1f, 0.4f, false},
      // The window reaches left of the data: the strip spans -0.5..1 and the thumb covers its
      // first two thirds, so 0.6 of the strip lies under the drawn thumb.
      {"under a thumb on a widened strip does nothing", -0.5f, 0.5f, 0.6, -0.5f, 0.5f, false},
      {"left of the strip does nothing", 0.3f, 0.5f, -0.05, 0.3f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWindow(c.x0, c.x1);
    // The cases share one target, so the count has to start from zero for each of them.
    m_target->m_sets = 0;
    m_scroller->ClickTrough(StripPixel(c.stripFraction), *m_view, false);
    // A click that does nothing must not reach the target at all, not even to set the window it
    // already has.
    EXPECT_EQ(m_target->m_sets, c.moves ? 1 : 0);
    EXPECT_NEAR(m_target->m_x0, c.expect0, 1e-5);
    EXPECT_NEAR(m_target->m_x1, c.expect1, 1e-5);
  }
}

TEST_F(HorizScrollerTest, TheSourceIsSavedInANamedBlockOfItsIdAndName) {
  io::CBlock parent(L"Parent");
  CartesianHorizScrollerDataSource saved(kScrollerSourceID);
  saved.SetName(L"Strip");
  // With false the exchange writes into the parent block; with true, further down, it reads back
  // from it. Both return 0 on success.
  EXPECT_EQ(saved.DoDataExchange(parent, false), 0);
  const io::CBlock_item* block =
      parent.Find(L"CartesianHorizScrollerDataSource", io::CBlock_item::kBlockItem);
  ASSERT_NE(block, nullptr);
  const auto& fields = static_cast<const io::CBlock&>(*block);
  EXPECT_NE(fields.FindValue(L"SourceID"), nullptr);
  EXPECT_NE(fields.FindValue(L"SourceName"), nullptr);
  // Starts with an id other than the saved one, so the id checked below can only have come from
  // the block.
  CartesianHorizScrollerDataSource read(1);
  EXPECT_EQ(read.DoDataExchange(parent, true), 0);
  EXPECT_EQ(read.GetID(), kScrollerSourceID);
  EXPECT_EQ(read.GetName(), AString(L"Strip"));
}

TEST_F(HorizScrollerTest, ThumbDragPansTheWindowAndCancelRestoresItsStart) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "released");
    SetWindow(0.25f, 0.5f);
    m_target->m_begins = m_target->m_ends = 0;
    m_scroller->BeginThumbDrag(300, *m_view, false);
    EXPECT_TRUE(m_scroller->IsInThumbDragMode());
    // Two steps show that movement is not counted twice. If each step added its whole distance
    // from pixel 300 to the current window, 40 + 80 pixels would move the left end to 0.4375
    // instead of 0.375.
    m_scroller->DragThumb(340, *m_view, false);
    m_scroller->DragThumb(380, *m_view, false);  // 80 pixels: an eighth of the strip
    EXPECT_NEAR(m_target->m_x0, 0.375f, 1e-6);
    EXPECT_NEAR(m_target->m_x1, 0.625f, 1e-6);
    m_scroller->EndThumbDrag(cancel, *m_view, false);
    EXPECT_FALSE(m_scroller->IsInThumbDragMode());
    EXPECT_EQ(m_target->m_begins, 1);
    EXPECT_EQ(m_target->m_ends, 1);
    EXPECT_NEAR(m_target->m_x0, cancel ? 0.25f : 0.375f, 1e-6);
    EXPECT_NEAR(m_target->m_x1, cancel ? 0.5f : 0.625f, 1e-6);
  }
}

// An edge moves by the distance from the pressed pixel, not to the pointer: the press at 300 is 60
// pixels right of the left end, and that offset is kept. Crossed ends are swapped so that the
// window's start stays below its end.
TEST_F(HorizScrollerTest, EdgeDragsMoveOneEndSwapCrossedEndsAndKeepAMinimumWidth) {
  struct Case {
    const char* what;
    int edge;
    int pixels;
    float expect0, expect1;
  };
  // With 640 pixels for 0..1, 160 pixels are 0.25. The left end then lands on 0.5, the width would
  // be zero, and a minimum of 0.002 is laid evenly around that point. With 240 pixels it lands on
  // 0.625, past the right end, so the window becomes 0.5..0.625.
  const Case cases[] = {
      {"right end left by an eighth", ICartesianHorizScrollerImpl::kRightEdge, -80, 0.25f, 0.375f},
      {"left end onto the right end", ICartesianHorizScrollerImpl::kLeftEdge, 160, 0.499f, 0.501f},
      {"left end across the right end", ICartesianHorizScrollerImpl::kLeftEdge, 240, 0.5f, 0.625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWindow(0.25f, 0.5f);
    m_scroller->BeginEdgeDrag(c.edge, 300, *m_view, false);
    m_scroller->DragEdge(c.edge, 300 + c.pixels, *m_view, false);
    EXPECT_NEAR(m_target->m_x0, c.expect0, 1e-6);
    EXPECT_NEAR(m_target->m_x1, c.expect1, 1e-6);
    m_scroller->EndEdgeDrag(c.edge, false, *m_view, false);
    EXPECT_FALSE(m_scroller->IsInEdgeDragMode());
  }
  // Cancelling an edge drag restores both ends. The step to 340 had moved the left end by 0.0625
  // before the cancel.
  SetWindow(0.25f, 0.5f);
  m_scroller->BeginEdgeDrag(ICartesianHorizScrollerImpl::kLeftEdge, 300, *m_view, false);
  m_scroller->DragEdge(ICartesianHorizScrollerImpl::kLeftEdge, 340, *m_view, false);
  m_scroller->EndEdgeDrag(ICartesianHorizScrollerImpl::kLeftEdge, true, *m_view, false);
  EXPECT_FLOAT_EQ(m_target->m_x0, 0.25f);
  EXPECT_FLOAT_EQ(m_target->m_x1, 0.5f);
}

TEST_F(HorizScrollerTest, DragStepsOverAStripWithoutWidthAreIgnored) {
  // Left and right are both 1000. A distance in pixels has no meaning as a share of a strip
  // without width, so a drag step must leave the window alone instead of dividing by zero.
  SetStrip(RECT{1000, 9000, 1000, 9500});
  for (bool thumb : {true, false}) {
    SCOPED_TRACE(thumb ? "thumb" : "edge");
    SetWindow(0.25f, 0.5f);
    m_target->m_sets = 0;
    const int edge = ICartesianHorizScrollerImpl::kLeftEdge;
    if (thumb) {
      m_scroller->BeginThumbDrag(100, *m_view, false);
      m_scroller->DragThumb(180, *m_view, false);
      m_scroller->EndThumbDrag(false, *m_view, false);
    } else {
      m_scroller->BeginEdgeDrag(edge, 100, *m_view, false);
      m_scroller->DragEdge(edge, 180, *m_view, false);
      m_scroller->EndEdgeDrag(edge, false, *m_view, false);
    }
    // Covers the end of the drag too: releasing it must not set a window either.
    EXPECT_EQ(m_target->m_sets, 0);
    EXPECT_FLOAT_EQ(m_target->m_x0, 0.25f);
    EXPECT_FLOAT_EQ(m_target->m_x1, 0.5f);
  }
}

TEST_F(HorizScrollerTest, ADragWithoutTheStripsPlaceIsNotStarted) {
  // No layout is stored in the view under this id, so the drawing cannot tell where its strip
  // lies. The drag is refused before the target hears of it, which keeps begin and end calls
  // paired.
  CartesianHorizScrollerDrawing unplaced(kScrollerID + 10, m_source.get(), &DocI(), m_target.get());
  unplaced.BeginThumbDrag(100, *m_view, false);
  EXPECT_FALSE(unplaced.IsInThumbDragMode());
  EXPECT_EQ(m_target->m_begins, 0);
  EXPECT_TRUE(diag::AssertSink::Has("a scroller drag needs the scroller's place in the view"));
  unplaced.BeginEdgeDrag(ICartesianHorizScrollerImpl::kLeftEdge, 100, *m_view, false);
  EXPECT_FALSE(unplaced.IsInEdgeDragMode());
  EXPECT_EQ(m_target->m_begins, 0);
}

TEST_F(HorizScrollerTest, ProbesFindTheThumbBeforeItsEdgesAndTheEdgesBeforeTheTrough) {
  SetWindow(0.25f, 0.5f);  // the thumb spans pixels 240 to 400
  // Probing works from what was recorded while drawing, so the window must be set and both passes
  // drawn before the first probe.
  DrawBothPasses();
  struct Case {
    const char* what;
    int x, y;
    bool thumb, edge, trough;
    int edgeCode;
  };
  // The edges are grabbed from just outside the thumb: pixel 238 is two left of its start at 240
  // and pixel 402 two right of its end at 400, while 241 already belongs to the thumb. Edge code 1
  // is the left end and 0 the right.
  const Case cases[] = {
      {"inside the thumb", 320, kStripY, true, false, false, 0},
      {"inside the thumb beside its left end", 241, kStripY, true, false, false, 0},
      {"just left of the thumb", 238, kStripY, false, true, false, 1},
      {"just right of the thumb", 402, kStripY, false, true, false, 0},
      {"the trough", 600, kStripY, false, false, true, 0},
      {"above the strip", 600, 400, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<IPlotProbeHit> hit = Probe(*m_scroller, c.x, c.y);
    auto* thumbHit = dynamic_cast<CartesianHScrollerThumbHit*>(hit.get());
    // Thumb and edges share one hit class, and IsThumb tells them apart, so the type alone is not
    // enough here.
    EXPECT_EQ(thumbHit != nullptr && thumbHit->IsThumb(), c.thumb);
    EXPECT_EQ(thumbHit != nullptr && !thumbHit->IsThumb(), c.edge);
    if (c.edge && thumbHit != nullptr) {
      EXPECT_EQ(thumbHit->GetEdge(), c.edgeCode);
    }
    EXPECT_EQ(dynamic_cast<CartesianHScrollerTroughHit*>(hit.get()) != nullptr, c.trough);
  }
}

TEST_F(HorizScrollerTest, AWindowBeyondTheDataWidensTheStripAndKeepsTheThumbInside) {
  // A fraction f of the strip stands for -0.5 + 1.5 * f. So 0.01 gives -0.485 and 0.6 gives 0.4,
  // both under the thumb, while 0.8 gives 0.7, beyond its end at 0.5.
  SetWindow(-0.5f, 0.5f);  // the strip spans -0.5..1; the thumb its first two thirds
  DrawBothPasses();
  auto isThumb = [&](double f) {
    std::unique_ptr<IPlotProbeHit> hit = Probe(*m_scroller, StripPixel(f), kStripY);
    auto* thumb = dynamic_cast<CartesianHScrollerThumbHit*>(hit.get());
    return thumb != nullptr && thumb->IsThumb();
  };
  EXPECT_TRUE(isThumb(0.01));
  EXPECT_TRUE(isThumb(0.6));
  EXPECT_FALSE(isThumb(0.8));
}

TEST_F(HorizScrollerTest, AnXMarkerLeftOfTheXRangeSitsAtTheStripsLeftEnd) {
  PlotDisplayDataManager& mgr = DocI().GetDisplayDataManager();
  auto* xMarker = new CartesianXMarkerDataSource(mgr.GetIDServer().GetNewID());
  xMarker->SetName(L"early");
  // The X range is 0..10, so without a limit this line would fall far outside the strip, to the
  // left of the view.
  xMarker->SetXValue(-50.0);
  ASSERT_TRUE(mgr.AddDefaultDataSource(xMarker));
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_scroller, true);
  // The x-marker's line crosses the strip at its depth.
  int atLeftEnd = 0, elsewhere = 0;
  for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyLine)) {
    // Six floats are two points of x, y and z. Matching the depth leaves out the ticks and other
    // lines, and equal x values on the next line keep just the vertical ones.
    if (c->f.size() != 6 || c->f[2] != CartesianHorizScrollerDrawing::kMarkerDepth) continue;
    if (c->f[0] != c->f[3]) continue;
    (c->f[0] == 1000.0f ? atLeftEnd : elsewhere)++;
  }
  EXPECT_EQ(atLeftEnd, 1);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(HorizScrollerTest, EndTicksAndXMarkerBoxesHang75UnitsBelowTheStrip) {
  PlotDisplayDataManager& mgr = DocI().GetDisplayDataManager();
  auto* xMarker = new CartesianXMarkerDataSource(mgr.GetIDServer().GetNewID());
  xMarker->SetXValue(5.0);  // the middle of the X range: 5000 on the strip
  ASSERT_TRUE(mgr.AddDefaultDataSource(xMarker));
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_scroller, true);
  // The strip (y up) runs from 500 to 1000.
  std::vector<std::vector<float>> ticks;
  for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyLine))
    if (c->f.size() == 6 && c->f[2] == CartesianHorizScrollerDrawing::kLabelDepth)
      ticks.push_back(c->f);
  // Each tick is one line from the strip's lower side at 500 down to 425, at the strip's two ends,
  // 1000 and 9000.
  EXPECT_EQ(ticks, (std::vector<std::vector<float>>{{1000, 500, 40, 1000, 425, 40},
                                                    {9000, 500, 40, 9000, 425, 40}}));
  int boxes = 0;
  for (const vgl_DrawCall* c : Of(calls, vgl_Op::Polygon)) {
    // Twelve floats are the four corners of a box. It is 150 units wide, centred on 5000, and as
    // high as the ticks are long: 500 down to 425.
    if (c->f.size() != 12 || c->f[2] != CartesianHorizScrollerDrawing::kMarkerDepth) continue;
    ++boxes;
    EXPECT_EQ(c->f,
              (std::vector<float>{4925, 500, 20, 5075, 500, 20, 5075, 425, 20, 4925, 425, 20}));
  }
  EXPECT_EQ(boxes, 2);  // filled, then outlined
}

TEST_F(HorizScrollerTest, TheEndLabelsShowTheStripsRange) {
  // The window covers half the range on purpose. Labels that followed the window would end at
  // 5.00, not at the strip's 10.00.
  SetWindow(0.0f, 0.5f);
  const std::vector<std::string> texts = Texts(DrawOn(*m_scroller, true));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "0.00");
  EXPECT_EQ(texts[1], "10.00");
}

TEST_F(HorizScrollerTest, LayoutSizesCapTheThumbAndAreZeroWithoutAGroup) {
  int bar = 0, label = 0, gap = 0;
  m_scroller->GetLayoutSizes(m_view->GetScreenDevice(), *m_view, bar, label, gap);
  // 2.5 mm: 8 points rounded up, 11 pixels, over a 600-pixel device.
  EXPECT_EQ(bar, 11 * 10000 / 600);
  EXPECT_GT(label, 150);
  EXPECT_EQ(gap, 75);

  bool created = false;
  CartesianHorizScrollerRenderAttribute* render = nullptr;
  ASSERT_TRUE(DocI().GetDocAttribServer().GetAttribForEdit(created, &render, kScrollerSourceID));
  // The cap is an eighth of the view's 10000 units. The huge and infinite heights check that it is
  // applied before the value becomes an int, which could not hold them.
  for (double height : {1.0, 1e30, HUGE_VAL}) {
    render->SetThumbHeight(height);
    m_scroller->GetLayoutSizes(m_view->GetScreenDevice(), *m_view, bar, label, gap);
    EXPECT_EQ(bar, 1250) << height;
  }

  // The three variables still hold the sizes of the last call, so a sum of zero shows that they
  // were written and not just left alone.
  m_target->m_group = nullptr;
  m_scroller->GetLayoutSizes(m_view->GetScreenDevice(), *m_view, bar, label, gap);
  EXPECT_EQ(bar + label + gap, 0);
  EXPECT_TRUE(diag::AssertSink::Has("pGrp"));
}

// A wrong end call must leave the running drag as it is: the scroller stays in thumb mode, the
// target is told of no end, and the matching end call afterwards still works and is counted once.
TEST_F(HorizScrollerTest, EndingAnEdgeDragDuringAThumbDragReportsBothChecksAndEndsNothing) {
  m_scroller->BeginThumbDrag(300, *m_view, false);
  m_scroller->EndEdgeDrag(ICartesianHorizScrollerImpl::kLeftEdge, false, *m_view, false);
  EXPECT_TRUE(m_scroller->IsInThumbDragMode());
  EXPECT_EQ(m_target->m_ends, 0);
  std::vector<std::string> reported;
  // Other reports may be in the sink, so just the two mode checks are picked out. They are
  // compared in the order they were raised.
  for (const diag::AssertSink::Report& r : diag::AssertSink::Reports())
    if (r.expression.find("DragMode") != std::string::npos) reported.push_back(r.expression);
  EXPECT_EQ(reported, (std::vector<std::string>{"m_bInEdgeDragMode", "!m_bInThumbDragMode"}));
  m_scroller->EndThumbDrag(false, *m_view, false);
  EXPECT_EQ(m_target->m_ends, 1);
}

// --- Hits and draggers over a scroller that notes the calls it gets.

class RecordingScroller : public ICartesianHorizScrollerImpl {
 public:
  void ClickTrough(int x, IPlotRefreshContext&, bool refresh) override {
    Note("click", x, refresh);
  }
  // The modes are kept like a real scroller's because a dragger asks for them when it is
  // destroyed. A recorder that answered a fixed value would make those checks meaningless.
  bool IsInEdgeDragMode() const override { return m_edgeMode; }
  void BeginEdgeDrag(int edge, int x, IPlotRefreshContext&, bool refresh) override {
    Note("begin-edge" + std::to_string(edge), x, refresh);
    m_edgeMode = true;
  }
  void DragEdge(int edge, int x, IPlotRefreshContext&, bool refresh) override {
    Note("drag-edge" + std::to_string(edge), x, refresh);
  }
  // An end call carries no position, so 0 is noted in its place.
  void EndEdgeDrag(int edge, bool cancelled, IPlotRefreshContext&, bool refresh) override {
    Note("end-edge" + std::to_string(edge) + (cancelled ? "-cancel" : ""), 0, refresh);
    m_edgeMode = false;
  }
  bool IsInThumbDragMode() const override { return m_thumbMode; }
  void BeginThumbDrag(int x, IPlotRefreshContext&, bool refresh) override {
    Note("begin-thumb", x, refresh);
    m_thumbMode = true;
  }
  void DragThumb(int x, IPlotRefreshContext&, bool refresh) override {
    Note("drag-thumb", x, refresh);
  }
  void EndThumbDrag(bool cancelled, IPlotRefreshContext&, bool refresh) override {
    Note(std::string("end-thumb") + (cancelled ? "-cancel" : ""), 0, refresh);
    m_thumbMode = false;
  }
  // Builds entries such as "drag-edge1 30". A call without a refresh gets a suffix, so an expected
  // text without one also proves that a refresh was asked for.
  void Note(const std::string& what, int x, bool refresh) {
    m_calls.push_back(what + " " + std::to_string(x) + (refresh ? "" : " no-refresh"));
  }
  std::vector<std::string> m_calls;
  bool m_edgeMode = false;
  bool m_thumbMode = false;
};

// Which overload a hit was visited through.
class OverloadVisitor : public IPlotProbeHitVisitor {
 public:
  // The tests care about these two overloads. The remaining ones share one answer, so that a hit
  // visited through the wrong overload shows up as a mismatch.
  void Visit(BaseProbeReflectionHit&) override { m_seen = "reflection"; }
  void Visit(BaseProbeDraggableHit&) override { m_seen = "draggable"; }
  void Visit(CProbeTableScrollBarHit&) override { m_seen = "other"; }
  void Visit(CProbeMarkerHit&) override { m_seen = "other"; }
  void Visit(CProbeCellHit&) override { m_seen = "other"; }
  void Visit(CProbeColumnHeaderHit&) override { m_seen = "other"; }
  void Visit(CProbeGridLineHit&) override { m_seen = "other"; }
  void Visit(CProbeLegendMarkerHit&) override { m_seen = "other"; }
  void Visit(ProbeLegendCurveHit&) override { m_seen = "other"; }
  void Visit(ProbeRepositionHit&) override { m_seen = "other"; }
  void Visit(ProbeDrawingHit&) override { m_seen = "other"; }
  void Visit(ProbeResizeHit&) override { m_seen = "other"; }
  void Visit(ProbeVertexHit&) override { m_seen = "other"; }
  void Visit(ProbeHeaderHit&) override { m_seen = "other"; }
  void Visit(ProbeXMarkerHit&) override { m_seen = "other"; }
  void Visit(ProbeCurveHit&) override { m_seen = "other"; }
  void VisitOther(IPlotProbeHit&) override { m_seen = "other"; }
  std::string m_seen;
};

TEST_F(HorizScrollerTest, DraggersDriveTheirDragWithXAloneAndAskForARefresh) {
  RecordingScroller scroller;
  struct Case {
    const char* what;
    CartesianHScrollerThumbHit hit;
    int hoverCursor, dragCursor;
    bool cancel;
    std::vector<std::string> calls;
  };
  // The hits point at the one recorder above, which therefore has to outlive the table. The thumb
  // changes its cursor code from 4 to 8 while dragged; the edges keep 10.
  const Case cases[] = {
      {"thumb",
       CartesianHScrollerThumbHit(&scroller),
       4,
       8,
       false,
       {"begin-thumb 10", "drag-thumb 30", "end-thumb 0"}},
      {"left edge",
       CartesianHScrollerThumbHit(&scroller, 1),
       10,
       10,
       true,
       {"begin-edge1 10", "drag-edge1 30", "end-edge1-cancel 0"}},
      {"right edge",
       CartesianHScrollerThumbHit(&scroller, 0),
       10,
       10,
       false,
       {"begin-edge0 10", "drag-edge0 30", "end-edge0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scroller.m_calls.clear();
    // The rest of the case runs on the copy, which shows that a clone keeps both the scroller and
    // the edge it stands for.
    std::unique_ptr<IPlotProbeHit> clone = c.hit.Clone();
    auto& hit = dynamic_cast<CartesianHScrollerThumbHit&>(*clone);
    int cursor = 0;
    EXPECT_TRUE(hit.GetCursorCode(cursor));
    EXPECT_EQ(cursor, c.hoverCursor);
    // Filled beforehand to show that GetTooltip empties the list even though it returns false.
    std::vector<AString> lines{L"stale"};
    EXPECT_FALSE(hit.GetTooltip(lines));
    EXPECT_TRUE(lines.empty());
    OverloadVisitor visitor;
    hit.Accept(visitor);
    EXPECT_EQ(visitor.m_seen, "draggable");
    std::unique_ptr<IDraggable> drag = hit.CreateDraggable();
    EXPECT_EQ(drag->GetCursorCode(), c.dragCursor);
    // The y values 99, 77 and 55 must not turn up in the recorded calls, and neither must the x of
    // the release, 40.
    drag->BeginDrag(10, 99, m_view.get());
    drag->Drag(30, 77, m_view.get(), nullptr);
    drag->EndDrag(40, 55, m_view.get(), c.cancel);
    // Destroyed here on purpose: the dragger checks at its end that no drag is still running, and
    // the two expectations after the loop confirm that nothing was reported.
    drag.reset();
    EXPECT_EQ(scroller.m_calls, c.calls);
  }
  EXPECT_FALSE(diag::AssertSink::Has("m_scrollerImpl.GetThumbDragMode() == false"));
  EXPECT_FALSE(diag::AssertSink::Has("m_scrollerImpl.GetEdgeDragMode() == false"));
}

TEST_F(HorizScrollerTest, ADraggerLeftWhileItsDragRunsIsReported) {
  RecordingScroller scroller;
  {
    // The hit is a temporary that is gone after this statement, so the dragger must not depend on
    // it. Leaving the block without EndDrag destroys the dragger in mid-drag, which is what gets
    // reported.
    std::unique_ptr<IDraggable> drag = CartesianHScrollerThumbHit(&scroller).CreateDraggable();
    drag->BeginDrag(10, 0, m_view.get());
  }
  EXPECT_TRUE(diag::AssertSink::Has("m_scrollerImpl.GetThumbDragMode() == false"));
  {
    // The recorder is still in thumb mode from the block above, since nobody ended that drag. This
    // part is about the edge mode, which has its own check.
    std::unique_ptr<IDraggable> drag = CartesianHScrollerThumbHit(&scroller, 0).CreateDraggable();
    drag->BeginDrag(10, 0, m_view.get());
  }
  EXPECT_TRUE(diag::AssertSink::Has("m_scrollerImpl.GetEdgeDragMode() == false"));
}

TEST_F(HorizScrollerTest, TheTroughHitPagesOnPressAndDoubleClickOnly) {
  RecordingScroller scroller;
  CartesianHScrollerTroughHit hit(&scroller);
  int cursor = 0;
  EXPECT_TRUE(hit.GetCursorCode(cursor));
  EXPECT_EQ(cursor, 4);
  OverloadVisitor visitor;
  hit.Clone()->Accept(visitor);
  EXPECT_EQ(visitor.m_seen, "reflection");
  // The four events have different x values, so the recorded calls show which of them paged. On
  // Windows the second of two quick presses arrives as a double click; without handling it, fast
  // clicking would lose every other page.
  hit.OnButtonDown(11, 0, 0, *m_view);
  hit.OnMouseMove(12, 0, *m_view);
  hit.OnButtonUp(13, 0, *m_view);
  hit.OnDoubleClick(14, 0, *m_view);
  EXPECT_EQ(scroller.m_calls, (std::vector<std::string>{"click 11", "click 14"}));
}

// --- On a rectangular plot: what the strip shows of the plot's markers and x-markers.

constexpr int kPlotWidth = 640;
// The recording device in the test below gets the same size as the plot, so that pixels on both
// can be compared.
constexpr int kPlotHeight = 480;

class ScrollerOnPlotTest : public PlotModuleTest {
 protected:
  // Sets up a plot with one trace over x = 0..10. The ASSERT macros here matter: after a fatal
  // failure in SetUp the test body is not run, so it does not meet a null m_view.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, kPlotWidth, kPlotHeight);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
    const long traceID = 1;
    const std::vector<double> xs{0, 5, 10}, ys{1, 3, 2};
    FakePlotOwner::Trace& trace = m_owner.AddTrace(traceID, L"T1");
    m_owner.SetPrimarySweepValues(traceID, xs);
    trace.curveRanges[1] = {0, 3};
    const long source =
        m_plot->AddTrace(L"", L"y", L"", 3, xs.cbegin(), ys.cbegin(), Units::knone, rep::kY1Axis,
                         TRACE_CONTINUOUS, 0, false, traceID, 1, true, nullptr);
    ASSERT_GE(source, 0);
    m_plot->UpdatePlot(true, nullptr);
    // Markers are attached to a curve by this full name, the curve's own name followed by the
    // display type.
    m_curve = Doc().GetCurveManager()->GetCurveName(source) + L" : Cartesian";
    std::list<IPlotView*> views;
    Doc().GetPlotViews(views);
    ASSERT_FALSE(views.empty());
    m_view = dynamic_cast<CartesianPlotView*>(views.front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // The plot was created with the fixture's owner, so it has to go before the base class takes
    // its part down. m_view belongs to the plot and must not be used after this.
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& Doc() { return PlotModuleTest::Doc(*m_plot); }
  CartesianCurveMediator& Mediator() {
    // Casting to a reference throws if the container is of another type, so a wrong plot type
    // fails the test at once.
    return dynamic_cast<CartesianCurveMediator&>(
        *Doc().GetDisplayTypeManager()->GetCurveContainerForEdit());
  }
  // The scroller shown and the plot painted, so that the strip has its place; its drawing.
  CartesianHorizScrollerDrawing* ShowScroller() {
    // Order matters: the scroller is attached first, then its sub view gets a controller, then the
    // view is painted, which gives the strip its place. Failures come back as null because the
    // ASSERT macros cannot be used in a function that returns a value; the caller has to check.
    Mediator().AttachScroller();
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(Doc().GetDisplayTypeManager());
    if (manager == nullptr) return nullptr;
    CScreen3DDevice* screen = static_cast<IPlotRefreshContext&>(*m_view).GetScreenDevice();
    manager->GetOrCreateSubViewController(*m_view, Mediator().GetCurveGroup()->GetSubViewID());
    m_view->DrawBackground(screen);
    m_view->RefreshTo(screen);
    std::list<IPlotDrawing*> drawings;
    Doc().GetDisplayTypeManager()->GetDrawingsForEdit(Doc().GetIDForStockSource(L"XYHorizScroller"),
                                                      drawings);
    return drawings.empty() ? nullptr
                            : dynamic_cast<CartesianHorizScrollerDrawing*>(drawings.front());
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  CartesianPlotView* m_view = nullptr;
  AString m_curve;
};

TEST_F(ScrollerOnPlotTest, AMarkersNameStartsAtItsPlaceAndXMarkersAreDrawnAfterTheTexts) {
  AString error;
  PlotDisplayDataManager& data = Doc().GetDisplayDataManager();
  ASSERT_EQ(data.GetMarkerMgrForEdit().AddMarker(error, L"marker-at-five", m_curve, L"5"), 0)
      << error.ToUtf8();
  ASSERT_EQ(data.GetXMarkerMgrForEdit().AddCartesianXMarker(error, L"X1", 5.0), 0)
      << error.ToUtf8();
  CartesianHorizScrollerDrawing* scroller = ShowScroller();
  ASSERT_NE(scroller, nullptr);
  vgl_RecordDrawFun df;
  // The view has already been painted to the screen device. Drawing the scroller once more on a
  // device of its own records its calls without the rest of the plot.
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kPlotWidth, kPlotHeight);
  ASSERT_TRUE(scroller->Draw(&device, m_view, true));
  const std::vector<vgl_DrawCall> calls = df.Calls();

  // The two end labels, then the marker's name; the x-marker's line after all of them.
  std::vector<std::string> texts;
  // The size of the list stands for "not found yet", so the first matching line is kept while
  // lastText moves on to the last text.
  std::size_t lastText = 0, line = calls.size();
  float nameX = -1.0f, lineX = -1.0f;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const vgl_DrawCall& c = calls[i];
    if (c.op == vgl_Op::Text) {
      texts.push_back(c.text);
      lastText = i;
      if (c.text == "marker-at-five" && !c.f.empty()) nameX = c.f[0];
    } else if (c.op == vgl_Op::PolyLine && line == calls.size() && c.f.size() == 6 &&
               c.f[2] == CartesianHorizScrollerDrawing::kMarkerDepth && c.f[0] == c.f[3]) {
      line = i;
      lineX = c.f[0];
    }
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "marker-at-five");
  // Makes sure a line was found at all; otherwise the next check would pass by comparing the
  // list's size with the last text.
  ASSERT_LT(line, calls.size());
  EXPECT_GT(line, lastText);
  // Both stand for x = 5: the name starts where the x-marker's line (logical units across the
  // device) crosses the strip.
  EXPECT_NEAR(nameX, lineX * kPlotWidth / 10000.0f, 1.0f);
}

}  // namespace
}  // namespace cartesian_test
