// The table export: the text of the exported file, the table kinds and their failures, the
// command's script form, the menu routine with its dialog, and the colour split.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MarkerTestKind.h"
#include "TableTestSupport.h"
#include "document/CPlotCmdExecManager.h"
#include "document/ExportTableCmd.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/LongFileName.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/ExportTableHelper.h"
#include "plot/IMarkerLegendDataSource.h"
#include "support/TempDir.h"
#include "tables/CLegendSymbolTextCell.h"
#include "tables/CTableTextCell.h"

namespace {

// The curve kind of the marker tests whose drawings of a source are the tables a test gives.
class TableKindManager : public CurveKindManager {
 public:
  using CurveKindManager::CurveKindManager;
  // Looks the id up in the shared map and appends each match to the caller's list. An id with no
  // entry gives an empty range and adds nothing. The result is the length of the whole list, so it
  // equals the number of matches only when the list comes in empty.
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    const auto [first, last] = s_drawings.equal_range(id);
    for (auto it = first; it != last; ++it) out.push_back(it->second);
    return static_cast<unsigned>(out.size());
  }
  // Static because the plot creates its kind manager through a maker function, so a test holds no
  // instance to fill. The map does not own the drawings. The fixture empties it before and after
  // each test, so no test sees another's tables.
  inline static std::multimap<long, const IPlotDrawing*> s_drawings;
};

AString Text(const ScriptArgInfo& arg) {
  AString text;
  arg.GetData(text);
  return text;
}

// Spells out the padding in expected lines: a field of n characters needs 18 - n blanks, so "Name"
// is written as Spaces(14) + "Name".
std::string Spaces(std::size_t n) { return std::string(n, ' '); }

}  // namespace

// Fixture that swaps the base's plot for one whose marker legend can be given any table. A test
// builds a table with MakeTable, then either formats it directly through Lines or hangs it on the
// legend with ShowAsMarkerTable and exports through the manager or the menu routine.
class TableExportTest : public MarkerPlotTest {
 protected:
  void SetUp() override {
    MarkerPlotTest::SetUp();
    TableKindManager::s_drawings.clear();
    // The marker tests' plot again, on the kind that knows the test tables.
    m_plot.reset();
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new TableKindManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    // The override has to be in place before InitPlot is called with kType below, so that the plot
    // gets the manager that reads the test map.
    SetPlotKindOverride(kType, &makers);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P1", nullptr, nullptr));
    AString error;
    // The marker is there for its legend, whose ID is the key ShowAsMarkerTable files a table
    // under. A failed ASSERT in SetUp makes gtest skip the test body, so the tests may use the
    // legend without checking it.
    ASSERT_EQ(Markers().AddMarker(error, L"", L"1", L"2"), 0);
    ASSERT_NE(Markers().GetMarkerLegend(), nullptr);
    // Setting up may itself post messages or trip checks. Both records start empty here, so that
    // the tests can compare whole message lists and counts.
    Messages().Clear();
    diag::AssertSink::Reset();
  }
  // The map is emptied first: the tables were locals of the test body and are already destroyed,
  // so the base's tear-down must not find pointers to them.
  void TearDown() override {
    TableKindManager::s_drawings.clear();
    MarkerPlotTest::TearDown();
  }

  // A table of text cells; a null text leaves a value cell (no export text) in its place.
  std::unique_ptr<TestTable> MakeTable(
      std::initializer_list<const wchar_t*> headers,
      std::initializer_list<std::initializer_list<const wchar_t*>> rows) {
    auto table = std::make_unique<TestTable>(901, &Doc(*m_plot));
    std::vector<TableColumnDescription> columns;
    // Gives the columns the distinct IDs 100, 101, 102 and so on. The cells below are placed by
    // column index, not by these IDs.
    long id = 100;
    for (const wchar_t* header : headers) {
      TableColumnDescription d;
      d.m_headerLines = {AString(header)};
      d.m_columnID = id++;
      columns.push_back(d);
    }
    table->SetColumnDescriptions(columns, false);
    int r = 0;
    for (const auto& row : rows) {
      int c = 0;
      for (const wchar_t* text : row) {
        if (text)
          table->AddTextCell(c, r, text, r);
        else
          table->AddValueCell(c, r, Value(1.0, static_cast<Units::FullUnitType>(90)), r);
        // Advances for a null text too, so later texts keep their column: in {"m2", nullptr, "4"}
        // the "4" lands in column 2.
        ++c;
      }
      ++r;
    }
    // With no rows given this sets 0, so a test that adds its own cells afterwards must set the
    // row count again.
    table->SetNumRows(static_cast<unsigned>(rows.size()));
    return table;
  }
  // Shows the table as the marker table of the plot.
  void ShowAsMarkerTable(const CTableDrawing& table) {
    // Only the address is stored, so the table must stay alive for as long as the test exports.
    TableKindManager::s_drawings.emplace(Markers().GetMarkerLegend()->GetID(), &table);
  }
  // Formats without touching a file. Entry 0 is the header and entry n is the n-th row, which is
  // how the tests index the result.
  static std::vector<std::string> Lines(const CTableDrawing& table, const wchar_t* separator) {
    std::vector<std::string> lines;
    for (const AString& line : ExportTableCmd::FormatTable(table, separator))
      lines.push_back(line.ToUtf8());
    return lines;
  }
  // With no message posted the result is an empty vector, so a test fails on the comparison
  // instead of dereferencing null.
  std::vector<AString> LastMessageArgs() const {
    const VelmarMessage* last = Messages().GetLastMessage();
    return last ? last->GetArgs() : std::vector<AString>{};
  }

  TempDir m_dir{"export"};
};

// Text files right-align fields in 18 characters; a comma-separated file carries no blanks
// around its fields, which its readers would take as part of the value.
TEST_F(TableExportTest, TextFieldsAreRightAlignedIn18AndCommaSeparatedOnesUnpadded) {
  auto table = MakeTable({L"Name", L"A header longer than 18"}, {{L"m1", L"  1.5 "}});
  EXPECT_EQ(Lines(*table, L","),
            (std::vector<std::string>{"Name,A header longer than 18", "m1,1.5"}));
  // The 23-character header is neither cut nor padded. The value's own blanks count towards the
  // width: "  1.5 " has 6 characters and gets 12 more, while the comma-separated form above strips
  // them.
  EXPECT_EQ(Lines(*table, L"\t"),
            (std::vector<std::string>{Spaces(14) + "Name\t" + "A header longer than 18",
                                      Spaces(16) + "m1\t" + Spaces(12) + "  1.5 "}));
}

TEST_F(TableExportTest, AFieldHoldingTheSeparatorAQuoteOrALineBreakIsQuoted) {
  auto table = MakeTable({L"Name", L"X"}, {{L"dB(S(1,1))", L"say \"hi\""}, {L"a\nb", L"c\td"}});
  const std::vector<std::string> csv = Lines(*table, L",");
  // The first field is quoted for its commas, the second for its quotes, which are doubled inside.
  EXPECT_EQ(csv[1], "\"dB(S(1,1))\",\"say \"\"hi\"\"\"");
  EXPECT_EQ(csv[2], "\"a\nb\",c\td");
  // Under tabs the comma is plain text and the tab needs the quotes.
  const std::vector<std::string> tabs = Lines(*table, L"\t");
  // Padding is worked out on the raw text and goes inside the quotes: say "hi" has 8 characters,
  // so it gets 10 blanks, and the doubled quotes and the enclosing pair come on top of the 18.
  EXPECT_EQ(tabs[1], Spaces(8) + "dB(S(1,1))\t\"" + Spaces(10) + "say \"\"hi\"\"\"");
  EXPECT_EQ(tabs[2], "\"" + Spaces(15) + "a\nb\"\t\"" + Spaces(15) + "c\td\"");
}

TEST_F(TableExportTest, ACellWithoutExportTextLeavesAnEmptyFieldInItsColumn) {
  auto table = MakeTable({L"Name", L"X", L"Y"}, {{L"m1", L"1", L"2"}, {L"m2", nullptr, L"4"}});
  EXPECT_EQ(Lines(*table, L",")[2], "m2,,4");
  // The missing text is still padded, to 18 blanks, so the "4" stays under its header.
  EXPECT_EQ(Lines(*table, L"\t")[2], Spaces(16) + "m2\t" + Spaces(18) + "\t" + Spaces(17) + "4");
  EXPECT_TRUE(
      diag::AssertSink::Has("helper && \"An exported column's cell gives no export text\""));
}

TEST_F(TableExportTest, OnlyColumnsWhoseFirstRowExportsAreWritten) {
  // The first row's null gives Value a cell without export text, which drops the whole column,
  // header included.
  auto some = MakeTable({L"Name", L"Value", L"Unit"}, {{L"m1", nullptr, L"Hz"}});
  EXPECT_EQ(Lines(*some, L",")[0], "Name,Unit");
  // Without an exportable cell in the first row: one empty line for the header and per row.
  auto none = MakeTable({L"Value"}, {{nullptr}, {nullptr}});
  EXPECT_EQ(Lines(*none, L","), (std::vector<std::string>{"", "", ""}));
}

// A quotient (a slope in V/s) has no unit of its own: its cells name the unit they show, which
// the export writes as any other, in the header where the column agrees, else after each number.
TEST_F(TableExportTest, AValueWithoutAUnitOfItsOwnExportsTheUnitItsCellShows) {
  auto table = MakeTable({L"Name", L"Slope", L"InvSlope"}, {{L"d1", L"", L""}, {L"d2", L"", L""}});
  // Units::knone leaves the number without a unit, so the unit text is all the export has to go
  // on. The cast is to a reference and throws if the cell is not a text cell.
  const auto value = [&](int column, int row, double number, const wchar_t* unit) {
    dynamic_cast<CTableTextCell&>(*table->GetCell(column, row))
        .SetExportValue(Value(number, Units::knone), unit);
  };
  value(1, 0, 0.025, L"V/s");
  value(1, 1, 2.5, L"V/s");
  value(2, 0, 40, L"s/V");
  value(2, 1, 0.5, L"s/A");
  // Both Slope cells show V/s, so the unit moves to the header and the numbers stand bare.
  // InvSlope mixes s/V and s/A, so each number carries its own, as in 40s/V.
  EXPECT_EQ(Lines(*table, L","), (std::vector<std::string>{"Name,Slope [V/s],InvSlope",
                                                           "d1,0.025,40s/V", "d2,2.5,0.5s/A"}));
}

TEST_F(TableExportTest, ALegendRowExportsItsLinesJoinedBySpaces) {
  auto table = MakeTable({L"Curves"}, {});
  table->AddCell(0, 0,
                 std::make_unique<CLegendSymbolTextCell>(
                     std::vector<AString>{L"dB(S(1,1))", L"Setup1 : Sweep"}, 0, 0, 7, true));
  // Empty lines (no solution name, no trace name) add no spaces.
  table->AddCell(0, 1,
                 std::make_unique<CLegendSymbolTextCell>(std::vector<AString>{L"Trace 1", L""}, 1,
                                                         0, 8, true));
  table->AddCell(0, 2,
                 std::make_unique<CLegendSymbolTextCell>(
                     std::vector<AString>{L"", L"Setup1", L"", L"x=1"}, 2, 0, 9, true));
  table->SetNumRows(3);
  const std::vector<std::string> lines = Lines(*table, L"\t");
  EXPECT_EQ(lines[1], "dB(S(1,1)) Setup1 : Sweep");
  EXPECT_EQ(lines[2], Spaces(11) + "Trace 1");
  // Empty lines at the start and in the middle are skipped as well: four lines with two texts give
  // "Setup1 x=1", 10 characters after 8 blanks.
  EXPECT_EQ(lines[3], Spaces(8) + "Setup1 x=1");
}

TEST_F(TableExportTest, TheExtensionChoosesTheSeparator) {
  auto table = MakeTable({L"Name", L"X"}, {{L"m1", L"1.5"}});
  ShowAsMarkerTable(*table);
  AString error;
  struct Case {
    const char* file;
    std::string second;
  };
  // The extension is matched without regard to case, and only the last one counts: t.csv.txt is
  // written as tab-separated text.
  for (const Case& c :
       {Case{"t.CSV", "m1,1.5\n"}, Case{"t.txt", Spaces(16) + "m1\t" + Spaces(15) + "1.5\n"},
        Case{"t.csv.txt", Spaces(16) + "m1\t" + Spaces(15) + "1.5\n"}}) {
    const AString file = AString::FromUtf8((m_dir / c.file).string());
    EXPECT_EQ(m_mgr->ExportTableToFile(error, L"marker", file), 0) << c.file;
    const std::string text = m_dir.ReadFile(c.file);
    // Compares what follows the first line break, which leaves out the header and also checks that
    // the last row ends in a line break.
    EXPECT_EQ(text.substr(text.find('\n') + 1), c.second) << c.file;
  }
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(Messages().GetNumMessages(), 0u);
}

TEST_F(TableExportTest, APlotWithoutTheTablePostsWhichOneAndWritesNoFile) {
  struct Case {
    const wchar_t* kind;
    const wchar_t* argument;
  };
  // The legend from SetUp exists but no table was hung on it. The message argument is the table's
  // display name, not the kind name passed in: DeltaMarker is reported as "Delta Markers".
  for (const Case& c : {Case{L"Marker", L"Markers"}, Case{L"DeltaMarker", L"Delta Markers"},
                        Case{L"Legend", L"Curves"}}) {
    Messages().Clear();
    AString error = L"untouched";
    EXPECT_EQ(
        m_mgr->ExportTableToFile(error, c.kind, AString::FromUtf8((m_dir / "t.csv").string())),
        514);
    // The failure is told through the return value and the posted message; the caller's error
    // string is not written.
    EXPECT_EQ(error, L"untouched");
    EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45154});
    EXPECT_EQ(LastMessageArgs(), std::vector<AString>{c.argument});
  }
  EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));
}

TEST_F(TableExportTest, AnUnknownKindNameIsReportedAndFindsNoTable) {
  auto table = MakeTable({L"Name"}, {{L"m1"}});
  ShowAsMarkerTable(*table);
  AString error;
  // A marker table is on show, so the 514 also proves that an unknown name does not fall back to
  // kind 0.
  EXPECT_EQ(m_mgr->ExportTableToFile(error, L"Foo", AString::FromUtf8((m_dir / "t.csv").string())),
            514);
  EXPECT_TRUE(diag::AssertSink::Has("Unknown table kind name"));
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45154});
  // The message names the kind it was given, a number that is none of the three tables.
  EXPECT_EQ(LastMessageArgs(), std::vector<AString>{L"3"});
}

TEST_F(TableExportTest, AFileThatCannotBeWrittenPostsItsNameAndLeavesNothing) {
  auto table = MakeTable({L"Name"}, {{L"m1"}});
  ShowAsMarkerTable(*table);
  // The folder "missing" does not exist. The table itself is found, so the failure comes from the
  // file and posts 45155 instead of the 45154 of an absent table.
  const AString file = AString::FromUtf8((m_dir / "missing" / "t.csv").string());
  AString error;
  EXPECT_EQ(m_mgr->ExportTable(error, file, 0), 514);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45155});
  EXPECT_EQ(LastMessageArgs(), std::vector<AString>{file});
  EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));
}

TEST_F(TableExportTest, AFailedExportLeavesAnEarlierFileAsItWas) {
  {
    // The inner block closes the stream, so the text is on disk before the export runs.
    std::ofstream earlier(m_dir / "t.csv");
    earlier << "earlier\n";
  }
  AString error;
  // Kind 1 is the delta marker table, which this plot does not show.
  EXPECT_EQ(m_mgr->ExportTable(error, AString::FromUtf8((m_dir / "t.csv").string()), 1), 514);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45154});
  EXPECT_EQ(m_dir.ReadFile("t.csv"), "earlier\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
    names.push_back(entry.path().filename().string());
  // Listing the folder also shows that no partial or temporary file stays beside the earlier one.
  EXPECT_EQ(names, std::vector<std::string>{"t.csv"});
}

TEST_F(TableExportTest, TheCommandIsNotUndoableAndScriptsThePlotFileAndKind) {
  const AString file = L"/tmp/t.csv";
  ExportTableCmd command(*m_mgr, file, ExportTableCmd::kDeltaMarker);
  EXPECT_FALSE(command.IsUndoable());
  EXPECT_EQ(command.GetScriptCommandName(), L"ExportTableToFile");
  std::vector<ScriptArgInfo> args;
  command.GetScriptArguments(args);
  ASSERT_EQ(args.size(), 3u);
  // The script argument is "Plot1", not the "P1" handed to InitPlot.
  EXPECT_EQ(Text(args[0]), L"Plot1");
  EXPECT_EQ(Text(args[1]), file);
  EXPECT_EQ(Text(args[2]), L"DeltaMarker");
  // Kind names are read without regard to case. Turning a number outside 0 to 2 into a name gives
  // an empty string and trips a check.
  EXPECT_EQ(ExportTableCmd::GetTableKind(L"LEGEND"), 2);
  EXPECT_EQ(ExportTableCmd::GetTableKindName(4), L"");
  EXPECT_TRUE(diag::AssertSink::Has("Unknown table kind"));
  // A run export stays off the undo stack.
  auto table = MakeTable({L"Name"}, {{L"m1"}});
  ShowAsMarkerTable(*table);
  const std::size_t undo = Processor().GetUndoCount();
  AString error;
  EXPECT_EQ(m_mgr->ExportTable(error, AString::FromUtf8((m_dir / "t.csv").string()), 0), 0);
  EXPECT_EQ(Processor().GetUndoCount(), undo);
}

TEST_F(TableExportTest, TheEyeMaskViolationExportRefusesAPlotThatIsNotAnEyePlot) {
  AString error;
  const std::string path = (m_dir / "eye.tab").string();
  EXPECT_EQ(m_mgr->ExportEyeMaskViolation(error, LongFileName(AString::FromUtf8(path))), 514);
  // Unlike the table export, this refusal fills the caller's error string.
  EXPECT_EQ(error, L"The plot is not an eye diagram: it has no eye mask violations.");
  EXPECT_FALSE(diag::AssertSink::Has("eyeDisplayTypeMgr"));
  EXPECT_FALSE(std::filesystem::exists(path));
  // A manager built without a document returns the same 514, but reports it as a failed check.
  PlotDisplayDataManager lonely(&m_owner, nullptr);
  EXPECT_EQ(lonely.ExportEyeMaskViolation(error, LongFileName(L"/tmp/eye.txt")), 514);
  EXPECT_TRUE(diag::AssertSink::Has("No plot document to export the eye mask violations of"));
}

// --- The menu routine

TEST_F(TableExportTest, TheDialogOffersCommaAndTabTextAndItsFileGetsTheTable) {
  auto table = MakeTable({L"Name", L"X"}, {{L"m1", L"1.5"}});
  ShowAsMarkerTable(*table);
  const std::string path = (m_dir / "t.txt").string();
  std::string defExt, filter, title;
  // The answer is queued before the export because the dialog runs inside that call. The handler
  // writes to the locals above by reference, and null strings become "" since a std::string must
  // not be built from a null pointer.
  ModalDriver::QueueFileDialog([&](CFileDialog& dlg) -> INT_PTR {
    title = dlg.m_ofn.lpstrTitle ? dlg.m_ofn.lpstrTitle : "";
    defExt = dlg.m_ofn.lpstrDefExt ? dlg.m_ofn.lpstrDefExt : "";
    filter = dlg.m_ofn.lpstrFilter ? dlg.m_ofn.lpstrFilter : "";
    dlg.SetChosenPath(path.c_str());
    return IDOK;
  });
  ExportTableHelper::ExportTable(0, Doc(*m_plot));
  EXPECT_EQ(title, "Export Marker Table");
  EXPECT_EQ(defExt, "csv");
  EXPECT_EQ(filter, "Comma Separated Values (*.csv)|*.csv|Tab Separated Text (*.tab)|*.tab||");
  // The chosen .txt name is in neither filter; it still decides the separator, so the file gets
  // padded, tab-separated fields.
  EXPECT_EQ(m_dir.ReadFile("t.txt"), Spaces(14) + "Name\t" + Spaces(17) + "X\n" + Spaces(16) +
                                         "m1\t" + Spaces(15) + "1.5\n");
}

TEST_F(TableExportTest, CancellingTheDialogWritesNothingAndRunsNoCommand) {
  auto table = MakeTable({L"Name"}, {{L"m1"}});
  ShowAsMarkerTable(*table);
  int commands = 0;
  m_owner.SetCommandStepHook([&](IVelmarCommand&, VelmarCommandProcessor::EStep) { ++commands; });
  // An empty path stands for cancelling.
  ModalDriver::QueueFileChoice("");
  ExportTableHelper::ExportTable(0, Doc(*m_plot));
  EXPECT_EQ(commands, 0);
  EXPECT_EQ(Messages().GetNumMessages(), 0u);
  // Nothing left pending means the dialog really was shown and took the queued answer, so the zero
  // command count is not due to an early exit.
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));
}

TEST_F(TableExportTest, ATableWithoutExportableColumnsStillRunsTheCommand) {
  auto table = MakeTable({L"Value"}, {{nullptr}});
  ShowAsMarkerTable(*table);
  ModalDriver::QueueFileChoice((m_dir / "t.csv").string());
  ExportTableHelper::ExportTable(0, Doc(*m_plot));
  // One empty line for the header and one for the single row.
  EXPECT_EQ(m_dir.ReadFile("t.csv"), "\n\n");
}

TEST_F(TableExportTest, AnUnknownKindStopsAfterTheCheck) {
  // 3 is the first number past the three kinds 0, 1 and 2.
  ExportTableHelper::ExportTable(3, Doc(*m_plot));
  EXPECT_TRUE(diag::AssertSink::Has("Unknown table kind to export"));
  // No dialog was asked for: an unanswered one would have failed the test.
  EXPECT_TRUE(ModalDriver::History().empty());
  EXPECT_EQ(Messages().GetNumMessages(), 0u);
}

TEST(RGBShortsTest, TheColourSplitsIntoItsFirstThreeBytes) {
  std::uint16_t r = 0, g = 0, b = 0;
  // The lowest byte goes to r, the next to g and the third to b: 0x00563412 gives 0x12, 0x34 and
  // 0x56.
  GetRGBShorts(r, g, b, 0x00563412);
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x56);
  // With all bits set each part must still stop at 0xFF: the top byte is dropped and no
  // neighbouring bits leak into the 16-bit results.
  GetRGBShorts(r, g, b, 0xFFFFFFFF);
  EXPECT_EQ(r, 0xFF);
  EXPECT_EQ(b, 0xFF);
}
