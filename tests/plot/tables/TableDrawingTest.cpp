// Table drawing, probing and manipulation: what a table paints from its layout, the regions it
// registers and the hits it makes, scrolling within the table, and column sizes and order.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "attributes/CTableColumnAttribute.h"
#include "engine/IVerticalRowScrollCoordinator.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "probes/ProbeResizeHit.h"
#include "tables/CProbeCellHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/CTableCell.h"
#include "tables/IHorizColumnScrollCoordinator.h"
#include "tables/TableProbeRegionKind.h"
#include "tables/TableScrollBarDrawer.h"

namespace {

constexpr int kRowHeight = 18;

// A table that can be docked and told not to move.
class DockTable : public TestTable {
 public:
  using TestTable::TestTable;
  int GetDockMode() const override { return m_dock; }
  // Floating by default. A test assigns another mode before laying the table out, so that layout
  // and drawing both see it.
  int m_dock = DM_NONE;
};

// Builds synchronised tables and reads back what they painted. FillsIn and LinesDrawn go through
// the recorder's whole list of calls, so a test clears it after the layout and just before the
// draw it wants to count.
class TableDrawingTest : public TableTest {
 protected:
  // Columns without ids keep no width of their own in the document (as a marker table's).
  std::unique_ptr<DockTable> TableOf(int rows, int columns = 2, bool firstFixed = false,
                                     bool columnIDs = true) {
    auto table = std::make_unique<DockTable>(kTableID, TheDoc(), 0, firstFixed);
    // The lambda is kept in the table and outlives this call, so it holds the counts by value;
    // references to the parameters would dangle.
    table->m_fill = [rows, columns, columnIDs](TestTable& t) {
      std::vector<TableColumnDescription> descriptions;
      for (int c = 0; c < columns; ++c) {
        TableColumnDescription d;
        d.m_headerLines = {AString::Format(L"C%d", c)};
        // Column c gets id 100 + c, and tests look up its document attribute by that number: 101
        // is column 1, 102 is column 2.
        d.m_columnID = columnIDs ? 100 + c : id::invalidID;
        descriptions.push_back(d);
      }
      t.SetColumnDescriptions(descriptions, false);
      t.SetNumRows(static_cast<unsigned>(rows));
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) t.AddTextCell(c, r, L"cell", r);
      }
    };
    table->Synchronize();
    return table;
  }
  // Fills of the given colour, each as its four corners (x1, y1, x2, y2).
  std::vector<std::array<float, 4>> FillsIn(COLORREF color) const {
    std::vector<std::array<float, 4>> out;
    // A packed colour leaves the top byte 0, so this start value matches no 24-bit colour and a
    // polygon drawn before the first colour call is not counted.
    COLORREF current = 0xFFFFFFFF;
    // Channels are recorded as floats from 0 to 1. Adding a half before the cast rounds to
    // nearest, so 50 / 255 comes back as 50 and not 49.
    const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
    for (const vgl_DrawCall& call : m_recorder.Calls()) {
      if (call.op == vgl_Op::Color)
        current = byte(call.f[0]) | byte(call.f[1]) << 8 | byte(call.f[2]) << 16;
      // The colour is state that lasts until the next colour call, so a polygon belongs to the
      // last one seen. Twelve values are four vertices of three floats; the first and third are
      // opposite corners, which is why indices 0, 1 and 6, 7 are taken.
      if (call.op == vgl_Op::Polygon && current == color && call.f.size() >= 12) {
        out.push_back({call.f[0], call.f[1], call.f[6], call.f[7]});
      }
    }
    return out;
  }
  // Counts calls, not segments: a line with several points still counts as one.
  int LinesDrawn() const { return static_cast<int>(m_recorder.CallsOf(vgl_Op::PolyLine).size()); }
  IDraw3DDevice* Screen() { return m_view->GetScreenDevice(); }
};

TEST_F(TableDrawingTest, OnlyAFloatingTableWithTheFlagOnCastsItsShadow) {
  struct Case {
    int dock;
    bool flag;
    bool shadow;
  };
  // The first case meets both conditions and each of the others breaks just one, so a failure
  // shows which condition was missed.
  for (const Case c :
       {Case{DM_NONE, true, true}, Case{DM_NONE, false, false}, Case{DM_RIGHT, true, false}}) {
    SetOverlay(RECT{0, 0, 5000, 5000});
    auto table = TableOf(2);
    table->m_dock = c.dock;
    table->SetDropShadow(c.flag);
    const CTableLayout layout = LayOut(*table);
    // Drops what was recorded before this draw, including the previous case's calls.
    m_recorder.ClearCalls();
    EXPECT_TRUE(table->DrawTable(m_device.get(), layout, m_view.get()));
    const auto shadows = FillsIn(0x323232);
    ASSERT_EQ(shadows.size(), c.shadow ? 1u : 0u) << c.dock << c.flag;
    if (c.shadow) {
      // Offset right by ceil(6 s) and down by that less one.
      EXPECT_EQ(shadows[0][0], static_cast<float>(layout.m_rect.left + 6));
      // Layout y grows upward, so moving down subtracts. At scale 1 the offsets are 6 to the right
      // and 6 - 1 = 5 down.
      EXPECT_EQ(shadows[0][3], static_cast<float>(layout.m_rect.top - 5));
    }
  }
}

TEST_F(TableDrawingTest, GridLinesFollowTheRowLineSwitchAndHiddenRows) {
  SetOverlay();
  auto all = TableOf(3);
  const CTableLayout layout = LayOut(*all);
  m_recorder.ClearCalls();
  all->DrawTable(m_device.get(), layout, m_view.get());
  const int columnLines = static_cast<int>(layout.m_columnLines.size());
  const int withAllRows = LinesDrawn();
  // With every row shown no two grid lines coincide, so each line in the layout is drawn once.
  EXPECT_EQ(withAllRows, static_cast<int>(layout.m_rowLines.size()) + columnLines);
  EXPECT_EQ(Texts().size(), 2u + 6u);  // headers and body cells

  // All rows hidden in a table sized by the user: the line under the header only, no body
  // text.
  SetOverlay(RECT{0, 0, 5000, 5000}, true);
  auto hidden = TableOf(3);
  hidden->m_hiddenRows = {0, 1, 2};
  hidden->Synchronize();
  const CTableLayout hiddenLayout = LayOut(*hidden);
  m_recorder.ClearCalls();
  hidden->DrawTable(m_device.get(), hiddenLayout, m_view.get());
  ASSERT_EQ(hiddenLayout.m_rowLines.size(), 4u);  // all at the header's bottom
  // Three rows without height put their lines on top of the one under the header. The layout still
  // lists all four, but only one is painted, next to the column lines.
  EXPECT_EQ(LinesDrawn(), 1 + static_cast<int>(hiddenLayout.m_columnLines.size()));
  EXPECT_EQ(Texts().size(), 2u);  // the two headers
}

TEST_F(TableDrawingTest, ScrollBarsUseTheirColoursAndTheThumbKeepsAMinimumLength) {
  SetOverlay(RECT{0, 0, 3000, 1500});
  // At 18 pixels a row, 40 rows need 720 pixels besides the header, more than the table gets here,
  // so a vertical scroll bar is needed.
  auto table = TableOf(40);
  const CTableLayout layout = LayOut(*table);
  ASSERT_TRUE(layout.NeedsVerticalScrollBar());
  m_recorder.ClearCalls();
  table->DrawTable(m_device.get(), layout, m_view.get());
  EXPECT_EQ(FillsIn(0xF1D2BE).size(), 3u);  // two buttons and the thumb
  bool arrows = false;
  for (const vgl_DrawCall* color : m_recorder.CallsOf(vgl_Op::Color)) {
    // In 0xB91900 blue is 0xB9, and 185 / 255 is about 0.725, while red is 0. A narrow range is
    // compared because the recorded channels are floats.
    arrows = arrows || (color->f[2] > 0.72f && color->f[2] < 0.73f && color->f[0] < 0.01f);
  }
  EXPECT_TRUE(arrows) << "arrow glyphs in 0xB91900";

  // Of 2000 rows few fit: the computed thumb would be shorter than 10 pixels.
  auto many = TableOf(2000);
  const CTableLayout manyLayout = LayOut(*many);
  const RECT thumb = many->GetVerticalThumbRect(manyLayout, m_view.get());
  // Top less bottom is the height, as y grows upward. It is exactly 10 because the minimum
  // replaces the computed length.
  EXPECT_EQ(thumb.top - thumb.bottom, 10);
}

TEST_F(TableDrawingTest, AThumbThatWouldEndInTheLowerButtonSitsOnIt) {
  SetOverlay(RECT{0, 0, 3000, 1500});
  auto table = TableOf(40);
  const CTableLayout layout = LayOut(*table);
  // A drag far longer than the track is not refused; it stops at the last page, which puts the
  // thumb at its lowest place.
  ASSERT_TRUE(table->ScrollByThumbDrag(10000, Screen(), m_view.get()));
  // Read again after the scroll, since the copy taken above describes the table before it moved.
  const CTableLayout& scrolled = *table->GetScreenLayout(1);
  const RECT thumb = table->GetVerticalThumbRect(scrolled, m_view.get());
  // The lower button takes one bar thickness above the table's bottom. The thumb may overlap it by
  // a single pixel: with a thickness of 12 it ends no lower than bottom + 11.
  EXPECT_GE(thumb.bottom, layout.m_rect.bottom + layout.m_scrollBarThickness - 1);
}

TEST_F(TableDrawingTest, HiddenRowsNeverLetTheTableScrollPastItsEnd) {
  SetOverlay(RECT{0, 0, 3000, 1500});
  auto table = TableOf(40);
  // The table still has 40 rows, but only rows 0 and 1 are shown. Counting hidden rows towards the
  // end would allow a scroll that leaves the table blank.
  for (int r = 2; r < 40; ++r) table->m_hiddenRows.insert(r);
  table->Synchronize();
  LayOut(*table);
  // Two rows shown and more fitting: no scrolling at all, and no thumb.
  EXPECT_FALSE(table->ScrollDownOneRow(Screen(), m_view.get()));
  EXPECT_FALSE(table->ScrollPageDown(Screen(), m_view.get()));
  EXPECT_EQ(table->GetVerticalRowScrollCoordinator().GetTopRowIdx(), 0);
}

TEST_F(TableDrawingTest, RowScrollingStaysWithinTheTable) {
  SetOverlay(RECT{0, 0, 3000, 1500});
  auto table = TableOf(40);
  const CTableLayout layout = LayOut(*table);
  IVerticalRowScrollCoordinator& rows = table->GetVerticalRowScrollCoordinator();
  EXPECT_FALSE(table->ScrollPageUp(Screen(), m_view.get()));
  EXPECT_EQ(rows.GetTopRowIdx(), 0);
  // Row 2 is less than a page from the start, so paging up has to stop at 0 and not go negative.
  rows.SetTopRow(2);
  table->ScrollPageUp(Screen(), m_view.get());
  EXPECT_EQ(rows.GetTopRowIdx(), 0);

  // One pixel down does not amount to a whole row on this track, and one pixel up has nothing
  // above row 0 to go to. Neither counts as a scroll.
  EXPECT_FALSE(table->ScrollByThumbDrag(1, Screen(), m_view.get()));
  EXPECT_FALSE(table->ScrollByThumbDrag(-1, Screen(), m_view.get()));
  // The thumb's track is the table's height less a button at each end: a table 120 high with a bar
  // 12 thick leaves 96.
  const long track = layout.m_rect.top - 2 * layout.m_scrollBarThickness - layout.m_rect.bottom;
  ASSERT_TRUE(table->ScrollByThumbDrag(static_cast<int>(track), Screen(), m_view.get()));
  const int fitting = layout.GetNumRowsFitting(40, false);
  // The last top row is the one that fills the final page. If 5 rows fit, it is 35, which shows
  // rows 35 to 39, and a further step down reports no movement.
  EXPECT_EQ(rows.GetTopRowIdx(), 40 - fitting);
  EXPECT_FALSE(table->ScrollDownOneRow(Screen(), m_view.get()));
  EXPECT_TRUE(table->ScrollUpOneRow(Screen(), m_view.get()));
}

TEST_F(TableDrawingTest, AZeroHeightTrackDoesNotScroll) {
  SetOverlay(RECT{0, 0, 3000, 1500});
  auto table = TableOf(40);
  CTableLayout layout = LayOut(*table);
  // Puts the bottom two thicknesses under the top, so the buttons meet and the track length is 0.
  // A drag cannot be turned into rows by dividing by that length.
  layout.m_rect.bottom = layout.m_rect.top - 2 * layout.m_scrollBarThickness;
  // Replaces the stored layout with the altered one, so that the drag below works from it.
  table->StoreScreenLayout(1, layout);
  EXPECT_FALSE(table->ScrollByThumbDrag(50, m_device.get(), m_view.get()));
  EXPECT_EQ(table->GetVerticalRowScrollCoordinator().GetTopRowIdx(), 0);
}

TEST_F(TableDrawingTest, ColumnScrollingKeepsTheFixedColumn) {
  SetOverlay(RECT{0, 0, 1500, 3000});
  auto table = TableOf(3, 40, true);
  LayOut(*table);
  IHorizColumnScrollCoordinator& columns = table->GetHorizColumnScrollCoordinator();
  // Column 0 is fixed and stays on screen, so scrollable columns begin at 1 and that is the lowest
  // value this index may take.
  ASSERT_EQ(columns.GetFirstVisibleColumn(), 1);
  EXPECT_FALSE(table->ScrollLeftOneColumn(Screen(), m_view.get(), 0));
  EXPECT_EQ(columns.GetFirstVisibleColumn(), 1);
  EXPECT_TRUE(table->ScrollRightOneColumn(Screen(), m_view.get(), 0));
  EXPECT_EQ(columns.GetFirstVisibleColumn(), 2);
  // From column 2 a page to the left has only one column to go. It stops at 1, since going on to 0
  // would show the fixed column twice.
  EXPECT_TRUE(table->ScrollPageLeft(Screen(), m_view.get(), 0));
  EXPECT_EQ(columns.GetFirstVisibleColumn(), 1);
  // A page moves by more than one column; a single step from 1 would have ended on 2.
  EXPECT_TRUE(table->ScrollPageRight(Screen(), m_view.get(), 0));
  EXPECT_GT(columns.GetFirstVisibleColumn(), 2);
  // The thumb dragged all the way ends on the last page of columns.
  EXPECT_FALSE(table->DragHorizontalThumb(1, Screen(), m_view.get(), 0));
  // The oversized drag is clamped. That the page to the right then fails, with the index
  // unchanged, shows that this was already the last page.
  EXPECT_TRUE(table->DragHorizontalThumb(100000, Screen(), m_view.get(), 0));
  const int last = columns.GetFirstVisibleColumn();
  EXPECT_FALSE(table->ScrollPageRight(Screen(), m_view.get(), 0));
  EXPECT_EQ(columns.GetFirstVisibleColumn(), last);

  // Without columns there is nothing to scroll to, and the first visible index must still not drop
  // below 0.
  auto none = TableOf(0, 0);
  EXPECT_FALSE(none->ScrollRightOneColumn(Screen(), m_view.get(), 0));
  EXPECT_GE(none->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn(), 0);
}

TEST_F(TableDrawingTest, MovingAColumnShiftsTheOthersAndStoresEveryPosition) {
  SetOverlay();
  auto table = TableOf(2, 5);
  table->SetUserColumnOrder(true);
  LayOut(*table);
  table->MoveColumn(1, 3, m_view.get(), Screen());
  // Indexed by column, giving its display place. Column 1 goes to place 3, columns 2 and 3 each
  // move one to the left to close the gap, and 0 and 4 stay.
  const std::array<int, 5> moved{0, 3, 1, 2, 4};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(table->MapColumnToDisplayColumn(c), moved[c]);
  const CTableColumnAttribute* attribute = nullptr;
  // Id 102 is column 2, which was only pushed aside. Its new place is stored too, because the
  // order could not be restored from the moved column's place alone.
  ASSERT_TRUE(TheDoc()->GetDocAttribServer().GetAttrib(&attribute, 102));
  EXPECT_EQ(attribute->m_columnSequence, 1);

  ASSERT_TRUE(table->ResetColumnLayout(m_view.get(), Screen()));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(table->MapColumnToDisplayColumn(c), c);
}

TEST_F(TableDrawingTest, AResizedColumnKeepsAtLeastOnePixel) {
  SetOverlay();
  auto table = TableOf(2, 3);
  const CTableLayout before = LayOut(*table);
  int measured = 0;
  before.GetColumnWidth(measured, 1, true);
  // The change is relative and far larger than the column is wide, so the result would be
  // negative; it is held at 1, which leaves a border to drag back.
  ASSERT_TRUE(table->ResizeColumn(1, -10000, Screen(), m_view.get()));
  const CTableColumnAttribute* attribute = nullptr;
  ASSERT_TRUE(TheDoc()->GetDocAttribServer().GetAttrib(&attribute, 101));
  EXPECT_EQ(attribute->m_columnWidth, 1);
  int width = 0;
  table->GetScreenLayout(1)->GetColumnWidth(width, 1, true);
  EXPECT_EQ(width, 1);
  EXPECT_TRUE(table->HaveColumnWidthsChanged());

  ASSERT_TRUE(table->ResetColumnLayout(m_view.get(), Screen()));
  // The reset drops the user's width, so the column goes back to what measuring gave before the
  // resize.
  table->GetScreenLayout(1)->GetColumnWidth(width, 1, true);
  EXPECT_EQ(width, measured);
}

// The width the user gave a column stays through later layouts, for the first column the
// table scrolls too, whether the document keeps it for the column or only the view's layout.
TEST_F(TableDrawingTest, AResizedColumnKeepsItsWidthThroughLaterLayouts) {
  SetOverlay();
  // Four combinations: the first scrolled column is 0 or 1, and its width is kept either in the
  // document, by column id, or in the view's layout alone.
  for (const bool firstFixed : {false, true}) {
    for (const bool columnIDs : {false, true}) {
      auto table = TableOf(2, 3, firstFixed, columnIDs);
      const int first = firstFixed ? 1 : 0;
      ASSERT_EQ(table->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn(), first);
      int measured = 0;
      LayOut(*table).GetColumnWidth(measured, first, true);
      ASSERT_TRUE(table->ResizeColumn(first, 25, Screen(), m_view.get()));
      // Two layouts in a row, because a width held only by the layout has to be carried from each
      // one into the next.
      for (int pass = 0; pass < 2; ++pass) {
        int width = 0;
        LayOut(*table).GetColumnWidth(width, first, true);
        EXPECT_EQ(width, measured + 25) << firstFixed << columnIDs << pass;
      }
      ASSERT_TRUE(table->ResetColumnLayout(m_view.get(), Screen()));
      int width = 0;
      LayOut(*table).GetColumnWidth(width, first, true);
      EXPECT_EQ(width, measured) << firstFixed << columnIDs;
    }
  }
}

// A dragged column border gives its column an absolute width; onto the column's left edge
// that is 0, which keeps 1 pixel.
TEST_F(TableDrawingTest, AColumnTakesTheWidthOfADraggedBorder) {
  SetOverlay();
  auto table = TableOf(2, 3);
  LayOut(*table);
  int width = 0;
  // The second pair runs on a column already 37 wide. Were the value added to the width, 0 would
  // leave 37; taken as absolute, it gives the minimum of 1.
  for (const auto& [given, kept] : {std::pair{37, 37}, std::pair{0, 1}}) {
    ASSERT_TRUE(table->SetColumnWidth(1, given, Screen(), m_view.get()));
    table->GetScreenLayout(1)->GetColumnWidth(width, 1, true);
    EXPECT_EQ(width, kept) << given;
  }
}

TEST_F(TableDrawingTest, ARowClickSelectsTheRowAndCtrlTogglesIt) {
  auto table = TableOf(4, 2);
  table->SelectRow(1, false);
  table->SelectRow(3, true);
  // Without ctrl a click replaces the selection, with it a click adds or removes one row. The
  // steps give {1}, {1, 3}, then {3} once row 1 is toggled off, and {2} after the last plain
  // click.
  EXPECT_EQ(table->GetSelectedRows(), (std::list<int>{1, 3}));
  table->SelectRow(1, true);
  EXPECT_EQ(table->GetSelectedRows(), (std::list<int>{3}));
  table->SelectRow(2, false);
  EXPECT_EQ(table->GetSelectedRows(), (std::list<int>{2}));
}

// Which Visit a hit calls.
class KindVisitor : public IPlotProbeHitVisitor {
 public:
  // Accept calls the overload for the hit's own class, so the string set here tells the concrete
  // type without a cast.
  void Visit(CProbeRowNumHit&) override { kind = "row"; }
  void Visit(BaseProbeReflectionHit&) override { kind = "reflection"; }
  void Visit(BaseProbeDraggableHit&) override { kind = "draggable"; }
  void Visit(CProbeTableScrollBarHit& hit) override {
    kind = "scrollbar";
    part = hit.GetPart();
  }
  void Visit(CProbeMarkerHit&) override { kind = "marker"; }
  void Visit(CProbeCellHit&) override { kind = "cell"; }
  void Visit(CProbeColumnHeaderHit&) override { kind = "header"; }
  void Visit(CProbeGridLineHit&) override { kind = "gridline"; }
  void Visit(CProbeLegendMarkerHit&) override { kind = "legendmarker"; }
  void Visit(ProbeLegendCurveHit&) override { kind = "legendcurve"; }
  void Visit(ProbeRepositionHit&) override { kind = "reposition"; }
  void Visit(ProbeDrawingHit&) override { kind = "drawing"; }
  void Visit(ProbeResizeHit& hit) override {
    kind = "resize";
    part = hit.GetHandle();
  }
  void Visit(ProbeVertexHit&) override { kind = "vertex"; }
  void Visit(ProbeHeaderHit&) override { kind = "headerhit"; }
  void Visit(ProbeXMarkerHit&) override { kind = "xmarker"; }
  void Visit(ProbeCurveHit&) override { kind = "curve"; }
  void VisitOther(IPlotProbeHit&) override { kind = "other"; }
  std::string kind;
  // Set only by scroll bar and resize hits, and stays -1 for the others. Each probe needs a fresh
  // visitor, or an earlier part would remain.
  int part = -1;
};

// A null hit gives "none" and leaves the caller's part untouched, so callers set it to -1
// beforehand.
std::string KindOf(IPlotProbeHit* hit, int* part = nullptr) {
  if (!hit) return "none";
  KindVisitor visitor;
  hit->Accept(visitor);
  if (part) *part = visitor.part;
  return visitor.kind;
}

// Makes by hand a region such as a probe of the screen would return, so ProbeTable can be tested
// without drawing. Grid lines pass the edge type, the other regions keep the triangle default.
ProbeInfo Region(int kind, long sub, EGfxProbeEntityType type = kGfxProbeTriangle) {
  ProbeInfo info;
  info.ids = {kind, sub};
  info.type = type;
  return info;
}

TEST_F(TableDrawingTest, ScrollBarAndRowNumberRegionsWinAndPartsFollowTheKinds) {
  SetOverlay();
  auto table = TableOf(2);
  LayOut(*table);
  // Region kind and expected part. The two do not differ by a fixed number: kinds 5 to 10 are 5
  // above their part, 12 to 14 are 6 above, and 11 comes last as part 9.
  const std::pair<int, int> parts[] = {{5, 0},  {6, 1},  {7, 2},  {8, 3},  {9, 4},
                                       {10, 5}, {12, 6}, {13, 7}, {14, 8}, {11, 9}};
  for (const auto& [kind, part] : parts) {
    // The cell and header come first in the list, yet the scroll bar wins.
    const std::list<ProbeInfo> regions{Region(kCellRegion, 5), Region(kHeaderCellRegion, 0),
                                       Region(kind, id::invalidID)};
    auto hit = table->ProbeTable(10, 10, Screen(), regions, m_view.get());
    int found = -1;
    EXPECT_EQ(KindOf(hit.get(), &found), "scrollbar");
    EXPECT_EQ(found, part) << kind;
  }
  const std::list<ProbeInfo> rowNumber{Region(kCellRegion, 5), Region(kRowNumberRegion, 1)};
  // The temporary that owns the hit lives until the end of the full expression, so the raw pointer
  // is valid while KindOf uses it.
  EXPECT_EQ(KindOf(table->ProbeTable(10, 10, Screen(), rowNumber, m_view.get()).get()), "row");
  const std::list<ProbeInfo> cell{Region(kCellRegion, 5)};
  auto cellHit = table->ProbeTable(10, 10, Screen(), cell, m_view.get());
  EXPECT_EQ(KindOf(cellHit.get()), "cell");
  // The copy must keep the concrete class, or the visitor would be sent to another overload.
  EXPECT_EQ(KindOf(cellHit->Clone().get()), "cell");
  const std::list<ProbeInfo> line{Region(kVerticalGridLineRegion, 0, kGfxProbeEdge)};
  EXPECT_EQ(KindOf(table->ProbeTable(10, 10, Screen(), line, m_view.get()).get()), "gridline");
  EXPECT_EQ(table->ProbeTable(10, 10, Screen(), {}, m_view.get()), nullptr);
}

TEST_F(TableDrawingTest, AnEdgeOfAMovableTableGivesAResizeHitAndItsInsideNone) {
  SetOverlay(RECT{0, 0, 5000, 5000});
  auto table = TableOf(3);
  const CTableLayout layout = LayOut(*table);
  // Screen pixels: the table's rectangle turned top-down.
  const int left = static_cast<int>(layout.m_rect.left);
  // Layout y counts up from the bottom of the 800-pixel view and screen y down from its top, hence
  // 800 - y.
  const int top = 800 - static_cast<int>(layout.m_rect.top);
  const int bottom = 800 - static_cast<int>(layout.m_rect.bottom);
  const int right = static_cast<int>(layout.m_rect.right);
  const std::list<ProbeInfo> whole{Region(kTableRegion, id::invalidID)};
  int handle = -1;
  // One pixel inside the right border and halfway down, away from the corners, so that only the
  // right edge's handle, 5, can answer.
  auto edge = table->ProbeTable(right - 1, (top + bottom) / 2, Screen(), whole, m_view.get());
  EXPECT_EQ(KindOf(edge.get(), &handle), "resize");
  EXPECT_EQ(handle, 5);
  EXPECT_EQ(
      table->ProbeTable((left + right) / 2, (top + bottom) / 2, Screen(), whole, m_view.get()),
      nullptr);
  table->ClearUserMovable();
  // The same point gave a resize hit above, so the null here comes only from the table no longer
  // being movable.
  EXPECT_EQ(table->ProbeTable(right - 1, (top + bottom) / 2, Screen(), whole, m_view.get()),
            nullptr);
}

TEST_F(TableDrawingTest, ProbingTheViewFindsTheRegisteredCells) {
  SetOverlay();
  auto table = TableOf(2);
  table->m_objects[{0, 1}] = nullptr;
  const CTableLayout layout = LayOut(*table);
  RECT cell;
  layout.GetCellRect(cell, 0, 0, 1, 1, true, false);
  const int x = static_cast<int>((cell.left + cell.right) / 2);
  const int y = 800 - static_cast<int>((cell.top + cell.bottom) / 2);
  // Here no region list is handed in: the hit depends on what the table registered with the view.
  // The middle of the cell keeps the point off the grid lines.
  auto hit = table->ProbeForScreen(x, y, m_view->GetScreenDevice(), *m_view);
  EXPECT_EQ(KindOf(hit.get()), "cell");
}

TEST_F(TableDrawingTest, OnlySortableColumnHeadersOfferTheSortTooltip) {
  SetOverlay();
  auto table = std::make_unique<TestTable>(kTableID, TheDoc());
  table->m_fill = [](TestTable& t) {
    auto columns = Columns({L"A", L"B"});
    columns[1].m_bSortable = true;
    t.SetColumnDescriptions(columns, false);
  };
  table->Synchronize();
  // Filled beforehand to show that the list is emptied even when there is no tooltip to give.
  std::vector<AString> lines{L"stale"};
  EXPECT_FALSE(CProbeColumnHeaderHit(table.get(), table.get(), 0, true).GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
  ASSERT_TRUE(CProbeColumnHeaderHit(table.get(), table.get(), 1, true).GetTooltip(lines));
  EXPECT_EQ(lines, std::vector<AString>{L"Space Click to sort"});
}

}  // namespace
