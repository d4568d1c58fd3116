// Table cells: text fitting, the looks of text, value, multi-line and bitmap cells, header
// cells with their sort arrows, and the legend symbol cell.
#include <gtest/gtest.h>

#include <cmath>

#include "TableTestSupport.h"
#include "TestMarkerSources.h"
#include "attributes/CTableColumnAttribute.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/font/VKIFont.h"
#include "plot/CurveRenderAttribute.h"
#include "tables/CLegendSymbolTextCell.h"
#include "tables/CMultiLineTextCell.h"
#include "tables/CTableBitmapCell.h"
#include "tables/CTableCurveHeaderCell.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/CTableValueCell.h"

namespace {

// Checks cell sizes and drawing by laying out a small table and reading back the calls that a
// recorder kept. TableCellTest supplies the helpers: LaidOutTable builds the table, Draw empties
// the recorder and draws one cell, and TextsDrawn and TextColor read the result.
// LegendSymbolCellTest adds a curve whose attributes the cell follows, and Lines for its strokes.
// Most expected sizes rest on a font 10 pixels high and on margins that add 8 pixels to a width or
// height. Several tests change the font or row state after the layout on purpose, to draw against
// sizes that are already fixed.
constexpr int kTableBitmap = 45540;

class TableCellTest : public TableTest {
 protected:
  // Two columns ("Name" and "Value", ids 100 and 101) of three rows, laid out in the view.
  std::unique_ptr<TestTable> LaidOutTable(std::function<void(TestTable&)> more = {}) {
    SetOverlay();
    auto table = MakeTable();
    table->m_fill = [](TestTable& t) {
      // Columns and cells are added just where none exist, because a test's own `more` has run
      // first. If it put a cell at (1, 0), that cell stays and the other five get the default
      // text.
      if (t.GetNumColumns() == 0) t.SetColumnDescriptions(Columns({L"Name", L"Value"}), false);
      t.SetNumRows(3);
      for (int r = 0; r < 3; ++r) {
        if (!t.GetCell(0, r)) t.AddTextCell(0, r, L"curve", r);
        if (!t.GetCell(1, r)) t.AddTextCell(1, r, L"1.5", r);
      }
    };
    if (more) {
      // The default filler is copied out before m_fill is replaced, and the new one holds that
      // copy. Calling table->m_fill from inside the new filler instead would make it call itself
      // without end.
      auto base = table->m_fill;
      table->m_fill = [base, more](TestTable& t) {
        more(t);
        base(t);
      };
    }
    // The cells have to exist before LayOut, since the row heights and column widths come from
    // them.
    table->Synchronize();
    LayOut(*table);
    return table;
  }
  // The width is kept in the document under the column's id, not in the table, so a test can store
  // it before the table exists. A test that stores one later has to call LayOut to get columns of
  // that width.
  void StoreWidth(long columnID, int width) {
    bool created = false;
    CTableColumnAttribute* attribute = nullptr;
    TheDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, columnID);
    attribute->m_columnWidth = width;
  }
  bool Draw(CTableCell& cell, TestTable& table) {
    // Starting from an empty recording makes the text, colour and polygon checks after a Draw
    // speak of that one cell, even when a test draws several in a row.
    m_recorder.ClearCalls();
    return cell.Draw(0, 0, m_device.get(), m_view.get(), table);
  }
  // The colour in effect when the first text was drawn.
  COLORREF TextColor() const {
    // No COLORREF built below can equal this start value, as its top byte stays zero. The caller
    // can therefore tell "no text drawn" or "no colour set before the text" from a real colour.
    COLORREF color = 0xFFFFFFFF;
    for (const vgl_DrawCall& call : m_recorder.Calls()) {
      if (call.op == vgl_Op::Color) {
        // Channels are recorded as floats from 0 to 1. Adding 0.5 before the cast rounds to the
        // nearest byte: 192 / 255 may come back as 191.99999, which a plain cast would turn into
        // 191. Red goes into the lowest byte, as COLORREF has it.
        const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
        color = byte(call.f[0]) | (byte(call.f[1]) << 8) | (byte(call.f[2]) << 16);
      }
      if (call.op == vgl_Op::Text) return color;
    }
    return 0xFFFFFFFF;
  }
  std::vector<std::string> TextsDrawn() const {
    std::vector<std::string> out;
    for (const vgl_DrawCall* call : Texts()) out.push_back(call->text);
    return out;
  }
};

TEST_F(TableCellTest, FitTextShortensWithTheSuffix) {
  auto table = MakeTable();
  LOGFONTA lf = table->m_render.GetFontAttribute().GetLogFont();  // 10 high, 5 per character
  const VKIFont font(lf, m_device.get(), true);
  struct Case {
    long width, height;
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {30, 20, L"abcdef", L"abcdef"},  // fits as it is
      {29, 20, L"abcdef", L"ab..."},
      {24, 20, L"abcdef", L"a..."},  // two characters and "..." do not fit, one does
      {19, 20, L"abcdef", L""},      // not even one character and "..."
      {30, 9, L"ab", L""},           // lower than the characters
  };
  // A character is 5 pixels wide, the dots of the suffix included. At width 29, "abc..." would
  // need 30, so "ab..." with 25 is the longest that fits. At 19 even "a..." with 20 is too wide,
  // and the result is empty rather than a bare suffix.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const RECT screen{0, 0, c.width, c.height};
    EXPECT_EQ(AString(c.expected),
              CTableCell::FitText(screen, c.text, font, m_view.get(), *table, L"..."));
  }
}

TEST_F(TableCellTest, TextCellsFitTheirColumnAndReportTruncation) {
  // The stored width has to be there before the table is laid out. "c..." takes 20 pixels, while
  // "cu..." would take 25, as much as the whole word.
  StoreWidth(100, 22);  // "curve" is 25 pixels wide
  auto table = LaidOutTable();
  auto* narrow = dynamic_cast<CTableTextCell*>(table->GetCell(0, 0));
  EXPECT_TRUE(Draw(*narrow, *table));
  EXPECT_EQ((std::vector<std::string>{"c..."}), TextsDrawn());
  EXPECT_TRUE(narrow->IsTruncated());
  EXPECT_EQ(AString(L"curve"), narrow->GetExportText());
  // Width and export text come from the full "curve", not from the shortened "c..." just drawn, so
  // a narrow column does not shrink the cell's wish. The sum of 33.5 is cut to 33. The height is
  // 10 for the font plus 8 for the margins.
  EXPECT_EQ(33, narrow->GetWidth(m_device.get(), m_view.get(), *table));  // 8 + 25.5
  EXPECT_EQ(18, narrow->GetHeight(m_device.get(), m_view.get(), *table));

  auto* wide = dynamic_cast<CTableTextCell*>(table->GetCell(1, 0));
  EXPECT_TRUE(Draw(*wide, *table));
  EXPECT_EQ((std::vector<std::string>{"1.5"}), TextsDrawn());
  EXPECT_FALSE(wide->IsTruncated());
}

TEST_F(TableCellTest, TextLowerThanItsFontIsNotDrawn) {
  auto table = LaidOutTable();
  LOGFONTA big = table->m_render.GetFontAttribute().GetLogFont();
  // A negative lfHeight asks for a character height, here 30. The table is not laid out again, so
  // the row keeps the 18 pixels it got from the font of 10.
  big.lfHeight = -30;  // taller than the 18-pixel row
  table->m_render.GetFontAttributeForEdit().Set(big);
  auto* cell = dynamic_cast<CTableTextCell*>(table->GetCell(0, 1));
  RECT cellRect;
  cell->GetCellRect(cellRect, 0, 0, m_device.get(), m_view.get(), *table);
  // Though no text goes out, DrawText still returns a rectangle that matches the cell's top,
  // bottom and right edges, and the cell counts as truncated.
  const RECT drawn =
      cell->DrawText(0, 0, m_device.get(), m_view.get(), *table, 0, false, 1.0, false);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(cellRect.top, drawn.top);
  EXPECT_EQ(cellRect.bottom, drawn.bottom);
  EXPECT_EQ(cellRect.right, drawn.right);
  EXPECT_TRUE(cell->IsTruncated());
}

TEST_F(TableCellTest, SelectionDimmingAndHiddenItemsChangeTheLook) {
  auto table = MakeTable(0, true);
  // Row 2 selected through the transposed table's column selection.
  table->SetRowNumberColumn(true);
  // The selection is made while the table is transposed, where a click on column 2 stands for row
  // 2. Three columns are described so that index 2 exists. Both switches are put back before the
  // real cells are filled in, and the selection must outlive that change.
  table->m_transposed = true;
  table->SetColumnDescriptions(Columns({L"A", L"B", L"C"}), false);
  table->OnColumnHeaderClick(2, nullptr, nullptr, false);
  table->m_transposed = false;
  table->SetRowNumberColumn(false);
  SetOverlay();
  table->m_fill = [](TestTable& t) {
    t.SetColumnDescriptions(Columns({L"Name"}), false);
    t.SetNumRows(3);
    for (int r = 0; r < 3; ++r) t.AddTextCell(0, r, L"ab", r);
  };
  table->Synchronize();
  LayOut(*table);
  table->m_dimmedRows = {0};
  table->m_invisibleRows = {1};
  const COLORREF text = table->m_render.GetFontAttribute().GetColor();
  const COLORREF background = table->m_render.GetBackgroundColor();
  // With equal colours the blend would equal the plain text colour, and the dimming checks below
  // could not tell the two apart.
  ASSERT_NE(text, background);

  Draw(*table->GetCell(0, 0), *table);
  // Row 0 is dimmed, so its text is blended with the background. Row 1 is invisible and turns a
  // fixed grey. Row 2 is selected, which keeps the text colour and adds an underline.
  EXPECT_EQ(VKIDrawUtil::BlendColors(background, text, 0.4), TextColor());
  EXPECT_NE(text, TextColor());
  EXPECT_FALSE(Texts().front()->style.underline);
  Draw(*table->GetCell(0, 1), *table);
  EXPECT_EQ(0xC0C0C0u, TextColor());
  Draw(*table->GetCell(0, 2), *table);
  EXPECT_EQ(text, TextColor());
  EXPECT_TRUE(Texts().front()->style.underline);
  // A disabled cell is grey, not blended towards the background.
  table->m_disabledRows = {2};
  Draw(*table->GetCell(0, 2), *table);
  EXPECT_EQ(0xC0C0C0u, TextColor());
}

TEST_F(TableCellTest, MultiLineCellsKeepTheLinesThatFit) {
  StoreWidth(101, 30);
  auto table = LaidOutTable([](TestTable& t) {
    // This runs before the default filler, which then leaves both cells alone. The one without
    // lines is there for the last part of the test.
    t.AddMultiLineTextCell(1, 0, {L"one", L"two", L"three"}, 5);
    t.AddMultiLineTextCell(1, 1, {}, 6);
  });
  auto* cell = dynamic_cast<CMultiLineTextCell*>(table->GetCell(1, 0));
  // 2 x 4 + 10 + (10 + 5) x 2, rounded.
  EXPECT_EQ(48, cell->GetHeight(m_device.get(), m_view.get(), *table));
  EXPECT_TRUE(Draw(*cell, *table));
  // The column leaves 22 pixels between the margins: "three" becomes "t...".
  EXPECT_EQ((std::vector<std::string>{"one", "two", "t..."}), TextsDrawn());
  EXPECT_TRUE(cell->IsTruncated());

  // A larger font after the layout: the third line no longer fits the cell's height.
  LOGFONTA big = table->m_render.GetFontAttribute().GetLogFont();
  // At 14 pixels three lines need 8 + 14 + 2 x (14 + 7) = 64, but the row was laid out 48 high.
  // Two lines need 8 + 14 + 21 = 43 and still fit. Calling LayOut here would make the row grow and
  // defeat the check.
  big.lfHeight = -14;
  table->m_render.GetFontAttributeForEdit().Set(big);
  StoreWidth(101, -1);
  EXPECT_TRUE(Draw(*cell, *table));
  EXPECT_EQ(2u, TextsDrawn().size());
  EXPECT_TRUE(cell->IsTruncated());

  // A cell without lines is one empty line.
  auto* empty = dynamic_cast<CMultiLineTextCell*>(table->GetCell(1, 1));
  // Back to the first font, so that the one empty line measures 10 + 8 = 18. Its width is 0: with
  // no text the margins are not counted either.
  big.lfHeight = -10;
  table->m_render.GetFontAttributeForEdit().Set(big);
  EXPECT_EQ(18, empty->GetHeight(m_device.get(), m_view.get(), *table));
  EXPECT_EQ(0, empty->GetWidth(m_device.get(), m_view.get(), *table));
  EXPECT_TRUE(Draw(*empty, *table));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(TableCellTest, ValueAndBitmapCellsMeasureButDrawNothing) {
  auto table = LaidOutTable([](TestTable& t) {
    t.AddValueCell(1, 0, Value(), 5);
    t.AddBitmapCell(1, 1, kTableBitmap, 6);
    t.AddBitmapCell(1, 2, 1, 7);  // no such bitmap
  });
  CTableCell* value = table->GetCell(1, 0);
  // An empty value has no text width, so what remains is the margins and the half pixel, cut to a
  // whole number. Draw still reports success without putting out any text.
  EXPECT_EQ(8, value->GetWidth(m_device.get(), m_view.get(), *table));  // trunc(2 x 4 + 0.5)
  EXPECT_TRUE(Draw(*value, *table));
  EXPECT_TRUE(Texts().empty());

  auto* bitmap = dynamic_cast<CTableBitmapCell*>(table->GetCell(1, 1));
  EXPECT_EQ(16, bitmap->GetBitmapWidth());
  EXPECT_FALSE(bitmap->GetBits().empty());
  EXPECT_EQ(24, bitmap->GetWidth(m_device.get(), m_view.get(), *table));   // (16 + 8) x 1
  EXPECT_EQ(20, bitmap->GetHeight(m_device.get(), m_view.get(), *table));  // 12 + 8
  EXPECT_TRUE(Draw(*bitmap, *table));
  EXPECT_TRUE(m_recorder.Calls().empty());
  CTableCell* missing = table->GetCell(1, 2);
  // An unknown bitmap counts as 0 pixels wide and leaves the 8 pixels of margin, so the cell can
  // be measured without a special case.
  EXPECT_EQ(8, missing->GetWidth(m_device.get(), m_view.get(), *table));

  m_recorder.ClearCalls();
  value->DrawHighlightBackground(0, 0, m_device.get(), m_view.get(), *table);
  // In COLORREF order this is full red and full green, that is yellow.
  EXPECT_EQ(0x0000FFFFu, LastColor());
  EXPECT_FALSE(m_recorder.CallsOf(vgl_Op::Polygon).empty());
}

TEST_F(TableCellTest, HeaderArrowsAndFittedTitles) {
  auto table = LaidOutTable([](TestTable& t) {
    auto columns = Columns({L"Name", L"Temperature"}, true);
    t.SetColumnDescriptions(columns, false);
  });
  // The pointer is fetched once and used after every LayOut in the loop, so a layout must not
  // replace the header cells. The width keeps 16 pixels for the arrow even while the column is
  // unsorted.
  CTableHeaderCell* header = table->GetColumnHeaderCell(1);
  // trunc((11 x 6 + 0.5) + (2 x 4 + 16))
  EXPECT_EQ(90, header->GetWidth(m_device.get(), m_view.get(), *table));

  struct Case {
    int width, sortState;
    bool arrow;
    std::vector<std::string> texts;
  } cases[] = {
      {60, CTableHeaderCell::kUnsorted, false, {"Tempera..."}},
      {60, CTableHeaderCell::kSortAscending, true, {"Temp..."}},  // 14 pixels go to the arrow
      {60, CTableHeaderCell::kSortDescending, true, {"Temp..."}},
      {10, CTableHeaderCell::kSortAscending, false, {}},  // narrower than margin + 10
      {10, CTableHeaderCell::kSortDescending, true, {}},  // only the arrow shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " state " << c.sortState);
    StoreWidth(101, c.width);
    // The new width reaches the column through this layout. Without it the header would be drawn
    // at the width of the case before.
    LayOut(*table);
    header->SetSortState(c.sortState);
    EXPECT_TRUE(Draw(*header, *table));
    // An exact count, so a polygon drawn for anything but the arrow, such as a background, would
    // fail here too.
    EXPECT_EQ(c.arrow ? 1u : 0u, m_recorder.CallsOf(vgl_Op::Polygon).size());
    EXPECT_EQ(c.texts, TextsDrawn());
  }

  TableColumnDescription lines;
  lines.m_headerLines = {L"Delay", L"of the", L"curve"};
  // The lines are joined with single spaces, so the exported title holds no line breaks.
  EXPECT_EQ(AString(L"Delay of the curve"), CTableHeaderCell(lines, 0, 1).GetExportText());
  // A header without lines is an empty title.
  CTableHeaderCell bare(TableColumnDescription{}, 0, 1);
  EXPECT_EQ(24, bare.GetWidth(m_device.get(), m_view.get(), *table));
  EXPECT_EQ(AString(), bare.GetExportText());
  EXPECT_EQ(AString(), bare.GetHeaderText());
}

TEST_F(TableCellTest, CurveHeaderIsWiderThanItsSymbolCell) {
  auto table = MakeTable();
  TableColumnDescription curve;
  curve.m_headerLines = {L"Curve"};
  curve.m_bCurveColumn = true;
  CTableCurveHeaderCell header(curve, 0, 5, true);
  CLegendSymbolTextCell symbol({L"Curve"}, 0, 5, true);
  const int symbolWidth = symbol.GetWidth(m_device.get(), m_view.get(), *table);
  EXPECT_EQ(30 + 8 + 24 + 6, symbolWidth);  // text, margins, sample, one character
  // The header measures like the symbol cell it contains, 68 pixels, and adds the 16 of the sort
  // arrow, which makes 84.
  EXPECT_EQ(symbolWidth + 16, header.GetWidth(m_device.get(), m_view.get(), *table));
  // The inner symbol cell has a column index of its own. SetColumn has to pass the new one on, or
  // the two would disagree after a column moves.
  header.SetColumn(3);
  EXPECT_EQ(3, header.GetSymbolCell().GetColumn());

  // The m_bCurveColumn flag in the description is what makes the table build this kind of header.
  table->SetColumnDescriptions({curve}, true);
  EXPECT_NE(nullptr, dynamic_cast<CTableCurveHeaderCell*>(table->GetColumnHeaderCell(0)));
}

class LegendSymbolCellTest : public TableCellTest {
 protected:
  static constexpr long kCurveID = 55;
  // The three channels differ (red 0x99, green 0x66, blue 0x33), so a swap of red and blue would
  // show up in the comparison.
  static constexpr COLORREF kLineColor = 0x00336699;

  void SetUp() override {
    TableCellTest::SetUp();
    bool created = false;
    // The curve's attributes are set up before the table is laid out, so the row is measured with
    // the symbol shown. The cell finds them through kCurveID, the same id that m_source carries.
    m_view->GetViewAttrServer()->GetAttribForEdit(created, &m_curve, kCurveID);
    m_curve->GetLineRenderAttribForEdit().SetColor(kLineColor);
    m_curve->SetShowcurveSymbols(true);
    m_curve->SetCurveSymbol(SYMBOL_BOX);
    m_table = LaidOutTable([this](TestTable& t) {
      t.AddCell(0, 0,
                std::make_unique<CLegendSymbolTextCell>(
                    std::vector<AString>{L"curve one", L"second line"}, 0, 0, kCurveID, true));
      t.m_objects[{0, 0}] = &m_source;
    });
    m_cell = dynamic_cast<CLegendSymbolTextCell*>(m_table->GetCell(0, 0));
  }
  // The horizontal lines drawn, as (x1, x2, colour).
  struct Line {
    float x1, x2;
    COLORREF color;
  };
  std::vector<Line> Lines() const {
    std::vector<Line> out;
    COLORREF color = 0;
    for (const vgl_DrawCall& call : m_recorder.Calls()) {
      if (call.op == vgl_Op::Color) {
        const auto byte = [](float v) { return static_cast<COLORREF>(v * 255.0f + 0.5f); };
        color = byte(call.f[0]) | (byte(call.f[1]) << 8) | (byte(call.f[2]) << 16);
      }
      // A point takes three floats, so six make two points and f[0] and f[3] are their x values.
      // The y values are not looked at: slanting strokes are collected too, which the test for
      // crossed-out curves may rely on.
      if (call.op == vgl_Op::PolyLine && call.f.size() >= 6) {
        out.push_back({call.f[0], call.f[3], color});
      }
    }
    return out;
  }

  // Declared before m_table because the table keeps a pointer to it: members are destroyed in
  // reverse order, so the table goes first.
  TestMarkerSource m_source{kCurveID};
  CurveRenderAttribute* m_curve = nullptr;
  std::unique_ptr<TestTable> m_table;
  CLegendSymbolTextCell* m_cell = nullptr;
};

TEST_F(LegendSymbolCellTest, SampleLineSymbolAndText) {
  EXPECT_TRUE(Draw(*m_cell, *m_table));
  const std::vector<Line> lines = Lines();
  ASSERT_FALSE(lines.empty());
  // The sample is as long as the 24 pixels that the width of a symbol cell sets aside for it. The
  // absolute value allows the line to be drawn from either end.
  EXPECT_EQ(24.0f, std::fabs(lines.front().x2 - lines.front().x1));
  EXPECT_EQ(kLineColor, lines.front().color);
  EXPECT_FALSE(m_recorder.CallsOf(vgl_Op::PolygonDC).empty());  // the box symbol
  EXPECT_EQ(2u, TextsDrawn().size());
  EXPECT_EQ(AString(L"curve one second line"), m_cell->GetExportText());
}

TEST_F(LegendSymbolCellTest, NoSymbolForOtherTraceTypesOrTinyScales) {
  struct Case {
    TraceType type;
    double deviceFactor;
    bool symbol;
  } cases[] = {
      {TRACE_CONTINUOUS, 1.0, true},  {TRACE_DIGITAL, 1.0, true}, {TRACE_ARC_DATA, 1.0, true},
      {TRACE_BAR_ZERO, 1.0, false},   {TRACE_STEP, 1.0, false},   {TRACE_PHASE_PLANE, 1.0, false},
      {TRACE_CONTINUOUS, 0.3, false},
  };
  // Both the type and the factor are set in every case, so nothing carries over from the one
  // before. The last case repeats the first type at a factor of 0.3, which shows that the scale
  // alone can drop the symbol.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " factor " << c.deviceFactor);
    m_curve->SetTraceType(c.type);
    m_device->SetScaleFactor(c.deviceFactor);
    Draw(*m_cell, *m_table);
    EXPECT_EQ(c.symbol, !m_recorder.CallsOf(vgl_Op::PolygonDC).empty());
  }
}

TEST_F(LegendSymbolCellTest, HiddenCurveIsCrossedOut) {
  // Set after the layout, since the row's state is asked for while drawing. The cross consists of
  // two strokes in pure red, a colour the sample line does not use.
  m_table->m_invisibleRows = {0};
  Draw(*m_cell, *m_table);
  const std::vector<Line> lines = Lines();
  const auto crosses = std::count_if(lines.begin(), lines.end(),
                                     [](const Line& l) { return l.color == 0x000000FFu; });
  EXPECT_EQ(2, crosses);
}

TEST_F(LegendSymbolCellTest, FirstLineGrowsForTheSymbolWhenTheFontIsSmall) {
  LOGFONTA small = m_table->m_render.GetFontAttribute().GetLogFont();
  // The symbol needs 6 pixels. The usual font of 10 already gives that much, so the effect shows
  // only with a smaller one such as this.
  small.lfHeight = -4;
  m_table->m_render.GetFontAttributeForEdit().Set(small);
  // 2 x 4 + 4 + (2 + 4), and 6 - 4 more for the symbol.
  EXPECT_EQ(20, m_cell->GetHeight(m_device.get(), m_view.get(), *m_table));
  // Top is 100 and bottom 0, so y grows upwards and a line's bottom is the top less its height:
  // 100 - 6 = 94 with the symbol, 100 - 4 = 96 without. Just the first line grows, which is why
  // the whole cell gains 2 pixels and not 4.
  const RECT box{0, 100, 100, 0};
  EXPECT_EQ(94, m_cell->GetLineRect(0, box, true, m_device.get(), m_view.get(), *m_table).bottom);
  m_curve->SetShowcurveSymbols(false);
  EXPECT_EQ(18, m_cell->GetHeight(m_device.get(), m_view.get(), *m_table));
  EXPECT_EQ(96, m_cell->GetLineRect(0, box, true, m_device.get(), m_view.get(), *m_table).bottom);

  CLegendSymbolTextCell empty({}, 1, 0, kCurveID, false);
  // With no lines the height is 8 for the margins plus 4 for one line of the small font.
  EXPECT_EQ(12, empty.GetHeight(m_device.get(), m_view.get(), *m_table));  // one empty line
}

}  // namespace
