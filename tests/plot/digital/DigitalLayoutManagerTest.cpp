// The rows of a digital waveform view: their heights fitted to the area (at least ten pixels,
// kept as the plot's fixed heights) or fixed per digital trace kind, rows without gaps, and the
// docked legend's side.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DigitalPlotFixture.h"
#include "cartesian/CartesianLayoutManager.h"
#include "digital/DigitalLayoutManager.h"
#include "engine/BasicLayoutManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/YAxis.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/DigitalTraceType.h"
#include "stacked/StackRow.h"

namespace {

// Checks how row heights and row rectangles are settled, using a layout manager built here over
// the fixture's document and view. GetRowHeights and FitRows are called directly with made-up
// areas, while LaidOutRows sends the plot's real drawings through the whole pass. They share the
// document's layout mode attribute: it chooses between fitted and fixed heights, and fitting
// writes the resulting height back into it. Sorted stack ids start with the X-axis stack and then
// climb from the bottom row to the top one.
class DigitalLayoutManagerTest : public DigitalPlotFixture {
 protected:
  void SetUp() override {
    DigitalPlotFixture::SetUp();
    m_layout = std::make_unique<DigitalLayoutManager>(Doc(*m_plot), *m_view);
  }
  void TearDown() override {
    // The layout manager was built on the plot's document and the view, so it goes before the base
    // teardown.
    m_layout.reset();
    DigitalPlotFixture::TearDown();
  }
  // The attribute belongs to the plot as a whole, under id -1. The reference is to the stored one,
  // so a test can read back through it what a fitted pass wrote.
  CDigitalLayoutModeAttribute& Mode() {
    bool created = false;
    CDigitalLayoutModeAttribute* mode = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &mode, -1);
    return *mode;
  }
  // The stack ids as the layout sorts them: the X-axis stack first.
  std::vector<long> SortedStacks() {
    std::vector<long> ids;
    for (CartesianCurveGroup* group : Mediator().GetSortedStackGroups())
      ids.push_back(StackRow::StackIDOf(*group));
    return ids;
  }
  long StackOf(long sourceID) { return StackRow::StackIDOf(*RowOf(sourceID)); }
  int Logical(int pixels) {
    // Converts in place, which changes only this function's copy. Ten of the 600 pixels are about
    // 167 of the 10000 logical units.
    m_view->ScreenToLogicalY(nullptr, pixels);
    return pixels;
  }
  long Analog(long traceID) {
    // The owner learns of the trace first; the plot then adds it under the same trace id.
    m_owner.AddTrace(traceID, L"analog");
    const std::vector<double> xs{0, 1, 2}, ys{0.5, 1.5, 2.5};
    return m_plot->AddTrace(L"", L"y", L"", 3, xs.begin(), ys.begin(), Units::knone, rep::kY1Axis,
                            TRACE_CONTINUOUS, 0, false, traceID, 1, false, nullptr);
  }
  // The rows laid out by the whole pass on the view's screen, top to bottom, X-axis stack left
  // out.
  std::vector<RECT> LaidOutRows() {
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    IPlotDrawingLayoutManager::DrawingList drawings;
    // The mapper hands out const drawings by source, while the layout takes one flat list of
    // editable ones.
    for (const auto& [sourceID, list] : all)
      for (const IPlotDrawing* drawing : list)
        drawings.push_back(const_cast<IPlotDrawing*>(drawing));
    // Makes the pass work from the current mode and rows instead of an earlier result.
    m_layout->Invalidate();
    EXPECT_TRUE(m_layout->Layout(m_view->GetScreenDevice(), drawings));
    std::vector<RECT> rows;
    const std::vector<long> sorted = SortedStacks();
    // Walks backwards and stops one short of the X-axis stack at the front: sorted ids 1, 4, 3, 2
    // give rows 2, 3, 4.
    for (auto id = sorted.rbegin(); id + 1 != sorted.rend(); ++id)
      rows.push_back(m_layout->GetStackLayoutManager(*id)->GetCartesianLayoutData().m_plotRect);
    return rows;
  }

  std::unique_ptr<DigitalLayoutManager> m_layout;
};

const std::vector<double> kSteps{0, 1, 2};

TEST_F(DigitalLayoutManagerTest, FittedRowsShareTheAreaAtLeastTenPixelsAndBecomeTheFixedHeights) {
  Mode().SetAutoFitMode(true);
  // Plain numbers are enough as ids here, since a fitted height does not depend on what a stack
  // shows.
  const std::vector<long> ids{1, 2, 3, 4};
  // All values are logical units except storedPixels. In the third case 400 / 4 = 100 is below the
  // minimum of 500, so each row gets 500, stored as 500 * 600 / 10000 = 30 pixels.
  struct Case {
    int areaHeight;
    int minHeight;
    int rowLogical;
    int storedPixels;
  };
  // 1000 logical units are 60 of the view's 600 pixels; 100 units are 6, under the minimum.
  for (const Case& c :
       {Case{4000, 0, 1000, 60}, Case{400, 0, Logical(10), 10}, Case{400, 500, 500, 30}}) {
    // Starts as the opposite of the expected answer, so the call has to write it.
    bool fixed = true;
    std::map<long, int> heights;
    m_layout->GetRowHeights(fixed, heights, ids, RECT{0, 100, 9000, 100 + c.areaHeight},
                            c.minHeight, *m_view);
    EXPECT_FALSE(fixed);
    EXPECT_EQ(heights,
              (std::map<long, int>{
                  {1, c.rowLogical}, {2, c.rowLogical}, {3, c.rowLogical}, {4, c.rowLogical}}))
        << c.areaHeight << " " << c.minHeight;
    // Analog rows and the digital kinds all store the same height, so the fixed heights match the
    // rows last fitted. The loop counts on the kinds being consecutive values.
    EXPECT_EQ(Mode().GetAnalogStackHeight(), c.storedPixels);
    for (int kind = kDTT_DIGITAL; kind <= kDTT_ENUM; ++kind)
      EXPECT_EQ(Mode().GetStackHeight(kind), c.storedPixels) << kind;
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalLayoutManagerTest, WithoutStacksNoHeightIsGiven) {
  bool fixed = true;
  // The entry put in beforehand shows that the map is emptied, not just left alone.
  std::map<long, int> heights{{1, 5}};
  m_layout->GetRowHeights(fixed, heights, {}, RECT{0, 0, 9000, 9000}, 0, *m_view);
  EXPECT_TRUE(heights.empty());
  EXPECT_FALSE(fixed);
  ASSERT_EQ(diag::AssertSink::Count(), 1u);
  EXPECT_EQ(diag::AssertSink::Reports()[0].expression, "0");
  // Drops the report that this test provoked on purpose.
  diag::AssertSink::Reset();
}

TEST_F(DigitalLayoutManagerTest, FixedRowsTakeTheHeightOfTheirTraceKindOrTheAnalogHeight) {
  const long literal = Ints(5, id::invalidID, kSteps, {1, 2, 3});
  const long event = Ints(6, id::invalidID, kSteps, {0, 1, 0});
  // Its trace type is never edited, so it takes the 50 pixels set for kDTT_DIGITAL.
  const long plain = Ints(7, id::invalidID, kSteps, {0, 1, 1});
  const long analog = Analog(8);
  Sync();
  EditDigital(literal, kDigitalTraceTypeChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDigitalTraceType(kDTT_LITERAL, val::kIntParam);
  });
  EditDigital(event, kDigitalTraceTypeChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDigitalTraceType(kDTT_EVENT, val::kIntParam);
  });
  Mode().SetAutoFitMode(false);
  // Each kind gets a height of its own, so a mix-up between kinds would show.
  Mode().SetStackHeight(kDTT_DIGITAL, 50);
  Mode().SetStackHeight(kDTT_EVENT, 21);
  Mode().SetStackHeight(kDTT_LITERAL, 33);
  Mode().SetAnalogStackHeight(44);

  bool fixed = false;
  std::map<long, int> heights;
  m_layout->GetRowHeights(fixed, heights, SortedStacks(), RECT{0, 0, 9000, 9000}, 0, *m_view);
  EXPECT_TRUE(fixed);
  // The X-axis stack takes ten pixels whatever the heights in the mode are.
  EXPECT_EQ(heights, (std::map<long, int>{{Mediator().GetXAxisGroupStackID(), Logical(10)},
                                          {StackOf(literal), Logical(33)},
                                          {StackOf(event), Logical(21)},
                                          {StackOf(plain), Logical(50)},
                                          {StackOf(analog), Logical(44)}}));
  // The heights are not fitted: the rows keep them, one under the other.
  const std::vector<RECT> rows = LaidOutRows();
  ASSERT_EQ(rows.size(), 4u);
  // The rows come without their ids, so each is checked against the four heights allowed.
  for (const RECT& row : rows) {
    const int height = row.bottom - row.top;
    EXPECT_TRUE(height == Logical(33) || height == Logical(21) || height == Logical(50) ||
                height == Logical(44))
        << height;
  }
  // Unlike fitting, a pass with fixed heights writes nothing back: the 44 pixels stand.
  EXPECT_EQ(Mode().GetAnalogStackHeight(), 44);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalLayoutManagerTest, FittedRowsFollowEachOtherWithoutGapsDownToTheXBand) {
  for (long item : {5, 6, 7}) Ints(item, id::invalidID, kSteps, {0, 1, 0});
  Sync();
  Mode().SetAutoFitMode(true);
  const std::vector<RECT> rows = LaidOutRows();
  ASSERT_EQ(rows.size(), 3u);
  const int height = rows[0].bottom - rows[0].top;
  // More than the minimum, so the height comes from sharing the area.
  EXPECT_GT(height, Logical(10));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].top, rows[i - 1].bottom) << i;
    EXPECT_EQ(rows[i].bottom - rows[i].top, height) << i;
  }
  // The X-axis stack keeps no row of its own, and its x-marker lines start at the top row.
  const CartesianLayoutData& xData =
      m_layout->GetStackLayoutManager(Mediator().GetXAxisGroupStackID())->GetCartesianLayoutData();
  EXPECT_EQ(xData.m_plotRect.top, xData.m_plotRect.bottom);
  EXPECT_EQ(xData.m_cursorLineTopY, rows[0].top);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalLayoutManagerTest, FittingClosesGapsAndFixedRowsKeepTheirRects) {
  BaseStackedLayoutManager::LayoutDataMap rows;
  // The X-axis stack 1 and rows 2 to 4 from the top, with gaps between them.
  const std::vector<long> sorted{1, 4, 3, 2};
  rows[1].m_plotRect = CRect(0, 9000, 9000, 9500);
  rows[2].m_plotRect = CRect(0, 1000, 9000, 1500);
  rows[3].m_plotRect = CRect(0, 2000, 9000, 2500);
  rows[4].m_plotRect = CRect(0, 3000, 9000, 3500);
  // Copied now because FitRows changes the map it is given.
  BaseStackedLayoutManager::LayoutDataMap fixedRows = rows;

  m_layout->FitRows(rows, sorted, 9400, 400, false, 0);
  // (9400 - 1000 - 400) / 3 each, from the common top.
  EXPECT_EQ(rows[2].m_plotRect, CRect(0, 1000, 9000, 3666));
  EXPECT_EQ(rows[3].m_plotRect, CRect(0, 3666, 9000, 6332));
  // 8000 / 3 is cut to 2666, and the two units left over stay below the last row, which ends at
  // 8998 instead of 9000.
  EXPECT_EQ(rows[4].m_plotRect, CRect(0, 6332, 9000, 8998));
  // The X-axis stack's rectangle closes onto its own bottom edge, as it has no row to show.
  EXPECT_EQ(rows[1].m_plotRect.top, 9500);
  for (long id : sorted) EXPECT_EQ(rows[id].m_cursorLineTopY, 1000) << id;
  // A minimum height larger than the share wins.
  m_layout->FitRows(rows, sorted, 9400, 400, false, 3000);
  // Three rows of 3000 from 1000 end at 10000: the minimum holds even where the rows then run past
  // the area.
  EXPECT_EQ(rows[4].m_plotRect, CRect(0, 7000, 9000, 10000));

  m_layout->FitRows(fixedRows, sorted, 9400, 400, true, 0);
  for (long id : {2L, 3L, 4L})
    EXPECT_EQ(fixedRows[id].m_plotRect, CRect(0, 1000 * (id - 1), 9000, 1000 * (id - 1) + 500));
}

TEST_F(DigitalLayoutManagerTest, ADockedLegendTakesItsSideWithoutAMarginAndTheGapIsNotTheLegends) {
  BasicLayoutManager basic(&Doc(*m_plot), m_view);
  // Checked first, so that the change below is known to come from PreLayout.
  ASSERT_TRUE(basic.GetKeepMarginsBesideDockedLegend());
  std::map<long, std::unique_ptr<CartesianLayoutManager>> stacks;
  m_layout->PreLayout(basic, stacks, {}, {});
  EXPECT_FALSE(basic.GetKeepMarginsBesideDockedLegend());
  EXPECT_TRUE(m_layout->IsGapOutsideLegendRows());
}

}  // namespace
