// Sideways scrolling of one column's content: offsets and their limits, the thumb and the
// offset it rewrites, the steps, the scroll-bar parts turned into table hits, and the column's
// clipped sub-view on screen and on a printer.
#include <gtest/gtest.h>

#include <list>

#include "TableTestSupport.h"
#include "engine/PlotSubViewContext.h"
#include "kxscene/camera/Matrix4.h"
#include "kxscene/probe/ProbeInfo.h"
#include "tables/CColumnScroller.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/TableProbeRegionKind.h"
#include "tables/TableScrollBarPart.h"

namespace column_scroller_test {

// One column of the width the test gives, its content as wide as the test says.
class ScrolledTable : public TestTable {
 public:
  using TestTable::TestTable;
  int MaxCellWidthInColumn(IDraw3DDevice*, IPlotRefreshContext*, int) override { return m_content; }
  int GetHierarchyRowCount() const override { return m_scrolledHeight; }
  int m_content = 0;
  int m_scrolledHeight = 0;
};

class ColumnScrollerTest : public TableTest {
 protected:
  static constexpr int kArrow = 12;

  void SetUp() override {
    TableTest::SetUp();
    m_owned = std::make_unique<ScrolledTable>(kTableID, TheDoc());
  }
  void TearDown() override {
    m_owned.reset();
    TableTest::TearDown();
  }
  ScrolledTable& Table() { return *m_owned; }

  // A column from x = 0 to the width, 100 pixels high under a 20-pixel header.
  void Place(int columnWidth, int content) {
    SetOverlay();
    Table().m_content = content;
    CTableLayout layout;
    layout.Reset(1.0);
    layout.m_fixedColumns = 0;
    layout.m_numColumns = 1;
    layout.m_numRows = 1;
    layout.SetColumnWidth(0, columnWidth, false);
    layout.SetRowHeight(0, 80, false);
    layout.SetHeaderHeight(20, false);
    layout.m_rect = RECT{0, 100, columnWidth, 0};
    layout.m_scrollBarThickness = kArrow;
    Table().StoreScreenLayout(m_view->GetViewID(), layout);
    m_layout = layout;
  }
  RECT Thumb() {
    RECT column;
    m_layout.GetColumnRect(column, 0, 0, false, true);
    return m_scroller.ComputeScrollBarRect(column, m_layout, 0, Device(), m_view.get(), Table());
  }
  IDraw3DDevice* Device() { return m_device.get(); }

  std::unique_ptr<ScrolledTable> m_owned;
  CColumnScroller m_scroller;
  CTableLayout m_layout;
};

TEST_F(ColumnScrollerTest, NarrowContentNeverScrolls) {
  Place(100, 50);
  EXPECT_EQ(m_scroller.GetMaxScrollOffset(Table(), Device(), m_view.get(), 0), 0);
  const RECT thumb = Thumb();
  EXPECT_EQ(thumb.right - thumb.left, 100 - 2 * kArrow);  // as long as the track
  m_scroller.PageRight(Device(), m_view.get(), 0, Table());
  EXPECT_EQ(m_scroller.GetOffset(0), 0);
  m_scroller.DragThumb(30, Device(), m_view.get(), 0, Table());
  EXPECT_EQ(m_scroller.GetOffset(0), 0);
}

TEST_F(ColumnScrollerTest, StepsStopAtTheEnds) {
  Place(100, 200);
  EXPECT_EQ(m_scroller.GetMaxScrollOffset(Table(), Device(), m_view.get(), 0), 100);
  // At the maximum the thumb touches the track's end: one more step right does nothing.
  m_scroller.SetOffset(0, 100);
  EXPECT_EQ(Thumb().right, 100 - kArrow);
  EXPECT_FALSE(m_scroller.ScrollRight(Device(), m_view.get(), 0, Table()));
  EXPECT_EQ(m_scroller.GetOffset(0), 100);
  m_scroller.SetOffset(0, 3);
  Thumb();
  EXPECT_TRUE(m_scroller.ScrollLeft(Device(), m_view.get(), 0, Table()));
  EXPECT_EQ(m_scroller.GetOffset(0), 0);
  Thumb();
  EXPECT_TRUE(m_scroller.ScrollRight(Device(), m_view.get(), 0, Table()));
  EXPECT_EQ(m_scroller.GetOffset(0), 5);
  // A page is the column's width, not past the maximum.
  m_scroller.PageRight(Device(), m_view.get(), 0, Table());
  EXPECT_EQ(m_scroller.GetOffset(0), 100);
  m_scroller.PageLeft(Device(), m_view.get(), 0, Table());
  EXPECT_EQ(m_scroller.GetOffset(0), 0);
  // A drag along the track moves the content by the track's scale: 38 pixels of 76 are 100.
  m_scroller.DragThumb(38, Device(), m_view.get(), 0, Table());
  EXPECT_EQ(m_scroller.GetOffset(0), 100);
}

TEST_F(ColumnScrollerTest, AnOffsetBeyondTheMaximumIsReadBackFromTheThumb) {
  Place(100, 200);
  m_scroller.SetOffset(0, 500);
  const RECT thumb = Thumb();
  // Thumb 76 x 100 / 200 = 38 long, moved to end at the track's end.
  EXPECT_EQ(thumb.right, 100 - kArrow);
  EXPECT_EQ(thumb.left, 100 - kArrow - 38);
  EXPECT_EQ(m_scroller.GetOffset(0), (100 - kArrow - 38 - kArrow) * 200 / 76);
  EXPECT_EQ(m_scroller.GetScrollBarRect(0).left, thumb.left);
}

TEST_F(ColumnScrollerTest, AColumnAsNarrowAsItsArrowsNeitherScrollsNorRewrites) {
  Place(2 * kArrow, 200);
  m_scroller.SetOffset(0, 500);
  Thumb();
  EXPECT_EQ(m_scroller.GetOffset(0), 500);
  EXPECT_FALSE(m_scroller.DragThumb(10, Device(), m_view.get(), 0, Table()));
  EXPECT_EQ(m_scroller.GetOffset(0), 500);
}

// A scroll-bar part found becomes a table scroll-bar hit on the pixels of the strip as drawn,
// its outline included, not within the probe's reach around it.
TEST_F(ColumnScrollerTest, ScrollBarPartsBecomeTableScrollBarHitsOnTheStripsPixels) {
  Place(100, 200);
  Thumb();
  CRect strip(m_scroller.GetDrawnBarRect(m_layout, 0, Table()));
  m_view->DeviceToScreenRect(Device(), strip);
  strip.NormalizeRect();
  ASSERT_GT(strip.Width(), 0);
  ASSERT_GT(strip.Height(), 0);
  const auto probe = [&](const std::list<ProbeInfo>& found, long x, long y) {
    return m_scroller.ProbeScrollBars(found, static_cast<int>(x), static_cast<int>(y), m_layout,
                                      Device(), *m_view, Table());
  };
  struct Case {
    int region;
    int part;
  };
  const Case cases[] = {{kLeftArrowRegion, kScrollLeftArrow},
                        {kRightArrowRegion, kScrollRightArrow},
                        {kPageLeftRegion, kScrollPageLeft},
                        {kPageRightRegion, kScrollPageRight},
                        {kHorizontalThumbRegion, kScrollHorizontalThumb}};
  for (const Case& c : cases) {
    std::list<ProbeInfo> found(3);
    auto it = found.begin();
    it->ids = {kCellRegion, 4};  // not a scroll-bar part
    (++it)->ids = {c.region, 9};
    it->type = kGfxProbeEdge;  // a line, not a rectangle: passed over
    (++it)->ids = {c.region, 0};
    for (const POINT& p :
         {POINT{strip.left, strip.top}, POINT{strip.right - 1, strip.bottom - 1}}) {
      std::unique_ptr<IPlotProbeHit> hit = probe(found, p.x, p.y);
      auto* bar = dynamic_cast<CProbeTableScrollBarHit*>(hit.get());
      ASSERT_NE(bar, nullptr) << c.region << " at " << p.x << ", " << p.y;
      EXPECT_EQ(bar->GetPart(), c.part);
      EXPECT_EQ(bar->GetValue(), 0);
    }
    // Past the strip and its white outline (a row above and a column right of its fill, which
    // answer as the bar: the pointing tests hold them against the picture).
    for (const POINT& p : {POINT{strip.left, strip.top - 2}, POINT{strip.right + 1, strip.top},
                           POINT{strip.left, strip.bottom}, POINT{strip.left - 1, strip.top}})
      EXPECT_EQ(probe(found, p.x, p.y), nullptr) << c.region << " at " << p.x << ", " << p.y;
  }
  std::list<ProbeInfo> none(1);
  none.front().ids = {kVerticalThumbRegion, 0};
  EXPECT_EQ(probe(none, strip.left, strip.top), nullptr);
}

TEST_F(ColumnScrollerTest, OnAPrinterTheSubViewShiftsByTheDeviceFactor) {
  Place(100, 200);
  Table().m_scrolledHeight = 30;
  m_scroller.SetOffset(0, 10);
  // The column less its header, one pixel in on each side.
  const RECT r{1, 79, 99, 1};
  for (const double f : {1.0, 2.0}) {
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder,
                            f == 1.0 ? IDraw3DDevice::kScreenDevice : IDraw3DDevice::kPrinterDevice,
                            1000, 800);
    device.SetScaleFactor(f);
    const auto context =
        m_scroller.CreateColumnSubViewContext(0, m_layout, &device, m_view.get(), Table());
    float expected[16];
    Matrix4::Ortho(r.left + 10 * f, r.right + 10 * f, r.bottom - 30 * f, r.top - 30 * f, 100, -100)
        .ToFloats(expected);
    bool found = false;
    for (const vgl_DrawCall* call : recorder.CallsOf(vgl_Op::SetFloat)) {
      if (call->f.size() == 16 && std::equal(call->f.begin(), call->f.end(), expected))
        found = true;
    }
    EXPECT_TRUE(found) << "factor " << f;
  }
}

}  // namespace column_scroller_test
