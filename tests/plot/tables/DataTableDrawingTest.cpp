// The data table drawing: its two layouts, the extra items, headers, the cells of the page
// shown, greyed cells, the found cell and the plot's commands.
#include <gtest/gtest.h>

#include "CurveBuildTestSource.h"
#include "DataTableDrawingFixture.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Units.h"
#include "kxpost/datadump/PlotInfoDataDump.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "tables/CTableHeaderCell.h"

namespace {

// Both ends are included, so Numbers(1, 10) gives ten values from 1.0 to 10.0; a from above to
// gives an empty vector.
std::vector<double> Numbers(int from, int to) {
  std::vector<double> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// A host command with the change record's owner flags and edited sources.
class TableFlagCommand : public VelmarCommand {
 public:
  // The flags and the edited sources are recorded under the same owner id. A command built without
  // sources carries flags alone.
  TableFlagCommand(long owner, std::initializer_list<std::size_t> bits,
                   std::initializer_list<long> sources = {})
      : VelmarCommand(nullptr, nullptr, L"test") {
    // The record is filled first and then handed to the command under the plot's info key, the
    // place where the table looks for its change flags.
    auto* record = new CPlotVelmarCommandInfo();
    for (std::size_t bit : bits) record->SetOwnerChangeFlag(owner, bit);
    for (long id : sources) record->RecordEditedSource(id, owner);
    AddInfo(kPlotVelmarCommandInfoKey, record);
  }
};

TEST_F(DataTableDrawingTest, TheLinkVisitorMakesOneTableDrawingForThePlot) {
  AddReal(1, {1, 2, 3}, {4, 5, 6});
  Sync();
  CDataTableDrawing& table = Table();
  EXPECT_EQ(table.GetName(), L"Data Table");
  EXPECT_EQ(table.GetDrawingCategory(), 4);
  EXPECT_EQ(table.GetDataSource(), Mediator().GetDataTableSource());
  EXPECT_TRUE(table.HasRowNumberColumn());
  EXPECT_TRUE(table.IsLargeTableLimits());
  EXPECT_FALSE(table.IsDropShadow());
  EXPECT_FALSE(table.IsWholeTableRegion());
  EXPECT_FALSE(table.IsMovable());
}

TEST_F(DataTableDrawingTest, ANormalPageShowsRowNumbersTheSweepAndEachTraceByRow) {
  AddReal(1, {1, 2, 3}, {10, 20, 30});
  AddReal(2, {2, 3, 4}, {-1, -2, -3});
  Sync();
  // The sweep column merges the x values of both traces: {1, 2, 3} and {2, 3, 4} give the four
  // rows 1 to 4. The four columns are the row number, the sweep and one for each trace.
  EXPECT_EQ(Table().GetNumColumns(), 4u);
  EXPECT_EQ(Table().GetNumRows(), 4u);
  // The second trace has no value at x = 1. An empty cell at the end of a row leaves no trailing
  // bar in Row's text, while the gap inside row 3 shows as two bars in a row.
  EXPECT_EQ(Row(0), "1|1.000000|10.000000");
  // A trace without a value at a row leaves its cell empty; a forced refill removes an old one.
  EXPECT_EQ(Row(3), "4|4.000000||-3.000000");
  // Puts a cell by hand at column 2, row 3, where the first trace has no value. The unforced
  // refresh leaves it standing, so the two refreshes can be told apart.
  Table().AddValueCell(2, 3, Value(9.0, Units::knone), Table().GetColumnID(2));
  Table().RefreshPageCells(false);
  EXPECT_EQ(Row(3), "4|4.000000|9.000000|-3.000000");
  Table().RefreshPageCells(true);
  EXPECT_EQ(Row(3), "4|4.000000||-3.000000");
  EXPECT_EQ(Table().GetNumFixedColumns(), 2u);
  EXPECT_EQ(Table().GetNumFixedRows(), 0u);
}

TEST_F(DataTableDrawingTest, ExtraItemsComeInTheirOrderWithCharacteristicsByAscendingId) {
  const long a = AddReal(1, Numbers(1, 10), Numbers(1, 10));
  Sync();
  AddCharacteristics({507, 503});
  // Only 503 gets a value for this trace. 507 stays without one, so its row further down is the
  // bare label.
  Characteristics().GetDataMgrForEdit().SetValue(503, a, 42.0);
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showGlobalMinMax = true; });
  EditAttribute(a, [](CDataTableDataAttribute& c) {
    // The minimum needs both flags beside its value. With 3.0 as the lower limit the rows for x =
    // 1 and x = 2 drop out, and the first value row is x = 3, numbered 1 again.
    c.m_specifyMin = c.m_minSpecified = true;
    c.m_minValue = Value(3.0, Units::knone);
  });
  Rebuild();
  std::vector<AString> labels;
  for (int i = 0; i < Table().GetExtraItemCount(); ++i) {
    long id = 0;
    // The label call also writes the item's characteristic id to its first argument, so each turn
    // starts from a fresh id.
    labels.push_back(Table().GetExtraRowLabel(id, i));
  }
  // No local extremes without the setting, no "Pare To" without a pare-to mark.
  EXPECT_EQ(labels, (std::vector<AString>{L"Global Min", L"Global Max", L"tc503", L"tc507"}));
  long id = 0;
  EXPECT_EQ(Table().GetExtraRowLabel(id, 2), L"tc503");
  EXPECT_EQ(id, 503);
  // Four items have the indices 0 to 3; the index just past the end answers with an empty label.
  EXPECT_EQ(Table().GetExtraRowLabel(id, 4), L"");
  EXPECT_EQ(Table().GetNumFixedRows(), 4u);
  EXPECT_EQ(Table().GetNumFixedColumns(), 2u);
  // The sweep's and the trace's extremes; the characteristic only for the trace, unit-less.
  EXPECT_EQ(Row(0), "Global Min|1.000000|1.000000");
  EXPECT_EQ(Row(1), "Global Max|10.000000|10.000000");
  EXPECT_EQ(Row(2), "tc503||42.000000");
  EXPECT_EQ(Row(3), "tc507");
  EXPECT_EQ(Row(4), "1|3.000000|3.000000");
  // The local extremes cover the shown range, so their minimum is 3 and not 1. They slot in after
  // the global pair and push the characteristics down by two.
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showLocalMinMax = true; });
  Rebuild();
  EXPECT_EQ(Row(2), "Local Min|3.000000|3.000000");
  EXPECT_EQ(Row(3), "Local Max|10.000000|10.000000");
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showPareTo = true; });
  EditAttribute(a, [](CDataTableDataAttribute& c) { c.m_pareToType = 2; });
  Rebuild();
  // Seven items: two global extremes, two local ones, the pare-to item and the two
  // characteristics. Type 2 shows as "Max" without needing a value.
  EXPECT_EQ(Table().GetExtraItemCount(), 7);
  EXPECT_EQ(Row(4), "Pare To||Max");
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_transposeTable = true; });
  Rebuild();
  // Transposing turns the extra items from rows into columns: one leading column and seven items
  // make eight fixed columns. Header 1 is then the first item, and header 6 is tc503, after the
  // four extremes and the pare-to item.
  EXPECT_EQ(Table().GetNumFixedColumns(), 8u);
  EXPECT_EQ(Table().GetNumFixedRows(), 1u);
  EXPECT_EQ(Header(1), "Global Min");
  EXPECT_EQ(Header(6), "tc503");
}

// A stand-in for a plot curve of the same id, with the texts a solution gives it.
class SolvedCurve : public CurveBuildTestSource {
 public:
  // The id has to be that of a trace in the plot for its header to be built; the two points given
  // to the base are mere filler.
  SolvedCurve(long id, AString solution, AString variation)
      : CurveBuildTestSource({0, 1}, {0, 1}, id),
        m_solution(std::move(solution)),
        m_variation(std::move(variation)) {}
  const AString& GetSolutionName() const override { return m_solution; }
  const AString& GetVariationText() const override { return m_variation; }

 private:
  AString m_solution;
  AString m_variation;
};

TEST_F(DataTableDrawingTest, HeadersShowNameWithUnitSolutionAndAShortVariationKey) {
  const Units::FullUnitType volt = Units::GetFullUnitType(L"V", Units::kVoltageType);
  const long a = AddReal(1, {1, 2}, {1, 2}, volt);
  const long b = AddReal(2, {1, 2}, {1, 2});
  Sync();
  struct Case {
    long id;
    const wchar_t* variation;
    std::vector<AString> lines;
  };
  // The cases cover a unit shown in brackets after the name, an empty variation that adds no line,
  // a variation whose number is shortened from 1.23456789012 to 1.2346 with its unit kept, and a
  // text that is no key and passes unchanged.
  for (const Case& c : {Case{a, L"", {L"T1 [V]", L"Setup1"}},
                        Case{b, L"len=1.23456789012mm", {L"T2", L"Setup1", L"len=1.2346mm"}},
                        Case{b, L"not a key", {L"T2", L"Setup1", L"not a key"}}}) {
    SCOPED_TRACE(c.variation);
    SolvedCurve curve(c.id, L"Setup1", c.variation);
    // The list starts with a stale line, so a build that appended instead of replacing would fail
    // the comparison.
    std::vector<AString> lines{L"old"};
    Table().BuildCurveHeaderLines(lines, curve);
    EXPECT_EQ(lines, c.lines);
  }
  EXPECT_EQ(Units::GetDefaultDoubleFormat(), Units::GetDefaultDoubleFormat());
  // No trace has this id. The header lines must come back empty, with the stale line gone too.
  SolvedCurve unknown(424242, L"Setup1", L"");
  std::vector<AString> lines{L"old"};
  Table().BuildCurveHeaderLines(lines, unknown);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(CDataTableDrawing::JoinHeaderLines({L"T1", L"Setup1"}), L"T1 : Setup1");
}

TEST_F(DataTableDrawingTest, ColumnWidthsFollowTheFieldWidthAndTheValueKind) {
  const long real = AddReal(1, {1, 2}, {1, 2});
  const long complex = AddComplex(2, {1, 2}, {{1, 1}, {2, 2}});
  const long huge = AddReal(3, {1, 2}, {1, 2});
  Sync();
  // Without the clamp, this field width times five pixels a character would be 5368709120, far
  // past the range of a 32-bit int.
  EditAttribute(huge, [](CDataTableDataAttribute& c) { c.m_decimalFieldWidth = 1 << 30; });
  PlaceTable();
  const CTableLayout layout = LayOut();
  const int cw = 5;  // the test font's character width
  int w = 0;
  // Columns 0 and 1 are the row number and the sweep, so the three traces sit in columns 2, 3 and
  // 4.
  ASSERT_TRUE(layout.GetColumnWidth(w, 2, true));
  EXPECT_GE(w, 14 * cw);  // max(8, 6) + 6 characters
  const int realWidth = w;
  ASSERT_TRUE(layout.GetColumnWidth(w, 3, true));
  // A complex value has two parts, and its column gets exactly twice the width of a real one.
  EXPECT_EQ(w, 2 * realWidth);
  // A saved field width is taken as the number format clamps it (64 characters); the cells,
  // padded to that field, may widen the column by their margins, never by the saved width.
  ASSERT_TRUE(layout.GetColumnWidth(w, 4, true));
  // In pixels the bounds are 70 x 5 = 350 and 80 x 5 = 400.
  EXPECT_GE(w, (64 + 6) * cw);
  EXPECT_LE(w, (64 + 16) * cw);
  (void)real;
  (void)complex;
}

TEST_F(DataTableDrawingTest, EveryCellFitsItsColumnWhateverItsValue) {
  // Values wider than the field (sixteen characters and more at six decimals), on the sweep and
  // on real and complex traces: each column is as wide as its widest cell, so no value is cut.
  AddReal(1, {1e8, 2e8}, {1e8, -123456789.5});
  AddComplex(2, {1e8, 2e8}, {{1e8, -1e8}, {2.5, 123456789.25}});
  AddReal(3, {1e8, 2e8}, {1.0, 0.5});
  Sync();
  PlaceTable();
  const CTableLayout layout = LayOut();
  // Starts at 1 to leave out the row number column.
  for (int c = 1; c < static_cast<int>(Table().GetNumColumns()); ++c) {
    int width = 0;
    ASSERT_TRUE(layout.GetColumnWidth(width, c, true)) << "column " << c;
    for (int r = 0; r < static_cast<int>(Table().GetNumRows()); ++r) {
      // A position can be without a cell, for example where a trace has no value; those are passed
      // over.
      CTableCell* cell = Table().GetCell(c, r);
      if (!cell) continue;
      EXPECT_LE(cell->GetWidth(m_view->GetScreenDevice(), m_view.get(), Table()), width)
          << "column " << c << " row " << r << ": " << Table().GetCellText(c, r).ToUtf8();
    }
  }
}

// The test metrics, counting the texts of more than one character measured.
class CountingMetrics : public VKITestFontMetrics {
 public:
  double GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const override {
    // The length is taken after decoding, so one character made of several UTF-8 bytes still
    // counts as a single character.
    if (AString::FromUtf8(utf8).size() > 1) ++m_texts;
    return VKITestFontMetrics::GetAdvance(style, utf8);
  }
  // Mutable because GetAdvance is const and still has to count.
  mutable int m_texts = 0;
};

TEST_F(DataTableDrawingTest, ColumnWidthsMeasureOnlyTheValuesThatCanPassTheirField) {
  // Values that fit their field leave the measuring to their characters, each measured once:
  // a full page measures fewer texts than it has rows (those wider than their field are
  // measured and widen their columns, as EveryCellFitsItsColumnWhateverItsValue shows).
  CountingMetrics metrics;
  VKIFontMetrics::SetCurrent(metrics);
  // The destructor puts the normal metrics back even when an ASSERT leaves the test early. It is
  // declared after the metrics and so runs before they are destroyed.
  struct Restore {
    ~Restore() { VKIFontMetrics::SetCurrent(VKIFontMetrics::Test()); }
  } restore;
  AddReal(1, Numbers(1, 400), Numbers(1, 400));
  Sync();
  PlaceTable();
  // The count is cleared just before the layout, so texts measured while syncing and placing the
  // table don't matter.
  metrics.m_texts = 0;
  LayOut();
  const int rows = static_cast<int>(Table().GetNumRows());
  // The bound below means little on a tiny page, so a page of at least 40 rows is required first.
  ASSERT_GE(rows, 40);
  EXPECT_LT(metrics.m_texts, rows);
}

TEST_F(DataTableDrawingTest, APareToCellShowsItsValueOrItsSideOrNothing) {
  const long a = AddReal(1, Numbers(1, 5), Numbers(1, 5));
  Sync();
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showPareTo = true; });
  struct Case {
    int type;
    const char* row;
  };
  for (const Case& c :
       {Case{3, "Pare To||4.000000"}, Case{2, "Pare To||Max"}, Case{1, "Pare To||Min"}}) {
    EditAttribute(a, [&](CDataTableDataAttribute& attribute) {
      attribute.m_pareToType = c.type;
      // The value is set and marked as specified for each type, yet types 2 and 1 show their side.
      // Only type 3 prints the 4.000000.
      attribute.m_pareToValue = Value(4.0, Units::knone);
      attribute.m_pareToValueSpecified = true;
    });
    Rebuild();
    EXPECT_EQ(Row(0), c.row);
  }
  // Without a pare-to mark on any column the item goes.
  EditAttribute(a, [](CDataTableDataAttribute& attribute) { attribute.m_pareToType = 0; });
  Rebuild();
  EXPECT_EQ(Table().GetExtraItemCount(), 0);
}

TEST_F(DataTableDrawingTest, ATraceThatIsOffIsGreyedButNotItsCharacteristicCells) {
  const long a = AddReal(1, Numbers(1, 3), Numbers(1, 3));
  Sync();
  AddCharacteristics({505});
  Characteristics().GetDataMgrForEdit().SetValue(505, a, 2.0);
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showGlobalMinMax = true; });
  Rebuild();
  ASSERT_EQ(Row(2), "tc505||2.000000");
  Column(a).SetTraceStateFlag(true);
  // The arguments are row, then column, the reverse of GetCell. Rows 0 and 1 are the global
  // extremes, row 2 is the characteristic and row 3 is the first value.
  EXPECT_TRUE(Table().IsCellEnabled(3, 2));
  Column(a).SetTraceStateFlag(false);
  EXPECT_FALSE(Table().IsCellEnabled(3, 2));  // a value
  EXPECT_FALSE(Table().IsCellEnabled(0, 2));  // its global minimum
  EXPECT_TRUE(Table().IsCellEnabled(2, 2));   // its characteristic
  EXPECT_TRUE(Table().IsCellEnabled(3, 1));   // the primary sweep
  EXPECT_TRUE(Table().IsCellEnabled(3, 0));   // the row number
}

TEST_F(DataTableDrawingTest, CommandFlagsResetScrollRefreshHeadersAndForgetWidths) {
  const long a = AddReal(1, Numbers(1, 100), Numbers(1, 100));
  Sync();
  CDataTableDrawing& table = Table();
  table.GetScrollCoordinator().SetTopRow(40);
  TableFlagCommand reset(m_owner.GetID(), {CDataTableDrawing::kScrollResetBit});
  // The scroll reset does its work and still returns false; a true result comes from the header
  // change further down.
  EXPECT_FALSE(table.OnUpdateCommand(&reset));
  EXPECT_EQ(table.GetScrollCoordinator().GetTopRow(), 0);
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_showSolutionName = false; });
  // Taken after the setting is edited but before the command, so the difference seen later comes
  // from the command's header refresh.
  const std::string before = Header(2);
  PlaceTable();
  LayOut();
  table.SetColumnWidth(2, 77, m_view->GetScreenDevice(), m_view.get());
  ASSERT_TRUE(table.HaveColumnWidthsChanged());
  // Both bits arrive together here. The headers are rebuilt, and the width set by hand survives;
  // the forget bit drops it when it comes alone, as the next command shows.
  TableFlagCommand headers(
      m_owner.GetID(),
      {CDataTableDrawing::kHeadersChangedBit, CDataTableDrawing::kForgetColumnWidthsBit}, {a});
  EXPECT_TRUE(table.OnUpdateCommand(&headers));
  EXPECT_NE(Header(2), before);
  EXPECT_TRUE(table.HaveColumnWidthsChanged());
  TableFlagCommand forget(m_owner.GetID(), {CDataTableDrawing::kForgetColumnWidthsBit});
  EXPECT_FALSE(table.OnUpdateCommand(&forget));
  EXPECT_FALSE(table.HaveColumnWidthsChanged());
}

TEST_F(DataTableDrawingTest, ATableChangeMakesRoomOnAPageForTheExtraRowsUndoably) {
  AddReal(1, Numbers(1, 10), Numbers(1, 10));
  Sync();
  AddCharacteristics({501, 502, 503});
  // The two global extremes and three characteristics make five extra rows. A page size of 4 is
  // too small and is raised to 5, while 2500 has room and stays.
  for (int perPage : {4, 2500}) {
    SCOPED_TRACE(perPage);
    EditSettings([&](CDataTableDisplayTypeAttribute& s) {
      s.m_showGlobalMinMax = true;
      s.m_numDataPerPage = perPage;
    });
    TableFlagCommand command(m_owner.GetID(), {CDataTableCurveMediator::kTableChangedBit});
    Mediator().SynchronizeForCommand(&command);
    const CDataTableDisplayTypeAttribute* settings = nullptr;
    ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&settings, -1));
    EXPECT_EQ(settings->m_numDataPerPage, perPage == 4 ? 5 : 2500);
    const CPlotVelmarCommandInfo* record =
        Document().GetDisplayDataManager().GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command);
    // The change is noted on the same command's record for this owner, so whatever handles that
    // command afterwards can see it.
    EXPECT_TRUE(record->GetOwnerChangeFlags(m_owner.GetID()).test(17));
    ASSERT_TRUE(command.UndoIt());
    // Fetched again after the undo, so the check reads what the server holds now and not the
    // settings object found earlier.
    ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&settings, -1));
    EXPECT_EQ(settings->m_numDataPerPage, perPage);
  }
}

TEST_F(DataTableDrawingTest, AMissingCharacteristicIsReportedAndHasNoLabel) {
  AddReal(1, {1, 2}, {1, 2});
  Sync();
  // Cleared beforehand so that earlier reports don't count, and again at the end so that the
  // expected one isn't left for later tests.
  diag::AssertSink::Reset();
  EXPECT_EQ(Table().GetTraceCharacteristicLabel(99), L"");
  EXPECT_EQ(diag::AssertSink::Count("0"), 1u);
  diag::AssertSink::Reset();
}

TEST_F(DataTableDrawingTest, TheDumpReadsThePageThroughTheCellTexts) {
  AddReal(1, Numbers(1, 60), Numbers(1, 60));
  Sync();
  for (bool transposed : {false, true}) {
    SCOPED_TRACE(transposed);
    EditSettings([&](CDataTableDisplayTypeAttribute& s) { s.m_transposeTable = transposed; });
    Rebuild();
    PlotInfoDataDump dump;
    Document().GetDisplayDataManager().GetPlotInfoForDataDump(dump);
    const CDataTableForDataDump* table = dump.GetDataTable();
    ASSERT_NE(table, nullptr);
    // The sweep list and the column data have separate sizes: the normal table gives 50 sweep
    // texts beside 60 lines, the transposed one 40 of each.
    EXPECT_EQ(table->GetPrimarySweep().size(), transposed ? 40u : 50u);
    EXPECT_EQ(table->GetPrimarySweep().front(), L"1.000000");
    EXPECT_EQ(table->GetDataAttributes().size(), 2u);
    EXPECT_EQ(table->GetTableAttribute().GetNumDataPerPage(), 2500);
    const auto& lines = table->GetColumnData();
    ASSERT_EQ(lines.size(), transposed ? 40u : 60u);
    // Normal: the sweep and the trace per line; transposed: the trace per line.
    EXPECT_EQ(lines[1], transposed ? std::vector<AString>{L"2.000000"}
                                   : (std::vector<AString>{L"2.000000", L"2.000000"}));
  }
}

}  // namespace
