// The data table's page navigator (page numbers and arrows below the table, their probe places
// and hits), the data table view's layout, and printing a page in row and column pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "DataTableDrawingFixture.h"
#include "datatable/CDataTableDrawingForPrinting.h"
#include "datatable/CDataTableLayoutManager.h"
#include "datatable/CProbePageBarHit.h"
#include "engine/PlotHeaderDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxscene/probe/ProbeInfo.h"
#include "probes/Plot2DProbe.h"

namespace {

// Checks the page navigator, the view layout and printing by drawing on recording devices and
// reading back the calls. A test first sets up traces, page size and place; layout comes next, and
// drawing the navigator then records its texts and registers the places where they can be hit.
// Hits carry a code and a page, and act on the table when the button is released. Printing uses a
// second recorder behind a printer device, so its output stays apart from the screen's. Pages
// count from 0 in the table's calls and from 1 in the drawn numbers and the printer pages.
struct DrawnText {
  std::string text;
  float x = 0;
  float y = 0;
  float size = 0;
  bool underline = false;
};

// Helpers shared by the navigator, layout and printing tests. Paged() prepares the plot, and
// DrawNavigator() can then be called again after each change of page or place.
class DataTableNavigatorTest : public DataTableDrawingTest {
 protected:
  // One trace of n values 1, 2, ... shown p a page, the table placed over the whole view.
  CDataTableDrawing& Paged(int n, int p, int traces = 1) {
    for (int t = 1; t <= traces; ++t) AddReal(t, CountingValues(n), CountingValues(n, t));
    Sync();
    // The page size goes in before the rebuild, because the rebuild is what turns the settings
    // into pages and cells.
    EditSettings([&](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = p; });
    Rebuild();
    PlaceTable();
    return Table();
  }
  // The table's place in the view, in logical units.
  void Place(const RECT& rect) {
    auto* overlay = new OverlayLayoutAttribute();
    overlay->SetLayout(rect, false, false);
    // Stored under the table drawing's ID, the same key under which the layout test reads the
    // table's place back.
    m_view->GetViewAttrServer()->SetAttrib(overlay, Table().GetDrawingID());
  }
  // The navigator as the table draws it now: its texts, in drawing order.
  std::vector<DrawnText> DrawNavigator() {
    // Layout comes first and the recorder is cleared after it, so that what is read back comes
    // from the navigator alone.
    const CTableLayout layout = LayOut();
    m_recorder.ClearCalls();
    Table().DrawPageNavigator(m_device.get(), layout, m_view.get());
    std::vector<DrawnText> texts;
    for (const vgl_DrawCall* call : m_recorder.CallsOf(vgl_Op::Text))
      texts.push_back(DrawnText{.text = call->text,
                                .x = call->f[0],
                                .y = call->f[1],
                                .size = call->style.size,
                                .underline = call->style.underline});
    return texts;
  }
  // Builds a probe region by hand with its two IDs, so a hit can be tested without drawing or
  // screen coordinates.
  static std::list<ProbeInfo> Region(long first, long second) {
    ProbeInfo info;
    info.ids = {first, second};
    return {info};
  }
};

TEST_F(DataTableNavigatorTest, FewPagesAreCentredManyStartAtAQuarterAroundThePageShown) {
  Paged(3, 1);
  const std::vector<DrawnText> few = DrawNavigator();
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few[0].text, "1");
  EXPECT_EQ(few[2].text, "3");
  // The run's middle is the view's: 1000 pixels wide.
  EXPECT_NEAR((few.front().x + few.back().x) / 2, 500.0, 10.0);

  // A fresh plot in the same test. The framework runs its own TearDown() at the end for this
  // second one, so the calls stay paired.
  TearDown();
  SetUp();
  Paged(100, 1);
  // Index 49 is the page drawn as 50, about the middle of the hundred, so there are pages to show
  // on both sides.
  Table().GoToPage(49);
  const std::vector<DrawnText> many = DrawNavigator();
  ASSERT_GT(many.size(), 4u);
  // A quarter of the 1000 pixels is 250; the first number may start up to 40 pixels to the right
  // of that.
  EXPECT_GE(many.front().x, 250.0f);
  EXPECT_LT(many.front().x, 250.0f + 40.0f);
  const auto current =
      std::find_if(many.begin(), many.end(), [](const DrawnText& t) { return t.underline; });
  ASSERT_NE(current, many.end());
  EXPECT_EQ(current->text, "50");
  EXPECT_EQ(std::count_if(many.begin(), many.end(), [](const DrawnText& t) { return t.underline; }),
            1);
  // The number of the page shown sits at half the count, with as many numbers before it as after
  // it, or one more before it.
  EXPECT_EQ(current - many.begin(), static_cast<long>(many.size() / 2));
}

TEST_F(DataTableNavigatorTest, NumbersInTheirColourArrowsInTheirsAndIndicesOfFiveDigitsSmaller) {
  Paged(10002, 1);
  // The last page of 10002, so the numbers near it lie on both sides of the change from four to
  // five digits in the index.
  Table().GoToPage(10001);
  const std::vector<DrawnText> texts = DrawNavigator();
  const auto find = [&](const std::string& text) {
    return std::find_if(texts.begin(), texts.end(),
                        [&](const DrawnText& t) { return t.text == text; });
  };
  // Page 10001 has the 0-based index 10000, the first of five digits: 4/5 of the size.
  ASSERT_NE(find("10000"), texts.end());
  ASSERT_NE(find("10001"), texts.end());
  EXPECT_NEAR(find("10001")->size, find("10000")->size * 4 / 5, 0.01);
  EXPECT_TRUE(find("10002")->underline);

  // Collects colour changes in the order they were made. Exactly two are allowed: one for the
  // numbers, then one for the arrows. Setting the colour again for each number would fail here.
  std::vector<std::vector<float>> colours;
  for (const vgl_DrawCall& call : m_recorder.Calls())
    if (call.op == vgl_Op::Color) colours.push_back(call.f);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0], (std::vector<float>{0, 0, 0}));
  EXPECT_NEAR(colours[1][0], 0.0, 1e-6);
  EXPECT_NEAR(colours[1][1], 25 / 255.0, 1e-6);
  EXPECT_NEAR(colours[1][2], 185 / 255.0, 1e-6);
  // Inner arrows one triangle each, outer double arrows two, also where they lead nowhere.
  EXPECT_EQ(m_recorder.CallsOf(vgl_Op::Polygon).size(), 6u);
}

TEST_F(DataTableNavigatorTest, AHorizontalScrollBarMovesTheNavigatorDownByItsHeight) {
  Paged(6, 2, 4);
  // Six values at two a page make three pages, so there is a navigator to draw; the four traces
  // make the table wide enough to need the scroll bar once its place is narrow.
  const float wide = DrawNavigator().front().y;
  // The view is 10000 logical units wide, so 3000 units leave 300 of its 1000 pixels. The y values
  // grow upwards, which is why moving down subtracts below.
  Place(RECT{0, 0, 3000, 10000});
  const CTableLayout narrow = LayOut();
  ASSERT_TRUE(narrow.NeedsHorizontalScrollBar());
  // The strip's top moves down by the bar; the numbers stay centred in what is left of it.
  EXPECT_NEAR(DrawNavigator().front().y, wide - narrow.m_scrollBarThickness / 2.0, 1.0);
}

TEST_F(DataTableNavigatorTest, OnlyMorePagesThanOneShowTheNavigatorAndTakeItsStrip) {
  std::vector<long> heights;
  // At two values a page these give one page, one page and two pages, so the last case alone shows
  // the navigator. No values still count as one page.
  for (const int values : {0, 2, 3}) {
    SCOPED_TRACE(values);
    TearDown();
    SetUp();
    Paged(values, 2);
    const CTableLayout layout = LayOut();
    ASSERT_TRUE(Table().IsProbeRefreshPending());
    Table().DrawTable(m_device.get(), layout, m_view.get());
    // Drawing the navigator registers its places, and only then.
    EXPECT_EQ(Table().IsProbeRefreshPending(), values <= 2);
    // Top is the larger value here, so the difference is a positive height. The strip costs 400 of
    // 10000 units, and 400 * 800 / 10000 is 32 pixels.
    heights.push_back(layout.m_rect.top - layout.m_rect.bottom);
  }
  EXPECT_EQ(heights[0], heights[1]);
  // 400 logical units of the view's 800 pixels.
  EXPECT_NEAR(heights[1] - heights[2], 32, 1);
}

TEST_F(DataTableNavigatorTest, TheNavigatorsProbeIdsGiveTheirHits) {
  CDataTableDrawing& table = Paged(6, 2);
  struct Case {
    // Carries the page for ID 30 alone; the arrows' IDs need no second number.
    long first;
    long second;
    int kind;
    int page;
  };
  // The IDs do not run in step with the codes: 31 gives 0, 32 gives 2, 33 gives 1 and 34 gives 3,
  // while 30 gives code 4 with the page taken from the second ID.
  for (const Case& c :
       {Case{30, 2, 4, 2}, Case{31, id::invalidID, 0, 0}, Case{32, id::invalidID, 2, 0},
        Case{33, id::invalidID, 1, 0}, Case{34, id::invalidID, 3, 0}}) {
    SCOPED_TRACE(c.first);
    std::unique_ptr<IPlotProbeHit> hit =
        table.ProbeTable(0, 0, m_device.get(), Region(c.first, c.second), m_view.get());
    auto* bar = dynamic_cast<CProbePageBarHit*>(hit.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPageCode(), c.kind);
    EXPECT_EQ(bar->GetPage(), c.page);
  }
  // With no region under the pointer there is no hit object at all, so callers have to expect
  // null.
  EXPECT_EQ(table.ProbeTable(0, 0, m_device.get(), {}, m_view.get()), nullptr);
}

TEST_F(DataTableNavigatorTest, ADrawnPageNumberIsFoundWhereItWasDrawn) {
  Paged(6, 2);
  // Drawing has to come before probing, since it registers the places of the numbers. Probing
  // earlier would find nothing to compare with.
  const std::vector<DrawnText> texts = DrawNavigator();
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_FALSE(Table().IsProbeRefreshPending());
  std::list<ProbeInfo> hits;
  ASSERT_TRUE(Table()
                  .GetViewProbeData(m_view.get())
                  ->ProbeScreenCoordinates(m_device.get(), static_cast<int>(texts[1].x) + 2,
                                           static_cast<int>(texts[1].y) + 4, 0, hits));
  // The coordinates passed here are 0, 0 on purpose of the call's own design: the regions found
  // above decide the hit.
  std::unique_ptr<IPlotProbeHit> hit = Table().ProbeTable(0, 0, m_device.get(), hits, m_view.get());
  auto* bar = dynamic_cast<CProbePageBarHit*>(hit.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetPageCode(), CProbePageBarHit::kPageNumber);
  EXPECT_EQ(bar->GetPage(), 1);
}

TEST_F(DataTableNavigatorTest, PageBarHitsShowTheirTargetsRangeAndGoThereOnRelease) {
  CDataTableDrawing& table = Paged(6, 2);
  struct Case {
    int startPage;
    int code;
    int page;
    const wchar_t* tooltip;  // null: none
    int afterRelease;
  };
  // Six values at two a page make pages 0 to 2. Code 0 goes one page back, 1 to the first, 2 one
  // page on, 3 to the last and 4 to the page given. Back from page 0 and on from page 2 have no
  // target, so they show no tooltip and stay; first on page 0 still shows its range. Code 7 is
  // unknown and does nothing.
  for (const Case& c :
       {Case{0, 0, 0, nullptr, 0}, Case{0, 1, 0, L"1.000000 - 2.000000", 0},
        Case{0, 2, 0, L"3.000000 - 4.000000", 1}, Case{2, 2, 0, nullptr, 2},
        Case{0, 3, 0, L"5.000000 - 6.000000", 2}, Case{2, 0, 0, L"3.000000 - 4.000000", 1},
        Case{0, 4, 1, L"3.000000 - 4.000000", 1}, Case{1, 7, 0, nullptr, 1}}) {
    SCOPED_TRACE(::testing::Message() << "page " << c.startPage << " code " << c.code);
    table.GoToPage(c.startPage);
    CProbePageBarHit hit(&table, c.code, c.page);
    // The old line must be gone even when there is no tooltip, or the text of an earlier hit would
    // stay on show.
    std::vector<AString> lines{L"stale"};
    EXPECT_EQ(hit.GetTooltip(lines), c.tooltip != nullptr);
    EXPECT_EQ(lines, c.tooltip ? std::vector<AString>{c.tooltip} : std::vector<AString>{});
    hit.Clone()->GetTooltip(lines);
    // The release goes to a clone, so the copy has to carry the table, the code and the page; a
    // clone that lost one of them would end on the wrong page.
    static_cast<BaseProbeReflectionHit&>(*hit.Clone()).OnButtonUp(0, 0, *m_view);
    EXPECT_EQ(table.GetCurrentPage(), c.afterRelease);
  }
}

TEST_F(DataTableNavigatorTest, TheLayoutPutsTheHeaderOnTopAndTheTableInsetBelowIt) {
  Paged(3, 2500);
  ISourceDrawingMapper::DrawingMap map;
  Manager().GetAllDrawings(map);
  IPlotDrawingLayoutManager::DrawingList drawings;
  for (const auto& [id, list] : map)
    for (const IPlotDrawing* drawing : list) drawings.push_back(const_cast<IPlotDrawing*>(drawing));
  CDataTableLayoutManager layout(Document(), *m_view);
  const PlotHeaderDrawing* header = nullptr;
  for (IPlotDrawing* drawing : drawings)
    if (auto* h = dynamic_cast<const PlotHeaderDrawing*>(drawing)) header = h;
  // The header's height depends on the device, so it is asked for and not written as a number.
  // Without a header it counts as 0.
  const int c = header ? header->GetHeaderHeight(m_view->GetScreenDevice(), m_view.get()) : 0;
  EXPECT_TRUE(layout.HasCurveDrawings(drawings));
  ASSERT_TRUE(layout.Layout(m_view->GetScreenDevice(), drawings));
  layout.ApplyLayout(m_view->GetScreenDevice(), drawings);
  const OverlayLayoutAttribute* place = nullptr;
  ASSERT_TRUE(m_view->GetViewAttrServer()->GetAttrib(&place, Table().GetDrawingID()));
  // The inset is 225 on three sides: 10000 - 225 is 9775. The header runs from 75 to 75 + c, and
  // the table starts 175 below its lower edge, at 250 + c.
  EXPECT_EQ(place->m_boundingRect.left, 225);
  EXPECT_EQ(place->m_boundingRect.right, 9775);
  EXPECT_EQ(place->m_boundingRect.top, 250 + c);
  EXPECT_EQ(place->m_boundingRect.bottom, 9775);
  EXPECT_EQ(layout.GetLayoutData().m_headerRect.top, 75);
  EXPECT_EQ(layout.GetLayoutData().m_headerRect.bottom, 75 + c);

  // Without a header the table starts at 250.
  drawings.remove_if([](IPlotDrawing* d) { return dynamic_cast<PlotHeaderDrawing*>(d); });
  // The list of drawings has changed, so the earlier result is invalidated before the layout is
  // worked out again.
  layout.Invalidate();
  ASSERT_TRUE(layout.Layout(m_view->GetScreenDevice(), drawings));
  layout.ApplyLayout(m_view->GetScreenDevice(), drawings);
  ASSERT_TRUE(m_view->GetViewAttrServer()->GetAttrib(&place, Table().GetDrawingID()));
  EXPECT_EQ(place->m_boundingRect.top, 250);
}

// Adds a printer device of the same 1000 by 800 size with a recorder of its own, so printed calls
// do not mix with the screen's.
class DataTablePrintingTest : public DataTableNavigatorTest {
 protected:
  void SetUp() override {
    DataTableNavigatorTest::SetUp();
    m_printer =
        std::make_unique<CDrawFun3DDevice>(&m_printed, IDraw3DDevice::kPrinterDevice, 1000, 800);
  }
  void TearDown() override {
    // The printer goes before the base fixture takes the plot down.
    m_printer.reset();
    DataTableNavigatorTest::TearDown();
  }
  CDataTableDrawingForPrinting& BeginPrinting() {
    // The table is laid out for the screen before printing starts. The reference returned is good
    // until EndPrinting(), after which the table has no printing drawing.
    LayOut();
    Table().BeginPrinting(*m_printer, *m_view);
    return *Table().GetPrintingDrawing();
  }
  // The scroll position a printed page leaves: top row and first column.
  std::pair<int, int> Print(CDataTableDrawingForPrinting& printing, int page) {
    printing.SetPrinterPage(page);
    // The layout passed is an empty one; with printing begun and a printer device, the page set
    // above decides what is drawn.
    Table().DrawTable(m_printer.get(), CTableLayout(), m_view.get());
    const CDataTableScrollCoordinator& scroll = printing.GetScrollCoordinator();
    return {scroll.GetTopRow(), scroll.GetFirstColumn()};
  }

  // Declared before the printer that points to it, so it is destroyed after it.
  vgl_RecordDrawFun m_printed;
  std::unique_ptr<CDrawFun3DDevice> m_printer;
};

TEST_F(DataTablePrintingTest, ATableThatFitsPrintsOnePage) {
  Paged(5, 2500);
  CDataTableDrawingForPrinting& printing = BeginPrinting();
  EXPECT_EQ(printing.GetNumPrinterPages(), 1);
  Print(printing, 1);
  EXPECT_FALSE(m_printed.CallsOf(vgl_Op::Text).empty());
  Table().EndPrinting();
  EXPECT_EQ(Table().GetPrintingDrawing(), nullptr);
}

TEST_F(DataTablePrintingTest, PagesInOrderAndOutOfOrderShowTheSameRowAndColumnPages) {
  Paged(300, 100, 4);
  Place(RECT{0, 0, 3000, 10000});
  // Chosen before printing begins, because the printing drawing reports this page as its current
  // one.
  Table().GoToPage(1);
  CDataTableDrawingForPrinting& printing = BeginPrinting();
  const int rows = printing.GetRowPages();
  const int columns = printing.GetColumnPages();
  ASSERT_GT(rows, 2);
  ASSERT_GT(columns, 1);
  EXPECT_EQ(printing.GetNumPrinterPages(), rows * columns);
  // Only the page shown prints, the navigator not at all.
  EXPECT_EQ(printing.GetCurrentPage(), 1);
  std::vector<std::pair<int, int>> inOrder;
  for (int k = 1; k <= rows * columns; ++k) inOrder.push_back(Print(printing, k));
  // Row page by row page: column pages vary fastest.
  EXPECT_EQ(inOrder[columns].second, inOrder[0].second);
  EXPECT_GT(inOrder[columns].first, inOrder[0].first);
  EXPECT_GT(inOrder[1].second, inOrder[0].second);
  EXPECT_EQ(inOrder[1].first, inOrder[0].first);
  Table().EndPrinting();

  // The last page, the first of the third row page, then 2 and 1. Each is printed in a run of its
  // own, so its scroll position cannot depend on pages printed before it.
  for (int k : {rows * columns, 2 * columns + 1, 2, 1}) {
    SCOPED_TRACE(k);
    CDataTableDrawingForPrinting& alone = BeginPrinting();
    EXPECT_EQ(Print(alone, k), inOrder[k - 1]);
    EXPECT_EQ(alone.GetLastPrintedPage(), k);
    Table().EndPrinting();
  }
}

TEST_F(DataTablePrintingTest, ARowTallerThanThePaperCountsItsPagesAndEnds) {
  Paged(40, 2500);
  // A place lower than a row: a page down moves by no row.
  Place(RECT{0, 0, 10000, 700});
  CDataTableDrawingForPrinting& printing = BeginPrinting();
  // The count has to end even if scrolling makes no headway. One row on each printer page is the
  // most it may come to, so 40 rows give at most 40.
  EXPECT_GE(printing.GetRowPages(), 1);
  EXPECT_LE(printing.GetRowPages(), 40);
}

TEST_F(DataTablePrintingTest, APrinterPageOnAnotherDeviceIsReportedAndDrawsNothing) {
  Paged(5, 2500);
  CDataTableDrawingForPrinting& printing = BeginPrinting();
  // Cleared after printing has begun, since the layout before it may have drawn on the screen
  // recorder.
  m_recorder.ClearCalls();
  printing.SetPrinterPage(1);
  printing.DrawPrinterPage(m_device.get(), CTableLayout(), m_view.get());
  EXPECT_TRUE(m_recorder.Calls().empty());
  // The sink is searched by the text of the failed condition, so rewording that condition in the
  // code means changing this string too.
  EXPECT_TRUE(diag::AssertSink::Has("device->GetDeviceType() == IDraw3DDevice::kPrinterDevice"));
}

}  // namespace
