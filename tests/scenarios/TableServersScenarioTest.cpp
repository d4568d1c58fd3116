// The legend and marker-table tabs of the property window on a rectangular plot that the host
// made and fed: each applied edit is one command whose undo and redo show in the table at once,
// a new dock mode narrows the plot at once, and the legend's "DockMode" row draws what the
// host's own legend option draws.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "InProcessRectangularTest.h"

namespace {

namespace fs = std::filesystem;

// Two curves, a marker on each and a delta marker: the marker table is drawing 29, the
// delta-marker table drawing 39.
const char* const kPlot = R"(create Rect
init Rect 1 800 600
add-trace Rect 1 1 real Continuous gen 50
add-trace Rect 2 1 real Continuous gen 50 0.5
refresh Rect
add-marker Rect m1 "Trace 1 : Cartesian" 10
add-marker Rect m2 "Trace 2 : Cartesian" 30
add-delta-marker Rect a "Trace 1 : Cartesian" 20 b "Trace 1 : Cartesian" 40
refresh Rect
)";

struct TableEdit {
  const char* tab;
  const char* select;
  const char* row;
  const char* value;
  const char* listing;
  const char* edited;    // a line of the listing after the edit
  const char* original;  // the same line before it
};

void PrintTo(const TableEdit& edit, std::ostream* out) { *out << edit.tab; }

std::string ReadBytes(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace

class TableServersScenarioTest : public InProcessRectangularTest {
 protected:
  // Runs the text with a fresh log; answers what it printed.
  std::string RunAndLog(const std::string& text) {
    m_log.str("");
    EXPECT_TRUE(Run("tables", text)) << m_log.str();
    return m_log.str();
  }
  // The right edge of the plot's curve area, as the view lays it out now.
  int PlotAreaRight() {
    const std::string out = RunAndLog("layout Rect\n");
    std::smatch found;
    const std::regex group(R"(group \d+: layout \((-?\d+), (-?\d+), (-?\d+), (-?\d+)\))");
    EXPECT_TRUE(std::regex_search(out, found, group)) << out;
    return found.empty() ? 0 : std::stoi(found[3].str());
  }
};

class TableEditUndo : public TableServersScenarioTest,
                      public ::testing::WithParamInterface<TableEdit> {};

TEST_P(TableEditUndo, UndoAndRedoShowInTheTableAtOnce) {
  const TableEdit& edit = GetParam();
  RunAndLog(kPlot);
  std::string out = RunAndLog(std::string(edit.select) + "\nprop Rect \"" + edit.tab + "\" \"" +
                              edit.row + "\" " + edit.value + "\nprop-apply Rect \"" + edit.tab +
                              "\"\n" + edit.listing + "\n");
  EXPECT_NE(out.find("command kept"), std::string::npos) << out;
  EXPECT_NE(out.find(edit.edited), std::string::npos) << out;
  out = RunAndLog(std::string("undo Rect\n") + edit.listing + "\n");
  EXPECT_NE(out.find(edit.original), std::string::npos) << out;
  out = RunAndLog(std::string("redo Rect\n") + edit.listing + "\n");
  EXPECT_NE(out.find(edit.edited), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, TableEditUndo,
    ::testing::Values(
        TableEdit{"Legend", "select Rect Legend", "Show Trace Name", "false", "legend Rect",
                  R"(row 0: "")", R"(row 0: "Trace 1")"},
        TableEdit{"Marker Table", "select Rect 29", "Show X", "false", "table Rect markers",
                  R"(columns: "Name" "Y")", R"(columns: "Name" "X" "Y")"},
        TableEdit{"Delta Marker Table", "select Rect 39", "Slope Y", "false", "table Rect deltas",
                  R"-(columns: "Name" "Delta(X)" "Delta(Y)" "InvSlope(Y)")-",
                  R"-(columns: "Name" "Delta(X)" "Delta(Y)" "Slope(Y)" "InvSlope(Y)")-"}),
    [](const ::testing::TestParamInfo<TableEdit>& info) {
      std::string name;
      for (const char* c = info.param.tab; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(TableServersScenarioTest, ANewDockModeNarrowsThePlotAtOnceAndUndoWidensIt) {
  RunAndLog(kPlot);
  const int floating = PlotAreaRight();
  const std::string out = RunAndLog(
      "select Rect Legend\nprop Rect Legend DockMode \"Dock Right\"\nprop-apply Rect Legend\n");
  EXPECT_NE(out.find("command kept"), std::string::npos) << out;
  const int docked = PlotAreaRight();
  EXPECT_LT(docked, floating);
  RunAndLog("undo Rect\n");
  EXPECT_EQ(PlotAreaRight(), floating);
  RunAndLog("redo Rect\n");
  EXPECT_EQ(PlotAreaRight(), docked);
  // The mode it has already is no edit.
  const std::string again = RunAndLog(
      "select Rect Legend\nprop Rect Legend DockMode \"Dock Right\"\nprop-apply Rect Legend\n");
  EXPECT_NE(again.find("command not kept"), std::string::npos) << again;
}

TEST_F(TableServersScenarioTest, TheDockModeRowDrawsWhatTheLegendOptionDraws) {
  RunAndLog(kPlot);
  RunAndLog("legend-option Rect dock right\nrefresh Rect\nrender Rect option.png\n");
  RunAndLog("undo Rect\nrefresh Rect\nrender Rect floating.png\n");
  RunAndLog(
      "select Rect Legend\nprop Rect Legend DockMode \"Dock Right\"\nprop-apply Rect Legend\n"
      "select Rect Legend add\nrender Rect row.png\n");
  const fs::path out = m_out.String();
  EXPECT_EQ(ReadBytes(out / "row.png"), ReadBytes(out / "option.png"));
  EXPECT_NE(ReadBytes(out / "row.png"), ReadBytes(out / "floating.png"));
}
